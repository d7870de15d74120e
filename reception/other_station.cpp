// The simulated other station: what it receives of each call the trainee sends, its
// blinking until its operator acknowledges, and the acknowledgement it sends back.
#include "common/text.h"
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

namespace {

constexpr std::string_view kOwnShipSeen = "211271430";
constexpr std::string_view kCoastStation = "002114200";
constexpr std::string_view kMedicalAcknowledger = "211230123";

void remoteLines(Controller& c, const std::string& upper, const std::string& lower)
{
    c.display.RemoteDisplay.setLine(0, upper);
    c.display.RemoteDisplay.setLine(1, lower);
}

void blinkForAcknowledgement(Controller& c, bool ackPictureEnabled)
{
    c.timers.start(TimerId::ReceivedBlink);
    c.panel.remoteAckEnabled = ackPictureEnabled;
}

// Kinds 47-50: the other station answers by itself after two ticks of timer 15.
void awaitAutomaticAnswer(Controller& c)
{
    c.startAnimation();
    c.timers.setInterval(TimerId::PowerOnTest, 2500);
    c.timers.start(TimerId::PowerOnTest);
}

// An acknowledgement names a priority even when none was stored.
std::string prioOr(Controller& c, std::string_view fallback)
{
    std::string prio = c.ReadI("Safety", "prio", fallback);
    return prio.empty() ? std::string(fallback) : prio;
}

std::string withFallback(const std::string& value, std::string_view prefix, std::string_view fallback)
{
    return value.empty() ? std::string(fallback) : std::string(prefix) + value;
}

// The relay or other transmission that ended with the transmit timer (kinds 3 and 4).
void showTransmission(Controller& c)
{
    // The priority the call went out with: with none chosen an all ships call is sent as
    // safety, and the other station must show the same.
    std::string prio = c.ReadI("Safety", "prio", " ");
    if (prio.empty())
        prio = "safety";
    std::string channel = c.ReadI("Safety", "CH", " ");
    if (channel.empty())
        channel = "CH16";
    std::string lower = "      all ships " + prio;
    const std::string code = c.ReadI("PROT", "TC", " ");
    const std::string nature = trim(c.ReadI("Notfall", "TYP", " "));
    if (code == "57")
        lower = "     relay all " + nature;
    else if (code == "58")
        lower = "     relay sel " + nature;
    remoteLines(c, " R00:" + std::string(kOwnShipSeen) + ";" + channel + "; S", lower);
}

} // namespace

void ShowOnOtherStation(Controller& c, int kind)
{
    ControllerState& s = c.state;
    s.IncomingKind = static_cast<std::uint8_t>(kind);
    const std::string own = "R00: " + std::string(kOwnShipSeen) + "; ";
    switch (kind) {
    case 1: {
        const std::string work = c.ReadI("WorkCH", "CH", " ");
        const std::string prio = c.ReadI("Safety", "prio", " ");
        remoteLines(c, work.empty() ? own + "CH__; S" : own + "CH" + work + "; S",
                    withFallback(prio, "    selcall ", "       selcall      routine"));
        blinkForAcknowledgement(c, true);
        break;
    }
    case 2:
        remoteLines(c, own + "CH16; S", "  rel distress 211234560");
        blinkForAcknowledgement(c, true);
        break;
    case 3:
        showTransmission(c);
        c.setKeyEnabled(Key::Rst, false);
        blinkForAcknowledgement(c, true);
        break;
    case 4:
        showTransmission(c);
        s.IncomingKind = 33;
        c.setKeyEnabled(Key::Rst, false);
        blinkForAcknowledgement(c, false);
        break;
    case 44:
        remoteLines(c, s.SavedRemoteLines[0], s.SavedRemoteLines[1]);
        c.LockKeypad();
        break;
    case 45:
    case 46: {
        const std::string work = c.ReadI("WorkCH", "CH", " ");
        const std::string prio = c.ReadI("Safety", "prio", " ");
        const std::string lower = kind == 45 ? withFallback(prio, "      group ", "      group      routine")
                                             : withFallback(prio, " area call ", " area call routine");
        remoteLines(c, work.empty() ? own + "CH16; S" : own + "CH" + work + "; S", lower);
        blinkForAcknowledgement(c, true);
        break;
    }
    case 47:
    case 48: {
        const std::string prio = c.ReadI("Safety", "prio", " ");
        remoteLines(c, own + "CH__; S",
                    kind == 47 ? withFallback(prio, " posn rq   ", " posn rq   routine")
                               : withFallback(prio, " polling   ", " polling   routine"));
        awaitAutomaticAnswer(c);
        break;
    }
    case 49:
    case 50: {
        const std::string work = c.ReadI("WorkCH", "CH", " ");
        const std::string prio = c.ReadI("Safety", "prio", " ");
        remoteLines(c, work.empty() ? own + "CH__; S" : own + "CH" + work + "; S",
                    kind == 49 ? withFallback(prio, " medical   ", " medical   routine")
                               : withFallback(prio, " neutral   ", " neutral   routine"));
        awaitAutomaticAnswer(c);
        break;
    }
    default: break;
    }
}

void ShowAcknowledgement(Controller& c)
{
    ControllerState& s = c.state;
    TwoLineDisplay& d = c.display.MainDisplay;
    const int kind = s.IncomingKind;
    switch (kind) {
    case 1:
    case 45: {
        const std::string msi = c.ReadI("Safety", "msi", " ");
        std::string ch = c.ReadI("WorkCH", "CH", " ");
        if (ch.empty())
            ch = kind == 1 ? "61" : "16";
        d.setLine(0, msi.empty() ? " R00:" + std::string(kCoastStation) + ";CH " + ch + "; S"
                                 : " R00:" + msi + ";CH " + ch + "; S");
        d.setLine(1, kind == 1 ? "     selcall   able" : "     group call able");
        c.stopAnimation();
        c.LockKeypad();
        break;
    }
    case 2: {
        const std::string msi = c.ReadI("Safety", "msi", " ");
        d.setLine(0, msi.empty() ? " D00:" + std::string(kCoastStation) + ";CH16; S"
                                 : " D00:" + msi + "; CH16; S");
        d.setLine(1, " relay ackn 211234560");
        c.stopAnimation();
        c.LockKeypad();
        break;
    }
    case 3:
        c.stopAnimation();
        Reset(c);
        break;
    case 33:
        d.setLine(0, "     DSC on watch");
        d.setLine(1, "     " + formatTime(c.clockValue()) + " UTC");
        c.stopAnimation();
        BeepOFF(c);
        c.timers.stop(TimerId::ReceivedBlink);
        c.display.RemoteDisplay.text = Colour::Black;
        c.LockKeypad();
        break;
    case 46:
        d.setLine(0, "     DSC on watch");
        d.setLine(1, "     Press  Reset");
        c.stopAnimation();
        c.LockKeypad();
        break;
    default: break;
    }
}

void AcknowledgementWaitTick(Controller& c)
{
    ControllerState& s = c.state;
    if (s.StepCode == 233 || s.StepCode == 243) {
        c.timers.stop(TimerId::PowerOnTest);
        AutoAcknowledge(c);
        return;
    }
    if (s.StepCode != 232 && s.StepCode != 242) {
        // Nothing waits for an answer any more.
        c.timers.stop(TimerId::PowerOnTest);
        return;
    }
    ++s.StepCode;
    std::string_view word;
    switch (s.IncomingKind) {
    case 47: word = "posn rq"; break;
    case 48: word = "polling"; break;
    case 49: word = "medical"; break;
    case 50: word = "neutral"; break;
    default: return;
    }
    const std::string prio = c.ReadI("Safety", "prio", " ");
    TwoLineDisplay& d = c.display.MainDisplay;
    d.setLine(0, "  waiting for ackn");
    d.setLine(1, prio.empty() ? "  " + std::string(word) + "  routine" : "  " + std::string(word) + " " + prio);
}

void AutoAcknowledge(Controller& c)
{
    ControllerState& s = c.state;
    TwoLineDisplay& d = c.display.MainDisplay;
    c.stopAnimation();
    switch (s.IncomingKind) {
    case 47: {
        const std::string msi = c.ReadI("Safety", "msi", " ");
        d.setLine(0, " R00:" + msi + ";CH __ S");
        d.setLine(1, " 53:33N 006:33E  " + formatTime(c.ports.clock.now(), false));
        break;
    }
    case 48: {
        const std::string msi = c.ReadI("Safety", "msi", " ");
        d.setLine(0, " R00:" + msi + ";CH __ S");
        d.setLine(1, " poll akn " + prioOr(c, "routine"));
        break;
    }
    case 49:
    case 50: {
        const std::string work = c.ReadI("WorkCH", "CH");
        const bool medical = s.IncomingKind == 49;
        if (!work.empty())
            d.setLine(0, " R00: " + std::string(kMedicalAcknowledger) + ";CH " + work + ";S");
        else
            d.setLine(0, medical ? " R00: 211230123;CH __ S" : " R00: 211230123; CH __S");
        d.setLine(1, medical ? " medical akn " + prioOr(c, "urgency")
                             : " neutral akn " + prioOr(c, "safety"));
        break;
    }
    default: break;
    }
    c.LockKeypad();
}

} // namespace tessaro
