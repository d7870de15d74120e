#pragma once
#include <string>
#include <string_view>
#include <vector>

/// Speaking side of radio language: written radio texts turned into what an operator says.
namespace tessaro::speech {

/// A written radio text as an operator speaks it: figures digit by digit in radio form
/// ("16" -> "wun six", "211271430" -> "too wun wun too seven wun fower tree zero"), positions and
/// times likewise, call signs spelled in the ITU alphabet.
///
/// Details: "1.5" -> "wun decimal fife"; "53°33'N 006°33'E" -> "fife tree degrees tree tree
/// minutes north, zero zero six degrees tree tree minutes east" (latitude two, longitude three
/// digits of degrees); a call sign is a word of capitals with a digit ("DABC2") or the word after
/// "call sign" ("call sign DCQS"); "SECURITE" is respelled so that the voice says it the French way.
/// Figures and positions already in words, spelled runs and everything between the words
/// (punctuation, line breaks) stay as written.
///
/// With language "de" (inland radio, spoken by the German voice) figures stay as written, for the
/// German voice reads them as German numbers ("Rhein-km 546,5"); call signs are spelled with the
/// ITU letters and German digits ("DJ3302" -> "Delta Juliett drei drei null zwo") and "km" is
/// said "Kilometer".
std::string radioPronunciation(std::string_view text, std::string_view language = "en");

/// A word's letters and digits in the ITU spelling alphabet: "DABC2" -> "Delta Alfa Bravo Charlie Two".
/// Characters other than ASCII letters and digits are left out.
std::string spelled(std::string_view word);

/// The sentences of a text, in order and without the blanks around them: a sentence ends at
/// ".", "!" or "?" before a blank or the end of the text, and at an empty line. "1.5" and
/// "53°33.5'N" do not end one.
std::vector<std::string> sentences(std::string_view text);

} // namespace tessaro::speech
