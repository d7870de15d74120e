#pragma once
#include <QWidget>

class QPushButton;

namespace tessaro {

/// The intro screen: the title picture with the buttons "DSC - Controller",
/// "Informationen GMDSS" and "Programm - Ende" one above the other.
class IntroPage : public QWidget {
    Q_OBJECT
public:
    explicit IntroPage(QWidget* parent = nullptr);

    QPushButton* controllerButton() const { return m_controller; }
    QPushButton* gmdssButton() const { return m_gmdss; }
    QPushButton* exitButton() const { return m_exit; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* m_controller;
    QPushButton* m_gmdss;
    QPushButton* m_exit;
};

} // namespace tessaro
