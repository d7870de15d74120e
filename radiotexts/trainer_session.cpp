#include "radiotexts/trainer_session.h"

#include "radiotexts/spoken_text.h"

#include <algorithm>

namespace tessaro::radiotexts {

TrainerSession::TrainerSession(RadioText text, bool examMode, bool withDictation)
    : m_text(std::move(text))
    , m_examMode(examMode)
    , m_withDictation(withDictation)
    , m_sentences(hasDictation() ? dictationSentences(m_text.text) : std::vector<std::string>{})
{
}

bool TrainerSession::canReadWhole() const
{
    return hasDictation() && (!m_examMode || m_readings < kExamReadings);
}

bool TrainerSession::startWholeReading()
{
    if (!canReadWhole())
        return false;
    ++m_readings;
    return true;
}

DictationResult TrainerSession::checkDictation(std::string_view answer)
{
    m_dictation = radiotexts::checkDictation(m_text.text, answer);
    return *m_dictation;
}

void TrainerSession::startTranslationClock()
{
    m_clockStarted = m_clockStarted || m_examMode;
}

void TrainerSession::elapse(long milliseconds)
{
    if (m_clockStarted && milliseconds > 0)
        m_elapsed = std::min(kTranslationMilliseconds, m_elapsed + milliseconds);
}

long TrainerSession::remainingMilliseconds() const
{
    return kTranslationMilliseconds - m_elapsed;
}

TranslationResult TrainerSession::checkTranslation(std::string_view answer)
{
    m_translation = radiotexts::checkTranslation(m_text, answer);
    return *m_translation;
}

std::string clockText(long milliseconds)
{
    const long seconds = std::max(0L, (milliseconds + 999) / 1000);
    const auto two = [](long value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return two(seconds / 60) + ":" + two(seconds % 60);
}

} // namespace tessaro::radiotexts
