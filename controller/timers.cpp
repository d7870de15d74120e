#include "controller/timers.h"

namespace tessaro {

int TimerBank::defaultInterval(TimerId id)
{
    switch (id) {
    case TimerId::Transmission: return 3000;
    case TimerId::Arming: return 2000;
    case TimerId::Reception: return 3500;
    case TimerId::DelayedAction: return 1500;
    case TimerId::Telephone: return 2000;
    case TimerId::ModemAnswer: return 3000;
    case TimerId::ReceivedBlink: return 500;
    case TimerId::PowerOnTest: return 3000;
    default: return 1000;
    }
}

TimerBank::TimerBank(TimerPort& port) : m_port(port)
{
    for (TimerId id : kAll)
        slot(id).intervalMs = defaultInterval(id);
}

void TimerBank::start(TimerId id)
{
    Slot& s = slot(id);
    if (s.enabled)
        return;
    s.enabled = true;
    m_port.timerChanged(id, true, s.intervalMs);
}

void TimerBank::stop(TimerId id)
{
    Slot& s = slot(id);
    if (!s.enabled)
        return;
    s.enabled = false;
    m_port.timerChanged(id, false, s.intervalMs);
}

void TimerBank::setInterval(TimerId id, int intervalMs)
{
    Slot& s = slot(id);
    if (s.intervalMs == intervalMs)
        return;
    s.intervalMs = intervalMs;
    if (s.enabled)
        m_port.timerChanged(id, true, intervalMs);
}

} // namespace tessaro
