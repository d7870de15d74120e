// Widget tests of the main window, the configuration dialog and the launchers, on the
// offscreen platform with a private program folder.
#include "app/panel/front_panel.h"
#include "app/panel/power_switch.h"
#include "app/tests/modal_watcher.h"
#include "app/window/config_dialog.h"
#include "app/window/controller_page.h"
#include "app/window/intro_page.h"
#include "app/window/main_window.h"
#include "app/window/placement.h"
#include "examday/window/exam_day_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace tessaro;

namespace {

QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QString displayLine(const TwoLineDisplay& display, int line)
{
    return QString::fromStdString(display.line(line));
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TForm1> m_window;
    AppFolders m_folders;

    void startWindow()
    {
        m_window = std::make_unique<TForm1>(m_folders);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    Controller& controller() { return m_window->controller(); }
    QAction* action(const char* name) { return m_window->findChild<QAction*>(QString::fromLatin1(name)); }
    FrontPanel* frontPanel() { return m_window->controllerPage()->frontPanel(); }
    void openController() { QTest::mouseClick(m_window->introPage()->controllerButton(), Qt::LeftButton); }
    bool onControllerScreen()
    {
        return static_cast<QStackedWidget*>(m_window->centralWidget())->currentWidget() == m_window->controllerPage();
    }
    QWidget* topLevel(const QString& title)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == title)
                return w;
        }
        return nullptr;
    }
    void clickKey(Key key) { QTest::mouseClick(frontPanel(), Qt::LeftButton, {}, frontPanel()->keyRect(key).center()); }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        const QString program = m_dir->filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(program));
        QVERIFY(QFile::copy(QStringLiteral(TESSARO_SHIPPED_SCREENS), program + QStringLiteral("/Option1.txt")));
        m_folders = {program, program + QStringLiteral("/cdu.ini"), m_dir->filePath(QStringLiteral("data"))};
    }

    void cleanup()
    {
        if (m_window) {
            ModalWatcher yes(QStringLiteral("&Ja"));
            m_window->close();
        }
        m_window.reset();
        m_dir.reset();
    }

    void startsOnTheIntroScreen()
    {
        // Given a fresh program folder, When the window is created
        startWindow();
        // Then it shows the intro with its caption, no tool bar, and a size within the limits
        QCOMPARE(m_window->windowTitle(), QStringLiteral("  GMDSS - VHF - Controller - Trainer"));
        QVERIFY(!onControllerScreen());
        QVERIFY(m_window->introPage()->controllerButton()->isVisible());
        QVERIFY(!m_window->findChild<QToolBar*>(QStringLiteral("toolBar"))->isVisible());
        QVERIFY(m_window->width() >= 640 && m_window->width() <= 1024);
        QVERIFY(m_window->height() >= 400 && m_window->height() <= 768);
        // It fits the free screen area with its frame and may be made smaller down to 640 x 400
        QVERIFY(m_window->screen()->availableGeometry().contains(m_window->frameGeometry()));
        QCOMPARE(m_window->minimumSize(), QSize(640, 400));
    }

    void controllerScreenAndBackToIntro()
    {
        startWindow();
        // When "DSC - Controller" is clicked
        openController();
        // Then the front panel, tool bar and channel 16 are shown and the clock line runs
        QVERIFY(onControllerScreen());
        QVERIFY(m_window->findChild<QToolBar*>(QStringLiteral("toolBar"))->isVisible());
        QCOMPARE(QString::fromStdString(controller().display.ChannelText()), QStringLiteral("16"));
        QVERIFY(controller().panel.channelDigitsVisible);
        QVERIFY(controller().timers.isEnabled(TimerId::Clock));
        // When "&Zurück zum Anfang" is chosen, Then the intro comes back and the clock stops
        action("backAction")->trigger();
        QVERIFY(!onControllerScreen());
        QVERIFY(!controller().timers.isEnabled(TimerId::Clock));
    }

    void keyInputReachesTheController_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<bool>("powerOn");
        QTest::addColumn<bool>("distressStarted");
        QTest::newRow("mouse, power on") << false << true << true;
        QTest::newRow("keyboard, power on") << true << true << true;
        QTest::newRow("mouse, power off") << false << false << false;
        QTest::newRow("keyboard, power off") << true << false << false;
    }

    void keyInputReachesTheController()
    {
        QFETCH(bool, keyboard);
        QFETCH(bool, powerOn);
        QFETCH(bool, distressStarted);
        startWindow();
        openController();
        if (!powerOn)
            QTest::mouseClick(m_window->controllerPage()->powerSwitch(), Qt::LeftButton);
        QCOMPARE(controller().panel.powerOn, powerOn);
        // When sos is pressed with the mouse or the S key
        if (keyboard)
            QTest::keyClick(m_window->windowHandle(), Qt::Key_S);
        else
            clickKey(Key::Sos);
        // Then the distress alert starts, unless the keys are locked by power off
        QCOMPARE(controller().state.modes.DistressMode, distressStarted);
    }

    void channelButtonsAndHotSpots()
    {
        startWindow();
        openController();
        const struct {
            FrontPanel::Spot spot;
            const char* channel;
        } steps[] = {{FrontPanel::Spot::Channel70, "70"}, {FrontPanel::Spot::ChannelUp, "71"},
                     {FrontPanel::Spot::Channel16, "16"}, {FrontPanel::Spot::ChannelDown, "15"}};
        for (const auto& step : steps) {
            QTest::mouseClick(frontPanel(), Qt::LeftButton, {}, frontPanel()->spotRect(step.spot).center());
            QCOMPARE(QString::fromStdString(controller().display.ChannelText()), QString::fromLatin1(step.channel));
        }
    }

    void questionsMenuOffersItsEntries()
    {
        startWindow();
        openController();
        auto* button = m_window->findChild<QToolButton*>(QStringLiteral("questionsButton"));
        QCOMPARE(button->text(), QStringLiteral("Ihre Fragen ... ?"));
        QTest::mouseClick(button, Qt::LeftButton);
        auto* menu = m_window->findChild<QMenu*>(QStringLiteral("questionsMenu"));
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(0, 40)));
        QStringList entries;
        for (QAction* a : menu->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(entries, (QStringList{QStringLiteral("&Prüfungsfragen"), QStringLiteral("-"), QStringLiteral("&Vokabeltrainer"),
                                       QStringLiteral("&Sprechfunk"), QStringLiteral("&Funktexte"),
                                       QStringLiteral("P&raktische Prüfung"), QStringLiteral("Prüfungs&tag"),
                                       QStringLiteral("-"),
                                       QStringLiteral("Meldungen D<->E (Seefunktexte)"), QStringLiteral("-"),
                                       QStringLiteral("&Fortschritt")}));
        menu->close();
    }

    void progressEntryOpensTheProgressWindow()
    {
        startWindow();
        action("progressAction")->trigger();
        auto* progress = m_window->findChild<QDialog*>(QStringLiteral("progressWindow"));
        QVERIFY(progress);
        QTRY_VERIFY(progress->isVisible());
        QCOMPARE(progress->windowTitle(), QStringLiteral("Fortschritt"));
        progress->close();
    }

    void voiceTrainerTakesThePlaceOfTheMainWindow()
    {
        startWindow();
        openController();
        action("voiceTrainerAction")->trigger();
        QWidget* voice = topLevel(QStringLiteral("Sprechfunk"));
        QVERIFY(voice && voice->isVisible());
        QVERIFY(!m_window->isVisible());
        // This program folder has no task cards: the trainer says so instead of showing nothing
        QVERIFY(voice->findChild<QLabel*>(QStringLiteral("noteLabel"))->text().contains(QStringLiteral("Keine Aufgabenkarten")));
        voice->close();
        QVERIFY(m_window->isVisible());
    }

    void powerOffThenControllerLocksEveryKey()
    {
        startWindow();
        openController();
        // Given the power switched off and the intro shown again
        QTest::mouseClick(m_window->controllerPage()->powerSwitch(), Qt::LeftButton);
        action("backAction")->trigger();
        // When "DSC - Controller" is opened
        openController();
        // Then every key is disabled, the channel shows "--" and the other station "POWER OFF"
        for (int k = 0; k < static_cast<int>(kKeyCount); ++k)
            QVERIFY2(!controller().isKeyEnabled(static_cast<Key>(k)), qPrintable(QString::number(k)));
        QCOMPARE(QString::fromStdString(controller().display.ChannelText()), QStringLiteral("--"));
        QCOMPARE(displayLine(controller().display.RemoteDisplay, 1), QStringLiteral("           POWER OFF"));
        QVERIFY(controller().panel.powerHintVisible);
        QVERIFY(!action("configAction")->isEnabled());
    }

    void exitAsksForConfirmation()
    {
        startWindow();
        {
            // When the close box is used and the answer is No, Then the program stays
            ModalWatcher no(QStringLiteral("&Nein"));
            QVERIFY(!m_window->close());
            QCOMPARE(no.texts, QStringList{QStringLiteral("Programm wirklich verlassen?")});
            QVERIFY(m_window->isVisible());
        }
        // When "Programm - Ende" is answered with Yes, Then the window closes and "PosTime" is cleared
        ModalWatcher yes(QStringLiteral("&Ja"));
        QTest::mouseClick(m_window->introPage()->exitButton(), Qt::LeftButton);
        QVERIFY(!m_window->isVisible());
        QVERIFY(readFile(m_folders.settingsFile).contains(QStringLiteral("[PosTime]")));
        m_window.reset();
    }

    void missingQuestionModuleShowsModuleErrorAndIntro()
    {
        startWindow();
        openController();
        ModalWatcher watcher;
        // When "&Prüfungsfragen" is chosen without a question module in the program folder
        action("examQuestionsAction")->trigger();
        // Then "Modulfehler" is reported and the window comes back on the intro screen
        QCOMPARE(watcher.titles, QStringList{QStringLiteral("Modulfehler")});
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("Das angeforderte Modul konnte nicht gefunden werden.")});
        QVERIFY(m_window->isVisible());
        QVERIFY(!onControllerScreen());
        QVERIFY(m_window->introPage()->controllerButton()->isVisible());
    }

    void damagedQuestionModuleIsSkippedSilently()
    {
        writeFile(m_folders.program + QStringLiteral("/Quarnel.so"), "this is no library");
        startWindow();
        openController();
        ModalWatcher watcher;
        action("examQuestionsAction")->trigger();
        QVERIFY(watcher.texts.isEmpty());
        QVERIFY(m_window->isVisible());
        QVERIFY(onControllerScreen());
        QVERIFY(controller().timers.isEnabled(TimerId::Clock));
    }

    void questionModuleGetsTheFoldersAndIsUnloaded_data()
    {
        QTest::addColumn<bool>("powerOn");
        QTest::newRow("power on") << true;
        QTest::newRow("power off") << false;
    }

    void questionModuleGetsTheFoldersAndIsUnloaded()
    {
        QFETCH(bool, powerOn);
        const QString module = m_folders.program + QStringLiteral("/Quarnel.so");
        QVERIFY(QFile::copy(QStringLiteral(TESSARO_FAKE_QUARNEL), module));
        const QString log = m_dir->filePath(QStringLiteral("quarnel.log"));
        qputenv("TESSARO_FAKE_QUARNEL_LOG", QFile::encodeName(log));
        startWindow();
        openController();
        if (!powerOn)
            QTest::mouseClick(m_window->controllerPage()->powerSwitch(), Qt::LeftButton);
        // When the question module runs and returns
        action("examQuestionsAction")->trigger();
        qunsetenv("TESSARO_FAKE_QUARNEL_LOG");
        // Then it got the window handle and both folders, and it is no longer mapped
        QCOMPARE(readFile(log), QStringLiteral("1\n%1\n%2\n").arg(m_folders.program, m_folders.sharedData));
        QVERIFY(!readFile(QStringLiteral("/proc/self/maps")).contains(module));
        // And the window is back in the power state it had
        QVERIFY(m_window->isVisible());
        QCOMPARE(controller().timers.isEnabled(TimerId::Clock), powerOn);
        QCOMPARE(controller().isKeyEnabled(Key::Digit1), powerOn);
    }

    void overlongFolderIsRefusedNotCut()
    {
        // Given a program folder path longer than the module's 255-byte buffers
        QString deep = m_folders.program;
        while (deep.size() <= 260)
            deep += QStringLiteral("/abcdefghijklmnopqrstuvwxyz");
        QVERIFY(QDir().mkpath(deep));
        QVERIFY(QFile::copy(m_folders.program + QStringLiteral("/Option1.txt"), deep + QStringLiteral("/Option1.txt")));
        QVERIFY(QFile::copy(QStringLiteral(TESSARO_FAKE_QUARNEL), deep + QStringLiteral("/Quarnel.so")));
        m_folders.program = deep;
        const QString log = m_dir->filePath(QStringLiteral("quarnel.log"));
        qputenv("TESSARO_FAKE_QUARNEL_LOG", QFile::encodeName(log));
        startWindow();
        openController();
        ModalWatcher watcher;
        // When the question module is chosen
        action("examQuestionsAction")->trigger();
        qunsetenv("TESSARO_FAKE_QUARNEL_LOG");
        // Then the user is told, the module is not called with a cut path, and the window is back
        QCOMPARE(watcher.titles, QStringList{QStringLiteral("Modulfehler")});
        QVERIFY(watcher.texts.first().contains(QStringLiteral("255")));
        QVERIFY(!QFile::exists(log));
        QVERIFY(m_window->isVisible());
        QVERIFY(onControllerScreen());
    }

    void configurationRoundTrip()
    {
        startWindow();
        openController();
        QCOMPARE(QString::fromStdString(controller().panel.deviceLabel), QStringLiteral("GMDSS 3817 VHF DSC Controller"));
        // When the dialog is opened, "3817 R" chosen and confirmed
        ModalWatcher watcher;
        QString title;
        watcher.onDialog = [&](QDialog* dialog) {
            auto* konfig = qobject_cast<TKonfig*>(dialog);
            title = dialog->windowTitle();
            konfig->deviceType()->button(0)->click();
            QTest::mouseClick(konfig->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        };
        action("configAction")->trigger();
        // Then the label changes at once and the choices are stored
        QCOMPARE(title, QStringLiteral("Konfiguration DSC-Controller und Programm"));
        QCOMPARE(QString::fromStdString(controller().panel.deviceLabel), QStringLiteral("GMDSS 3817 R VHF DSC Controller"));
        QVERIFY(controller().state.ControlsRadio);
        QCOMPARE(QString::fromStdString(controller().ReadI("Konfig", "TYP")), QStringLiteral("0"));
        // And the dialog reads them back next time
        TKonfig again(controller());
        QCOMPARE(again.deviceType()->checkedId(), 0);
    }

    void configurationDefaultsOnEmptySettings()
    {
        startWindow();
        TKonfig dialog(controller());
        QVERIFY(dialog.loadError().isEmpty());
        QCOMPARE(dialog.deviceType()->checkedButton()->text(), QStringLiteral("  Controller steuert Funkanlage nicht  ( z.B. 3817 )"));
        QCOMPARE(dialog.menuStyle()->checkedButton()->text(), QStringLiteral("  neue Version"));
        QCOMPARE(dialog.keyBeep()->checkedButton()->text(), QStringLiteral(" Ein"));
        QCOMPARE(dialog.printer()->checkedButton()->text(), QStringLiteral("  druckt nicht bei Test"));
        QCOMPARE(dialog.sound()->checkedButton()->text(), QStringLiteral(" Soundkarte"));
        QCOMPARE(dialog.exerciseCount()->value(), 1);
        // When OK is pressed without changes, Then the key beep is switched on
        dialog.accept();
        QCOMPARE(QString::fromStdString(controller().ReadI("Konfig", "TBeep")), QStringLiteral("0"));
        QVERIFY(controller().state.KeyBeepOn);
        QCOMPARE(QString::fromStdString(controller().ReadI("MaxFrage", "F")), QStringLiteral("1"));
    }

    void configurationCancelStoresNothing()
    {
        startWindow();
        TKonfig dialog(controller());
        dialog.deviceType()->button(0)->click();
        dialog.reject();
        QCOMPARE(QString::fromStdString(controller().ReadI("Konfig", "TYP", "none")), QStringLiteral("none"));
    }

    void configurationConversionError_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("keyBeep");
        QTest::addColumn<int>("sound");
        QTest::addColumn<int>("exercises");
        QTest::newRow("device type") << QByteArray("[Konfig]\nTYP=abc\nTBeep=0\nSD=0\n") << QStringLiteral("'abc' ist kein gültiger Integerwert.")
                                     << 1 << 1 << 1 << 1;
        QTest::newRow("key beep") << QByteArray("[Konfig]\nTYP=0\nTBeep=x1\nSD=0\n") << QStringLiteral("'x1' ist kein gültiger Integerwert.")
                                  << 0 << 1 << 1 << 1;
        QTest::newRow("exercises") << QByteArray("[Konfig]\nTYP=0\nTBeep=0\nSD=0\n[MaxFrage]\nF=7,5\n")
                                   << QStringLiteral("'7,5' ist kein gültiger Integerwert.") << 0 << 0 << 0 << 1;
        QTest::newRow("indices out of range") << QByteArray("[Konfig]\nTYP=7\nTBeep=-3\n[MaxFrage]\nF=500\n") << QString()
                                              << 1 << 0 << 1 << 159;
        QTest::newRow("all numbers") << QByteArray("[Konfig]\nTYP=0\nTBeep=1\nSD=0\n[MaxFrage]\nF=42\n") << QString()
                                     << 0 << 1 << 0 << 42;
    }

    void configurationConversionError()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, message);
        writeFile(m_folders.settingsFile, settings);
        startWindow();
        // When the dialog opens on a value that is no number
        TKonfig dialog(controller());
        // Then the conversion error is reported and the later choices keep their initial selection
        QCOMPARE(dialog.loadError(), message);
        QTEST(dialog.deviceType()->checkedId(), "deviceType");
        QTEST(dialog.keyBeep()->checkedId(), "keyBeep");
        QTEST(dialog.sound()->checkedId(), "sound");
        QTEST(dialog.exerciseCount()->value(), "exercises");
    }

    void missingScreenFileIsReportedAndTheWindowWorks()
    {
        QFile::remove(m_folders.program + QStringLiteral("/Option1.txt"));
        ModalWatcher watcher;
        // Given no screen file, When the program starts and the controller is opened
        startWindow();
        openController();
        clickKey(Key::Rst);
        // Then the problem is reported in German and the window keeps working
        QTRY_VERIFY(!watcher.texts.isEmpty());
        QVERIFY2(watcher.texts.first().contains(QStringLiteral("Option1.txt")), qPrintable(watcher.texts.first()));
        QVERIFY(onControllerScreen());
        QCOMPARE(QString::fromStdString(controller().display.ChannelText()), QStringLiteral("16"));
    }

    void garbageSettingsFileStillStarts()
    {
        writeFile(m_folders.settingsFile, QByteArray("\x01\x02 no ini at all\n[Konfig\nTYP=zwei\n=\n[MaxFrage]\nF=-\n", 45));
        startWindow();
        openController();
        clickKey(Key::Digit1);
        QVERIFY(onControllerScreen());
        QVERIFY(controller().panel.powerOn);
    }

    void unsavableSettingsAreReportedOnce()
    {
        // Given a settings file that cannot be written (its folder is a file)
        writeFile(m_dir->filePath(QStringLiteral("blocker")), "file");
        m_folders.settingsFile = m_dir->filePath(QStringLiteral("blocker/cdu.ini"));
        ModalWatcher watcher;
        // When the program starts and works on
        startWindow();
        openController();
        clickKey(Key::Rst);
        clickKey(Key::Rst);
        QTest::qWait(100);
        // Then the user hears of it once, in German
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY2(watcher.texts.first().contains(QStringLiteral("gespeichert")), qPrintable(watcher.texts.first()));
        QVERIFY(onControllerScreen());
    }

    void informationWindowsShowTheirContent()
    {
        QVERIFY(QFile::copy(QStringLiteral(TESSARO_DOCS "/gmdss.html"), m_folders.program + QStringLiteral("/gmdss.html")));
        startWindow();
        // "Informationen GMDSS" from the intro shows the overview page
        QTest::mouseClick(m_window->introPage()->gmdssButton(), Qt::LeftButton);
        auto* gmdss = topLevel(QStringLiteral("Informationen GMDSS"));
        QVERIFY(gmdss);
        QVERIFY(gmdss->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("Kanal 70")));
        // "&Hilfe" without its page says so instead of showing an empty window
        openController();
        action("helpAction")->trigger();
        auto* help = topLevel(QStringLiteral("Hilfe"));
        QVERIFY(help);
        QVERIFY(help->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("nicht gefunden")));
        // The radio messages list German and English side by side
        action("radioMessagesAction")->trigger();
        auto* table = m_window->findChild<QTableWidget*>(QStringLiteral("radioMessages"));
        QVERIFY(table && table->isVisible());
        QVERIFY(table->rowCount() >= 30);
        for (int row = 0; row < table->rowCount(); ++row) {
            QVERIFY(!table->item(row, 1)->text().isEmpty());
            QVERIFY(!table->item(row, 2)->text().isEmpty());
        }
        // "&Funktexte" opens the radio text trainer beside the main window
        action("radioTextsAction")->trigger();
        auto* radioTexts = m_window->findChild<QWidget*>(QStringLiteral("radioTextsWindow"));
        QVERIFY(radioTexts && radioTexts->isVisible());
        QCOMPARE(radioTexts->windowTitle(), QStringLiteral("Funktexte"));
        // "Prüfungs&tag" opens the exam day; its practical part opens the practical exam beside the keys
        action("examDayAction")->trigger();
        auto* day = m_window->findChild<ExamDayWindow*>(QStringLiteral("examDayWindow"));
        QVERIFY(day && day->isVisible());
        Q_EMIT day->practicalRequested(5);
        auto* exam = m_window->findChild<QWidget*>(QStringLiteral("PracticalExamWindow"));
        QVERIFY(exam && exam->isVisible());
        QVERIFY(m_window->controllerPage()->isVisible());
    }

    void sideWindowsStandBesideTheKeys_data()
    {
        QTest::addColumn<QRect>("keep");
        QTest::addColumn<QList<QRect>>("spare");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("room on the right") << QRect(100, 100, 400, 300) << QList<QRect>() << QPoint(508, 100);
        QTest::newRow("room on the left only") << QRect(1300, 100, 280, 300) << QList<QRect>() << QPoint(1092, 100);
        QTest::newRow("room below only") << QRect(100, 100, 1400, 300) << QList<QRect>() << QPoint(100, 408);
        QTest::newRow("room above only") << QRect(100, 700, 1400, 300) << QList<QRect>() << QPoint(100, 392);
        QTest::newRow("no room: hides the least") << QRect(0, 0, 1600, 900) << QList<QRect>() << QPoint(0, 700);
        // Right of the keys would hide the other station; left of them hides nothing
        QTest::newRow("spares the other station") << QRect(400, 100, 400, 300)
                                                  << QList<QRect>{QRect(800, 300, 300, 200)} << QPoint(192, 100);
        // Beside the keys on either side the rest of the panel; at the screen's edge, less of it
        QTest::newRow("screen edge hides least") << QRect(250, 100, 400, 300)
                                                 << QList<QRect>{QRect(0, 100, 1450, 300), QRect(0, 450, 1600, 100)}
                                                 << QPoint(1400, 100);
    }

    void sideWindowsStandBesideTheKeys()
    {
        QFETCH(QRect, keep);
        QFETCH(QList<QRect>, spare);
        QFETCH(QPoint, placed);
        QCOMPARE(placeBeside(QSize(200, 300), keep, QRect(0, 0, 1600, 1000), spare), placed);
    }

    void exerciseCountIgnoresTyping()
    {
        startWindow();
        TKonfig dialog(controller());
        dialog.show();
        QSpinBox* count = dialog.exerciseCount();
        count->setFocus();
        QTest::keyClicks(count, QStringLiteral("57"));
        QTest::keyClick(count, Qt::Key_Backspace);
        QCOMPARE(count->value(), 1);
        QTest::keyClick(count, Qt::Key_Up);
        QCOMPARE(count->value(), 2);
        count->setValue(500);
        QCOMPARE(count->value(), 159);
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
