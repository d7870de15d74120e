#pragma once
#include "controller/ports.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <functional>

namespace tessaro {

/// One QTimer per controller timer. Ticks are handed to the callback, which feeds the
/// controller and repaints.
class QtTimerPort : public QObject, public TimerPort {
    Q_OBJECT
public:
    using TickHandler = std::function<void(TimerId)>;

    explicit QtTimerPort(QObject* parent = nullptr);

    void setTickHandler(TickHandler handler) { m_onTick = std::move(handler); }
    void timerChanged(TimerId id, bool enabled, int intervalMs) override;

    bool isActive(TimerId id) const { return timer(id).isActive(); }
    int interval(TimerId id) const { return timer(id).interval(); }

private:
    QTimer& timer(TimerId id) { return m_timers[static_cast<std::size_t>(id)]; }
    const QTimer& timer(TimerId id) const { return m_timers[static_cast<std::size_t>(id)]; }

    std::array<QTimer, 16> m_timers;
    TickHandler m_onTick;
};

} // namespace tessaro
