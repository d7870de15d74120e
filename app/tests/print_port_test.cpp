// The Qt print adapter: the printer test page as a PDF, and no default printer.
#include "app/ports/qt_print_port.h"

#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tessaro;

namespace {

PrintPage testPage()
{
    PrintPage page;
    page.title = "Testdruck GMDSS";
    page.texts.push_back({350, 150, "Arial", 14, true, "<**printer-test**>"});
    page.texts.push_back({350, 300, "Arial", 10, false, "Gr\xfc\xdf" "e mit \x80"});
    return page;
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class PrintPortTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageGoesIntoThePdfWithItsFontsAndText()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        QtPrintPort port(pdf);
        QCOMPARE(port.print(testPage()), std::string());

        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("<**printer-test**>")), qPrintable(text));
        // Windows-1252 text arrives as the right characters, the euro sign included.
        QVERIFY2(text.contains(QStringLiteral("Grüße mit €")), qPrintable(text));
        // The heading stands above the text line
        QVERIFY(text.indexOf(QStringLiteral("printer-test")) < text.indexOf(QStringLiteral("Grüße")));

        const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
        QVERIFY2(fonts.contains(QStringLiteral("Bold")), qPrintable(fonts));
        QVERIFY2(fonts.contains(QStringLiteral("Liberation")) || fonts.contains(QStringLiteral("Arial")),
                 qPrintable(fonts));

        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QStringLiteral("Testdruck GMDSS")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))), qPrintable(info));
        // Portrait: taller than wide
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(info);
        QVERIFY(size.hasMatch());
        QVERIFY(size.captured(2).toDouble() > size.captured(1).toDouble());
    }

    void withoutADefaultPrinterItSaysSoInGerman()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        QtPrintPort port;
        QCOMPARE(port.print(testPage()),
                 std::string("Es ist kein Standarddrucker eingerichtet. Die Seite wurde nicht gedruckt."));
    }
};

QTEST_MAIN(PrintPortTest)
#include "print_port_test.moc"
