#include "exercise_file.h"

#include "common/cp1252.h"
#include "common/text.h"
#include "controller/ini_document.h"
#include "exercise_check.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace tessaro {
namespace {

bool parseNumber(std::string_view text, int& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string readAll(const std::filesystem::path& file, bool& ok)
{
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    if (ok)
        text << in.rdbuf();
    return text.str();
}

} // namespace

Exercise ExerciseFile::at(int number) const
{
    const auto it = exercises.find(number);
    return it == exercises.end() ? Exercise{} : it->second;
}

ExerciseFile parseExerciseFile(std::string_view text)
{
    ExerciseFile out;
    out.exists = true;
    Exercise* current = nullptr;
    int currentNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string line = trim(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size() && text[pos] == '\r')
            ++pos;
        if (pos < text.size() && text[pos] == '\n')
            ++pos;

        if (!line.empty() && line.front() == '[') {
            const std::size_t close = line.rfind(']');
            const std::string name = trim(std::string_view(line).substr(1, close == std::string::npos ? 0 : close - 1));
            if (foldName(name) != "maxfrage")
                ++out.count;
            current = nullptr;
            if (close == std::string::npos || foldName(name) == "maxfrage")
                continue;
            if (!parseNumber(name, currentNumber) || currentNumber < 1) {
                out.problems.push_back("Der Abschnitt [" + cp1252ToUtf8(name) + "] ist keine Aufgabennummer und wurde übergangen.");
                continue;
            }
            // The first section of a number is the one read, as everywhere in INI files.
            const auto [it, added] = out.exercises.try_emplace(currentNumber);
            if (!added) {
                out.problems.push_back("Die Aufgabe " + cp1252ToUtf8(name) + " steht zweimal in der Datei; es gilt die erste.");
                continue;
            }
            current = &it->second;
            continue;
        }
        const std::size_t eq = line.find('=');
        if (!current || eq == std::string::npos)
            continue;
        const std::string key = cp1252ToUtf8(trim(std::string_view(line).substr(0, eq)));
        const std::string value = trim(std::string_view(line).substr(eq + 1));
        if (key.size() == 1 && key[0] >= '1' && key[0] <= '4') {
            std::string& slot = current->lines[static_cast<std::size_t>(key[0] - '1')];
            if (slot == " ")
                slot = value;
            continue;
        }
        if (!isCheckKey(key)) {
            out.problems.push_back("Aufgabe " + std::to_string(currentNumber) + ": Der Prüfpunkt „" + key
                                   + "“ ist unbekannt und wird nicht geprüft.");
            continue;
        }
        current->expected.push_back({key, value});
    }
    return out;
}

ExerciseFile readExerciseFile(const std::filesystem::path& file)
{
    bool ok = false;
    const std::string text = readAll(file, ok);
    if (!ok) {
        ExerciseFile missing;
        missing.problems.push_back("Die Aufgabendatei „aufgabe.gms“ fehlt im Programmordner.");
        return missing;
    }
    ExerciseFile out = parseExerciseFile(text);
    if (out.exercises.empty())
        out.problems.push_back("Die Aufgabendatei „aufgabe.gms“ enthält keine Aufgaben.");
    return out;
}

void writeSeriesLimit(const std::filesystem::path& file, std::string_view text)
{
    bool ok = false;
    const std::string content = readAll(file, ok);
    if (!ok)
        return;
    IniDocument doc(content);
    if (doc.set("MaxFrage", "F", text) != IniDocument::SetResult::Changed)
        return;
    // Replace the file in one step, so an interrupted write never leaves half a file.
    std::filesystem::path temporary = file;
    temporary += ".neu";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << doc.serialize();
        if (!out.flush())
            return;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec)
        std::filesystem::remove(temporary, ec);
}

} // namespace tessaro
