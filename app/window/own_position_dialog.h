#pragma once
#include <QDialog>

class QRadioButton;

namespace tessaro {

/// The question the controller asks when no position is in use: has none been entered yet,
/// or is a navigator connected? The window shows it while the controller waits for the
/// answer and passes the chosen button (1 or 2) back; the dialog itself decides nothing.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    /// 1 for "no position entered yet" (preselected), 2 for "navigator connected".
    int choice() const;
    QRadioButton* noPositionButton() const { return m_noPosition; }
    QRadioButton* navigatorButton() const { return m_navigator; }

private:
    QRadioButton* m_noPosition;
    QRadioButton* m_navigator;
};

} // namespace tessaro
