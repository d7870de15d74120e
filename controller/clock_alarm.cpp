// The clock line, the key beep and the alarm (sound, LED and display blink).
#include "controller/controller.h"
#include "controller/modules.h"

#include <cstdio>

namespace tessaro {

namespace {
constexpr int kToneHz = 1500;
constexpr int kToneMs = 70;
} // namespace

std::string formatTime(WallTime t, bool withSeconds)
{
    const auto day = std::chrono::floor<std::chrono::days>(t);
    const std::chrono::hh_mm_ss hms(std::chrono::floor<std::chrono::seconds>(t - day));
    char buf[16];
    if (withSeconds)
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(hms.hours().count()),
                      static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>(hms.hours().count()),
                      static_cast<int>(hms.minutes().count()));
    return buf;
}

std::string formatDateTime(WallTime t)
{
    using namespace std::chrono;
    static constexpr const char* kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                              "jul", "aug", "sep", "oct", "nov", "dec"};
    const year_month_day date{floor<days>(t)};
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02u %s %04d  ", static_cast<unsigned>(date.day()),
                  kMonths[(static_cast<unsigned>(date.month()) + 11) % 12], static_cast<int>(date.year()));
    return buf + formatTime(t);
}

WallTime withDate(WallTime t, int year, int month, int day)
{
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok())
        return t;
    const auto timeOfDay = t - floor<days>(t);
    return sys_days(date) + timeOfDay;
}

WallTime withTime(WallTime t, int hour, int minute)
{
    using namespace std::chrono;
    return floor<days>(t) + hours(hour) + minutes(minute);
}

void setSimulatedClock(Controller& c, WallTime setTo)
{
    c.ClockOffset = setTo - c.ports.clock.now();
    c.state.SimulatedClockOn = true;
}

void ClockON(Controller& c) { c.timers.start(TimerId::Clock); }
void ClockOff(Controller& c) { c.timers.stop(TimerId::Clock); }

void ClockLineTick(Controller& c)
{
    const std::string time = formatTime(c.clockValue());
    c.display.MainDisplay.setLine(1, "     " + time + " UTC");
    // 254 freezes the other station's clock while it shows a saved call.
    if (c.state.EditStep != 254)
        c.display.RemoteDisplay.setLine(1, "       " + time + "  UTC");
}

void AlarmSoundOnce(Controller& c)
{
    if (c.state.UseSoundCard)
        c.ports.sound.playWave((c.programFolder() / "P1.wav").string());
    else
        c.ports.sound.tone(kToneHz, kToneMs);
}

void KeyBeep(Controller& c)
{
    if (c.state.KeyBeepOn)
        AlarmSoundOnce(c);
}

void BeepON(Controller& c)
{
    if (c.state.ControlsRadio) {
        // A 3817 R switches to channel 70 itself: the alarm becomes an immediate Ent.
        c.showChannel("70");
        c.state.KeyCode = KeyCodes::Ent;
        DOIT(c);
        return;
    }
    c.timers.start(TimerId::AlarmBlink);
    c.state.AlarmLedPhase = 1;
}

void BeepOFF(Controller& c)
{
    c.timers.stop(TimerId::AlarmBlink);
    c.panel.alarmLed = false;
    c.display.MainDisplay.text = Colour::Black;
    c.state.AlarmBlinkText = 0;
}

void AlarmBlinkTick(Controller& c)
{
    ControllerState& s = c.state;
    const bool ledOn = s.AlarmLedPhase == 1;
    c.panel.alarmLed = ledOn;
    s.AlarmLedPhase = ledOn ? 0 : 1;
    if (s.AlarmBlinkText == 1)
        c.display.MainDisplay.text = ledOn ? Colour::Silver : Colour::Black;
    if (s.AuxState != -6)
        AlarmSoundOnce(c);
}

} // namespace tessaro
