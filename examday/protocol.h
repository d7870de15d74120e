#pragma once
#include "exam_day.h"

#include <string>
#include <string_view>

namespace tessaro::examday {

/// The colour of a part's state ("#006400" passed, "#b00000" failed or left out, black else),
/// the same in the window's list and on the printed protocol.
std::string_view stateColour(PartState state);

/// The notice every protocol and the exam day window carry: the trainer models the exam, the
/// examining body decides.
std::string_view rulesNotice();

/// The exam day's result page ("Prüfungsprotokoll") as an HTML document (UTF-8): every part
/// with its state, summary and details, and the verdict. `when` is the local date and time
/// the page names ("14.12.2026, 10:30").
std::string protocolHtml(const ExamDay& day, std::string_view when);

} // namespace tessaro::examday
