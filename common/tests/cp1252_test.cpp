#include "common/cp1252.h"

#include <gtest/gtest.h>

using namespace tessaro;

TEST(Cp1252, RoundTripsUmlautsAndTheHighBlock)
{
    const std::string cp = "\xC4rzte \xFC" "ber \x80 \x84" "Gr\xFC\xDF" "e\x93";
    const std::string utf8 = cp1252ToUtf8(cp);
    EXPECT_EQ(utf8, "Ärzte über € „Grüße“");
    EXPECT_EQ(utf8ToCp1252(utf8), cp);
}

TEST(Cp1252, UnmappableAndMalformedBecomeQuestionMarks)
{
    EXPECT_EQ(utf8ToCp1252("\xE2\x86\x92"), "?");   // arrow: not in the code page
    EXPECT_EQ(utf8ToCp1252("a\xC3"), "a?");         // truncated sequence
    EXPECT_EQ(utf8ToCp1252("\xFF" "b"), "?b");
    EXPECT_EQ(cp1252ToUtf8("\x81"), "\xEF\xBF\xBD"); // undefined byte
}
