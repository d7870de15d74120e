#include "questions/archive.h"
#include "questions/catalogue_build.h"
#include "questions/tests/test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace quarnel;
namespace fs = std::filesystem;

namespace {

const char* kPassword = "Test-Pass-12";

std::vector<std::pair<std::string, std::string>> entries()
{
    return {{"LRCSRCUBI.DBF", "table"}, {"LRCSRCUBI.DBT", std::string(70000, 'm')},
            {"SRCvoll.rvf", "{\\rtf1 a}"}, {"SRCvollA.rvf", "{\\rtf1 b}"}};
}

} // namespace

TEST(Archive, PacksEncryptedAndExtractsOnlyTheExpectedNames)
{
    TempFolder dir;
    auto all = entries();
    all.push_back({"../outside.txt", "evil"});
    all.push_back({"sub/LRCSRCUBI.DBF", "evil"});
    const std::string archive = (dir.path / "a.MDB").string();
    ASSERT_TRUE(packArchive(archive, all, kPassword, nullptr));
    fs::create_directory(dir.path / "data");
    std::string error;
    ASSERT_TRUE(extractArchive(archive, (dir.path / "data").string(), kArchiveEntries, kPassword, &error)) << error;
    for (const auto& [name, data] : entries())
        EXPECT_EQ(readFile(dir.path / "data" / name), data) << name;
    EXPECT_FALSE(fs::exists(dir.path / "outside.txt"));
    EXPECT_FALSE(fs::exists(dir.path / "data" / "sub"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path / "data"), fs::directory_iterator()), 4);

    if (std::system("command -v unzip >/dev/null 2>&1") == 0) {
        const std::string entry = " -p " + archive + " SRCvoll.rvf";
        EXPECT_NE(std::system(("unzip -P wrong" + entry + " >/dev/null 2>&1").c_str()), 0);
        const std::string out = (dir.path / "unzipped").string();
        ASSERT_EQ(std::system(("unzip -P " + std::string(kPassword) + entry + " >" + out).c_str()), 0);
        EXPECT_EQ(readFile(out), "{\\rtf1 a}");
    }
}

TEST(Archive, FailuresLeaveNoUnpackedFiles)
{
    TempFolder dir;
    const std::string archive = (dir.path / "a.MDB").string();
    ASSERT_TRUE(packArchive(archive, entries(), kPassword, nullptr));
    const std::string good = readFile(archive);
    struct Case {
        const char* name;
        std::string data;
        const char* password;
        std::vector<std::string> names;
    };
    std::string flipped = good;
    flipped[flipped.find("LRCSRCUBI.DBT") + 13 + 200] ^= 0x55; // inside the second entry's data
    const Case cases[] = {
        {"wrong password", good, "Test-Pass-13", kArchiveEntries},
        {"truncated", good.substr(0, good.size() / 2), kPassword, kArchiveEntries},
        {"damaged data", flipped, kPassword, kArchiveEntries},
        {"entry missing", good, kPassword, {"LRCSRCUBI.DBF", "fehlt.txt"}},
        {"not a zip", "PK nothing", kPassword, kArchiveEntries},
    };
    for (const auto& c : cases) {
        writeFile(archive, c.data);
        const fs::path data = dir.path / "data";
        fs::remove_all(data);
        fs::create_directory(data);
        std::string error;
        EXPECT_FALSE(extractArchive(archive, data.string(), c.names, c.password, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_TRUE(fs::is_empty(data)) << c.name;
    }
    EXPECT_FALSE(extractArchive((dir.path / "missing.MDB").string(), dir.path.string(), kArchiveEntries, kPassword, nullptr));
}

TEST(Archive, CatalogueBuildWritesTheFourFilesAndTheArchive)
{
    TempFolder dir;
    std::vector<std::string> errors;
    ASSERT_TRUE(buildCatalogue(readFile(TEST_DATA "/fixture.txt"), dir.path.string(), kPassword, errors));
    fs::create_directory(dir.path / "data");
    ASSERT_TRUE(extractArchive((dir.path / "LRCSRCUBIDEMO.MDB").string(), (dir.path / "data").string(),
                               kArchiveEntries, kPassword, nullptr));
    for (const auto& name : kArchiveEntries)
        EXPECT_EQ(readFile(dir.path / "data" / name), readFile(dir.path / name)) << name;
    EXPECT_EQ(readFile(dir.path / "LRCSRCUBI.DBF"), readFile(TEST_DATA "/fixture.DBF"));
    const std::string solutions = readFile(dir.path / "SRCvollA.rvf");
    EXPECT_NE(solutions.find("\\b A) Digital Selective Calling\\b0"), std::string::npos);
    EXPECT_NE(solutions.find("Preis 5 \x80"), std::string::npos);

    EXPECT_FALSE(buildCatalogue("FRNR: x\n", dir.path.string(), kPassword, errors));
    EXPECT_FALSE(errors.empty());
}
