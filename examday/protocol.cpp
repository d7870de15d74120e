/*
 * Renders an ExamDay as an HTML protocol page. A header names the date and the radio text, a table
 * has one row per part in kParts order showing its coloured state, summary and detail lines, and
 * an overall verdict follows. The page ends with the rules notice. Every quoted string passes
 * through htmlEscaped.
 */
#include "protocol.h"

#include "common/text.h"

namespace tessaro::examday {

// Waiting and Running fall to the default of black.
std::string_view stateColour(PartState state)
{
    switch (state) {
    case PartState::Passed: return "#006400";
    case PartState::Failed:
    case PartState::Skipped: return "#b00000";
    default: return "#000000";
    }
}

std::string_view rulesNotice()
{
    return "Diese Prüfung ist den Regeln der Prüfung zum Short Range Certificate nachgebildet. "
           "Es entscheiden allein die jeweils gültigen Regeln der prüfenden Stelle.";
}

std::string protocolHtml(const ExamDay& day, std::string_view when)
{
    std::string html = "<h1>Prüfungsprotokoll</h1>";
    html += "<p>Prüfungstag vom " + htmlEscaped(when) + "<br>Funktext: " + htmlEscaped(day.textTitle()) + "</p>";
    html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">"
            "<tr><th align=\"left\">Teil</th><th align=\"left\">Ergebnis</th><th align=\"left\">Einzelheiten</th></tr>";
    for (const Part part : kParts) {
        const PartResult& result = day.result(part);
        // The colour goes in unescaped because it comes from stateColour's fixed values; part
        // titles, states, summaries and details are escaped.
        html += "<tr><td valign=\"top\">" + htmlEscaped(partTitle(part)) + "</td><td valign=\"top\"><font color=\""
              + std::string(stateColour(result.state)) + "\">" + htmlEscaped(stateText(result.state)) + "</font></td><td>"
              + htmlEscaped(result.summary);
        for (const auto& line : result.details)
            html += "<br>" + htmlEscaped(line);
        html += "</td></tr>";
    }
    html += "</table>";
    const bool finished = day.isFinished();
    html += "<h2>Gesamtergebnis: ";
    // "noch nicht abgeschlossen" appears while any part waits or runs, even if an earlier part has
    // already failed.
    html += !finished ? "noch nicht abgeschlossen" : day.passed() ? "bestanden" : "nicht bestanden";
    html += "</h2>";
    if (finished && !day.passed())
        html += "<p>Bestanden ist der Prüfungstag, wenn jeder Teil bestanden ist.</p>";
    html += "<p><i>" + htmlEscaped(rulesNotice()) + "</i></p>";
    return html;
}

} // namespace tessaro::examday
