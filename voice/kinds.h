#pragma once
#include <string_view>
#include <vector>

namespace tessaro::voice {

/// How an element is recognised in a message. A new message kind is a new table of elements
/// over these rules, not new code.
enum class Rule {
    Words,        ///< one of `phrases`, `times` in a row (at least `minTimes`)
    CardWords,    ///< any card value of `fields`, `times` in a row; `phrases` when the card has none
    NameWithId,   ///< the card's name followed by its call sign or MMSI
    CallSign,     ///< the card's call sign, plain or spelled
    Mmsi,         ///< the card's MMSI, digits exact
    Position,     ///< the card's position (latitude and longitude, or distance and bearing from `place`)
    Nature,       ///< the card's nature of distress or urgency, by its words or a synonym
    Assistance,   ///< a request for the card's assistance
    Persons,      ///< the card's number of persons on board
    Time,         ///< the card's time (UTC)
    Cancel,       ///< `phrases` followed by the card's time
    Channel,      ///< "channel" and the card's channel
    Information,  ///< the card's safety information: what (`message`) and where (`position`)
    RiverKilometre,  ///< the card's `waterway` and its kilometre `km` ("Rhein-km 512")
    Gist,         ///< the card text of `fields`: all its figures and "*"-marked key words, else most of its words
};

enum class State { Ok, Missing, Wrong, Misplaced };

/// One element of a message kind. Hints are German; in hints and `say`, "{key}" stands for the
/// card's value of that key (see fillIn).
struct ElementSpec {
    std::string_view name{};          ///< the contract name, e.g. "signal-x3"
    std::string_view label{};         ///< German, for the element list
    Rule rule = Rule::Words;
    std::vector<std::string_view> phrases{};
    std::vector<std::string_view> fields{};
    int times = 1;
    int minTimes = 0;                 ///< fewer is wrong; 0: all `times`
    std::string_view requiredWhen{};  ///< "key=value": the element belongs to the message only then
    std::string_view say{};           ///< the element in the model message ({key} = card values)
    std::string_view missingHint{};
    std::string_view wrongHint{};
};

/// Words that are right in themselves but wrong where they stand: found, they put the blamed
/// element into `state` with `hint`.
struct Misuse {
    std::string_view phrase{};
    bool atEnd = false;  ///< counts only as the message's last words
    std::string_view element{};
    State state = State::Wrong;
    std::string_view hint{};
};

/// A message kind: the elements in the order they are spoken.
struct KindSpec {
    std::string_view id{};
    std::string_view title{};                      ///< German, for the card choice
    std::string_view language{};                   ///< the language the message is spoken in
    std::vector<std::string_view> requiredKeys{};  ///< card keys without which a card of this kind is unusable
    std::vector<ElementSpec> elements{};
    std::vector<Misuse> misuses{};
    std::string_view answer{};                     ///< the called station's answer, "" when nobody answers
    std::string_view category{};                   ///< inland: the traffic category the card's channel must belong to
};

/// The words of one radio language the rules need. Word lists are in canonical form.
struct NatureWords {
    std::string_view nature{};                ///< the card's value
    std::string_view said{};                  ///< as the model message says it
    std::vector<std::string_view> phrases{};  ///< what counts as naming it
};

struct Language {
    std::string_view id{};
    std::vector<std::string_view> fillers{};        ///< words and phrases that never count
    std::vector<NatureWords> natures{};
    std::vector<std::string_view> callSignWords{};  ///< words that introduce a call sign
    std::vector<std::string_view> mmsiWords{};      ///< words that introduce an MMSI
    std::vector<std::string_view> channelWords{};   ///< words that introduce a channel
    std::vector<std::string_view> personWords{};    ///< words that go with the number of persons
    std::vector<std::string_view> mileWords{};
    std::vector<std::string_view> kilometreWords{};  ///< words that introduce a river kilometre
    std::vector<std::string_view> directionWords{};
    std::string_view ofWord{};
    std::vector<std::string_view> requestWords{};   ///< words that ask for assistance
    std::vector<std::string_view> timeWords{};      ///< words that go with a time
    std::vector<std::string_view> ownWords{};       ///< frequent words of this language
    std::vector<std::string_view> otherWords{};     ///< frequent words of other languages trainees slip into
    std::string_view foreignNotice{};               ///< German, when a message is not in this language
};

/// An inland channel's traffic category (German name) and the output power allowed on it; an
/// empty name for a channel the inland service does not use.
struct TrafficCategory {
    std::string_view name{};
    std::string_view power{};
};
TrafficCategory inlandCategory(std::string_view channel);

const std::vector<KindSpec>& kinds();
const KindSpec* findKind(std::string_view id);
const Language& language(std::string_view id);

} // namespace tessaro::voice
