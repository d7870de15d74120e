#pragma once
#include "controller/controller_state.h"
#include "controller/display_model.h"
#include "controller/keys.h"
#include "controller/ports.h"
#include "controller/settings_store.h"
#include "controller/timers.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace tessaro {

struct ControllerPorts {
    ClockPort& clock;
    TimerPort& timers;
    SoundPort& sound;
    MessagePort& messages;
};

/// The simulated DSC controller: the shared state record, the display and panel model,
/// the settings file, the timers and the ports. Modules are free functions over it
/// (CallMenuKeys, MemoryKeys, ...); the window and the simulator only feed it events
/// through the public entry points below and draw `display` and `panel`.
class Controller {
public:
    Controller(std::filesystem::path programFolder, std::filesystem::path settingsFile,
               ControllerPorts ports);

    // Events from the front panel and the main window.
    void programStart();
    void showControllerScreen();
    void backToIntro();
    void pressKey(Key key);
    void setPower(bool on);
    void channelUp();
    void channelDown();
    void channel16();
    void channel70();
    void acknowledgeRemote();
    void timerTick(TimerId id);

    bool isKeyEnabled(Key key) const { return keyEnabled[static_cast<std::size_t>(key)]; }

    // Shared operations every module uses.
    void LoadMemo(std::string_view screenName);
    const std::string& ReadI(std::string_view section, std::string_view key, std::string_view def = {});
    void WriteI(std::string_view section, std::string_view key, std::string_view value);
    void setKeyEnabled(Key key, bool enabled) { keyEnabled[static_cast<std::size_t>(key)] = enabled; }
    void setDigitKeysEnabled(bool enabled);
    void LockKeypad();
    void LockAllKeys();
    void showChannel(const std::string& two);
    /// The clock value: computer time plus ClockOffset when the simulated clock is on.
    WallTime clockValue() const;

    std::filesystem::path screenFile() const { return m_programFolder / "Option1.txt"; }
    const std::filesystem::path& programFolder() const { return m_programFolder; }

    ControllerState state;
    DisplayModel display;
    PanelModel panel;
    std::array<bool, kKeyCount> keyEnabled{};
    SettingsStore settings;
    TimerBank timers;
    ControllerPorts ports;
    std::chrono::milliseconds ClockOffset{0};

private:
    void reportSaveFailure();

    std::filesystem::path m_programFolder;
    bool m_screenFileErrorShown = false;
};

// Key handlers and operations of the dispatch (key_dispatch.cpp, reset.cpp, power.cpp).
void Reset(Controller& c);
void PowerOnTestTick(Controller& c);

// Timers, clock and alarms (clock_alarm.cpp).
void ClockON(Controller& c);
void ClockOff(Controller& c);
void ClockLineTick(Controller& c);
void BeepON(Controller& c);
void BeepOFF(Controller& c);
void KeyBeep(Controller& c);
void AlarmSoundOnce(Controller& c);
/// Formats a clock value as "hh:nn:ss" (or "hh:nn").
std::string formatTime(WallTime t, bool withSeconds = true);

} // namespace tessaro
