#pragma once
#include <QIcon>

namespace tessaro {

/// The program's icon, drawn at run time (the desktop entry uses tessaro.svg of the same design).
QIcon appIcon();

} // namespace tessaro
