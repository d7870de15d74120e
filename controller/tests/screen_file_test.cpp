#include "controller/screen_check.h"
#include "controller/screen_file.h"
#include "controller/screen_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>

using namespace tessaro;

namespace {

const std::filesystem::path kFixture = std::filesystem::path(TESSARO_TEST_DATA) / "screens.txt";

std::string readFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(ScreenFile, SectionsGiveTheirFirstTwoLines)
{
    struct Case { const char* name; const char* line0; const char* line1; };
    const Case cases[] = {
        {"[SCREEN1]", "     DSC on watch", ""},
        {"[THREE]", "first", "second"},
        {"[ONE]", "only line", ""},
        {"[LONG]", "123456789012345678901234", ""},
        {"[case]", "", ""},                 // headers compare case-sensitively
        {"[TRAIL]", "", ""},                // a trailing blank spoils the header
        {"[REPEAT]", "first part", "second part"}, // a repeated section continues the count
        {"[OPEN]", "no terminator", "INDEX "}, // "INDEX " does not end the section: it is a line
        {"[MISSING]", "", ""},
    };
    for (const auto& c : cases) {
        const auto lines = readScreen(kFixture, c.name);
        ASSERT_TRUE(lines) << c.name;
        EXPECT_EQ((*lines)[0], c.line0) << c.name;
        EXPECT_EQ((*lines)[1], c.line1) << c.name;
    }
}

TEST(ScreenFile, UnreadableFileIsAnError)
{
    EXPECT_FALSE(readScreen(std::filesystem::path(TESSARO_TEST_DATA) / "no-such-file.txt", "[SCREEN1]"));
}

TEST(ScreenFile, CheckerReportsEveryBrokenRule)
{
    const auto problems = checkScreenFile(readFile(kFixture));
    const auto mentions = [&](const std::string& text) {
        for (const auto& p : problems)
            if (p.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(mentions("more than two display lines in [THREE]"));
    EXPECT_TRUE(mentions("display line of 30 characters in [LONG]"));
    EXPECT_TRUE(mentions("section [REPEAT] appears again"));
    EXPECT_TRUE(mentions("INDEX with trailing blanks in [OPEN]"));
    EXPECT_TRUE(mentions("section [OPEN] has no INDEX line"));
    EXPECT_TRUE(mentions("missing screen [DRSI1]"));
    EXPECT_FALSE(mentions("[SCREEN1]"));
}

// The shipped screen file holds every screen the controller loads, within the size rules.
TEST(ShippedScreenFile, IsCompleteAndWithinTheRules)
{
    const std::string text = readFile(TESSARO_SHIPPED_SCREENS);
    ASSERT_FALSE(text.empty());
    const auto problems = checkScreenFile(text);
    for (const auto& p : problems)
        ADD_FAILURE() << p;
    for (std::string_view name : kScreenNames) {
        if (name == "[set13]")
            continue; // the blank step of the display test
        const auto lines = scanScreen(text, name);
        EXPECT_FALSE(lines[0].empty() && lines[1].empty()) << name << " is blank";
    }
}

// Every screen name the controller's code asks for is one the screen file must hold.
TEST(ShippedScreenFile, HoldsEveryScreenTheCodeLoads)
{
    const std::regex loadMemo(R"re(LoadMemo\("(\[[^"]*\])"\))re");
    int found = 0;
    for (const char* folder : {"controller", "calls", "reception"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(TESSARO_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".cpp" || entry.path().parent_path().filename() == "tests")
                continue;
            const std::string source = readFile(entry.path());
            for (std::sregex_iterator m(source.begin(), source.end(), loadMemo), end; m != end; ++m) {
                ++found;
                const std::string name = (*m)[1];
                EXPECT_NE(std::find(kScreenNames.begin(), kScreenNames.end(), name), kScreenNames.end())
                    << entry.path().filename() << " loads " << name;
            }
        }
    EXPECT_GT(found, 0);
}
