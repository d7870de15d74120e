// Preparing the controller for an item: what an earlier item or earlier practice left behind
// never solves the next one.
#include "exam/practical_check.h"
#include "exam/practical_material.h"
#include "simulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace tessaro {
namespace {

TEST(PreparePracticalItem, APositionEnteredBeforeDoesNotSolveThePositionTask)
{
    using namespace std::chrono;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tessaro-prepare-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const char* f : {"Option1.txt", "cdu.ini", "aufgabe.gms"})
        std::filesystem::copy_file(std::filesystem::path(TESSARO_DATA_DIR) / f, dir / f);
    {
        Simulator sim(dir, dir / "cdu.ini", sys_days(year(2026) / 6 / 15) + hours(10));
        sim.start();
        const PracticalMaterial material = readPracticalMaterial(TESSARO_DATA_DIR);
        const Exercise& task = material.exercises.exercises.at(12);
        // Exercise 12's position, as an earlier item's distress position or earlier practice left it.
        for (const auto& [key, value] : {std::pair{"1", "53:54N"}, std::pair{"2", "008:38E"}})
            sim.controller().WriteI("PositionGPS", key, value);
        ASSERT_TRUE(checkExercise(task, controllerMemory(sim.controller())).solved) << "the fixture must hold the answer";

        PracticalItem item;
        item.item = "position-time";
        item.exercise = 12;
        preparePracticalItem(sim.controller(), item, material);
        EXPECT_FALSE(checkExercise(task, controllerMemory(sim.controller())).solved);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace tessaro
