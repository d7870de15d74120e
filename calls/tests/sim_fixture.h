// A simulated controller in a folder of its own with the shipped screens, driven by key
// names as a trainee presses them. Shared by the call and reception tests.
#pragma once
#include "simulator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace tessaro::testing {

inline WallTime at(int h, int m, int s)
{
    using namespace std::chrono;
    return sys_days(year(2026) / 12 / 13) + hours(h) + minutes(m) + seconds(s);
}

class SimFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& ch : name)
            if (ch == '/')
                ch = '-';
        dir = std::filesystem::temp_directory_path() / ("tessaro-calls-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(TESSARO_SHIPPED_SCREENS, dir / "Option1.txt");
    }
    void TearDown() override
    {
        sim.reset();
        std::filesystem::remove_all(dir);
    }

    /// Starts in standby; `device3817R` selects the device that switches the radio itself,
    /// `oldMenuStyle` the other menu style.
    Simulator& start(bool device3817R = true, const std::string& extraIni = "", bool oldMenuStyle = false)
    {
        std::ofstream(dir / "cdu.ini", std::ios::binary)
            << "[Konfig]\r\nTYP=" << (device3817R ? "0" : "1") << "\r\nB=" << (oldMenuStyle ? "1" : "0")
            << "\r\nSD=1\r\nTBeep=1\r\n" << extraIni;
        sim = std::make_unique<Simulator>(dir, dir / "cdu.ini", at(10, 0, 0));
        sim->start();
        return *sim;
    }
    Controller& c() { return sim->controller(); }
    std::string line(int i) { return c().display.MainDisplay.line(i); }
    std::string remote(int i) { return c().display.RemoteDisplay.line(i); }
    /// Presses keys by name, blank separated: "CALL ENT NEXT 1 2".
    void keys(const std::string& names)
    {
        std::istringstream in(names);
        std::string name;
        while (in >> name) {
            const auto key = keyFromName(name);
            ASSERT_TRUE(key) << name;
            c().pressKey(*key);
        }
    }
    std::string ini(std::string_view section, std::string_view key, std::string_view def = {})
    {
        return c().ReadI(section, key, def);
    }
    std::string screen() { return line(0) + "|" + line(1); }

    std::filesystem::path dir;
    std::unique_ptr<Simulator> sim;
};

} // namespace tessaro::testing
