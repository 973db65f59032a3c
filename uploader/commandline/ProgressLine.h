// ProgressLine: how far a publication is, shown while the command line waits.
//
// On a terminal one line is redrawn in place (stage, bytes done of total, percent, rate), at most
// ten times a second; otherwise a line is written each time the stage changes, so logs stay short.
#pragma once

#include "uploader/publishing/ItemPublisher.h"

#include <chrono>
#include <iosfwd>
#include <string>

class ProgressLine {
public:
    ProgressLine(std::ostream& out, bool terminal) : m_out(out), m_terminal(terminal) {}

    void Show(const PublishProgress& progress);
    // Writes a line of its own: a redrawn line is cleared first, and drawn again by the next Show.
    void Say(const std::string& line);
    // Ends a redrawn line, so that later output starts on a line of its own.
    void Finish();

private:
    using Clock = std::chrono::steady_clock;

    std::string Describe(const PublishProgress& progress);

    std::ostream& m_out;
    bool m_terminal;
    bool m_drawn = false;
    std::string m_lastStage;
    Clock::time_point m_lastDraw{};
    Clock::time_point m_rateStart{};
    uint64_t m_rateStartBytes = 0;
};
