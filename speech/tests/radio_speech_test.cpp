#include "speech/radio_speech.h"

#include <gtest/gtest.h>

using namespace tessaro::speech;

TEST(RadioPronunciation, FiguresPositionsAndCallSignsAsSpoken)
{
    struct Case { const char* text; const char* expected; };
    const Case cases[] = {
        {"16", "wun six"},
        {"Channel 16.", "Channel wun six."},
        {"MMSI 211271430", "MMSI too wun wun too seven wun fower tree zero"},
        {"MMSI 002111240,", "MMSI zero zero too wun wun wun too fower zero,"},
        {"1.5 miles", "wun decimal fife miles"},
        {"5 persons", "fife persons"},
        {"at 1430 UTC", "at wun fower tree zero UTC"},
        {"at 14:30 UTC", "at wun fower tree zero UTC"},
        {"course 270°", "course too seven zero degrees"},
        {"on 12.03.2026", "on wun too, zero tree, too zero too six"},
        {"53°33'N 006°33'E",
         "fife tree degrees tree tree minutes north zero zero six degrees tree tree minutes east"},
        {"Position:\n5333N, 00633E.",
         "Position:\nfife tree degrees tree tree minutes north, zero zero six degrees tree tree minutes east."},
        {"54°5.5'N 7°52'E",
         "fife fower degrees zero fife decimal fife minutes north zero zero seven degrees fife too minutes east"},
        {"Sea Star DABC2 over", "Sea Star Delta Alfa Bravo Charlie Two over"},
        {"call sign DCQS,", "call sign Delta Charlie Quebec Sierra,"},
        {"callsign dcqs", "callsign Delta Charlie Quebec Sierra"},
        {"SECURITE SECURITE SECURITE", "saycureetay saycureetay saycureetay"},
        // Already spoken forms and ordinary words stay as written.
        {"MAYDAY MAYDAY MAYDAY this is SEA STAR", "MAYDAY MAYDAY MAYDAY this is SEA STAR"},
        {"channel one six", "channel one six"},
        {"Delta Alfa Bravo Charlie Two", "Delta Alfa Bravo Charlie Two"},
        {"fife tree degrees north", "fife tree degrees north"},
        {"MRCC Bremen, VHF", "MRCC Bremen, VHF"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(radioPronunciation(c.text), c.expected) << "input: \"" << c.text << '"';
}

TEST(RadioPronunciation, ForTheGermanVoiceFiguresStayAndCallSignsAreSpelledInGerman)
{
    struct Case { const char* text; const char* expected; };
    const Case cases[] = {
        {"Ich bin bei Rhein-km 546,5.", "Ich bin bei Rhein-Kilometer 546,5."},
        {"Kanal 10", "Kanal 10"},
        {"STADT KAUB, Rufzeichen DJ3302.", "STADT KAUB, Rufzeichen Delta Juliett drei drei null zwo."},
        {"Rufzeichen dcqs", "Rufzeichen Delta Charlie Quebec Sierra"},
        {"MAYDAY, THIS IS STADT KAUB", "MAYDAY, THIS IS STADT KAUB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(radioPronunciation(c.text, "de"), c.expected) << "input: \"" << c.text << '"';
    // English stays as it was.
    EXPECT_EQ(radioPronunciation("km 16"), "km wun six");
}

TEST(RadioPronunciation, BrokenTextKeepsItsBytes)
{
    const std::string broken = "\xff MAYDAY \xc3 16";
    EXPECT_EQ(radioPronunciation(broken), "\xff MAYDAY \xc3 wun six");
}

TEST(Spelled, LettersAndDigitsInTheItuAlphabet)
{
    struct Case { const char* word; const char* expected; };
    const Case cases[] = {
        {"DABC2", "Delta Alfa Bravo Charlie Two"},
        {"dcqs", "Delta Charlie Quebec Sierra"},
        {"X-1", "X-ray One"},
        {"9HA0", "Nine Hotel Alfa Zero"},
        {"ÄB", "Bravo"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spelled(c.word), c.expected) << "input: \"" << c.word << '"';
}

TEST(Sentences, EndAtStopsBeforeABlankAndAtEmptyLines)
{
    using List = std::vector<std::string>;
    struct Case { const char* text; List expected; };
    const Case cases[] = {
        {"Mayday. This is Sea Star! Over?", {"Mayday.", "This is Sea Star!", "Over?"}},
        {"Speed 1.5 knots. Position 53°33.5'N.", {"Speed 1.5 knots.", "Position 53°33.5'N."}},
        {"Line one\nline two", {"Line one\nline two"}},
        {"First part\n  \nsecond part", {"First part", "second part"}},
        {"  No stop at the end  ", {"No stop at the end"}},
        {"", {}},
        {" \n\n ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sentences(c.text), c.expected) << "input: \"" << c.text << '"';
}
