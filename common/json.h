#pragma once
#include <string>
#include <string_view>

namespace tessaro {

/// Appends `utf8` as a JSON string literal: quotes, backslashes and control characters escaped.
/// The simulator's `show` line and the exercise check's verdict both print JSON this way.
void appendJsonString(std::string& out, std::string_view utf8);

} // namespace tessaro
