#include "app/startup/app_folders.h"
#include "app/startup/single_instance.h"
#include "app/window/main_window.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tessaro"));

    tessaro::SingleInstance instance(QStringLiteral("Marvane"),
                                     QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    if (!instance.claim()) {
        instance.activateRunning();
        return 0;
    }

    QStringList problems;
    const tessaro::AppFolders folders = tessaro::prepareFolders(QCoreApplication::applicationDirPath(), problems);
    tessaro::TForm1 window(folders);
    QObject::connect(&instance, &tessaro::SingleInstance::activationRequested, &window, &tessaro::TForm1::bringToFront);
    window.show();
    window.reportProblems(problems);
    return QApplication::exec();
}
