#include "voice/kinds.h"

#include "common/radio_words.h"

#include <charconv>
#include <deque>
#include <string>

namespace tessaro::voice {
namespace {

// Elements that several kinds share, each with its hints.
ElementSpec thisIs()
{
    return {.name = "this-is", .label = "THIS IS", .phrases = {"this is"}, .say = "this is",
            .missingHint = "THIS IS fehlt vor dem eigenen Namen"};
}

ElementSpec nameX3(int minTimes = 0)
{
    return {.name = "name-x3", .label = "Eigener Name (3×)", .rule = Rule::CardWords, .fields = {"name"},
            .times = 3, .minTimes = minTimes, .say = "{name}, {name}, {name},",
            .missingHint = "Der eigene Schiffsname fehlt nach THIS IS",
            .wrongHint = "Name dreimal nennen: {name}, {name}, {name}"};
}

ElementSpec callSign()
{
    return {.name = "callsign", .label = "Rufzeichen", .rule = Rule::CallSign, .say = "call sign {callsign},",
            .missingHint = "Rufzeichen fehlt ({callsign})", .wrongHint = "Rufzeichen falsch: {callsign} erwartet"};
}

ElementSpec mmsi(std::string_view say = "MMSI {mmsi}.")
{
    return {.name = "mmsi", .label = "MMSI", .rule = Rule::Mmsi, .say = say,
            .missingHint = "MMSI fehlt ({mmsi})", .wrongHint = "MMSI falsch: {mmsi} erwartet"};
}

ElementSpec addresseeX3()
{
    return {.name = "addressee-x3", .label = "Empfänger (3×)", .rule = Rule::CardWords, .fields = {"addressee"},
            .times = 3, .say = "{addressee}, {addressee}, {addressee},",
            .missingHint = "Der Empfänger fehlt: {addressee}, dreimal",
            .wrongHint = "Empfänger dreimal nennen: {addressee}, {addressee}, {addressee}"};
}

ElementSpec position(std::string_view say = "My position {position}.")
{
    return {.name = "position", .label = "Position", .rule = Rule::Position, .say = say,
            .missingHint = "Position fehlt ({position})", .wrongHint = "Position falsch: {position} erwartet"};
}

ElementSpec nature(std::string_view say = "{nature}.")
{
    return {.name = "nature", .label = "Art des Notfalls", .rule = Rule::Nature, .say = say,
            .missingHint = "Was ist passiert? Die Art des Notfalls fehlt ({nature})",
            .wrongHint = "Art des Notfalls falsch: {nature} erwartet"};
}

ElementSpec assistance()
{
    return {.name = "assistance", .label = "Erbetene Hilfe", .rule = Rule::Assistance,
            .say = "I require {assistance}.",
            .missingHint = "Welche Hilfe brauchen Sie? Sagen Sie es: I require {assistance}"};
}

ElementSpec over()
{
    return {.name = "over", .label = "OVER", .phrases = {"over"}, .say = "Over.",
            .missingHint = "OVER fehlt am Schluss: Sie erwarten eine Antwort"};
}

ElementSpec out()
{
    return {.name = "out", .label = "OUT", .phrases = {"out"}, .say = "Out.",
            .missingHint = "OUT fehlt am Schluss: die Meldung beendet den Verkehr"};
}

Misuse outInsteadOfOver()
{
    return {.phrase = "out", .atEnd = true, .element = "over", .state = State::Wrong,
            .hint = "Diese Meldung endet mit OVER: OUT würde den Verkehr beenden, bevor jemand antwortet"};
}

Misuse overInsteadOfOut()
{
    return {.phrase = "over", .atEnd = true, .element = "out", .state = State::Wrong,
            .hint = "Diese Meldung endet mit OUT: sie erwartet keine Antwort"};
}

// The elements of inland messages: spoken in German, the international prowords accepted too.
ElementSpec inlandThisIs(std::string_view say = "hier ist")
{
    return {.name = "this-is", .label = "HIER IST", .phrases = {"hier ist", "this is", "hier"}, .say = say,
            .missingHint = "HIER IST (THIS IS) fehlt vor dem eigenen Namen"};
}

ElementSpec inlandStation()
{
    return {.name = "station-x3", .label = "Gerufene Funkstelle", .rule = Rule::CardWords,
            .fields = {"addressee", "station"}, .times = 3, .minTimes = 1, .say = "{addressee},",
            .missingHint = "Die gerufene Funkstelle fehlt ({addressee})"};
}

ElementSpec inlandName()
{
    return {.name = "name-x3", .label = "Eigener Name", .rule = Rule::CardWords, .fields = {"name"}, .times = 3,
            .minTimes = 1, .say = "{name}.", .missingHint = "Der eigene Schiffsname fehlt nach HIER IST"};
}

ElementSpec inlandCallSign()
{
    return {.name = "callsign", .label = "Rufzeichen", .rule = Rule::CallSign, .say = "Rufzeichen {callsign}.",
            .missingHint = "Rufzeichen fehlt ({callsign})", .wrongHint = "Rufzeichen falsch: {callsign} erwartet"};
}

ElementSpec riverKilometre(std::string_view say = "Ich bin bei {waterway}-km {km}")
{
    return {.name = "position", .label = "Ort (Wasserstraße und Kilometer)", .rule = Rule::RiverKilometre,
            .say = say, .missingHint = "Wo sind Sie? Der Ort fehlt ({waterway}-km {km})",
            .wrongHint = "Ort falsch oder unvollständig: {waterway}-km {km} erwartet"};
}

ElementSpec travelDirection()
{
    return {.name = "direction", .label = "Fahrtrichtung", .rule = Rule::CardWords, .fields = {"direction"},
            .say = "{direction}.", .missingHint = "Die Fahrtrichtung fehlt ({direction})"};
}

ElementSpec inlandRequest()
{
    return {.name = "request", .label = "Anliegen", .rule = Rule::Gist, .fields = {"request"},
            .say = "{request}.", .missingHint = "Was möchten Sie? Das Anliegen fehlt ({request})",
            .wrongHint = "Anliegen unvollständig oder falsch: {request}"};
}

ElementSpec inlandAssistance()
{
    return {.name = "assistance", .label = "Erbetene Hilfe", .rule = Rule::Assistance,
            .say = "Ich brauche {assistance}.",
            .missingHint = "Welche Hilfe brauchen Sie? Sagen Sie es: Ich brauche {assistance}"};
}

ElementSpec inlandOver()
{
    return {.name = "over", .label = "KOMMEN", .phrases = {"kommen", "over"}, .say = "Kommen.",
            .missingHint = "KOMMEN fehlt am Schluss: Sie erwarten eine Antwort"};
}

Misuse inlandEndInsteadOfOver()
{
    return {.phrase = "ende", .atEnd = true, .element = "over", .state = State::Wrong,
            .hint = "Diese Meldung endet mit KOMMEN: ENDE würde den Verkehr beenden, bevor jemand antwortet"};
}

std::vector<KindSpec> buildKinds()
{
    std::vector<KindSpec> all;

    all.push_back({
        .id = "mayday", .title = "Notmeldung (MAYDAY)", .language = "en",
        .requiredKeys = {"name", "callsign", "mmsi", "position", "nature", "assistance", "persons"},
        .elements = {
            {.name = "signal-x3", .label = "Notzeichen MAYDAY (3×)", .phrases = {"mayday"}, .times = 3,
             .say = "MAYDAY, MAYDAY, MAYDAY,",
             .missingHint = "Das Notzeichen MAYDAY fehlt am Anfang der Meldung",
             .wrongHint = "Notzeichen dreimal sprechen: MAYDAY, MAYDAY, MAYDAY"},
            thisIs(), nameX3(), callSign(), mmsi(),
            {.name = "signal", .label = "MAYDAY (Beginn der Meldung)", .phrases = {"mayday"}, .say = "MAYDAY",
             .missingHint = "MAYDAY fehlt vor der eigentlichen Notmeldung (MAYDAY, Name, Rufzeichen oder MMSI)"},
            {.name = "name", .label = "Name mit Rufzeichen oder MMSI", .rule = Rule::NameWithId,
             .say = "{name}, call sign {callsign}.",
             .missingHint = "Nach dem zweiten MAYDAY noch einmal den Namen mit Rufzeichen oder MMSI nennen",
             .wrongHint = "Nach dem Namen das Rufzeichen oder die MMSI nennen"},
            position(), nature(), assistance(),
            {.name = "persons", .label = "Personen an Bord", .rule = Rule::Persons,
             .say = "{persons} persons on board.",
             .missingHint = "Wie viele Personen sind an Bord? ({persons} persons on board)",
             .wrongHint = "Personenzahl falsch: {persons} erwartet"},
            over(),
        },
        .misuses = {
            {.phrase = "all stations", .element = "this-is", .state = State::Misplaced,
             .hint = "ALL STATIONS gehört nicht in die Notmeldung: auf MAYDAY folgt gleich THIS IS"},
            {.phrase = "mayday relay", .element = "signal-x3", .state = State::Wrong,
             .hint = "MAYDAY RELAY gibt die Notmeldung eines anderen Schiffs weiter: in eigener Not "
                     "MAYDAY, MAYDAY, MAYDAY"},
            outInsteadOfOver(),
        },
        .answer = "MAYDAY, {name}, {name}, {name}, this is {station}, {station}, {station}, RECEIVED MAYDAY. "
                  "Over.",
    });

    all.push_back({
        .id = "mayday-relay", .title = "Weiterleitung (MAYDAY RELAY)", .language = "en",
        .requiredKeys = {"name", "callsign", "mmsi", "position", "nature", "assistance", "addressee"},
        .elements = {
            {.name = "signal-x3", .label = "MAYDAY RELAY (3×)", .phrases = {"mayday relay"}, .times = 3,
             .say = "MAYDAY RELAY, MAYDAY RELAY, MAYDAY RELAY,",
             .missingHint = "MAYDAY RELAY fehlt am Anfang: Sie melden die Not eines anderen Schiffs",
             .wrongHint = "MAYDAY RELAY dreimal sprechen"},
            addresseeX3(), thisIs(), nameX3(), callSign(), mmsi(),
            {.name = "signal", .label = "MAYDAY (Beginn der Meldung)", .phrases = {"mayday"}, .say = "MAYDAY",
             .missingHint = "MAYDAY fehlt vor der weitergeleiteten Meldung"},
            {.name = "distress-vessel", .label = "Schiff in Not", .rule = Rule::CardWords,
             .phrases = {"unidentified", "unknown"},
             .fields = {"distress-name", "distress-callsign", "distress-mmsi"}, .say = "{distress}.",
             .missingHint = "Welches Schiff ist in Not? Name, Rufzeichen oder MMSI nennen (oder unidentified "
                            "vessel)"},
            position("Position {position}."), nature(), assistance(), over(),
        },
        .misuses = {outInsteadOfOver()},
        .answer = "MAYDAY RELAY, {name}, {name}, {name}, this is {station}, {station}, {station}, RECEIVED "
                  "MAYDAY RELAY. Over.",
    });

    all.push_back({
        .id = "received-mayday", .title = "Bestätigung (RECEIVED MAYDAY)", .language = "en",
        .requiredKeys = {"name", "distress-name", "station"},
        .elements = {
            {.name = "signal", .label = "MAYDAY", .phrases = {"mayday"}, .say = "MAYDAY,",
             .missingHint = "Die Bestätigung beginnt mit MAYDAY"},
            {.name = "distress-vessel-x3", .label = "Schiff in Not (3×)", .rule = Rule::CardWords,
             .fields = {"distress-name"}, .times = 3, .say = "{distress-name}, {distress-name}, {distress-name},",
             .missingHint = "Das Schiff in Not fehlt: {distress-name}, dreimal",
             .wrongHint = "Das Schiff in Not dreimal nennen: {distress-name}, {distress-name}, {distress-name}"},
            thisIs(), nameX3(),
            {.name = "received", .label = "RECEIVED MAYDAY", .phrases = {"received mayday"},
             .say = "RECEIVED MAYDAY.", .missingHint = "RECEIVED MAYDAY fehlt: damit bestätigen Sie"},
            over(),
        },
        .misuses = {outInsteadOfOver()},
        .answer = "MAYDAY, {name}, this is {station}. Received. Over.",
    });

    all.push_back({
        .id = "seelonce", .title = "Funkstille (SEELONCE MAYDAY)", .language = "en",
        .requiredKeys = {"name", "addressee"},
        .elements = {
            {.name = "signal", .label = "MAYDAY", .phrases = {"mayday"}, .say = "MAYDAY,",
             .missingHint = "Die Anordnung beginnt mit MAYDAY"},
            addresseeX3(), thisIs(), nameX3(),
            {.name = "silence", .label = "SEELONCE MAYDAY", .phrases = {"seelonce mayday", "seelonce distress"},
             .say = "SEELONCE MAYDAY.",
             .missingHint = "SEELONCE MAYDAY fehlt (SEELONCE DISTRESS, wenn nicht Sie den Notverkehr leiten)"},
            out(),
        },
        .misuses = {overInsteadOfOut()},
    });

    all.push_back({
        .id = "seelonce-feenee", .title = "Ende des Notverkehrs (SEELONCE FEENEE)", .language = "en",
        .requiredKeys = {"name", "addressee", "time", "distress-name"},
        .elements = {
            {.name = "signal", .label = "MAYDAY", .phrases = {"mayday"}, .say = "MAYDAY,",
             .missingHint = "Die Meldung beginnt mit MAYDAY"},
            addresseeX3(), thisIs(), nameX3(),
            {.name = "time", .label = "Uhrzeit (UTC)", .rule = Rule::Time, .say = "{time} UTC.",
             .missingHint = "Die Uhrzeit der Meldung fehlt ({time} UTC)",
             .wrongHint = "Uhrzeit falsch: {time} UTC erwartet"},
            {.name = "distress-vessel", .label = "Schiff in Not", .rule = Rule::CardWords,
             .fields = {"distress-name", "distress-mmsi"}, .say = "{distress}.",
             .missingHint = "Das Schiff, dessen Notfall beendet ist, fehlt ({distress})"},
            {.name = "finished", .label = "SEELONCE FEENEE", .phrases = {"seelonce feenee"},
             .say = "SEELONCE FEENEE.", .missingHint = "SEELONCE FEENEE fehlt: damit ist der Notverkehr beendet"},
            out(),
        },
        .misuses = {overInsteadOfOut()},
    });

    all.push_back({
        .id = "cancel-false-alert", .title = "Fehlalarm aufheben", .language = "en",
        .requiredKeys = {"name", "callsign", "mmsi", "position", "time", "addressee"},
        .elements = {
            addresseeX3(), thisIs(), nameX3(), callSign(), mmsi(), position(),
            {.name = "cancel", .label = "CANCEL MY DISTRESS ALERT", .rule = Rule::Cancel,
             .phrases = {"cancel my distress alert"}, .say = "CANCEL MY DISTRESS ALERT OF {date-time} UTC.",
             .missingHint = "CANCEL MY DISTRESS ALERT OF ... UTC fehlt",
             .wrongHint = "Den Alarm mit seiner Uhrzeit nennen: CANCEL MY DISTRESS ALERT OF {date-time} UTC"},
            out(),
        },
        .misuses = {overInsteadOfOut()},
    });

    all.push_back({
        .id = "pan-pan", .title = "Dringlichkeitsmeldung (PAN PAN)", .language = "en",
        .requiredKeys = {"name", "callsign", "mmsi", "position", "nature", "assistance", "addressee"},
        .elements = {
            {.name = "signal-x3", .label = "PAN PAN (3×)", .phrases = {"pan pan"}, .times = 3,
             .say = "PAN PAN, PAN PAN, PAN PAN,",
             .missingHint = "Das Dringlichkeitszeichen PAN PAN fehlt am Anfang der Meldung",
             .wrongHint = "Dringlichkeitszeichen dreimal sprechen: PAN PAN, PAN PAN, PAN PAN"},
            addresseeX3(), thisIs(), nameX3(), callSign(), mmsi(), position(), nature(), assistance(), over(),
        },
        .misuses = {outInsteadOfOver()},
        .answer = "PAN PAN, {name}, {name}, {name}, this is {station}, {station}, {station}, RECEIVED PAN PAN. "
                  "Over.",
    });

    all.push_back({
        .id = "securite", .title = "Sicherheitsmeldung (SECURITE)", .language = "en",
        .requiredKeys = {"name", "callsign", "addressee", "message", "position"},
        .elements = {
            {.name = "signal-x3", .label = "SECURITE (3×)", .phrases = {"securite"}, .times = 3,
             .say = "SECURITE, SECURITE, SECURITE,",
             .missingHint = "Das Sicherheitszeichen SECURITE fehlt am Anfang der Meldung",
             .wrongHint = "Sicherheitszeichen dreimal sprechen: SECURITE, SECURITE, SECURITE"},
            addresseeX3(), thisIs(), nameX3(), callSign(),
            {.name = "channel", .label = "Arbeitskanal", .rule = Rule::Channel, .requiredWhen = "announce=voice",
             .say = "Listen on channel {channel}.",
             .missingHint = "Den Kanal der Meldung ansagen: LISTEN ON CHANNEL {channel}",
             .wrongHint = "Kanal falsch: {channel} erwartet"},
            {.name = "message", .label = "Sicherheitsinformation", .rule = Rule::Information,
             .say = "{message} in position {position}.",
             .missingHint = "Die Sicherheitsinformation fehlt: was ({message}) und wo",
             .wrongHint = "Ort der Gefahr falsch oder fehlt: Position {position}"},
            out(),
        },
        .misuses = {overInsteadOfOut()},
    });

    all.push_back({
        .id = "routine-call", .title = "Anruf (Routine)", .language = "en",
        .requiredKeys = {"name", "callsign", "channel", "addressee", "station"},
        .elements = {
            {.name = "station-x3", .label = "Gerufene Funkstelle", .rule = Rule::CardWords,
             .fields = {"addressee", "station"}, .times = 3, .minTimes = 1,
             .say = "{addressee}, {addressee},", .missingHint = "Die gerufene Funkstelle fehlt ({addressee})"},
            thisIs(), nameX3(1), callSign(),
            {.name = "channel", .label = "Arbeitskanal", .rule = Rule::Channel,
             .say = "I propose channel {channel}.",
             .missingHint = "Einen Arbeitskanal vorschlagen: channel {channel}",
             .wrongHint = "Kanal falsch: {channel} erwartet"},
            over(),
        },
        .misuses = {outInsteadOfOver()},
        .answer = "{name}, this is {station}. Channel {channel}, agreed. Over.",
    });

    // Inland waterways: the messages are spoken in German; the call by the ship's name stands for
    // its call sign (ATIS identifies the set after every transmission), only distress and urgency
    // messages carry the call sign as well.
    all.push_back({
        .id = "inland-ship-call", .title = "Binnen: Schiff-Schiff-Anruf", .language = "de",
        .requiredKeys = {"name", "addressee", "station", "channel", "waterway", "km", "direction", "intention"},
        .elements = {
            inlandStation(), inlandThisIs(), inlandName(), riverKilometre(), travelDirection(),
            {.name = "intention", .label = "Absicht", .rule = Rule::Gist, .fields = {"intention"},
             .say = "{intention}.", .missingHint = "Was haben Sie vor? Die Absicht fehlt ({intention})",
             .wrongHint = "Absicht unvollständig oder falsch: {intention}"},
            inlandOver(),
        },
        .misuses = {inlandEndInsteadOfOver()},
        .answer = "{name}, hier ist {station}. Verstanden, einverstanden. Ende.",
        .category = "Schiff-Schiff",
    });

    all.push_back({
        .id = "inland-lock-report", .title = "Binnen: Meldung an Schleuse oder Revierzentrale", .language = "de",
        .requiredKeys = {"name", "addressee", "station", "channel", "waterway", "km", "direction", "vessel",
                         "request", "reply"},
        .elements = {
            inlandStation(), inlandThisIs(), inlandName(), riverKilometre(), travelDirection(),
            {.name = "vessel", .label = "Schiffsdaten", .rule = Rule::Gist, .fields = {"vessel"},
             .say = "{vessel}.", .missingHint = "Die Schiffsdaten fehlen ({vessel})",
             .wrongHint = "Schiffsdaten unvollständig oder falsch: {vessel}"},
            inlandRequest(), inlandOver(),
        },
        .misuses = {inlandEndInsteadOfOver()},
        .answer = "{name}, hier ist {station}. {reply}. Ende.",
        .category = "Nautische Information",
    });

    all.push_back({
        .id = "inland-port-call", .title = "Binnen: Anruf bei der Hafenbehörde", .language = "de",
        .requiredKeys = {"name", "addressee", "station", "channel", "waterway", "km", "request", "reply"},
        .elements = {inlandStation(), inlandThisIs(), inlandName(), riverKilometre("Ich bin bei {waterway}-km {km}."),
                     inlandRequest(), inlandOver()},
        .misuses = {inlandEndInsteadOfOver()},
        .answer = "{name}, hier ist {station}. {reply}. Ende.",
        .category = "Schiff-Hafenbehörde",
    });

    all.push_back({
        .id = "inland-onboard", .title = "Binnen: Funkverkehr an Bord", .language = "de",
        .requiredKeys = {"name", "post", "addressee", "station", "channel", "message"},
        .elements = {
            inlandStation(), inlandThisIs(),
            {.name = "post", .label = "Eigene Sprechstelle", .rule = Rule::CardWords, .fields = {"post"},
             .say = "{post}:", .missingHint = "Wer spricht? Die eigene Sprechstelle fehlt ({post})"},
            {.name = "message", .label = "Nachricht", .rule = Rule::Gist, .fields = {"message"},
             .say = "{message}.", .missingHint = "Die Nachricht fehlt ({message})",
             .wrongHint = "Nachricht unvollständig oder falsch: {message}"},
            inlandOver(),
        },
        .misuses = {inlandEndInsteadOfOver()},
        .answer = "{post}, hier {station}. Verstanden. Ende.",
        .category = "Funkverkehr an Bord",
    });

    all.push_back({
        .id = "inland-distress", .title = "Binnen: Notmeldung (MAYDAY)", .language = "de",
        .requiredKeys = {"name", "callsign", "channel", "waterway", "km", "nature", "assistance"},
        .elements = {
            {.name = "signal-x3", .label = "Notzeichen MAYDAY (3×)", .phrases = {"mayday"}, .times = 3,
             .say = "MAYDAY, MAYDAY, MAYDAY,",
             .missingHint = "Das Notzeichen MAYDAY fehlt am Anfang der Meldung",
             .wrongHint = "Notzeichen dreimal sprechen: MAYDAY, MAYDAY, MAYDAY"},
            inlandThisIs("THIS IS"), nameX3(), inlandCallSign(),
            {.name = "signal", .label = "MAYDAY (Beginn der Meldung)", .phrases = {"mayday"}, .say = "MAYDAY",
             .missingHint = "MAYDAY fehlt vor der eigentlichen Notmeldung (MAYDAY, Name, Rufzeichen)"},
            {.name = "name", .label = "Name mit Rufzeichen", .rule = Rule::NameWithId,
             .say = "{name}, Rufzeichen {callsign}.",
             .missingHint = "Nach dem zweiten MAYDAY noch einmal den Namen mit dem Rufzeichen nennen",
             .wrongHint = "Nach dem Namen das Rufzeichen nennen"},
            riverKilometre("Ich bin bei {waterway}-km {km}."), nature(), inlandAssistance(), inlandOver(),
        },
        .misuses = {
            {.phrase = "mayday relay", .element = "signal-x3", .state = State::Wrong,
             .hint = "MAYDAY RELAY gibt die Notmeldung eines anderen Schiffs weiter: in eigener Not "
                     "MAYDAY, MAYDAY, MAYDAY"},
            {.phrase = "pan pan", .element = "signal-x3", .state = State::Wrong,
             .hint = "PAN PAN meldet Dringlichkeit: bei unmittelbarer Gefahr MAYDAY, MAYDAY, MAYDAY"},
            inlandEndInsteadOfOver(),
        },
        .answer = "MAYDAY, {name}, this is {station}, RECEIVED MAYDAY. Kommen.",
    });

    all.push_back({
        .id = "inland-urgency", .title = "Binnen: Dringlichkeitsmeldung (PAN PAN)", .language = "de",
        .requiredKeys = {"name", "callsign", "channel", "waterway", "km", "nature", "assistance", "addressee"},
        .elements = {
            {.name = "signal-x3", .label = "PAN PAN (3×)", .phrases = {"pan pan"}, .times = 3,
             .say = "PAN PAN, PAN PAN, PAN PAN,",
             .missingHint = "Das Dringlichkeitszeichen PAN PAN fehlt am Anfang der Meldung",
             .wrongHint = "Dringlichkeitszeichen dreimal sprechen: PAN PAN, PAN PAN, PAN PAN"},
            addresseeX3(), inlandThisIs("THIS IS"), nameX3(), inlandCallSign(),
            riverKilometre("Ich bin bei {waterway}-km {km}."), nature(), inlandAssistance(), inlandOver(),
        },
        .misuses = {
            {.phrase = "mayday", .element = "signal-x3", .state = State::Wrong,
             .hint = "MAYDAY nur bei unmittelbarer Gefahr: die Dringlichkeitsmeldung beginnt mit PAN PAN"},
            inlandEndInsteadOfOver(),
        },
        .answer = "PAN PAN, {name}, this is {station}, RECEIVED PAN PAN. Kommen.",
    });
    return all;
}

Language buildEnglish()
{
    return {
        .id = "en",
        .fillers = {"i say again", "say again", "please", "the", "a", "an", "uh", "um", "er", "ms", "mv", "sy", "fk",
                    "motor", "sailing", "fishing", "yacht", "vessel", "ship", "stop"},
        .natures = {
            {"fire", "Fire on board", {"fire", "burning", "ablaze"}},
            {"explosion", "Explosion on board", {"explosion", "exploded"}},
            {"flooding", "I am flooding", {"flooding", "taking water", "taking in water", "making water",
                                           "water ingress", "leak", "leaking", "flooded"}},
            {"collision", "Collision", {"collision", "collided"}},
            {"grounding", "I am aground", {"aground", "grounded", "grounding"}},
            {"listing", "I am listing, in danger of capsizing", {"listing", "list", "capsizing", "capsize"}},
            {"sinking", "I am sinking", {"sinking", "sink"}},
            {"adrift", "Engine failure, I am not under command and adrift",
             {"adrift", "drifting", "not under command", "disabled", "engine failure", "engine breakdown",
              "engine trouble"}},
            {"abandoning", "I am abandoning vessel", {"abandoning", "abandon", "liferaft", "life raft"}},
            {"man overboard", "Man overboard", {"man overboard", "person overboard", "man over board",
                                                "person over board", "overboard"}},
            {"piracy", "Piracy attack", {"piracy", "pirates", "pirate", "armed attack", "attacked", "robbery"}},
            {"medical", "Medical emergency", {"medical", "injured", "injury", "sick", "ill", "unconscious",
                                              "heart attack"}},
        },
        .callSignWords = {"call sign", "callsign"},
        .mmsiWords = {"mmsi"},
        .channelWords = {"channel"},
        .personWords = {"persons", "person", "people", "pob", "crew", "souls"},
        .mileWords = {"miles", "mile", "nautical miles", "nm", "cables"},
        .directionWords = {"north", "northeast", "east", "southeast", "south", "southwest", "west", "northwest",
                           "northnortheast", "eastnortheast", "eastsoutheast", "southsoutheast",
                           "southsouthwest", "westsouthwest", "westnorthwest", "northnorthwest", "n", "ne", "e",
                           "se", "s", "sw", "w", "nw"},
        .ofWord = "of",
        .requestWords = {"require", "requiring", "request", "requesting", "need", "assistance", "help"},
        .timeWords = {"utc", "time"},
        .ownWords = {"this", "is", "my", "position", "over", "out", "all", "stations", "require", "on",
                     "board", "call", "sign", "channel", "of", "and", "persons", "i", "am", "received",
                     "mayday", "relay", "pan", "securite", "seelonce", "feenee", "mmsi", "utc"},
        .otherWords = {"hier", "ist", "ich", "und", "wir", "bitte", "kanal", "alle", "funkstellen", "meine",
                       "brenne", "sinke", "nord", "ost", "grad", "minuten", "personen", "an", "bord",
                       "rufzeichen", "benötige", "hilfe", "ende", "kommen", "hebe", "auf", "notalarm"},
        .foreignNotice = "Die Meldung scheint nicht englisch zu sein: im Seefunk sprechen Sie Englisch "
                         "(THIS IS, MY POSITION, OVER).",
    };
}

// The German tables are written as the words are spelled (and spell-checked as such); the check
// compares canonical words, so each list is lowered once when the table is built.
std::vector<std::string_view> lowered(std::initializer_list<std::string_view> words)
{
    static std::deque<std::string> store;
    std::vector<std::string_view> out;
    for (std::string_view word : words)
        out.push_back(store.emplace_back(radio::lowerCase(word)));
    return out;
}

Language buildGerman()
{
    return {
        .id = "de",
        .fillers = lowered({"ich wiederhole", "wiederhole", "bitte", "der", "die", "das", "den", "dem",
                            "MS", "MTS", "GMS", "TMS", "SY", "Motorschiff", "Motorgüterschiff", "Gütermotorschiff",
                            "Tankmotorschiff", "Fahrgastschiff", "Schubverband", "Schubboot", "Motorboot",
                            "Motoryacht", "Segelyacht", "Sportboot", "Yacht"}),
        .natures = {
            {"fire", "Feuer an Bord", lowered({"Feuer", "Brand", "brennt", "brenne", "brennen"})},
            {"explosion", "Explosion an Bord", lowered({"Explosion", "explodiert"})},
            {"flooding", "Wassereinbruch", lowered({"Wassereinbruch", "Leck", "nehme Wasser", "laufe voll",
                                                    "vollgelaufen"})},
            {"collision", "Kollision", lowered({"Kollision", "Zusammenstoß", "zusammengestoßen", "kollidiert"})},
            {"grounding", "Ich bin festgefahren", lowered({"festgefahren", "Grundberührung", "auf Grund",
                                                           "aufgelaufen", "gestrandet"})},
            {"listing", "Ich habe starke Schlagseite", lowered({"Schlagseite", "kentern", "kentere", "gekentert"})},
            {"sinking", "Ich sinke", lowered({"sinke", "sinken", "sinkt"})},
            {"adrift", "Maschinenausfall, ich bin manövrierunfähig",
             lowered({"manövrierunfähig", "Maschinenausfall", "Maschinenschaden", "Motorausfall", "Ruderausfall",
                      "treibe"})},
            {"man overboard", "Mann über Bord", lowered({"Mann über Bord", "Person über Bord", "Frau über Bord",
                                                         "über Bord"})},
            {"medical", "Medizinischer Notfall", lowered({"medizinischer Notfall", "verletzt", "Verletzung",
                                                          "Verletzte", "bewusstlos", "Herzinfarkt", "erkrankt",
                                                          "krank"})},
        },
        .callSignWords = lowered({"Rufzeichen", "call sign", "callsign"}),
        .mmsiWords = {"mmsi"},
        .channelWords = lowered({"Kanal", "channel"}),
        .personWords = lowered({"Personen", "Person", "Leute", "Besatzungsmitglieder"}),
        .kilometreWords = lowered({"km", "Kilometer", "Stromkilometer", "Flusskilometer", "Kanalkilometer"}),
        .directionWords = lowered({"Nord", "Nordost", "Ost", "Südost", "Süd", "Südwest", "West", "Nordwest"}),
        .ofWord = "von",
        .requestWords = lowered({"brauche", "brauchen", "benötige", "benötigen", "erbitte", "erbitten", "fordere",
                                 "anfordern", "Hilfe"}),
        .timeWords = lowered({"Uhr", "UTC"}),
        .ownWords = lowered({"hier", "ist", "ich", "bin", "bei", "km", "Kilometer", "zu", "Berg", "Tal", "kommen",
                             "Kanal", "an", "Bord", "habe", "brauche", "Hilfe", "und", "mit", "auf", "im", "für",
                             "fahre", "fahrend", "Meter", "lang", "breit", "Tiefgang", "Rufzeichen", "Schleusung",
                             "Liegeplatz", "verstanden", "Ende", "Personen", "über", "um", "nach", "Feuer",
                             "sinke"}),
        .otherWords = {"my", "i", "am", "require", "requesting", "request", "assistance", "on", "board", "persons",
                       "please", "vessel", "sinking", "fire", "and", "of", "the", "miles", "out"},
        .foreignNotice = "Die Meldung scheint nicht deutsch zu sein: im Binnenschifffahrtsfunk sprechen Sie "
                         "Deutsch (HIER IST, BEI RHEIN-KM ..., KOMMEN).",
    };
}

} // namespace

TrafficCategory inlandCategory(std::string_view channel)
{
    int number = -1;
    if (std::from_chars(channel.data(), channel.data() + channel.size(), number).ptr != channel.data() + channel.size())
        return {};
    switch (number) {
    case 6: case 8: case 10: case 13: case 72: case 77:
        return {"Schiff-Schiff", "0,5 bis 1 W"};
    case 11: case 12: case 14: case 71: case 74:
        return {"Schiff-Hafenbehörde", "0,5 bis 1 W"};
    case 15: case 17:
        return {"Funkverkehr an Bord", "höchstens 1 W"};
    case 1: case 2: case 3: case 4: case 5: case 7: case 9: case 18: case 19: case 20: case 22: case 60: case 61:
    case 62: case 63: case 64: case 65: case 66: case 67: case 68: case 69: case 73: case 78: case 79: case 80:
    case 81:
        return {"Nautische Information", "6 bis 25 W"};
    default:
        return {};
    }
}

const std::vector<KindSpec>& kinds()
{
    static const std::vector<KindSpec> all = buildKinds();
    return all;
}

const KindSpec* findKind(std::string_view id)
{
    for (const KindSpec& kind : kinds())
        if (kind.id == id)
            return &kind;
    return nullptr;
}

const Language& language(std::string_view id)
{
    static const std::vector<Language> all = {buildEnglish(), buildGerman()};
    for (const Language& candidate : all)
        if (candidate.id == id)
            return candidate;
    return all.front();
}

} // namespace tessaro::voice
