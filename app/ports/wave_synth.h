#pragma once
#include <cstdint>
#include <vector>

namespace tessaro {

/// A complete RIFF/WAVE file (16-bit mono PCM) holding a sine tone with short fades, so
/// that it starts and ends without a click.
std::vector<std::uint8_t> makeToneWave(int frequencyHz, int durationMs, int sampleRate = 22050);

} // namespace tessaro
