#pragma once
#include <QTextCursor>
#include <QTextDocument>

#include <string_view>

namespace quarnel {

/// Fills the document with question markup (UTF-8), rendered with the named text and
/// paragraph styles of the question views. Faulty markup is shown as plain text.
void fillMarkupDocument(QTextDocument& document, std::string_view markup);
/// Appends the markup's paragraphs at the cursor, the first one into the cursor's block.
void appendMarkup(QTextCursor& cursor, std::string_view markup);

} // namespace quarnel
