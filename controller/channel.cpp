// Channel buttons: valid VHF channels are 1 to 28 and 60 to 88; "Er" marks a step into
// the gap or past either end.
#include "controller/controller.h"

namespace tessaro {

namespace {

bool isValidChannel(std::int32_t n) { return (n >= 1 && n <= 28) || (n >= 60 && n <= 88); }

std::string twoDigits(std::int32_t n)
{
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// The digits are the channel state; "Er" keeps the number of the previous step.
void readChannelDigits(Controller& c)
{
    const std::string text = c.display.ChannelText();
    if (text == "Er")
        return;
    if (text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9')
        c.state.ChannelNumber = (text[0] - '0') * 10 + (text[1] - '0');
}

} // namespace

void ChannelUp(Controller& c)
{
    std::int32_t& n = c.state.ChannelNumber;
    readChannelDigits(c);
    if (n >= 88)
        n = 88;
    ++n;
    if (isValidChannel(n)) {
        c.showChannel(twoDigits(n));
        return;
    }
    c.showChannel("Er");
    if (n >= 89)
        n = 89;
    else if (n >= 29 && n <= 59)
        n = 59;
}

void ChannelDown(Controller& c)
{
    std::int32_t& n = c.state.ChannelNumber;
    readChannelDigits(c);
    if (n <= 1)
        n = 1;
    const std::int32_t old = n;
    --n;
    if ((old >= 2 && old <= 29) || (old >= 61 && old <= 89)) {
        c.showChannel(twoDigits(n));
        return;
    }
    c.showChannel("Er");
    if (n <= 0)
        n = 0;
    else if (n >= 59)
        n = 29;
}

} // namespace tessaro
