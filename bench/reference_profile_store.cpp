#include "bench/reference_profile_store.h"

#include <cstdio>
#include <vector>

namespace tessaro::bench {

namespace {

bool blank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

char lower(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char>(u + 32);
    if (u == 0x8A || u == 0x8C || u == 0x8E)
        return static_cast<char>(u + 16);
    if (u == 0x9F)
        return '\xFF';
    return c;
}

bool sameName(std::string_view a, std::string_view b)
{
    a = trimmed(a);
    b = trimmed(b);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

bool loadLines(const std::filesystem::path& path, std::vector<std::string>& lines)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::string text;
    char buf[16384];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        text.append(buf, n);
    std::fclose(f);
    lines.clear();
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end + ((end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ? 2 : 1);
    }
    return true;
}

/// The section name of a header line, or false.
bool header(std::string_view line, std::string_view& name)
{
    const std::string_view t = trimmed(line);
    const std::size_t close = line.rfind(']');
    if (t.empty() || t.front() != '[' || close == std::string_view::npos)
        return false;
    const std::size_t open = line.find('[');
    if (close <= open)
        return false;
    name = line.substr(open + 1, close - open - 1);
    return true;
}

/// Line index range [first, end) of the first section of the name, or false.
bool findSection(const std::vector<std::string>& lines, std::string_view section, std::size_t& first, std::size_t& end)
{
    std::string_view name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!header(lines[i], name) || !sameName(name, section))
            continue;
        first = i + 1;
        end = first;
        while (end < lines.size() && !header(lines[end], name))
            ++end;
        return true;
    }
    return false;
}

bool findKey(const std::vector<std::string>& lines, std::size_t first, std::size_t end, std::string_view key,
             std::size_t& at)
{
    for (at = first; at < end; ++at) {
        const std::size_t eq = lines[at].find('=');
        if (eq != std::string::npos && sameName(std::string_view(lines[at]).substr(0, eq), key))
            return true;
    }
    return false;
}

} // namespace

const std::string& ReferenceProfileStore::ReadI(std::string_view section, std::string_view key, std::string_view def)
{
    std::vector<std::string> lines;
    if (!loadLines(m_path, lines))
        return m_readResult;
    std::size_t first = 0, end = 0, at = 0;
    std::string value;
    if (findSection(lines, section, first, end) && findKey(lines, first, end, key, at))
        value = std::string(trimmed(std::string_view(lines[at]).substr(lines[at].find('=') + 1)));
    else {
        value = std::string(def);
        while (!value.empty() && blank(value.back()))
            value.pop_back();
    }
    m_readResult = value.substr(0, 80);
    return m_readResult;
}

void ReferenceProfileStore::WriteI(std::string_view section, std::string_view key, std::string_view value)
{
    std::string v(value);
    if (!v.empty() && v.front() == ' ') {
        std::size_t b = 0;
        while (b < v.size() && blank(v[b]))
            ++b;
        v = v.substr(b, 255);
    }
    std::vector<std::string> lines;
    loadLines(m_path, lines);
    std::size_t first = 0, end = 0, at = 0;
    const std::string line = std::string(trimmed(key)) + "=" + v;
    if (!findSection(lines, section, first, end)) {
        lines.push_back("[" + std::string(trimmed(section)) + "]");
        lines.push_back(line);
    } else if (findKey(lines, first, end, key, at)) {
        lines[at] = lines[at].substr(0, lines[at].find('=') + 1) + v;
    } else {
        while (end > first && trimmed(lines[end - 1]).empty())
            --end;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(end), line);
    }
    std::string text;
    for (const auto& l : lines)
        text += l + "\r\n";
    if (std::FILE* f = std::fopen(m_path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

} // namespace tessaro::bench
