#include "vocabulary/vocabulary_file.h"

#include "vocabulary/phonetic.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace tessaro {

namespace {

std::optional<std::string> readFile(const std::filesystem::path& file)
{
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(contents).str();
}

} // namespace

RandomIndex defaultRandomIndex()
{
    auto engine = std::make_shared<std::mt19937>(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count())
        ^ std::random_device{}());
    return [engine](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(*engine);
    };
}

std::vector<std::string> splitLines(const std::string& contents)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const char c = contents[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            if (c == '\r' && i + 1 < contents.size() && contents[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::optional<std::size_t> countLines(const std::filesystem::path& file)
{
    const auto contents = readFile(file);
    if (!contents)
        return std::nullopt;
    return splitLines(*contents).size();
}

std::optional<DrawnPair> drawPair(const std::filesystem::path& file, std::size_t lineCount,
                                  const RandomIndex& random)
{
    const auto contents = readFile(file);
    if (!contents)
        return std::nullopt;
    const std::size_t pairCount = lineCount / 2;
    const std::size_t index = pairCount > 0 ? random(pairCount) : 0;
    const auto lines = splitLines(*contents);
    auto lineAt = [&lines](std::size_t n) { return n < lines.size() ? lines[n] : std::string(); };
    DrawnPair pair;
    pair.words.german = lineAt(2 * index);
    pair.words.english = lineAt(2 * index + 1);
    pair.germanCode = phoneticCode(pair.words.german);
    pair.englishCode = phoneticCode(pair.words.english);
    return pair;
}

std::optional<std::vector<VocabularyPair>> readPairs(const std::filesystem::path& file)
{
    const auto contents = readFile(file);
    if (!contents)
        return std::nullopt;
    const auto lines = splitLines(*contents);
    std::vector<VocabularyPair> pairs;
    for (std::size_t i = 0; i < lines.size(); i += 2)
        pairs.push_back({lines[i], i + 1 < lines.size() ? lines[i + 1] : std::string()});
    return pairs;
}

std::string listLine(const std::string& shown, const std::string& answer)
{
    return shown + '\t' + answer;
}

std::string printLine(const std::string& shown, const std::string& answer)
{
    std::string line = shown;
    if (line.size() < 30)
        line.resize(30, ' ');
    return line + "    >>>    " + answer;
}

} // namespace tessaro
