#include "questions/markup.h"

#include <array>
#include <utility>

namespace quarnel {

namespace {

constexpr std::array<std::pair<std::string_view, ParagraphStyle>, 5> kParagraphPrefixes = {{
    {"[Zentriert] ", ParagraphStyle::Centre},
    {"[Rechtsbündig] ", ParagraphStyle::Right},
    {"[Blocksatz] ", ParagraphStyle::Justify},
    {"[Einfacher Rahmen] ", ParagraphStyle::SingleFrame},
    {"[Doppelter Rahmen] ", ParagraphStyle::DoubleFrame},
}};

constexpr std::array<std::pair<std::string_view, TextStyle>, 6> kTextStyles = {{
    {"Variable", TextStyle::Variable},
    {"Variable2", TextStyle::Variable2},
    {"Hochgestellt", TextStyle::Superscript},
    {"Tiefgestellt", TextStyle::Subscript},
    {"Überschrift", TextStyle::Heading},
    {"Gliederung", TextStyle::Outline},
}};

bool fail(std::string* error, std::string message)
{
    if (error)
        *error = std::move(message);
    return false;
}

void addText(MarkupParagraph& p, TextStyle style, std::string text)
{
    if (text.empty())
        return;
    if (!p.spans.empty() && p.spans.back().style == style)
        p.spans.back().text += text;
    else
        p.spans.push_back({style, std::move(text)});
}

bool parseParagraph(std::string_view line, MarkupParagraph& p, std::string* error)
{
    for (const auto& [prefix, style] : kParagraphPrefixes) {
        if (line.starts_with(prefix)) {
            p.style = style;
            line.remove_prefix(prefix.size());
            break;
        }
    }
    std::string text;
    bool inSpan = false;
    TextStyle spanStyle = TextStyle::Normal;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if ((c == '{' || c == '}') && i + 1 < line.size() && line[i + 1] == c) {
            text += c;
            i += 2;
        } else if (c == '{') {
            if (inSpan)
                return fail(error, "verschachtelte Formatierung \"{\" an Position " + std::to_string(i + 1));
            const std::size_t colon = line.find(':', i);
            if (colon == std::string_view::npos)
                return fail(error, "Formatierung ohne \":\" an Position " + std::to_string(i + 1));
            const std::string_view name = line.substr(i + 1, colon - i - 1);
            bool known = false;
            for (const auto& [styleName, style] : kTextStyles) {
                if (styleName == name) {
                    spanStyle = style;
                    known = true;
                }
            }
            if (!known)
                return fail(error, "unbekannte Formatierung \"" + std::string(name) + "\"");
            addText(p, TextStyle::Normal, std::move(text));
            text.clear();
            inSpan = true;
            i = colon + 1;
        } else if (c == '}') {
            if (!inSpan)
                return fail(error, "\"}\" ohne öffnende Klammer an Position " + std::to_string(i + 1));
            addText(p, spanStyle, std::move(text));
            text.clear();
            inSpan = false;
            ++i;
        } else {
            text += c;
            ++i;
        }
    }
    if (inSpan)
        return fail(error, "Formatierung nicht mit \"}\" geschlossen");
    addText(p, TextStyle::Normal, std::move(text));
    return true;
}

} // namespace

bool parseMarkup(std::string_view text, std::vector<MarkupParagraph>& out, std::string* error)
{
    out.clear();
    while (true) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        MarkupParagraph p;
        if (!parseParagraph(line, p, error)) {
            if (error)
                *error = "Absatz " + std::to_string(out.size() + 1) + ": " + *error;
            out.clear();
            return false;
        }
        out.push_back(std::move(p));
        if (end == std::string_view::npos)
            return true;
        text.remove_prefix(end + 1);
    }
}

bool markupIsValid(std::string_view text, std::string* error)
{
    std::vector<MarkupParagraph> paragraphs;
    return parseMarkup(text, paragraphs, error);
}

std::string markupPlainText(std::string_view text)
{
    std::vector<MarkupParagraph> paragraphs;
    if (!parseMarkup(text, paragraphs))
        return std::string(text);
    std::string out;
    for (const auto& p : paragraphs) {
        if (&p != &paragraphs.front())
            out += '\n';
        for (const auto& s : p.spans)
            out += s.text;
    }
    return out;
}

} // namespace quarnel
