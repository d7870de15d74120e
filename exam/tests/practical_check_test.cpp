// The check of one practical exam attempt on the shipped exercises and cards, with the
// controller's memory as a table of values.
#include "exam/practical_check.h"
#include "exam/practical_material.h"
#include "voice/model.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tessaro {
namespace {

using Memory = std::map<std::string, std::string>;  // "Section/Key" -> value

MemoryReader reader(const Memory& memory)
{
    return [&memory](std::string_view section, std::string_view key) {
        const auto it = memory.find(std::string(section) + "/" + std::string(key));
        return it == memory.end() ? std::string() : it->second;
    };
}

const PracticalMaterial& material()
{
    static const PracticalMaterial m = readPracticalMaterial(TESSARO_DATA_DIR);
    return m;
}

std::string model(const std::string& card)
{
    return voice::modelMessage(*findCard(material(), card));
}

std::string wrong(const std::string& card)
{
    return findCard(material(), card)->value("wrong");
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

const Memory kUrgencySent = {{"CallWas/TC0", "4"}, {"CallWas/Prio0", "urgency"}, {"CallWas/CH0", "CH16"},
                             {"CallWas/Typ0", "all ships call"}};

PracticalAnswer answer(std::string message, std::string mmsi = "", std::string nature = "", int callType = 0,
                       std::string position = "")
{
    PracticalAnswer a;
    a.message = std::move(message);
    a.mmsi = std::move(mmsi);
    a.nature = std::move(nature);
    a.callType = callType;
    a.position = std::move(position);
    return a;
}

PracticalAnswer reading(std::string mmsi, std::string nature, std::string position)
{
    return answer(model("received-mayday-01"), std::move(mmsi), std::move(nature), 0, std::move(position));
}

struct Case {
    const char* name;
    PracticalItem item;
    Memory memory;
    Memory before;  // the controller when the item was opened
    PracticalAnswer answer;
    const char* outcome;  // "passed", "failed" or "not checked"
    std::string lineContaining;
};

TEST(PracticalCheck, EachPartIsCheckedAndEveryPartMustPass)
{
    const PracticalItem urgency{"slot4", 'a', 40, "pan-pan-01", ""};
    const PracticalItem received{"slot1", 'b', std::nullopt, "received-mayday-01", ""};
    const PracticalItem falseAlert{"slot3", 'b', std::nullopt, "cancel-false-alert-01", ""};
    const PracticalItem sentCalls{"sent-calls", 0, std::nullopt, std::nullopt, ""};
    const PracticalItem position{"position-time", 0, 11, std::nullopt, ""};
    const Memory alert = {{"NotDetail/msi0", "211345670"}, {"NotDetail/nat0", "undesignated"},
                          {"NotDetail/pos0", "57:35N 007:50E  10:00"}};
    Memory relayedToAll = alert;
    relayedToAll["CallWas/TC0"] = "57";
    const Memory polled = {{"CallWas/TC0", "53"}, {"CallWas/MSI0", "211345670"}};
    const Memory allShips = {{"CallWas/TC0", "4"}, {"CallWas/MSI0", ""}};
    Memory wrongPriority = kUrgencySent;
    wrongPriority["CallWas/Prio0"] = "safety";

    const std::vector<Case> cases = {
        {"urgency call and message", urgency, kUrgencySent, {}, answer(model("pan-pan-01")), "passed", "Sprechfunk: bestanden"},
        {"call left from earlier practice", urgency, kUrgencySent, kUrgencySent, answer(model("pan-pan-01")), "failed",
         "keinen Ruf gesendet"},
        {"call with the wrong priority", urgency, wrongPriority, {}, answer(model("pan-pan-01")), "failed",
         "Priorität: erwartet urgency, gesendet safety"},
        {"message missing an element", urgency, kUrgencySent, {}, answer(wrong("pan-pan-01")), "failed",
         "Sprechfunk: nicht bestanden"},
        {"no message written", urgency, kUrgencySent, {}, answer("  "), "not checked", "Funkmeldung"},
        {"received alert read and answered", received, alert, {}, reading("211 345 670", "undesignated", "57 35 N 007 50 E"),
         "passed", "MMSI der Funkstelle in Not: richtig"},
        {"received alert, MMSI misread", received, alert, {}, reading("211345760", "undesignated", "57 35 N 007 50 E"),
         "failed", "abgelesen 211345760, der Controller zeigt 211345670"},
        {"received alert, nature misread", received, alert, {}, reading("211345670", "fire, explosion", "57 35 N 007 50 E"),
         "failed", "Notfallart: gewählt fire, explosion"},
        {"received alert, position in another writing", received, alert, {},
         reading("211345670", "undesignated", "57°35'N 7°50'E"), "passed", "Position: richtig (57°35'N 7°50'E)"},
        {"received alert, position written packed", received, alert, {}, reading("211345670", "undesignated", "5735N 00750E"),
         "passed", "Position: richtig"},
        {"received alert, position misread", received, alert, {}, reading("211345670", "undesignated", "57 53 N 007 50 E"),
         "failed", "Position: abgelesen 57 53 N 007 50 E, der Controller zeigt 57°35'N 7°50'E"},
        {"received alert, hemisphere misread", received, alert, {}, reading("211345670", "undesignated", "57 35 N 007 50 W"),
         "failed", "Position: abgelesen"},
        {"received alert, no position entered", received, alert, {}, reading("211345670", "undesignated", ""),
         "not checked", "Position"},
        {"received alert, no MMSI entered", received, alert, {}, reading("", "undesignated", "57 35 N 007 50 E"),
         "not checked", "MMSI"},
        {"received alert relayed to all ships", received, relayedToAll, {}, reading("211345670", "undesignated", "57 35 N 007 50 E"),
         "failed", "Das ist Sache der Küstenfunkstellen"},
        {"received alert, a relay to all ships from earlier practice", received, relayedToAll, relayedToAll,
         reading("211345670", "undesignated", "57 35 N 007 50 E"), "passed", "Position: richtig"},
        {"false alert cancelled by voice", falseAlert, {}, {}, answer(model("cancel-false-alert-01")), "passed", "Sprechfunk"},
        {"false alert, cancellation missing", falseAlert, {}, {}, answer(wrong("cancel-false-alert-01")), "failed", "Sprechfunk"},
        {"sent call read", sentCalls, polled, {}, answer("", "211345670", "", 53), "passed", "Rufart: richtig"},
        {"sent call, type misread", sentCalls, polled, {}, answer("", "211345670", "", 54), "failed",
         "gewählt Positionsabfrage (position request), gesendet wurde Abfrageruf (polling call)"},
        {"sent call to all ships needs no MMSI", sentCalls, allShips, {}, answer("", "", "", 4), "passed", "alle Funkstellen"},
        {"no call sent yet", sentCalls, {}, {}, answer("", "211345670", "", 53), "not checked", "Liste der gesendeten Rufe ist leer"},
        {"position set by hand", position, {{"PositionGPS/1", "54:10N"}, {"PositionGPS/2", "007:52E"}}, {}, answer(""), "passed",
         "Breite: richtig"},
        {"position not set", position, {{"PositionGPS/1", "53:33N"}, {"PositionGPS/2", "007:52E"}}, {}, answer(""), "failed",
         "Breite: erwartet 54:10N"},
    };
    for (const Case& c : cases) {
        const AttemptCheck check =
            checkPracticalAttempt(c.item, material(), reader(c.memory), takeBaseline(reader(c.before)), c.answer);
        const std::string outcome = !check.notChecked.empty() ? "not checked" : check.passed() ? "passed" : "failed";
        const std::string lines = joined(check.lines());
        EXPECT_EQ(outcome, c.outcome) << c.name << "\n" << lines;
        EXPECT_NE(lines.find(c.lineContaining), std::string::npos) << c.name << "\n" << lines;
    }
}

TEST(PracticalCheck, TheInputsFollowTheItem)
{
    struct Row {
        PracticalItem item;
        bool message, mmsi, nature, callType;
    };
    const std::vector<Row> rows = {
        {{"slot1", 'a', 1, std::nullopt, ""}, false, false, false, false},
        {{"slot1", 'b', std::nullopt, "received-mayday-01", ""}, true, true, true, false},
        {{"slot2", 'a', std::nullopt, "mayday-01", ""}, true, false, false, false},
        {{"sent-calls", 0, std::nullopt, std::nullopt, ""}, false, true, false, true},
    };
    for (const Row& r : rows) {
        const PracticalInputs in = practicalInputs(r.item);
        EXPECT_EQ(in.message, r.message) << r.item.item << r.item.variant;
        EXPECT_EQ(in.mmsi, r.mmsi) << r.item.item << r.item.variant;
        EXPECT_EQ(in.nature, r.nature) << r.item.item << r.item.variant;
        EXPECT_EQ(in.callType, r.callType) << r.item.item << r.item.variant;
    }
}

} // namespace
} // namespace tessaro
