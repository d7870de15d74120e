#pragma once
#include <QWidget>

#include <filesystem>

class QListWidget;
class QPushButton;

namespace tessaro {

/// The solution guide window "So geht's...": one guide of "wie.gms" as a coloured list,
/// always on top of the main window, so the trainee can follow it on the controller.
/// It releases itself when closed.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    /// Fills the list with guide `number` of `file` and sizes the window for a main window
    /// `mainHeight` pixels high. What cannot be read is said in the list, in red.
    void LoadFG(const std::filesystem::path& file, int number, int mainHeight);

    QListWidget* list() const { return m_list; }

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QListWidget* m_list;
    QPushButton* m_focus;
};

} // namespace tessaro
