#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// One stated result of an exercise: a check key of "aufgabe.gms" and its expected value.
struct ExpectedValue {
    std::string key;
    std::string value;
};

/// One exercise: the four task lines (a missing key reads as one blank) and what the
/// controller's memory must hold once the task is done.
struct Exercise {
    std::array<std::string, 4> lines{" ", " ", " ", " "};
    std::vector<ExpectedValue> expected;
};

/// The exercise file "aufgabe.gms" (Windows-1252, INI layout, one section per exercise
/// number). Reading never fails: what cannot be read is left out and described in
/// `problems` in German, so the exercise bar shows what it can.
struct ExerciseFile {
    bool exists = false;
    /// Lines that begin with "[" other than the series limit's own section: the numbers
    /// 1 ... count are the ones the draw takes.
    int count = 0;
    std::map<int, Exercise> exercises;
    std::vector<std::string> problems;

    /// Exercise `number`; an exercise without section reads as four blank lines.
    Exercise at(int number) const;
};

ExerciseFile readExerciseFile(const std::filesystem::path& file);
ExerciseFile parseExerciseFile(std::string_view text);

/// Writes the series limit as section "MaxFrage", key "F" into an existing exercise file,
/// so that the file travels with its limit; a missing file is left missing.
void writeSeriesLimit(const std::filesystem::path& file, std::string_view text);

} // namespace tessaro
