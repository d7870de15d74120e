/*
 * Builds the application icon in code. For each of five sizes it paints a blue disc with a grey
 * rounded bar labelled "DSC", then adds that pixmap to one QIcon so Qt can choose the closest size
 * wherever the icon is shown.
 */
#include "app/window/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace tessaro {

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1C, 0x4E, 0x78));
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
        painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
        painter.drawRoundedRect(QRectF(size * 0.18, size * 0.34, size * 0.64, size * 0.32), size * 0.05, size * 0.05);
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        // The font height is 22 percent of the side, with a floor of 5 pixels. For example, 16
        // gives 3 by integer division and is raised to 5, while 128 gives 28.
        font.setPixelSize(std::max(5, size * 22 / 100));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(size * 0.18, size * 0.34, size * 0.64, size * 0.32), Qt::AlignCenter, QStringLiteral("DSC"));
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace tessaro
