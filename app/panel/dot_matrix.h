#pragma once
#include <QColor>
#include <QPainter>
#include <QRectF>

namespace tessaro {

/// Draws one character as a 5 x 7 dot-matrix digit: lit dots in `on`, unlit ones dimmed.
/// Knows the digits, '-', 'E', 'r' and blank; anything else shows all dots unlit.
void drawDotMatrixChar(QPainter& painter, const QRectF& box, char ch, const QColor& on, const QColor& off);

} // namespace tessaro
