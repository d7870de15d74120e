// Tests of the folder set-up and the single-instance rule.
#include "app/startup/app_folders.h"
#include "app/startup/single_instance.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace tessaro;

namespace {

// A failed open makes QVERIFY record the failure and return from this helper only, so the calling
// test carries on and fails later on its own checks.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Returns an empty array when the file cannot be opened, so a missing file never matches expected
// non-empty content.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private:
    // One temporary folder serves every test function of this object. Each test therefore creates
    // its own program folder (program1 to program4), while the config and shared folders set in
    // init are reused across tests.
    QTemporaryDir m_dir;
    QString path(const char* name) { return m_dir.filePath(QString::fromLatin1(name)); }

private Q_SLOTS:
    // Runs before every test function. It restores the environment here because
    // unusableDataFolderIsReportedNotFatal overrides the data folder variable, and that value must
    // not leak into later tests.
    void init()
    {
        qputenv("TESSARO_CONFIG_FOLDER", QFile::encodeName(path("config")));
        qputenv("TESSARO_DATA_FOLDER", QFile::encodeName(path("shared")));
        qunsetenv("TESSARO_PROGRAM_FOLDER");
    }

    void settingsBesideAWritableProgram()
    {
        QDir().mkpath(path("program1"));
        QStringList problems;
        const AppFolders folders = prepareFolders(path("program1"), problems);
        QCOMPARE(folders.program, path("program1"));
        QCOMPARE(folders.settingsFile, path("program1/cdu.ini"));
        QVERIFY(problems.isEmpty());
        QVERIFY(QDir().exists(folders.sharedData));
    }

    void settingsSeededIntoConfigWhenProgramIsReadOnly()
    {
        // The root user ignores permission bits, so the read-only program folder would still be
        // writable and the test would not exercise the fallback.
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QDir().mkpath(path("program2"));
        writeFile(path("program2/cdu.ini"), "[Konfig]\nTYP=0\n");
        // Owner read and execute only: the existing cdu.ini stays readable, but the folder rejects
        // new or changed files.
        QFile::setPermissions(path("program2"), QFile::ReadOwner | QFile::ExeOwner);
        QStringList problems;
        const AppFolders folders = prepareFolders(path("program2"), problems);
        // Write permission is given back before any check can fail and end the test early. Without
        // it, the temporary folder could not be removed afterwards.
        QFile::setPermissions(path("program2"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(folders.settingsFile, path("config/cdu.ini"));
        QCOMPARE(readFile(folders.settingsFile), QByteArray("[Konfig]\nTYP=0\n"));
        QVERIFY(problems.isEmpty());
    }

    void questionArchiveCopiedOnlyWhenMissing()
    {
        QDir().mkpath(path("program3"));
        writeFile(path("program3/LRCSRCUBIDEMO.MDB"), "shipped");
        writeFile(path("program3/Tessaro.html"), "help");
        QStringList problems;
        // Given no archive and no help in the shared folder, When the program starts, Then both are copied
        AppFolders folders = prepareFolders(path("program3"), problems);
        QCOMPARE(readFile(folders.sharedData + QStringLiteral("/LRCSRCUBIDEMO.MDB")), QByteArray("shipped"));
        QCOMPARE(readFile(folders.sharedData + QStringLiteral("/Tessaro.html")), QByteArray("help"));
        // Given an archive already there, When the program starts again, Then it stays
        writeFile(folders.sharedData + QStringLiteral("/LRCSRCUBIDEMO.MDB"), "user's copy");
        // The same problems list is reused, so the isEmpty check below covers both runs.
        folders = prepareFolders(path("program3"), problems);
        QCOMPARE(readFile(folders.sharedData + QStringLiteral("/LRCSRCUBIDEMO.MDB")), QByteArray("user's copy"));
        QVERIFY(problems.isEmpty());
    }

    void unusableDataFolderIsReportedNotFatal()
    {
        // A plain file at "blocker" makes the path blocker/SRC impossible to create as a folder.
        writeFile(path("blocker"), "a file where a folder should be");
        qputenv("TESSARO_DATA_FOLDER", QFile::encodeName(path("blocker/SRC")));
        QDir().mkpath(path("program4"));
        QStringList problems;
        const AppFolders folders = prepareFolders(path("program4"), problems);
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().contains(QStringLiteral("Datenordner")));
        QCOMPARE(folders.settingsFile, path("program4/cdu.ini"));
    }

    void secondStartActivatesTheFirst()
    {
        // The process ID in the title keeps concurrent test runs from claiming the same instance.
        const QString title = QStringLiteral("TessaroTest%1").arg(QCoreApplication::applicationPid());
        SingleInstance first(title, path("locks"));
        QVERIFY(first.claim());
        QSignalSpy activated(&first, &SingleInstance::activationRequested);

        // When a second instance starts, Then it may not run and the first is asked to the front
        SingleInstance second(title, path("locks"));
        QVERIFY(!second.claim());
        QVERIFY(second.activateRunning());
        // QTRY_COMPARE keeps processing events until the count matches or a timeout ends the wait,
        // so a signal that arrives later through the event loop is still counted.
        QTRY_COMPARE(activated.size(), 1);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
