#include "vocabulary/vocabulary_check.h"

#include "vocabulary/vocabulary_file.h"

namespace tessaro {

namespace {

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

bool isUndefinedInCp1252(unsigned char c)
{
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

std::string lineLabel(std::size_t index)
{
    return "line " + std::to_string(index + 1) + ": ";
}

} // namespace

bool looksLikeUtf8(std::string_view text)
{
    bool multiByte = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF)
            length = 3;
        else if (c >= 0xF0 && c <= 0xF4)
            length = 4;
        else if (c >= 0x80)
            return false;
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if (!isContinuation(static_cast<unsigned char>(text[i + k])))
                return false;
        multiByte = multiByte || length > 1;
        i += length;
    }
    return multiByte;
}

std::vector<std::string> vocabularyProblems(const std::string& contents)
{
    std::vector<std::string> problems;
    const auto lines = splitLines(contents);
    if (lines.size() < 2) {
        problems.push_back("the file holds no pair");
        return problems;
    }
    if (contents.starts_with("\xEF\xBB\xBF") || looksLikeUtf8(contents))
        problems.push_back("the file is UTF-8, not Windows-1252");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty())
            problems.push_back(lineLabel(i) + "empty " + (i % 2 == 0 ? "German" : "English") + " word");
        for (const char ch : line) {
            const auto c = static_cast<unsigned char>(ch);
            if (isUndefinedInCp1252(c)) {
                problems.push_back(lineLabel(i) + "byte undefined in Windows-1252");
                break;
            }
            if (c < 0x20) {
                problems.push_back(lineLabel(i) + "control character");
                break;
            }
        }
    }
    if (lines.size() % 2 != 0)
        problems.push_back(lineLabel(lines.size() - 1) + "odd last line without English partner");
    return problems;
}

} // namespace tessaro
