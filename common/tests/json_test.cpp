#include "common/json.h"

#include <gtest/gtest.h>

using namespace tessaro;

TEST(Json, StringsAreEscapedAsJsonLiterals)
{
    struct Case { std::string_view in; std::string out; };
    const Case cases[] = {
        {"", "\"\""},
        {"  compose a DSC call", "\"  compose a DSC call\""},
        {"say \"MAYDAY\"", "\"say \\\"MAYDAY\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {std::string_view("\x01\t\r\n", 4), "\"\\u0001\\u0009\\u000d\\u000a\""},
        {"Priorit\xC3\xA4t", "\"Priorit\xC3\xA4t\""},  // UTF-8 passes unchanged
    };
    for (const auto& c : cases) {
        std::string out;
        appendJsonString(out, c.in);
        EXPECT_EQ(out, c.out) << c.in;
    }
}
