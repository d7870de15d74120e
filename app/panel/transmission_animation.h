#pragma once
#include <QPainter>
#include <QRectF>

namespace tessaro {

/// Number of pictures in the transmission animation; one is shown every 200 ms.
inline constexpr int kAnimationFrames = 20;
inline constexpr int kAnimationFrameMs = 200;

/// Draws picture `frame` (0 to 19) of the transmission animation: an antenna sending waves.
void drawTransmissionFrame(QPainter& painter, const QRectF& box, int frame);

} // namespace tessaro
