#include "commands.h"

#include "exam/practical_draw.h"
#include "exam/practical_material.h"
#include "exam/practical_result.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path executableFolder()
{
    std::error_code ec;
    const auto exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

std::optional<std::uint32_t> parseSeed(const std::string& text)
{
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

tessaro::PracticalSource readSource(const fs::path& folder)
{
    return tessaro::practicalSource(tessaro::readPracticalMaterial(folder));
}

json itemJson(const tessaro::PracticalItem& item, bool mandatory)
{
    json out;
    if (mandatory) {
        out["slot"] = item.item.back() - '0';
        out["variant"] = std::string(1, item.variant);
    } else {
        out["name"] = item.item;
    }
    out["exercise"] = item.exercise ? json(*item.exercise) : json(nullptr);
    out["voice"] = item.voice ? json(*item.voice) : json(nullptr);
    out["card"] = item.card;
    return out;
}

// Reads "--seed N" and "--data DIR" from the arguments; false on anything else.
bool readOptions(const std::vector<std::string>& args, std::size_t from, std::optional<std::uint32_t>& seed,
                 fs::path& folder)
{
    for (std::size_t i = from; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return false;
        if (args[i] == "--seed") {
            seed = parseSeed(args[i + 1]);
            if (!seed)
                return false;
        } else if (args[i] == "--data") {
            folder = args[i + 1];
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int runPracticalDraw(const std::vector<std::string>& args)
{
    std::optional<std::uint32_t> seed;
    fs::path folder = executableFolder();
    if (!readOptions(args, 0, seed, folder) || !seed) {
        std::fputs("Aufruf: tessaro-tool practical-draw --seed N [--data ORDNER]\n", stderr);
        return 2;
    }
    const auto exam = tessaro::drawPracticalExam(*seed, readSource(folder));
    json out{{"tasks", json::array()}, {"skills", json::array()}};
    for (const auto& task : exam.tasks)
        out["tasks"].push_back(itemJson(task, true));
    for (const auto& skill : exam.skills)
        out["skills"].push_back(itemJson(skill, false));
    std::printf("%s\n", out.dump().c_str());
    return 0;
}

int runPracticalResult(const std::vector<std::string>& args)
{
    std::optional<std::uint32_t> seed;
    fs::path folder = executableFolder();
    if (args.empty() || !readOptions(args, 1, seed, folder)) {
        std::fputs("Aufruf: tessaro-tool practical-result DATEI [--seed N [--data ORDNER]]\n", stderr);
        return 2;
    }
    std::ifstream in(args[0], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "practical-result: %s kann nicht gelesen werden\n", args[0].c_str());
        return 2;
    }
    std::vector<tessaro::PracticalAttempts> items;
    try {
        const json list = json::parse(in);
        if (!list.is_array())
            throw std::runtime_error("keine Liste");
        for (const auto& entry : list) {
            tessaro::PracticalAttempts item;
            item.item = entry.at("item").get<std::string>();
            for (const auto& attempt : entry.at("attempts"))
                item.attempts.push_back(attempt.get<bool>());
            items.push_back(item);
        }
    } catch (const std::exception&) {
        std::fprintf(stderr,
                     "practical-result: %s ist keine Liste von Einträgen {\"item\": NAME, \"attempts\": [true|false, ...]}\n",
                     args[0].c_str());
        return 2;
    }
    std::optional<tessaro::PracticalExam> drawn;
    if (seed)
        drawn = tessaro::drawPracticalExam(*seed, readSource(folder));
    const auto verdict = tessaro::judgePracticalExam(items, drawn ? &*drawn : nullptr);
    const json out{{"passed", verdict.passed}, {"reasons", verdict.reasons}};
    std::printf("%s\n", out.dump().c_str());
    return 0;
}
