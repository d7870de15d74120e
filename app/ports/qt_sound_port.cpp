#include "app/ports/qt_sound_port.h"

#include "app/ports/wave_synth.h"
#include "controller/bleeper.h"

#include <QDir>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

namespace tessaro {

QtSoundPort::QtSoundPort() = default;
QtSoundPort::~QtSoundPort() = default;

bool QtSoundPort::hasOutput() const
{
    // QSoundEffect reports no error without a device, so ask for outputs ourselves.
    return !QMediaDevices::audioOutputs().isEmpty();
}

void QtSoundPort::playWave(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    if (!hasOutput() || !QFileInfo::exists(file))
        return;
    if (!m_wave || m_wave->source() != QUrl::fromLocalFile(file)) {
        m_wave = std::make_unique<QSoundEffect>();
        m_wave->setSource(QUrl::fromLocalFile(file));
    }
    m_wave->play();
}

void QtSoundPort::tone(int frequencyHz, int durationMs)
{
    checkToneRange(frequencyHz, durationMs);
    if (!hasOutput() || frequencyHz <= 0 || durationMs <= 0)
        return;
    if (!m_tone || frequencyHz != m_toneFrequency || durationMs != m_toneDuration) {
        auto file = std::make_unique<QTemporaryFile>();
        file->setFileTemplate(QDir::tempPath() + QStringLiteral("/tessaro-tone-XXXXXX.wav"));
        if (!file->open())
            return;
        const auto wave = makeToneWave(frequencyHz, durationMs);
        file->write(reinterpret_cast<const char*>(wave.data()), static_cast<qint64>(wave.size()));
        file->flush();
        m_tone = std::make_unique<QSoundEffect>();
        m_tone->setSource(QUrl::fromLocalFile(file->fileName()));
        m_toneFile = std::move(file);
        m_toneFrequency = frequencyHz;
        m_toneDuration = durationMs;
    }
    m_tone->play();
}

void QtSoundPort::silence()
{
    if (m_tone)
        m_tone->stop();
}

} // namespace tessaro
