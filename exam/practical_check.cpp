#include "exam/practical_check.h"

#include "calls/call_record.h"
#include "common/text.h"
#include "controller/controller.h"
#include "controller/ini_document.h"
#include "exam/practical_material.h"
#include "scenarios/scenarios.h"

#include <algorithm>

namespace tessaro {

namespace {

constexpr std::string_view kSentCallKeys[] = {"Ruftyp", "Priorität", "Gerufene MMSI", "Seegebiet", "Arbeitskanal",
                                              "Notfallart", "Notposition", "Schiff in Not", "Telefonnummer"};

// Calls addressed to one station (or group) show its MMSI in the sent-call list; the others go to
// all stations, and a relay shows the ship in distress there.
constexpr int kRelayToAllShips = 57;

bool hasCalledStation(int code)
{
    return code == 2 || code == 3 || code == 5 || code == 51 || code == 53 || code == 54;
}

std::string digitsOf(std::string_view text)
{
    std::string digits;
    for (char ch : text)
        if (ch >= '0' && ch <= '9')
            digits += ch;
    return digits;
}

int parseCode(std::string_view text)
{
    const std::string t = trim(text);
    if (t.empty() || t.size() > 3 || t.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(t);
}

std::string callTypeLabel(int code)
{
    for (const auto& choice : sentCallTypes())
        if (choice.code == code)
            return std::string(choice.label);
    return code ? "Ruftyp " + std::to_string(code) : "keiner";
}

std::string orNothing(std::string_view text)
{
    return trim(text).empty() ? "nichts" : trim(text);
}

// Degrees and minutes of latitude and longitude with their hemispheres, as read or as stored
// ("57:35N 007:50E  10:00", "57°35'N 7°50'E", "5735N 00750E"); nullopt unless four numbers and
// the two letters are there.
std::optional<std::string> positionOf(std::string_view text)
{
    std::vector<int> numbers;
    std::string letters;
    std::string digits;
    auto endNumber = [&] {
        // Four or more figures in a row are degrees and minutes written together.
        if (digits.size() >= 4 && digits.size() <= 5) {
            numbers.push_back(std::stoi(digits.substr(0, digits.size() - 2)));
            numbers.push_back(std::stoi(digits.substr(digits.size() - 2)));
        } else if (!digits.empty() && digits.size() <= 3) {
            numbers.push_back(std::stoi(digits));
        }
        digits.clear();
    };
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') {
            digits += ch;
            continue;
        }
        endNumber();
        const char upper = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
        if ((upper == 'N' || upper == 'S' || upper == 'E' || upper == 'W') && letters.size() < 2)
            letters += upper;
    }
    endNumber();
    if (numbers.size() < 4 || letters.size() < 2)
        return std::nullopt;
    auto minutes = [](int m) { return (m < 10 ? "0" : "") + std::to_string(m); };
    return std::to_string(numbers[0]) + "°" + minutes(numbers[1]) + "'" + letters[0] + " " + std::to_string(numbers[2])
           + "°" + minutes(numbers[3]) + "'" + letters[1];
}

// The readings of a received alert: the station in distress and the nature, as the controller holds them.
PartCheck readReceivedAlert(const MemoryReader& memory, const PracticalAnswer& answer)
{
    PartCheck part{"Abgelesen", true, {}, std::nullopt};
    const std::string mmsi = digitsOf(memory("NotDetail", "msi0"));
    if (digitsOf(answer.mmsi) == mmsi) {
        part.lines.push_back("MMSI der Funkstelle in Not: richtig (" + mmsi + ")");
    } else {
        part.passed = false;
        part.lines.push_back("MMSI der Funkstelle in Not: abgelesen " + orNothing(answer.mmsi) + ", der Controller zeigt "
                             + mmsi);
    }
    const std::string nature = trim(memory("NotDetail", "nat0"));
    if (foldName(trim(answer.nature)) == foldName(nature)) {
        part.lines.push_back("Notfallart: richtig (" + nature + ")");
    } else {
        part.passed = false;
        part.lines.push_back("Notfallart: gewählt " + orNothing(answer.nature) + ", der Controller zeigt " + nature);
    }
    const std::string stored = memory("NotDetail", "pos0");
    const auto shown = positionOf(stored);
    if (!shown) {
        part.lines.emplace_back("Position: der Alarm nennt keine");
    } else if (positionOf(answer.position) == shown) {
        part.lines.push_back("Position: richtig (" + *shown + ")");
    } else {
        part.passed = false;
        part.lines.push_back("Position: abgelesen " + orNothing(answer.position) + ", der Controller zeigt " + *shown);
    }
    return part;
}

// The newest sent call as the trainee read it from the sent-call list.
PartCheck readSentCall(int code, const MemoryReader& memory, const PracticalAnswer& answer)
{
    PartCheck part{"Abgelesen", true, {}, std::nullopt};
    if (answer.callType == code) {
        part.lines.push_back("Rufart: richtig (" + callTypeLabel(code) + ")");
    } else {
        part.passed = false;
        part.lines.push_back("Rufart: gewählt " + callTypeLabel(answer.callType) + ", gesendet wurde "
                             + callTypeLabel(code));
    }
    if (!hasCalledStation(code)) {
        part.lines.emplace_back("Gerufene Funkstelle: der Ruf ging an alle Funkstellen, keine MMSI abzulesen");
        return part;
    }
    const std::string called = digitsOf(memory(kSentCalls, callKey("MSI", 0)));
    if (digitsOf(answer.mmsi) == called) {
        part.lines.push_back("Gerufene Funkstelle: richtig (" + called + ")");
    } else {
        part.passed = false;
        part.lines.push_back("Gerufene Funkstelle: abgelesen " + orNothing(answer.mmsi) + ", gerufen wurde " + called);
    }
    return part;
}

bool asksForSentCall(const Exercise& exercise)
{
    return std::any_of(exercise.expected.begin(), exercise.expected.end(), [](const ExpectedValue& e) {
        return std::find(std::begin(kSentCallKeys), std::end(kSentCallKeys), e.key) != std::end(kSentCallKeys);
    });
}

PartCheck checkDsc(const Exercise& exercise, const MemoryReader& memory, const ItemBaseline& baseline)
{
    const CheckResult result = checkExercise(exercise, memory);
    PartCheck part{"DSC-Teil", result.solved, {}, std::nullopt};
    if (asksForSentCall(exercise) && takeBaseline(memory).sentCalls == baseline.sentCalls) {
        part.passed = false;
        part.lines.emplace_back("Seit Beginn dieser Aufgabe hat der Controller keinen Ruf gesendet.");
    }
    for (std::string& line : describeCheck(result))
        part.lines.push_back(std::move(line));
    return part;
}

PartCheck checkVoice(const voice::Card& card, const std::string& message)
{
    voice::CheckResult result = voice::checkMessage(card, message);
    PartCheck part{"Sprechfunk", result.complete && result.order && result.notice.empty(), {}, std::nullopt};
    for (const auto& element : result.elements) {
        if (element.state == voice::State::Ok) {
            part.lines.push_back(element.label + ": richtig");
            continue;
        }
        std::string line = element.label + ": " + element.hint;
        if (!element.found.empty())
            line += " (gefunden: »" + element.found + "«)";
        part.lines.push_back(std::move(line));
    }
    if (!result.notice.empty())
        part.lines.push_back(result.notice);
    else if (result.complete && !result.order)
        part.lines.emplace_back("Alle Teile sind da, aber nicht in der richtigen Reihenfolge.");
    part.voice = std::move(result);
    return part;
}

} // namespace

PracticalInputs practicalInputs(const PracticalItem& item)
{
    PracticalInputs inputs;
    inputs.message = item.voice.has_value();
    const bool receivedAlert = item.item == "slot1" && item.variant == 'b';
    const bool sentCalls = item.item == "sent-calls";
    inputs.mmsi = receivedAlert || sentCalls;
    inputs.nature = receivedAlert;
    inputs.callType = sentCalls;
    return inputs;
}

const std::vector<CallTypeChoice>& sentCallTypes()
{
    static const std::vector<CallTypeChoice> types = {
        {1, "Notalarm (distress alert)"},
        {2, "Telefonanruf über eine Küstenfunkstelle (dialphone call)"},
        {3, "Einzelruf (selective call)"},
        {4, "Anruf an alle Schiffe (all ships call)"},
        {5, "Sonderruf (special call)"},
        {51, "Gruppenruf (group call)"},
        {52, "Gebietsruf (geographic area call)"},
        {53, "Abfrageruf (polling call)"},
        {54, "Positionsabfrage (position request)"},
        {55, "Sanitätstransport (medical transport)"},
        {56, "Neutrales Fahrzeug (neutral craft)"},
        {57, "Weitergabe eines Notalarms an alle (distress relay all ships)"},
        {58, "Weitergabe eines Notalarms an eine Funkstelle (distress relay selective)"},
    };
    return types;
}

const std::vector<std::string_view>& distressNatures()
{
    static const std::vector<std::string_view> natures = {
        "fire, explosion", "flooding",     "collision",      "grounding",         "danger of capsizing", "sinking",
        "disabled and adrift", "abandoning ship", "piracy attack", "person over board", "undesignated"};
    return natures;
}

ItemBaseline takeBaseline(const MemoryReader& memory)
{
    ItemBaseline baseline;
    for (int slot = 0; slot < kSentCallSlots; ++slot) {
        for (std::string_view field : kCallFields)
            baseline.sentCalls += memory(kSentCalls, callKey(field, slot)) + '\n';
        if (parseCode(memory(kSentCalls, callKey("TC", slot))) == kRelayToAllShips)
            ++baseline.relaysToAllShips;
    }
    return baseline;
}

void preparePracticalItem(Controller& c, const PracticalItem& item, const PracticalMaterial& material)
{
    if (!(item.item == "slot1" && item.variant == 'b')) {
        c.reset();
        // Every item starts from the navigator as at program start, so a position or time entered
        // for an earlier item (or an earlier alert's position) never solves this one.
        c.restoreNavigator();
        // The alert's position comes from the navigator.
        const auto exercise = item.exercise ? material.exercises.exercises.find(*item.exercise)
                                            : material.exercises.exercises.end();
        if (exercise == material.exercises.exercises.end())
            return;
        for (const ExpectedValue& e : exercise->second.expected) {
            const std::size_t blank = e.value.find(' ');
            if (e.key != "Notposition" || blank == std::string::npos)
                continue;
            c.WriteI("PositionGPS", "1", trim(e.value.substr(0, blank)));
            c.WriteI("PositionGPS", "2", trim(e.value.substr(blank + 1)));
            c.WriteI("PositionGPS", "3", "true");
        }
        return;
    }
    const voice::Card* card = item.voice ? findCard(material, *item.voice) : nullptr;
    std::string mmsi = card ? card->value("distress-mmsi") : std::string();
    if (mmsi.empty())
        mmsi = "211234560";
    c.runMenuEntry([mmsi](Controller& ctl) { StartExamDistressAlert(ctl, mmsi); });
}

bool AttemptCheck::passed() const
{
    return notChecked.empty() && !parts.empty()
           && std::all_of(parts.begin(), parts.end(), [](const PartCheck& p) { return p.passed; });
}

std::vector<std::string> AttemptCheck::lines() const
{
    if (!notChecked.empty())
        return {notChecked};
    std::vector<std::string> out;
    for (const PartCheck& part : parts) {
        out.push_back(part.title + ": " + (part.passed ? "bestanden" : "nicht bestanden"));
        for (const std::string& line : part.lines)
            out.push_back("  " + line);
    }
    return out;
}

AttemptCheck checkPracticalAttempt(const PracticalItem& item, const PracticalMaterial& material,
                                   const MemoryReader& memory, const ItemBaseline& baseline,
                                   const PracticalAnswer& answer)
{
    AttemptCheck check;
    const PracticalInputs inputs = practicalInputs(item);
    const voice::Card* card = item.voice ? findCard(material, *item.voice) : nullptr;
    const int sentCode = parseCode(memory(kSentCalls, callKey("TC", 0)));

    if (item.voice && !card)
        check.notChecked = "Die Aufgabenkarte " + *item.voice + " fehlt im Programmordner.";
    else if (item.exercise && !material.exercises.exercises.count(*item.exercise))
        check.notChecked = "Die Aufgabe " + std::to_string(*item.exercise) + " fehlt in aufgabe.gms.";
    else if (!item.exercise && !inputs.message && !inputs.mmsi && !inputs.callType)
        check.notChecked = "Für diese Aufgabe ist nichts zum Prüfen hinterlegt.";
    else if (inputs.callType && sentCode == 0)
        check.notChecked = "Der Controller hat noch keinen Ruf gesendet: die Liste der gesendeten Rufe ist leer.";
    else if (inputs.callType && answer.callType == 0)
        check.notChecked = "Wählen Sie die Rufart, die Sie abgelesen haben.";
    else if (inputs.mmsi && digitsOf(answer.mmsi).empty() && !(inputs.callType && !hasCalledStation(sentCode)))
        check.notChecked = "Tragen Sie die MMSI ein, die Sie abgelesen haben.";
    else if (inputs.nature && trim(answer.nature).empty())
        check.notChecked = "Wählen Sie die Notfallart, die Sie abgelesen haben.";
    else if (inputs.nature && trim(answer.position).empty())
        check.notChecked = "Tragen Sie die Position ein, die Sie abgelesen haben.";
    else if (inputs.message && trim(answer.message).empty())
        check.notChecked = "Schreiben Sie zuerst Ihre Funkmeldung so, wie Sie sie sprechen würden.";
    if (!check.notChecked.empty())
        return check;

    if (item.exercise)
        check.parts.push_back(checkDsc(material.exercises.exercises.at(*item.exercise), memory, baseline));
    if (inputs.nature) {
        check.parts.push_back(readReceivedAlert(memory, answer));
        // Relaying a received alert to all ships is for coast stations; a ship listens on 16 and
        // informs the coast station.
        if (takeBaseline(memory).relaysToAllShips > baseline.relaysToAllShips)
            check.parts.push_back({"DSC-Teil", false,
                                   {"Sie haben den Notalarm per DSC an alle Schiffe weitergegeben. Das ist Sache der "
                                    "Küstenfunkstellen: Ein Schiff hört auf Kanal 16 und benachrichtigt die "
                                    "Küstenfunkstelle."},
                                   std::nullopt});
    }
    if (inputs.callType)
        check.parts.push_back(readSentCall(sentCode, memory, answer));
    if (card)
        check.parts.push_back(checkVoice(*card, answer.message));
    return check;
}

} // namespace tessaro
