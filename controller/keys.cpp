#include "controller/keys.h"

namespace tessaro {

namespace {
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "NEXT", "ENT", "CLR", "RST", "CALL", "SOS"};
}

std::string_view keyName(Key key) { return kNames[static_cast<std::size_t>(key)]; }

std::optional<Key> keyFromName(std::string_view name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<Key>(i);
    return std::nullopt;
}

} // namespace tessaro
