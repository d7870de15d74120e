#include "questions/window/sound_board.h"

#include <QMediaDevices>
#include <QUrl>

namespace quarnel {

SoundBoard::SoundBoard() = default;

SoundBoard::~SoundBoard()
{
    stop();
}

bool SoundBoard::hasOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

void SoundBoard::play(int number)
{
    if (number < 1 || number > 7 || !hasOutput())
        return;
    auto& effect = m_effects[static_cast<std::size_t>(number - 1)];
    if (!effect) {
        // Created only when first needed: most runs play few of the sounds.
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(QString::fromUtf8("qrc:/quarnel/SOUND%1").arg(number)));
    }
    effect->play();
}

void SoundBoard::stop()
{
    for (auto& effect : m_effects)
        if (effect)
            effect->stop();
}

} // namespace quarnel
