// A controller on virtual time in a folder of its own, with the shipped screens, driven
// key by key as a trainee would.
#pragma once
#include "controller/screen_file.h"
#include "simulator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <unistd.h>

namespace tessaro::testing {

inline WallTime at(int year, unsigned month, unsigned day, int h, int m, int s)
{
    using namespace std::chrono;
    return sys_days(std::chrono::year(year) / month / day) + hours(h) + minutes(m) + seconds(s);
}

class DeviceFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path()
              / ("tessaro-calls-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(TESSARO_SHIPPED_SCREENS, dir / "Option1.txt");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    /// Program start at 13 Dec 2026 10:00:00 with an optional settings file content.
    Simulator& start(const std::string& ini = "")
    {
        if (!ini.empty())
            std::ofstream(dir / "cdu.ini", std::ios::binary) << ini;
        sim = std::make_unique<Simulator>(dir, dir / "cdu.ini", at(2026, 12, 13, 10, 0, 0));
        sim->start();
        return *sim;
    }
    Controller& c() { return sim->controller(); }
    std::string line(int i) { return c().display.MainDisplay.line(i); }
    std::array<std::string, 2> lines() { return c().display.MainDisplay.lines; }
    std::array<std::string, 2> screen(std::string_view name) { return *readScreen(dir / "Option1.txt", name); }
    void press(Key k) { c().pressKey(k); }
    /// Presses keys by their script names, blank separated: "2 NEXT ENT".
    void keys(std::string_view names)
    {
        std::size_t i = 0;
        while (i < names.size()) {
            const std::size_t j = std::min(names.find(' ', i), names.size());
            if (j > i) {
                const auto key = keyFromName(names.substr(i, j - i));
                EXPECT_TRUE(key) << names.substr(i, j - i);
                if (key)
                    press(*key);
            }
            i = j + 1;
        }
    }
    bool enabled(Key k) { return c().isKeyEnabled(k); }
    std::string ini(std::string_view section, std::string_view key) { return c().ReadI(section, key, "(none)"); }

    std::filesystem::path dir;
    std::unique_ptr<Simulator> sim;
};

} // namespace tessaro::testing
