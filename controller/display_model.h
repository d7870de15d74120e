#pragma once
#include <array>
#include <string>

namespace tessaro {

enum class Colour { Black, Silver, Red };

/// A two-line text display: line 0 upper, line 1 lower. Lines beyond 1 do not exist.
struct TwoLineDisplay {
    std::array<std::string, 2> lines;
    Colour text = Colour::Black;
    Colour background = Colour::Silver;

    void setLine(int index, std::string value);
    const std::string& line(int index) const;
    void clear() { lines = {}; }
};

/// What the controller's displays show, plus the working copies the entry fields edit.
struct DisplayModel {
    static constexpr std::size_t kScreenLineLength = 24;
    static constexpr std::size_t kBufferLength = 35;

    TwoLineDisplay MainDisplay;
    /// What the simulated other station receives; written by code only.
    TwoLineDisplay RemoteDisplay{{"       DSC on watch", ".............."}};
    std::string LineBuffer1;
    std::string LineBuffer2;
    int CursorColumn = 0;
    /// The two dot-matrix channel characters ("16", "70", "--", "Er").
    std::array<char, 2> ChannelDisplay{'1', '6'};

    std::string ChannelText() const { return {ChannelDisplay[0], ChannelDisplay[1]}; }
    void setChannelText(const std::string& two);
};

/// The controller's own choice dialogs: OwnPosition asks whether a position has been
/// entered or a navigator is connected (buttons 1 and 2).
enum class ChoiceDialog { None, OwnPosition };

/// Everything else the front panel shows that the controller decides: lamps, labels,
/// panels and which buttons are usable. The window draws exactly this.
struct PanelModel {
    bool powerOn = true;
    bool alarmLed = false;
    /// The remote station's lamp: red while a received call blinks.
    bool remoteLedRed = false;
    bool channelDigitsVisible = false;
    bool channelButtonsEnabled = true;
    bool solutionsButtonEnabled = true;
    bool configButtonEnabled = true;
    bool resetLabelVisible = false;    // "Weiter mit  RESET !"
    bool confirmLabelVisible = false;  // "bestätigen Sie mit CLR"
    bool hintPanelVisible = false;     // the received-call hint panel
    bool powerHintVisible = false;     // "Controller ist ausgeschaltet." ...
    bool lowerPanelVisible = true;     // exercise bar and power switch
    bool remoteAckEnabled = false;     // the remote station's acknowledge picture
    bool animationRunning = false;
    bool animationVisible = false;
    bool controllerScreenShown = false;
    std::string deviceLabel;
    /// A modal choice the controller waits for; keys and switches wait until it is answered.
    ChoiceDialog openChoice = ChoiceDialog::None;
    /// Solution guide last asked for by a scenario or menu entry (0 none); the count grows
    /// with every request so the window also sees the same guide asked for again.
    int requestedGuide = 0;
    int guideRequests = 0;
};

} // namespace tessaro
