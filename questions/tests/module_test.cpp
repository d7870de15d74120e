#include "questions/quarnel_api.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Closes whatever modal window the module shows: message boxes and the question window.
void closeModalWindows()
{
    if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible())
        w->close();
}

} // namespace

TEST(QuarnelModule, LoadsCallsAndUnloadsTwentyTimes)
{
    // Given a data folder with the built archive
    QTemporaryDir data;
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUARNEL_ARCHIVE), data.filePath(QStringLiteral("LRCSRCUBIDEMO.MDB"))));
    const QByteArray folder = data.path().toUtf8();
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &closeModalWindows);
    closer.start(30);

    for (int i = 0; i < 20; ++i) {
        // When the module is loaded, called (null folders on every fifth call) and unloaded
        QLibrary library(QStringLiteral(QUARNEL_MODULE));
        ASSERT_TRUE(library.load()) << library.errorString().toStdString();
        auto show = reinterpret_cast<ShowQuarnelFunction>(library.resolve("ShowQuarnel"));
        ASSERT_NE(show, nullptr);
        if (i % 5 == 4)
            show(nullptr, nullptr, nullptr);
        else
            show(nullptr, "/nonexistent", folder.constData());
        ASSERT_TRUE(library.unload()) << library.errorString().toStdString();

        // Then only the archive is left in the data folder
        EXPECT_EQ(QDir(data.path()).entryList(QDir::Files), QStringList{QStringLiteral("LRCSRCUBIDEMO.MDB")}) << i;
    }
    // And the host's event loop still runs without anything of the module
    QTimer::singleShot(50, qApp, &QApplication::quit);
    QApplication::exec();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
