#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro::speech {

/// Synthesised speech: 16-bit mono samples.
struct Audio {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;   ///< mono
    double seconds() const;
    bool empty() const;
};

struct VoiceOptions {
    int wordsPerMinute = 140;   ///< espeak-ng rate, 80..300 (values outside are clamped)
    int sentencePauseMs = 0;    ///< extra pause after each sentence (dictation), up to 10000
    std::string language = "en";  ///< the espeak-ng voice: "en", or "de" for inland radio
};

/// Speech synthesised into memory with espeak-ng, English unless the options ask for another voice. espeak-ng's state is global, so there is
/// one per program. Calls are serialised; synthesis never needs a sound device.
class Synthesiser {
public:
    static Synthesiser& instance();
    bool isAvailable() const;               ///< espeak-ng initialised with an English voice
    std::string unavailableReason() const;  ///< German, for the note shown once
    /// Whether espeak-ng has a voice for the language ("de"); looked up once per language.
    bool hasVoice(const std::string& language);
    /// The text spoken as written (see radioPronunciation() for radio figures); empty when
    /// speech is not available or the text has nothing to say.
    Audio synthesise(std::string_view text, const VoiceOptions& options = {});

    Synthesiser(const Synthesiser&) = delete;
    Synthesiser& operator=(const Synthesiser&) = delete;

private:
    Synthesiser();
    ~Synthesiser();
    void speak(const std::string& text, std::vector<std::int16_t>& samples);
    bool useVoice(const std::string& language);

    bool m_available = false;
    std::string m_reason;
    int m_sampleRate = 0;
    std::string m_voice = "en";
    std::map<std::string, bool> m_voices;
    std::mutex m_mutex;
};

} // namespace tessaro::speech
