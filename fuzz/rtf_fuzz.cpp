// The report window's RTF reader on arbitrary bytes.
#include "questions/rtf_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<quarnel::RtfParagraph> paragraphs;
    quarnel::readRtf(std::string_view(reinterpret_cast<const char*>(data), size), paragraphs, nullptr);
    return 0;
}
