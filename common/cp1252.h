#pragma once
#include <string>
#include <string_view>

/// Conversions at the boundary between the single-byte core (Windows-1252) and UTF-8
/// (Qt, JSON output, source files). Windows-1252 is not Latin-1: 0x80-0x9F differ.
namespace tessaro {

std::string cp1252ToUtf8(std::string_view text);
/// Characters that Windows-1252 cannot hold become '?'; malformed UTF-8 bytes too.
std::string utf8ToCp1252(std::string_view text);

} // namespace tessaro
