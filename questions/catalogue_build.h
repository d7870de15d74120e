#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "questions/catalogue_source.h"

/// Builds the question data from the catalogue source: the table "LRCSRCUBI.DBF" with its memo
/// file "LRCSRCUBI.DBT", the catalogue documents "SRCvoll.rvf" (questions and answers) and
/// "SRCvollA.rvf" (with the correct answers), and the archive "LRCSRCUBIDEMO.MDB" holding all four.
namespace quarnel {

/// The full-catalogue document as RTF (Windows-1252); withSolutions marks the correct answers.
std::string catalogueDocument(const std::vector<SourceQuestion>& questions, bool withSolutions);

/// Writes the five files into outDir; false with the German messages in *errors on a fault.
bool buildCatalogue(std::string_view sourceUtf8, const std::string& outDir, const char* password,
                    std::vector<std::string>& errors);

} // namespace quarnel
