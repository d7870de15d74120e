// Widget tests of the "Sprechfunk" window on the shipped task cards (offscreen platform).
// With TESSARO_VOICE_SHOT set, `screenshot` saves the window after a check to that file
// (run under Xvfb on the xcb platform, see CMakeLists.txt).
#include "voice/card_folder.h"
#include "voice/model.h"
#include "voice/window/voice_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace tessaro;

namespace {

// The shipped card folder given by the TESSARO_SHIPPED_CARDS macro. Every window here reads it,
// except the one built on an empty folder.
const QString kCards = QStringLiteral(TESSARO_SHIPPED_CARDS);

// Reads the whole folder again on each call and returns the model message of the card with that
// id, so the expectation is built the same way the window builds it. An unknown id gives an empty
// string, which then fails the comparison.
QString modelOf(const char* id)
{
    for (const voice::NamedCard& named : voice::readCardFolder(TESSARO_SHIPPED_CARDS).cards)
        if (named.id == id)
            return QString::fromStdString(voice::modelMessage(named.card));
    return {};
}

// Returns the card's "wrong" value, a message that the tests type in to get failed elements. An
// unknown id or a card without that value gives an empty string.
QString wrongOf(const char* id)
{
    for (const voice::NamedCard& named : voice::readCardFolder(TESSARO_SHIPPED_CARDS).cards)
        if (named.id == id)
            return QString::fromStdString(named.card.value("wrong"));
    return {};
}

// Collects the text of column c for every top-level row, in display order.
QStringList column(const QTreeWidget* tree, int c)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(c);
    return out;
}

} // namespace

// Each slot builds its own window, so no selection or note carries over from one test to the next.
// QTEST_MAIN runs the slots in declaration order.
class VoiceWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Checks the wiring of the two boxes: choosing a kind refills the cards and shows the first
    // one, and showCard moves both boxes and rejects an unknown id.
    void offersEveryKindAndItsCards()
    {
        VoiceWindow window(kCards);
        auto* kinds = window.findChild<QComboBox*>(QStringLiteral("kindBox"));
        auto* cards = window.findChild<QComboBox*>(QStringLiteral("cardBox"));
        // Counts only the kinds that have at least one shipped card, since the window leaves out
        // kinds without cards.
        QCOMPARE(kinds->count(), 15);
        QCOMPARE(kinds->itemText(0), QStringLiteral("Notmeldung (MAYDAY)"));
        QVERIFY(cards->count() >= 4);
        QCOMPARE(cards->itemText(0), QStringLiteral("mayday-01"));
        // The index change runs fillCardChoice synchronously, so the card box and the task labels
        // are already updated on the next line.
        kinds->setCurrentIndex(kinds->findData(QStringLiteral("routine-call")));
        QCOMPARE(cards->itemText(0), QStringLiteral("routine-call-01"));
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("taskLabel"))->text().contains(QStringLiteral("FRIESLAND")));
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("factsLabel"))->text().contains(QStringLiteral("Kanal: 06")));
        QVERIFY(window.showCard(QStringLiteral("securite-02")));
        QCOMPARE(kinds->currentData().toString(), QStringLiteral("securite"));
        QCOMPARE(cards->currentText(), QStringLiteral("securite-02"));
        QVERIFY(!window.showCard(QStringLiteral("mayday-99")));
    }

    // The window is shown and made active because the Ctrl+Return shortcut fires only while its
    // window is active.
    void aCompleteMessageGetsTicksAndTheStationsAnswer()
    {
        VoiceWindow window(kCards);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.showCard(QStringLiteral("mayday-01")));
        auto* message = window.findChild<QPlainTextEdit*>(QStringLiteral("messageEdit"));
        message->setFocus();
        message->setPlainText(modelOf("mayday-01"));
        // Ctrl+Return checks from the text box.
        QTest::keyClick(message, Qt::Key_Return, Qt::ControlModifier);
        auto* elements = window.findChild<QTreeWidget*>(QStringLiteral("elementList"));
        // The model message of mayday-01 yields 12 elements, and every row must carry the ✔ mark.
        QCOMPARE(elements->topLevelItemCount(), 12);
        for (const QString& line : column(elements, 0))
            QVERIFY2(line.startsWith(QStringLiteral("✔")), qPrintable(line));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("verdictLabel"))->text(),
                 QStringLiteral("Vollständig, Reihenfolge richtig."));
        // An answer appears only for a complete message; its start is compared because it
        // continues beyond that.
        QVERIFY(window.findChild<QPlainTextEdit*>(QStringLiteral("answerText"))
                    ->toPlainText()
                    .startsWith(QStringLiteral("MAYDAY, ALBATROS, ALBATROS, ALBATROS, this is BREMEN RESCUE RADIO")));
    }

    // The "Äh… " prefix is 7 bytes of UTF-8 but 4 UTF-16 units. The selection check at the end
    // therefore fails unless markFound converts the checker's byte offsets.
    void aWrongMessageGetsHintsAndMarksWhatWasFound()
    {
        VoiceWindow window(kCards);
        QVERIFY(window.showCard(QStringLiteral("mayday-02")));
        auto* message = window.findChild<QPlainTextEdit*>(QStringLiteral("messageEdit"));
        message->setPlainText(QStringLiteral("Äh… ") + wrongOf("mayday-02"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("checkButton")), Qt::LeftButton);
        auto* elements = window.findChild<QTreeWidget*>(QStringLiteral("elementList"));
        // Row 4 is the MMSI element in this card's element order.
        const int mmsi = 4;
        QVERIFY(elements->topLevelItem(mmsi)->text(0).startsWith(QStringLiteral("✘ MMSI")));
        QCOMPARE(elements->topLevelItem(mmsi)->text(1),
                 QStringLiteral("MMSI falsch: 211271430 erwartet – gefunden: »211271403«"));
        // The message is incomplete, so the answer box holds the placeholder rather than the
        // station's answer.
        QVERIFY(window.findChild<QPlainTextEdit*>(QStringLiteral("answerText"))
                    ->toPlainText()
                    .contains(QStringLiteral("sobald Ihre Meldung vollständig ist")));
        // Choosing the element selects the wrong number in the text box, past the umlaut.
        elements->setCurrentItem(elements->topLevelItem(mmsi));
        QCOMPARE(message->textCursor().selectedText(), QStringLiteral("211271403"));
    }

    // A card of an inland kind switches the labels, the facts and the placeholder to German. The
    // check accepts a German model, and the station answers in German.
    void anInlandCardIsGermanWithItsTrafficCategory()
    {
        VoiceWindow window(kCards);
        auto* kinds = window.findChild<QComboBox*>(QStringLiteral("kindBox"));
        QCOMPARE(kinds->itemText(kinds->findData(QStringLiteral("inland-ship-call"))),
                 QStringLiteral("Binnen: Schiff-Schiff-Anruf"));
        QVERIFY(window.showCard(QStringLiteral("inland-ship-call-01")));
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("factsLabel"))
                    ->text()
                    .contains(QStringLiteral("Verkehrskreis: Schiff-Schiff (0,5 bis 1 W)")));
        auto* message = window.findChild<QPlainTextEdit*>(QStringLiteral("messageEdit"));
        QVERIFY(message->placeholderText().contains(QStringLiteral("auf Deutsch")));
        message->setPlainText(modelOf("inland-ship-call-01"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("checkButton")), Qt::LeftButton);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("verdictLabel"))->text(),
                 QStringLiteral("Vollständig, Reihenfolge richtig."));
        QCOMPARE(window.findChild<QPlainTextEdit*>(QStringLiteral("answerText"))->toPlainText(),
                 QStringLiteral("LORELEY, hier ist MAINSTERN. Verstanden, einverstanden. Ende."));
        // Back at sea the text box asks for English again.
        QVERIFY(window.showCard(QStringLiteral("mayday-01")));
        QVERIFY(message->placeholderText().contains(QStringLiteral("auf Englisch")));
    }

    // The solution goes into the answer box with the prefix "Lösung: ". Clicking speak twice must
    // leave the note as the first click set it.
    void solutionShowsTheModelAndSpeakingNeverFails()
    {
        VoiceWindow window(kCards);
        QVERIFY(window.showCard(QStringLiteral("seelonce-01")));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("solutionButton")), Qt::LeftButton);
        QCOMPARE(window.findChild<QPlainTextEdit*>(QStringLiteral("answerText"))->toPlainText(),
                 QStringLiteral("Lösung: ") + modelOf("seelonce-01"));
        // Without a sound output (as here) the trainer says so once and goes on with text.
        auto* speak = window.findChild<QPushButton*>(QStringLiteral("modelButton"));
        QTest::mouseClick(speak, Qt::LeftButton);
        const QString note = window.findChild<QLabel*>(QStringLiteral("noteLabel"))->text();
        QTest::mouseClick(speak, Qt::LeftButton);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("noteLabel"))->text(), note);
    }

    // Escape triggers the window's shortcut, which closes it. closeEvent must emit closed exactly
    // once and leave the window hidden.
    void escapeClosesAndSaysSo()
    {
        VoiceWindow window(kCards);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy closed(&window, &VoiceWindow::closed);
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!window.isVisible());
    }

    // The path does not exist, so the window gets no cards: the note explains why, and the check
    // button stays disabled because no card is current.
    void withoutCardsTheWindowSaysWhy()
    {
        QTemporaryDir empty;
        VoiceWindow window(empty.path() + QStringLiteral("/voice"));
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("noteLabel"))->text().startsWith(
            QStringLiteral("Keine Aufgabenkarten gefunden")));
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("checkButton"))->isEnabled());
    }

    // Runs only when TESSARO_VOICE_SHOT names a file. It saves the window after a failed check of
    // mayday-07, so the image shows the marks and hints.
    void screenshot()
    {
        const QByteArray shot = qgetenv("TESSARO_VOICE_SHOT");
        if (shot.isEmpty())
            QSKIP("TESSARO_VOICE_SHOT not set");
        VoiceWindow window(kCards);
        window.resize(1024, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.showCard(QStringLiteral("mayday-07")));
        window.findChild<QPlainTextEdit*>(QStringLiteral("messageEdit"))->setPlainText(wrongOf("mayday-07"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("checkButton")), Qt::LeftButton);
        // Gives the event loop time to handle pending layout and paint events before the window is
        // grabbed.
        QTest::qWait(300);
        QVERIFY(window.grab().save(QString::fromLocal8Bit(shot)));
    }
};

// Creates the application object that the widgets need and runs every private slot of
// VoiceWindowTest.
QTEST_MAIN(VoiceWindowTest)
#include "voice_window_test.moc"
