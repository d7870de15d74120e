#include "app/panel/power_switch.h"

#include <QMouseEvent>
#include <QPainter>

namespace tessaro {

PowerSwitch::PowerSwitch(QWidget* parent) : QWidget(parent)
{
    setToolTip(QStringLiteral("Hauptschalter\ndes Controllers"));
    setCursor(Qt::PointingHandCursor);
}

void PowerSwitch::setOn(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    update();
}

void PowerSwitch::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT toggleRequested();
}

void PowerSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.5));
    painter.setBrush(QColor(0x30, 0x30, 0x30));
    painter.drawRoundedRect(frame, 4, 4);

    const QRectF upper(frame.left() + 3, frame.top() + 3, frame.width() - 6, frame.height() / 2 - 3);
    const QRectF lower(upper.left(), frame.center().y(), upper.width(), upper.height());
    // The pressed half of the rocker is the darker one.
    painter.setBrush(m_on ? QColor(0x30, 0xA0, 0x40) : QColor(0x50, 0x50, 0x50));
    painter.drawRect(upper);
    painter.setBrush(m_on ? QColor(0x50, 0x50, 0x50) : QColor(0xA0, 0x30, 0x30));
    painter.drawRect(lower);

    QFont font = painter.font();
    font.setPixelSize(std::max(8, height() / 6));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(upper, Qt::AlignCenter, QStringLiteral("EIN"));
    painter.drawText(lower, Qt::AlignCenter, QStringLiteral("AUS"));
}

} // namespace tessaro
