#include "controller/display_model.h"

namespace tessaro {

void TwoLineDisplay::setLine(int index, std::string value)
{
    // A display line never holds more than its buffer, whatever a stored value holds.
    if (value.size() > DisplayModel::kBufferLength)
        value.resize(DisplayModel::kBufferLength);
    if (index == 0 || index == 1)
        lines[static_cast<std::size_t>(index)] = std::move(value);
}

const std::string& TwoLineDisplay::line(int index) const
{
    static const std::string empty;
    return index == 0 || index == 1 ? lines[static_cast<std::size_t>(index)] : empty;
}

void DisplayModel::setChannelText(const std::string& two)
{
    ChannelDisplay[0] = two.size() > 0 ? two[0] : ' ';
    ChannelDisplay[1] = two.size() > 1 ? two[1] : ' ';
}

} // namespace tessaro
