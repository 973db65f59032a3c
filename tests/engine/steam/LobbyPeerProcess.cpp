/*
 * Starts the peer program as a child process whose environment is a copy of this process's
 * environment, with each given variable replacing any inherited entry of the same name. The
 * child's standard output goes into a pipe that this object reads. ReadMore takes at most 512
 * bytes per call and appends them to both a line buffer and a full transcript. WaitForLine
 * consumes whole lines from that buffer, and Wait reaps the child; both call the caller's tick
 * between reads so the test's own process keeps working. The destructor kills and reaps a child
 * that is still running.
 */
#include "LobbyPeerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <thread>

extern char** environ;

LobbyPeerProcess::LobbyPeerProcess(const Variables& variables) {
    std::vector<std::string> environment;
    // An inherited entry is dropped when it begins with NAME= for any given variable. For example,
    // PATH=/a is left out when PATH is given, while PATHX=/a stays because the match includes the
    // equals sign.
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        for (const auto& variable : variables) {
            replaced = replaced || text.rfind(variable.first + "=", 0) == 0;
        }
        if (!replaced) {
            environment.push_back(text);
        }
    }
    for (const auto& variable : variables) {
        environment.push_back(variable.first + "=" + variable.second);
    }
    std::string program = TESSEL_LOBBY_PEER_PATH;
    // argv and envp point into program and environment, so both must stay alive and unchanged
    // until the posix_spawn call below.
    std::vector<char*> argv{program.data(), nullptr};
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    int ends[2];
    // O_CLOEXEC keeps both pipe ends out of the child except through the dup2 below. When pipe2
    // fails, m_pid and m_pipe stay -1, so IsRunning is false and WaitForLine returns an empty
    // string at once.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // The child gets only the program path as its argument. A spawn failure leaves m_pid at -1
    // while the read end is still kept and closed later.
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        m_pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Closing the parent's copy of the write end is what lets read return 0 once the child exits;
    // ReadMore relies on that to see the end.
    close(ends[1]);
    m_pipe = ends[0];
}

LobbyPeerProcess::~LobbyPeerProcess() {
    if (m_pid > 0) {
        // SIGKILL followed by a blocking waitpid reaps the child, so no zombie is left.
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_pipe >= 0) {
        close(m_pipe);
    }
}

bool LobbyPeerProcess::ReadMore() {
    pollfd ready{m_pipe, POLLIN, 0};
    // This is a 1 ms poll. No data, or a poll error, counts as still open and returns true so
    // callers keep looping; only a read of 0 or a read error returns false.
    if (poll(&ready, 1, 1) <= 0) {
        return true;
    }
    char chunk[512];
    const ssize_t length = read(m_pipe, chunk, sizeof chunk);
    if (length <= 0) {
        return false;
    }
    m_buffer.append(chunk, static_cast<std::size_t>(length));
    m_output.append(chunk, static_cast<std::size_t>(length));
    return true;
}

std::string LobbyPeerProcess::WaitForLine(const std::string& prefix, const std::function<void()>& tick) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        // Whole lines are taken off the front of the buffer, and lines without the prefix are
        // dropped from it but remain in m_output. A partial last line waits for the next pass.
        for (std::size_t end = m_buffer.find('\n'); end != std::string::npos; end = m_buffer.find('\n')) {
            const std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            if (line.rfind(prefix, 0) == 0) {
                return line.substr(prefix.size());
            }
        }
        tick();
        // An end of output before the line arrives gives an empty string, as does the 30-second
        // deadline. A matching line with nothing after the prefix looks the same to the caller.
        if (m_pipe < 0 || !ReadMore()) {
            return std::string();
        }
    }
    return std::string();
}

int LobbyPeerProcess::Wait(const std::function<void()>& tick) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (m_pid > 0 && std::chrono::steady_clock::now() < deadline) {
        ReadMore();
        int status = 0;
        // WNOHANG makes this a non-blocking check. Setting m_pid to -1 once the child is reaped
        // stops the destructor from signalling a pid that may have been reused.
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            // The peer's end of the pipe is closed now: read what is left up to the end.
            for (pollfd ready{m_pipe, POLLIN, 0}; poll(&ready, 1, 100) > 0 && ReadMore();) {
            }
            // A peer ended by a signal reports 128 plus the signal number, for example 137 for
            // SIGKILL (9).
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return -1;
}
