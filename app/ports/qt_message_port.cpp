#include "app/ports/qt_message_port.h"

namespace tessaro {

void QtMessagePort::showError(const std::string& utf8Text)
{
    m_pending.append(QString::fromStdString(utf8Text));
}

QStringList QtMessagePort::takePending()
{
    QStringList out;
    out.swap(m_pending);
    return out;
}

} // namespace tessaro
