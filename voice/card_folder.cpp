#include "voice/card_folder.h"

#include "voice/kinds.h"
#include "voice/model.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tessaro::voice {

CardFolder readCardFolder(const std::filesystem::path& folder)
{
    CardFolder result;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".card")
            files.push_back(entry.path());
    if (error) {
        result.problems.push_back("Der Ordner der Aufgabenkarten fehlt: " + folder.string());
        return result;
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        CardReading reading = readCard(text);
        if (!in || !reading.error.empty())
            result.problems.push_back(file.filename().string() + ": "
                                      + (reading.error.empty() ? "lässt sich nicht lesen" : reading.error));
        else
            result.cards.push_back({file.stem().string(), std::move(reading.card)});
    }
    return result;
}

std::vector<std::pair<std::string, std::string>> cardFacts(const Card& card)
{
    static const std::pair<const char*, const char*> labels[] = {
        {"name", "Eigenes Schiff"},
        {"post", "Eigene Sprechstelle"},
        {"callsign", "Rufzeichen"},
        {"mmsi", "MMSI"},
        {"atis", "ATIS-Kennung"},
        {"position", "Position"},
        {"waterway", "Wasserstraße"},
        {"km", "Kilometer"},
        {"direction", "Fahrtrichtung"},
        {"vessel", "Schiffsdaten"},
        {"place", "Ort"},
        {"nature", "Notfallart"},
        {"assistance", "Erbetene Hilfe"},
        {"persons", "Personen an Bord"},
        {"addressee", "Empfänger"},
        {"distress-name", "Schiff in Not"},
        {"distress-callsign", "Rufzeichen des Schiffs in Not"},
        {"distress-mmsi", "MMSI des Schiffs in Not"},
        {"message", "Information"},
        {"intention", "Absicht"},
        {"request", "Anliegen"},
        {"channel", "Kanal"},
        {"date", "Datum"},
        {"time", "Uhrzeit (UTC)"},
    };
    // At sea the nature is named as the DSC menu names it; inland, where there is no DSC, in German.
    const KindSpec* kind = findKind(card.kind);
    const bool inland = kind && kind->language == "de";
    std::vector<std::pair<std::string, std::string>> facts;
    for (const auto& [key, label] : labels) {
        const std::string_view name = key;
        if (!card.has(name))
            continue;
        facts.emplace_back(label, name == "position"              ? writtenPosition(card.value(name))
                                  : name == "nature" && inland ? fillIn("{nature}", card)
                                                               : withoutMarks(card.value(name)));
    }
    if (const TrafficCategory category = inlandCategory(card.value("channel")); inland && !category.name.empty())
        facts.emplace_back("Verkehrskreis", std::string(category.name) + " (" + std::string(category.power) + ")");
    if (card.kind == "securite")
        facts.emplace_back("Angekündigt", card.value("announce") == "voice" ? "mit Sprechfunk auf Kanal 16"
                                                                             : "mit DSC-Sicherheitsruf");
    return facts;
}

} // namespace tessaro::voice
