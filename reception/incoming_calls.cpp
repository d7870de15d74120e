// Received distress alerts on the own display: the list of stored alerts (key 7), an
// opened alert with its detail pages, acknowledging it, and choosing to relay it.
#include "common/text.h"
#include "controller/controller.h"
#include "controller/modules.h"

#include <cstdio>

namespace tessaro {

namespace {

constexpr std::uint8_t kListLength = 19;
constexpr std::uint8_t kAcknowledgeChosen = 99;
// 200 in the signed byte AuxState.
constexpr std::int8_t kAckConfirmPending = -56;

std::string twoDigits(int n)
{
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02d", n % 100);
    return buf;
}

void show(Controller& c, int index, std::string_view text)
{
    c.display.MainDisplay.setLine(index, cut(text, DisplayModel::kBufferLength));
}

// The stored alert in hand; a byte left out of range by other uses reads as entry 0.
std::string detail(Controller& c, std::string_view key)
{
    const int n = c.state.ReceivedIndex <= kListLength ? c.state.ReceivedIndex : 0;
    return c.ReadI("NotDetail", std::string(key) + std::to_string(n));
}

std::string listText(Controller& c, std::string_view key)
{
    const int n = c.state.ReceivedIndex <= kListLength ? c.state.ReceivedIndex : 0;
    return c.ReadI("SimNot", std::string(key) + std::to_string(n));
}

void showDetailPage(Controller& c, int page)
{
    switch (page) {
    case 1:
        show(c, 0, "     call received");
        show(c, 1, " " + detail(c, "tim"));
        break;
    case 2:
        show(c, 0, "    ship in distress");
        show(c, 1, "        " + detail(c, "msi"));
        break;
    case 3: {
        const std::string nature = detail(c, "nat");
        show(c, 0, "   nature of distress");
        show(c, 1, centredOnDisplay(nature, 23));  // the 23 columns of the alert texts
        break;
    }
    case 4: {
        const std::string pos = detail(c, "pos");
        show(c, 0, "   distress position");
        show(c, 1, pos == "no position" ? "       no position" : " " + pos);
        break;
    }
    case 5:
        show(c, 0, "  communication type");
        show(c, 1, "  phone      simplex");
        break;
    default:
        show(c, 0, "      typ of call");
        show(c, 1, "     distress call");
        break;
    }
}

void showAcknowledgementSending(Controller& c)
{
    const std::string msi = detail(c, "msi");
    if (msi.empty()) {
        c.LoadMemo("[MAY5]");
        return;
    }
    show(c, 0, "      transmitting");
    show(c, 1, " distr. ackn. " + msi);
}

// Entry 0 is the alert a scenario put on the controller.
std::string scenarioAlertMmsi(Controller& c)
{
    return c.ReadI("NotDetail", "msi0", "211234560");
}

void showAlertHeader(Controller& c)
{
    show(c, 0, "D" + c.state.ReceivedIndexText + ": " + scenarioAlertMmsi(c) + "; CH16; S");
    show(c, 1, " show: ENT  ackn: CALL");
}

void entKey(Controller& c)
{
    ControllerState& s = c.state;
    if (s.AlarmBlinkText) {
        show(c, 0, "D00: " + scenarioAlertMmsi(c) + "; CH16; S");
        show(c, 1, " distress undesignate");
    }
    switch (s.StepCode) {
    case 71:
        show(c, 0, "      typ of call");
        show(c, 1, "     distress call");
        s.StepCode = 72;
        c.setKeyEnabled(Key::Next, true);
        c.setKeyEnabled(Key::Call, false);
        s.CycleIndex = 0;
        break;
    case 72:
        if (!s.DistressBrowsing || s.ReceiveShown) {
            showAlertHeader(c);
            c.setKeyEnabled(Key::Call, true);
            c.setKeyEnabled(Key::Next, false);
            s.StepCode = 71;
        } else {
            // Relay to one station: the selective call sequence takes over.
            c.LoadMemo("[DRSI13]");
            s.modes.CallModeE = true;
            s.RelayTarget = true;
            s.modes.ReceiveModeA = false;
            s.DistressBrowsing = false;
            s.EditStep = 0;
            s.EntryActive = true;
            c.setDigitKeysEnabled(true);
            c.setKeyEnabled(Key::Next, false);
        }
        break;
    case 73:
        showAcknowledgementSending(c);
        BeepOFF(c);
        c.timers.start(TimerId::OtherStationAnswer);
        s.StepCode = 74;
        break;
    case 74:
        s.StepCode = 0;
        BeepOFF(c);
        Reset(c);
        break;
    default: break;
    }
}

void callKey(Controller& c)
{
    ControllerState& s = c.state;
    if (s.StepCode == 71) {
        c.LoadMemo("[MAY1]");
        s.StepCode = 51;
        c.setKeyEnabled(Key::Next, false);
    } else if (s.StepCode == 51) {
        c.LoadMemo("[MAY2]");
        c.setKeyEnabled(Key::Digit4, true);
        c.setKeyEnabled(Key::Digit3, true);
        s.CycleIndex = 0;
    } else if (s.StepCode == 72 && s.DistressBrowsing) {
        c.LoadMemo("[MAY7]");
        c.setKeyEnabled(Key::Next, true);
        s.modes.ReceiveModeE = true;
        s.ReceiveShown = false;
        s.CycleIndex = 0;
    } else if (s.StepCode == 72 && s.AuxState != kAckConfirmPending) {
        c.LoadMemo("[MAY4]");
        s.AuxState = kAckConfirmPending;
        c.setKeyEnabled(Key::Next, true);
        s.CycleIndex = 0;
    } else if (s.StepCode == 72 && s.ControlsRadio) {
        showAcknowledgementSending(c);
        c.timers.start(TimerId::DelayedAction);
        s.AuxState = 0;
        s.CycleIndex = 0;
    } else if (s.StepCode == 72) {
        // The operator tunes channel 70 by hand; the alarm sounds until Ent.
        c.LoadMemo("[SOS2]");
        s.AuxState = 0;
        BeepON(c);
        s.StepCode = 73;
        c.setKeyEnabled(Key::Ent, true);
        s.CycleIndex = 0;
    }
    if (s.CycleIndex == kAcknowledgeChosen) {
        c.LoadMemo("[MAY4]");
        c.setKeyEnabled(Key::Ent, false);
        c.setKeyEnabled(Key::Next, true);
        s.StepCode = 72;
    }
}

void relayTypeNext(Controller& c)
{
    ControllerState& s = c.state;
    ModeFlags& m = s.modes;
    s.RelayChoice = s.RelayChoice >= 2 ? 1 : s.RelayChoice + 1;
    for (Key k : {Key::Digit9, Key::Digit8, Key::Digit7, Key::Call})
        c.setKeyEnabled(k, false);
    c.setKeyEnabled(Key::Ent, true);
    s.PositionForCall = 1;
    if (s.RelayChoice == 1) {
        show(c, 1, "   distress relay all");
        m.ReceiveModeA = false;
        m.ReceiveModeF = true;
        s.DistressBrowsing = false;
        s.RelayAll = true;
    } else {
        show(c, 1, "   distress relay sel");
        s.RelayAll = false;
        m.ReceiveModeA = true;
        m.ReceiveModeF = false;
        m.ReceiveModeG = false;
        m.ReceiveModeH = false;
        s.DistressBrowsing = true;
    }
}

void listNext(Controller& c)
{
    ControllerState& s = c.state;
    if (s.ReceivedIndex >= kListLength)
        s.ReceivedIndex = 0;
    ++s.ReceivedIndex;
    s.ReceivedIndexText = twoDigits(s.ReceivedIndex);
    show(c, 0, "D" + s.ReceivedIndexText + ": " + listText(c, "EZ"));
    const std::string text = listText(c, "ZZ");
    show(c, 1, text.size() < 23 ? std::string((23 - text.size()) / 2, ' ') + text : text);
    c.timers.stop(TimerId::AlarmBlink);
    c.display.MainDisplay.text = Colour::Black;
}

// Relay to all ships of a received alert: armed, tuned by hand, sent.
bool relayAllShips(Controller& c)
{
    ControllerState& s = c.state;
    ModeFlags& m = s.modes;
    if (m.ReceiveModeH) {
        Reset(c);
        return false;
    }
    if (s.KeyCode == KeyCodes::Ent) {
        if (m.ReceiveModeF) {
            c.LoadMemo("[MAY8]");
            c.setKeyEnabled(Key::Call, true);
        }
        if (!m.ReceiveModeF && m.ReceiveModeG && m.ReceiveModeI) {
            BeepOFF(c);
            c.LoadMemo("[ALLXX]");
            c.startAnimation();
            m.ReceiveModeF = true;
        }
        if (m.ReceiveModeG) {
            c.startAnimation();
            m.ReceiveModeH = true;
            c.timers.start(TimerId::ModemAnswer);
        }
    } else if (s.KeyCode == KeyCodes::Call && m.ReceiveModeF) {
        if (s.ControlsRadio) {
            const std::string msi = detail(c, "msi");
            if (msi.empty()) {
                c.LoadMemo("[ALLXX]");
            } else {
                show(c, 0, "      transmitting");
                show(c, 1, " relay all   " + msi);
            }
            c.startAnimation();
            c.timers.start(TimerId::OtherStationAnswer);
            s.KeyCode = KeyCodes::None;
            s.StepCode = 77;
            m.ReceiveModeG = false;
            m.ReceiveModeF = false;
            c.showChannel("70");
        } else {
            c.LoadMemo("[SOS2]");
            BeepON(c);
            m.ReceiveModeG = true;
            m.ReceiveModeF = false;
            m.ReceiveModeI = true;
            c.setKeyEnabled(Key::Call, false);
            s.DistressBrowsing = false;
        }
    }
    return true;
}

} // namespace

void ReceivedDistressKeys(Controller& c)
{
    ControllerState& s = c.state;
    if (!s.modes.ReceiveModeA)
        return;
    switch (s.KeyCode) {
    case KeyCodes::Clr:
        BeepOFF(c);
        show(c, 0, "D00: " + scenarioAlertMmsi(c) + "; CH16; S");
        show(c, 1, " show: ENT  ackn: CALL");
        c.setKeyEnabled(Key::Ent, true);
        c.setKeyEnabled(Key::Call, true);
        c.setKeyEnabled(Key::Next, false);
        c.setKeyEnabled(Key::Clr, false);
        s.StepCode = 71;
        s.CycleIndex = 0;
        break;
    case KeyCodes::Next:
        if (s.CycleIndex > 5)
            s.CycleIndex = 0;
        ++s.CycleIndex;
        if (s.AuxState == kAckConfirmPending)
            s.AuxState = 0;
        c.setKeyEnabled(Key::Ent, true);
        showDetailPage(c, s.CycleIndex);
        break;
    case KeyCodes::Ent: entKey(c); break;
    case KeyCodes::Call: callKey(c); break;
    case KeyCodes::digit(3):
        c.LoadMemo("[MAY6]");
        s.DistressBrowsing = true;
        s.StepCode = 72;
        c.setKeyEnabled(Key::Ent, true);
        s.ReceiveShown = true;
        c.setKeyEnabled(Key::Digit4, false);
        c.setKeyEnabled(Key::Digit3, false);
        s.CycleIndex = 0;
        break;
    case KeyCodes::digit(4):
        c.LoadMemo("[MAY3]");
        s.DistressBrowsing = false;
        s.StepCode = 72;
        c.setKeyEnabled(Key::Ent, true);
        c.setKeyEnabled(Key::Digit4, false);
        c.setKeyEnabled(Key::Digit3, false);
        s.CycleIndex = kAcknowledgeChosen;
        break;
    default: return;
    }
    s.KeyCode = 0;
}

void ReceiveKeys(Controller& c)
{
    ControllerState& s = c.state;
    const ModeFlags& m = s.modes;
    if (m.ReceiveModeE && s.KeyCode == KeyCodes::Next)
        relayTypeNext(c);
    if (m.ReceiveModeD) {
        if (s.KeyCode == KeyCodes::digit(7)) {
            s.ReceivedIndex = 0;
            ClockOff(c);
            show(c, 0, "   distress alerts");
            show(c, 1, " list: NEXT  open: ENT");
        } else if (s.KeyCode == KeyCodes::Next) {
            listNext(c);
        }
    }
    if (m.ReceiveModeD || m.ReceiveModeE || m.ReceiveModeF || m.ReceiveModeG || m.ReceiveModeH)
        relayAllShips(c);
}

void ShowReceivedCall(Controller& c)
{
    ControllerState& s = c.state;
    Reset(c);
    ClockOff(c);
    s.modes.ReceiveModeA = true;
    s.StepCode = 71;
    s.ReceiveShown = true;
    for (Key k : {Key::Next, Key::Clr, Key::Digit4, Key::Digit3})
        c.setKeyEnabled(k, false);
    s.ReceivedIndexText = twoDigits(s.ReceivedIndex <= kListLength ? s.ReceivedIndex : 0);
    show(c, 0, "D" + s.ReceivedIndexText + ": " + listText(c, "EZ"));
    show(c, 1, " show: ENT  ackn: CALL");
}

} // namespace tessaro
