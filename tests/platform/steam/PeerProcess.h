// PeerProcess.h: runs SteamTestPeer as a second process and reads its event lines.
//
// The peer inherits the environment with the given variables added or replaced. While waiting for
// a line the test's own callbacks keep running, so both processes make progress.
#pragma once

#include <sys/types.h>
#include <string>
#include <utility>
#include <vector>

class PeerProcess {
public:
    using Variables = std::vector<std::pair<std::string, std::string>>;

    PeerProcess(const std::vector<std::string>& arguments, const Variables& variables);
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;
    ~PeerProcess();

    bool IsRunning() const { return m_pid > 0; }
    // The next line starting with `prefix`, without the prefix; empty when none came in 30 seconds
    // or the peer ended first.
    std::string WaitForLine(const std::string& prefix);
    // The exit status (or 128 + signal); -1 when it does not end within 30 seconds.
    int Wait();

private:
    bool ReadMore();

    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_buffer;
};
