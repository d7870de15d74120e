#pragma once
#include <QString>
#include <QStringList>

namespace tessaro {

/// Where the program finds its data and keeps its settings.
struct AppFolders {
    /// Folder of the executable (read-only data: screens, pictures, sounds, the question module).
    QString program;
    /// The settings and device memory file cdu.ini.
    QString settingsFile;
    /// Per-user data folder handed to the question module (".../Veldmark/SRC").
    QString sharedData;
};

/// Resolves the folders and prepares them: cdu.ini beside the program when that folder is
/// writable, otherwise in the user's configuration folder seeded from the shipped copy; the
/// shared data folder is created and receives the question archive when it lacks it.
/// TESSARO_PROGRAM_FOLDER, TESSARO_CONFIG_FOLDER and TESSARO_DATA_FOLDER override the
/// program folder, the fallback folder of cdu.ini and the shared data folder.
/// Problems are appended to `problems` as German messages; the program goes on regardless.
AppFolders prepareFolders(const QString& executableFolder, QStringList& problems);

} // namespace tessaro
