#include "guide_file.h"

#include "common/text.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace tessaro {
namespace {

constexpr std::size_t kLineWidth = 50;

std::string_view columns(std::string_view line, std::size_t first, std::size_t last)
{
    if (line.size() < first)
        return {};
    return line.substr(first - 1, last - first + 1);
}

bool sizeNumber(std::string_view text, int& value)
{
    const std::string digits = trimLeft(text);
    if (digits.empty())
        return false;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return ec == std::errc() && end == digits.data() + digits.size() && value > 0;
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(text.substr(pos, end - pos).substr(0, kLineWidth));
        pos = end;
        if (pos < text.size() && text[pos] == '\r')
            ++pos;
        if (pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    return lines;
}

} // namespace

Guide parseGuide(std::string_view text, int number)
{
    Guide guide;
    const std::string key = "[T" + std::to_string(number) + "]";
    const auto lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view header = lines[i];
        if (removeBlanks(columns(header, 3, 7)) != key)
            continue;
        guide.found = true;
        if (header.size() >= 8) {
            int width = 0, height = 0;
            if (sizeNumber(columns(header, 8, 10), width) && sizeNumber(columns(header, 11, 13), height)) {
                guide.width = width;
                guide.height = height;
            } else {
                guide.problems.push_back("Die Fenstergröße des Lösungswegs " + std::to_string(number)
                                         + " ist unlesbar; das Fenster hat seine Standardgröße.");
            }
        }
        bool ended = false;
        for (++i; i < lines.size(); ++i) {
            const std::string_view line = lines[i];
            if (columns(line, 3, 7) == "INDEX") {
                ended = true;
                break;
            }
            if (line.empty()) {
                guide.lines.push_back({" ", 0});
                continue;
            }
            if (line[0] < '0' || line[0] > '9') {
                guide.problems.push_back("Zeile " + std::to_string(i + 1)
                                         + " der Lösungsdatei „wie.gms“ beginnt nicht mit einer Farbziffer;"
                                           " der Lösungsweg ist dort abgebrochen.");
                return guide;
            }
            const int digit = line[0] - '0';
            guide.lines.push_back({" " + std::string(columns(line, 3, kLineWidth)), digit >= 1 && digit <= 3 ? digit : 0});
        }
        if (!ended) {
            guide.problems.push_back("Der Lösungsweg " + std::to_string(number)
                                     + " hat keine Endzeile „INDEX“; gezeigt ist alles bis zum Dateiende.");
            return guide;
        }
    }
    if (!guide.found)
        guide.problems.push_back("Der Lösungsweg " + std::to_string(number)
                                 + " steht nicht in der Lösungsdatei „wie.gms“.");
    return guide;
}

Guide readGuide(const std::filesystem::path& file, int number)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Guide missing;
        missing.problems.push_back("Die Lösungsdatei „wie.gms“ fehlt im Programmordner.");
        return missing;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseGuide(text.str(), number);
}

GuideWindowSize guideWindowSize(const Guide& guide, int mainWindowHeight)
{
    if (guide.width <= 0 || guide.height <= 0)
        return {};
    if (mainWindowHeight < guide.height)
        return {guide.width + 20, mainWindowHeight - 30};
    return {guide.width, guide.height};
}

} // namespace tessaro
