#pragma once
#include <stdexcept>

namespace tessaro {

/// The loudspeaker tone generator's limits. Returns normally for a playable tone and throws
/// std::range_error ("Bleeper: MSecs < -1", "Bleeper: Freq < 37", "Bleeper: Freq > 20000")
/// otherwise; a duration of -1 means "until silence is requested".
void checkToneRange(int frequencyHz, int durationMs, int minimumHz = 37);

} // namespace tessaro
