#pragma once
#include "common/cp1252.h"
#include "controller/display_model.h"

#include <QColor>
#include <QString>

#include <string>

namespace tessaro {

/// A Windows-1252 string of the controller as a QString.
inline QString fromCore(const std::string& text)
{
    return QString::fromUtf8(cp1252ToUtf8(text));
}

inline QColor toQColor(Colour colour)
{
    switch (colour) {
    case Colour::Black: return QColor(0, 0, 0);
    case Colour::Silver: return QColor(0xC0, 0xC0, 0xC0);
    case Colour::Red: return QColor(0xFF, 0, 0);
    }
    return {};
}

} // namespace tessaro
