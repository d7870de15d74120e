#include "questions/window/markup_document.h"

#include "questions/markup.h"

#include <QTextCursor>
#include <QTextTable>

namespace quarnel {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kLime(0, 255, 0);

QTextCharFormat charFormat(TextStyle style)
{
    QTextCharFormat f;
    f.setFontFamilies({QString::fromUtf8("Times New Roman")});
    f.setFontPointSize(12);
    f.setForeground(Qt::black);
    switch (style) {
    case TextStyle::Normal:
        break;
    case TextStyle::Heading:
        f.setFontFamilies({QString::fromUtf8("Arial")});
        f.setFontWeight(QFont::Bold);
        f.setFontUnderline(true);
        f.setForeground(Qt::blue);
        break;
    case TextStyle::Outline:
        f.setFontFamilies({QString::fromUtf8("Arial Narrow")});
        f.setFontWeight(QFont::Bold);
        f.setForeground(kNavy);
        break;
    case TextStyle::Superscript:
    case TextStyle::Subscript:
        f.setFontFamilies({QString::fromUtf8("Arial")});
        f.setFontPointSize(7);
        f.setVerticalAlignment(style == TextStyle::Superscript ? QTextCharFormat::AlignSuperScript
                                                               : QTextCharFormat::AlignSubScript);
        break;
    case TextStyle::Variable:
        f.setFontWeight(QFont::Bold);
        f.setFontItalic(true);
        f.setForeground(kNavy);
        f.setBackground(kLime);
        break;
    case TextStyle::Variable2:
        f.setBackground(kLime);
        break;
    }
    return f;
}

Qt::Alignment alignment(ParagraphStyle style)
{
    switch (style) {
    case ParagraphStyle::Centre: return Qt::AlignHCenter;
    case ParagraphStyle::Right: return Qt::AlignRight;
    case ParagraphStyle::Justify: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

void insertSpans(QTextCursor& cursor, const MarkupParagraph& p)
{
    for (const auto& span : p.spans)
        cursor.insertText(QString::fromUtf8(span.text.data(), static_cast<qsizetype>(span.text.size())),
                          charFormat(span.style));
}

} // namespace

void fillMarkupDocument(QTextDocument& document, std::string_view markup)
{
    document.clear();
    document.setDocumentMargin(10);
    QTextCursor cursor(&document);
    appendMarkup(cursor, markup);
}

void appendMarkup(QTextCursor& cursor, std::string_view markup)
{
    std::vector<MarkupParagraph> paragraphs;
    if (!parseMarkup(markup, paragraphs)) {
        paragraphs.assign(1, MarkupParagraph{ParagraphStyle::Left, {{TextStyle::Normal, std::string(markup)}}});
    }
    bool first = true;
    for (const auto& p : paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(alignment(p.style));
        if (p.style == ParagraphStyle::SingleFrame || p.style == ParagraphStyle::DoubleFrame) {
            QTextTableFormat frame;
            frame.setBorder(p.style == ParagraphStyle::DoubleFrame ? 3 : 1);
            frame.setBorderStyle(p.style == ParagraphStyle::DoubleFrame ? QTextFrameFormat::BorderStyle_Double
                                                                        : QTextFrameFormat::BorderStyle_Solid);
            frame.setBorderBrush(Qt::black);
            frame.setCellPadding(5);
            frame.setCellSpacing(0);
            frame.setTopMargin(8);
            frame.setBottomMargin(8);
            if (p.style == ParagraphStyle::DoubleFrame) {
                frame.setLeftMargin(2);
                frame.setRightMargin(2);
            }
            frame.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            QTextTable* table = cursor.insertTable(1, 1, frame);
            QTextCursor cell = table->cellAt(0, 0).firstCursorPosition();
            cell.setBlockFormat(block);
            insertSpans(cell, p);
            cursor.movePosition(QTextCursor::End);
        } else {
            if (first)
                cursor.mergeBlockFormat(block);
            else
                cursor.insertBlock(block);
            insertSpans(cursor, p);
        }
        first = false;
    }
}

} // namespace quarnel
