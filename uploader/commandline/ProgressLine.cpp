/*
 * Draws publishing progress on one output line. On a terminal, Show redraws the line in place at
 * most every 100 ms, unless the stage text changes; elsewhere it writes one line per stage. Say
 * prints a full line over the drawn one, and Finish ends the drawn line. The transfer rate is
 * measured from the start of the current stage.
 */
#include "uploader/commandline/ProgressLine.h"

#include "engine/base/Format.h"

#include <ostream>

namespace {
constexpr std::chrono::milliseconds kRedrawInterval{100};

double Mebibytes(uint64_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}
}  // namespace

void ProgressLine::Show(const PublishProgress& progress) {
    Clock::time_point now = Clock::now();
    bool stageChanged = progress.text != m_lastStage;
    // A new stage resets the rate base, so bytes from earlier stages do not count.
    if (stageChanged) {
        m_lastStage = progress.text;
        m_rateStart = now;
        m_rateStartBytes = progress.bytesDone;
    }
    if (!m_terminal) {
        if (stageChanged)
            m_out << Describe(progress) << "\n" << std::flush;
        return;
    }
    if (!stageChanged && now - m_lastDraw < kRedrawInterval)
        return;
    m_lastDraw = now;
    // Carriage return and "erase line": the line is drawn again where it was.
    m_out << "\r\033[K" << Describe(progress) << std::flush;
    m_drawn = true;
}

void ProgressLine::Say(const std::string& line) {
    if (m_drawn)
        m_out << "\r\033[K";
    m_out << line << "\n" << std::flush;
    m_drawn = false;
    // Clearing the last draw time makes the next Show draw at once.
    m_lastDraw = {};
}

void ProgressLine::Finish() {
    if (m_drawn)
        m_out << "\n" << std::flush;
    m_drawn = false;
}

std::string ProgressLine::Describe(const PublishProgress& progress) {
    // A zero total shows the text alone, which also keeps the percentage below from dividing by
    // zero.
    if (progress.bytesTotal == 0)
        return progress.text;
    double seconds = std::chrono::duration<double>(Clock::now() - m_rateStart).count();
    // E.g. 10 MiB done since the stage began, over 4 s, gives 2.5 MiB/s; the percentage uses
    // integer division, so 3 of 8 bytes shows 37%.
    double rate = seconds > 0 ? Mebibytes(progress.bytesDone - m_rateStartBytes) / seconds : 0;
    return Format("%s  %.1f of %.1f MiB  %3d%%  %.1f MiB/s", progress.text, Mebibytes(progress.bytesDone),
                  Mebibytes(progress.bytesTotal), static_cast<int>(progress.bytesDone * 100 / progress.bytesTotal),
                  rate);
}
