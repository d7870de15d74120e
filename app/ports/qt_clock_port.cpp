#include "app/ports/qt_clock_port.h"

#include <QDateTime>

namespace tessaro {

WallTime QtClockPort::now() const
{
    const QDateTime local = QDateTime::currentDateTime();
    const qint64 ms = local.toMSecsSinceEpoch() + qint64{local.offsetFromUtc()} * 1000;
    return WallTime{std::chrono::milliseconds{ms}};
}

} // namespace tessaro
