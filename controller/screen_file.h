#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

/// Reads screen `name` (with its brackets) from the screen file: the first two lines of
/// every section headed exactly by that name (repeated sections continue the line count),
/// each line cut to 24 characters. A missing section gives two empty lines; nullopt means
/// the file could not be read.
std::optional<std::array<std::string, 2>> readScreen(const std::filesystem::path& file,
                                                     std::string_view name);

/// The same scan over text already in memory (the checker and the fuzz harness use it).
std::array<std::string, 2> scanScreen(std::string_view fileText, std::string_view name);

} // namespace tessaro
