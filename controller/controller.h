#pragma once
#include "controller/controller_state.h"
#include "controller/display_model.h"
#include "controller/keys.h"
#include "controller/ports.h"
#include "controller/settings_store.h"
#include "controller/timers.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tessaro {

struct ControllerPorts {
    ClockPort& clock;
    TimerPort& timers;
    SoundPort& sound;
    MessagePort& messages;
    PrintPort& printer;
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
    /// Answers the open choice dialog with its button `button` (1-based, in the dialog's
    /// order) and OK. False when no choice is open or there is no such button.
    bool choose(int button);
    /// Runs a menu entry of the window (a scenario starter, a guide's preparation) as one
    /// event: its settings writes are saved together and a failure is reported like a key's.
    /// Ignored while the choice dialog is open, as the window's menus are then.
    void runMenuEntry(const std::function<void(Controller&)>& entry);
    /// Asks the window to open solution guide `number`.
    void openGuide(int number);
    void timerTick(TimerId id);
    /// Before the question module or the vocabulary trainer replaces the main window:
    /// closes the hint panel, resets, stops the clock line.
    void leaveForOtherWindow();
    /// Back from the question module or the vocabulary trainer.
    void returnFromOtherWindow();
    /// RST pressed by the program itself (before the configuration dialog, for example).
    void reset();
    /// The navigator's position and the clock's time as at program start, for a trainer that
    /// starts a task afresh: what was entered by hand for an earlier task is gone.
    void restoreNavigator();
    /// Re-reads device type, menu style, sound output and key beep from "Konfig".
    void readConfiguration();
    /// Device type and menu style only, as the reset does; updates the device label.
    void readDeviceConfiguration();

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

    /// Reads a decimal setting; a value that is not a decimal number gives `fallback`.
    int readNumber(std::string_view section, std::string_view key, std::string_view def, int fallback);
    /// Stops and hides the transmission animation.
    void stopAnimation();
    /// Shows and starts the transmission animation (it runs until stopAnimation).
    void startAnimation();
    /// Channel "--", display line 0 cleared, "POWER OFF" on the remote display, power hint on.
    void showPowerOff();

private:
    template <typename F>
    void guarded(F&& handler);
    void readStartSettings();
    void reportSaveFailure();

    std::filesystem::path m_programFolder;
    bool m_screenFileErrorShown = false;
};

// Key dispatch (key_dispatch.cpp), reset (reset.cpp), power switch (power.cpp),
// channel selection (channel.cpp) and timer ticks (timer_ticks.cpp).
void dispatchKey(Controller& c, Key key);
void Reset(Controller& c);
void PowerOn(Controller& c);
void PowerOff(Controller& c);
void PowerOnTestTick(Controller& c);
void ChannelUp(Controller& c);
void ChannelDown(Controller& c);
void TimerTick(Controller& c, TimerId id);

// Timers, clock and alarms (clock_alarm.cpp).
void ClockON(Controller& c);
void ClockOff(Controller& c);
void ClockLineTick(Controller& c);
void BeepON(Controller& c);
void BeepOFF(Controller& c);
void KeyBeep(Controller& c);
void AlarmSoundOnce(Controller& c);
void AlarmBlinkTick(Controller& c);
/// Formats a clock value as "hh:nn:ss" (or "hh:nn").
std::string formatTime(WallTime t, bool withSeconds = true);
/// Formats a clock value as "dd mmm yyyy  hh:nn:ss" with English lower-case month names
/// ("13 dec 2026  07:08:09"), whatever the computer's language: the radio speaks English.
std::string formatDateTime(WallTime t);
/// The date of `t` replaced, its time of day kept. An impossible date leaves `t` as it is.
WallTime withDate(WallTime t, int year, int month, int day);
/// The time of day of `t` replaced (seconds and milliseconds 0), its date kept.
WallTime withTime(WallTime t, int hour, int minute);
/// From now on every clock shown runs on from `setTo` (the settings menu's date and time).
void setSimulatedClock(Controller& c, WallTime setTo);

} // namespace tessaro
