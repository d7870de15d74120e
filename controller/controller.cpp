/*
 * Turns front-panel, window and timer events into calls on the module functions. Each public entry
 * point wraps its work in guarded, so its settings writes form one SettingsEvent and any
 * std::exception ends as an error message instead of escaping. The modules also share helpers
 * defined here: loading a screen into the main display and its two edit buffers, locking keys,
 * reading configuration and giving the clock value. Most entry points do nothing while a choice
 * dialog is open. programStart loads the first screen and sets the modes, the configuration and
 * the navigator values.
 */
#include "controller/controller.h"

#include "common/cp1252.h"
#include "common/text.h"
#include "controller/modules.h"
#include "controller/screen_file.h"

#include <stdexcept>

namespace tessaro {

namespace {

// Raised by LoadMemo when the screen file cannot be read: the event that asked for the
// screen stops there, and the entry point reports it.
struct ScreenFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace

Controller::Controller(std::filesystem::path programFolder, std::filesystem::path settingsFile,
                       ControllerPorts p)
    : settings(std::move(settingsFile))
    , timers(p.timers)
    , ports(p)
    , m_programFolder(std::move(programFolder))
{
    // Every key starts out usable; LockKeypad and LockAllKeys narrow this later.
    keyEnabled.fill(true);
}

template <typename F>
void Controller::guarded(F&& handler)
{
    {
        // Every entry point is one event: its writes reach cdu.ini together when it ends.
        SettingsEvent event(settings);
        // Only exceptions derived from std::exception are caught here; the settings event still
        // closes when the block is left.
        try {
            handler();
        } catch (const std::exception& e) {
            // The event stops where it failed; the trainee sees why and the program goes on.
            ports.messages.showError(e.what());
        }
    }
    // This runs after the inner block has closed, so the SettingsEvent has ended before the
    // failure is checked.
    reportSaveFailure();
}

void Controller::LoadMemo(std::string_view screenName)
{
    // The display is cleared first, so a failed read leaves the main display empty when the error
    // is raised.
    display.MainDisplay.clear();
    const auto lines = readScreen(screenFile(), screenName);
    if (!lines)
        throw ScreenFileError("Ein-/Ausgabefehler: Die Bildschirmtexte \""
                              + cp1252ToUtf8(screenFile().string())
                              + "\" können nicht gelesen werden.");
    display.MainDisplay.lines = *lines;
    display.LineBuffer1 = cut((*lines)[0], DisplayModel::kBufferLength);
    display.LineBuffer2 = cut((*lines)[1], DisplayModel::kBufferLength);
}

const std::string& Controller::ReadI(std::string_view section, std::string_view key, std::string_view def)
{
    return settings.ReadI(section, key, def);
}

void Controller::WriteI(std::string_view section, std::string_view key, std::string_view value)
{
    settings.WriteI(section, key, value);
}

void Controller::reportSaveFailure()
{
    // A save failure is reported at most once per entry point, after its event has ended.
    if (settings.takeSaveFailure())
        ports.messages.showError("Die Einstellungsdatei \"" + cp1252ToUtf8(settings.path().string())
                                 + "\" kann nicht gespeichert werden. Änderungen gelten nur bis "
                                   "zum Programmende.");
}

void Controller::setDigitKeysEnabled(bool enabled)
{
    for (Key k : {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6,
                  Key::Digit7, Key::Digit8, Key::Digit9, Key::Digit0})
        setKeyEnabled(k, enabled);
}

void Controller::LockKeypad()
{
    keyEnabled.fill(false);
    // RST stays usable so the trainee can leave the locked state, and the reset label points to
    // it.
    setKeyEnabled(Key::Rst, true);
    panel.resetLabelVisible = true;
}

void Controller::LockAllKeys()
{
    // Unlike LockKeypad, this locks RST too and hides the reset hint.
    keyEnabled.fill(false);
    panel.resetLabelVisible = false;
}

void Controller::showChannel(const std::string& two) { display.setChannelText(two); }

WallTime Controller::clockValue() const
{
    const WallTime now = ports.clock.now();
    // Without the simulated clock, the computer time is returned unchanged.
    return state.SimulatedClockOn ? now + ClockOffset : now;
}

void Controller::programStart()
{
    guarded([this] {
        state.DistressReady = false;
        LoadMemo("[SCREEN1]");
        readStartSettings();
    });
}

void Controller::readStartSettings()
{
    // Start clears the distress type, both position lines and the working channel in the settings.
    WriteI("Notfall", "TYP", "");
    WriteI("Position", "1", "");
    WriteI("Position", "2", "");
    state.SimulatedClockOn = false;
    // A MaxFrage/F value that is not a plain number of up to nine digits gives 5.
    state.MaxExercises = readNumber("MaxFrage", "F", "5", 5);
    WriteI("WorkCH", "CH", "");

    clearModes(state.modes);
    state.AuxState = 0;
    state.IncomingKind = 0;
    state.RelayFromList = 0;
    state.EditStep = 0;
    state.PositionAccepted = false;
    state.EntryActive = false;
    state.PositionFromMenu = false;
    state.DistressArmed = false;

    readConfiguration();

    panel.remoteAckEnabled = false;
    state.ReceiveShown = false;
    state.AlarmBlinkText = 0;
    state.PositionForCall = 0;
    display.MainDisplay.text = Colour::Black;
    display.RemoteDisplay.text = Colour::Black;
    display.RemoteDisplay.background = Colour::Silver;
    WriteI("CHAbeComp", "KK", "");
    state.BlinkPhase = 0;

    restoreNavigator();

    panel.channelDigitsVisible = false;
    // clockValue reads this only while SimulatedClockOn is set, and that flag was cleared above.
    ClockOffset = ports.clock.now().time_since_epoch();
}

void Controller::restoreNavigator()
{
    // These are the navigator's fixed start values: position 53:33N 006:33E and the current time
    // as hh:nn, without seconds.
    WriteI("PositionGPS", "1", "53:33N");
    WriteI("PositionGPS", "2", "006:33E");
    WriteI("PositionGPS", "3", "true");
    WriteI("Time", "UTC", formatTime(ports.clock.now(), false));
}

void Controller::readDeviceConfiguration()
{
    // TYP "0" selects the device that controls the radio; any other value, or the default "1",
    // selects the plain controller.
    state.ControlsRadio = ReadI("Konfig", "TYP", "1") == "0";
    state.OldMenuStyle = ReadI("Konfig", "B", "0") == "1";
    panel.deviceLabel = state.ControlsRadio ? "GMDSS 3817 R VHF DSC Controller"
                                            : "GMDSS 3817 VHF DSC Controller";
}

void Controller::readConfiguration()
{
    readDeviceConfiguration();
    state.UseSoundCard = ReadI("Konfig", "SD", "1") != "0";
    state.KeyBeepOn = ReadI("Konfig", "TBeep", "1") == "0";
}

int Controller::readNumber(std::string_view section, std::string_view key, std::string_view def,
                           int fallback)
{
    const std::string& text = ReadI(section, key, def);
    int value = 0;
    // At most nine digits keeps the value below 1,000,000,000, inside an int, and empty text gives
    // fallback. For example, "12" gives 1*10+2 = 12, while "1a" or "-3" gives fallback.
    if (text.empty() || text.size() > 9)
        return fallback;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return fallback;
        value = value * 10 + (ch - '0');
    }
    return value;
}

void Controller::showControllerScreen()
{
    guarded([this] {
        panel.controllerScreenShown = true;
        panel.hintPanelVisible = false;
        panel.channelDigitsVisible = true;
        stopAnimation();
        // With power on the panel becomes usable on channel 16; with power off it shows POWER OFF
        // and locks every key, RST included.
        if (panel.powerOn) {
            ClockON(*this);
            panel.solutionsButtonEnabled = true;
            panel.configButtonEnabled = true;
            panel.channelButtonsEnabled = true;
            showChannel("16");
            panel.powerHintVisible = false;
        } else {
            showPowerOff();
            LockAllKeys();
        }
    });
}

void Controller::showPowerOff()
{
    showChannel("--");
    display.MainDisplay.setLine(0, "");
    display.RemoteDisplay.setLine(0, "         DSC-Controller");
    display.RemoteDisplay.setLine(1, "           POWER OFF");
    panel.powerHintVisible = true;
}

void Controller::backToIntro()
{
    guarded([this] {
        Reset(*this);
        panel.controllerScreenShown = false;
        panel.channelDigitsVisible = false;
        stopAnimation();
        state.DistressReady = false;
        ClockOff(*this);
    });
}

void Controller::leaveForOtherWindow()
{
    guarded([this] {
        if (panel.hintPanelVisible)
            AcknowledgeHintPanel(*this);
        Reset(*this);
        ClockOff(*this);
    });
}

void Controller::returnFromOtherWindow()
{
    guarded([this] {
        if (panel.powerOn)
            ClockON(*this);
        else
            PowerOff(*this); // the reset before leaving unlocked the keys
    });
}

void Controller::reset()
{
    guarded([this] { Reset(*this); });
}

void Controller::stopAnimation()
{
    // The animation runs on the window's own frame timer; the transmission timer is separate.
    panel.animationRunning = false;
    panel.animationVisible = false;
}

void Controller::startAnimation()
{
    panel.animationVisible = true;
    panel.animationRunning = true;
}

void Controller::acknowledgeRemote()
{
    // This is checked before guarded, so an ignored press opens no settings event.
    if (!panel.remoteAckEnabled || panel.openChoice != ChoiceDialog::None)
        return;
    guarded([this] { AcknowledgeHintPanel(*this); });
}

bool Controller::choose(int button)
{
    // Only buttons 1 and 2 exist; any other button, or no open dialog, returns false without an
    // event.
    if (panel.openChoice == ChoiceDialog::None || button < 1 || button > 2)
        return false;
    guarded([this, button] {
        // The dialog is closed before OwnPositionChosen runs. True is returned even if the handler
        // fails, because guarded reports the failure.
        panel.openChoice = ChoiceDialog::None;
        OwnPositionChosen(*this, button);
    });
    return true;
}

void Controller::runMenuEntry(const std::function<void(Controller&)>& entry)
{
    // While a dialog is open, the entry is dropped silently.
    if (panel.openChoice == ChoiceDialog::None)
        guarded([this, &entry] { entry(*this); });
}

void Controller::openGuide(int number)
{
    panel.requestedGuide = number;
    ++panel.guideRequests;
}

void Controller::pressKey(Key key)
{
    // An open choice dialog is modal: the panel waits for its answer.
    if (!isKeyEnabled(key) || panel.openChoice != ChoiceDialog::None)
        return;
    guarded([this, key] { dispatchKey(*this, key); });
}

void Controller::setPower(bool on)
{
    // Setting the switch to its current state does nothing, so PowerOn and PowerOff run only on a
    // change.
    if (panel.powerOn == on || panel.openChoice != ChoiceDialog::None)
        return;
    guarded([this, on] { on ? PowerOn(*this) : PowerOff(*this); });
}

void Controller::channelUp()
{
    if (panel.channelButtonsEnabled)
        guarded([this] { ChannelUp(*this); });
}

void Controller::channelDown()
{
    if (panel.channelButtonsEnabled)
        guarded([this] { ChannelDown(*this); });
}

void Controller::channel16()
{
    // This runs outside guarded: it only changes the channel display and ChannelNumber, with no
    // settings writes.
    if (panel.channelButtonsEnabled) {
        showChannel("16");
        state.ChannelNumber = 16;
    }
}

void Controller::channel70()
{
    if (panel.channelButtonsEnabled) {
        showChannel("70");
        state.ChannelNumber = 70;
    }
}

void Controller::timerTick(TimerId id)
{
    // A tick queued before its timer was stopped must not act.
    if (!timers.isEnabled(id))
        return;
    guarded([this, id] { TimerTick(*this, id); });
}

} // namespace tessaro
