#include "exercises/guide_file.h"

#include "common/cp1252.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

const std::filesystem::path kData = TESSARO_TEST_DATA;

std::vector<std::string> texts(const Guide& g)
{
    std::vector<std::string> out;
    for (const auto& l : g.lines)
        out.push_back(cp1252ToUtf8(l.text));
    return out;
}

std::vector<int> colours(const Guide& g)
{
    std::vector<int> out;
    for (const auto& l : g.lines)
        out.push_back(l.colour);
    return out;
}

TEST(GuideFile, ReadsTheGuideOfItsHeaderWithColoursAndSize)
{
    const Guide g = readGuide(kData / "wie.gms", 5);
    EXPECT_TRUE(g.found);
    EXPECT_TRUE(g.problems.empty());
    EXPECT_EQ(texts(g), (std::vector<std::string>{" Selektivruf", " Taste CALL drücken",
                                                  " Anzeige: \"     selective call\""}));
    EXPECT_EQ(colours(g), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g.width, 250);
    EXPECT_EQ(g.height, 400);
}

TEST(GuideFile, KeyFillingAllFiveColumnsIsFoundAndOtherDigitsTakeTheDefaultColour)
{
    const Guide g59 = readGuide(kData / "wie.gms", 59);
    EXPECT_EQ(texts(g59), (std::vector<std::string>{" Kanal nicht vorgegeben"}));
    EXPECT_EQ(g59.width, 300);
    EXPECT_EQ(g59.height, 200);

    const Guide g7 = readGuide(kData / "wie.gms", 7);
    EXPECT_EQ(colours(g7), (std::vector<int>{1, 0}));
    EXPECT_EQ(g7.width, 0) << "a header without size keeps the default size";
    EXPECT_EQ(guideWindowSize(g7, 700).width, 200);
    EXPECT_EQ(guideWindowSize(g7, 700).height, 300);
}

TEST(GuideFile, OnlyTheFirstFiftyCharactersOfALineCount)
{
    const std::string longText(60, 'x');
    const Guide g = parseGuide("  [T4] 200300\r\n1 " + longText + "\r\n  INDEX\r\n", 4);
    ASSERT_EQ(g.lines.size(), 1u);
    EXPECT_EQ(g.lines[0].text, " " + std::string(48, 'x'));
    // An end line hidden beyond column 50 is no end line.
    const Guide hidden = parseGuide("  [T4] 200300\r\n" + std::string(50, '1') + "  INDEX\r\n", 4);
    EXPECT_FALSE(hidden.problems.empty());
}

TEST(GuideFile, WindowSizeFollowsTheMainWindowHeight)
{
    Guide g;
    g.width = 250;
    g.height = 400;
    struct Case {
        int mainHeight, width, height;
    };
    for (const Case& c : {Case{768, 250, 400}, Case{400, 250, 400}, Case{380, 270, 350}}) {
        const auto size = guideWindowSize(g, c.mainHeight);
        EXPECT_EQ(size.width, c.width) << "main window " << c.mainHeight;
        EXPECT_EQ(size.height, c.height) << "main window " << c.mainHeight;
    }
}

TEST(GuideFile, TwoHeadersOfOneGuideShowBothOneAfterTheOther)
{
    const Guide g = parseGuide("  [T3] 200300\r\n1 a\r\n  INDEX\r\n  [T30]200300\r\n1 x\r\n  INDEX\r\n"
                               "  [T3] 210310\r\n2 b\r\n  INDEX\r\n",
                               3);
    EXPECT_EQ(texts(g), (std::vector<std::string>{" a", " b"}));
    EXPECT_EQ(g.width, 210);
}

TEST(GuideFile, DamagedGuidesShowWhatTheyCanWithAGermanNote)
{
    const auto file = kData / "wie_defekt.gms";
    struct Case {
        int guide;
        std::vector<std::string> lines;
        std::string note;
    };
    const Case cases[] = {
        {1, {" Größe mit Buchstaben"}, "Die Fenstergröße des Lösungswegs 1 ist unlesbar"},
        {2, {" erste Zeile"}, "Zeile 6 der Lösungsdatei „wie.gms“ beginnt nicht mit einer Farbziffer"},
        {3, {" ohne Ende", " bis zum Dateiende"}, "Der Lösungsweg 3 hat keine Endzeile „INDEX“"},
        {9, {}, "Der Lösungsweg 9 steht nicht in der Lösungsdatei „wie.gms“."},
    };
    for (const Case& c : cases) {
        const Guide g = readGuide(file, c.guide);
        EXPECT_EQ(texts(g), c.lines) << "guide " << c.guide;
        ASSERT_EQ(g.problems.size(), 1u) << "guide " << c.guide;
        EXPECT_NE(g.problems[0].find(c.note), std::string::npos) << g.problems[0];
    }
    const Guide missing = readGuide(kData / "fehlt.gms", 5);
    EXPECT_FALSE(missing.found);
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_EQ(missing.problems[0], "Die Lösungsdatei „wie.gms“ fehlt im Programmordner.");
}

} // namespace
} // namespace tessaro
