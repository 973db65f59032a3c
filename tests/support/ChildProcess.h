// ChildProcess: runs a program as a second process and reads the lines it writes.
//
// The child inherits the environment with the given variables added or replaced, and its
// standard output comes back through a pipe. While a test waits on the child, the given
// function runs between looks, so that the test's own process keeps making progress (runs its
// callbacks, ticks its service) and the two can talk. Every wait gives up after 30 seconds, which
// only keeps a broken test from hanging. A child still running when the object is destroyed is
// killed. Each system has its own way of starting, watching and stopping the child
// (tests/support/posix and tests/support/windows). On Windows a program named by its file name
// alone is looked for beside the test's own executable first.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ChildProcess {
public:
    using Variables = std::vector<std::pair<std::string, std::string>>;

    // Where the child's standard error goes: where this process's goes, into the pipe with its
    // standard output, or into the file at `path` (made afresh).
    struct ErrorOutput {
        enum class To { Inherited, Output, File };
        To to = To::Inherited;
        std::string path;
    };

    // Starts command[0] with the rest of command as its arguments.
    ChildProcess(const std::vector<std::string>& command, const Variables& variables,
                 std::function<void()> whileWaiting, const ErrorOutput& errors);
    ChildProcess(const std::vector<std::string>& command, const Variables& variables,
                 std::function<void()> whileWaiting)
        : ChildProcess(command, variables, std::move(whileWaiting), ErrorOutput{}) {}
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool IsRunning() const;

    // The rest of the next line starting with prefix; empty when none came in time or the child
    // ended first.
    std::string WaitForLine(const std::string& prefix);

    // The exit status (or 128 + signal on POSIX) once the child ended and its output is read; -1
    // when it did not end in time.
    int Wait();

    // True once the child stopped itself (SIGSTOP on POSIX; on Windows it set the paused event of
    // platform/steam/faults/PausePoint.h); false when it ended or did not stop in time.
    bool WaitUntilStopped();
    // Lets a stopped child go on.
    void Resume();

    // Everything the child wrote so far.
    const std::string& GetOutput() const { return m_output; }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kWaitLimit{30};

    // The system's handles of the child and of the reading end of its output.
    struct Handles;

    void Start(const std::vector<std::string>& command, const Variables& variables, const ErrorOutput& errors);
    // Reads what is there within a millisecond; false at the end of the output, on an error, or
    // when there is no output to read.
    bool ReadMore();

    std::function<void()> m_whileWaiting;
    std::unique_ptr<Handles> m_handles;
    std::string m_unread;
    std::string m_output;
};
