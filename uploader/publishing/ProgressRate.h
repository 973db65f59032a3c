// ProgressRate: how fast an upload's bytes grow, and the text that shows it.
//
// Samples of the bytes done are added as they are read (every tick); the rate is taken over the
// samples of about the last two seconds, so it follows changes without jumping at every sample.
// A fall in the bytes (a new stage counting from zero) starts the measurement again.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

class ProgressRate {
public:
    using Clock = std::chrono::steady_clock;

    // Adds a sample and returns the rate in bytes per second; 0 until there are two samples.
    double Add(uint64_t bytesDone, Clock::time_point now);
    void Reset() { m_samples.clear(); }

private:
    struct Sample {
        uint64_t bytes;
        Clock::time_point time;
    };
    std::deque<Sample> m_samples;
};

// "120.0 MB of 300.0 MB (40%), 35.2 MB/s"; without a total "120.0 MB"; without a rate (0) the
// rate part is left out.
std::string DescribeTransfer(uint64_t bytesDone, uint64_t bytesTotal, double bytesPerSecond);
