#include "app/panel/key_bindings.h"

#include <Qt>

namespace tessaro {

std::optional<Key> keyForKeyboard(int qtKey)
{
    if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (qtKey - Qt::Key_1));
    switch (qtKey) {
    case Qt::Key_0: return Key::Digit0;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Ent;
    case Qt::Key_Backspace: return Key::Clr;
    case Qt::Key_Escape: return Key::Rst;
    case Qt::Key_N: return Key::Next;
    case Qt::Key_C: return Key::Call;
    case Qt::Key_S: return Key::Sos;
    default: return std::nullopt;
    }
}

QString keyCaption(Key key)
{
    switch (key) {
    case Key::Next: return QStringLiteral("Next");
    case Key::Ent: return QStringLiteral("Ent");
    case Key::Clr: return QStringLiteral("CLR");
    case Key::Rst: return QStringLiteral("RST");
    case Key::Call: return QStringLiteral("Call");
    case Key::Sos: return QStringLiteral("sos");
    case Key::Digit0: return QStringLiteral("0");
    default: return QString::number(static_cast<int>(key) - static_cast<int>(Key::Digit1) + 1);
    }
}

QString keyToolTip(Key key)
{
    switch (key) {
    case Key::Next: return QStringLiteral("Next – weiterblättern (Tastatur: N)");
    case Key::Ent: return QStringLiteral("Ent – bestätigen (Tastatur: Eingabetaste)");
    case Key::Clr: return QStringLiteral("CLR – löschen / ändern (Tastatur: Rücktaste)");
    case Key::Rst: return QStringLiteral("RST – zurück in Bereitschaft (Tastatur: Esc)");
    case Key::Call: return QStringLiteral("Call – Anruf (Tastatur: C)");
    case Key::Sos: return QStringLiteral("sos – Notalarm (Tastatur: S)");
    default: return QStringLiteral("Taste %1 (Tastatur: %1)").arg(keyCaption(key));
    }
}

} // namespace tessaro
