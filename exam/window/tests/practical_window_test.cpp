// Widget tests of the practical exam beside a real controller (offscreen platform, a private
// program folder with the shipped exercises and cards). With TESSARO_PRACTICAL_SHOT set,
// `screenshot` saves the main window and the exam after a check (Xvfb, see CMakeLists.txt).
#include "app/tests/modal_watcher.h"
#include "app/window/controller_page.h"
#include "app/window/exercise_bar.h"
#include "app/window/main_window.h"
#include "common/cp1252.h"
#include "exam/practical_material.h"
#include "exam/window/practical_window.h"
#include "voice/model.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <map>
#include <memory>

using namespace tessaro;

namespace {

// Folder holding the shipped exercises and cards, given to the build as TESSARO_DATA_DIR.
const QString kData = QStringLiteral(TESSARO_DATA_DIR);

// Where the check finds each stated result of an exercise.
const std::map<std::string, std::pair<const char*, const char*>> kStored = {
    {"Ruftyp", {"CallWas", "TC0"}},           {"Priorität", {"CallWas", "Prio0"}},
    {"Gerufene MMSI", {"CallWas", "MSI0"}},   {"Arbeitskanal", {"CallWas", "CH0"}},
    {"Notfallart", {"CallWas", "ToD0"}},      {"Notposition", {"CallWas", "Pos0"}},
    {"Telefonnummer", {"CallWas", "Tel0"}},   {"Breite", {"PositionGPS", "1"}},
    {"Länge", {"PositionGPS", "2"}},
};

// A seed whose exam starts with the distress alert sent from the controller (slot 1 a).
std::uint32_t seedWithDistressAlert(const PracticalSource& source)
{
    // Tries seeds from 1 upward and returns the first whose first drawn task has variant 'a'.
    for (std::uint32_t seed = 1;; ++seed)
        if (drawPracticalExam(seed, source).tasks[0].variant == 'a')
            return seed;
}

} // namespace

// init gives each test a fresh temporary program folder and main window, and cleanup closes and
// drops them.
class PracticalWindowTest : public QObject {
    Q_OBJECT

private:
    // Owns the temporary folder; cleanup resets it after the window, so the program folder
    // outlives the window.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TForm1> m_window;
    // Material read from the copied folder, used to look up expected values and cards.
    PracticalMaterial m_material;

    // Finds a widget by the object name set in the window's constructor; a renamed widget gives a
    // null pointer.
    template <class W>
    W* child(PracticalExamWindow* exam, const char* name)
    {
        return exam->findChild<W*>(QString::fromLatin1(name));
    }
    // Returns the texts of the result rows in display order, including the three-space indent of
    // detail lines.
    QStringList resultLines(PracticalExamWindow* exam)
    {
        QStringList lines;
        auto* list = child<QListWidget>(exam, "resultList");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    // Writes what the exercise states into the controller's memory, as the device does when
    // the exercise is solved.
    void solveDsc(int number)
    {
        // Each expected key is mapped through kStored to a section and key and written there. An
        // unknown key fails the test and returns from this helper.
        for (const ExpectedValue& e : m_material.exercises.at(number).expected) {
            const auto where = kStored.find(e.key);
            QVERIFY2(where != kStored.end(), e.key.c_str());
            m_window->controller().WriteI(where->second.first, where->second.second, e.value);
        }
    }
    // Clicks the button with the mouse, as a user would.
    void click(PracticalExamWindow* exam, const char* button)
    {
        QTest::mouseClick(child<QPushButton>(exam, button), Qt::LeftButton);
    }

private Q_SLOTS:
    // Copies the three data files and every .card file into program and program/voice. It reads
    // the material from that copy and opens the main window on it, with cdu.ini in the program
    // folder and a separate data folder.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        const QString program = m_dir->filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(program + QStringLiteral("/voice")));
        for (const char* file : {"Option1.txt", "aufgabe.gms", "wie.gms"})
            QVERIFY(QFile::copy(kData + u'/' + QLatin1String(file), program + u'/' + QLatin1String(file)));
        const QDir cards(kData + QStringLiteral("/voice"));
        for (const QString& card : cards.entryList({QStringLiteral("*.card")}))
            QVERIFY(QFile::copy(cards.filePath(card), program + QStringLiteral("/voice/") + card));
        // encodeName gives the path in the local 8-bit file name encoding expected by the
        // std::string interface.
        m_material = readPracticalMaterial(QFile::encodeName(program).toStdString());
        m_window = std::make_unique<TForm1>(
            AppFolders{program, program + QStringLiteral("/cdu.ini"), m_dir->filePath(QStringLiteral("data"))});
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // Closing the main window with an exam still open asks to end the exam, so the watcher is
        // given "&Ja" before the close.
        ModalWatcher yes(QStringLiteral("&Ja"));
        m_window->close();
        m_window.reset();
        m_dir.reset();
    }

    void anExamRunsToItsVerdict()
    {
        // Variant 'a' is the distress alert sent from the controller. The position written by hand
        // must be replaced with the navigator's when the exam opens.
        const std::uint32_t seed = seedWithDistressAlert(practicalSource(m_material));
        m_window->controller().WriteI("PositionGPS", "1", "54:10N");  // entered by hand earlier
        PracticalExamWindow* exam = m_window->openPracticalExam(seed);
        QVERIFY(exam && exam->isVisible());
        // The distress alert's position comes from the navigator again.
        QCOMPARE(QString::fromStdString(m_window->controller().ReadI("PositionGPS", "1")), QStringLiteral("53:33N"));
        QCOMPARE(exam->windowTitle(), QStringLiteral("Praktische Prüfung"));
        QVERIFY(child<QLabel>(exam, "disclaimer")->text().contains(QStringLiteral("aktuellen Regeln der prüfenden Stelle")));
        QSignalSpy finished(exam, &PracticalExamWindow::finished);
        QSignalSpy closed(exam, &PracticalExamWindow::closed);

        // Nothing that would help is on while the exam runs.
        QVERIFY(!m_window->findChild<QAction*>(QStringLiteral("solutionsAction"))->isEnabled());
        QVERIFY(!m_window->controllerPage()->exercises()->isEnabled());
        QVERIFY(!m_window->findChild<QToolButton*>(QStringLiteral("questionsButton"))->isEnabled());

        const PracticalSession& session = exam->session();
        // One item per drawn task and skill.
        QCOMPARE(session.itemCount(), session.exam().tasks.size() + session.exam().skills.size());
        auto* items = child<QListWidget>(exam, "itemList");
        QCOMPARE(items->count(), static_cast<int>(session.itemCount()));
        QVERIFY(items->item(0)->text().startsWith(QStringLiteral("Pflichtaufgabe 1: DSC-Notalarm – offen, 0 von 2")));

        // The distress alert is not sent: two attempts fail, and a third is not taken.
        click(exam, "checkButton");
        QVERIFY(resultLines(exam).join(u'\n').contains(QStringLiteral("keinen Ruf gesendet")));
        click(exam, "checkButton");
        QCOMPARE(session.state(0), PracticalItemState::Failed);
        QVERIFY(items->item(0)->text().contains(QStringLiteral("nicht bestanden, 2 von 2")));
        QVERIFY(!child<QPushButton>(exam, "checkButton")->isEnabled());
        click(exam, "checkButton");
        QCOMPARE(session.attemptsUsed(0), 2);

        // The urgency or safety call: its DSC part sent after the item was opened, its message
        // spoken as the card's model says.
        items->setCurrentRow(3);
        QCOMPARE(session.current(), std::size_t{3});
        const PracticalItem& task4 = session.item(3);
        QVERIFY(task4.exercise && task4.voice);
        QVERIFY(child<QPlainTextEdit>(exam, "messageEdit")->isVisibleTo(exam));
        QVERIFY(!child<QLineEdit>(exam, "mmsiEdit")->isVisibleTo(exam));
        // A check without a message counts no attempt.
        click(exam, "checkButton");
        QCOMPARE(session.attemptsUsed(3), 0);
        QVERIFY(resultLines(exam).join(u'\n').contains(QStringLiteral("Kein Versuch gezählt")));
        // The DSC values are written after the item was prepared, so they differ from the baseline
        // taken then.
        solveDsc(*task4.exercise);
        child<QPlainTextEdit>(exam, "messageEdit")
            ->setPlainText(QString::fromStdString(voice::modelMessage(*findCard(m_material, *task4.voice))));
        click(exam, "checkButton");
        QCOMPARE(session.state(3), PracticalItemState::Passed);
        const QStringList lines = resultLines(exam);
        QVERIFY2(lines.contains(QStringLiteral("DSC-Teil: bestanden")), qPrintable(lines.join(u'\n')));
        QVERIFY2(lines.contains(QStringLiteral("Sprechfunk: bestanden")), qPrintable(lines.join(u'\n')));

        // A typed message waits while another item is shown.
        items->setCurrentRow(1);
        child<QPlainTextEdit>(exam, "messageEdit")->setPlainText(QStringLiteral("MAYDAY"));
        click(exam, "nextButton");
        click(exam, "previousButton");
        QCOMPARE(child<QPlainTextEdit>(exam, "messageEdit")->toPlainText(), QStringLiteral("MAYDAY"));

        // Ending with open items asks first; then the verdict and its reasons are shown.
        {
            // "Nein" keeps the exam running and finished is not emitted; then "Ja" ends it and
            // emits finished once.
            ModalWatcher no(QStringLiteral("&Nein"));
            click(exam, "endButton");
            QTRY_COMPARE(no.texts.size(), 1);
        }
        QCOMPARE(finished.size(), 0);
        {
            ModalWatcher yes(QStringLiteral("&Ja"));
            click(exam, "endButton");
            QTRY_COMPARE(finished.size(), 1);
        }
        QVERIFY(!session.verdict().passed);
        auto* verdict = child<QLabel>(exam, "verdictLabel");
        QVERIFY(verdict->isVisible());
        QVERIFY(verdict->text().contains(QStringLiteral("Prüfung nicht bestanden")));
        // The verdict names the failed mandatory task and why it failed.
        QVERIFY(verdict->text().contains(QStringLiteral("Pflichtaufgabe 1: zweimal nicht bestanden")));
        QVERIFY(!child<QPushButton>(exam, "checkButton")->isEnabled());

        // The result page prints to PDF.
        const QString pdf = m_dir->filePath(QStringLiteral("ergebnis.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        exam->printResult(printer);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A PDF file starts with the bytes "%PDF".
        QVERIFY(file.read(4) == "%PDF");
        QVERIFY(exam->resultHtml().contains(QStringLiteral("Pflichtaufgabe 4")));

        // Closed, everything is back on; finished came once.
        click(exam, "endButton");
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(finished.size(), 1);
        QVERIFY(m_window->findChild<QAction*>(QStringLiteral("solutionsAction"))->isEnabled());
        QVERIFY(m_window->controllerPage()->exercises()->isEnabled());
        QVERIFY(m_window->findChild<QToolButton*>(QStringLiteral("questionsButton"))->isEnabled());
    }

    void theReceivedAlertIsOnTheControllerWithoutAGuide()
    {
        // Variant 'b' is the received alert, which the controller shows at once without a guide
        // window; its MMSI comes from the item's card.
        std::uint32_t seed = 1;
        while (drawPracticalExam(seed, practicalSource(m_material)).tasks[0].variant != 'b')
            ++seed;
        PracticalExamWindow* exam = m_window->openPracticalExam(seed);
        const PracticalItem& task1 = exam->session().item(0);
        const std::string mmsi = findCard(m_material, *task1.voice)->value("distress-mmsi");
        QCOMPARE(QString::fromStdString(m_window->controller().display.MainDisplay.line(0)),
                 QStringLiteral("D00: %1; CH16; S").arg(QString::fromStdString(mmsi)));
        QVERIFY(!m_window->guideWindow());
        QVERIFY(child<QLineEdit>(exam, "mmsiEdit")->isVisibleTo(exam));
        QVERIFY(child<QComboBox>(exam, "natureBox")->isVisibleTo(exam));

        child<QLineEdit>(exam, "mmsiEdit")->setText(QString::fromStdString(mmsi));
        auto* nature = child<QComboBox>(exam, "natureBox");
        // The nature box's data equals its text, so the raw value "undesignated" is searched for.
        nature->setCurrentIndex(nature->findData(QStringLiteral("undesignated")));
        child<QLineEdit>(exam, "positionEdit")->setText(QStringLiteral("57 35 N 007 50 E"));
        child<QPlainTextEdit>(exam, "messageEdit")
            ->setPlainText(QString::fromStdString(voice::modelMessage(*findCard(m_material, *task1.voice))));
        // The Ctrl+Return shortcut belongs to the exam window, so that window must be active for
        // the key press to check.
        QApplication::setActiveWindow(exam);
        QVERIFY(QTest::qWaitForWindowActive(exam));
        QTest::keyClick(child<QPlainTextEdit>(exam, "messageEdit"), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(exam->session().state(0), PracticalItemState::Passed);

        // A new exam replaces the open one.
        QPointer<PracticalExamWindow> old(exam);
        PracticalExamWindow* second = m_window->openPracticalExam(seed + 1);
        QVERIFY(second != exam);
        QTRY_VERIFY(!old);
        QVERIFY(!m_window->findChild<QAction*>(QStringLiteral("solutionsAction"))->isEnabled());
    }

    void theMenuEntryOpensAnExamOnTheControllerScreen()
    {
        // The menu entry opens an exam with four mandatory tasks and shows the controller page.
        m_window->findChild<QAction*>(QStringLiteral("practicalExamAction"))->trigger();
        auto* exam = m_window->findChild<PracticalExamWindow*>();
        QVERIFY(exam && exam->isVisible());
        QVERIFY(m_window->controllerPage()->isVisible());
        QCOMPARE(exam->session().exam().tasks.size(), std::size_t{4});
    }

    void screenshot()
    {
        // Runs only when the variable names a file to save the screenshot to.
        const QByteArray shot = qgetenv("TESSARO_PRACTICAL_SHOT");
        if (shot.isEmpty())
            QSKIP("TESSARO_PRACTICAL_SHOT not set");
        std::uint32_t seed = 1;
        while (drawPracticalExam(seed, practicalSource(m_material)).tasks[0].variant != 'b')
            ++seed;
        PracticalExamWindow* exam = m_window->openPracticalExam(seed);
        QVERIFY(QTest::qWaitForWindowExposed(exam));
        // On a 1024 x 600 screen the exam leaves the display and the keys free.
        const QRect keys = m_window->controllerPage()->operatingArea();
        // The exam's frame must not overlap the controller's display and keys; on failure, the
        // message gives both horizontal ranges.
        QVERIFY2(!exam->frameGeometry().intersects(keys),
                 qPrintable(QStringLiteral("exam at x %1 to %2, display and keys at x %3 to %4")
                                .arg(exam->frameGeometry().left()).arg(exam->frameGeometry().right())
                                .arg(keys.left()).arg(keys.right())));
        // The received alert read with one figure wrong, the acknowledgement without RECEIVED MAYDAY.
        const voice::Card& card = *findCard(m_material, *exam->session().item(0).voice);
        child<QLineEdit>(exam, "mmsiEdit")->setText(QString::fromStdString(card.value("distress-mmsi")));
        auto* nature = child<QComboBox>(exam, "natureBox");
        nature->setCurrentIndex(nature->findData(QStringLiteral("undesignated")));
        // A position with one figure wrong and the card's "wrong" message give a failed check to
        // capture.
        child<QLineEdit>(exam, "positionEdit")->setText(QStringLiteral("57 53 N 007 50 E"));
        child<QPlainTextEdit>(exam, "messageEdit")->setPlainText(QString::fromStdString(card.value("wrong")));
        click(exam, "checkButton");
        // The half-second wait lets the window repaint before the screen is grabbed.
        QTest::qWait(500);
        QVERIFY(m_window->screen()->grabWindow(0).save(QString::fromLocal8Bit(shot)));
    }
};

QTEST_MAIN(PracticalWindowTest)
#include "practical_window_test.moc"
