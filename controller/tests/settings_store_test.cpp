#include "controller/ini_document.h"
#include "controller/settings_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace tessaro;
namespace fs = std::filesystem;

#ifndef TESSARO_TEST_DATA
#define TESSARO_TEST_DATA "controller/tests/data"
#endif

namespace {

std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void spit(const fs::path& p, std::string_view text)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path()
            / ("tessaro-settings-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        ini = dir / "cdu.ini";
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    /// Counts the files in the folder other than cdu.ini (temporary files left behind).
    int strayFiles() const
    {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename() != "cdu.ini")
                ++n;
        return n;
    }
    fs::path dir;
    fs::path ini;
};

} // namespace

// ---- The read and write rules and their edge cases ---------------------------------------

TEST_F(SettingsStoreTest, SpecEdgeCases)
{
    SettingsStore s(ini);
    s.WriteI("Position", "1", " 53:33N");
    EXPECT_EQ(s.ReadI("Position", "1"), "53:33N");
    EXPECT_NE(slurp(ini).find("1=53:33N\r\n"), std::string::npos);

    s.WriteI("Notfall", "TYP", "");
    EXPECT_EQ(s.ReadI("Notfall", "TYP", "5"), "");      // key exists with an empty value
    EXPECT_EQ(s.ReadI("Notfall", "missing", " "), "");  // one-blank default of a missing key
    EXPECT_EQ(s.ReadI("nosection", "x", " "), "");
    EXPECT_EQ(s.ReadI("nosection", "x", "     no position"), "     no position");
    EXPECT_EQ(s.ReadI("nosection", "x", "72  "), "72");
    EXPECT_EQ(s.ReadI("nosection", "x"), "");

    s.WriteI("Safety", "CH", "CH 06");
    EXPECT_EQ(s.ReadI("safety", "ch"), "CH 06");
    EXPECT_EQ(s.ReadI("SAFETY", "Ch", "x"), "CH 06");

    const std::string hundred(100, 'x');
    s.WriteI("Long", "v", hundred);
    EXPECT_EQ(s.ReadI("Long", "v"), std::string(80, 'x'));
    EXPECT_NE(slurp(ini).find(hundred), std::string::npos);  // written whole, cut on reading
    EXPECT_EQ(s.ReadI("Long", "none", std::string(90, 'd')), std::string(80, 'd'));

    fs::remove(ini);
    s.readResult() = "previous";
    EXPECT_EQ(s.ReadI("Safety", "CH", "default"), "previous");
    EXPECT_EQ(s.readResult(), "previous");
    EXPECT_FALSE(s.saveFailed());
}

TEST_F(SettingsStoreTest, ReadOfAMissingFileKeepsReadResult)
{
    SettingsStore s(ini);
    s.readResult() = "kept";
    EXPECT_EQ(s.ReadI("Konfig", "TYP", "1"), "kept");
    EXPECT_FALSE(fs::exists(ini));  // reading never creates the file
}

TEST_F(SettingsStoreTest, WriteRuleForLeadingBlanks)
{
    struct Case { std::string written; std::string inFile; std::string read; };
    const Case cases[] = {
        {" 53:33N", "53:33N", "53:33N"},
        {" \t\x01" "abc ", "abc ", "abc"},          // leading codes below 33 go after a first blank
        {"\tabc", "\tabc", "\tabc"},               // no first blank: written unchanged
        {"\x01" "abc", "\x01" "abc", "\x01" "abc"},  // reading removes blanks only
        {"abc\t ", "abc\t ", "abc\t"},
        {"a b  c", "a b  c", "a b  c"},
        {"   ", "", ""},
        {" " + std::string(300, 'y'), std::string(255, 'y'), std::string(80, 'y')},
        {std::string(300, 'z'), std::string(300, 'z'), std::string(80, 'z')},  // not cut
        {"\xC4rzte \xFC" "ber", "\xC4rzte \xFC" "ber", "\xC4rzte \xFC" "ber"},  // single-byte text
    };
    SettingsStore s(ini);
    int i = 0;
    for (const auto& c : cases) {
        const std::string key = "k" + std::to_string(i++);
        s.WriteI("W", key, c.written);
        EXPECT_EQ(s.ReadI("W", key, "def"), c.read) << key;
        EXPECT_NE(slurp(ini).find(key + "=" + c.inFile + "\r\n"), std::string::npos) << key;
        SettingsStore fresh(ini);
        EXPECT_EQ(fresh.ReadI("W", key, "def"), c.read) << key;
    }
}

TEST_F(SettingsStoreTest, FileFormatIsCrLfSingleByte)
{
    SettingsStore s(ini);
    s.WriteI("Konfig", "TYP", "0");
    EXPECT_EQ(slurp(ini), "[Konfig]\r\nTYP=0\r\n");
    s.WriteI("Konfig", "B", "1");
    s.WriteI("PositionGPS", "1", "53:33N");
    s.WriteI("konfig", "typ", "1");  // existing key keeps its spelling
    EXPECT_EQ(slurp(ini), "[Konfig]\r\nTYP=1\r\nB=1\r\n[PositionGPS]\r\n1=53:33N\r\n");
    EXPECT_EQ(strayFiles(), 0);
}

TEST_F(SettingsStoreTest, NamesAreTrimmedAndCaseInsensitiveInWindows1252)
{
    spit(ini, "[ Safety ]\r\n  Typ  =  12  \r\n[\xC4nderung]\r\n\xD6l=1\r\n");
    SettingsStore s(ini);
    EXPECT_EQ(s.ReadI("Safety", "TYP"), "12");
    EXPECT_EQ(s.ReadI(" safety ", " typ "), "12");
    EXPECT_EQ(s.ReadI("\xE4nderung", "\xF6l"), "1");  // äNDERUNG / öl
    EXPECT_EQ(s.ReadI("\xC4NDERUNG", "\xD6L"), "1");
    s.WriteI("SAFETY", "typ", "13");
    EXPECT_EQ(slurp(ini), "[ Safety ]\r\n  Typ  =13\r\n[\xC4nderung]\r\n\xD6l=1\r\n");
}

TEST_F(SettingsStoreTest, ToleratesRealWorldFiles)
{
    // LF-only lines, no final newline, lines without '=', blank lines, comments, keys before
    // the first section, duplicate sections and keys, a lone CR, a header with text after it.
    const std::string text =
        "orphan=1\n"
        "; comment\n"
        "[A]\n"
        "x=1\n"
        "garbage line\n"
        "\n"
        "x=2\n"
        "[B] trailing\r\n"
        "y = two words \r"
        "[a]\n"
        "x=3\n"
        "z=4\n"
        "[C]\n"
        "empty=\n"
        "eq=a=b\n"
        "last=final";
    spit(ini, text);
    SettingsStore s(ini);
    EXPECT_EQ(s.ReadI("A", "x"), "1");            // first key of a name wins
    EXPECT_EQ(s.ReadI("A", "z", "d"), "d");       // only the first section of a name is read
    EXPECT_EQ(s.ReadI("B", "y"), "two words");
    EXPECT_EQ(s.ReadI("C", "empty", "d"), "");
    EXPECT_EQ(s.ReadI("C", "eq"), "a=b");
    EXPECT_EQ(s.ReadI("C", "last"), "final");
    EXPECT_EQ(s.ReadI("", "orphan", "d"), "d");  // keys before any section are not read
    EXPECT_EQ(s.ReadI("A", "garbage line", "d"), "d");

    s.WriteI("a", "z", "5");     // goes into the first [A], after its last non-blank line
    s.WriteI("A", "X", "9");     // replaces the first x
    s.WriteI("New", "k", "v");
    EXPECT_EQ(slurp(ini),
              "orphan=1\r\n"
              "; comment\r\n"
              "[A]\r\n"
              "x=9\r\n"
              "garbage line\r\n"
              "\r\n"
              "x=2\r\n"
              "z=5\r\n"
              "[B] trailing\r\n"
              "y = two words \r\n"
              "[a]\r\n"
              "x=3\r\n"
              "z=4\r\n"
              "[C]\r\n"
              "empty=\r\n"
              "eq=a=b\r\n"
              "last=final\r\n"
              "[New]\r\n"
              "k=v\r\n");
    SettingsStore fresh(ini);
    EXPECT_EQ(fresh.ReadI("A", "z"), "5");
    EXPECT_EQ(fresh.ReadI("A", "x"), "9");
}

TEST_F(SettingsStoreTest, InstalledFileSurvivesAWriteLineForLine)
{
    const fs::path installed = fs::path(TESSARO_TEST_DATA) / "ini_installed.ini";
    const std::string original = slurp(installed);
    ASSERT_FALSE(original.empty());
    spit(ini, original);
    SettingsStore s(ini);
    EXPECT_EQ(s.ReadI("SimNot", "ART"), "distress");
    EXPECT_EQ(s.ReadI("MSIMEM", "n1"), "BREMEN RESCUE");
    s.WriteI("Konfig", "TYP", "0");
    // Every line but the one written is still there, in order, now ended by CR LF.
    std::string expected;
    std::istringstream in(original);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        expected += (line.rfind("TYP=", 0) == 0 && expected.find("[Konfig]") != std::string::npos
                         && expected.find("TYP=0") == std::string::npos)
            ? "TYP=0\r\n" : line + "\r\n";
    }
    EXPECT_EQ(slurp(ini), expected);
}

// ---- The cache --------------------------------------------------------------------------------

TEST_F(SettingsStoreTest, SeesChangesMadeByOthers)
{
    SettingsStore a(ini);
    SettingsStore b(ini);
    a.WriteI("S", "k", "1");
    EXPECT_EQ(b.ReadI("S", "k"), "1");
    b.WriteI("S", "k", "2");
    EXPECT_EQ(a.ReadI("S", "k"), "2");
    a.WriteI("S", "other", "x");        // a re-reads before writing: b's value survives
    EXPECT_EQ(b.ReadI("S", "k"), "2");
    EXPECT_EQ(b.ReadI("S", "other"), "x");

    // Same size, edited in place (same inode). File times have the kernel's tick as their real
    // resolution (up to 10 ms): an edit within the same tick is seen only with the next change.
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    spit(ini, "[S]\r\nk=3\r\nother=x\r\n");
    EXPECT_EQ(a.ReadI("S", "k"), "3");
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    spit(ini, "[S]\r\nk=4\r\nother=x\r\n");
    EXPECT_EQ(a.ReadI("S", "k"), "4");
}

TEST_F(SettingsStoreTest, DeletedFileReadsAsMissingAndIsRecreatedByAWrite)
{
    SettingsStore s(ini);
    s.WriteI("S", "a", "1");
    s.WriteI("S", "b", "2");
    fs::remove(ini);
    s.readResult() = "old";
    EXPECT_EQ(s.ReadI("S", "a", "d"), "old");
    s.WriteI("S", "b", "3");  // a fresh file holds only what is written now
    EXPECT_EQ(slurp(ini), "[S]\r\nb=3\r\n");
    EXPECT_EQ(s.ReadI("S", "a", "d"), "d");
}

TEST_F(SettingsStoreTest, RewritingTheSameValueDoesNotTouchTheFile)
{
    SettingsStore s(ini);
    s.WriteI("S", "a", "");
    struct stat before {};
    ASSERT_EQ(::stat(ini.c_str(), &before), 0);
    s.WriteI("s", "A", "");
    s.WriteI("S", "a", "   ");
    struct stat after {};
    ASSERT_EQ(::stat(ini.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);  // every write replaces the file: none happened
    s.WriteI("S", "a", "x");
    ASSERT_EQ(::stat(ini.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
}

TEST_F(SettingsStoreTest, ReplacesTheFileAtomicallyAndKeepsItsPermissions)
{
    SettingsStore s(ini);
    s.WriteI("S", "a", "1");
    fs::permissions(ini, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    struct stat before {};
    ASSERT_EQ(::stat(ini.c_str(), &before), 0);
    s.WriteI("S", "a", "2");
    struct stat after {};
    ASSERT_EQ(::stat(ini.c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);  // a new file was renamed into place
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(strayFiles(), 0);
}

// ---- Events: one commit each -------------------------------------------------------------------

TEST_F(SettingsStoreTest, AnEventReachesTheFileWholeWhenItEnds)
{
    SettingsStore s(ini);
    s.WriteI("S", "a", "0");
    {
        SettingsEvent event(s);
        s.WriteI("S", "a", "1");
        s.WriteI("S", "b", "2");
        {
            SettingsEvent nested(s);  // a command inside a key press: still the key's event
            s.WriteI("T", "c", "3");
        }
        EXPECT_EQ(s.ReadI("S", "a"), "1");  // the event reads its own writes
        EXPECT_EQ(s.ReadI("t", "C"), "3");
        EXPECT_EQ(slurp(ini), "[S]\r\na=0\r\n");
        EXPECT_EQ(SettingsStore(ini).ReadI("S", "a"), "0");  // others see the file before the event
    }
    EXPECT_EQ(slurp(ini), "[S]\r\na=1\r\nb=2\r\n[T]\r\nc=3\r\n");
    EXPECT_EQ(strayFiles(), 0);

    struct stat before {};
    ASSERT_EQ(::stat(ini.c_str(), &before), 0);
    {
        SettingsEvent event(s);  // writes the values the file already holds
        s.WriteI("S", "a", "1");
        s.WriteI("s", "B", " 2");
        s.ReadI("S", "a");
    }
    struct stat after {};
    ASSERT_EQ(::stat(ini.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(SettingsStoreTest, AnEventKeepsWhatAnotherProgramWroteMeanwhile)
{
    SettingsStore s(ini);
    s.WriteI("S", "a", "0");
    {
        SettingsEvent event(s);
        s.WriteI("S", "a", "1");
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        spit(ini, "[S]\r\na=0\r\n[Other]\r\nx=kept\r\n");
        s.WriteI("S", "b", "2");
    }
    EXPECT_EQ(slurp(ini), "[S]\r\na=1\r\nb=2\r\n[Other]\r\nx=kept\r\n");
    EXPECT_EQ(s.ReadI("Other", "x"), "kept");
}

TEST_F(SettingsStoreTest, RefusedEventStaysReadableAndIsSavedByTheNextOne)
{
    SettingsStore s(ini);
    s.WriteI("S", "a", "0");
    const fs::path blocker = ini.string() + "." + std::to_string(::getpid()) + ".tmp";
    fs::create_directory(blocker);
    {
        SettingsEvent event(s);
        s.WriteI("S", "a", "1");
        s.WriteI("S", "b", "2");
    }
    EXPECT_EQ(slurp(ini), "[S]\r\na=0\r\n");
    EXPECT_EQ(s.ReadI("S", "b"), "2");
    EXPECT_TRUE(s.takeSaveFailure());
    fs::remove(blocker);
    {
        SettingsEvent event(s);
        s.WriteI("S", "c", "3");
    }
    EXPECT_EQ(slurp(ini), "[S]\r\na=1\r\nb=2\r\nc=3\r\n");
    EXPECT_FALSE(s.takeSaveFailure());
}

// ---- Writes the file system refuses -------------------------------------------------------------

TEST_F(SettingsStoreTest, RefusedWriteStaysReadableAndIsReportedOnce)
{
    SettingsStore s(ini);
    s.WriteI("S", "a", "1");
    // The temporary file's name is taken by a folder: the save fails even for root.
    const fs::path blocker = ini.string() + "." + std::to_string(::getpid()) + ".tmp";
    fs::create_directory(blocker);
    s.WriteI("S", "a", "2");
    s.WriteI("S", "b", "3");
    EXPECT_TRUE(s.saveFailed());
    EXPECT_EQ(slurp(ini), "[S]\r\na=1\r\n");  // the old file is intact
    EXPECT_EQ(s.ReadI("S", "a"), "2");
    EXPECT_EQ(s.ReadI("S", "b"), "3");
    EXPECT_TRUE(s.takeSaveFailure());
    EXPECT_FALSE(s.takeSaveFailure());
    s.WriteI("S", "c", "4");
    EXPECT_FALSE(s.takeSaveFailure());

    fs::remove(blocker);  // the next write saves everything kept in memory
    s.WriteI("S", "d", "5");
    EXPECT_EQ(slurp(ini), "[S]\r\na=2\r\nb=3\r\nc=4\r\nd=5\r\n");
    EXPECT_TRUE(s.saveFailed());
    EXPECT_FALSE(s.takeSaveFailure());
}

TEST_F(SettingsStoreTest, MissingFolderKeepsValuesInMemory)
{
    SettingsStore s(dir / "no-such-folder" / "cdu.ini");
    s.readResult() = "old";
    EXPECT_EQ(s.ReadI("S", "a", "d"), "old");
    EXPECT_FALSE(s.takeSaveFailure());
    s.WriteI("S", "a", " 53:33N");
    EXPECT_EQ(s.ReadI("s", "A", "d"), "53:33N");
    EXPECT_EQ(s.ReadI("S", "missing", "d"), "d");
    EXPECT_TRUE(s.saveFailed());
    EXPECT_TRUE(s.takeSaveFailure());
    EXPECT_FALSE(s.takeSaveFailure());
}

TEST_F(SettingsStoreTest, ReadOnlyFolder)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions (RefusedWriteStaysReadable covers this)";
    SettingsStore s(ini);
    s.WriteI("S", "a", "1");
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    s.WriteI("S", "a", "2");
    EXPECT_EQ(s.ReadI("S", "a"), "2");
    EXPECT_TRUE(s.takeSaveFailure());
    EXPECT_FALSE(s.takeSaveFailure());
    EXPECT_EQ(slurp(ini), "[S]\r\na=1\r\n");
}

TEST_F(SettingsStoreTest, UnsavedMemoryNeverOverwritesAFileChangedMeanwhile)
{
    SettingsStore s(ini);
    s.WriteI("S", "a", "1");
    const fs::path blocker = ini.string() + "." + std::to_string(::getpid()) + ".tmp";
    fs::create_directory(blocker);
    s.WriteI("S", "a", "2");
    fs::remove(blocker);
    spit(ini, "[S]\r\na=edited by hand\r\n");
    s.WriteI("S", "b", "3");
    EXPECT_EQ(slurp(ini), "[S]\r\na=edited by hand\r\n");
    EXPECT_EQ(s.ReadI("S", "b"), "3");
}

TEST_F(SettingsStoreTest, NamesThatCannotBeWrittenAreIgnored)
{
    SettingsStore s(ini);
    s.WriteI("S", "a=b", "1");
    s.WriteI("S", "[x]", "1");
    s.WriteI("S\r\nT", "k", "1");
    EXPECT_FALSE(fs::exists(ini));
    EXPECT_FALSE(s.saveFailed());
    s.WriteI("S", "k", "one\r\n[T]\r\nk=two");  // one value is one line
    EXPECT_EQ(s.ReadI("S", "k"), "one");
    EXPECT_EQ(s.ReadI("T", "k", "d"), "d");
    EXPECT_EQ(slurp(ini), "[S]\r\nk=one\r\n");
}

TEST_F(SettingsStoreTest, DefaultMayBeTheReadResultItself)
{
    SettingsStore s(ini);
    s.WriteI("S", "a", "x");
    s.readResult() = "prev  ";
    EXPECT_EQ(s.ReadI("S", "missing", s.readResult()), "prev");
}

// ---- IniDocument --------------------------------------------------------------------------------

TEST(IniDocument, SerialisingIsStable)
{
    const char* texts[] = {"", "\n", "a", "[", "]", "[]", "[]\n=", "\xEF\xBB\xBF[S]\nk=v", "x\r\r\n[a]]\nb\n",
                           "[S]\n[s]\nk=1\n\n\n", " [ S ] x \n k = v \n"};
    for (const char* t : texts) {
        IniDocument d(t);
        const std::string once = d.serialize();
        EXPECT_EQ(IniDocument(once).serialize(), once) << t;
    }
    IniDocument bom("\xEF\xBB\xBF[S]\nk=v");
    std::string_view v;
    ASSERT_TRUE(bom.lookup("s", "K", v));
    EXPECT_EQ(v, "v");
}

TEST(IniDocument, CaseFoldingOfTheCodePage)
{
    EXPECT_EQ(foldName("ABC\xC0\xDE\xD7\x8A\x9F\xDF"), "abc\xE0\xFE\xD7\x9A\xFF\xDF");
}
