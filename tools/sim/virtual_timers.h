#pragma once
#include "controller/ports.h"

#include <array>
#include <cstdint>
#include <functional>

namespace tessaro {

/// Timers on virtual time: nothing fires until advance() moves the time on.
class VirtualTimers : public TimerPort {
public:
    void timerChanged(TimerId id, bool enabled, int intervalMs) override;

    /// Moves time on by `ms`, firing every due tick in time order (timer number breaks ties).
    void advance(std::int64_t ms, const std::function<void(TimerId)>& fire);
    std::int64_t now() const { return m_now; }

private:
    struct Slot {
        bool enabled = false;
        std::int64_t interval = 1000;
        std::int64_t due = 0;
    };
    std::array<Slot, 16> m_slots{};
    std::int64_t m_now = 0;
};

} // namespace tessaro
