#include "app/startup/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

namespace tessaro {
namespace {

QString userSuffix()
{
    return QLatin1Char('-') + QString::number(::getuid());
}

} // namespace

SingleInstance::SingleInstance(const QString& title, const QString& lockFolder, QObject* parent)
    : QObject(parent), m_serverName(title + userSuffix()), m_lockFolder(lockFolder)
{
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            Q_EMIT activationRequested();
        }
    });
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim()
{
    QDir().mkpath(m_lockFolder);
    m_lock = std::make_unique<QLockFile>(m_lockFolder + QStringLiteral("/SRC99876") + userSuffix() + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return false;
    }
    m_globalLock = std::make_unique<QLockFile>(
        m_lockFolder + QStringLiteral("/Global-SRC99876") + userSuffix() + QStringLiteral(".lock"));
    m_globalLock->setStaleLockTime(0);
    m_globalLock->tryLock(0);

    // A server file left by a killed instance refuses connections: clear it.
    if (!m_server.listen(m_serverName)) {
        QLocalServer::removeServer(m_serverName);
        m_server.listen(m_serverName);
    }
    return true;
}

bool SingleInstance::activateRunning()
{
    // The first instance may still be starting up: give it a moment to listen.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(100)) {
            socket.waitForDisconnected(500);
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

} // namespace tessaro
