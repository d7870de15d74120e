#include "exam/practical_material.h"

#include "common/cp1252.h"
#include "common/text.h"

namespace tessaro {

namespace {

// The exercise's task lines as one UTF-8 text; blank lines left out.
std::string exerciseText(const Exercise& exercise)
{
    std::string text;
    for (const auto& line : exercise.lines) {
        const std::string trimmed = trim(cp1252ToUtf8(line));
        if (trimmed.empty())
            continue;
        if (!text.empty())
            text += '\n';
        text += trimmed;
    }
    return text;
}

} // namespace

PracticalMaterial readPracticalMaterial(const std::filesystem::path& programFolder)
{
    return {readExerciseFile(programFolder / "aufgabe.gms"), voice::readCardFolder(programFolder / "voice")};
}

PracticalSource practicalSource(const PracticalMaterial& material)
{
    PracticalSource source;
    for (const auto& [number, exercise] : material.exercises.exercises)
        source.exercises[number] = exerciseText(exercise);
    for (const auto& named : material.cards.cards) {
        std::string task;
        for (const auto& line : named.card.task)
            task += (task.empty() ? "" : " ") + line;
        source.voiceCards.push_back({named.id, named.card.kind, task});
    }
    return source;
}

const voice::Card* findCard(const PracticalMaterial& material, std::string_view id)
{
    for (const auto& named : material.cards.cards)
        if (named.id == id)
            return &named.card;
    return nullptr;
}

} // namespace tessaro
