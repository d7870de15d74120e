/*
 * Checks a screen file's text line by line and returns one "line N: ..." message for each rule
 * broken, without stopping at the first problem. The walk keeps one piece of state, the open
 * section name. While it is empty, lines are skipped until one looks like a header. While it is
 * set, lines are counted as display lines until an INDEX line closes the section. Every header
 * seen goes into a set. The set reports repeated sections during the walk and, at the end, every
 * name in kScreenNames that never appeared.
 */
#include "controller/screen_check.h"

#include "controller/screen_names.h"

#include <set>

namespace tessaro {

namespace {

// Needs only a leading '[' and a ']' somewhere, so "[SOS1] x" is taken as a header and its
// trailing characters are reported.
bool looksLikeHeader(std::string_view line)
{
    return line.size() >= 2 && line.front() == '[' && line.find(']') != std::string_view::npos;
}

} // namespace

std::vector<std::string> checkScreenFile(std::string_view text)
{
    std::vector<std::string> problems;
    // The transparent comparator lets the final loop look up string_view names without building
    // strings.
    std::set<std::string, std::less<>> seen;
    std::string section;
    int sectionLine = 0;
    int displayLines = 0;
    int number = 0;
    std::size_t pos = 0;
    const auto report = [&](int line, const std::string& what) {
        problems.push_back("line " + std::to_string(line) + ": " + what);
    };
    while (pos < text.size()) {
        ++number;
        std::size_t end = text.find('\n', pos);
        // Only the last line may lack a newline, and it alone escapes the CR LF report. pos then
        // lands one past the end, which ends the loop.
        const bool lastWithoutNewline = end == std::string_view::npos;
        if (lastWithoutNewline)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        else if (!lastWithoutNewline)
            report(number, "line not ended by CR LF");

        if (section.empty()) {
            if (!looksLikeHeader(line))
                continue;
            if (line.back() != ']')
                report(number, "header with trailing characters: '" + std::string(line) + "'");
            // The name is cut after the first ']', so "[SOS1] x" is recorded and compared for
            // repeats as "[SOS1]".
            section = std::string(line.substr(0, line.find(']') + 1));
            sectionLine = number;
            displayLines = 0;
            if (!seen.insert(section).second)
                report(number, "section " + section + " appears again");
            continue;
        }
        if (line == "INDEX") {
            section.clear();
            continue;
        }
        // A prefix test: "INDEX  " is reported but neither closes the section nor counts as a
        // display line. Lines after it still belong to the same section.
        if (line.rfind("INDEX", 0) == 0 && line.find_first_not_of(" \t", 5) == std::string_view::npos) {
            report(number, "INDEX with trailing blanks in " + section);
            continue;
        }
        // The header is not counted, so in a section with three display lines only the third is
        // reported.
        if (++displayLines > 2)
            report(number, "more than two display lines in " + section);
        if (line.size() > 24)
            report(number, "display line of " + std::to_string(line.size()) + " characters in " + section);
    }
    // Only the section still open at the end of the text is reported here, at its header's line
    // number.
    if (!section.empty())
        report(sectionLine, "section " + section + " has no INDEX line");
    for (std::string_view name : kScreenNames)
        if (!seen.count(name))
            problems.push_back("missing screen " + std::string(name));
    return problems;
}

} // namespace tessaro
