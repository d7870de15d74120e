#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// Compares names of sections and keys as the profile interface does: case-insensitive over
/// single-byte Windows-1252 text (ASCII letters and the accented letters of the code page).
char foldCp1252(char c);
std::string foldName(std::string_view name);

/// The parsed text of an INI file, kept line by line so that writing one value reproduces every
/// other line exactly (comments, garbage lines, blank lines, spacing, section order).
///
/// Parsing rules (those of the classic profile interface):
/// - lines end at LF, CR LF or a lone CR; a missing final line end is fine;
/// - a line whose first non-blank character is '[' and that holds a ']' is a section header;
///   the name is the text between the '[' and the last ']', trimmed; text after it is ignored;
/// - inside a section, a line holding '=' is a key line: the key is the trimmed text before the
///   first '=', the value the text after it without the blanks around it (other control
///   characters stay part of the value); any other line is kept but means nothing;
/// - lines before the first section are kept but never read;
/// - the first section of a name is the one read and written; within it, the first key line
///   of a name.
/// Names are trimmed of every character with a code up to 32, values of blanks only.
/// Serialising ends every line with CR LF.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view text) { parse(text); }

    void parse(std::string_view text);
    void clear();
    std::string serialize() const;

    /// The value of a key without its surrounding blanks; false when the section or the key
    /// is missing. Names are trimmed and compared case-insensitively. The view lives until the
    /// next change.
    bool lookup(std::string_view section, std::string_view key, std::string_view& value) const;

    enum class SetResult { Changed, Unchanged, InvalidName };
    /// Sets a key's value exactly as given (cut at its first line break, since one line holds
    /// one value). Creates section and key as needed; an existing key keeps the spelling of its
    /// name. Unchanged when the key already reads as the value without its surrounding blanks.
    /// InvalidName when the names cannot be written as a line that reads back the same (a line
    /// break in either, or a key holding '=' or starting with '['): nothing is changed then.
    SetResult set(std::string_view section, std::string_view key, std::string_view value);

    static bool validSectionName(std::string_view trimmedName);
    static bool validKeyName(std::string_view trimmedName);

    /// Every (section, key) pair that reads, in file order (first occurrences only), for tests.
    std::vector<std::pair<std::string, std::string>> readableKeys() const;
    std::size_t lineCount() const;

private:
    struct Line {
        std::string text;      // the line without its line end
        std::string folded;    // folded key name (key lines only)
        std::uint32_t valueBegin = 0;  // value without its blanks, within text (key lines only)
        std::uint32_t valueEnd = 0;
        bool isKey = false;
        std::string_view value() const { return std::string_view(text).substr(valueBegin, valueEnd - valueBegin); }
    };
    struct Section {
        std::string header;    // the header line as read or written; empty for the preamble
        std::string folded;    // folded trimmed name
        bool preamble = false;
        std::vector<Line> lines;
    };

    static Line makeLine(std::string text, bool inSection);
    Section* findSection(std::string_view foldedName);
    const Section* findSection(std::string_view foldedName) const;
    static Line* findKey(Section& s, std::string_view foldedKey);
    static const Line* findKey(const Section& s, std::string_view foldedKey);

    std::vector<Section> m_sections;
    std::size_t m_textSize = 0;  // estimate for serialize()
};

} // namespace tessaro
