#pragma once
#include <array>
#include <string_view>

namespace tessaro {

/// Every screen the controller loads from Option1.txt; the screen file must hold them all.
inline constexpr std::array<std::string_view, 114> kScreenNames = {
    "[ALLXX]", "[AREA1]", "[AREA2]", "[AREA3]", "[AlmIEx0]", "[AlmIEx1]", "[AlmIEx2]", "[AlmIEx3]",
    "[DRSI1]", "[DRSI2]", "[DRSI3]", "[DRSI4]", "[DRSI5]", "[DRSI6]", "[DRSI7]", "[DRSI8]",
    "[DRSI12AS]", "[DRSI13]", "[EDITMSI]", "[EDITMSIN]", "[EDITT]", "[EDITTN]", "[EGMSI]",
    "[GOMMSI]", "[Group1]", "[Group2]", "[LCDSU]", "[MAY1]", "[MAY2]", "[MAY3]", "[MAY4]",
    "[MAY5]", "[MAY6]", "[MAY7]", "[MAY8]", "[MAY9]", "[MAY10]", "[MAY789]", "[MEDNT]", "[MEDUE]",
    "[MMSI1]", "[MMSI2]", "[MNPrio1]", "[MNPrio2]", "[MTNC]", "[MemOcS]", "[MemOcc]", "[NCMT]",
    "[PRQ1]", "[PRQ2]", "[RUF1]", "[RUF2]", "[RUF3]", "[RUF4]", "[RUF6]", "[RUF7]", "[RUF8]",
    "[RUF9]", "[SCREEN1]", "[SHIP1]", "[SHIP2]", "[SOS1]", "[SOS1A]", "[SOS2]", "[SOS3]",
    "[SOS4]", "[SOS4A]", "[SOS5]", "[SOS6]", "[SOS7]", "[SOS8]", "[SOS9]", "[SOS10]", "[SOS100]",
    "[SOS200]", "[SOS201]", "[SOSXX100]", "[SoundSU]", "[TEL1]", "[TEL2]", "[TEL3]", "[TEL4]",
    "[TEL4no]", "[aakt1]", "[aakt2]", "[aakt3]", "[aakt4]", "[aakt5]", "[aakt6]", "[callCC]",
    "[dspdim]", "[set1]", "[set2]", "[set3]", "[set6]", "[set10]", "[set11]", "[set12]",
    "[set13]", "[set14]", "[set15]", "[set16]", "[set17]", "[set18]", "[set19]", "[set20]",
    "[set21]", "[set22]", "[set23]", "[set24]", "[set25]", "[set26]", "[set27]", "[set28]",
};

} // namespace tessaro
