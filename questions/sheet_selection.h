#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

/// Reads the sheets to print: single sheets "1,4,10" or a range "3-18" (cut off at sheet 12),
/// or both mixed. False with a German message for anything else.
bool parseSheetSelection(std::string_view text, std::vector<int>& sheets, std::string* error);

} // namespace quarnel
