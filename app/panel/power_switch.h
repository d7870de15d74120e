#pragma once
#include <QWidget>

namespace tessaro {

/// The controller's main switch, a rocker marked "EIN" and "AUS". It only shows the state
/// it is given and reports clicks; the controller owns the power state.
class PowerSwitch : public QWidget {
    Q_OBJECT
public:
    explicit PowerSwitch(QWidget* parent = nullptr);

    bool isOn() const { return m_on; }
    void setOn(bool on);
    QSize sizeHint() const override { return {40, 56}; }

Q_SIGNALS:
    void toggleRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_on = true;
};

} // namespace tessaro
