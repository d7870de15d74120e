#include "app/ports/wave_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaro {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5])
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

std::vector<std::uint8_t> makeToneWave(int frequencyHz, int durationMs, int sampleRate)
{
    const auto samples = static_cast<std::uint32_t>(std::max(0, durationMs) * static_cast<long>(sampleRate) / 1000);
    const std::uint32_t dataBytes = samples * 2;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);

    // 3 ms fades keep the loudspeaker from clicking at both ends.
    const double fade = std::max(1.0, sampleRate * 0.003);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double envelope = std::min({1.0, (i + 1) / fade, (samples - i) / fade});
        const double value = std::sin(2.0 * std::numbers::pi * frequencyHz * i / sampleRate);
        const auto sample = static_cast<std::int16_t>(std::lround(value * envelope * 0.5 * 32767));
        put16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

} // namespace tessaro
