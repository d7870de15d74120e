#pragma once
#include <QWidget>

namespace tessaro {

class Controller;

/// The simulated other station: its small display, its red lamp, the CLR picture that
/// acknowledges a received call and the label "bestätigen Sie mit CLR".
class RemotePanel : public QWidget {
    Q_OBJECT
public:
    explicit RemotePanel(const Controller& controller, QWidget* parent = nullptr);

    /// The acknowledge picture in widget coordinates.
    QRect acknowledgeRect() const;
    QSize sizeHint() const override;

Q_SIGNALS:
    void acknowledgeClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QTransform designToWidget() const;

    const Controller& m_controller;
};

} // namespace tessaro
