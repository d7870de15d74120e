#include "app/ports/qt_print_port.h"

#include "common/cp1252.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

namespace tessaro {

namespace {

QString fromCore(const std::string& cp1252) { return QString::fromStdString(cp1252ToUtf8(cp1252)); }

// Page positions come in 1/600 inch; the printer's own resolution may differ.
constexpr double kCoreUnitsPerInch = 600.0;

} // namespace

QtPrintPort::QtPrintPort(QString pdfFile) : m_pdfFile(std::move(pdfFile)) {}

std::string QtPrintPort::print(const PrintPage& page)
{
    QPrinter printer(QPrinter::HighResolution);
    if (m_pdfFile.isEmpty()) {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull())
            return "Es ist kein Standarddrucker eingerichtet. Die Seite wurde nicht gedruckt.";
        printer.setPrinterName(defaultPrinter.printerName());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_pdfFile);
    }
    printer.setDocName(fromCore(page.title));
    printer.setPageOrientation(QPageLayout::Portrait);

    QPainter painter;
    if (!painter.begin(&printer))
        return "Der Drucker \"" + printer.printerName().toStdString()
               + "\" kann nicht drucken. Die Seite wurde nicht gedruckt.";
    const double scale = printer.resolution() / kCoreUnitsPerInch;
    for (const PrintText& text : page.texts) {
        QFont font(fromCore(text.fontFamily), text.pointSize);
        font.setBold(text.bold);
        painter.setFont(font);
        painter.drawText(QPointF(text.x * scale, text.y * scale), fromCore(text.text));
    }
    painter.end();
    return {};
}

} // namespace tessaro
