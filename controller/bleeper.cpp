#include "controller/bleeper.h"

#include <string>

namespace tessaro {

void checkToneRange(int frequencyHz, int durationMs, int minimumHz)
{
    if (durationMs < -1)
        throw std::range_error("Bleeper: MSecs < -1");
    if (frequencyHz < minimumHz)
        throw std::range_error("Bleeper: Freq < " + std::to_string(minimumHz));
    if (frequencyHz > 20000)
        throw std::range_error("Bleeper: Freq > 20000");
}

} // namespace tessaro
