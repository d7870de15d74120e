#include "common/json.h"

#include <cstdio>

namespace tessaro {

void appendJsonString(std::string& out, std::string_view utf8)
{
    out += '"';
    for (char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (b < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", b);
            out += buf;
        } else {
            out += ch;
        }
    }
    out += '"';
}

} // namespace tessaro
