// The shipped cards as the trainer speaks them: model message and station answer in radio
// pronunciation, synthesised into memory (nothing here plays sound).
#include "speech/radio_speech.h"
#include "speech/synthesiser.h"
#include "voice/card_folder.h"
#include "voice/model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tessaro::voice {
namespace {

// English figures are said digit by digit in radio form; the German voice reads inland figures as
// German numbers itself, and spells the call sign.
TEST(SpokenCards, EveryFigureIsSaidInRadioFormAndTheAudioFitsTheWords)
{
    auto& synthesiser = speech::Synthesiser::instance();
    if (!synthesiser.isAvailable())
        GTEST_SKIP() << synthesiser.unavailableReason();
    std::set<std::string> kindsDone;
    for (const NamedCard& named : readCardFolder(TESSARO_SHIPPED_CARDS).cards) {
        if (!kindsDone.insert(named.card.kind).second)
            continue;
        speech::VoiceOptions options;
        options.language = findKind(named.card.kind)->language;
        for (const std::string& text : {modelMessage(named.card), stationAnswer(named.card)}) {
            if (text.empty())
                continue;
            const std::string said = speech::radioPronunciation(text, options.language);
            if (options.language == "en") {
                EXPECT_TRUE(std::none_of(said.begin(), said.end(), [](char c) { return c >= '0' && c <= '9'; }))
                    << named.id << ": " << said;
            } else if (named.card.has("callsign")) {
                EXPECT_EQ(said.find(named.card.value("callsign")), std::string::npos) << named.id << ": " << said;
            }
            EXPECT_EQ(said.find("°"), std::string::npos) << named.id << ": " << said;
            const speech::Audio audio = synthesiser.synthesise(said, options);
            ASSERT_FALSE(audio.empty()) << named.id;
            const double words = static_cast<double>(std::count(said.begin(), said.end(), ' ') + 1);
            EXPECT_GE(audio.seconds(), 0.15 * words) << named.id << ": " << said;
            EXPECT_LE(audio.seconds(), 1.2 * words) << named.id << ": " << said;
        }
    }
    EXPECT_EQ(kindsDone.size(), kinds().size());
}

} // namespace
} // namespace tessaro::voice
