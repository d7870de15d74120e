#pragma once
#include "exam/practical_draw.h"
#include "exercises/exercise_check.h"
#include "voice/check.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

struct PracticalMaterial;

/// What an item asks the trainee to enter besides working the controller.
struct PracticalInputs {
    bool message = false;   ///< the voice part: the radio message, written
    bool mmsi = false;      ///< an MMSI read off the controller
    bool nature = false;    ///< nature of distress and position of a received alert
    bool callType = false;  ///< the type of the newest sent call
};

PracticalInputs practicalInputs(const PracticalItem& item);

/// A type of call as the trainee may name it: German, with the device's words.
struct CallTypeChoice {
    int code;  ///< the type code of the sent-call list
    std::string_view label;
};

/// The types of call the sent-call list holds, in the device's order.
const std::vector<CallTypeChoice>& sentCallTypes();

/// The natures of distress as the device shows them.
const std::vector<std::string_view>& distressNatures();

/// What the trainee entered for one attempt (UTF-8).
struct PracticalAnswer {
    std::string message;
    std::string mmsi;
    std::string nature;  ///< one of distressNatures(), empty when none chosen
    std::string position;  ///< as read, e.g. "57 35 N 007 50 E"
    int callType = 0;    ///< a code of sentCallTypes(), 0 when none chosen
};

/// The controller when an item was opened: its sent-call list. A DSC part that asks for a sent
/// call counts only a call sent since, never one left from earlier practice.
struct ItemBaseline {
    std::string sentCalls;
    int relaysToAllShips = 0;  ///< entries of the sent-call list that relay an alert to all ships
};

ItemBaseline takeBaseline(const MemoryReader& memory);

class Controller;
/// Puts the controller where the item starts: for the received-alert task the alert of the
/// card's station (no guide opens), otherwise standby, with the navigator's position when the
/// exercise states the position its alert must send.
void preparePracticalItem(Controller& c, const PracticalItem& item, const PracticalMaterial& material);

/// One part of an attempt: the DSC part, the voice part or what was read off the controller.
struct PartCheck {
    std::string title;               ///< German: "DSC-Teil", "Sprechfunk", "Abgelesen"
    bool passed = false;
    std::vector<std::string> lines;  ///< German, one per point, what was right or wrong
    std::optional<voice::CheckResult> voice;  ///< the voice part's elements
};

struct AttemptCheck {
    std::vector<PartCheck> parts;
    /// German; not empty when nothing could be checked (an input missing, nothing sent yet):
    /// then it is no attempt.
    std::string notChecked;

    /// Every part passed.
    bool passed() const;
    /// The result in German: each part's title with its verdict, then its lines.
    std::vector<std::string> lines() const;
};

/// Checks one attempt at `item`: the DSC part against the controller's memory, the voice part
/// against the card, and what the trainee read off the controller against what it holds.
AttemptCheck checkPracticalAttempt(const PracticalItem& item, const PracticalMaterial& material,
                                   const MemoryReader& memory, const ItemBaseline& baseline,
                                   const PracticalAnswer& answer);

} // namespace tessaro
