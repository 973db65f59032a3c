// PeerProcess.cpp: posix_spawn with a pipe for standard output.
#include "PeerProcess.h"

#include "platform/steam/steam_api.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

extern char** environ;

// The child's environment is the parent's minus every entry the variables name, with the variables
// appended at the end. Its argv is the peer path followed by the arguments.
PeerProcess::PeerProcess(const std::vector<std::string>& arguments, const Variables& variables) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        // The prefix includes the equals sign, so a variable named A replaces A=... but not
        // AB=....
        for (const auto& variable : variables)
            replaced = replaced || text.rfind(variable.first + "=", 0) == 0;
        if (!replaced)
            environment.push_back(text);
    }
    for (const auto& variable : variables)
        environment.push_back(variable.first + "=" + variable.second);

    std::vector<std::string> words{STEAM_TEST_PEER_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // argv and envp hold pointers into words and environment, so those strings must not change
    // until posix_spawn has run.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    int pipeEnds[2];
    // On failure m_pid and m_output both stay -1, so WaitForLine returns an empty string and Wait
    // returns -1 at once.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends carry O_CLOEXEC, so across exec the child keeps only the copy on standard
    // output, which dup2 leaves open.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end so that a read reports end of file once the child closes its
    // output.
    close(pipeEnds[1]);
    m_output = pipeEnds[0];
}

PeerProcess::~PeerProcess() {
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_output >= 0)
        close(m_output);
}

bool PeerProcess::ReadMore() {
    // Waits at most one millisecond. No data yet counts as progress; only end of file or a read
    // error returns false.
    pollfd ready{m_output, POLLIN, 0};
    if (poll(&ready, 1, 1) <= 0)
        return true;
    char chunk[512];
    const ssize_t length = read(m_output, chunk, sizeof chunk);
    if (length <= 0)
        return false;
    m_buffer.append(chunk, static_cast<std::size_t>(length));
    return true;
}

std::string PeerProcess::WaitForLine(const std::string& prefix) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        // Takes complete lines off the buffer one by one and drops those without the prefix. A
        // partial line stays in the buffer until its newline arrives.
        for (std::size_t end = m_buffer.find('\n'); end != std::string::npos; end = m_buffer.find('\n')) {
            const std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            if (line.rfind(prefix, 0) == 0)
                return line.substr(prefix.size());
        }
        SteamAPI_RunCallbacks();
        if (m_output < 0 || !ReadMore())
            return std::string();
    }
    return std::string();
}

int PeerProcess::Wait() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (m_pid > 0 && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t ended = waitpid(m_pid, &status, WNOHANG);
        if (ended == m_pid) {
            m_pid = -1;
            // For example, a child killed by SIGKILL (signal 9) gives 128 + 9 = 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        SteamAPI_RunCallbacks();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return -1;
}
