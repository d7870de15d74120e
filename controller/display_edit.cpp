/*
 * Edits the position and time entry lines held in the display's two line buffers, one keyed digit
 * at a time. After every key it copies both buffers to the main display. Two helpers shape
 * nature-of-distress texts for the display.
 */
#include "controller/display_edit.h"

#include "controller/controller.h"

namespace tessaro {

namespace {

// 1-based column of the first underscore, 0 when there is none.
int firstUnderscore(const std::string& line)
{
    const auto pos = line.find('_');
    return pos == std::string::npos ? 0 : static_cast<int>(pos) + 1;
}

bool timeDigitValid(const std::string& line, int column, char digit)
{
    switch (column) {
    // Columns 11-12 hold the hour and 14-15 the minute; tens of hours run 0 to 2 and tens of
    // minutes 0 to 5.
    case 11: return digit >= '0' && digit <= '2';
    case 12: {
        const char tens = line.size() >= 11 ? line[10] : '_';
        if (tens == '0' || tens == '1')
            return true;
        // After tens 2, only 0-3 are accepted, so 23 passes and 24 is refused. A missing tens
        // column refuses the digit.
        return tens == '2' && digit <= '3';
    }
    case 14: return digit >= '0' && digit <= '5';
    case 15: return true;
    default: return false;
    }
}

// The hemisphere column takes the keypad direction: 2 up N, 8 down S, 4 left W, 6 right E.
constexpr int kHemisphereColumn = 13;

} // namespace

void WriteMemoL(Controller& c, char digit, EntryMode mode)
{
    DisplayModel& d = c.display;
    d.CursorColumn = firstUnderscore(d.LineBuffer1);
    if (d.CursorColumn != 0) {
        char& cell = d.LineBuffer1[static_cast<std::size_t>(d.CursorColumn - 1)];
        if (mode == EntryMode::Position) {
            // At the hemisphere column, a digit other than 2 or 8 leaves the underscore in place,
            // so the cursor stays.
            if (d.CursorColumn != kHemisphereColumn)
                cell = digit;
            else if (digit == '2')
                cell = 'N';
            else if (digit == '8')
                cell = 'S';
        } else if (timeDigitValid(d.LineBuffer1, d.CursorColumn, digit)) {
            cell = digit;
            // EditStep counts accepted time digits only; a refused digit changes nothing.
            ++c.state.EditStep;
        }
    } else {
        d.CursorColumn = firstUnderscore(d.LineBuffer2);
        if (d.CursorColumn != 0) {
            char& cell = d.LineBuffer2[static_cast<std::size_t>(d.CursorColumn - 1)];
            if (d.CursorColumn != kHemisphereColumn)
                cell = digit;
            else if (digit == '4')
                cell = 'W';
            else if (digit == '6')
                cell = 'E';
        }
    }
    d.MainDisplay.setLine(0, d.LineBuffer1);
    d.MainDisplay.setLine(1, d.LineBuffer2);
}

void TrimmString(std::string& readResult)
{
    // Shorter texts get leading spaces; for example, "capsizing" (9 characters) gets three. Longer
    // texts are left as they are.
    while (readResult.size() < 12)
        readResult.insert(readResult.begin(), ' ');
}

void TrimmString2(std::string& readResult)
{
    struct Short { const char* full; const char* shortForm; };
    static constexpr Short kShort[] = {
        {"fire, explosion", "fire, expl"},
        {"danger of capsizing", "capsizing"},
        {"disabled and adrift", "disabled"},
        {"abandoning ship", "abandoning"},
        {"person over board", "over board"},
    };
    for (const auto& s : kShort)
        if (readResult == s.full) {
            readResult = s.shortForm;
            return;
        }
}

} // namespace tessaro
