#pragma once
#include "controller/ports.h"

#include <QString>
#include <QStringList>

namespace tessaro {

/// Collects the controller's messages while it handles an event; the window shows them
/// once the event has run to completion, so that no timer tick re-enters the controller
/// from inside a message box.
class QtMessagePort : public MessagePort {
public:
    void showError(const std::string& utf8Text) override;
    void add(const QString& text) { m_pending.append(text); }
    /// Returns and forgets the collected messages.
    QStringList takePending();

private:
    QStringList m_pending;
};

} // namespace tessaro
