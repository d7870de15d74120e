#include "exercises/exercise_check.h"

#include "common/cp1252.h"
#include "common/text.h"
#include "controller/ini_document.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

MemoryReader memoryOf(const std::string& ini)
{
    auto doc = std::make_shared<IniDocument>(utf8ToCp1252(ini));
    return [doc](std::string_view section, std::string_view key) {
        std::string_view value;
        return doc->lookup(section, key, value) ? std::string(value) : std::string();
    };
}

Exercise exerciseWith(std::vector<ExpectedValue> expected)
{
    Exercise e;
    e.expected = std::move(expected);
    return e;
}

TEST(ExerciseCheck, ComparesEachStatedValueWithTheControllersMemory)
{
    const auto memory = memoryOf("[CallWas]\nTC0=3\nPrio0=safety\nMSI0=211345670\nCH0=CH 06\nTC1=4\nPos0=54:10N 007:52E 10:42\n"
                                 "[CallV]\nTC3=4\nCH3=CH16\n[MSIMEM]\nMSI4=**2113456\nNMSI4=   ANNA\n"
                                 "[TMEM]\nMSIT2=      0049421123\n[PositionGPS]\n1=54:10N\n2=007:52E\n"
                                 "[ownMSI]\nMSI=211999000\n[Konfig]\nTYP=1\n");
    struct Case {
        std::string key, expected;
        bool right;
        std::string found;
    };
    const Case cases[] = {
        {"Ruftyp", "3", true, "selective call"},
        {"Ruftyp", "4", false, "selective call"},
        {"Priorität", "SAFETY", true, "safety"},
        {"Priorität", "urgency", false, "safety"},
        {"Gerufene MMSI", "211345670", true, "211345670"},
        {"Arbeitskanal", "CH06", true, "CH 06"},
        {"Arbeitskanal", "CH 72", false, "CH 06"},
        {"Notfallart", "fire, explosion", false, ""},
        {"Notposition", "54:10N 007:52E", true, "54:10N 007:52E 10:42"},
        {"Notposition", "54:10N 007:53E", false, "54:10N 007:52E 10:42"},
        {"Rufspeicher 3 Ruftyp", "4", true, "all ships call"},
        {"Rufspeicher 3 Arbeitskanal", "CH 16", true, "CH16"},
        {"MMSI-Speicher 03", "2113456", true, "**2113456"},
        {"MMSI-Name 03", "Anna", true, "ANNA"},
        {"Telefonspeicher 01", "0049421123", true, "0049421123"},
        {"Breite", "54:10N", true, "54:10N"},
        {"Länge", "007:53E", false, "007:52E"},
        {"Eigene MMSI", "211999000", true, "211999000"},
        {"Einstellung Konfig/TYP", "1", true, "1"},
    };
    for (const Case& c : cases) {
        const auto result = checkExercise(exerciseWith({{c.key, c.expected}}), memory);
        ASSERT_EQ(result.items.size(), 1u) << c.key;
        EXPECT_EQ(result.items[0].right, c.right) << c.key << " = " << c.expected;
        EXPECT_EQ(result.solved, c.right) << c.key;
        EXPECT_EQ(trim(result.items[0].found), c.found) << c.key;
    }
}

TEST(ExerciseCheck, KnowsItsKeysOnly)
{
    for (const char* key : {"Ruftyp", "Rufspeicher 0 Priorität", "MMSI-Speicher 24", "Gruppen-MMSI 4",
                            "Telefonname 00", "Uhrzeit UTC", "Einstellung PROT/TC", "Seegebiet"})
        EXPECT_TRUE(isCheckKey(key)) << key;
    for (const char* key : {"1", "Farbe", "Rufspeicher 10 Ruftyp", "Rufspeicher 3", "MMSI-Speicher 25",
                            "Gruppen-MMSI 5", "MMSI-Speicher x", "Einstellung /TC", "Einstellung Konfig/", "[Konfig]TYP"})
        EXPECT_FALSE(isCheckKey(key)) << key;
}

TEST(ExerciseCheck, AnswersItemByItemInPlainGerman)
{
    const auto memory = memoryOf("[CallWas]\nTC0=4\nPrio0=safety\nCH0=CH16\n");
    const auto wrong = checkExercise(
        exerciseWith({{"Ruftyp", "4"}, {"Priorität", "urgency"}, {"Arbeitskanal", "CH16"}, {"Notfallart", "sinking"}}),
        memory);
    EXPECT_FALSE(wrong.solved);
    EXPECT_EQ(describeCheck(wrong), (std::vector<std::string>{
                                        "Ruftyp: richtig",
                                        "Priorität: erwartet urgency, gesendet safety",
                                        "Arbeitskanal: richtig",
                                        "Notfallart: erwartet sinking, gesendet nichts",
                                        "Aufgabe noch nicht richtig gelöst: 2 von 4 Punkten stimmen.",
                                    }));
    const auto right = checkExercise(exerciseWith({{"Ruftyp", "4"}, {"Priorität", "safety"}}), memory);
    EXPECT_TRUE(right.solved);
    EXPECT_EQ(describeCheck(right).back(), "Aufgabe richtig gelöst.");

    const auto nothing = checkExercise(Exercise{}, memory);
    EXPECT_FALSE(nothing.solved);
    EXPECT_EQ(describeCheck(nothing), (std::vector<std::string>{"Für diese Aufgabe ist kein Ergebnis zum Prüfen hinterlegt."}));
    EXPECT_EQ(seriesSummary(4, 5), "4 von 5 Aufgaben richtig gelöst");
}

TEST(ExerciseCheck, JsonLineHasTheAgreedShape)
{
    const auto memory = memoryOf("[CallWas]\nTC0=4\nPrio0=safety\n[MSIMEM]\nNMSI1=M\xC3\xBCller\n");
    const auto result = checkExercise(exerciseWith({{"Priorität", "urgency"}, {"MMSI-Name 00", utf8ToCp1252("Müller")}}),
                                      memory);
    EXPECT_EQ(checkJson(result),
              "{\"solved\": false, \"items\": ["
              "{\"name\": \"Priorität\", \"expected\": \"urgency\", \"found\": \"safety\", \"right\": false}, "
              "{\"name\": \"MMSI-Name 00\", \"expected\": \"Müller\", \"found\": \"Müller\", \"right\": true}]}");
    EXPECT_EQ(checkJson(checkExercise(Exercise{}, memory)), "{\"solved\": false, \"items\": []}");
}

} // namespace
} // namespace tessaro
