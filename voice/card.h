#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro::voice {

/// A task card: the situation in German and the facts the radio message must carry.
struct Card {
    std::string kind;
    std::vector<std::string> task;               ///< the German situation, one entry per `task:` line
    std::map<std::string, std::string> values;   ///< every other `key: value`, keys lower case

    /// The value of `key`, or "" when the card does not have it.
    const std::string& value(std::string_view key) const;
    bool has(std::string_view key) const { return !value(key).empty(); }
};

/// A card as read from its file: `error` (German) is empty when the card can be used.
struct CardReading {
    Card card;
    std::string error;
};

/// Reads a task card (UTF-8, `key: value` per line, `#` starts a comment, unknown keys ignored)
/// and checks that it has every fact its kind needs, each in its form.
CardReading readCard(std::string_view text);

/// A card value as shown and said: without the "*" that marks the key words of a text checked by
/// its gist ("Ich möchte Sie an *Backbord* überholen").
std::string withoutMarks(std::string_view value);

/// The card's position (`53 33 N 006 33 E`) as it is written in a message: "53°33'N 006°33'E".
std::string writtenPosition(std::string_view cardPosition);

} // namespace tessaro::voice
