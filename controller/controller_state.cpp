/*
 * Builds the table of the forty mode flags. Each entry pairs the flag's name, made by stringizing
 * the member name in the macro, with a pointer to that member. The table is then used to test and
 * clear the flags of a ModeFlags record.
 */
#include "controller/controller_state.h"

#include <algorithm>

namespace tessaro {

#define TESSARO_FLAG(name) ModeFlagInfo{#name, &ModeFlags::name}
// Entries follow the members of ModeFlags; a flag left out of this list is never tested by
// modesClearExcept.
const std::array<ModeFlagInfo, 40> kModeFlags = {
    TESSARO_FLAG(DistressMode), TESSARO_FLAG(NatureMode), TESSARO_FLAG(PositionEditMode),
    TESSARO_FLAG(TimeEditMode), TESSARO_FLAG(PositionShowMode), TESSARO_FLAG(PosTimeMode),
    TESSARO_FLAG(PositionQueryMode), TESSARO_FLAG(MemoryModeA), TESSARO_FLAG(MemoryModeB),
    TESSARO_FLAG(MemoryModeC), TESSARO_FLAG(MemoryModeD), TESSARO_FLAG(CallMenuMode),
    TESSARO_FLAG(CallModeB), TESSARO_FLAG(CallModeC), TESSARO_FLAG(CallModeD),
    TESSARO_FLAG(CallModeE), TESSARO_FLAG(CallModeF), TESSARO_FLAG(CallModeG),
    TESSARO_FLAG(ReceiveModeA), TESSARO_FLAG(ReceiveModeB), TESSARO_FLAG(ReceiveModeC),
    TESSARO_FLAG(ReceiveModeD), TESSARO_FLAG(ReceiveModeE), TESSARO_FLAG(ReceiveModeF),
    TESSARO_FLAG(ReceiveModeG), TESSARO_FLAG(ReceiveModeH), TESSARO_FLAG(ReceiveModeI),
    TESSARO_FLAG(RelayMode), TESSARO_FLAG(SettingsMode), TESSARO_FLAG(SettingsModeB),
    TESSARO_FLAG(SettingsModeC), TESSARO_FLAG(QuickModeA), TESSARO_FLAG(QuickModeB),
    TESSARO_FLAG(QuickModeC), TESSARO_FLAG(LogMode), TESSARO_FLAG(MemoryModeE),
    TESSARO_FLAG(GroupAreaModeA), TESSARO_FLAG(GroupAreaModeB), TESSARO_FLAG(PollingMode),
    TESSARO_FLAG(MedicalMode),
};
#undef TESSARO_FLAG

bool modesClearExcept(const ModeFlags& modes, std::initializer_list<bool ModeFlags::*> except)
{
    return std::all_of(kModeFlags.begin(), kModeFlags.end(), [&](const ModeFlagInfo& info) {
        // A flag passes when it is clear or named in except. With except empty, the result is true
        // only when every flag is clear. A set CallModeB makes it false unless CallModeB is named.
        return !(modes.*info.flag) || std::find(except.begin(), except.end(), info.flag) != except.end();
    });
}

// Assigning a default-constructed record sets every flag back to false.
void clearModes(ModeFlags& modes) { modes = ModeFlags{}; }

} // namespace tessaro
