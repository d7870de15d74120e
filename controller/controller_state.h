#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaro {

/// The forty mode flags, each owned by one module. A key switches one on only in standby.
struct ModeFlags {
    bool DistressMode = false;
    bool NatureMode = false;
    bool PositionEditMode = false;
    bool TimeEditMode = false;
    bool PositionShowMode = false;
    bool PosTimeMode = false;
    bool PositionQueryMode = false;
    bool MemoryModeA = false, MemoryModeB = false, MemoryModeC = false, MemoryModeD = false;
    bool CallMenuMode = false;
    bool CallModeB = false, CallModeC = false, CallModeD = false, CallModeE = false, CallModeF = false,
         CallModeG = false;
    bool ReceiveModeA = false, ReceiveModeB = false, ReceiveModeC = false, ReceiveModeD = false,
         ReceiveModeE = false, ReceiveModeF = false, ReceiveModeG = false, ReceiveModeH = false,
         ReceiveModeI = false;
    bool RelayMode = false;
    bool SettingsMode = false, SettingsModeB = false, SettingsModeC = false;
    bool QuickModeA = false, QuickModeB = false, QuickModeC = false;
    bool LogMode = false;
    bool MemoryModeE = false;
    bool GroupAreaModeA = false, GroupAreaModeB = false;
    bool PollingMode = false;
    bool MedicalMode = false;
};

struct ModeFlagInfo {
    std::string_view name;
    bool ModeFlags::*flag;
};
/// All forty flags in declaration order, for clearing, standby tests and diagnostics.
extern const std::array<ModeFlagInfo, 40> kModeFlags;

/// The controller state record shared by all modules. Bytes of the device stay small
/// integers here so that comparisons with the documented values read naturally.
struct ControllerState {
    std::uint8_t KeyCode = 0;
    ModeFlags modes;

    std::uint8_t StepCode = 0;
    std::uint8_t CycleIndex = 0;
    std::int8_t AuxState = 0;
    std::uint8_t EditStep = 0;

    // Stored-call recall (call composer and call viewer).
    std::int32_t RecallStep = 0;
    bool RecallBrowsing = false;
    bool RecallByDigit = false;
    std::int32_t RecallSlot = 0;

    std::int32_t ChannelNumber = 0;
    /// Set to 19999 by sos; the received-distress display borrows it as scratch space.
    std::int32_t SosMarker = 0;

    // Configuration read from "Konfig".
    bool ControlsRadio = false;
    bool OldMenuStyle = false;
    bool UseSoundCard = true;
    bool KeyBeepOn = false;
    int MaxExercises = 5;

    // Alarms and blinking.
    std::uint8_t AlarmLedPhase = 0;
    std::uint8_t AlarmBlinkText = 0;
    std::uint8_t BlinkPhase = 0;

    // Working values of the modules, cleared by the reset.
    std::uint8_t CallKindCode = 0;
    std::uint8_t MenuSub = 0;
    bool CallExtraFlag = false;
    std::string FlowMarker;
    std::string ReceivedIndexText;
    std::uint8_t MemoryCounter = 0;
    std::uint8_t RelayFromList = 0;
    std::uint8_t PositionForCall = 0;
    std::uint8_t DelayedAction = 0;
    std::int32_t DelayedSlot = 0;
    bool DistressSent = false;
    std::int32_t TypeCode = 0;
    std::int32_t PageIndex = 0;
    std::int32_t PageCount = 0;
    std::int32_t QuickCounter = 0;
    bool ProtocolLock = false;
    bool PositionAccepted = false;
    std::uint8_t IncomingKind = 0;
    bool PositionFromMenu = false;
    bool DistressReady = false;
    bool EntryActive = false;
    bool DistressArmed = false;
    bool DistressBrowsing = false;
    bool ReceiveShown = false;
    bool MemoryFlag = false;
    bool SimulatedClockOn = false;
    /// The other station's display as it was before a reset, restored by kind 44.
    std::array<std::string, 2> SavedRemoteLines;
    /// 10 once the occupied memory was shown and Ent pressed: the next Ent overwrites it.
    std::int32_t OverwriteArmed = 0;

    // Distress alert, position entry, received alerts and relay.
    /// 199 once a time was confirmed: CLR on the confirmation reopens the prefilled entry.
    /// The reset leaves it alone.
    std::uint8_t TimeDoneMarker = 0;
    /// The stored received alert in hand (0 to 19); the call viewer uses the same byte as
    /// its sent-call index. The reset leaves it alone.
    std::uint8_t ReceivedIndex = 0;
    /// The relay type offered last (1 all ships, 2 selective); the reset leaves it alone so
    /// the offer alternates across alerts.
    std::uint8_t RelayChoice = 0;

    // Call composer, number memories, protocol and replies (calls).
    bool ChannelDone = false;      // the working channel was accepted in this composition
    bool PrioPrompt = false;       // the priority prompt "[DRSI12AS]" is shown
    bool RelayTarget = false;      // the selective sequence relays a received distress alert
    bool RelayAll = false;         // "   distress relay all" chosen rather than "sel"
    bool OwnIdOpen = false;        // own identification shown: further 8 keys are digits
    std::uint8_t EntryCursor = 0;  // column of the next MMSI digit; CLR steps back two from it
    bool UnderscoreFound = false;  // result of CheckEntryComplete
    std::string TypeBuffer;        // call type text of the transmission line
    /// Type code of the call being composed; survives the reset on purpose, so that a
    /// recording that determines no new type keeps the previous one.
    std::uint8_t ProtocolType = 0;
    bool UnableChosen = false;     // reply: the call is refused
    bool ReasonShown = false;      // reply: the stored refusal reason is sent
    bool ReasonSelection = false;  // reply: Next pages the refusal reasons
    std::uint8_t MemoryIndex = 0;  // number memory place shown (1-based), 0 before the first
    std::uint8_t SelectFirstDigit = 0, SelectSecondDigit = 0;
    bool SelectToggle = false;     // one digit of a two-digit place number typed
    bool NumberTyped = false;      // a place number was typed and waits for Ent
    std::uint8_t PlaceBeforeTyping = 0; // the place shown when the number was begun
    std::uint8_t LetterStep = 0;   // name entry: position in the letter cycle of LastLetterKey
    std::uint8_t LastLetterKey = 0;

    // Medical/neutral, polling/position, group/area and telephone calls.
    /// Which review pages or hand-over a call kind is in (88/99 pages, 100 waiting for Ent
    /// to transmit, 77 channel entry open, 5 group/area review, 10 first telephone page).
    std::uint8_t PageState = 0;

    // Device settings, self-tests and quick settings.
    /// The automatic acknowledgement setting being edited ("sel:0   pol:0   pos:0").
    std::string AknFlags;
    /// The date and time read from a complete entry line, and its parts as typed:
    /// hour, minute, day, month, year.
    std::chrono::sys_seconds EnteredDateTime{};
    std::array<std::string, 5> EnteredParts;
    /// Set when the quick setting shown may be saved with Ent (the alarm output).
    bool QuickValueEditable = false;
    /// The store of the call in the call viewer's detail view: "CallV" or "CallWas".
    std::string ViewSection;
};

/// True when every mode flag is clear except those named in `except`.
bool modesClearExcept(const ModeFlags& modes, std::initializer_list<bool ModeFlags::*> except = {});
void clearModes(ModeFlags& modes);

} // namespace tessaro
