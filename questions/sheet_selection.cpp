#include "questions/sheet_selection.h"

#include <algorithm>
#include <charconv>

namespace quarnel {

namespace {

bool number(std::string_view s, int& value)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    if (s.empty() || s.size() > 4)
        return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

} // namespace

bool parseSheetSelection(std::string_view text, std::vector<int>& sheets, std::string* error)
{
    sheets.clear();
    auto fail = [&] {
        if (error)
            *error = "Bitte geben Sie Fragebögen von 1 bis 12 an, z.B. 1,4,10 oder 3-12.";
        sheets.clear();
        return false;
    };
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        const std::size_t dash = part.find('-');
        int from = 0, to = 0;
        if (dash == std::string_view::npos) {
            if (!number(part, from) || from < 1 || from > 12)
                return fail();
            to = from;
        } else if (!number(part.substr(0, dash), from) || !number(part.substr(dash + 1), to) || from < 1 ||
                   from > 12 || to < from) {
            return fail();
        }
        for (int s = from; s <= std::min(to, 12); ++s)
            if (std::find(sheets.begin(), sheets.end(), s) == sheets.end())
                sheets.push_back(s);
        if (comma == std::string_view::npos)
            return true;
        text.remove_prefix(comma + 1);
    }
}

} // namespace quarnel
