#pragma once
#include "exam/practical_draw.h"
#include "exercises/exercise_file.h"
#include "voice/card_folder.h"

#include <filesystem>
#include <string_view>

namespace tessaro {

/// What the practical exam is drawn from and checked against: the exercise file and the voice
/// task cards of the program folder.
struct PracticalMaterial {
    ExerciseFile exercises;
    voice::CardFolder cards;
};

/// Reads "aufgabe.gms" and the cards of "voice" in the program folder. Never fails: what is
/// missing is simply not drawn.
PracticalMaterial readPracticalMaterial(const std::filesystem::path& programFolder);

/// The draw's view of the material: each exercise's task lines as one text, each card's kind
/// and task.
PracticalSource practicalSource(const PracticalMaterial& material);

/// The card with this id, or nullptr.
const voice::Card* findCard(const PracticalMaterial& material, std::string_view id);

} // namespace tessaro
