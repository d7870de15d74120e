#pragma once
#include "controller/ports.h"

#include <array>

namespace tessaro {

/// The fourteen timers of the controller: interval and enabled state, created stopped.
/// Every change is passed to the timer port so that it schedules the ticks.
class TimerBank {
public:
    explicit TimerBank(TimerPort& port);

    void start(TimerId id);
    void stop(TimerId id);
    /// Changing the interval of a running timer restarts its count.
    void setInterval(TimerId id, int intervalMs);
    bool isEnabled(TimerId id) const { return slot(id).enabled; }
    int interval(TimerId id) const { return slot(id).intervalMs; }

    static constexpr std::array<TimerId, 14> kAll = {
        TimerId::Clock, TimerId::AlarmBlink, TimerId::Transmission, TimerId::Arming,
        TimerId::Reception, TimerId::OtherStationAnswer, TimerId::AckWait,
        TimerId::ChannelProposal, TimerId::DelayedAction, TimerId::Telephone,
        TimerId::ModemAnswer, TimerId::SettingsStep, TimerId::ReceivedBlink, TimerId::PowerOnTest};
    static int defaultInterval(TimerId id);

private:
    struct Slot {
        bool enabled = false;
        int intervalMs = 1000;
    };
    Slot& slot(TimerId id) { return m_slots[static_cast<std::size_t>(id)]; }
    const Slot& slot(TimerId id) const { return m_slots[static_cast<std::size_t>(id)]; }

    TimerPort& m_port;
    std::array<Slot, 16> m_slots{};
};

} // namespace tessaro
