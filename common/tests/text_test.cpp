#include "common/text.h"

#include <gtest/gtest.h>

using namespace tessaro;

TEST(Text, TrimsEveryCharacterUpToBlank)
{
    EXPECT_EQ(trimLeft(" \t\x01" "ab "), "ab ");
    EXPECT_EQ(trimRight(" ab\r\n"), " ab");
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(removeBlanks(" 0 12\t3 "), "0123");
    EXPECT_EQ(removeChar("12:34:56", ':'), "123456");
}

TEST(Text, CentredOnDisplayAsThePagesCentre)
{
    struct Case { const char* text; std::size_t width; const char* expected; };
    const Case cases[] = {
        {"urgency", 22, "        urgency"},      // (22 - 7) / 2 + 1 = 8 blanks
        {"sinking", 23, "         sinking"},     // (23 - 7) / 2 + 1 = 9 blanks
        {"", 22, "            "},
        {"1234567890123456789012", 22, " 1234567890123456789012"},
        {"12345678901234567890123456", 22, " 12345678901234567890123456"},  // longer: one blank
    };
    for (const auto& c : cases)
        EXPECT_EQ(centredOnDisplay(c.text, c.width), c.expected) << c.text << " width " << c.width;
}

TEST(Text, FitFieldPadsOrCuts)
{
    struct Case { const char* text; std::size_t width; Align align; const char* expected; };
    const Case cases[] = {
        {"ab", 5, Align::Left, "ab   "},
        {"ab", 5, Align::Right, "   ab"},
        {"ab", 5, Align::Centre, " ab  "},
        {"abcdef", 4, Align::Right, "abcd"},
        {"", 2, Align::Centre, "  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitField(c.text, c.width, c.align), c.expected) << c.text << " width " << c.width;
}

TEST(Text, HtmlEscapedKeepsTextAsWritten)
{
    EXPECT_EQ(htmlEscaped("Fire <aft> & \"smoke\" über"), "Fire &lt;aft&gt; &amp; &quot;smoke&quot; über");
    EXPECT_EQ(htmlEscaped("&amp;"), "&amp;amp;") << "an entity in the text is text";
}
