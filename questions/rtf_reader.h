#pragma once
#include <string>
#include <string_view>
#include <vector>

/// A small RTF reader for the subset the evaluation report uses: paragraphs, tabs, bold,
/// underline, font size, colours from the colour table, \'hh escapes (Windows-1252) and
/// \uN characters. Unknown control words are ignored; font, colour and style tables,
/// document information and \* destinations are skipped.
namespace quarnel {

struct RtfColour {
    int red = 0, green = 0, blue = 0;
    bool automatic = true;
};

struct RtfRun {
    std::string text; ///< UTF-8, tabs as '\t'
    bool bold = false;
    bool underline = false;
    int halfPoints = 24;
    RtfColour colour;
};

struct RtfParagraph {
    std::vector<RtfRun> runs;
    int spaceAfterTwips = 0;
};

/// False with a German message for text that is not a well-formed RTF document.
bool readRtf(std::string_view rtf, std::vector<RtfParagraph>& out, std::string* error);

} // namespace quarnel
