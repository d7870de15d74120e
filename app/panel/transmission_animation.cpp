#include "app/panel/transmission_animation.h"

namespace tessaro {

void drawTransmissionFrame(QPainter& painter, const QRectF& box, int frame)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(box, QColor(0x10, 0x20, 0x38));

    // Mast with its foot in the lower middle of the box.
    const QPointF top(box.center().x(), box.top() + box.height() * 0.3);
    const QPointF foot(box.center().x(), box.bottom() - 6);
    painter.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 2));
    painter.drawLine(top, foot);
    painter.drawLine(foot, foot + QPointF(-10, 0));
    painter.drawLine(foot, foot + QPointF(10, 0));
    painter.setBrush(QColor(0xFF, 0x40, 0x40));
    painter.drawEllipse(top, 3, 3);

    // Three wave fronts travel outwards; each frame moves them a twentieth of the way.
    const qreal maxRadius = box.height() * 0.65;
    painter.setBrush(Qt::NoBrush);
    for (int wave = 0; wave < 3; ++wave) {
        const qreal phase = ((frame % kAnimationFrames) + wave * kAnimationFrames / 3.0) / kAnimationFrames;
        const qreal radius = 6 + (phase - static_cast<int>(phase)) * maxRadius;
        const int alpha = static_cast<int>(255 * (1.0 - radius / (maxRadius + 6)));
        painter.setPen(QPen(QColor(0x60, 0xD0, 0xFF, alpha), 2));
        const QRectF arc(top.x() - radius, top.y() - radius, 2 * radius, 2 * radius);
        painter.drawArc(arc, 30 * 16, 120 * 16);
    }
    painter.setPen(QColor(0xFF, 0xFF, 0xFF));
    painter.drawText(box.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("TX"));
    painter.restore();
}

} // namespace tessaro
