#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <functional>

/// Answers the modal windows that open while a test runs: records each message box's title
/// and text and presses the button with the given caption (or closes the window).
class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(QString answer = {}) : m_answer(std::move(answer))
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::poll);
        m_timer.start();
    }

    QStringList titles;
    QStringList texts;
    /// Called with each modal dialog that is not a message box; it must close it.
    std::function<void(QDialog*)> onDialog;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            titles << box->windowTitle();
            texts << box->text();
            for (QAbstractButton* button : box->buttons()) {
                if (!m_answer.isEmpty() && button->text() == m_answer) {
                    button->click();
                    return;
                }
            }
            box->close();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            if (onDialog)
                onDialog(dialog);
            else
                dialog->reject();
        }
    }

    QString m_answer;
    QTimer m_timer;
};
