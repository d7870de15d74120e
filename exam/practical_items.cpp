#include "practical_items.h"

namespace tessaro {

const std::vector<PracticalItemKind>& practicalTaskKinds()
{
    static const std::vector<PracticalItemKind> kinds = {
        {"slot1", 'a', "Pflichtaufgabe 1: DSC-Notalarm", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "", ""},
        {"slot1", 'b', "Pflichtaufgabe 1: Empfangener DSC-Notalarm", {}, "received-mayday",
         "Öffnen Sie den empfangenen Notalarm im Speicher des Controllers und lesen Sie MMSI, "
         "Position und Notfallart ab. Hören Sie auf Kanal 16. Bestätigt keine Küstenfunkstelle "
         "innerhalb von etwa fünf Minuten und ist kein Notverkehr zu hören, bestätigen Sie den "
         "Empfang im Sprechfunk auf Kanal 16 und benachrichtigen die Küstenfunkstelle."},
        {"slot2", 'a', "Pflichtaufgabe 2: Notanruf und Notmeldung", {}, "mayday",
         "Ihr DSC-Notalarm ist gesendet. Sprechen Sie auf Kanal 16 den Notanruf und die Notmeldung."},
        {"slot2", 'b', "Pflichtaufgabe 2: Weitergabe einer Notmeldung (MAYDAY RELAY)", {}, "mayday-relay",
         "Sprechen Sie die Weitergabe der Notmeldung (MAYDAY RELAY) auf Kanal 16."},
        {"slot3", 'a', "Pflichtaufgabe 3: Ende des Notverkehrs", {}, "seelonce-feenee",
         "Der Notfall ist vorüber. Geben Sie auf Kanal 16 das Ende des Notverkehrs bekannt "
         "(SEELONCE FEENEE)."},
        {"slot3", 'b', "Pflichtaufgabe 3: Widerruf eines Fehlalarms", {}, "cancel-false-alert",
         "Ihr Controller hat versehentlich einen DSC-Notalarm gesendet. Brechen Sie den Alarm am "
         "Gerät ab, soweit es das anbietet, und widerrufen Sie ihn sofort im Sprechfunk auf Kanal 16."},
        {"slot4", 'a', "Pflichtaufgabe 4: Dringlichkeitsanruf und Dringlichkeitsmeldung", {40, 41}, "pan-pan",
         "Sprechen Sie nach dem DSC-Anruf die Dringlichkeitsmeldung."},
        {"slot4", 'b', "Pflichtaufgabe 4: Sicherheitsanruf und Sicherheitsmeldung", {42, 43}, "securite",
         "Sprechen Sie nach dem DSC-Anruf die Sicherheitsmeldung auf dem im Anruf genannten Arbeitskanal."},
    };
    return kinds;
}

const std::vector<PracticalItemKind>& practicalSkillKinds()
{
    static const std::vector<PracticalItemKind> kinds = {
        {"silence", 0, "Funkstille gebieten", {}, "seelonce",
         "Eine Funkstelle stört den Notverkehr auf Kanal 16. Gebieten Sie ihr Funkstille."},
        {"routine-ship", 0, "Routineanruf und Verkehr mit einem Schiff", {44, 45, 46, 47}, "routine-call",
         "Melden Sie sich nach dem DSC-Anruf im Sprechfunk."},
        {"routine-coast", 0, "Anruf einer Küstenfunkstelle mit Kanalwechsel", {59, 60}, "",
         "Wechseln Sie nach der Bestätigung auf den Arbeitskanal, den die Küstenfunkstelle zuweist."},
        {"position-time", 0, "Position und Uhrzeit von Hand einstellen", {11, 12, 13, 14, 15, 16}, "", ""},
        {"sent-calls", 0, "Liste der gesendeten Rufe lesen", {}, "",
         "Öffnen Sie am Controller die Liste der gesendeten Rufe und nennen Sie Rufart und gerufene "
         "Funkstelle (MMSI) des zuletzt gesendeten Rufs."},
        {"polling", 0, "Abfrageruf oder Positionsabfrage", {56, 57, 58}, "", ""},
        {"group-call", 0, "Gruppenruf", {72, 73}, "", ""},
    };
    return kinds;
}

std::string practicalItemTitle(std::string_view item)
{
    if (item.size() == 5 && item.substr(0, 4) == "slot")
        return "Pflichtaufgabe " + std::string(item.substr(4));
    for (const auto& kind : practicalSkillKinds())
        if (kind.item == item)
            return std::string(kind.title);
    return std::string(item);
}

} // namespace tessaro
