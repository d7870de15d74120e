#include "radiotexts/window/result_html.h"

#include "common/text.h"

#include <algorithm>

namespace tessaro::radiotexts {
namespace {

constexpr std::string_view kMissing = "#1565c0";  // blue: put in
constexpr std::string_view kExtra = "#8d6e63";    // brown: struck out
constexpr std::string_view kWrong = "#c62828";    // red
constexpr std::string_view kSpelling = "#ef6c00"; // orange
constexpr std::string_view kRight = "#2e7d32";    // green

// Escaped, with the text's line breaks kept.
std::string escaped(std::string_view text)
{
    std::string out = htmlEscaped(text);
    for (std::size_t at = out.find('\n'); at != std::string::npos; at = out.find('\n', at))
        out.replace(at, 1, "<br>");
    return out;
}

std::string coloured(std::string_view colour, const std::string& html, bool bold = false)
{
    std::string out = "<span style=\"color:" + std::string(colour) + "\">" + html + "</span>";
    return bold ? "<b>" + out + "</b>" : out;
}

std::string slice(std::string_view text, std::size_t begin, std::size_t end)
{
    return escaped(text.substr(begin, end - begin));
}

// The text with the given ranges on a coloured background; overlapping ranges merge.
std::string marked(std::string_view text, std::vector<TextRange> ranges, std::string_view background)
{
    std::sort(ranges.begin(), ranges.end());
    std::string out;
    std::size_t at = 0;
    for (std::size_t i = 0; i < ranges.size();) {
        auto [begin, end] = ranges[i];
        while (++i < ranges.size() && ranges[i].first <= end)
            end = std::max(end, ranges[i].second);
        begin = std::max(begin, at);
        if (end <= begin)
            continue;
        out += escaped(text.substr(at, begin - at));
        out += "<span style=\"background-color:" + std::string(background) + "\">" + slice(text, begin, end) + "</span>";
        at = end;
    }
    return out + escaped(text.substr(at));
}

std::string verdict(bool passed)
{
    return passed ? coloured(kRight, "Bestanden", true) : coloured(kWrong, "Nicht bestanden", true);
}

} // namespace

std::string dictationHtml(const DictationResult& result, std::string_view reference, std::string_view answer)
{
    if (!result.problem.empty())
        return "<p>" + escaped(result.problem) + "</p>";
    std::string words;
    for (const auto& w : result.comparison) {
        const std::string found = slice(answer, w.answerBegin, w.answerEnd);
        const std::string expected = slice(reference, w.referenceBegin, w.referenceEnd);
        switch (w.status) {
        case WordStatus::Right: words += found; break;
        case WordStatus::Missing: words += coloured(kMissing, "[" + expected + "]", w.strict); break;
        case WordStatus::Extra: words += coloured(kExtra, "<s>" + found + "</s>", w.strict); break;
        case WordStatus::Wrong:
            words += coloured(kWrong, "<s>" + found + "</s> " + expected, w.strict);
            break;
        case WordStatus::Spelling:
            words += coloured(kSpelling, "<s>" + found + "</s> " + expected, w.strict);
            break;
        }
        words += ' ';
    }
    std::string html = "<p>" + verdict(result.passed) + ": " + std::to_string(result.errors) + " Fehler in " +
                       std::to_string(result.words) + " Wörtern, davon " + std::to_string(result.strictErrors) +
                       " bei Namen, Rufzeichen, MMSI, Zahlen, Uhrzeiten oder Positionen; erlaubt sind " +
                       std::to_string(result.allowedErrors) + " Wort- oder Schreibfehler.</p>";
    html += "<p style=\"line-height:150%\">" + words + "</p>";
    html += "<p><small>" + coloured(kMissing, "[fehlt]") + " &nbsp; " + coloured(kExtra, "<s>überzählig</s>") + " &nbsp; " +
            coloured(kWrong, "<s>falsch</s> richtig") + " &nbsp; " + coloured(kSpelling, "<s>Schreibfehler</s> richtig") +
            " &nbsp; <b>fett</b>: strenger Fehler</small></p>";
    html += "<p><small>" + escaped(passRule()) + "</small></p>";
    return html;
}

std::string translationHtml(const TranslationResult& result, const RadioText& text, std::string_view answer)
{
    std::string html = "<p>" + verdict(result.passed) + "</p><p>Schlüsselbegriffe: ";
    std::vector<TextRange> inAnswer;
    std::vector<TextRange> inReference;
    for (std::size_t i = 0; i < result.terms.size(); ++i) {
        const auto& term = result.terms[i];
        html += (i > 0 ? ", " : "") +
                (term.found ? coloured(kRight, "&#10003;&nbsp;" + escaped(term.term))
                            : coloured(kWrong, "&#10007;&nbsp;" + escaped(term.term), true));
        inAnswer.insert(inAnswer.end(), term.inAnswer.begin(), term.inAnswer.end());
        if (i < text.terms.size()) {
            const auto ranges = termRanges(text.terms[i], text.reference);
            inReference.insert(inReference.end(), ranges.begin(), ranges.end());
        }
    }
    html += "</p><p>Zahlen, Namen und Positionen: ";
    if (result.figures) {
        html += coloured(kRight, "alle unverändert übernommen");
    } else {
        std::string missing;
        for (const auto& figure : result.missingFigures)
            missing += (missing.empty() ? "" : ", ") + escaped(figure);
        html += coloured(kWrong, "fehlen oder geändert: " + missing, true);
    }
    html += "</p><table width=\"100%\" cellpadding=\"6\"><tr><th align=\"left\" width=\"50%\">Musterübersetzung</th>"
            "<th align=\"left\" width=\"50%\">Ihre Übersetzung</th></tr><tr><td valign=\"top\">" +
            marked(text.reference, inReference, "#fff59d") + "</td><td valign=\"top\">" +
            marked(answer, inAnswer, "#c8e6c9") + "</td></tr></table>";
    return html;
}

} // namespace tessaro::radiotexts
