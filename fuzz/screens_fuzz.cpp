// Any bytes as a screen file: loading never yields a line over 24 characters and the
// checker never crashes.
#include "controller/screen_check.h"
#include "controller/screen_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first line names the screen to look for, as a request would.
    const std::string_view name = text.substr(0, text.find('\n'));
    for (std::string_view screen : {name, std::string_view("[SCREEN1]")}) {
        const auto lines = tessaro::scanScreen(text, screen);
        if (lines[0].size() > 24 || lines[1].size() > 24)
            std::abort();
    }
    tessaro::checkScreenFile(text);
    return 0;
}
