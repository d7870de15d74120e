#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// Finds every place where a screen file breaks its rules: display lines over 24
/// characters, more than two display lines, a header or "INDEX" with trailing blanks,
/// a section without "INDEX", a repeated section, lines not ended by CR LF, and screens
/// the controller needs but the file lacks. One line-numbered message per problem.
std::vector<std::string> checkScreenFile(std::string_view text);

} // namespace tessaro
