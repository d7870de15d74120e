#include "speech/synthesiser.h"

#include "speech/radio_speech.h"

#include <espeak-ng/espeak_ng.h>

#include <algorithm>

namespace tessaro::speech {
namespace {

int collect(short* wave, int count, espeak_EVENT* events)
{
    auto* samples = static_cast<std::vector<std::int16_t>*>(events ? events->user_data : nullptr);
    if (samples && wave && count > 0)
        samples->insert(samples->end(), wave, wave + count);
    return 0;
}

// Letters or digits of any script: blanks and punctuation alone say nothing.
bool hasSomethingToSay(std::string_view text)
{
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0x80)
            return true;
    }
    return false;
}

} // namespace

double Audio::seconds() const
{
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
}

bool Audio::empty() const
{
    return samples.empty();
}

Synthesiser& Synthesiser::instance()
{
    static Synthesiser synthesiser;
    return synthesiser;
}

Synthesiser::Synthesiser()
{
    // The data folder is espeak-ng's own choice (ESPEAK_DATA_PATH or its installed folder).
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak_ng_Initialize(&context) != ENS_OK) {
        espeak_ng_ClearErrorContext(&context);
        m_reason = "Die Sprachausgabe ist nicht verfügbar: die Sprachdaten von espeak-ng "
                   "(Paket espeak-ng-data) fehlen. Die Texte werden nur angezeigt.";
        return;
    }
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) {
        m_reason = "Die Sprachausgabe ist nicht verfügbar: espeak-ng ließ sich nicht starten. "
                   "Die Texte werden nur angezeigt.";
        return;
    }
    if (espeak_ng_SetVoiceByName("en") != ENS_OK) {
        m_reason = "Die Sprachausgabe ist nicht verfügbar: espeak-ng hat keine englische Stimme. "
                   "Die Texte werden nur angezeigt.";
        return;
    }
    espeak_SetSynthCallback(collect);
    m_sampleRate = espeak_ng_GetSampleRate();
    m_available = m_sampleRate > 0;
    if (!m_available)
        m_reason = "Die Sprachausgabe ist nicht verfügbar: espeak-ng liefert keinen Ton. "
                   "Die Texte werden nur angezeigt.";
}

Synthesiser::~Synthesiser()
{
    if (m_available)
        espeak_ng_Terminate();
}

bool Synthesiser::isAvailable() const
{
    return m_available;
}

std::string Synthesiser::unavailableReason() const
{
    return m_reason;
}

bool Synthesiser::hasVoice(const std::string& language)
{
    if (!m_available)
        return false;
    const std::lock_guard lock(m_mutex);
    const std::string current = m_voice;
    const bool found = useVoice(language);
    useVoice(current);
    return found;
}

// Switches espeak-ng to the language's voice (the caller holds the lock); false without one.
bool Synthesiser::useVoice(const std::string& language)
{
    const auto known = m_voices.find(language);
    if (known != m_voices.end() && !known->second)
        return false;
    if (language == m_voice)
        return true;
    const bool found = espeak_ng_SetVoiceByName(language.c_str()) == ENS_OK;
    m_voices[language] = found;
    if (found)
        m_voice = language;
    return found;
}

void Synthesiser::speak(const std::string& text, std::vector<std::int16_t>& samples)
{
    espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
    espeak_ng_Synchronize();
}

Audio Synthesiser::synthesise(std::string_view text, const VoiceOptions& options)
{
    Audio audio;
    if (!m_available || !hasSomethingToSay(text))
        return audio;
    const std::lock_guard lock(m_mutex);
    if (!useVoice(options.language))
        return audio;
    audio.sampleRate = m_sampleRate;
    espeak_ng_SetParameter(espeakRATE, std::clamp(options.wordsPerMinute, 80, 300), 0);
    if (options.sentencePauseMs <= 0) {
        speak(std::string(text), audio.samples);
        return audio;
    }
    const int pauseMs = std::min(options.sentencePauseMs, 10000);
    const auto pause = static_cast<std::size_t>(static_cast<long long>(m_sampleRate) * pauseMs / 1000);
    for (const auto& sentence : sentences(text)) {
        speak(sentence, audio.samples);
        audio.samples.insert(audio.samples.end(), pause, 0);
    }
    return audio;
}

} // namespace tessaro::speech
