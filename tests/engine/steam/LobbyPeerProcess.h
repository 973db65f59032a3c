// LobbyPeerProcess: runs LobbyPeer as a second process and reads its output lines.
//
// The peer inherits the environment with the given variables added or replaced. While a test
// waits for a line, the given tick keeps its own process going, so both make progress. The peer
// is killed when this object is destroyed and has not ended yet.
#pragma once

#include <sys/types.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class LobbyPeerProcess {
public:
    using Variables = std::vector<std::pair<std::string, std::string>>;

    explicit LobbyPeerProcess(const Variables& variables);
    LobbyPeerProcess(const LobbyPeerProcess&) = delete;
    LobbyPeerProcess& operator=(const LobbyPeerProcess&) = delete;
    ~LobbyPeerProcess();

    bool IsRunning() const { return m_pid > 0; }
    // The rest of the next line starting with prefix; empty when none came within 30 seconds or
    // the peer ended first. Every line read is kept in GetOutput.
    std::string WaitForLine(const std::string& prefix, const std::function<void()>& tick);
    // The exit status; -1 when the peer does not end within 30 seconds.
    int Wait(const std::function<void()>& tick);
    const std::string& GetOutput() const { return m_output; }

private:
    bool ReadMore();

    pid_t m_pid = -1;
    int m_pipe = -1;
    std::string m_buffer;
    std::string m_output;
};
