#include "questions/sheet_selection.h"

#include <gtest/gtest.h>

using namespace quarnel;

TEST(SheetSelection, SinglesRangesAndFaults)
{
    struct Case {
        const char* text;
        std::vector<int> sheets; // empty = rejected
    };
    const Case cases[] = {
        {"1", {1}}, {"1,4,10", {1, 4, 10}}, {" 3 - 5 ", {3, 4, 5}}, {"3-18", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"2,2,1-2", {2, 1}}, {"0", {}}, {"13", {}}, {"5-3", {}}, {"", {}}, {"1,,2", {}}, {"a", {}}, {"-", {}},
    };
    for (const auto& c : cases) {
        std::vector<int> sheets;
        std::string error;
        EXPECT_EQ(parseSheetSelection(c.text, sheets, &error), !c.sheets.empty()) << c.text;
        EXPECT_EQ(sheets, c.sheets) << c.text;
        EXPECT_EQ(error.empty(), !c.sheets.empty()) << c.text;
    }
}
