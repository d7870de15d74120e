#include "voice/card_folder.h"

#include "voice/kinds.h"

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
    std::vector<std::pair<std::string, std::string>> facts;
    for (const auto& [key, label] : labels)
        if (card.has(key))
            facts.emplace_back(label, key == std::string_view("position") ? writtenPosition(card.value(key))
                                                                           : card.value(key));
    const KindSpec* kind = findKind(card.kind);
    if (const TrafficCategory category = inlandCategory(card.value("channel"));
        kind && kind->language == "de" && !category.name.empty())
        facts.emplace_back("Verkehrskreis", std::string(category.name) + " (" + std::string(category.power) + ")");
    if (card.kind == "securite")
        facts.emplace_back("Angekündigt", card.value("announce") == "voice" ? "mit Sprechfunk auf Kanal 16"
                                                                             : "mit DSC-Sicherheitsruf");
    return facts;
}

} // namespace tessaro::voice
