#include "questions/catalogue_build.h"

#include "common/cp1252.h"
#include "questions/archive.h"
#include "questions/dbase.h"
#include "questions/markup.h"
#include "questions/question_table.h"

#include <fstream>

namespace quarnel {

namespace {

std::string rtfText(std::string_view utf8)
{
    std::string out;
    for (char c : tessaro::utf8ToCp1252(utf8)) {
        if (c == '\\' || c == '{' || c == '}')
            out += '\\';
        if (c == '\n')
            out += "\\par\n";
        else
            out += c;
    }
    return out;
}

bool writeFile(const std::string& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    return static_cast<bool>(out);
}

} // namespace

std::string catalogueDocument(const std::vector<SourceQuestion>& questions, bool withSolutions)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\froman Times New Roman;}}\n"
                      "\\paperw11906\\paperh16838\\margl1418\\margr1418\\margt1418\\margb1134\\fs24\n";
    rtf += withSolutions ? "\\pard\\b Fragenkatalog mit L\\'f6sungen\\b0\\par\n" : "\\pard\\b Fragenkatalog\\b0\\par\n";
    for (const auto& q : questions) {
        rtf += "\\pard\\sb240\\b Frage " + std::to_string(q.frnr) + "\\b0  (" + rtfText(q.bereich) + ")\\par\n";
        rtf += "\\pard " + rtfText(markupPlainText(q.frage)) + "\\par\n";
        const std::string* answers[] = {&q.a, &q.b, &q.c, &q.d};
        for (int i = 0; i < 4; ++i) {
            const bool right = withSolutions && q.correct == i + 1;
            rtf += std::string("\\pard\\li426 ") + (right ? "\\b " : "") + static_cast<char>('A' + i) + ") " +
                   rtfText(markupPlainText(*answers[i])) + (right ? "\\b0" : "") + "\\par\n";
        }
    }
    rtf += "}\n";
    return rtf;
}

bool buildCatalogue(std::string_view sourceUtf8, const std::string& outDir, const char* password,
                    std::vector<std::string>& errors)
{
    CatalogueParseResult parsed = parseCatalogueSource(sourceUtf8);
    if (!parsed.errors.empty()) {
        errors = std::move(parsed.errors);
        return false;
    }
    DbfFiles files;
    std::string error;
    if (!writeDbf(questionTableFromSource(parsed.questions), "LRCSRCUB", files, &error)) {
        errors.push_back(error);
        return false;
    }
    const std::vector<std::pair<std::string, std::string>> entries = {
        {kArchiveEntries[0], files.dbf},
        {kArchiveEntries[1], files.dbt},
        {kArchiveEntries[2], catalogueDocument(parsed.questions, false)},
        {kArchiveEntries[3], catalogueDocument(parsed.questions, true)},
    };
    for (const auto& [name, data] : entries) {
        if (!writeFile(outDir + "/" + name, data)) {
            errors.push_back("Datei " + outDir + "/" + name + " kann nicht geschrieben werden");
            return false;
        }
    }
    if (!packArchive(outDir + "/LRCSRCUBIDEMO.MDB", entries, password, &error)) {
        errors.push_back(error);
        return false;
    }
    return true;
}

} // namespace quarnel
