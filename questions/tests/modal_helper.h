#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

/// Answers modal windows while a test runs a modal loop: every shown modal widget is handed
/// to `handle`, which records it and closes it (or leaves it for a later poll).
class ModalHelper {
public:
    explicit ModalHelper(std::function<void(QWidget*)> handle) : m_handle(std::move(handle))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible())
                m_handle(w);
        });
        m_timer.start(20);
    }

    /// Clicks the message box button with this text.
    static bool clickButton(QWidget* w, const QString& text)
    {
        for (auto* b : w->findChildren<QAbstractButton*>())
            if (b->text() == text && !b->isHidden()) {
                b->click();
                return true;
            }
        return false;
    }

private:
    std::function<void(QWidget*)> m_handle;
    QTimer m_timer;
};
