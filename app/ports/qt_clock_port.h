#pragma once
#include "controller/ports.h"

namespace tessaro {

/// The computer's local wall time, counted as UTC.
class QtClockPort : public ClockPort {
public:
    WallTime now() const override;
};

} // namespace tessaro
