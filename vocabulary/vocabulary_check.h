#pragma once
#include <string>
#include <string_view>
#include <vector>

/// Validation of a vocabulary file before it is shipped.
namespace tessaro {

/// True when the text is valid UTF-8 and holds at least one multi-byte sequence: a
/// vocabulary file saved as UTF-8 instead of Windows-1252.
bool looksLikeUtf8(std::string_view text);

/// One message per problem, with its line number: empty file, UTF-8 instead of
/// Windows-1252, bytes Windows-1252 leaves undefined, control characters, empty lines
/// and an odd last line without partner. Empty when the file is sound.
std::vector<std::string> vocabularyProblems(const std::string& contents);

} // namespace tessaro
