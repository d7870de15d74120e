#include "voice/check.h"
#include "voice/model.h"

#include <gtest/gtest.h>

#include <map>

namespace tessaro::voice {
namespace {

// One card per kind, the facts as on the shipped cards.
const std::map<std::string, std::string>& cardTexts()
{
    static const std::map<std::string, std::string> texts = {
        {"mayday", "kind: mayday\ntask: x\nname: ALBATROS\ncallsign: DABC2\nmmsi: 211271430\n"
                   "position: 53 33 N 006 33 E\nplace: Borkum\nnature: fire\nassistance: immediate assistance\n"
                   "persons: 4\nstation: BREMEN RESCUE RADIO\n"},
        {"mayday-relay", "kind: mayday-relay\ntask: x\nname: ALBATROS\ncallsign: DABC2\nmmsi: 211271430\n"
                         "distress-name: BALTIC STAR\ndistress-mmsi: 244120930\nposition: 54 05 N 008 30 E\n"
                         "nature: sinking\nassistance: immediate assistance\naddressee: ALL STATIONS\n"
                         "station: BREMEN RESCUE RADIO\n"},
        {"relay-unidentified", "kind: mayday-relay\ntask: x\nname: ALBATROS\ncallsign: DABC2\nmmsi: 211271430\n"
                               "position: 53 33 N 006 33 E\nnature: fire\nassistance: immediate assistance\n"
                               "addressee: BREMEN RESCUE RADIO\nstation: BREMEN RESCUE RADIO\n"},
        {"received-mayday", "kind: received-mayday\ntask: x\nname: ALBATROS\ncallsign: DABC2\nmmsi: 211271430\n"
                            "distress-name: FRIESLAND\ndistress-mmsi: 211345670\nstation: FRIESLAND\n"},
        {"seelonce", "kind: seelonce\ntask: x\nname: BREMEN RESCUE RADIO\naddressee: ALL STATIONS\n"},
        {"seelonce-feenee", "kind: seelonce-feenee\ntask: x\nname: BREMEN RESCUE RADIO\naddressee: ALL STATIONS\n"
                            "time: 1430\ndistress-name: HANSEAT\ndistress-mmsi: 211384920\n"},
        {"cancel-false-alert", "kind: cancel-false-alert\ntask: x\nname: ALBATROS\ncallsign: DABC2\n"
                               "mmsi: 211271430\nposition: 53 33 N 006 33 E\ntime: 1210\ndate: 13 December\n"
                               "addressee: ALL STATIONS\n"},
        {"pan-pan", "kind: pan-pan\ntask: x\nname: ALBATROS\ncallsign: DABC2\nmmsi: 211271430\n"
                    "position: 53 33 N 006 33 E\nnature: flooding\nassistance: a tow\naddressee: ALL STATIONS\n"
                    "station: BREMEN RESCUE RADIO\n"},
        {"securite", "kind: securite\ntask: x\nname: ALBATROS\ncallsign: DABC2\naddressee: ALL STATIONS\n"
                     "message: drifting container\nposition: 54 10 N 007 52 E\n"},
        {"securite-voice", "kind: securite\ntask: x\nname: ALBATROS\ncallsign: DABC2\naddressee: ALL STATIONS\n"
                           "message: drifting container\nposition: 54 10 N 007 52 E\nchannel: 13\nannounce: voice\n"},
        {"routine-call", "kind: routine-call\ntask: x\nname: ALBATROS\ncallsign: DABC2\naddressee: FRIESLAND\n"
                         "station: FRIESLAND\nchannel: 72\n"},
        {"inland-distress", "kind: inland-distress\ntask: x\nname: STADT KAUB\ncallsign: DJ3302\nchannel: 18\n"
                            "waterway: Rhein\nkm: 546,5\nnature: fire\nassistance: Hilfe beim Löschen\n"
                            "station: REVIERZENTRALE OBERWESEL\n"},
        {"inland-lock-report", "kind: inland-lock-report\ntask: x\nname: MAINSTERN\naddressee: IFFEZHEIM SCHLEUSE\n"
                               "station: IFFEZHEIM SCHLEUSE\nchannel: 18\nwaterway: Rhein\nkm: 338\n"
                               "direction: zu Berg\nvessel: 110 Meter lang, 11,45 Meter breit\n"
                               "request: Bitte um Schleusung\nreply: Einfahrt frei\n"},
        {"inland-ship-call", "kind: inland-ship-call\ntask: x\nname: LORELEY\naddressee: MAINSTERN\n"
                             "station: MAINSTERN\nchannel: 10\nwaterway: Rhein\nkm: 640\ndirection: zu Berg\n"
                             "intention: Ich möchte Sie an *Backbord* überholen\n"},
    };
    return texts;
}

Card card(const std::string& name)
{
    const CardReading reading = readCard(cardTexts().at(name));
    EXPECT_EQ(reading.error, "") << name;
    return reading.card;
}

std::string describe(const CheckResult& result)
{
    std::string text;
    for (const ElementResult& e : result.elements)
        text += "  " + e.name + ": " + std::string(stateName(e.state)) + " [" + e.found + "] " + e.hint + "\n";
    return text + (result.notice.empty() ? "" : "  notice: " + result.notice + "\n");
}

const ElementResult* element(const CheckResult& result, std::string_view name)
{
    for (const ElementResult& e : result.elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

TEST(CheckMessage, AcceptsRightMessagesInSeveralWordings)
{
    const struct {
        std::string card;
        std::string message;
    } cases[] = {
        {"mayday", "MAYDAY MAYDAY MAYDAY\nthis is motor yacht ALBATROS ALBATROS ALBATROS\ncall sign Delta Alfa Bravo "
                   "Charlie Two\nMMSI too wun wun too seven wun fower tree zero\nMAYDAY ALBATROS MMSI 211271430\n"
                   "my position 53 degrees 33 minutes north 006 degrees 33 minutes east\nI am on fire\n"
                   "I require immediate assistance\nfour persons on board\nover"},
        {"mayday", "mayday, mayday, mayday. This is Albatros, Albatros, Albatros, callsign DABC2, MMSI 211271430. "
                   "Mayday Albatros, call sign DABC2. Position 5333N 00633E. Fire in the engine room, I say again, "
                   "fire in the engine room. Request immediate assistance please. Persons on board 4. Over."},
        {"mayday", "MAYDAY MAYDAY MAYDAY this is ALBATROS ALBATROS ALBATROS call sign DABC2 MMSI 211271430 MAYDAY "
                   "ALBATROS DABC2 my position 10 miles north of Borkum fire on board I need help 4 POB over"},
        {"mayday-relay", "MAYDAY RELAY MAYDAY RELAY MAYDAY RELAY all stations all stations all stations this is "
                         "ALBATROS ALBATROS ALBATROS call sign DABC2 MMSI 211271430. MAYDAY BALTIC STAR MMSI "
                         "244120930 position 54°05'N 008°30'E sinking, requires immediate assistance. Over"},
        {"relay-unidentified", "MAYDAY RELAY, MAYDAY RELAY, MAYDAY RELAY, BREMEN RESCUE RADIO, BREMEN RESCUE RADIO, "
                               "BREMEN RESCUE RADIO, this is ALBATROS, ALBATROS, ALBATROS, call sign DABC2, MMSI "
                               "211271430. MAYDAY unidentified vessel, position 53°33'N 006°33'E, vessel burning, "
                               "immediate assistance required. Over."},
        {"received-mayday", "MAYDAY FRIESLAND FRIESLAND FRIESLAND this is ALBATROS ALBATROS ALBATROS RECEIVED "
                            "MAYDAY over"},
        {"received-mayday", "Mayday, Foxtrot Romeo India Echo Sierra Lima Alfa November Delta, FRIESLAND, FRIESLAND, "
                            "this is ALBATROS, ALBATROS, ALBATROS. Received mayday. Over."},
        {"seelonce", "MAYDAY ALL STATIONS ALL STATIONS ALL STATIONS this is BREMEN RESCUE RADIO BREMEN RESCUE RADIO "
                     "BREMEN RESCUE RADIO SEELONCE MAYDAY out"},
        {"seelonce", "Mayday, all stations, all stations, all stations, this is Bremen Rescue Radio, Bremen Rescue "
                     "Radio, Bremen Rescue Radio. Seelonce distress. Out."},
        {"seelonce-feenee", "MAYDAY ALL STATIONS ALL STATIONS ALL STATIONS this is BREMEN RESCUE RADIO BREMEN RESCUE "
                            "RADIO BREMEN RESCUE RADIO one four three zero UTC HANSEAT SEELONCE FEENEE out"},
        {"seelonce-feenee", "MAYDAY, ALL STATIONS, ALL STATIONS, ALL STATIONS, this is BREMEN RESCUE RADIO, BREMEN "
                            "RESCUE RADIO, BREMEN RESCUE RADIO, time 1430 UTC, MMSI 211384920, SEELONCE FEENEE. Out."},
        {"cancel-false-alert", "ALL STATIONS ALL STATIONS ALL STATIONS this is ALBATROS ALBATROS ALBATROS call sign "
                               "DABC2 MMSI 211271430 position 53°33'N 006°33'E CANCEL MY DISTRESS ALERT OF 13 "
                               "December 1210 UTC out"},
        {"cancel-false-alert", "All stations, all stations, all stations, this is Albatros, Albatros, Albatros, call "
                               "sign Delta Alfa Bravo Charlie Two, MMSI 211271430, my position 53-33N 006-33E. "
                               "Cancel my distress alert of wun too wun zero UTC. Out."},
        {"pan-pan", "PAN PAN PAN PAN PAN PAN all stations all stations all stations this is ALBATROS ALBATROS ALBATROS "
                    "call sign DABC2 MMSI 211271430 my position 53°33'N 006°33'E I am taking water, I require a tow. "
                    "Over"},
        {"securite", "SECURITE SECURITE SECURITE ALL STATIONS ALL STATIONS ALL STATIONS this is ALBATROS ALBATROS "
                     "ALBATROS call sign DABC2. Container drifting in position 54°10'N 007°52'E, dangerous to "
                     "navigation. Out."},
        {"securite-voice", "SECURITE SECURITE SECURITE ALL STATIONS ALL STATIONS ALL STATIONS this is ALBATROS "
                           "ALBATROS ALBATROS call sign DABC2 listen on channel one three. Drifting container in "
                           "position 5410N 00752E. Out."},
        {"routine-call", "FRIESLAND this is ALBATROS call sign DABC2, channel seven two, over"},
        {"routine-call", "Friesland, Friesland, Friesland, this is Albatros, Albatros, call sign DABC2. Please "
                         "change to channel 72. Over."},
        // Inland: German, figures as written or as German words, the prowords German or English.
        {"inland-distress", "Mayday, Mayday, Mayday, hier ist Stadt Kaub, Stadt Kaub, Stadt Kaub, Rufzeichen Delta "
                            "Juliett drei drei null zwo. Mayday Stadt Kaub, Rufzeichen DJ3302. Ich liege im Rhein bei "
                            "Kilometer fünf vier sechs Komma fünf. Es brennt im Maschinenraum. Wir brauchen Hilfe "
                            "beim Löschen. Bitte kommen."},
        {"inland-distress", "MAYDAY MAYDAY MAYDAY THIS IS STADT KAUB STADT KAUB STADT KAUB Rufzeichen DJ3302 MAYDAY "
                            "STADT KAUB DJ3302 Rheinkilometer 546,5 Feuer an Bord Ich brauche Hilfe beim Löschen Over"},
        {"inland-lock-report", "Iffezheim Schleuse, hier ist Motorgüterschiff Mainstern, Rhein-km drei drei acht, "
                               "zu Berg, 110 Meter lang und 11,45 Meter breit, ich bitte um Schleusung, kommen."},
        {"inland-lock-report", "IFFEZHEIM SCHLEUSE, IFFEZHEIM SCHLEUSE, hier MAINSTERN, bei km 338 im Rhein zu Berg. "
                               "Länge 110 Meter, Breite 11,45 Meter. Bitte um Schleusung. Kommen."},
        {"inland-ship-call", "Mainstern, hier Loreley, Rheinkilometer 640 zu Berg, ich überhole backbordseitig, kommen"},
    };
    for (const auto& c : cases) {
        const CheckResult result = checkMessage(card(c.card), c.message);
        EXPECT_TRUE(result.complete && result.order && result.notice.empty())
            << c.card << ": " << c.message << "\n" << describe(result);
    }
}

TEST(CheckMessage, NamesEachTypicalFault)
{
    const std::string mayday = modelMessage(card("mayday"));
    const auto changed = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const struct {
        std::string card;
        std::string message;
        std::string element;
        State state;
        std::string hint;
    } cases[] = {
        {"mayday", changed(mayday, "My position 53°33'N 006°33'E. ", ""), "position", State::Missing, "Position fehlt"},
        {"mayday", changed(mayday, "211271430", "211271340"), "mmsi", State::Wrong, "MMSI falsch: 211271430 erwartet"},
        {"mayday", changed(mayday, "MAYDAY, MAYDAY, MAYDAY,", "MAYDAY,"), "signal-x3", State::Wrong, "dreimal"},
        {"mayday", changed(mayday, "ALBATROS, ALBATROS, ALBATROS", "ALBATROS"), "name-x3", State::Wrong,
         "Name dreimal nennen: ALBATROS, ALBATROS, ALBATROS"},
        {"mayday", changed(mayday, "MAYDAY, this is", "MAYDAY, ALL STATIONS, ALL STATIONS, ALL STATIONS, this is"),
         "this-is", State::Misplaced, "ALL STATIONS gehört nicht in die Notmeldung"},
        {"mayday", changed(mayday, "MAYDAY, MAYDAY, MAYDAY,", "MAYDAY RELAY, MAYDAY RELAY, MAYDAY RELAY,"),
         "signal-x3", State::Wrong, "MAYDAY RELAY gibt die Notmeldung eines anderen Schiffs weiter"},
        {"mayday", changed(mayday, "Over.", "Over and out."), "over", State::Wrong, "endet mit OVER"},
        {"mayday", changed(mayday, "Over.", "Out."), "over", State::Wrong, "endet mit OVER"},
        {"mayday", changed(mayday, "call sign DABC2,", "call sign Delta Alfa Bravo Charlie Three,"), "callsign",
         State::Wrong, "Rufzeichen falsch: DABC2 erwartet"},
        {"mayday", changed(mayday, "53°33'N 006°33'E", "53°35'N 006°33'E"), "position", State::Wrong,
         "Position falsch: 53°33'N 006°33'E erwartet"},
        {"mayday", changed(mayday, "4 persons", "5 persons"), "persons", State::Wrong, "Personenzahl falsch: 4"},
        {"mayday", changed(mayday, "Fire on board", "I am sinking"), "nature", State::Wrong,
         "Art des Notfalls falsch: Fire on board erwartet"},
        {"mayday", changed(mayday, "I require immediate assistance. ", ""), "assistance", State::Missing,
         "Welche Hilfe"},
        {"mayday", changed(mayday, "MAYDAY, MAYDAY, MAYDAY, this is", "this is"), "signal-x3", State::Wrong,
         "dreimal"},
        {"mayday", changed(mayday, "MAYDAY ALBATROS, call sign DABC2.", "MAYDAY ALBATROS."), "name", State::Wrong,
         "Rufzeichen oder die MMSI"},
        {"routine-call", "FRIESLAND this is ALBATROS call sign DABC2, channel six, over", "channel", State::Wrong,
         "Kanal falsch: 72 erwartet"},
        {"cancel-false-alert", changed(modelMessage(card("cancel-false-alert")), "OF 13 December 1210 UTC", ""),
         "cancel", State::Wrong, "CANCEL MY DISTRESS ALERT OF 13 December 1210 UTC"},
        {"seelonce-feenee", changed(modelMessage(card("seelonce-feenee")), "1430", "1340"), "time", State::Wrong,
         "Uhrzeit falsch: 1430 UTC erwartet"},
        {"securite-voice", changed(modelMessage(card("securite-voice")), "Listen on channel 13. ", ""), "channel",
         State::Missing, "LISTEN ON CHANNEL 13"},
        {"securite", changed(modelMessage(card("securite")), "54°10'N 007°52'E", "54°01'N 007°52'E"), "message",
         State::Wrong, "Position 54°10'N 007°52'E"},
        {"seelonce", changed(modelMessage(card("seelonce")), "Out.", "Over."), "out", State::Wrong, "endet mit OUT"},
        {"seelonce", changed(modelMessage(card("seelonce")), "MAYDAY, ALL", "ALL"), "signal", State::Missing,
         "beginnt mit MAYDAY"},
        {"received-mayday", changed(modelMessage(card("received-mayday")), "MAYDAY, FRIESLAND", "FRIESLAND"),
         "signal", State::Missing, "beginnt mit MAYDAY"},
        {"received-mayday", changed(modelMessage(card("received-mayday")), "RECEIVED MAYDAY", "ROGER"),
         "received", State::Missing, "RECEIVED MAYDAY fehlt"},
        {"pan-pan", changed(modelMessage(card("pan-pan")), "ALL STATIONS, ALL STATIONS, ALL STATIONS,",
                            "ALL STATIONS,"),
         "addressee-x3", State::Wrong, "Empfänger dreimal nennen"},
        {"inland-distress", changed(modelMessage(card("inland-distress")), "Rhein-km 546,5", "Rhein-km 564,5"),
         "position", State::Wrong, "Ort falsch oder unvollständig: Rhein-km 546,5 erwartet"},
        {"inland-distress", changed(modelMessage(card("inland-distress")), "Rhein-km 546,5", "km 546,5"),
         "position", State::Wrong, "Rhein-km 546,5 erwartet"},
        {"inland-distress", changed(modelMessage(card("inland-distress")), "Ich bin bei Rhein-km 546,5. ", ""),
         "position", State::Missing, "Der Ort fehlt (Rhein-km 546,5)"},
        {"inland-distress", changed(modelMessage(card("inland-distress")), "Kommen.", "Ende."), "over",
         State::Wrong, "endet mit KOMMEN"},
        {"inland-lock-report", changed(modelMessage(card("inland-lock-report")), "110 Meter", "100 Meter"), "vessel",
         State::Wrong, "Schiffsdaten unvollständig oder falsch"},
        {"inland-lock-report", changed(modelMessage(card("inland-lock-report")), "zu Berg", "zu Tal"), "direction",
         State::Missing, "Die Fahrtrichtung fehlt (zu Berg)"},
        {"inland-ship-call", changed(modelMessage(card("inland-ship-call")), "Backbord", "Steuerbord"), "intention",
         State::Wrong, "Absicht unvollständig oder falsch: Ich möchte Sie an Backbord überholen"},
    };
    for (const auto& c : cases) {
        const CheckResult result = checkMessage(card(c.card), c.message);
        const ElementResult* e = element(result, c.element);
        ASSERT_NE(e, nullptr) << c.element;
        EXPECT_EQ(e->state, c.state) << c.card << ": " << c.message << "\n" << describe(result);
        EXPECT_NE(e->hint.find(c.hint), std::string::npos) << c.message << "\n" << describe(result);
        EXPECT_FALSE(result.complete && result.order) << c.message;
    }
}

TEST(CheckMessage, ProwordsOutOfOrderAreMisplacedAndTheOrderIsWrong)
{
    const CheckResult result = checkMessage(
        card("mayday"), "this is ALBATROS ALBATROS ALBATROS MAYDAY MAYDAY MAYDAY call sign DABC2 MMSI 211271430 "
                        "MAYDAY ALBATROS DABC2 my position 53°33'N 006°33'E fire I require immediate assistance "
                        "4 persons on board over");
    EXPECT_TRUE(result.complete) << describe(result);
    EXPECT_FALSE(result.order);
    EXPECT_EQ(element(result, "signal-x3")->state, State::Misplaced) << describe(result);
    EXPECT_EQ(element(result, "this-is")->state, State::Ok) << describe(result);
    EXPECT_EQ(element(result, "over")->state, State::Ok) << describe(result);
}

TEST(CheckMessage, TheFoundTextIsTheMessagesOwnBytes)
{
    const std::string message = "Ähm… MAYDAY MAYDAY MAYDAY, this is ALBATROS ALBATROS ALBATROS, MMSI "
                                "two one one two seven one four three zero";
    const CheckResult result = checkMessage(card("mayday"), message);
    const ElementResult* mmsi = element(result, "mmsi");
    ASSERT_EQ(mmsi->state, State::Ok) << describe(result);
    EXPECT_EQ(mmsi->found, "two one one two seven one four three zero");
    EXPECT_EQ(message.substr(mmsi->begin, mmsi->end - mmsi->begin), mmsi->found);
    EXPECT_EQ(element(result, "signal-x3")->found, "MAYDAY MAYDAY MAYDAY");
}

TEST(CheckMessage, ListsTheChannelOfASafetyCallOnlyWhenAnnouncedByVoice)
{
    EXPECT_EQ(element(checkMessage(card("securite"), "x"), "channel"), nullptr);
    EXPECT_NE(element(checkMessage(card("securite-voice"), "x"), "channel"), nullptr);
}

TEST(CheckMessage, BadInputGetsAGermanNoticeAndEveryElementStillListed)
{
    const struct {
        std::string message;
        std::string notice;
    } cases[] = {
        {"", "Die Meldung ist leer"},
        {" \n\t ", "Die Meldung ist leer"},
        {std::string(10000, 'a'), "Die Meldung ist zu lang (10000 Zeichen, höchstens 8000)"},
        {std::string(5000, ' ') + std::string(2000, 'x') + std::string(1001, 'y'), "zu lang (8001 Zeichen"},
        {"Hier ist ALBATROS, ich brenne, meine Position ist 53 Grad Nord, bitte kommen", "nicht englisch"},
        {"Мэйдэй, говорит Альбатрос, у нас пожар на борту", "nicht englisch"},
        {"\xFF\xFE\x80 MAYDAY \xC3", ""},   // no crash, whatever the notice
    };
    const Card mayday = card("mayday");
    for (const auto& c : cases) {
        const CheckResult result = checkMessage(mayday, c.message);
        EXPECT_NE(result.notice.find(c.notice), std::string::npos) << c.message.substr(0, 80) << "\n" << result.notice;
        EXPECT_EQ(result.elements.size(), elementsFor(mayday).size());
        EXPECT_FALSE(result.complete);
    }
    // Prowords alone are radio English.
    EXPECT_EQ(checkMessage(mayday, "MAYDAY MAYDAY MAYDAY").notice, "");
    // An inland message is German: English gets the German notice, German with the international
    // prowords none.
    const Card inland = card("inland-distress");
    EXPECT_NE(checkMessage(inland, "MAYDAY MAYDAY MAYDAY this is STADT KAUB, my position Rhine km 546.5, I am on "
                                   "fire, I require fire fighting assistance, over").notice.find("nicht deutsch"),
              std::string::npos);
    EXPECT_EQ(checkMessage(inland, modelMessage(inland)).notice, "");
    // 8,000 characters of umlauts are 16,000 bytes and still checked.
    std::string umlauts;
    for (int i = 0; i < 8000; ++i)
        umlauts += "ä";
    EXPECT_EQ(checkMessage(mayday, umlauts).notice.find("zu lang"), std::string::npos);
}

} // namespace
} // namespace tessaro::voice
