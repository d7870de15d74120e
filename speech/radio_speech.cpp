#include "speech/radio_speech.h"

#include "common/radio_words.h"

namespace tessaro::speech {
namespace {

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Letters and digits of any script: a spoken word must not run into them.
bool isWordByte(char c)
{
    return isAsciiDigit(c) || isAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80;
}

bool hasDigit(std::string_view s)
{
    for (char c : s)
        if (isAsciiDigit(c))
            return true;
    return false;
}

// Digits one by one: "211" -> "too wun wun".
std::string spokenDigits(std::string_view digits)
{
    std::string out;
    for (char c : digits) {
        if (!out.empty())
            out += ' ';
        out += radio::radioDigit(c);
    }
    return out;
}

// A call sign for the German voice: ITU letters, German digits ("zwo" as on the radio).
std::string spelledGerman(std::string_view word)
{
    static constexpr std::string_view kDigits[] = {"null", "eins", "zwo", "drei", "vier",
                                                   "fünf", "sechs", "sieben", "acht", "neun"};
    std::string out;
    for (char c : word) {
        const std::string_view spelling = isAsciiDigit(c) ? kDigits[c - '0'] : radio::spellingWord(c);
        if (spelling.empty())
            continue;
        if (!out.empty())
            out += ' ';
        out += spelling;
    }
    return out;
}

// "1.5" -> "wun decimal fife"; a figure with several dots (a date) is read group by group.
std::string spokenFigure(std::string_view figure)
{
    const std::size_t dot = figure.find('.');
    if (dot == std::string_view::npos)
        return spokenDigits(figure);
    if (figure.find('.', dot + 1) == std::string_view::npos)
        return spokenDigits(figure.substr(0, dot)) + " decimal " + spokenDigits(figure.substr(dot + 1));
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = dot; ; at = figure.find('.', from)) {
        if (!out.empty())
            out += ", ";
        out += spokenDigits(figure.substr(from, at - from));
        if (at == std::string_view::npos)
            break;
        from = at + 1;
    }
    return out;
}

// "6°33.5'E" -> "zero zero six degrees tree tree decimal fife minutes east".
std::string spokenPosition(std::string_view position)
{
    const std::string_view degreeSign = "\u00B0";
    const std::size_t degree = position.find(degreeSign);
    const std::size_t mark = position.rfind('\'');
    if (degree == std::string_view::npos || mark == std::string_view::npos || mark + 2 != position.size())
        return std::string(position);
    const char dir = position.back();
    const bool latitude = dir == 'N' || dir == 'S';
    std::string deg(position.substr(0, degree));
    deg.insert(0, (latitude ? 2 : 3) > deg.size() ? (latitude ? 2 : 3) - deg.size() : 0, '0');
    const std::string_view minutes = position.substr(degree + degreeSign.size(), mark - degree - degreeSign.size());
    const char* direction = dir == 'N' ? "north" : dir == 'S' ? "south" : dir == 'E' ? "east" : "west";
    return spokenDigits(deg) + " degrees " + spokenFigure(minutes) + " minutes " + direction;
}

// A call sign as written: capitals and digits, with a digit unless "call sign" announced it.
bool looksLikeCallSign(std::string_view s, bool announced)
{
    if (s.size() < 2 || s.size() > 9)
        return false;
    bool letter = false;
    bool digit = false;
    for (char c : s) {
        if (isAsciiDigit(c))
            digit = true;
        else if (isAsciiLetter(c))
            letter = true;
        else
            return false;
        if (!announced && c >= 'a' && c <= 'z')
            return false;
    }
    return letter && (digit || announced);
}

} // namespace

std::string radioPronunciation(std::string_view text, std::string_view language)
{
    const bool german = language == "de";
    const auto words = radio::canonicalWords(text);
    std::string out;
    out.reserve(text.size() * 2);
    std::size_t copied = 0;
    bool callSignNext = false;
    std::string_view previous;
    for (const auto& w : words) {
        const std::string_view source = text.substr(w.begin, w.end - w.begin);
        std::string spoken;
        switch (w.kind) {
        case radio::WordKind::Number:
            if (hasDigit(source) && !german)
                spoken = spokenFigure(w.text);
            break;
        case radio::WordKind::Position:
            if (hasDigit(source) && !german)
                spoken = spokenPosition(w.text);
            break;
        case radio::WordKind::Letters:
            break;
        case radio::WordKind::Word:
            if (looksLikeCallSign(source, callSignNext))
                spoken = german ? spelledGerman(source) : spelled(source);
            else if (german && w.text == "km")
                spoken = "Kilometer";
            else if (w.text == "securite" || w.text == "sécurité")
                spoken = "saycureetay";   // the voice would say "security"
            else if (w.text == "degrees" && source != "degrees")
                spoken = "degrees";       // the sign of "270°"
            break;
        }
        callSignNext = w.kind == radio::WordKind::Word
            && (w.text == "callsign" || (w.text == "sign" && previous == "call") || (german && w.text == "rufzeichen"));
        previous = w.text;
        out.append(text.substr(copied, w.begin - copied));
        if (spoken.empty()) {
            out.append(source);
        } else {
            if (!out.empty() && isWordByte(out.back()))
                out += ' ';
            out += spoken;
            if (w.end < text.size() && isWordByte(text[w.end]))
                out += ' ';
        }
        copied = w.end;
    }
    out.append(text.substr(copied));
    return out;
}

std::string spelled(std::string_view word)
{
    std::string out;
    for (char c : word) {
        const std::string_view spelling = radio::spellingWord(c);
        if (spelling.empty())
            continue;
        if (!out.empty())
            out += ' ';
        out += spelling;
    }
    return out;
}

std::vector<std::string> sentences(std::string_view text)
{
    std::vector<std::string> out;
    const auto flush = [&out](std::string_view sentence) {
        const std::size_t first = sentence.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos)
            return;
        const std::size_t last = sentence.find_last_not_of(" \t\r\n");
        out.emplace_back(sentence.substr(first, last - first + 1));
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool blankAfter = i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\t'
            || text[i + 1] == '\r' || text[i + 1] == '\n';
        bool ends = (c == '.' || c == '!' || c == '?') && blankAfter;
        if (c == '\n') {
            // An empty line ends a sentence too.
            std::size_t j = i + 1;
            while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\r'))
                ++j;
            ends = j < text.size() && text[j] == '\n';
        }
        if (ends) {
            flush(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    flush(text.substr(start));
    return out;
}

} // namespace tessaro::speech
