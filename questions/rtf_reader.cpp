#include "questions/rtf_reader.h"

#include "common/cp1252.h"

#include <cstdlib>

namespace quarnel {

namespace {

constexpr int kMaxDepth = 100;

struct CharFormat {
    bool bold = false;
    bool underline = false;
    int halfPoints = 24;
    int colour = 0;
    bool skip = false;        // inside a destination whose text is not shown
    bool colourTable = false; // inside the colour table
};

bool fail(std::string* error, std::string message)
{
    if (error)
        *error = std::move(message);
    return false;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void appendCodePoint(std::string& out, long cp)
{
    if (cp < 0)
        cp += 65536; // RTF writes code points above 32767 as negative numbers
    if (cp <= 0 || cp > 0xFFFF)
        cp = 0xFFFD;
    const auto c = static_cast<unsigned long>(cp);
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

class Reader {
public:
    explicit Reader(std::string_view rtf) : m_rtf(rtf) {}

    bool run(std::vector<RtfParagraph>& out, std::string* error)
    {
        if (!m_rtf.starts_with("{\\rtf"))
            return fail(error, "kein RTF-Dokument");
        std::vector<CharFormat> stack;
        CharFormat format;
        m_paragraphs.emplace_back();
        std::size_t i = 0;
        bool closed = false;
        while (i < m_rtf.size() && !closed) {
            const char c = m_rtf[i];
            if (c == '{') {
                if (stack.size() >= kMaxDepth)
                    return fail(error, "RTF-Gruppen zu tief verschachtelt");
                stack.push_back(format);
                ++i;
            } else if (c == '}') {
                if (stack.empty())
                    return fail(error, "RTF-Gruppe ohne Anfang");
                format = stack.back();
                stack.pop_back();
                closed = stack.empty();
                ++i;
            } else if (c == '\\') {
                i = controlWord(i + 1, format);
            } else if (c == '\r' || c == '\n') {
                ++i;
            } else {
                addText(format, std::string(1, c), true);
                ++i;
            }
        }
        if (!closed)
            return fail(error, "RTF-Dokument unvollständig");
        if (m_paragraphs.back().runs.empty())
            m_paragraphs.pop_back();
        out = std::move(m_paragraphs);
        return true;
    }

private:
    void addText(const CharFormat& f, const std::string& bytes, bool cp1252)
    {
        if (m_skipFallback) {
            m_skipFallback = false; // the stand-in character that follows \uN
            if (cp1252)
                return;
        }
        if (f.skip) {
            if (f.colourTable)
                colourTableText(bytes);
            return;
        }
        const std::string utf8 = cp1252 ? tessaro::cp1252ToUtf8(bytes) : bytes;
        auto& runs = m_paragraphs.back().runs;
        RtfColour colour;
        if (f.colour > 0 && static_cast<std::size_t>(f.colour) < m_colours.size())
            colour = m_colours[static_cast<std::size_t>(f.colour)];
        if (!runs.empty() && runs.back().bold == f.bold && runs.back().underline == f.underline &&
            runs.back().halfPoints == f.halfPoints && runs.back().colour.automatic == colour.automatic &&
            runs.back().colour.red == colour.red && runs.back().colour.green == colour.green &&
            runs.back().colour.blue == colour.blue) {
            runs.back().text += utf8;
            return;
        }
        runs.push_back({utf8, f.bold, f.underline, f.halfPoints, colour});
    }

    void colourTableText(const std::string& bytes)
    {
        for (char c : bytes) {
            if (c == ';') {
                m_colours.push_back(m_pendingColour);
                m_pendingColour = RtfColour();
            }
        }
    }

    std::size_t controlWord(std::size_t i, CharFormat& f)
    {
        if (i >= m_rtf.size())
            return i;
        const char c = m_rtf[i];
        if (c == '\'') {
            if (i + 2 < m_rtf.size() && hexValue(m_rtf[i + 1]) >= 0 && hexValue(m_rtf[i + 2]) >= 0) {
                addText(f, std::string(1, static_cast<char>(hexValue(m_rtf[i + 1]) * 16 + hexValue(m_rtf[i + 2]))), true);
                return i + 3;
            }
            return i + 1;
        }
        if (c == '*') {
            f.skip = true;
            return i + 1;
        }
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            if (c == '\\' || c == '{' || c == '}')
                addText(f, std::string(1, c), true);
            else if (c == '~')
                addText(f, "\xA0", true);
            return i + 1;
        }
        std::size_t end = i;
        while (end < m_rtf.size() && ((m_rtf[end] >= 'a' && m_rtf[end] <= 'z') || (m_rtf[end] >= 'A' && m_rtf[end] <= 'Z')))
            ++end;
        const std::string_view word = m_rtf.substr(i, end - i);
        bool hasParam = false;
        long param = 0;
        std::size_t p = end;
        bool negative = false;
        if (p < m_rtf.size() && m_rtf[p] == '-') {
            negative = true;
            ++p;
        }
        while (p < m_rtf.size() && m_rtf[p] >= '0' && m_rtf[p] <= '9' && p - end < 10) {
            param = param * 10 + (m_rtf[p] - '0');
            hasParam = true;
            ++p;
        }
        if (negative && !hasParam)
            p = end;
        if (negative)
            param = -param;
        if (p < m_rtf.size() && m_rtf[p] == ' ')
            ++p;
        apply(word, hasParam, param, f);
        return p;
    }

    void apply(std::string_view word, bool hasParam, long param, CharFormat& f)
    {
        const bool on = !hasParam || param != 0;
        if (word == "fonttbl" || word == "stylesheet" || word == "info" || word == "pict" || word == "header" ||
            word == "footer") {
            f.skip = true;
        } else if (word == "colortbl") {
            f.skip = true;
            f.colourTable = true;
        } else if (f.colourTable && (word == "red" || word == "green" || word == "blue")) {
            const int v = static_cast<int>(param < 0 ? 0 : param > 255 ? 255 : param);
            m_pendingColour.automatic = false;
            (word == "red" ? m_pendingColour.red : word == "green" ? m_pendingColour.green : m_pendingColour.blue) = v;
        } else if (f.skip) {
            return;
        } else if (word == "par") {
            m_paragraphs.emplace_back();
        } else if (word == "pard") {
            m_paragraphs.back().spaceAfterTwips = 0;
        } else if (word == "sa" && hasParam) {
            m_paragraphs.back().spaceAfterTwips = static_cast<int>(param);
        } else if (word == "tab") {
            addText(f, "\t", false);
        } else if (word == "line") {
            addText(f, "\n", false);
        } else if (word == "b") {
            f.bold = on;
        } else if (word == "ul") {
            f.underline = on;
        } else if (word == "ulnone") {
            f.underline = false;
        } else if (word == "fs" && hasParam && param > 0 && param < 2000) {
            f.halfPoints = static_cast<int>(param);
        } else if (word == "cf" && hasParam) {
            f.colour = static_cast<int>(param < 0 || param > 1000 ? 0 : param);
        } else if (word == "plain") {
            f.bold = f.underline = false;
            f.halfPoints = 24;
            f.colour = 0;
        } else if (word == "u" && hasParam) {
            std::string utf8;
            appendCodePoint(utf8, param);
            addText(f, utf8, false);
            m_skipFallback = true;
        }
    }

    std::string_view m_rtf;
    std::vector<RtfParagraph> m_paragraphs;
    std::vector<RtfColour> m_colours;
    RtfColour m_pendingColour;
    bool m_skipFallback = false;
};

} // namespace

bool readRtf(std::string_view rtf, std::vector<RtfParagraph>& out, std::string* error)
{
    out.clear();
    return Reader(rtf).run(out, error);
}

} // namespace quarnel
