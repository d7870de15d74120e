#pragma once
#include "exam/practical_material.h"
#include "exam/practical_session.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QTextBrowser;

namespace tessaro {

class Controller;

/// The practical exam ("Praktische Prüfung") beside the controller: the drawn items with their
/// state, the current task card, the message and what was read off the controller, "Prüfen"
/// for one attempt with what was right and wrong, and at the end the verdict. It renders what
/// PracticalSession and the checks say and decides nothing itself.
class PracticalExamWindow : public QWidget {
    Q_OBJECT
public:
    /// Runs a change of the controller so the main window shows it (reset, a received alert).
    using ControllerChange = std::function<void(const std::function<void(Controller&)>& change)>;

    PracticalExamWindow(Controller& controller, ControllerChange change, std::uint32_t seed,
                        QWidget* parent = nullptr);

    const PracticalSession& session() const { return m_session; }
    /// The result page: verdict, reasons and every item with its attempts (HTML).
    QString resultHtml() const;
    void printResult(QPrinter& printer) const;

Q_SIGNALS:
    /// The exam was ended: every item done, or "Prüfung beenden" confirmed. Emitted once.
    void finished();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showItem(std::size_t index);
    void prepare(std::size_t index);
    void keepAnswer();
    void check();
    void showLastCheck();
    void fillItemList();
    void askToEnd();
    void finish();
    void askAndPrint();

    Controller& m_controller;
    ControllerChange m_change;
    PracticalMaterial m_material;
    PracticalSession m_session;
    bool m_finished = false;

    QLabel* m_disclaimer;
    QListWidget* m_items;
    QTextBrowser* m_card;
    QLabel* m_mmsiLabel;
    QLineEdit* m_mmsi;
    QLabel* m_natureLabel;
    QComboBox* m_nature;
    QLabel* m_positionLabel;
    QLineEdit* m_position;
    QLabel* m_callTypeLabel;
    QComboBox* m_callType;
    QLabel* m_messageLabel;
    QPlainTextEdit* m_message;
    QListWidget* m_result;
    QLabel* m_verdict;
    QPushButton* m_check;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPushButton* m_end;
    QPushButton* m_print;
};

} // namespace tessaro
