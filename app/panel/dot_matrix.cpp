#include "app/panel/dot_matrix.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tessaro {
namespace {

using Glyph = std::array<std::uint8_t, 7>; // one row per byte, bit 4 is the leftmost dot

Glyph glyphFor(char ch)
{
    switch (ch) {
    case '0': return {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E};
    case '1': return {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E};
    case '2': return {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F};
    case '3': return {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E};
    case '4': return {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02};
    case '5': return {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E};
    case '6': return {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E};
    case '7': return {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08};
    case '8': return {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E};
    case '9': return {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C};
    case '-': return {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00};
    case 'E': return {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F};
    case 'r': return {0x00, 0x00, 0x16, 0x19, 0x10, 0x10, 0x10};
    default: return {};
    }
}

} // namespace

void drawDotMatrixChar(QPainter& painter, const QRectF& box, char ch, const QColor& on, const QColor& off)
{
    const Glyph glyph = glyphFor(ch);
    const qreal pitchX = box.width() / 5.0;
    const qreal pitchY = box.height() / 7.0;
    const qreal radius = 0.4 * std::min(pitchX, pitchY);
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 5; ++col) {
            const bool lit = (glyph[static_cast<std::size_t>(row)] >> (4 - col)) & 1;
            painter.setBrush(lit ? on : off);
            const QPointF centre(box.left() + (col + 0.5) * pitchX, box.top() + (row + 0.5) * pitchY);
            painter.drawEllipse(centre, radius, radius);
        }
    }
    painter.restore();
}

} // namespace tessaro
