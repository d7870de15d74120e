#include "app/window/text_windows.h"

#include "app/window/radio_messages.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tessaro {

QWidget* createHtmlWindow(QWidget* parent, const QString& title, const QString& htmlFile)
{
    auto* window = new QWidget(parent, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    auto* layout = new QVBoxLayout(window);
    auto* browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("htmlBrowser"));
    browser->setOpenExternalLinks(true);
    if (QFileInfo(htmlFile).isReadable()) {
        browser->setSearchPaths({QFileInfo(htmlFile).absolutePath()});
        browser->setSource(QUrl::fromLocalFile(htmlFile));
    } else {
        browser->setPlainText(QStringLiteral("Die Seite „%1“ wurde nicht gefunden.\n"
                                             "Bitte installieren Sie das Programm neu.")
                                  .arg(QDir::toNativeSeparators(htmlFile)));
    }
    layout->addWidget(browser);
    window->resize(720, 560);
    return window;
}

QWidget* createRadioMessagesWindow(QWidget* parent)
{
    auto* window = new QWidget(parent, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Meldungen Deutsch – Englisch (Seefunktexte)"));
    auto* layout = new QVBoxLayout(window);
    const auto messages = radioMessages();
    auto* table = new QTableWidget(static_cast<int>(messages.size()), 3, window);
    table->setObjectName(QStringLiteral("radioMessages"));
    table->setHorizontalHeaderLabels({QStringLiteral("Anlass"), QStringLiteral("Deutsch"), QStringLiteral("Englisch")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(true);
    table->verticalHeader()->hide();
    int row = 0;
    for (const RadioMessage& m : messages) {
        table->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(m.topic)));
        table->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(m.german)));
        table->setItem(row, 2, new QTableWidgetItem(QString::fromUtf8(m.english)));
        ++row;
    }
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    table->resizeRowsToContents();
    layout->addWidget(table);
    window->resize(900, 600);
    return window;
}

void showProgramInformation(QWidget* parent, const QString& settingsFile, const QString& dataFolder)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Programminformation"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QLabel(&dialog);
    text->setTextFormat(Qt::RichText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setText(QStringLiteral(
        "<h3>Tessaro %1</h3>"
        "<p>Trainer für das UKW-Sprechfunkzeugnis SRC (Seefunk) und UBI (Binnenschifffahrtsfunk).</p>"
        "<p>Simuliert wird ein DSC-Controller vom Typ <i>GMDSS 3817 R VHF DSC Controller</i> "
        "mit einer Gegenstelle, die Ihre Rufe empfängt und beantwortet.</p>"
        "<p>Einstellungen: %2<br>Datenordner: %3<br>Qt %4</p>")
                      .arg(QStringLiteral(TESSARO_VERSION), QDir::toNativeSeparators(settingsFile).toHtmlEscaped(),
                           QDir::toNativeSeparators(dataFolder).toHtmlEscaped(), QString::fromLatin1(qVersion())));
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.exec();
}

} // namespace tessaro
