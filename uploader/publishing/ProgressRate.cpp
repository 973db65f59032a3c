/*
 * Keeps timed samples of a growing byte count and gives the rate over about the last two seconds,
 * and formats bytes, total, percentage and rate in decimal megabytes.
 */
#include "uploader/publishing/ProgressRate.h"

#include "engine/base/Format.h"

namespace {
constexpr std::chrono::seconds kWindow{2};
constexpr double kMegabyte = 1000.0 * 1000.0;
}  // namespace

double ProgressRate::Add(uint64_t bytesDone, Clock::time_point now) {
    if (!m_samples.empty() && bytesDone < m_samples.back().bytes)
        m_samples.clear();
    m_samples.push_back({bytesDone, now});
    // A front sample is dropped only while the next one is itself two seconds old. At now 3 s with
    // samples at 0, 1, 2 and 3 s, 0 goes and the rate spans 1 to 3 s.
    while (m_samples.size() > 2 && now - m_samples[1].time >= kWindow)
        m_samples.pop_front();
    const Sample& first = m_samples.front();
    const double seconds = std::chrono::duration<double>(now - first.time).count();
    if (m_samples.size() < 2 || seconds <= 0)
        return 0;
    // For 10 MB at 1 s and 30 MB at 3 s the rate is 20 MB / 2 s = 10 MB/s.
    return static_cast<double>(bytesDone - first.bytes) / seconds;
}

std::string DescribeTransfer(uint64_t bytesDone, uint64_t bytesTotal, double bytesPerSecond) {
    std::string text = Format("%.1f MB", static_cast<double>(bytesDone) / kMegabyte);
    if (bytesTotal > 0)
        text += Format(" of %.1f MB (%u%%)", static_cast<double>(bytesTotal) / kMegabyte,
                       static_cast<unsigned>(bytesDone * 100 / bytesTotal));
    if (bytesPerSecond > 0)
        text += Format(", %.1f MB/s", bytesPerSecond / kMegabyte);
    return text;
}
