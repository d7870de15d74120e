#include "voice/card.h"
#include "voice/model.h"

#include <gtest/gtest.h>

namespace tessaro::voice {
namespace {

const char* const kMayday = "kind: mayday\n"
                            "task: Feuer an Bord.\n"
                            "name: ALBATROS\ncallsign: DABC2\nmmsi: 211271430\n"
                            "position: 53 33 N 006 33 E\nnature: fire\nassistance: immediate assistance\n"
                            "persons: 4\nstation: BREMEN RESCUE RADIO\n";

TEST(CardReader, ReadsKeysTaskLinesCommentsAndIgnoresUnknownKeys)
{
    const CardReading r = readCard("\xEF\xBB\xBF# a card\r\n" + std::string(kMayday)
                                   + "task: Zweite Zeile.   # comment after a value\r\n"
                                     "Colour: blue\n\n   \n");
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.card.kind, "mayday");
    EXPECT_EQ(r.card.task, (std::vector<std::string>{"Feuer an Bord.", "Zweite Zeile."}));
    EXPECT_EQ(r.card.value("mmsi"), "211271430");
    EXPECT_EQ(r.card.value("station"), "BREMEN RESCUE RADIO");
    EXPECT_EQ(r.card.value("colour"), "blue");
    EXPECT_EQ(r.card.value("place"), "");
}

std::string inlandCall(const std::string& from, const std::string& to)
{
    std::string text = "kind: inland-ship-call\ntask: x\nname: LORELEY\ncallsign: DK4711\natis: 9211114711\n"
                       "addressee: MAINSTERN\nstation: MAINSTERN\nchannel: 10\nwaterway: Rhein\nkm: 640\n"
                       "direction: zu Berg\nintention: Ich überhole Sie an Backbord\n";
    EXPECT_EQ(readCard(text).error, "");
    return text.replace(text.find(from), from.size(), to);
}

TEST(CardReader, NamesWhatIsWrongWithABadCardInGerman)
{
    const std::string mayday = kMayday;
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = mayday;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "fehlt die Angabe »kind«"},
        {"kind: weather\ntask: x\n", "unbekannte Art der Meldung: »weather«"},
        {"kind: mayday\n", "fehlt die Angabe »name«"},
        {replaced("mmsi: 211271430\n", ""), "fehlt die Angabe »mmsi«"},
        {replaced("persons: 4\n", ""), "fehlt die Angabe »persons«"},
        {replaced("mmsi: 211271430", "mmsi: 21127143"), "»mmsi« braucht neun Ziffern"},
        {replaced("53 33 N 006 33 E", "53°33'N 006°33'E"), "»position« braucht Grad und Minuten"},
        {replaced("53 33 N 006 33 E", "53 61 N 006 33 E"), "»position« braucht Grad und Minuten"},
        {replaced("nature: fire", "nature: boredom"), "»nature« kennt »boredom« nicht"},
        {replaced("persons: 4", "persons: four"), "»persons« braucht eine Zahl"},
        {replaced("callsign: DABC2", "callsign: DA BC2"), "»callsign« ist kein Rufzeichen"},
        {mayday + "time: 2460\n", "»time« braucht die Uhrzeit UTC als hhmm"},
        {mayday + "announce: radio\n", "»announce« ist »voice« oder »dsc«"},
        {mayday + "channel: sixteen\n", "»channel« braucht eine Kanalnummer"},
        {mayday + "just words\n", "Zeile 11: »just words« ist keine Angabe"},
        {"kind: received-mayday\ntask: x\nname: ALBATROS\nstation: FRIESLAND\n", "»distress-name«"},
        {"kind: mayday\ntask: Feuer an Bord, Windst\xe4rke 8\n", "kein UTF-8-Text"},
        // Inland: the channel belongs to the kind's traffic category, the ATIS code to the call sign.
        {inlandCall("channel: 10", "channel: 16"), "Kanal 16 gehört nicht zum Binnenschifffahrtsfunk"},
        {inlandCall("channel: 10", "channel: 18"),
         "Kanal 18 gehört zum Verkehrskreis Nautische Information, diese Meldung in den Verkehrskreis Schiff-Schiff"},
        {inlandCall("km: 640", "km: 640 bis 650"), "»km« braucht einen Flusskilometer wie »512«"},
        {inlandCall("atis: 9211114711", "atis: 211114711"), "»atis« braucht zehn Ziffern mit einer 9 vorn"},
        {inlandCall("atis: 9211114711", "atis: 9211124711"),
         "»atis« passt nicht zum Rufzeichen DK4711: 9211114711 erwartet"},
    };
    for (const auto& c : cases) {
        const CardReading r = readCard(c.text);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << "card:\n" << c.text << "\nerror: " << r.error;
    }
}

TEST(CardReader, KeepsALongBadLineShortAndWholeCharacters)
{
    const CardReading r = readCard(kMayday + std::string(30, 'x') + "äääääääääää\n");
    ASSERT_NE(r.error, "");
    EXPECT_NE(r.error.find("…"), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find("\xC3…"), std::string::npos) << r.error;
}

TEST(CardReader, WritesThePositionAsAMessageDoes)
{
    EXPECT_EQ(writtenPosition("53 33 N 006 33 E"), "53°33'N 006°33'E");
    EXPECT_EQ(writtenPosition("5 03 S 170 59 W"), "5°03'S 170°59'W");
}

TEST(ModelMessage, FillsTheElementsOfTheKindFromTheCard)
{
    const Card card = readCard(kMayday).card;
    EXPECT_EQ(modelMessage(card),
              "MAYDAY, MAYDAY, MAYDAY, this is ALBATROS, ALBATROS, ALBATROS, call sign DABC2, MMSI 211271430. "
              "MAYDAY ALBATROS, call sign DABC2. My position 53°33'N 006°33'E. Fire on board. "
              "I require immediate assistance. 4 persons on board. Over.");
    EXPECT_EQ(stationAnswer(card), "MAYDAY, ALBATROS, ALBATROS, ALBATROS, this is BREMEN RESCUE RADIO, BREMEN RESCUE "
                                   "RADIO, BREMEN RESCUE RADIO, RECEIVED MAYDAY. Over.");
}

TEST(ModelMessage, SafetyCallNamesTheChannelOnlyWhenAnnouncedByVoice)
{
    const std::string card = "kind: securite\ntask: x\nname: ALBATROS\ncallsign: DABC2\naddressee: ALL STATIONS\n"
                             "message: drifting container\nposition: 54 10 N 007 52 E\nchannel: 13\n";
    EXPECT_EQ(modelMessage(readCard(card).card).find("channel"), std::string::npos);
    EXPECT_NE(modelMessage(readCard(card + "announce: voice\n").card).find("Listen on channel 13."),
              std::string::npos);
    EXPECT_EQ(stationAnswer(readCard(card).card), "");
}

} // namespace
} // namespace tessaro::voice
