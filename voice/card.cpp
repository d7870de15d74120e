#include "voice/card.h"

#include "common/radio_words.h"
#include "common/text.h"
#include "voice/kinds.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace tessaro::voice {
namespace {

// At most `maxBytes` of a UTF-8 text, never ending inside a character.
std::string shortened(std::string_view text, std::size_t maxBytes = 40)
{
    if (text.size() <= maxBytes)
        return std::string(text);
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + "…";
}

bool allDigits(std::string_view text, std::size_t minLength, std::size_t maxLength)
{
    return text.size() >= minLength && text.size() <= maxLength
        && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool isCallSign(std::string_view text)
{
    return text.size() >= 3 && text.size() <= 8
        && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

const std::regex& positionPattern()
{
    static const std::regex pattern(R"(^(\d{1,2}) (\d{2}) ([NS]) (\d{1,3}) (\d{2}) ([EW])$)");
    return pattern;
}

bool isPosition(const std::string& text)
{
    std::smatch m;
    if (!std::regex_match(text, m, positionPattern()))
        return false;
    return std::stoi(m[1]) <= 90 && std::stoi(m[2]) < 60 && std::stoi(m[4]) <= 180 && std::stoi(m[5]) < 60;
}

bool isTime(std::string_view text)
{
    if (!allDigits(text, 4, 4))
        return false;
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[2] - '0') * 10 + (text[3] - '0');
    return hours < 24 && minutes < 60;
}

bool isKilometre(const std::string& text)
{
    static const std::regex pattern(R"(^\d{1,4}([.,]\d{1,3})?$)");
    return std::regex_match(text, pattern);
}

bool isNature(std::string_view text, std::string_view languageId)
{
    const auto& natures = language(languageId).natures;
    return std::any_of(natures.begin(), natures.end(), [&](const NatureWords& n) { return n.nature == text; });
}

// The German complaint about a value in the wrong form, or "" when the form is right.
std::string formProblem(const std::string& key, const std::string& value, std::string_view languageId)
{
    if (key == "mmsi" || key == "distress-mmsi")
        return allDigits(value, 9, 9) ? "" : "»" + key + "« braucht neun Ziffern, nicht »" + shortened(value) + "«";
    if (key == "callsign" || key == "distress-callsign")
        return isCallSign(value) ? "" : "»" + key + "« ist kein Rufzeichen: »" + shortened(value) + "«";
    if (key == "position")
        return isPosition(value) ? ""
                                 : "»position« braucht Grad und Minuten wie »53 33 N 006 33 E«, nicht »" + shortened(value) + "«";
    if (key == "time")
        return isTime(value) ? "" : "»time« braucht die Uhrzeit UTC als hhmm, nicht »" + shortened(value) + "«";
    if (key == "channel")
        return allDigits(value, 1, 3) ? "" : "»channel« braucht eine Kanalnummer, nicht »" + shortened(value) + "«";
    if (key == "persons")
        return allDigits(value, 1, 4) ? "" : "»persons« braucht eine Zahl, nicht »" + shortened(value) + "«";
    if (key == "announce")
        return value == "voice" || value == "dsc" ? "" : "»announce« ist »voice« oder »dsc«, nicht »" + shortened(value) + "«";
    if (key == "nature")
        return isNature(value, languageId) ? "" : "»nature« kennt »" + shortened(value) + "« nicht";
    if (key == "km")
        return isKilometre(value) ? "" : "»km« braucht einen Flusskilometer wie »512« oder »512,5«, nicht »" + shortened(value) + "«";
    if (key == "atis")
        return allDigits(value, 10, 10) && value[0] == '9' ? ""
                                                           : "»atis« braucht zehn Ziffern mit einer 9 vorn, nicht »" + shortened(value) + "«";
    return "";
}

// A German call sign (D, a letter, four digits) and the ATIS code it gives: 9, 211, the letter's
// place in the alphabet, the digits ("DA2345" -> "9211012345"). Empty for other call signs.
std::string atisOf(std::string_view callSign)
{
    if (callSign.size() != 6 || callSign[0] != 'D' || callSign[1] < 'A' || callSign[1] > 'Z'
        || !allDigits(callSign.substr(2), 4, 4))
        return {};
    const int letter = callSign[1] - 'A' + 1;
    return "9211" + std::string(1, static_cast<char>('0' + letter / 10)) + static_cast<char>('0' + letter % 10)
         + std::string(callSign.substr(2));
}

// The inland service's rules on the card's channel and identity, or "" when they hold.
std::string inlandProblem(const Card& card, const KindSpec& kind)
{
    // The German-spoken kinds are the inland service's.
    if (kind.language != "de")
        return "";
    const TrafficCategory category = inlandCategory(card.value("channel"));
    if (category.name.empty())
        return "Kanal " + shortened(card.value("channel")) + " gehört nicht zum Binnenschifffahrtsfunk";
    if (!kind.category.empty() && category.name != kind.category)
        return "Kanal " + card.value("channel") + " gehört zum Verkehrskreis " + std::string(category.name)
             + ", diese Meldung in den Verkehrskreis " + std::string(kind.category);
    const std::string atis = atisOf(card.value("callsign"));
    if (card.has("atis") && !atis.empty() && card.value("atis") != atis)
        return "»atis« passt nicht zum Rufzeichen " + card.value("callsign") + ": " + atis + " erwartet";
    return "";
}

std::string lowerAscii(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

const std::string& Card::value(std::string_view key) const
{
    static const std::string none;
    const auto it = values.find(std::string(key));
    return it == values.end() ? none : it->second;
}

CardReading readCard(std::string_view text)
{
    CardReading reading;
    if (!radio::isValidUtf8(text)) {
        reading.error = "Die Aufgabenkarte ist kein UTF-8-Text";
        return reading;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        line = line.substr(0, std::min(line.find('#'), line.size()));
        const std::string trimmed = trim(line);
        if (trimmed.empty())
            continue;
        const std::size_t colon = trimmed.find(':');
        if (colon == std::string::npos) {
            reading.error = "Aufgabenkarte, Zeile " + std::to_string(lineNumber) + ": »" + shortened(trimmed)
                          + "« ist keine Angabe der Form »Schlüssel: Wert«";
            return reading;
        }
        const std::string key = lowerAscii(trim(std::string_view(trimmed).substr(0, colon)));
        const std::string value = trim(std::string_view(trimmed).substr(colon + 1));
        if (key == "task")
            reading.card.task.push_back(value);
        else if (key == "kind")
            reading.card.kind = value;
        else
            reading.card.values[key] = value;
    }

    Card& card = reading.card;
    if (card.kind.empty()) {
        reading.error = "Auf der Aufgabenkarte fehlt die Angabe »kind« (die Art der Meldung)";
        return reading;
    }
    const KindSpec* kind = findKind(card.kind);
    if (!kind) {
        reading.error = "Die Aufgabenkarte nennt eine unbekannte Art der Meldung: »" + shortened(card.kind) + "«";
        return reading;
    }
    for (std::string_view key : kind->requiredKeys)
        if (!card.has(key)) {
            reading.error = "Auf der Aufgabenkarte fehlt die Angabe »" + std::string(key) + "«";
            return reading;
        }
    for (const auto& [key, value] : card.values)
        if (std::string problem = formProblem(key, value, kind->language); !problem.empty()) {
            reading.error = "Aufgabenkarte: " + problem;
            return reading;
        }
    if (std::string problem = inlandProblem(card, *kind); !problem.empty())
        reading.error = "Aufgabenkarte: " + problem;
    return reading;
}

std::string withoutMarks(std::string_view value)
{
    std::string out;
    for (char c : value)
        if (c != '*')
            out += c;
    return out;
}

std::string writtenPosition(std::string_view cardPosition)
{
    std::smatch m;
    const std::string text(cardPosition);
    if (!std::regex_match(text, m, positionPattern()))
        return text;
    return m.str(1) + "°" + m.str(2) + "'" + m.str(3) + " " + m.str(4) + "°" + m.str(5) + "'" + m.str(6);
}

} // namespace tessaro::voice
