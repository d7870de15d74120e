#include "vocabulary/vocabulary_check.h"
#include "vocabulary/vocabulary_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace tessaro;

namespace {

const std::filesystem::path kData = TESSARO_VOCABULARY_TEST_DATA;

// Returns the last index and remembers the range it was asked for.
struct LastIndex {
    std::size_t* askedCount;
    std::size_t operator()(std::size_t count) const
    {
        *askedCount = count;
        return count - 1;
    }
};

} // namespace

TEST(SplitLines, AcceptsEveryLineEnd)
{
    const struct { const char* contents; std::vector<std::string> lines; } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r\n\r\n", {"a", "b", ""}},
        {" a \r\n\r\nb", {" a ", "", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.contents), c.lines) << '"' << c.contents << '"';
}

TEST(VocabularyFile, SevenLinesGiveThreeDrawablePairs)
{
    const auto file = kData / "seven_lines.voc";
    ASSERT_EQ(countLines(file), 7u);

    std::size_t asked = 0;
    const auto pair = drawPair(file, 7, LastIndex{&asked});
    ASSERT_TRUE(pair);
    EXPECT_EQ(asked, 3u);
    EXPECT_EQ(pair->words.german, "\xC4rzte an Bord");
    EXPECT_EQ(pair->words.english, "Doctors on board");
    EXPECT_EQ(pair->germanCode, 0x1B6235u);

    const auto pairs = readPairs(file);
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->size(), 4u);
    EXPECT_EQ(pairs->back().german, "Ohne Partner");
    EXPECT_EQ(pairs->back().english, "");
}

TEST(VocabularyFile, ShrunkOrTinyFilesReadAsEmptyWords)
{
    std::size_t asked = 0;
    // Counted 20 lines earlier, the file now has 4: the last pair reads as empty.
    const auto shrunk = drawPair(kData / "mixed_endings.voc", 20, LastIndex{&asked});
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(asked, 10u);
    EXPECT_EQ(shrunk->words.german, "");
    EXPECT_EQ(shrunk->germanCode, 0u);

    asked = 0;
    const auto tiny = drawPair(kData / "mixed_endings.voc", 1, LastIndex{&asked});
    ASSERT_TRUE(tiny);
    EXPECT_EQ(asked, 0u) << "no pair to choose from: index 0 without asking";
    EXPECT_EQ(tiny->words.german, "Eins");
    EXPECT_EQ(tiny->words.english, "One");
}

TEST(VocabularyFile, UnreadableFileGivesNothing)
{
    for (const auto& file : {kData / "missing.voc", kData}) {
        EXPECT_FALSE(countLines(file)) << file;
        EXPECT_FALSE(drawPair(file, 4, defaultRandomIndex())) << file;
        EXPECT_FALSE(readPairs(file)) << file;
    }
    EXPECT_EQ(countLines(kData / "empty.voc"), 0u);
}

TEST(VocabularyFile, DefaultRandomIndexStaysInRangeAndReachesBothEnds)
{
    const auto random = defaultRandomIndex();
    bool seen[3] = {};
    for (int i = 0; i < 300; ++i) {
        const std::size_t index = random(3);
        ASSERT_LT(index, 3u);
        seen[index] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_EQ(random(1), 0u);
}

TEST(VocabularyFile, PrintLinePadsShortWordsToThirtyCharacters)
{
    EXPECT_EQ(printLine("Notfall", "Distress"), "Notfall                           >>>    Distress");
    const std::string thirty(30, 'x');
    EXPECT_EQ(printLine(thirty, "y"), thirty + "    >>>    y");
    const std::string longer = "Dringlichkeitsmeldung an alle Schiffe";
    EXPECT_EQ(printLine(longer, "y"), longer + "    >>>    y");
    EXPECT_EQ(listLine("a", "b"), "a\tb");
}

TEST(VocabularyCheck, ReportsEveryKindOfProblem)
{
    const struct { const char* contents; std::vector<std::string> problems; } cases[] = {
        {"Notfall\r\nDistress\r\n", {}},
        {"", {"the file holds no pair"}},
        {"\xC3\x84rzte\r\nDoctors\r\n", {"the file is UTF-8, not Windows-1252"}},
        {"\xC4rzte\r\nDoctors\r\nOhne\r\n", {"line 3: odd last line without English partner"}},
        {"A\r\n\r\n", {"line 2: empty English word"}},
        {"A\x81\r\nB\tC\r\n", {"line 1: byte undefined in Windows-1252", "line 2: control character"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vocabularyProblems(c.contents), c.problems) << '"' << c.contents << '"';
}

TEST(VocabularyCheck, ShippedVocabularyIsSound)
{
    std::ifstream in(TESSARO_SHIPPED_VOCABULARY, std::ios::binary);
    ASSERT_TRUE(in);
    const std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(vocabularyProblems(contents), std::vector<std::string>());
    EXPECT_GE(splitLines(contents).size() / 2, 400u);
}
