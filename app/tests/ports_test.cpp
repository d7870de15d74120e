// Tests of the Qt adapters of the controller's ports, the tone synthesis and the keyboard map.
#include "app/panel/key_bindings.h"
#include "app/ports/qt_clock_port.h"
#include "app/ports/qt_timer_port.h"
#include "app/ports/wave_synth.h"

#include <QDateTime>
#include <QTest>

#include <cstring>

using namespace tessaro;

namespace {

std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

} // namespace

class PortsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toneWaveHoldsTheRequestedTone()
    {
        // The loudspeaker tone: 1500 Hz for 70 ms.
        const auto wave = makeToneWave(1500, 70, 22050);
        QCOMPARE(std::memcmp(wave.data(), "RIFF", 4), 0);
        QCOMPARE(std::memcmp(wave.data() + 8, "WAVEfmt ", 8), 0);
        QCOMPARE(read32(wave, 24), 22050u);          // sample rate
        QCOMPARE(read32(wave, 4), wave.size() - 8);  // RIFF size
        const std::uint32_t dataBytes = read32(wave, 40);
        QCOMPARE(dataBytes, 2u * (22050 * 70 / 1000));
        QCOMPARE(static_cast<std::size_t>(dataBytes), wave.size() - 44);

        // A 1500 Hz sine crosses zero about 2 * 1500 * 0.07 = 210 times.
        int crossings = 0;
        std::int16_t previous = 0;
        for (std::size_t i = 44; i + 1 < wave.size(); i += 2) {
            const auto sample = static_cast<std::int16_t>(wave[i] | (wave[i + 1] << 8));
            if ((previous < 0 && sample >= 0) || (previous > 0 && sample <= 0))
                ++crossings;
            previous = sample;
        }
        QVERIFY2(crossings >= 205 && crossings <= 212, qPrintable(QString::number(crossings)));
    }

    void keyboardMap_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("key");
        QTest::newRow("1") << int(Qt::Key_1) << int(Key::Digit1);
        QTest::newRow("9") << int(Qt::Key_9) << int(Key::Digit9);
        QTest::newRow("0") << int(Qt::Key_0) << int(Key::Digit0);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Key::Ent);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Key::Ent);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Key::Clr);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Key::Rst);
        QTest::newRow("N") << int(Qt::Key_N) << int(Key::Next);
        QTest::newRow("C") << int(Qt::Key_C) << int(Key::Call);
        QTest::newRow("S") << int(Qt::Key_S) << int(Key::Sos);
        QTest::newRow("X: none") << int(Qt::Key_X) << -1;
        QTest::newRow("F1: none") << int(Qt::Key_F1) << -1;
    }

    void keyboardMap()
    {
        QFETCH(int, qtKey);
        QFETCH(int, key);
        const auto mapped = keyForKeyboard(qtKey);
        QCOMPARE(mapped ? static_cast<int>(*mapped) : -1, key);
        if (mapped)
            QVERIFY(keyToolTip(*mapped).contains(QStringLiteral("Tastatur")));
    }

    void timerPortStartsRestartsAndStops()
    {
        QtTimerPort port;
        QList<TimerId> ticks;
        port.setTickHandler([&](TimerId id) { ticks << id; });

        port.timerChanged(TimerId::Arming, true, 20);
        QVERIFY(port.isActive(TimerId::Arming));
        QCOMPARE(port.interval(TimerId::Arming), 20);
        QTRY_VERIFY(ticks.size() >= 2);
        QVERIFY(std::all_of(ticks.begin(), ticks.end(), [](TimerId id) { return id == TimerId::Arming; }));

        // A new interval takes effect at once; other timers stay stopped.
        port.timerChanged(TimerId::Arming, true, 5000);
        QCOMPARE(port.interval(TimerId::Arming), 5000);
        QVERIFY(!port.isActive(TimerId::Clock));

        port.timerChanged(TimerId::Arming, false, 5000);
        QVERIFY(!port.isActive(TimerId::Arming));
        ticks.clear();
        QTest::qWait(60);
        QVERIFY(ticks.isEmpty());
    }

    void clockPortGivesLocalWallTime()
    {
        const QDateTime local = QDateTime::currentDateTime();
        const WallTime now = QtClockPort().now();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
        // Read back as UTC, the value shows the local clock's date and time.
        const QDateTime asUtc = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
        QVERIFY(qAbs(asUtc.time().msecsSinceStartOfDay() - local.time().msecsSinceStartOfDay()) < 2000
                || asUtc.date() != local.date());
        QCOMPARE(asUtc.date().year(), local.date().year());
    }
};

QTEST_MAIN(PortsTest)
#include "ports_test.moc"
