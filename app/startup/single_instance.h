#pragma once
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace tessaro {

/// One running program per user. The first instance holds the lock "SRC99876" and listens
/// under the program title; a later start asks it to come to the front and then ends.
/// The lock "Global\SRC99876" is also taken, only as a sign for other software.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    /// `title` names the local server, `lockFolder` holds the lock files (both get the user id).
    SingleInstance(const QString& title, const QString& lockFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    /// True when this process is the first instance (and now listens for later starts).
    bool claim();
    /// Asks the running instance to come to the front; false when none answered.
    bool activateRunning();

Q_SIGNALS:
    void activationRequested();

private:
    QString m_serverName;
    QString m_lockFolder;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLockFile> m_globalLock;
    QLocalServer m_server;
};

} // namespace tessaro
