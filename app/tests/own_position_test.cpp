// Widget test of the own-position dialog: it opens while the controller waits for the answer
// and the chosen button reaches the controller.
#include "app/panel/front_panel.h"
#include "app/tests/modal_watcher.h"
#include "app/window/controller_page.h"
#include "app/window/intro_page.h"
#include "app/window/main_window.h"
#include "app/window/own_position_dialog.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tessaro;

class OwnPositionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstChoiceIsPreselected()
    {
        TForm3 dialog;
        QCOMPARE(dialog.choice(), 1);
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        dialog.navigatorButton()->click();
        QCOMPARE(dialog.choice(), 2);
    }

    void digitFourWithoutPositionAsksAndTakesTheAnswer()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(QStringLiteral(TESSARO_SHIPPED_SCREENS), dir.filePath(QStringLiteral("Option1.txt"))));
        const AppFolders folders{dir.path(), dir.filePath(QStringLiteral("cdu.ini")), dir.filePath(QStringLiteral("data"))};
        TForm1 window(folders);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.introPage()->controllerButton(), Qt::LeftButton);

        ModalWatcher watcher;
        int asked = 0;
        watcher.onDialog = [&](QDialog* d) {
            auto* form = qobject_cast<TForm3*>(d);
            QVERIFY(form);
            ++asked;
            form->navigatorButton()->click();
            form->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        };
        window.controller().WriteI("PositionGPS", "1", "");
        Q_EMIT window.controllerPage()->frontPanel()->keyPressed(Key::Digit4);
        QTRY_COMPARE(asked, 1);
        QTRY_COMPARE(window.controller().panel.openChoice, ChoiceDialog::None);
        QCOMPARE(window.controller().display.MainDisplay.line(0), std::string("    53:33N   006:33E"));
    }
};

QTEST_MAIN(OwnPositionTest)
#include "own_position_test.moc"
