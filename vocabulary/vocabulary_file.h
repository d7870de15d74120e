#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The vocabulary file: Windows-1252 lines in pairs, the German line first. Lines end with
/// CR LF, LF or CR; a line is taken whole, blanks included.
namespace tessaro {

struct VocabularyPair {
    std::string german;
    std::string english;
};

/// A drawn pair with the phonetic codes of both words.
struct DrawnPair {
    VocabularyPair words;
    std::uint32_t germanCode = 0;
    std::uint32_t englishCode = 0;
};

/// Returns an index in 0 ... count - 1, uniformly; count is at least 1.
using RandomIndex = std::function<std::size_t(std::size_t count)>;

/// A generator seeded once from the clock and the system's entropy source.
RandomIndex defaultRandomIndex();

/// Splits file contents into lines; a final line without line end counts, a final line end
/// does not start another line.
std::vector<std::string> splitLines(const std::string& contents);

/// Number of lines, or nothing when the file cannot be read.
std::optional<std::size_t> countLines(const std::filesystem::path& file);

/// Picks a pair from the first lineCount / 2 pairs and reads it from the file; lines missing
/// at the end (the file shrank) read as empty. Nothing when the file cannot be read.
std::optional<DrawnPair> drawPair(const std::filesystem::path& file, std::size_t lineCount,
                                  const RandomIndex& random);

/// Every pair in file order; an odd last line comes with an empty English partner.
std::optional<std::vector<VocabularyPair>> readPairs(const std::filesystem::path& file);

/// List form: shown word, a tab, answer word.
std::string listLine(const std::string& shown, const std::string& answer);

/// Print form: shown word padded with blanks to 30 characters (longer words stay whole),
/// then "    >>>    ", then the answer word.
std::string printLine(const std::string& shown, const std::string& answer);

} // namespace tessaro
