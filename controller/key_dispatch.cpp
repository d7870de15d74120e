// The key handlers: each stores its code, may switch one module on in standby, and then
// broadcasts the key to the module handlers in the order that key has always used.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

namespace {

using M = ModeFlags;

bool standbyForNext(const ModeFlags& m) { return modesClearExcept(m); }
bool standbyForDigit2(const ModeFlags& m) { return modesClearExcept(m, {&M::QuickModeA}); }
bool standbyForDigits1356(const ModeFlags& m)
{
    return modesClearExcept(m, {&M::ReceiveModeE, &M::ReceiveModeF, &M::ReceiveModeG,
                                &M::ReceiveModeH, &M::ReceiveModeI, &M::RelayMode});
}
bool standbyForDigits47890(const ModeFlags& m)
{
    return modesClearExcept(m, {&M::ReceiveModeE, &M::ReceiveModeF, &M::ReceiveModeG,
                                &M::ReceiveModeH, &M::ReceiveModeI, &M::RelayMode, &M::QuickModeA});
}
bool standbyForCall(const ModeFlags& m)
{
    return modesClearExcept(m, {&M::ReceiveModeD, &M::ReceiveModeG, &M::ReceiveModeH,
                                &M::ReceiveModeI, &M::RelayMode, &M::SettingsModeC, &M::QuickModeA});
}

void pollingIfActive(Controller& c) { if (c.state.modes.PollingMode) PollingKeys(c); }
void medicalIfActive(Controller& c) { if (c.state.modes.MedicalMode) MedicalKeys(c); }
void groupAreaIfActive(Controller& c)
{
    if (c.state.modes.GroupAreaModeA || c.state.modes.GroupAreaModeB)
        GroupAreaKeys(c);
}
void settingsBCIfActive(Controller& c)
{
    if (c.state.modes.SettingsModeB || c.state.modes.SettingsModeC)
        SettingsKeys(c);
}
void settingsAnyIfActive(Controller& c)
{
    const ModeFlags& m = c.state.modes;
    if (m.SettingsMode || m.SettingsModeB || m.SettingsModeC)
        SettingsKeys(c);
}
void quickABIfActive(Controller& c)
{
    if (c.state.modes.QuickModeA || c.state.modes.QuickModeB)
        QuickKeys(c);
}
void quickCIfActive(Controller& c) { if (c.state.modes.QuickModeC) QuickKeys(c); }

// A digit while the composer waits on a recalled call hands the recall to the call viewer.
void recallHandOver(Controller& c)
{
    ControllerState& s = c.state;
    if (s.modes.CallMenuMode && s.RecallStep == 99 && !s.RecallBrowsing) {
        s.modes.CallMenuMode = false;
        s.modes.QuickModeB = true;
        c.setKeyEnabled(Key::Next, true);
        s.RecallByDigit = true;
    }
}

void pressCommon(Controller& c, std::uint8_t code)
{
    KeyBeep(c);
    c.state.KeyCode = code;
}

// Digits 2, 4, 7, 8, 9 share this chain once their standby step is done.
enum class ChainVariant { Plain, ReceiveAfterCallMenu, MemoryBeforeDoit };

void digitChain(Controller& c, ChainVariant variant)
{
    recallHandOver(c);
    pollingIfActive(c);
    medicalIfActive(c);
    if (variant == ChainVariant::MemoryBeforeDoit) {
        MemoryKeys(c);
        DOIT(c);
    } else {
        DOIT(c);
        MemoryKeys(c);
    }
    CallMenuKeys(c);
    if (variant == ChainVariant::ReceiveAfterCallMenu)
        ReceiveKeys(c);
    settingsBCIfActive(c);
    quickABIfActive(c);
    quickCIfActive(c);
    groupAreaIfActive(c);
}

void digit1356(Controller& c, int digit)
{
    pressCommon(c, KeyCodes::digit(digit));
    if (standbyForDigits1356(c.state.modes))
        c.state.modes.QuickModeA = true;
    if (digit != 1)
        recallHandOver(c);
    pollingIfActive(c);
    medicalIfActive(c);
    if (digit == 1)
        recallHandOver(c);
    DOIT(c);
    MemoryKeys(c);
    CallMenuKeys(c);
    settingsBCIfActive(c);
    quickABIfActive(c);
    quickCIfActive(c);
    groupAreaIfActive(c);
}

void digit2(Controller& c)
{
    pressCommon(c, KeyCodes::digit(2));
    if (standbyForDigit2(c.state.modes)) {
        c.state.modes.SettingsMode = true;
        ClockOff(c);
        ShowSettingsMenu(c);
        return;
    }
    digitChain(c, ChainVariant::Plain);
}

void digit47890Standby(Controller& c, int digit)
{
    ControllerState& s = c.state;
    if (!standbyForDigits47890(s.modes))
        return;
    switch (digit) {
    case 4: s.modes.PosTimeMode = true; break;
    case 7:
        s.modes.ReceiveModeD = true;
        s.AuxState = 70;
        break;
    case 8: s.modes.CallModeD = true; break;
    case 9: s.modes.MemoryModeA = true; break;
    case 0: s.modes.QuickModeB = true; break;
    default: break;
    }
}

// Digits 4, 7, 8 and 9: switch their module on in standby, then the shared chain.
void digitWithChain(Controller& c, int digit, ChainVariant variant)
{
    pressCommon(c, KeyCodes::digit(digit));
    digit47890Standby(c, digit);
    digitChain(c, variant);
}

void digit0(Controller& c)
{
    ControllerState& s = c.state;
    pressCommon(c, KeyCodes::Digit0);
    digit47890Standby(c, 0);
    recallHandOver(c);
    if (s.modes.QuickModeA || s.modes.QuickModeB) {
        if (!s.RecallByDigit)
            s.RecallStep = 1;
        QuickKeys(c);
    }
    quickCIfActive(c);
    pollingIfActive(c);
    medicalIfActive(c);
    DOIT(c);
    MemoryKeys(c);
    CallMenuKeys(c);
    settingsBCIfActive(c);
    groupAreaIfActive(c);
}

void next(Controller& c)
{
    ControllerState& s = c.state;
    pressCommon(c, KeyCodes::Next);
    if (standbyForNext(s.modes)) {
        ClockOff(c);
        s.RecallSlot = 0;
        s.modes.QuickModeC = true;
    }
    if (s.modes.ReceiveModeE && !s.ReceiveShown) {
        s.modes.ReceiveModeA = false;
        ReceiveKeys(c);
        return;
    }
    groupAreaIfActive(c);
    pollingIfActive(c);
    medicalIfActive(c);
    MemoryKeys(c);
    DOIT(c);
    // On the priority page Next confirms like Ent.
    if (s.modes.CallModeB && c.display.MainDisplay.line(0) == "       priority" && s.StepCode == 51)
        s.KeyCode = KeyCodes::Ent;
    CallMenuKeys(c);
    if (s.modes.ReceiveModeD)
        ReceiveKeys(c);
    settingsAnyIfActive(c);
    if (s.modes.QuickModeA || s.modes.QuickModeB || s.modes.QuickModeC)
        QuickKeys(c);
    if (s.modes.LogMode)
        LogKeys(c);
}

void ent(Controller& c)
{
    ControllerState& s = c.state;
    ModeFlags& m = s.modes;
    pressCommon(c, KeyCodes::Ent);
    if (m.LogMode)
        LogKeys(c);
    pollingIfActive(c);
    medicalIfActive(c);
    if ((m.GroupAreaModeA || m.GroupAreaModeB) && !m.MemoryModeE)
        GroupAreaKeys(c);

    if (s.AuxState == 5 && m.CallModeE) {
        s.StepCode = 101;
        s.AuxState = 3;
    }
    if (s.AuxState == 105 && m.CallModeE && s.StepCode == 60)
        s.StepCode = 61;
    if (s.AuxState == 0 && m.CallModeB && s.StepCode == 51)
        s.StepCode = 60;
    if (s.PositionAccepted) {
        s.PositionAccepted = false;
        m.RelayMode = false;
        m.PositionEditMode = false;
    }
    m.ReceiveModeE = false;

    MemoryKeys(c);
    DOIT(c);
    CallMenuKeys(c);
    ReceiveKeys(c);
    settingsAnyIfActive(c);
    if (m.QuickModeA || m.QuickModeC || m.QuickModeB)
        QuickKeys(c);
    if (s.AuxState == 70 && m.ReceiveModeD) {
        m.ReceiveModeD = false;
        ShowReceivedCall(c);
        s.AuxState = 0;
    }
}

void clr(Controller& c)
{
    ControllerState& s = c.state;
    ModeFlags& m = s.modes;
    pressCommon(c, KeyCodes::Clr);
    groupAreaIfActive(c);
    if (m.QuickModeB)
        QuickKeys(c);
    // CLR on a shown position switches to editing it.
    if (s.PositionForCall == 1 && !s.PositionAccepted && m.PositionShowMode) {
        m.PositionEditMode = true;
        m.PositionShowMode = false;
        s.PositionAccepted = true;
    }
    if (m.LogMode)
        LogKeys(c);
    pollingIfActive(c);
    medicalIfActive(c);
    DOIT(c);
    MemoryKeys(c);
    CallMenuKeys(c);
    if (m.ReceiveModeD && s.AuxState == -6) {
        m.ReceiveModeD = false;
        ShowReceivedCall(c);
    } else {
        SettingsKeys(c);
    }
}

void call(Controller& c)
{
    ControllerState& s = c.state;
    ModeFlags& m = s.modes;
    pressCommon(c, KeyCodes::Call);
    if (m.GroupAreaModeA || m.GroupAreaModeB) {
        GroupAreaKeys(c);
        return;
    }
    if (!m.MedicalMode && !m.ReceiveModeA && !m.ReceiveModeB && !m.ReceiveModeC && !m.PollingMode)
        s.StepCode = 10;
    DOIT(c);
    if (standbyForCall(m))
        m.CallMenuMode = true;
    pollingIfActive(c);
    medicalIfActive(c);
    CallMenuKeys(c);
    MemoryKeys(c);
    ReceiveKeys(c);
    if (m.SettingsModeB)
        SettingsKeys(c);
    quickCIfActive(c);
}

constexpr std::int32_t kSosPressed = 19999;

void sos(Controller& c)
{
    ControllerState& s = c.state;
    if (s.SosMarker == kSosPressed)
        s.SosMarker = 0;
    else
        Reset(c);
    s.SosMarker = kSosPressed;
    ClockOff(c);
    BeepOFF(c);
    s.modes.DistressMode = true;
    s.StepCode = 0;
    s.KeyCode = KeyCodes::Sos;
    c.setKeyEnabled(Key::Sos, false);
    c.setKeyEnabled(Key::Call, true);
    KeyBeep(c);
    DOIT(c);
}

} // namespace

void dispatchKey(Controller& c, Key key)
{
    switch (key) {
    case Key::Digit1: digit1356(c, 1); break;
    case Key::Digit3: digit1356(c, 3); break;
    case Key::Digit5: digit1356(c, 5); break;
    case Key::Digit6: digit1356(c, 6); break;
    case Key::Digit2: digit2(c); break;
    case Key::Digit4: digitWithChain(c, 4, ChainVariant::Plain); break;
    case Key::Digit7: digitWithChain(c, 7, ChainVariant::ReceiveAfterCallMenu); break;
    case Key::Digit8: digitWithChain(c, 8, ChainVariant::Plain); break;
    case Key::Digit9: digitWithChain(c, 9, ChainVariant::MemoryBeforeDoit); break;
    case Key::Digit0: digit0(c); break;
    case Key::Next: next(c); break;
    case Key::Ent: ent(c); break;
    case Key::Clr: clr(c); break;
    case Key::Call: call(c); break;
    case Key::Sos: sos(c); break;
    case Key::Rst: Reset(c); break;
    }
}

} // namespace tessaro
