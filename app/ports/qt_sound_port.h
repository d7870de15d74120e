#pragma once
#include "controller/ports.h"

#include <QSoundEffect>
#include <QTemporaryFile>

#include <memory>

namespace tessaro {

/// Plays the controller's sounds with QSoundEffect: wave files from the program folder and
/// the loudspeaker tone, synthesised once into a temporary wave file. Silent when the
/// machine has no audio output.
class QtSoundPort : public SoundPort {
public:
    QtSoundPort();
    ~QtSoundPort() override;

    void playWave(const std::string& path) override;
    void tone(int frequencyHz, int durationMs) override;
    void silence() override;

    /// True when there is an audio output to play on.
    bool hasOutput() const;

private:
    std::unique_ptr<QSoundEffect> m_wave;
    std::unique_ptr<QSoundEffect> m_tone;
    std::unique_ptr<QTemporaryFile> m_toneFile;
    int m_toneFrequency = 0;
    int m_toneDuration = 0;
};

} // namespace tessaro
