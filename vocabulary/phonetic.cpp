#include "vocabulary/phonetic.h"

namespace tessaro {

int letterNumber(unsigned char c)
{
    const unsigned char u = c & 0xDF;
    if (u >= 'A' && u <= 'Z')
        return u - 'A' + 1;
    switch (u) {
    case 0xC4: return 27; // Ä
    case 0xD6: return 28; // Ö
    case 0xDC: return 29; // Ü
    case 0xDF: return 30; // ß
    default: return 0;
    }
}

int codeDigit(int letterNumber)
{
    // Index 0 (no letter), then A-Z, Ä, Ö, Ü, ß.
    static constexpr int kDigits[31] = {
        0,
        0, 1, 2, 3, 0, 1, 2, 0, 0, 2, 2, 4, 5, 5, 0, 1, 2, 6, 2, 3, 0, 1, 0, 2, 0, 2, 0, 0, 0, 2};
    if (letterNumber < 0 || letterNumber > 30)
        return 0;
    return kDigits[letterNumber];
}

std::uint32_t phoneticCode(std::string_view text)
{
    if (text.empty())
        return 0;
    std::uint32_t code = static_cast<std::uint32_t>(letterNumber(static_cast<unsigned char>(text[0]))) << 16;
    int last = -1;
    int shift = 12;
    for (std::size_t i = 1; i < text.size() && shift >= 0; ++i) {
        const int digit = codeDigit(letterNumber(static_cast<unsigned char>(text[i])));
        if (digit == 0 || digit == last)
            continue;
        code |= static_cast<std::uint32_t>(digit) << shift;
        shift -= 4;
        last = digit;
    }
    return code;
}

} // namespace tessaro
