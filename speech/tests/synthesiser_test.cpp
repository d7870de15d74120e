// Synthesis into memory only: nothing here plays sound.
#include "speech/radio_speech.h"
#include "speech/synthesiser.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace tessaro::speech;

namespace {

std::size_t wordCount(const std::string& text)
{
    std::istringstream in(text);
    std::size_t n = 0;
    for (std::string w; in >> w;)
        ++n;
    return n;
}

} // namespace

TEST(Synthesiser, EnglishVoiceIsAvailable)
{
    auto& synthesiser = Synthesiser::instance();
    ASSERT_TRUE(synthesiser.isAvailable()) << synthesiser.unavailableReason();
    EXPECT_EQ(synthesiser.unavailableReason(), "");
}

TEST(Synthesiser, SpeaksGermanWithTheGermanVoiceAndEnglishAgainAfterwards)
{
    auto& synthesiser = Synthesiser::instance();
    EXPECT_TRUE(synthesiser.hasVoice("de"));
    EXPECT_TRUE(synthesiser.hasVoice("en"));
    EXPECT_FALSE(synthesiser.hasVoice("tessaro-none"));
    const std::string text = "Hier ist Stadt Kaub. Ich bin bei Rhein-Kilometer 546. Kommen.";
    VoiceOptions german;
    german.language = "de";
    const Audio inGerman = synthesiser.synthesise(text, german);
    const Audio inEnglish = synthesiser.synthesise(text);
    ASSERT_FALSE(inGerman.empty());
    ASSERT_FALSE(inEnglish.empty());
    const double words = static_cast<double>(wordCount(text));
    EXPECT_GE(inGerman.seconds(), 0.15 * words);
    EXPECT_LE(inGerman.seconds(), 1.2 * words);
    // A voice espeak-ng does not have gives no audio and leaves the voice as it was (lengths vary
    // by a few milliseconds from one call to the next).
    VoiceOptions none;
    none.language = "tessaro-none";
    EXPECT_TRUE(synthesiser.synthesise(text, none).empty());
    EXPECT_NEAR(synthesiser.synthesise(text).seconds(), inEnglish.seconds(), 0.05 * inEnglish.seconds());
}

TEST(Synthesiser, LengthIsPlausibleForTheWords)
{
    const std::string texts[] = {
        "Mayday, mayday, mayday, this is Sea Star, Sea Star, Sea Star.",
        radioPronunciation("MMSI 211271430, position 53°33'N 006°33'E."),
        "Seelonce feenee. Out.",
        radioPronunciation("SECURITE SECURITE SECURITE, all stations, listen on channel 13."),
    };
    for (const auto& text : texts) {
        const Audio audio = Synthesiser::instance().synthesise(text);
        ASSERT_FALSE(audio.empty()) << text;
        EXPECT_EQ(audio.sampleRate, 22050) << text;
        const double words = static_cast<double>(wordCount(text));
        EXPECT_GE(audio.seconds(), 0.15 * words) << text;
        EXPECT_LE(audio.seconds(), 1.2 * words) << text;
    }
}

TEST(Synthesiser, RateChangesTheLengthAndIsClamped)
{
    auto& synthesiser = Synthesiser::instance();
    const std::string text = "This is Bremen Rescue Radio, received mayday.";
    const double slow = synthesiser.synthesise(text, {80, 0}).seconds();
    const double normal = synthesiser.synthesise(text, {140, 0}).seconds();
    const double fast = synthesiser.synthesise(text, {300, 0}).seconds();
    EXPECT_GT(slow, normal);
    EXPECT_GT(normal, fast);
    EXPECT_GT(slow, 2.5 * fast);
    // Rates outside 80..300 are clamped (espeak-ng itself would go up to 450). Its lengths vary
    // by a few milliseconds from one call to the next.
    EXPECT_NEAR(synthesiser.synthesise(text, {10, 0}).seconds(), slow, 0.02 * slow);
    EXPECT_NEAR(synthesiser.synthesise(text, {1000, 0}).seconds(), fast, 0.02 * fast);
}

TEST(Synthesiser, SentencePauseFollowsEverySentence)
{
    auto& synthesiser = Synthesiser::instance();
    const std::string text = "Mayday relay. All stations. Out.";
    const auto shortPause = synthesiser.synthesise(text, {140, 1});
    const auto longPause = synthesiser.synthesise(text, {140, 500});
    // Three sentences, each followed by 500 ms instead of 1 ms of silence; espeak-ng's own
    // lengths vary by a few milliseconds from one call to the next.
    EXPECT_NEAR(longPause.seconds() - shortPause.seconds(), 3 * 0.499, 0.1);
    // The pause is silence at the end.
    for (std::size_t i = longPause.samples.size() - 11025; i < longPause.samples.size(); ++i)
        ASSERT_EQ(longPause.samples[i], 0) << i;
}

TEST(Synthesiser, NothingToSayGivesNoAudio)
{
    auto& synthesiser = Synthesiser::instance();
    for (const char* text : {"", "   ", " ... , ! \n"})
        EXPECT_TRUE(synthesiser.synthesise(text).empty()) << '"' << text << '"';
    EXPECT_TRUE(synthesiser.synthesise(" . ", {140, 400}).empty());
    EXPECT_EQ(Audio{}.seconds(), 0.0);
}

TEST(Synthesiser, BrokenOrForeignTextDoesNotCrash)
{
    auto& synthesiser = Synthesiser::instance();
    const std::string texts[] = {
        "\xff\xfe broken \xc3 bytes \xed\xa0\x80",
        "Küstenfunkstelle Bremen, Seenotfall, Grüße",
        "海上遇险",
        std::string(2000, 'a'),
    };
    for (const auto& text : texts)
        synthesiser.synthesise(text, {300, 0});
    EXPECT_FALSE(synthesiser.synthesise("Over.").empty());  // still speaks afterwards
}
