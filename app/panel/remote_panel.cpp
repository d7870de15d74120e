#include "app/panel/remote_panel.h"

#include "app/panel/core_text.h"
#include "controller/controller.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace tessaro {
namespace {

constexpr QSizeF kDesign(300, 112);
const QRectF kDisplay(10, 26, 210, 44);
const QPointF kLamp(246, 40);
const QRectF kAckKey(230, 62, 56, 28);
const QRectF kConfirmLabel(10, 84, 210, 22);

} // namespace

RemotePanel::RemotePanel(const Controller& controller, QWidget* parent) : QWidget(parent), m_controller(controller)
{
}

QSize RemotePanel::sizeHint() const
{
    return kDesign.toSize();
}

QTransform RemotePanel::designToWidget() const
{
    const qreal scale = std::min(width() / kDesign.width(), height() / kDesign.height());
    return QTransform(scale, 0, 0, scale, (width() - kDesign.width() * scale) / 2,
                      (height() - kDesign.height() * scale) / 2);
}

QRect RemotePanel::acknowledgeRect() const
{
    return designToWidget().mapRect(kAckKey).toAlignedRect();
}

void RemotePanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_controller.panel.remoteAckEnabled
        && acknowledgeRect().contains(event->position().toPoint()))
        Q_EMIT acknowledgeClicked();
}

bool RemotePanel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (acknowledgeRect().contains(help->pos()))
            QToolTip::showText(help->globalPos(),
                               QStringLiteral("Drücken Sie CLR um\nRufeingang zu bestätigen\noder Controller zurück-\nzusetzen."),
                               this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void RemotePanel::paintEvent(QPaintEvent*)
{
    const PanelModel& panel = m_controller.panel;
    const TwoLineDisplay& remote = m_controller.display.RemoteDisplay;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(designToWidget());

    painter.setPen(QPen(QColor(0x10, 0x14, 0x18), 2));
    painter.setBrush(QColor(0x3A, 0x46, 0x36));
    painter.drawRoundedRect(QRectF(QPointF(1, 1), kDesign - QSizeF(2, 2)), 8, 8);

    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(11);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(0xE8, 0xE8, 0xE8));
    painter.drawText(QRectF(10, 4, 280, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Gegenstelle: Küsten- oder Schiffsfunkstelle"));

    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.5));
    painter.setBrush(toQColor(remote.background));
    painter.drawRect(kDisplay);
    QFont displayFont(QStringLiteral("Arial"));
    displayFont.setPixelSize(11);
    painter.setFont(displayFont);
    painter.setPen(toQColor(remote.text));
    painter.save();
    painter.setClipRect(kDisplay.adjusted(1, 1, -1, -1));
    for (int line = 0; line < 2; ++line)
        painter.drawText(QPointF(kDisplay.left() + 6, kDisplay.top() + 17 + line * 18), fromCore(remote.line(line)));
    painter.restore();

    painter.setPen(QPen(QColor(0x10, 0x10, 0x10), 1.5));
    painter.setBrush(panel.remoteLedRed ? QColor(0xFF, 0x20, 0x20) : QColor(0x20, 0x10, 0x10));
    painter.drawEllipse(kLamp, 7, 7);

    QFont keyFont(QStringLiteral("Arial"));
    keyFont.setPixelSize(12);
    keyFont.setBold(true);
    painter.setFont(keyFont);
    painter.setBrush(QColor(0xD8, 0xD8, 0xD0));
    painter.setPen(QPen(panel.remoteAckEnabled ? QColor(0xFF, 0x30, 0x30) : QColor(0x10, 0x10, 0x10), 2));
    painter.drawRoundedRect(kAckKey, 4, 4);
    painter.setPen(panel.remoteAckEnabled ? QColor(0x10, 0x10, 0x10) : QColor(0x90, 0x90, 0x88));
    painter.drawText(kAckKey, Qt::AlignCenter, QStringLiteral("CLR"));

    if (panel.confirmLabelVisible) {
        QFont label(QStringLiteral("Arial"));
        label.setPixelSize(12);
        label.setBold(true);
        painter.setFont(label);
        painter.setPen(QColor(0xFF, 0xE0, 0x40));
        painter.drawText(kConfirmLabel, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("bestätigen Sie mit CLR"));
    }
}

} // namespace tessaro
