#include "app/window/radio_messages.h"

#include <array>

namespace tessaro {
namespace {

constexpr std::array kMessages{
    RadioMessage{"Notverkehr", "MAYDAY MAYDAY MAYDAY, hier ist Motoryacht ALBATROS, ALBATROS, ALBATROS, Rufzeichen "
                               "DABC2, MMSI 211271430",
                 "MAYDAY MAYDAY MAYDAY, this is motor yacht ALBATROS, ALBATROS, ALBATROS, call sign "
                 "DABC2, MMSI 211271430"},
    RadioMessage{"Notverkehr", "MAYDAY ALBATROS, Rufzeichen DABC2, MMSI 211271430",
                 "MAYDAY ALBATROS, call sign DABC2, MMSI 211271430"},
    RadioMessage{"Notverkehr", "Meine Position ist 53 Grad 33 Minuten Nord, 006 Grad 33 Minuten Ost",
                 "My position is 53 degrees 33 minutes north, 006 degrees 33 minutes east"},
    RadioMessage{"Notverkehr", "Ich habe Feuer im Maschinenraum",
                 "I am on fire in the engine room"},
    RadioMessage{"Notverkehr", "Ich habe Wassereinbruch",
                 "I am flooding"},
    RadioMessage{"Notverkehr", "Ich sinke",
                 "I am sinking"},
    RadioMessage{"Notverkehr", "Ich benötige sofortige Hilfe",
                 "I require immediate assistance"},
    RadioMessage{"Notverkehr", "Vier Personen an Bord",
                 "Four persons on board"},
    RadioMessage{"Notverkehr", "Wir verlassen das Schiff und gehen in die Rettungsinsel",
                 "We are abandoning vessel into the liferaft"},
    RadioMessage{"Notverkehr", "Person über Bord",
                 "Person overboard"},
    RadioMessage{"Notverkehr", "Ich bin manövrierunfähig und treibe",
                 "I am not under command and adrift"},
    RadioMessage{"Notverkehr", "Over (Kommen)",
                 "Over"},
    RadioMessage{"Bestätigung", "MAYDAY ALBATROS, ALBATROS, ALBATROS, hier ist BREMEN RESCUE RADIO, BREMEN RESCUE RADIO, "
                                "BREMEN RESCUE RADIO, RECEIVED MAYDAY",
                 "MAYDAY ALBATROS, ALBATROS, ALBATROS, this is BREMEN RESCUE RADIO, BREMEN RESCUE RADIO, "
                 "BREMEN RESCUE RADIO, RECEIVED MAYDAY"},
    RadioMessage{"Bestätigung", "Ich komme Ihnen zu Hilfe",
                 "I am proceeding to your assistance"},
    RadioMessage{"Bestätigung", "Meine voraussichtliche Ankunftszeit ist 1430 UTC",
                 "My ETA is 1430 UTC"},
    RadioMessage{"Weiterleitung", "MAYDAY RELAY MAYDAY RELAY MAYDAY RELAY, alle Funkstellen, alle Funkstellen, alle "
                                  "Funkstellen, hier ist BREMEN RESCUE RADIO, BREMEN RESCUE RADIO, BREMEN RESCUE RADIO, "
                                  "MMSI 002111240",
                 "MAYDAY RELAY MAYDAY RELAY MAYDAY RELAY, all stations, all stations, all stations, this "
                 "is BREMEN RESCUE RADIO, BREMEN RESCUE RADIO, BREMEN RESCUE RADIO, MMSI 002111240"},
    RadioMessage{"Weiterleitung", "Folgende Notmeldung von ALBATROS wurde auf Kanal 16 empfangen",
                 "Following received on channel 16 from ALBATROS"},
    RadioMessage{"Funkdisziplin", "SEELONCE MAYDAY, hier ist BREMEN RESCUE RADIO (Funkstille, angeordnet von der "
                                  "Funkstelle, die den Notverkehr leitet)",
                 "SEELONCE MAYDAY, this is BREMEN RESCUE RADIO"},
    RadioMessage{"Funkdisziplin", "SEELONCE DISTRESS, hier ist SEESTERN (Funkstille, angeordnet von einem anderen Schiff "
                                  "in der Nähe des Notfalls)",
                 "SEELONCE DISTRESS, this is SEESTERN"},
    RadioMessage{"Funkdisziplin", "PRUDONCE – eingeschränkter Funkverkehr ist wieder erlaubt",
                 "PRUDONCE – restricted working may be resumed"},
    RadioMessage{"Funkdisziplin", "SEELONCE FEENEE – der Notverkehr ist beendet",
                 "SEELONCE FEENEE – distress traffic ended"},
    RadioMessage{"Fehlalarm", "Alle Funkstellen, alle Funkstellen, alle Funkstellen, hier ist ALBATROS, Rufzeichen "
                              "DABC2, MMSI 211271430, Position 53 Grad 33 Minuten Nord, 006 Grad 33 Minuten Ost: Ich "
                              "hebe meinen Notalarm vom 13. Dezember, 1210 UTC, auf",
                 "All stations, all stations, all stations, this is ALBATROS, call sign DABC2, MMSI "
                 "211271430, position 53 degrees 33 minutes north, 006 degrees 33 minutes east, CANCEL MY "
                 "DISTRESS ALERT OF 13 December, 1210 UTC"},
    RadioMessage{"Fehlalarm", "Mein Notalarm wurde versehentlich ausgelöst, es besteht keine Gefahr",
                 "My distress alert was sent by mistake, there is no danger"},
    RadioMessage{"Dringlichkeit", "PAN PAN, PAN PAN, PAN PAN, alle Funkstellen, alle Funkstellen, alle Funkstellen, hier "
                                  "ist ALBATROS, ALBATROS, ALBATROS, Rufzeichen DABC2, MMSI 211271430",
                 "PAN PAN, PAN PAN, PAN PAN, all stations, all stations, all stations, this is ALBATROS, "
                 "ALBATROS, ALBATROS, call sign DABC2, MMSI 211271430"},
    RadioMessage{"Dringlichkeit", "Ich habe Maschinenschaden und benötige Schlepphilfe",
                 "I have engine failure and require a tow"},
    RadioMessage{"Dringlichkeit", "Ich benötige ärztliche Beratung",
                 "I require medical advice"},
    RadioMessage{"Dringlichkeit", "Ein Besatzungsmitglied ist schwer verletzt",
                 "One crew member is seriously injured"},
    RadioMessage{"Sicherheit", "SECURITE SECURITE SECURITE, alle Funkstellen, alle Funkstellen, alle Funkstellen, hier "
                               "ist ALBATROS, ALBATROS, ALBATROS, Rufzeichen DABC2, MMSI 211271430",
                 "SECURITE SECURITE SECURITE, all stations, all stations, all stations, this is ALBATROS, "
                 "ALBATROS, ALBATROS, call sign DABC2, MMSI 211271430"},
    RadioMessage{"Sicherheit", "Nautische Warnung: treibender Container in Position 54 Grad Nord, 007 Grad Ost",
                 "Navigational warning: drifting container in position 54 degrees north, 007 degrees east"},
    RadioMessage{"Sicherheit", "Sturmwarnung für die Deutsche Bucht: West 8, zunehmend 9",
                 "Gale warning for German Bight: west 8, increasing 9"},
    RadioMessage{"Sicherheit", "Hören Sie Kanal 16 ab",
                 "Keep watch on channel 16"},
    RadioMessage{"Routine", "SEESTERN, SEESTERN, hier ist ALBATROS",
                 "SEESTERN, SEESTERN, this is ALBATROS"},
    RadioMessage{"Routine", "Bitte wechseln Sie auf Kanal 72",
                 "Please change to channel 72"},
    RadioMessage{"Routine", "Ich wechsle auf Kanal 72",
                 "Changing to channel 72"},
    RadioMessage{"Routine", "Wie ist meine Verständigung?",
                 "How do you read me?"},
    RadioMessage{"Routine", "Ich verstehe Sie gut",
                 "I read you good"},
    RadioMessage{"Routine", "Verständigung: schlecht, mangelhaft, ausreichend, gut, ausgezeichnet",
                 "Readability: bad, poor, fair, good, excellent"},
    RadioMessage{"Routine", "Bitte wiederholen Sie",
                 "Say again"},
    RadioMessage{"Routine", "Verstanden",
                 "Received"},
    RadioMessage{"Routine", "Ende",
                 "Out"},
    RadioMessage{"Routine", "Warten Sie",
                 "Stand by"},
};

} // namespace

std::span<const RadioMessage> radioMessages()
{
    return kMessages;
}

} // namespace tessaro
