#include "common/text.h"

namespace tessaro {

namespace {
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
} // namespace

std::string trimLeft(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return std::string(text.substr(i));
}

std::string trimRight(std::string_view text)
{
    std::size_t n = text.size();
    while (n > 0 && isBlank(text[n - 1]))
        --n;
    return std::string(text.substr(0, n));
}

std::string trim(std::string_view text) { return trimLeft(trimRight(text)); }

std::string removeBlanks(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (!isBlank(c))
            out += c;
    return out;
}

std::string removeChar(std::string_view text, char c)
{
    std::string out;
    for (char ch : text)
        if (ch != c)
            out += ch;
    return out;
}

std::string centredOnDisplay(std::string_view text, std::size_t width)
{
    const std::size_t blanks = text.size() < width ? (width - text.size()) / 2 + 1 : 1;
    return std::string(blanks, ' ') + std::string(text);
}

std::string fitField(std::string_view text, std::size_t width, Align align)
{
    if (text.size() >= width)
        return std::string(text.substr(0, width));
    const std::size_t pad = width - text.size();
    std::size_t before = 0;
    if (align == Align::Right)
        before = pad;
    else if (align == Align::Centre)
        before = pad / 2;
    return std::string(before, ' ') + std::string(text) + std::string(pad - before, ' ');
}

std::string cut(std::string_view text, std::size_t maxLength)
{
    return std::string(text.substr(0, maxLength));
}

std::string htmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace tessaro
