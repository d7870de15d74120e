#include "vocabulary/vocabulary_print.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

bool printVocabularyList(QPrinter& printer, const QString& heading, const QStringList& items)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QFont headingFont(QStringLiteral("Arial"), 14, QFont::Bold);
    QFont itemFont(QStringLiteral("Courier"), 12);
    itemFont.setStyleHint(QFont::TypeWriter);
    // Printer units are 1/300 inch whatever the device resolution: at finer resolutions the
    // fixed positions would put the heading over the first line.
    const double deviceUnitsPerUnit = printer.resolution() / 300.0;
    const int lineHeight = qRound(QFontMetrics(headingFont, &printer).height() / deviceUnitsPerUnit) + 5;
    const int pageEnd = qRound(printer.height() / deviceUnitsPerUnit) - 280;

    // Positions are the top of the text, as on a printer canvas; QPainter wants the baseline.
    auto drawAt = [&painter, deviceUnitsPerUnit](int x, int top, const QFont& font, const QString& text) {
        painter.setFont(font);
        painter.drawText(QPointF(x * deviceUnitsPerUnit, top * deviceUnitsPerUnit + painter.fontMetrics().ascent()),
                         text);
    };
    auto drawHeading = [&] { drawAt(90, 90, headingFont, heading); };

    drawHeading();
    int y = 200;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (y >= pageEnd) {
            printer.newPage();
            drawHeading();
            y = 200;
        }
        drawAt(90, y, itemFont, items.at(i));
        y += lineHeight;
    }
    return painter.end();
}
