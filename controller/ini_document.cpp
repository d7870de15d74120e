#include "controller/ini_document.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tessaro {

namespace {

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Values lose only the blanks around them; other control characters are part of the value.
bool isValueBlank(char c) { return c == ' '; }

std::string_view trimValue(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && isValueBlank(s[b]))
        ++b;
    while (e > b && isValueBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

std::string_view trimView(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

/// For a header line: the raw name between the '[' and the last ']', or false.
bool headerName(std::string_view line, std::string_view& name)
{
    std::size_t b = 0;
    while (b < line.size() && isBlank(line[b]))
        ++b;
    if (b >= line.size() || line[b] != '[')
        return false;
    const std::size_t close = line.rfind(']');
    if (close == std::string_view::npos || close <= b)
        return false;
    name = line.substr(b + 1, close - b - 1);
    return true;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

} // namespace

char foldCp1252(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z')
        return static_cast<char>(u + 32);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7)  // À..Þ except ×
        return static_cast<char>(u + 32);
    switch (u) {
    case 0x8A: return '\x9A';  // Š
    case 0x8C: return '\x9C';  // Œ
    case 0x8E: return '\x9E';  // Ž
    case 0x9F: return '\xFF';  // Ÿ
    default: return c;
    }
}

std::string foldName(std::string_view name)
{
    std::string out(name);
    for (char& c : out)
        c = foldCp1252(c);
    return out;
}

IniDocument::Line IniDocument::makeLine(std::string text, bool inSection)
{
    Line line;
    line.text = std::move(text);
    if (!inSection)
        return line;
    const std::string_view t = line.text;
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos)
        return line;
    line.isKey = true;
    line.folded = foldName(trimView(t.substr(0, eq)));
    const std::string_view value = trimValue(t.substr(eq + 1));
    line.valueBegin = static_cast<std::uint32_t>(value.data() - t.data());
    line.valueEnd = static_cast<std::uint32_t>(line.valueBegin + value.size());
    return line;
}

void IniDocument::clear()
{
    m_sections.clear();
    m_textSize = 0;
}

void IniDocument::parse(std::string_view text)
{
    clear();
    m_textSize = text.size();
    Section* current = nullptr;
    std::size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        std::size_t next;
        if (end == std::string_view::npos) {
            end = text.size();
            next = end;
        } else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
            next = end + 2;
        } else {
            next = end + 1;
        }
        const std::string_view line = text.substr(pos, end - pos);
        pos = next;

        std::string_view probe = line;
        if (first && probe.substr(0, kBom.size()) == kBom)
            probe.remove_prefix(kBom.size());
        first = false;

        std::string_view name;
        if (headerName(probe, name)) {
            Section s;
            s.header = std::string(line);
            s.folded = foldName(trimView(name));
            m_sections.push_back(std::move(s));
            current = &m_sections.back();
            continue;
        }
        if (!current) {
            Section pre;
            pre.preamble = true;
            m_sections.push_back(std::move(pre));
            current = &m_sections.back();
        }
        current->lines.push_back(makeLine(std::string(line), !current->preamble));
    }
}

std::string IniDocument::serialize() const
{
    std::string out;
    out.reserve(m_textSize + 64);
    for (const Section& s : m_sections) {
        if (!s.preamble) {
            out += s.header;
            out += "\r\n";
        }
        for (const Line& l : s.lines) {
            out += l.text;
            out += "\r\n";
        }
    }
    return out;
}

const IniDocument::Section* IniDocument::findSection(std::string_view foldedName) const
{
    for (const Section& s : m_sections)
        if (!s.preamble && s.folded == foldedName)
            return &s;
    return nullptr;
}

IniDocument::Section* IniDocument::findSection(std::string_view foldedName)
{
    return const_cast<Section*>(std::as_const(*this).findSection(foldedName));
}

const IniDocument::Line* IniDocument::findKey(const Section& s, std::string_view foldedKey)
{
    for (const Line& l : s.lines)
        if (l.isKey && l.folded == foldedKey)
            return &l;
    return nullptr;
}

IniDocument::Line* IniDocument::findKey(Section& s, std::string_view foldedKey)
{
    return const_cast<Line*>(findKey(std::as_const(s), foldedKey));
}

bool IniDocument::lookup(std::string_view section, std::string_view key, std::string_view& value) const
{
    const Section* s = findSection(foldName(trimView(section)));
    if (!s)
        return false;
    const Line* l = findKey(*s, foldName(trimView(key)));
    if (!l)
        return false;
    value = l->value();
    return true;
}

bool IniDocument::validSectionName(std::string_view trimmedName) { return !hasLineBreak(trimmedName); }

bool IniDocument::validKeyName(std::string_view trimmedName)
{
    return !hasLineBreak(trimmedName) && trimmedName.find('=') == std::string_view::npos
        && (trimmedName.empty() || trimmedName.front() != '[');
}

IniDocument::SetResult IniDocument::set(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string_view sec = trimView(section);
    const std::string_view k = trimView(key);
    if (!validSectionName(sec) || !validKeyName(k))
        return SetResult::InvalidName;
    const std::size_t lineBreak = value.find_first_of("\r\n");
    if (lineBreak != std::string_view::npos)
        value = value.substr(0, lineBreak);

    const std::string foldedSection = foldName(sec);
    const std::string foldedKey = foldName(k);
    Section* s = findSection(foldedSection);
    if (!s) {
        Section fresh;
        fresh.header = "[" + std::string(sec) + "]";
        fresh.folded = foldedSection;
        m_sections.push_back(std::move(fresh));
        s = &m_sections.back();
        m_textSize += s->header.size() + 2;
    }
    if (Line* l = findKey(*s, foldedKey)) {
        if (l->value() == trimValue(value))
            return SetResult::Unchanged;
        // Keep the spelling of the existing name (and anything before it on the line).
        const std::size_t eq = l->text.find('=');
        std::string text = l->text.substr(0, eq + 1);
        text += value;
        m_textSize += text.size();
        *l = makeLine(std::move(text), true);
        return SetResult::Changed;
    }
    std::string text(k);
    text += '=';
    text += value;
    m_textSize += text.size() + 2;
    // A new key goes after the last non-blank line of the section, before trailing blank lines.
    auto at = s->lines.end();
    while (at != s->lines.begin() && trimView(std::prev(at)->text).empty())
        --at;
    s->lines.insert(at, makeLine(std::move(text), true));
    return SetResult::Changed;
}

std::vector<std::pair<std::string, std::string>> IniDocument::readableKeys() const
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const Section& s : m_sections) {
        if (s.preamble || findSection(s.folded) != &s)
            continue;
        for (const Line& l : s.lines)
            if (l.isKey && findKey(s, l.folded) == &l)
                out.emplace_back(s.folded, l.folded);
    }
    return out;
}

std::size_t IniDocument::lineCount() const
{
    std::size_t n = 0;
    for (const Section& s : m_sections)
        n += s.lines.size() + (s.preamble ? 0 : 1);
    return n;
}

} // namespace tessaro
