// ChildProcess: runs a program as a second process and reads the lines it writes.
//
// The child inherits the environment with the given variables added or replaced, and its
// standard output comes back through a pipe. While a test waits on the child, the given
// function runs between looks, so that the test's own process keeps making progress (runs its
// callbacks, ticks its service) and the two can talk. Every wait gives up after 30 seconds, which
// only keeps a broken test from hanging. A child still running when the object is destroyed is
// killed.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class ChildProcess {
public:
    using Variables = std::vector<std::pair<std::string, std::string>>;

    // Starts command[0] with the rest of command as its arguments.
    ChildProcess(const std::vector<std::string>& command, const Variables& variables,
                 std::function<void()> whileWaiting);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool IsRunning() const { return m_pid > 0; }

    // The rest of the next line starting with prefix; empty when none came in time or the child
    // ended first.
    std::string WaitForLine(const std::string& prefix);

    // The exit status (or 128 + signal) once the child ended and its output is read; -1 when it
    // did not end in time.
    int Wait();

    // True once the child stopped itself (SIGSTOP); false when it ended or did not stop in time.
    bool WaitUntilStopped();
    // Lets a stopped child go on.
    void Resume();

    // Everything the child wrote so far.
    const std::string& GetOutput() const { return m_output; }

private:
    void Start(const std::vector<std::string>& command, const Variables& variables);
    // Reads what is there within a millisecond; false at the end of the output or on an error.
    bool ReadMore();

    std::function<void()> m_whileWaiting;
    pid_t m_pid = -1;
    int m_pipe = -1;
    std::string m_unread;
    std::string m_output;
};
