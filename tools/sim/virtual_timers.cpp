#include "virtual_timers.h"

#include <algorithm>

namespace tessaro {

void VirtualTimers::timerChanged(TimerId id, bool enabled, int intervalMs)
{
    Slot& s = m_slots[static_cast<std::size_t>(id)];
    s.enabled = enabled;
    s.interval = std::max(1, intervalMs);
    s.due = m_now + s.interval;
}

void VirtualTimers::advance(std::int64_t ms, const std::function<void(TimerId)>& fire)
{
    const std::int64_t target = m_now + std::max<std::int64_t>(0, ms);
    for (;;) {
        std::size_t next = m_slots.size();
        for (std::size_t i = 0; i < m_slots.size(); ++i)
            if (m_slots[i].enabled && m_slots[i].due <= target
                && (next == m_slots.size() || m_slots[i].due < m_slots[next].due))
                next = i;
        if (next == m_slots.size())
            break;
        Slot& s = m_slots[next];
        m_now = s.due;
        // Set the next due time first: the tick may stop or restart its own timer.
        s.due += s.interval;
        fire(static_cast<TimerId>(next));
    }
    m_now = target;
}

} // namespace tessaro
