#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace tessaro {

/// The computer's local date and time, counted as if it were UTC so that calendar
/// arithmetic needs no time zone.
using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// Where the core gets the computer's date and time; tests and the simulator fix it.
class ClockPort {
public:
    virtual ~ClockPort() = default;
    virtual WallTime now() const = 0;
};

enum class TimerId : int {
    Clock = 1,
    AlarmBlink = 2,
    Transmission = 3,
    Arming = 4,
    Reception = 5,
    OtherStationAnswer = 6,
    AckWait = 7,
    ChannelProposal = 8,
    DelayedAction = 9,
    Telephone = 10,
    ModemAnswer = 11,
    SettingsStep = 12,
    ReceivedBlink = 13,
    PowerOnTest = 15,
};

/// Drives the core's timers: the window with real timers, the simulator with virtual time.
/// The port calls Controller::timerTick(id) every interval while the timer is enabled;
/// a change of the interval restarts the count.
class TimerPort {
public:
    virtual ~TimerPort() = default;
    virtual void timerChanged(TimerId id, bool enabled, int intervalMs) = 0;
};

/// Sound output. The core decides what to play; the port only produces it.
class SoundPort {
public:
    virtual ~SoundPort() = default;
    /// Asynchronous playback of a wave file.
    virtual void playWave(const std::string& path) = 0;
    /// The loudspeaker tone; blocks for its duration like the hardware tone did.
    virtual void tone(int frequencyHz, int durationMs) = 0;
    virtual void silence() = 0;
};

/// Messages to the user (German texts) outside the simulated display.
class MessagePort {
public:
    virtual ~MessagePort() = default;
    virtual void showError(const std::string& utf8Text) = 0;
};

/// One text on a printed page. Positions are printer units of 1/600 inch from the
/// top left corner of the printable area, so the page looks the same on every printer.
struct PrintText {
    int x = 0;
    int y = 0;
    std::string fontFamily;
    int pointSize = 10;
    bool bold = false;
    std::string text; ///< Windows-1252
};

/// A one-page document in portrait orientation.
struct PrintPage {
    std::string title; ///< Windows-1252; the job name the printer shows
    std::vector<PrintText> texts;
};

/// Printing on the default printer: the window prints, the simulator writes text.
class PrintPort {
public:
    virtual ~PrintPort() = default;
    /// Prints the page; returns an empty text, or the German reason why nothing was printed.
    virtual std::string print(const PrintPage& page) = 0;
};

} // namespace tessaro
