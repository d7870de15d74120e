// Start-up of the program window: time from entering main to the first painted intro screen
// and to the painted controller screen, and the resident memory after opening the controller.
// Run under Xvfb (bench/startup.sh); the window is built exactly as the program builds it.
#include "app/panel/front_panel.h"
#include "app/startup/app_folders.h"
#include "app/window/controller_page.h"
#include "app/window/intro_page.h"
#include "app/window/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Records the time of the first paint of a widget.
class PaintProbe : public QObject {
public:
    PaintProbe(QWidget* widget, const QElapsedTimer& clock) : m_clock(clock) { widget->installEventFilter(this); }
    qint64 paintedAt = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && paintedAt < 0)
            paintedAt = m_clock.nsecsElapsed() / 1000;
        return false;
    }

private:
    const QElapsedTimer& m_clock;
};

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QTemporaryDir settings;
    QStringList problems;
    tessaro::AppFolders folders = tessaro::prepareFolders(QCoreApplication::applicationDirPath(), problems);
    folders.settingsFile = settings.filePath(QStringLiteral("cdu.ini"));
    QFile::copy(folders.program + QStringLiteral("/cdu.ini"), folders.settingsFile);

    tessaro::TForm1 window(folders);
    PaintProbe intro(window.introPage(), clock);
    PaintProbe panel(window.controllerPage()->frontPanel(), clock);
    window.show();
    if (!QTest::qWaitFor([&] { return intro.paintedAt >= 0; }, 5000)) {
        std::fprintf(stderr, "the intro screen was not painted\n");
        return 1;
    }
    const qint64 clickAt = clock.nsecsElapsed() / 1000;
    QTest::mouseClick(window.introPage()->controllerButton(), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return panel.paintedAt >= 0; }, 5000)) {
        std::fprintf(stderr, "the controller screen was not painted\n");
        return 1;
    }
    QTest::qWait(200);
    std::printf("first paint of the intro screen: %.1f ms\n", intro.paintedAt / 1000.0);
    std::printf("click to painted controller screen: %.1f ms\n", (panel.paintedAt - clickAt) / 1000.0);
    std::printf("resident memory with the controller open: %.1f MB\n", residentKiB() / 1024.0);
    return 0;
}
