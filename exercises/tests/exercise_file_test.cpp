#include "exercises/exercise_file.h"

#include "common/cp1252.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tessaro {
namespace {

const std::filesystem::path kData = TESSARO_TEST_DATA;

std::string utf8(const std::string& cp1252) { return cp1252ToUtf8(cp1252); }

TEST(ExerciseFile, ReadsLinesCheckKeysAndTheCount)
{
    const ExerciseFile file = readExerciseFile(kData / "aufgabe.gms");
    ASSERT_TRUE(file.exists);
    EXPECT_EQ(file.count, 3);
    EXPECT_TRUE(file.problems.empty()) << file.problems.front();
    const Exercise first = file.at(1);
    EXPECT_EQ(first.lines[0], "Senden Sie einen Sicherheitsruf an alle Schiffe.");
    EXPECT_EQ(utf8(first.lines[2]), "Priorität: safety");
    EXPECT_EQ(utf8(first.lines[3]), "Ihr Schiff: MS Lüneburg");
    ASSERT_EQ(first.expected.size(), 3u);
    EXPECT_EQ(first.expected[1].key, "Priorität");
    EXPECT_EQ(first.expected[1].value, "safety");
    // Missing keys and missing exercises read as blank lines.
    EXPECT_EQ(file.at(3).lines[1], " ");
    EXPECT_EQ(file.at(99).lines[0], " ");
    EXPECT_TRUE(file.at(2).expected.empty());
}

TEST(ExerciseFile, DamagedFileShowsWhatItCanAndSaysWhatIsWrong)
{
    const ExerciseFile file = readExerciseFile(kData / "aufgabe_defekt.gms");
    ASSERT_TRUE(file.exists);
    // Every line beginning with "[" counts, as the configuration dialog counts them.
    EXPECT_EQ(file.count, 4);
    const Exercise first = file.at(1);
    EXPECT_EQ(first.lines[0], utf8ToCp1252("Aufgabe mit unbekanntem Prüfpunkt"));
    ASSERT_EQ(first.expected.size(), 1u);
    EXPECT_EQ(first.expected[0].key, "Ruftyp");
    std::string all;
    for (const auto& p : file.problems)
        all += p + "\n";
    EXPECT_NE(all.find("Der Prüfpunkt „Farbe“ ist unbekannt"), std::string::npos) << all;
    EXPECT_NE(all.find("Der Abschnitt [zwei] ist keine Aufgabennummer"), std::string::npos) << all;
    EXPECT_NE(all.find("Die Aufgabe 1 steht zweimal"), std::string::npos) << all;
}

TEST(ExerciseFile, MissingOrEmptyFileIsReportedInGerman)
{
    const ExerciseFile missing = readExerciseFile(kData / "gibt-es-nicht.gms");
    EXPECT_FALSE(missing.exists);
    EXPECT_EQ(missing.count, 0);
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_EQ(missing.problems[0], "Die Aufgabendatei „aufgabe.gms“ fehlt im Programmordner.");

    const ExerciseFile empty = parseExerciseFile("");
    EXPECT_TRUE(empty.exists);
    EXPECT_EQ(empty.count, 0);
    EXPECT_TRUE(empty.exercises.empty());
}

TEST(ExerciseFile, NoMaxFrageSectionStillCountsEveryExercise)
{
    const ExerciseFile file = parseExerciseFile("[1]\r\n1=a\r\n[2]\r\n1=b\r\n");
    EXPECT_EQ(file.count, 2);
}

std::string readFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ExerciseFile, SeriesLimitIsWrittenIntoAnExistingFileOnly)
{
    const auto dir = std::filesystem::temp_directory_path() / ("exercise-limit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "aufgabe.gms";
    std::filesystem::copy_file(kData / "aufgabe.gms", file, std::filesystem::copy_options::overwrite_existing);
    const std::string before = readFile(file);

    writeSeriesLimit(file, "7");
    const std::string after = readFile(file);
    EXPECT_NE(after.find("[MaxFrage]\r\nF=7\r\n"), std::string::npos) << after;
    // Only the limit changed; the exercises and their line ends are as before.
    std::string expected = before;
    expected.replace(expected.find("F=3"), 3, "F=7");
    EXPECT_EQ(after, expected);

    const auto missing = dir / "fehlt.gms";
    writeSeriesLimit(missing, "7");
    EXPECT_FALSE(std::filesystem::exists(missing));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace tessaro
