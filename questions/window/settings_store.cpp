#include "questions/window/settings_store.h"

#include <QSettings>

namespace quarnel {

namespace {

QString stored(const QSettings& s, const char* key)
{
    return s.value(QLatin1String(key)).toString();
}

QString text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

bool isExactlyTrue(const QString& value)
{
    return value == QLatin1String("true");
}

bool isNotExactlyFalse(const QString& value)
{
    return value != QLatin1String("false");
}

bool settingsStored()
{
    return !QSettings(QStringLiteral("Veldmark"), QStringLiteral("SRC")).allKeys().isEmpty();
}

ExamSettings readSettings()
{
    const QSettings s(QStringLiteral("Veldmark"), QStringLiteral("SRC"));
    ExamSettings e;
    e.noTimeLimit = isExactlyTrue(stored(s, "NoZeit"));
    e.warnBeforeEnd = isNotExactlyFalse(stored(s, "WEnde"));
    e.soundsOff = isExactlyTrue(stored(s, "NotSound"));
    e.manualEvaluation = isExactlyTrue(stored(s, "Mauswert"));
    e.autoNextSheet = false;
    return e;
}

bool readAutoNextSheet()
{
    return isExactlyTrue(stored(QSettings(QStringLiteral("Veldmark"), QStringLiteral("SRC")), "AutoNFr"));
}

void writeSettings(const ExamSettings& settings)
{
    QSettings s(QStringLiteral("Veldmark"), QStringLiteral("SRC"));
    s.setValue(QStringLiteral("NoZeit"), text(settings.noTimeLimit));
    s.setValue(QStringLiteral("WEnde"), text(settings.warnBeforeEnd));
    s.setValue(QStringLiteral("NotSound"), text(settings.soundsOff));
    s.setValue(QStringLiteral("Mauswert"), text(settings.manualEvaluation));
    s.setValue(QStringLiteral("AutoNFr"), text(settings.autoNextSheet));
    s.sync();
}

} // namespace quarnel
