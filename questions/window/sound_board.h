#pragma once
#include <QAudioDevice> // qsoundeffect.h needs the complete type
#include <QSoundEffect>

#include <array>
#include <memory>

namespace quarnel {

/// The seven sounds "SOUND1" ... "SOUND7" carried in the module, played asynchronously.
class SoundBoard {
public:
    SoundBoard();
    ~SoundBoard();
    SoundBoard(const SoundBoard&) = delete;
    SoundBoard& operator=(const SoundBoard&) = delete;

    /// True when the machine has an audio output; without one nothing is ever played.
    static bool hasOutput();
    void play(int number);
    void stop();

private:
    std::array<std::unique_ptr<QSoundEffect>, 7> m_effects;
};

} // namespace quarnel
