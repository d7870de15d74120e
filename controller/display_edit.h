#pragma once
#include <string>

namespace tessaro {

class Controller;

enum class EntryMode { Position = 0, Time = 1 };

/// Puts a keyed digit into the first underscore of the display: latitude (line 0) and
/// longitude (line 1) in position mode, "hh:mm" at columns 11-15 of line 0 in time mode.
void WriteMemoL(Controller& c, char digit, EntryMode mode);

/// Right-justifies a nature-of-distress text in a 12-character field (ReadResult in place).
void TrimmString(std::string& readResult);
/// Replaces the five long nature-of-distress texts by their display forms (in place).
void TrimmString2(std::string& readResult);

} // namespace tessaro
