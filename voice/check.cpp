#include "voice/check.h"

#include "common/radio_words.h"
#include "voice/model.h"

#include <algorithm>
#include <optional>

namespace tessaro::voice {
namespace {

using radio::WordKind;

struct Token {
    std::string text;
    WordKind kind = WordKind::Word;
    std::size_t begin = 0;
    std::size_t end = 0;
};
using Pattern = std::vector<std::string>;

// Token indices [first, last).
struct Span {
    std::size_t first = 0;
    std::size_t last = 0;
};

// What a rule found from a start token on: the right thing, or something in its place that is wrong.
struct Finding {
    std::optional<Span> right;
    std::optional<Span> wrong;
};

// Takes a candidate: the right one ends the search (true), of wrong ones the first is kept.
bool settle(Finding& finding, Span span, bool right)
{
    if (right)
        finding.right = span;
    else if (!finding.wrong)
        finding.wrong = span;
    return right;
}

Pattern splitWords(std::string_view phrase)
{
    Pattern words;
    std::size_t start = 0;
    while (start < phrase.size()) {
        const std::size_t blank = std::min(phrase.find(' ', start), phrase.size());
        if (blank > start)
            words.emplace_back(phrase.substr(start, blank - start));
        start = blank + 1;
    }
    return words;
}

// Canonical words without the words that never count.
std::vector<Token> meaningfulWords(const std::vector<radio::Word>& words, const Language& lang)
{
    std::vector<Token> all;
    for (const radio::Word& word : words)
        all.push_back({word.text, word.kind, word.begin, word.end});
    std::vector<Pattern> fillers;
    for (std::string_view filler : lang.fillers)
        fillers.push_back(splitWords(filler));
    std::vector<Token> kept;
    for (std::size_t i = 0; i < all.size();) {
        std::size_t skip = 0;
        for (const Pattern& filler : fillers) {
            if (i + filler.size() > all.size())
                continue;
            bool same = true;
            for (std::size_t k = 0; k < filler.size() && same; ++k)
                same = all[i + k].kind == WordKind::Word && all[i + k].text == filler[k];
            if (same) {
                skip = filler.size();
                break;
            }
        }
        if (skip == 0)
            kept.push_back(std::move(all[i++]));
        else
            i += skip;
    }
    return kept;
}

std::vector<Token> meaningfulWords(std::string_view text, const Language& lang)
{
    return meaningfulWords(radio::canonicalWords(text), lang);
}

Pattern patternOf(std::string_view text, const Language& lang)
{
    Pattern words;
    for (Token& token : meaningfulWords(text, lang))
        words.push_back(std::move(token.text));
    return words;
}

std::string withoutLeadingZeros(const std::string& digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

bool isDigits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Channels and head counts compare as numbers: "06" is "6".
bool sameFigure(const std::string& text, const std::string& wantedWithoutZeros)
{
    return isDigits(text) && withoutLeadingZeros(text) == wantedWithoutZeros;
}

// Everything one check needs: the message's words, which of them an element has taken, the card.
class Matcher {
public:
    Matcher(const Card& card, const std::vector<radio::Word>& words, const Language& lang,
            const std::vector<const ElementSpec*>& elements)
        : m_card(card), m_lang(lang), m_tokens(meaningfulWords(words, lang)), m_used(m_tokens.size(), false),
          m_inPhrase(m_tokens.size(), false), m_callSignWords(phrasePatterns(lang.callSignWords)),
          m_mmsiWords(phrasePatterns(lang.mmsiWords)), m_timeWords(phrasePatterns(lang.timeWords))
    {
        // A proword of several words keeps its words: the MAYDAY of "SEELONCE MAYDAY" or
        // "RECEIVED MAYDAY" is not the MAYDAY that opens the message.
        for (const ElementSpec* element : elements)
            if (element->rule == Rule::Words)
                for (std::string_view phrase : element->phrases)
                    if (const Pattern proword = splitWords(phrase); proword.size() > 1)
                        for (std::size_t i = 0; i < m_tokens.size(); ++i)
                            if (at(i, proword))
                                std::fill(m_inPhrase.begin() + i, m_inPhrase.begin() + i + proword.size(), true);
    }

    const std::vector<Token>& tokens() const { return m_tokens; }
    void take(Span span) { std::fill(m_used.begin() + span.first, m_used.begin() + span.last, true); }

    Finding find(const ElementSpec& element, std::size_t from) const
    {
        switch (element.rule) {
        case Rule::Words: return repeated(phrasePatterns(element.phrases), element, from);
        case Rule::CardWords: return repeated(cardPatterns(element), element, from);
        case Rule::NameWithId: return nameWithId(from);
        case Rule::CallSign: return callSign(from);
        case Rule::Mmsi: return mmsi(from);
        case Rule::Position: return position(from);
        case Rule::Nature: return nature(from);
        case Rule::Assistance: return assistance(from);
        case Rule::Persons: return persons(from);
        case Rule::Time: return time(from);
        case Rule::Cancel: return cancel(element, from);
        case Rule::Channel: return channel(from);
        case Rule::Information: return information(from);
        case Rule::RiverKilometre: return riverKilometre(from);
        case Rule::Gist: return gist(element, from);
        }
        return {};
    }

    // Whether `pattern` stands at word `i` among the words no element has taken.
    bool at(std::size_t i, const Pattern& pattern) const
    {
        if (pattern.empty() || i + pattern.size() > m_tokens.size())
            return false;
        for (std::size_t k = 0; k < pattern.size(); ++k)
            if (m_used[i + k] || m_tokens[i + k].text != pattern[k])
                return false;
        return true;
    }

    // The first free place of any of `patterns` from `from` on.
    std::optional<Span> first(const std::vector<Pattern>& patterns, std::size_t from) const
    {
        for (std::size_t i = from; i < m_tokens.size(); ++i)
            for (const Pattern& pattern : patterns)
                if (at(i, pattern))
                    return Span{i, i + pattern.size()};
        return std::nullopt;
    }

private:
    static std::vector<Pattern> phrasePatterns(const std::vector<std::string_view>& phrases)
    {
        std::vector<Pattern> patterns;
        for (std::string_view phrase : phrases)
            patterns.push_back(splitWords(phrase));
        return patterns;
    }

    std::vector<Pattern> cardPatterns(const ElementSpec& element) const
    {
        std::vector<Pattern> patterns;
        for (std::string_view field : element.fields)
            if (m_card.has(field))
                patterns.push_back(patternOf(m_card.value(field), m_lang));
        if (patterns.empty())
            return phrasePatterns(element.phrases);
        return patterns;
    }

    // A word or name said `times` times in a row; fewer than `minTimes` is wrong.
    Finding repeated(const std::vector<Pattern>& patterns, const ElementSpec& element, std::size_t from) const
    {
        Finding finding;
        const int needed = element.minTimes > 0 ? element.minTimes : element.times;
        for (std::size_t i = from; i < m_tokens.size(); ++i)
            for (const Pattern& pattern : patterns) {
                if (!at(i, pattern) || (pattern.size() == 1 && m_inPhrase[i]))
                    continue;
                int count = 1;
                while (count < element.times && at(i + count * pattern.size(), pattern))
                    ++count;
                if (settle(finding, Span{i, i + count * pattern.size()}, count >= needed))
                    return finding;
            }
        return finding;
    }

    // The first free word from `from` on that the test accepts.
    template <typename Test>
    std::optional<std::size_t> firstWhere(std::size_t from, Test test) const
    {
        for (std::size_t i = from; i < m_tokens.size(); ++i)
            if (!m_used[i] && test(m_tokens[i], i))
                return i;
        return std::nullopt;
    }

    bool follows(std::size_t i, const std::vector<Pattern>& patterns) const
    {
        for (const Pattern& pattern : patterns) {
            if (i >= pattern.size() && std::equal(pattern.begin(), pattern.end(), m_tokens.begin() + (i - pattern.size()),
                                                  [](const std::string& a, const Token& b) { return a == b.text; }))
                return true;
        }
        return false;
    }

    bool isOneOf(const std::string& text, const std::vector<std::string_view>& words) const
    {
        return std::find(words.begin(), words.end(), text) != words.end();
    }

    Finding nameWithId(std::size_t from) const
    {
        const Pattern name = patternOf(m_card.value("name"), m_lang);
        const Pattern call = patternOf(m_card.value("callsign"), m_lang);
        const Pattern id = patternOf(m_card.value("mmsi"), m_lang);
        Finding finding;
        for (std::size_t i = from; i < m_tokens.size(); ++i) {
            if (!at(i, name))
                continue;
            for (std::size_t j = i + name.size(); j < std::min(i + name.size() + 5, m_tokens.size()); ++j)
                for (const Pattern* p : {&call, &id})
                    if (at(j, *p)) {
                        finding.right = Span{i, j + p->size()};
                        return finding;
                    }
            if (!finding.wrong)
                finding.wrong = Span{i, i + name.size()};
        }
        return finding;
    }

    // Call signs and MMSIs are strict: a wrong one said where the right one belongs is wrong,
    // even when the right one follows later in the message.
    static Finding earlierWins(Finding finding)
    {
        if (finding.right && finding.wrong && finding.wrong->first < finding.right->first)
            finding.right.reset();
        else if (finding.right)
            finding.wrong.reset();
        return finding;
    }

    Finding callSign(std::size_t from) const
    {
        const Pattern right = patternOf(m_card.value("callsign"), m_lang);
        Finding finding;
        finding.right = first({right}, from);
        if (auto i = firstWhere(from, [&](const Token& t, std::size_t k) {
                return follows(k, m_callSignWords) && t.kind != WordKind::Number && !at(k, right);
            }))
            finding.wrong = Span{*i, *i + 1};
        return earlierWins(finding);
    }

    bool knownMmsi(const std::string& digits) const
    {
        for (std::string_view key : {"mmsi", "distress-mmsi"})
            if (m_card.value(key) == digits)
                return true;
        return false;
    }

    Finding mmsi(std::size_t from) const
    {
        Finding finding;
        const std::string& own = m_card.value("mmsi");
        if (auto i = firstWhere(from, [&](const Token& t, std::size_t) { return t.text == own; }))
            finding.right = Span{*i, *i + 1};
        if (auto j = firstWhere(from, [&](const Token& t, std::size_t k) {
                return t.kind == WordKind::Number && !knownMmsi(t.text)
                    && (follows(k, m_mmsiWords) || t.text.size() >= 7);
            }))
            finding.wrong = Span{*j, *j + 1};
        return earlierWins(finding);
    }

    // Latitude and longitude, or "N miles <direction> of <place>".
    Finding position(std::size_t from) const
    {
        std::vector<std::string> card;
        for (Token& t : meaningfulWords(writtenPosition(m_card.value("position")), m_lang))
            card.push_back(std::move(t.text));
        Finding finding;
        for (std::size_t i = from; i < m_tokens.size(); ++i) {
            if (m_used[i])
                continue;
            if (m_tokens[i].kind == WordKind::Position) {
                std::size_t j = i + 1;
                while (j < std::min(i + 4, m_tokens.size()) && m_tokens[j].kind != WordKind::Position)
                    ++j;
                const bool pair = j < m_tokens.size() && m_tokens[j].kind == WordKind::Position;
                const Span span{i, pair ? j + 1 : i + 1};
                if (settle(finding, span,
                           pair && card.size() == 2 && m_tokens[i].text == card[0] && m_tokens[j].text == card[1]))
                    return finding;
                i = span.last - 1;
                continue;
            }
            if (auto bearing = fromPlace(i)) {
                if (bearing->right) {
                    finding.right = bearing->right;
                    return finding;
                }
                if (!finding.wrong)
                    finding.wrong = bearing->wrong;
            }
        }
        return finding;
    }

    std::optional<Finding> fromPlace(std::size_t i) const
    {
        if (m_tokens[i].kind != WordKind::Number)
            return std::nullopt;
        std::size_t j = i + 1;
        std::size_t mile = 0;
        for (const Pattern& pattern : phrasePatterns(m_lang.mileWords))
            if (at(j, pattern))
                mile = std::max(mile, pattern.size());
        if (mile == 0)
            return std::nullopt;
        j += mile;
        std::size_t directions = 0;
        while (j < m_tokens.size() && directions < 2 && isOneOf(m_tokens[j].text, m_lang.directionWords)) {
            ++j;
            ++directions;
        }
        if (directions == 0 || j >= m_tokens.size() || m_tokens[j].text != m_lang.ofWord)
            return std::nullopt;
        ++j;
        Finding finding;
        const Pattern place = patternOf(m_card.value("place"), m_lang);
        if (m_card.has("place") && at(j, place))
            finding.right = Span{i, j + place.size()};
        else
            finding.wrong = Span{i, std::min(j + 1, m_tokens.size())};
        return finding;
    }

    Finding nature(std::size_t from) const
    {
        Finding finding;
        for (const NatureWords& n : m_lang.natures) {
            std::vector<Pattern> patterns = phrasePatterns(n.phrases);
            // Longer phrases first, so that "man overboard" is taken whole.
            std::sort(patterns.begin(), patterns.end(), [](const Pattern& a, const Pattern& b) { return a.size() > b.size(); });
            const auto span = first(patterns, from);
            if (!span)
                continue;
            if (n.nature == m_card.value("nature")) {
                finding.right = span;
                return finding;
            }
            if (!finding.wrong || span->first < finding.wrong->first)
                finding.wrong = span;
        }
        return finding;
    }

    Finding assistance(std::size_t from) const
    {
        Finding finding;
        const auto i = firstWhere(from, [&](const Token& t, std::size_t) { return isOneOf(t.text, m_lang.requestWords); });
        if (!i)
            return finding;
        const Pattern wanted = patternOf(m_card.value("assistance"), m_lang);
        std::size_t last = *i + 1;
        for (std::size_t j = last; j < std::min(*i + 10, m_tokens.size()) && !m_used[j]; ++j)
            if (std::find(wanted.begin(), wanted.end(), m_tokens[j].text) != wanted.end())
                last = j + 1;
        finding.right = Span{*i, last};
        return finding;
    }

    Finding persons(std::size_t from) const
    {
        Finding finding;
        const std::string wanted = withoutLeadingZeros(m_card.value("persons"));
        for (std::size_t i = from; i < m_tokens.size(); ++i) {
            if (m_used[i] || !isOneOf(m_tokens[i].text, m_lang.personWords))
                continue;
            // The number stands just before the word ("4 persons") or shortly after it ("crew of 4").
            std::optional<std::size_t> number;
            for (std::size_t k = i; k > from && k + 2 > i && !number; --k)
                if (!m_used[k - 1] && m_tokens[k - 1].kind == WordKind::Number)
                    number = k - 1;
            for (std::size_t k = i + 1; k < std::min(i + 5, m_tokens.size()) && !number; ++k)
                if (!m_used[k] && m_tokens[k].kind == WordKind::Number)
                    number = k;
            if (!number)
                continue;
            if (settle(finding, Span{std::min(*number, i), std::max(*number, i) + 1},
                       sameFigure(m_tokens[*number].text, wanted)))
                break;
        }
        return finding;
    }

    bool nextToTimeWord(std::size_t k) const
    {
        return follows(k, m_timeWords)
            || (k + 1 < m_tokens.size() && isOneOf(m_tokens[k + 1].text, m_lang.timeWords));
    }

    Finding time(std::size_t from) const
    {
        Finding finding;
        const std::string& wanted = m_card.value("time");
        if (auto i = firstWhere(from, [&](const Token& t, std::size_t) { return t.text == wanted; }))
            finding.right = Span{*i, *i + 1};
        else if (auto j = firstWhere(from, [&](const Token& t, std::size_t k) {
                     return t.kind == WordKind::Number && t.text.size() == 4 && nextToTimeWord(k);
                 }))
            finding.wrong = Span{*j, *j + 1};
        return finding;
    }

    Finding cancel(const ElementSpec& element, std::size_t from) const
    {
        Finding finding;
        const auto phrase = first(phrasePatterns(element.phrases), from);
        if (!phrase)
            return finding;
        const std::string& wanted = m_card.value("time");
        for (std::size_t j = phrase->last; j < std::min(phrase->last + 10, m_tokens.size()); ++j)
            if (!m_used[j] && m_tokens[j].text == wanted) {
                finding.right = Span{phrase->first, j + 1};
                return finding;
            }
        finding.wrong = phrase;
        return finding;
    }

    Finding channel(std::size_t from) const
    {
        Finding finding;
        const std::string wanted = withoutLeadingZeros(m_card.value("channel"));
        for (std::size_t i = from; i + 1 < m_tokens.size(); ++i) {
            if (m_used[i] || m_used[i + 1] || !isOneOf(m_tokens[i].text, m_lang.channelWords)
                || m_tokens[i + 1].kind != WordKind::Number)
                continue;
            if (settle(finding, Span{i, i + 2}, sameFigure(m_tokens[i + 1].text, wanted)))
                break;
        }
        return finding;
    }

    // The safety information: at least half of the card's words for what, and the position for where.
    Finding information(std::size_t from) const
    {
        Finding finding;
        std::vector<std::string> what;
        for (std::string& word : patternOf(m_card.value("message"), m_lang))
            if (word.size() > 2 && std::find(what.begin(), what.end(), word) == what.end())
                what.push_back(std::move(word));
        std::size_t present = 0;
        std::optional<Span> range;
        for (const std::string& word : what)
            if (auto i = firstWhere(from, [&](const Token& t, std::size_t) { return t.text == word; })) {
                ++present;
                range = range ? Span{std::min(range->first, *i), std::max(range->last, *i + 1)} : Span{*i, *i + 1};
            }
        if (what.empty() || present * 2 < what.size())
            return finding;
        const Finding where = position(from);
        if (where.right) {
            finding.right = Span{std::min(range->first, where.right->first), std::max(range->last, where.right->last)};
        } else {
            const Span wrongWhere = where.wrong.value_or(*range);
            finding.wrong = Span{std::min(range->first, wrongWhere.first), std::max(range->last, wrongWhere.last)};
        }
        return finding;
    }

    // "Rhein-km 512", "Rheinkilometer 512,5", "km 22 im Wesel-Datteln-Kanal": the kilometre with
    // the waterway just before or after it. The right kilometre without the waterway is wrong:
    // every river counts its own kilometres.
    Finding riverKilometre(std::size_t from) const
    {
        Finding finding;
        const Pattern waterway = patternOf(m_card.value("waterway"), m_lang);
        const Pattern km = patternOf(m_card.value("km"), m_lang);
        if (waterway.empty() || km.size() != 1)
            return finding;
        for (std::size_t i = from; i + 1 < m_tokens.size(); ++i) {
            if (m_used[i] || m_used[i + 1] || m_tokens[i + 1].kind != WordKind::Number)
                continue;
            const std::string& word = m_tokens[i].text;
            const bool joined = waterway.size() == 1 && word.starts_with(waterway[0])
                && isOneOf(word.substr(waterway[0].size()), m_lang.kilometreWords);
            if (!joined && !isOneOf(word, m_lang.kilometreWords))
                continue;
            Span span{i, i + 2};
            bool named = joined;
            // Up to two words between the waterway and the kilometre: "im Rhein bei km 512".
            for (std::size_t gap = 0; !named && gap <= 2; ++gap) {
                if (i >= waterway.size() + gap && at(i - waterway.size() - gap, waterway)) {
                    span.first = i - waterway.size() - gap;
                    named = true;
                } else if (at(i + 2 + gap, waterway)) {
                    span.last = i + 2 + gap + waterway.size();
                    named = true;
                }
            }
            if (settle(finding, span, named && m_tokens[i + 1].text == km[0]))
                break;
        }
        return finding;
    }

    // A word of the message for a word of a card text: the same, or one the other's beginning of
    // at least five letters ("überhole" for "überholen", "backbordseitig" for "backbord").
    static bool sameStem(const std::string& said, const std::string& wanted)
    {
        const std::size_t shorter = std::min(said.size(), wanted.size());
        return said == wanted || (shorter >= 5 && said.compare(0, shorter, wanted, 0, shorter) == 0);
    }

    // A card text said in the trainee's own words. Its figures and its "*"-marked key words carry
    // the facts: all of them make it right, some of them or the other words without them wrong.
    // A text without either needs more than half of its words (longer than two letters).
    Finding gist(const ElementSpec& element, std::size_t from) const
    {
        Finding finding;
        if (element.fields.empty())
            return finding;
        std::vector<std::string> figures;
        std::vector<std::string> keys;
        std::vector<std::string> words;
        for (const std::string& piece : splitWords(m_card.value(element.fields.front()))) {
            const bool key = piece.find('*') != std::string::npos;
            for (Token& t : meaningfulWords(withoutMarks(piece), m_lang)) {
                auto& list = t.kind == WordKind::Number ? figures : key ? keys : words;
                if ((t.kind == WordKind::Number || key || t.text.size() > 2)
                    && std::find(list.begin(), list.end(), t.text) == list.end())
                    list.push_back(std::move(t.text));
            }
        }
        std::optional<Span> range;
        const auto count = [&](const std::vector<std::string>& wanted, bool stems) {
            std::size_t present = 0;
            for (const std::string& text : wanted)
                if (auto i = firstWhere(from, [&](const Token& t, std::size_t) {
                        return stems && t.kind == WordKind::Word ? sameStem(t.text, text) : t.text == text;
                    })) {
                    ++present;
                    range = range ? Span{std::min(range->first, *i), std::max(range->last, *i + 1)} : Span{*i, *i + 1};
                }
            return present;
        };
        const bool mostWords = count(words, true) * 2 > words.size();
        const std::size_t factsPresent = count(figures, false) + count(keys, true);
        const std::size_t facts = figures.size() + keys.size();
        if (!range)
            return finding;
        if (facts == 0 ? mostWords : factsPresent == facts)
            finding.right = range;
        else if (facts > 0 && (factsPresent > 0 || mostWords))
            finding.wrong = range;
        return finding;
    }

    const Card& m_card;
    const Language& m_lang;
    std::vector<Token> m_tokens;
    std::vector<bool> m_used;
    std::vector<bool> m_inPhrase;
    std::vector<Pattern> m_callSignWords;
    std::vector<Pattern> m_mmsiWords;
    std::vector<Pattern> m_timeWords;
};

std::size_t characterCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool soundsForeign(std::string_view message, const std::vector<radio::Word>& canonical, const Language& lang)
{
    // Radio languages are written in Latin letters: a text without any is in another script.
    if (std::none_of(message.begin(), message.end(), [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }))
        return true;
    std::size_t own = 0;
    std::size_t other = 0;
    std::size_t words = 0;
    for (const radio::Word& word : canonical) {
        ++words;
        own += std::find(lang.ownWords.begin(), lang.ownWords.end(), word.text) != lang.ownWords.end();
        other += std::find(lang.otherWords.begin(), lang.otherWords.end(), word.text) != lang.otherWords.end();
    }
    return other > own || (own == 0 && words >= 3);
}

// Elements found out of speaking order: all but the longest run of elements whose places rise.
std::vector<bool> outOfOrder(const std::vector<std::optional<std::size_t>>& places)
{
    const std::size_t n = places.size();
    std::vector<std::size_t> length(n, 0);
    std::vector<std::size_t> previous(n, n);
    std::size_t best = n;
    for (std::size_t i = 0; i < n; ++i) {
        if (!places[i])
            continue;
        length[i] = 1;
        for (std::size_t j = 0; j < i; ++j)
            if (places[j] && *places[j] < *places[i] && length[j] + 1 > length[i]) {
                length[i] = length[j] + 1;
                previous[i] = j;
            }
        if (best == n || length[i] > length[best])
            best = i;
    }
    std::vector<bool> out(n, false);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = places[i].has_value();
    for (std::size_t i = best; i < n; i = previous[i])
        out[i] = false;
    return out;
}

} // namespace

std::string_view stateName(State state)
{
    switch (state) {
    case State::Ok: return "ok";
    case State::Missing: return "missing";
    case State::Wrong: return "wrong";
    case State::Misplaced: return "misplaced";
    }
    return "missing";
}

CheckResult checkMessage(const Card& card, std::string_view message)
{
    CheckResult result;
    result.kind = card.kind;
    const KindSpec* kind = findKind(card.kind);
    if (!kind)
        return result;
    const Language& lang = language(kind->language);
    const std::vector<const ElementSpec*> wanted = elementsFor(card);
    for (const ElementSpec* rule : wanted)
        result.elements.push_back({std::string(rule->name), std::string(rule->label), State::Missing, {}, 0, 0,
                                   fillIn(rule->missingHint, card)});

    const std::size_t characters = characterCount(message);
    if (message.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        result.notice = "Die Meldung ist leer: schreiben Sie die Funkmeldung so, wie Sie sie sprechen würden.";
        return result;
    }
    if (characters > kMaxMessageCharacters) {
        result.notice = "Die Meldung ist zu lang (" + std::to_string(characters) + " Zeichen, höchstens "
                      + std::to_string(kMaxMessageCharacters) + "): eine Funkmeldung ist kurz.";
        return result;
    }
    const std::vector<radio::Word> words = radio::canonicalWords(message);
    if (soundsForeign(message, words, lang))
        result.notice = std::string(lang.foreignNotice);

    Matcher matcher(card, words, lang, wanted);
    const auto& tokens = matcher.tokens();
    std::vector<std::optional<std::size_t>> places(wanted.size());
    std::size_t cursor = 0;
    for (std::size_t e = 0; e < wanted.size(); ++e) {
        const ElementSpec& rule = *wanted[e];
        ElementResult& element = result.elements[e];
        Finding finding = matcher.find(rule, cursor);
        if (!finding.right && cursor > 0)
            if (Finding anywhere = matcher.find(rule, 0); anywhere.right)
                finding.right = anywhere.right;
        std::optional<Span> span = finding.right ? finding.right : finding.wrong;
        if (!span)
            continue;
        matcher.take(*span);
        element.found = std::string(message.substr(tokens[span->first].begin,
                                                   tokens[span->last - 1].end - tokens[span->first].begin));
        element.begin = tokens[span->first].begin;
        element.end = tokens[span->last - 1].end;
        if (finding.right) {
            element.state = State::Ok;
            element.hint.clear();
            places[e] = span->first;
            cursor = span->last;
        } else {
            element.state = State::Wrong;
            element.hint = fillIn(rule.wrongHint.empty() ? rule.missingHint : rule.wrongHint, card);
            cursor = std::max(cursor, span->last);
        }
    }

    const std::vector<bool> misplaced = outOfOrder(places);
    for (std::size_t e = 0; e < wanted.size(); ++e)
        if (misplaced[e]) {
            result.elements[e].state = State::Misplaced;
            result.elements[e].hint = std::string(wanted[e]->label) + " steht an der falschen Stelle";
        }

    for (const Misuse& misuse : kind->misuses) {
        const Pattern phrase = splitWords(misuse.phrase);
        std::optional<std::size_t> at;
        if (misuse.atEnd) {
            if (tokens.size() >= phrase.size()
                && std::equal(phrase.begin(), phrase.end(), tokens.end() - static_cast<std::ptrdiff_t>(phrase.size()),
                              [](const std::string& a, const Token& b) { return a == b.text; }))
                at = tokens.size() - phrase.size();
        } else {
            for (std::size_t i = 0; i + phrase.size() <= tokens.size() && !at; ++i)
                if (std::equal(phrase.begin(), phrase.end(), tokens.begin() + static_cast<std::ptrdiff_t>(i),
                               [](const std::string& a, const Token& b) { return a == b.text; }))
                    at = i;
        }
        if (!at)
            continue;
        for (std::size_t e = 0; e < wanted.size(); ++e)
            if (wanted[e]->name == misuse.element) {
                ElementResult& element = result.elements[e];
                element.state = misuse.state;
                element.hint = std::string(misuse.hint);
                element.begin = tokens[*at].begin;
                element.end = tokens[*at + phrase.size() - 1].end;
                element.found = std::string(message.substr(element.begin, element.end - element.begin));
            }
    }

    result.complete = std::all_of(result.elements.begin(), result.elements.end(), [](const ElementResult& e) {
        return e.state == State::Ok || e.state == State::Misplaced;
    });
    result.order = std::none_of(result.elements.begin(), result.elements.end(),
                                [](const ElementResult& e) { return e.state == State::Misplaced; });
    return result;
}

} // namespace tessaro::voice
