// Widget tests of the exercise bar, the solution guide window and its menus, on the offscreen
// platform with a private program folder holding small exercise and guide files.
#include "app/tests/modal_watcher.h"
#include "app/window/config_dialog.h"
#include "app/window/controller_page.h"
#include "app/window/exercise_bar.h"
#include "app/window/guide_window.h"
#include "app/window/intro_page.h"
#include "app/window/main_window.h"
#include "exercises/guide_menu.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace tessaro;

namespace {

const QString kTestData = QStringLiteral(TESSARO_EXERCISE_TEST_DATA);

QStringList lines(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QList<QColor> colours(const QListWidget* list)
{
    QList<QColor> out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->foreground().color();
    return out;
}

const QColor kRed(0xFF, 0, 0), kBlue(0, 0, 0xFF), kBlack(0, 0, 0), kWhite(0xFF, 0xFF, 0xFF);

} // namespace

class ExercisesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TForm1> m_window;
    QString m_program;

    void startWindow()
    {
        const AppFolders folders{m_program, m_program + QStringLiteral("/cdu.ini"), m_dir->filePath(QStringLiteral("data"))};
        m_window = std::make_unique<TForm1>(folders);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::mouseClick(m_window->introPage()->controllerButton(), Qt::LeftButton);
    }
    ExerciseBar* bar() { return m_window->controllerPage()->exercises(); }
    void copyData(const char* from, const char* to)
    {
        QFile::remove(m_program + u'/' + QString::fromLatin1(to));
        QVERIFY(QFile::copy(kTestData + u'/' + QString::fromLatin1(from), m_program + u'/' + QString::fromLatin1(to)));
    }
    QStringList resultLines()
    {
        QWidget* result = bar()->resultWindow();
        if (!result || !result->isVisible())
            return {};
        return lines(result->findChild<QListWidget*>(QStringLiteral("checkLines")));
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_program = m_dir->filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(m_program));
        QVERIFY(QFile::copy(QStringLiteral(TESSARO_SHIPPED_SCREENS), m_program + QStringLiteral("/Option1.txt")));
        copyData("aufgabe.gms", "aufgabe.gms");
        copyData("wie.gms", "wie.gms");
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

    void buttonStatesThroughASeries()
    {
        startWindow();
        m_window->controller().state.MaxExercises = 2;
        bar()->setRandomSeed(1);
        // Idle: only the exercise button works, the list is empty
        QCOMPARE(bar()->FRGBut()->text(), QStringLiteral("DSC-Fragen"));
        QVERIFY(!bar()->EndFrg()->isEnabled());
        QVERIFY(!bar()->checkButton()->isEnabled());
        QVERIFY(!bar()->M3()->isEnabled());
        QCOMPARE(bar()->M3()->count(), 0);

        struct Step {
            const char* caption;
            bool endEnabled, checkEnabled, exerciseShown;
        };
        const Step steps[] = {
            {"Nächste Frage", true, true, true},
            {"Nächste Frage", true, true, true},
            {"DSC-Fragen", true, true, true},  // the series ends, the last exercise stays
        };
        QList<int> shown;
        for (const Step& step : steps) {
            QTest::mouseClick(bar()->FRGBut(), Qt::LeftButton);
            QCOMPARE(bar()->FRGBut()->text(), QString::fromUtf8(step.caption));
            QCOMPARE(bar()->EndFrg()->isEnabled(), step.endEnabled);
            QCOMPARE(bar()->checkButton()->isEnabled(), step.checkEnabled);
            QCOMPARE(bar()->M3()->count() > 0, step.exerciseShown);
            QVERIFY(bar()->M3()->isEnabled());
            shown << bar()->series().current();
        }
        QCOMPARE(shown[1] == shown[0], false);
        QCOMPARE(shown[2], shown[1]);
        QCOMPARE(resultLines(), QStringList{QStringLiteral("0 von 2 Aufgaben richtig gelöst")});

        QTest::mouseClick(bar()->EndFrg(), Qt::LeftButton);
        QCOMPARE(bar()->FRGBut()->text(), QStringLiteral("DSC-Fragen"));
        QVERIFY(!bar()->EndFrg()->isEnabled());
        QVERIFY(!bar()->checkButton()->isEnabled());
        QVERIFY(!bar()->M3()->isEnabled());
        QCOMPARE(bar()->M3()->count(), 0);
    }

    void wideAndNarrowListLayouts()
    {
        startWindow();
        QVERIFY(bar()->M3()->width() >= 501);
        bar()->LoadM3(1);
        QCOMPARE(lines(bar()->M3()), (QStringList{QStringLiteral(" "),
                                                  QStringLiteral("     Senden Sie einen Sicherheitsruf an alle Schiffe."),
                                                  QStringLiteral("     Arbeitskanal 16."),
                                                  QStringLiteral("     Priorität: safety"),
                                                  QStringLiteral("     Ihr Schiff: MS Lüneburg")}));
        QCOMPARE(colours(bar()->M3()), (QList<QColor>{kWhite, kRed, kBlue, kBlue, kBlue}));

        bar()->M3()->resize(500, bar()->M3()->height());
        bar()->LoadM3(3);
        QCOMPARE(lines(bar()->M3()), (QStringList{QStringLiteral("  Nur die erste Zeile."), QStringLiteral("   "),
                                                  QStringLiteral("   "), QStringLiteral("   ")}));
        QCOMPARE(colours(bar()->M3()), (QList<QColor>{kRed, kBlue, kBlue, kBlue}));
    }

    void checkAnswersItemByItemAndTheSeriesCounts()
    {
        startWindow();
        Controller& c = m_window->controller();
        c.state.MaxExercises = 1;
        // Only exercise 1 states a result; draw until it comes up
        copyData("aufgabe.gms", "aufgabe.gms");
        bar()->setRandomSeed(0);
        for (unsigned seed = 0; bar()->series().current() != 1 && seed < 50; ++seed) {
            bar()->EndFrgClick();
            bar()->setRandomSeed(seed);
            bar()->FRGButClick();
        }
        QCOMPARE(bar()->series().current(), 1);

        c.WriteI("CallWas", "TC0", "4");
        c.WriteI("CallWas", "Prio0", "urgency");
        c.WriteI("CallWas", "CH0", "CH16");
        QTest::mouseClick(bar()->checkButton(), Qt::LeftButton);
        QCOMPARE(resultLines(), (QStringList{QStringLiteral("Ruftyp: richtig"),
                                             QStringLiteral("Priorität: erwartet safety, gesendet urgency"),
                                             QStringLiteral("Arbeitskanal: richtig"),
                                             QStringLiteral("Aufgabe noch nicht richtig gelöst: 2 von 3 Punkten stimmen.")}));
        QCOMPARE(bar()->resultWindow()->windowTitle(), QStringLiteral("Prüfergebnis Aufgabe 1"));

        c.WriteI("CallWas", "Prio0", "safety");
        QTest::mouseClick(bar()->checkButton(), Qt::LeftButton);
        QCOMPARE(resultLines().last(), QStringLiteral("Aufgabe richtig gelöst."));
        QTest::mouseClick(bar()->FRGBut(), Qt::LeftButton);
        QCOMPARE(resultLines(), QStringList{QStringLiteral("1 von 1 Aufgaben richtig gelöst")});
    }

    void missingOrEmptyExerciseFileIsSaidInTheList_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QString() << QStringLiteral("Die Aufgabendatei „aufgabe.gms“ fehlt im Programmordner.");
        QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("Die Aufgabendatei „aufgabe.gms“ enthält keine Aufgaben.");
    }

    void missingOrEmptyExerciseFileIsSaidInTheList()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFile::remove(m_program + QStringLiteral("/aufgabe.gms"));
        if (!file.isNull()) {
            QFile empty(m_program + QStringLiteral("/aufgabe.gms"));
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        startWindow();
        QTest::mouseClick(bar()->FRGBut(), Qt::LeftButton);
        QCOMPARE(bar()->FRGBut()->text(), QStringLiteral("DSC-Fragen"));
        QVERIFY(!bar()->checkButton()->isEnabled());
        QVERIFY(lines(bar()->M3()).join(u'\n').contains(message));
        // The controller goes on working
        QVERIFY(m_window->controller().isKeyEnabled(Key::Rst));
    }

    void guideWindowShowsTheGuideInItsColoursAndSize()
    {
        startWindow();
        m_window->SHAW(5);
        TForm4* guide = m_window->guideWindow();
        QVERIFY(guide);
        QVERIFY(guide->isVisible());
        QCOMPARE(guide->windowTitle(), QStringLiteral("So geht's..."));
        QVERIFY(guide->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(m_window->openGuide(), 5);
        QCOMPARE(lines(guide->list()), (QStringList{QStringLiteral(" Selektivruf"), QStringLiteral(" Taste CALL drücken"),
                                                   QStringLiteral(" Anzeige: \"     selective call\"")}));
        QCOMPARE(colours(guide->list()), (QList<QColor>{kBlack, kRed, kBlue}));
        QCOMPARE(guide->size(), QSize(250, 400));
        QVERIFY(guide->list()->selectedItems().isEmpty());

        // A guide the file does not hold: an empty window of the default size that says so
        QPointer<TForm4> first = guide;
        m_window->SHAW(42);
        QVERIFY(first.isNull() || !first->isVisible());
        guide = m_window->guideWindow();
        QCOMPARE(guide->size(), QSize(200, 300));
        QCOMPARE(lines(guide->list()), QStringList{QStringLiteral(" Der Lösungsweg 42 steht nicht in der Lösungsdatei „wie.gms“.")});

        guide->close();
        QCOMPARE(m_window->openGuide(), 0);
    }

    void everyMenuEntryOpensItsGuide()
    {
        startWindow();
        QList<int> opened;
        for (const GuideMenuEntry& entry : guideMenuEntries()) {
            auto* action = m_window->findChild<QAction*>(QStringLiteral("guide%1").arg(entry.guide));
            QVERIFY2(action, entry.caption.data());
            QCOMPARE(action->text(), QString::fromUtf8(entry.caption));
            action->trigger();
            QCOMPARE(m_window->openGuide(), entry.guide);
            QVERIFY(m_window->guideWindow() && m_window->guideWindow()->isVisible());
            opened << entry.guide;
        }
        QCOMPARE(opened.size(), 42);
        // Only one guide window is ever open
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            open += w->isVisible() && qobject_cast<TForm4*>(w) ? 1 : 0;
        QCOMPARE(open, 1);
        // The tool-bar button closes the guide and drops the menu down
        m_window->findChild<QAction*>(QStringLiteral("solutionsAction"))->trigger();
        QCOMPARE(m_window->openGuide(), 0);
        QVERIFY(m_window->solutionsMenu()->isVisible());
        m_window->solutionsMenu()->close();
    }

    void oldMenuOperationOpensTheOldDistressGuides_data()
    {
        QTest::addColumn<int>("newGuide");
        QTest::addColumn<int>("oldGuide");
        QTest::newRow("undesignated") << 1 << 11;
        QTest::newRow("designated") << 2 << 22;
        QTest::newRow("all ships") << 3 << 3;
    }

    void oldMenuOperationOpensTheOldDistressGuides()
    {
        QFETCH(int, newGuide);
        QFETCH(int, oldGuide);
        startWindow();
        m_window->controller().WriteI("Konfig", "B", "1");
        m_window->controller().readConfiguration();
        m_window->findChild<QAction*>(QStringLiteral("guide%1").arg(newGuide))->trigger();
        QCOMPARE(m_window->openGuide(), oldGuide);
    }

    void configurationLimitsTheSeriesToTheExercisesThere()
    {
        startWindow();
        m_window->controller().WriteI("MaxFrage", "F", "5");
        TKonfig dialog(m_window->controller());
        QCOMPARE(dialog.exerciseCount()->maximum(), 3);
        QCOMPARE(dialog.exerciseCount()->value(), 3);
        dialog.exerciseCount()->setValue(2);
        dialog.accept();
        QFile file(m_program + QStringLiteral("/aufgabe.gms"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("[MaxFrage]\r\nF=2\r\n"));
        QCOMPARE(m_window->controller().state.MaxExercises, 2);
    }

    void backToIntroClosesTheGuideAndEndsTheSeries()
    {
        startWindow();
        m_window->SHAW(5);
        QTest::mouseClick(bar()->FRGBut(), Qt::LeftButton);
        m_window->findChild<QAction*>(QStringLiteral("backAction"))->trigger();
        QCOMPARE(m_window->openGuide(), 0);
        QCOMPARE(bar()->FRGBut()->text(), QStringLiteral("DSC-Fragen"));
        QCOMPARE(bar()->M3()->count(), 0);
    }
};

QTEST_MAIN(ExercisesTest)
#include "exercises_test.moc"
