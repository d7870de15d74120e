/*
 * Reads the two display lines of one named screen from a screen file. nextLine walks the text one
 * line at a time, dropping the LF and any CR and cutting each line to 24 characters. scanScreen
 * uses it to find lines equal to the header and to collect lines until INDEX. readScreen loads the
 * whole file in binary and scans it.
 */
#include "controller/screen_file.h"

#include <fstream>
#include <iterator>

namespace tessaro {

namespace {

constexpr std::size_t kLineLength = 24;

// One line of the file without its line end, cut to 24 characters.
std::string_view nextLine(std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
        end = text.size();
    // pos moves past the LF. On a last line without one it becomes size()+1, which still ends the
    // caller's loop.
    pos = end + 1;
    std::size_t stop = end;
    if (stop > start && text[stop - 1] == '\r')
        --stop;
    return text.substr(start, std::min(stop - start, kLineLength));
}

} // namespace

std::array<std::string, 2> scanScreen(std::string_view text, std::string_view name)
{
    std::array<std::string, 2> lines;
    // The header is cut like the lines it is compared with, so a name over 24 characters can still
    // match its cut line.
    const std::string_view header = name.substr(0, std::min(name.size(), kLineLength));
    int counter = 0;
    std::size_t pos = 0;
    bool inSection = false;
    while (pos < text.size()) {
        const std::string_view line = nextLine(text, pos);
        if (!inSection) {
            inSection = line == header;
            continue;
        }
        if (line == "INDEX") {
            inSection = false;
            continue;
        }
        // Lines past the second are dropped; a repeated section continues the count.
        if (counter < 2)
            lines[static_cast<std::size_t>(counter++)] = std::string(line);
    }
    return lines;
}

std::optional<std::array<std::string, 2>> readScreen(const std::filesystem::path& file,
                                                     std::string_view name)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return scanScreen(text, name);
}

} // namespace tessaro
