// Runs with espeak-ng pointed at an empty data folder (see speech/CMakeLists.txt).
#include "speech/synthesiser.h"

#include <gtest/gtest.h>

using namespace tessaro::speech;

TEST(WithoutVoice, UnavailableWithAGermanReasonAndNoAudio)
{
    auto& synthesiser = Synthesiser::instance();
    EXPECT_FALSE(synthesiser.isAvailable());
    EXPECT_NE(synthesiser.unavailableReason().find("Sprachausgabe ist nicht verfügbar"), std::string::npos)
        << synthesiser.unavailableReason();
    const Audio audio = synthesiser.synthesise("Mayday, mayday, mayday.");
    EXPECT_TRUE(audio.empty());
    EXPECT_EQ(audio.seconds(), 0.0);
    EXPECT_FALSE(synthesiser.hasVoice("de"));
}
