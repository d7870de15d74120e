/*
 * Builds a card's model message and the called station's answer from the kind tables. elementsFor
 * keeps the kind's elements whose requiredWhen holds for the card, modelMessage joins their `say`
 * texts with single spaces, and fillIn replaces each "{key}" with a value derived from the card.
 * An unknown kind gives no elements and so an empty message.
 */
#include "voice/model.h"

#include "voice/kinds.h"

namespace tessaro::voice {
namespace {

// A few keys are computed, not read: position is written out, nature takes the language's spoken
// form, distress falls back from name to MMSI to call sign, and date-time prefixes the date when
// there is one.
std::string derived(std::string_view key, const Card& card)
{
    if (key == "position")
        return writtenPosition(card.value("position"));
    if (key == "nature") {
        const Language& lang = language(findKind(card.kind) ? findKind(card.kind)->language : "");
        for (const NatureWords& n : lang.natures)
            if (n.nature == card.value("nature"))
                return std::string(n.said);
        // A nature the language does not list is said as its card value.
        return card.value("nature");
    }
    if (key == "distress") {
        if (card.has("distress-name"))
            return card.value("distress-name");
        if (card.has("distress-mmsi"))
            return "MMSI " + card.value("distress-mmsi");
        if (card.has("distress-callsign"))
            return "call sign " + card.value("distress-callsign");
        return "unidentified vessel";
    }
    if (key == "date-time")
        return card.has("date") ? card.value("date") + " " + card.value("time") : card.value("time");
    return withoutMarks(card.value(key));
}

bool elementBelongs(std::string_view requiredWhen, const Card& card)
{
    if (requiredWhen.empty())
        return true;
    const std::size_t eq = requiredWhen.find('=');
    // For "key=value", the element belongs only when the card's value of key equals value exactly.
    return card.value(requiredWhen.substr(0, eq)) == requiredWhen.substr(eq + 1);
}

} // namespace

std::string fillIn(std::string_view text, const Card& card)
{
    std::string out;
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        // Without a '}' after the '{', the rest of the text is copied unchanged, so "a {b" stays
        // "a {b".
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            out += text;
            break;
        }
        out += text.substr(0, open);
        out += derived(text.substr(open + 1, close - open - 1), card);
        // Skips past the '}', so "{name} here" becomes the derived name followed by " here".
        text.remove_prefix(close + 1);
    }
    return out;
}

std::vector<const ElementSpec*> elementsFor(const Card& card)
{
    std::vector<const ElementSpec*> elements;
    if (const KindSpec* kind = findKind(card.kind))
        for (const ElementSpec& element : kind->elements)
            if (elementBelongs(element.requiredWhen, card))
                elements.push_back(&element);
    return elements;
}

std::string modelMessage(const Card& card)
{
    std::string message;
    for (const ElementSpec* element : elementsFor(card)) {
        if (!message.empty())
            message += ' ';
        message += fillIn(element->say, card);
    }
    return message;
}

std::string stationAnswer(const Card& card)
{
    const KindSpec* kind = findKind(card.kind);
    // The message is checked without a station; only the answer needs one.
    if (!kind || (kind->answer.find("{station}") != std::string_view::npos && !card.has("station")))
        return {};
    return fillIn(kind->answer, card);
}

} // namespace tessaro::voice
