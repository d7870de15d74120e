// The shipped task cards: each readable, its model message complete and in order, and its
// typical wrong message failing on the element the card names.
#include "voice/card_folder.h"
#include "voice/check.h"
#include "voice/model.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tessaro::voice {
namespace {

const CardFolder& shipped()
{
    static const CardFolder folder = readCardFolder(TESSARO_SHIPPED_CARDS);
    return folder;
}

std::string describe(const CheckResult& result)
{
    std::string text;
    for (const ElementResult& e : result.elements)
        text += "  " + e.name + ": " + std::string(stateName(e.state)) + " [" + e.found + "] " + e.hint + "\n";
    return text;
}

TEST(ShippedCards, AtLeastFortyFiveOverAllNineKindsEachNamedByItsKind)
{
    EXPECT_EQ(shipped().problems, std::vector<std::string>{});
    EXPECT_GE(shipped().cards.size(), 45u);
    std::map<std::string, int> perKind;
    for (const NamedCard& named : shipped().cards) {
        ++perKind[named.card.kind];
        EXPECT_EQ(named.id.rfind(named.card.kind + "-", 0), 0u) << named.id;
        // The checker needs no task; a trainee does.
        EXPECT_FALSE(named.card.task.empty()) << named.id;
    }
    for (const KindSpec& kind : kinds())
        EXPECT_GE(perKind[std::string(kind.id)], 4) << kind.id;
}

// The inland cards are German and spread over the four traffic categories of the inland service;
// the card reader has already put each card's channel into its kind's category.
TEST(ShippedCards, AtLeastTwentyInlandCardsOverEveryTrafficCategory)
{
    std::size_t inland = 0;
    std::set<std::string> categories;
    for (const NamedCard& named : shipped().cards) {
        if (!named.id.starts_with("inland-"))
            continue;
        ++inland;
        EXPECT_EQ(findKind(named.card.kind)->language, "de") << named.id;
        categories.insert(std::string(inlandCategory(named.card.value("channel")).name));
    }
    EXPECT_GE(inland, 20u);
    EXPECT_EQ(categories, (std::set<std::string>{"Funkverkehr an Bord", "Nautische Information",
                                                 "Schiff-Hafenbehörde", "Schiff-Schiff"}));
}

TEST(ShippedCards, ModelMessageIsCompleteAndInOrder)
{
    for (const NamedCard& named : shipped().cards) {
        const std::string model = modelMessage(named.card);
        const CheckResult result = checkMessage(named.card, model);
        EXPECT_TRUE(result.complete && result.order && result.notice.empty())
            << named.id << ": " << model << "\n" << describe(result);
        for (const ElementResult& e : result.elements)
            EXPECT_EQ(e.state, State::Ok) << named.id << " " << e.name;
    }
}

TEST(ShippedCards, WrongMessageFailsOnTheElementItNames)
{
    std::set<std::string> faults;
    for (const NamedCard& named : shipped().cards) {
        const std::string& wrong = named.card.value("wrong");
        const std::string& name = named.card.value("wrong-element");
        ASSERT_FALSE(wrong.empty() || name.empty()) << named.id;
        const CheckResult result = checkMessage(named.card, wrong);
        bool namedElementFails = false;
        for (const ElementResult& e : result.elements)
            if (e.name == name)
                namedElementFails = e.state != State::Ok;
        EXPECT_TRUE(namedElementFails) << named.id << ": " << wrong << "\n" << describe(result);
        EXPECT_FALSE(result.complete && result.order) << named.id;
        faults.insert(named.card.kind + "/" + name);
    }
    // The wrong messages differ in what they teach, not only in the card.
    EXPECT_GE(faults.size(), 40u);
}

TEST(ShippedCards, EveryCardThatExpectsAnAnswerHasOne)
{
    for (const NamedCard& named : shipped().cards) {
        const bool endsWithOver = elementsFor(named.card).back()->name == "over";
        EXPECT_EQ(stationAnswer(named.card).empty(), !endsWithOver) << named.id;
    }
}

} // namespace
} // namespace tessaro::voice
