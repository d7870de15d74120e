#include "app/ports/qt_timer_port.h"

#include "controller/timers.h"

namespace tessaro {

QtTimerPort::QtTimerPort(QObject* parent) : QObject(parent)
{
    for (TimerId id : TimerBank::kAll) {
        QTimer& t = timer(id);
        t.setInterval(TimerBank::defaultInterval(id));
        connect(&t, &QTimer::timeout, this, [this, id] {
            if (m_onTick)
                m_onTick(id);
        });
    }
}

void QtTimerPort::timerChanged(TimerId id, bool enabled, int intervalMs)
{
    QTimer& t = timer(id);
    if (!enabled) {
        t.stop();
        return;
    }
    // A running timer keeps its count unless the interval changed.
    if (!t.isActive() || t.interval() != intervalMs)
        t.start(intervalMs);
}

} // namespace tessaro
