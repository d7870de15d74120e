#include "app/window/intro_page.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace tessaro {
namespace {

// The buttons are laid out for a 640 x 480 screen and scaled with the window.
const QRect kFirstButton(36, 170, 230, 52);
constexpr int kButtonGap = 22;

void drawShip(QPainter& painter, qreal w, qreal h)
{
    const qreal sea = h * 0.7;
    QPainterPath hull;
    hull.moveTo(w * 0.48, sea - h * 0.02);
    hull.lineTo(w * 0.92, sea - h * 0.02);
    hull.lineTo(w * 0.87, sea + h * 0.05);
    hull.lineTo(w * 0.52, sea + h * 0.05);
    hull.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x24, 0x2C));
    painter.drawPath(hull);
    painter.setBrush(QColor(0xF0, 0xF0, 0xF0));
    painter.drawRect(QRectF(w * 0.70, sea - h * 0.10, w * 0.14, h * 0.08));
    painter.setBrush(QColor(0x30, 0x50, 0x80));
    for (int i = 0; i < 4; ++i)
        painter.drawRect(QRectF(w * (0.715 + i * 0.03), sea - h * 0.085, w * 0.015, h * 0.02));
    // Mast with the VHF antenna and its waves.
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), std::max(1.5, w / 400)));
    const QPointF top(w * 0.78, sea - h * 0.24);
    painter.drawLine(QPointF(w * 0.78, sea - h * 0.10), top);
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 200 - 50 * i), std::max(1.5, w / 350)));
        const qreal r = h * 0.035 * i;
        painter.drawArc(QRectF(top.x() - r, top.y() - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
    }
}

} // namespace

IntroPage::IntroPage(QWidget* parent)
    : QWidget(parent),
      m_controller(new QPushButton(QStringLiteral("DSC - Controller"), this)),
      m_gmdss(new QPushButton(QStringLiteral("Informationen GMDSS"), this)),
      m_exit(new QPushButton(QStringLiteral("Programm - Ende"), this))
{
    m_controller->setObjectName(QStringLiteral("dscControllerButton"));
    m_gmdss->setObjectName(QStringLiteral("gmdssInfoButton"));
    m_exit->setObjectName(QStringLiteral("exitButton"));
}

void IntroPage::resizeEvent(QResizeEvent*)
{
    const qreal sx = width() / 640.0, sy = height() / 480.0;
    QFont font = m_controller->font();
    font.setPixelSize(std::max(13, static_cast<int>(17 * std::min(sx, sy))));
    font.setBold(true);
    QPushButton* buttons[] = {m_controller, m_gmdss, m_exit};
    for (int i = 0; i < 3; ++i) {
        const QRect design = kFirstButton.translated(0, i * (kFirstButton.height() + kButtonGap));
        buttons[i]->setGeometry(static_cast<int>(design.x() * sx), static_cast<int>(design.y() * sy),
                                static_cast<int>(design.width() * sx), static_cast<int>(design.height() * sy));
        buttons[i]->setFont(font);
    }
}

void IntroPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();
    QLinearGradient sky(0, 0, 0, h * 0.7);
    sky.setColorAt(0, QColor(0x0B, 0x2A, 0x55));
    sky.setColorAt(1, QColor(0x6A, 0x9C, 0xC8));
    painter.fillRect(QRectF(0, 0, w, h * 0.7), sky);
    QLinearGradient sea(0, h * 0.7, 0, h);
    sea.setColorAt(0, QColor(0x1C, 0x4E, 0x78));
    sea.setColorAt(1, QColor(0x06, 0x1C, 0x34));
    painter.fillRect(QRectF(0, h * 0.7, w, h * 0.3), sea);
    drawShip(painter, w, h);

    QFont title(QStringLiteral("Arial"));
    title.setBold(true);
    title.setPixelSize(static_cast<int>(h * 0.09));
    painter.setFont(title);
    painter.setPen(QColor(0xFF, 0xFF, 0xFF));
    painter.drawText(QRectF(w * 0.05, h * 0.04, w * 0.9, h * 0.12), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("GMDSS  VHF  DSC"));
    QFont subtitle(QStringLiteral("Arial"));
    subtitle.setPixelSize(static_cast<int>(h * 0.04));
    painter.setFont(subtitle);
    painter.setPen(QColor(0xE0, 0xEC, 0xFF));
    painter.drawText(QRectF(w * 0.05, h * 0.16, w * 0.9, h * 0.12), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Controller-Trainer für das SRC und das UBI\nUKW-Sprechfunkzeugnis"));
}

} // namespace tessaro
