#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// One line of a solution guide: the text (Windows-1252, one blank in front, as the list
/// shows it) and its colour digit (1 black, 2 red, 3 blue, 0 the list's default).
struct GuideLine {
    std::string text;
    int colour = 0;
};

/// A guide as read from "wie.gms": its lines, the window size its header asks for
/// (0 when the header gives none) and, in German, what could not be read.
struct Guide {
    bool found = false;
    int width = 0;
    int height = 0;
    std::vector<GuideLine> lines;
    std::vector<std::string> problems;  // UTF-8
};

/// Reads guide `number` from the guide file. Only the first 50 characters of a line count;
/// a header holds "[T" + number + "]" in columns 3-7 (blanks ignored), the width in 8-10 and
/// the height in 11-13; a text line has its colour digit in column 1 and its text in 3-50;
/// "INDEX" in columns 3-7 ends a guide. A header found twice gives the lines of both.
Guide readGuide(const std::filesystem::path& file, int number);
Guide parseGuide(std::string_view text, int number);

struct GuideWindowSize {
    int width = 200;
    int height = 300;
};

/// The guide window's size: the header's size, or for a main window lower than that the
/// main window's height - 30 and room for a scroll bar; 200 x 300 without a size.
GuideWindowSize guideWindowSize(const Guide& guide, int mainWindowHeight);

} // namespace tessaro
