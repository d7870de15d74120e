#pragma once
#include <cstdint>
#include <string_view>

/// Tolerant matching of typed answers: a Soundex variant over Windows-1252 bytes.
namespace tessaro {

/// 1-26 for A-Z, 27 Ä, 28 Ö, 29 Ü, 30 ß, after folding lower case (bit 5 cleared); else 0.
int letterNumber(unsigned char c);

/// Soundex digit 0-6 of a letter number (0 for vowels, H, W, Y, umlauts and non-letters).
int codeDigit(int letterNumber);

/// Letter number of the first byte in bits 16-20, then up to four digits in bits 12-15,
/// 8-11, 4-7 and 0-3. Zero digits are skipped and never separate two equal digits.
std::uint32_t phoneticCode(std::string_view text);

} // namespace tessaro
