#pragma once
#include <cstddef>
#include <string>
#include <string_view>

/// Text helpers shared by the program and the question module. All work on single-byte
/// (Windows-1252) strings; "blank" means any character with a code up to 32.
namespace tessaro {

std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);
std::string trim(std::string_view text);
/// Removes every character with a code up to 32, wherever it stands.
std::string removeBlanks(std::string_view text);
std::string removeChar(std::string_view text, char c);

enum class Align { Left, Centre, Right };
/// Places text in a field of exactly `width` characters, cutting it when it is longer.
std::string fitField(std::string_view text, std::size_t width, Align align);

/// A text centred the way the controller's pages centre a value under their heading:
/// (width - length) / 2 + 1 blanks before it, and one blank when it fills the width or is
/// longer, so an overlong stored value is cut at the end of the line rather than pushed off it.
std::string centredOnDisplay(std::string_view text, std::size_t width);

/// Cuts text to at most `maxLength` characters (the fixed string lengths of the device).
std::string cut(std::string_view text, std::size_t maxLength);

/// Text to stand in an HTML page as written: & < > and " become entities.
std::string htmlEscaped(std::string_view text);

} // namespace tessaro
