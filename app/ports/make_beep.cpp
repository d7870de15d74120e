// Writes the alarm and key sound "P1.wav": two short tones, as a DSC set's buzzer sounds.
#include "app/ports/wave_synth.h"

#include <cstdio>
#include <fstream>
#include <iterator>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_beep OUTPUT.wav\n");
        return 2;
    }
    const auto high = tessaro::makeToneWave(2000, 90);
    const auto low = tessaro::makeToneWave(1600, 90);
    // Second tone's samples appended to the first file, header sizes patched.
    std::vector<std::uint8_t> wave = high;
    wave.insert(wave.end(), low.begin() + 44, low.end());
    const auto dataBytes = static_cast<std::uint32_t>(wave.size() - 44);
    const auto riffBytes = dataBytes + 36;
    for (int i = 0; i < 4; ++i) {
        wave[4 + i] = static_cast<std::uint8_t>((riffBytes >> (8 * i)) & 0xFF);
        wave[40 + i] = static_cast<std::uint8_t>((dataBytes >> (8 * i)) & 0xFF);
    }
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
    return out ? 0 : 1;
}
