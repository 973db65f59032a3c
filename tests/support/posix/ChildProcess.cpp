/*
 * Starts a child with posix_spawn, with its standard output, and optionally its error output, on a
 * pipe that this process reads in chunks. Wait reads and reaps the child until it ends or a
 * deadline passes, and calls the caller's hook on each round. WaitUntilStopped and Resume work
 * with a child that stops itself with SIGSTOP. The pid becomes -1 once the child is reaped, and
 * the destructor kills and reaps any child still known.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

extern char** environ;

// pid is -1 when no child was started or it has been reaped; pipe is -1 when no pipe was made.
struct ChildProcess::Handles {
    pid_t pid = -1;
    int pipe = -1;
};

namespace {
// This process's environment with the variables added or replaced.
std::vector<std::string> ChildEnvironment(const ChildProcess::Variables& variables) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        for (const auto& variable : variables) {
            // The "=" is part of the prefix, so a variable named HOME replaces "HOME=/x" but
            // leaves "HOMEDIR=/y".
            replaced = replaced || text.rfind(variable.first + "=", 0) == 0;
        }
        if (!replaced) {
            environment.push_back(text);
        }
    }
    for (const auto& variable : variables) {
        environment.push_back(variable.first + "=" + variable.second);
    }
    return environment;
}

// The null-terminated array of pointers that exec takes.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    // The pointers point into texts, which must outlive the array and must not be resized while it
    // is in use.
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}
}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Variables& variables,
                           std::function<void()> whileWaiting, const ErrorOutput& errors)
    : m_whileWaiting(std::move(whileWaiting)), m_handles(std::make_unique<Handles>()) {
    Start(command, variables, errors);
}

ChildProcess::~ChildProcess() {
    if (m_handles->pid > 0) {
        kill(m_handles->pid, SIGKILL);
        waitpid(m_handles->pid, nullptr, 0);
    }
    if (m_handles->pipe >= 0) {
        close(m_handles->pipe);
    }
}

bool ChildProcess::IsRunning() const {
    return m_handles->pid > 0;
}

void ChildProcess::Start(const std::vector<std::string>& command, const Variables& variables,
                         const ErrorOutput& errors) {
    std::vector<std::string> words = command;
    std::vector<std::string> environment = ChildEnvironment(variables);
    const std::vector<char*> argv = Pointers(words);
    const std::vector<char*> envp = Pointers(environment);
    int ends[2];
    // O_CLOEXEC closes both ends in the child at exec; only the descriptors that dup2 places on
    // stdout and stderr survive there.
    if (words.empty() || pipe2(ends, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (errors.to == ErrorOutput::To::Output) {
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    } else if (errors.to == ErrorOutput::To::File) {
        // The file is opened in the child before exec, and it is truncated each time.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    }
    // posix_spawn does not search PATH, so argv[0] must be a path.
    if (posix_spawn(&m_handles->pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        // If the spawn fails the pid stays -1, and Wait then returns -1 at once.
        m_handles->pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Closing this process's write end lets the reader see end of file once the child's copies
    // close.
    close(ends[1]);
    m_handles->pipe = ends[0];
}

bool ChildProcess::ReadMore() {
    if (m_handles->pipe < 0) {
        return false;
    }
    pollfd ready{m_handles->pipe, POLLIN, 0};
    // Waits at most 1 ms; when nothing is ready it returns true, meaning the pipe may still
    // deliver more.
    if (poll(&ready, 1, 1) <= 0) {
        return true;
    }
    char chunk[512];
    const ssize_t length = read(m_handles->pipe, chunk, sizeof chunk);
    // Zero means end of file, so the child's output is complete.
    if (length <= 0) {
        return false;
    }
    // Each chunk is added to both buffers.
    m_unread.append(chunk, static_cast<std::size_t>(length));
    m_output.append(chunk, static_cast<std::size_t>(length));
    return true;
}

int ChildProcess::Wait() {
    const auto deadline = Clock::now() + kWaitLimit;
    while (m_handles->pid > 0 && Clock::now() < deadline) {
        ReadMore();
        int status = 0;
        if (waitpid(m_handles->pid, &status, WNOHANG) == m_handles->pid) {
            m_handles->pid = -1;
            // The child's end of the pipe is closed now: read what is left up to the end.
            for (pollfd ready{m_handles->pipe, POLLIN, 0}; poll(&ready, 1, 100) > 0 && ReadMore();) {
            }
            // A child killed by a signal is reported as 128 plus the signal number, so SIGKILL
            // gives 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        m_whileWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // -1 means the deadline passed or no child was started.
    return -1;
}

bool ChildProcess::WaitUntilStopped() {
    const auto deadline = Clock::now() + kWaitLimit;
    while (m_handles->pid > 0 && Clock::now() < deadline) {
        int status = 0;
        // WUNTRACED makes waitpid also report a child that has stopped, not only one that has
        // ended.
        const pid_t changed = waitpid(m_handles->pid, &status, WNOHANG | WUNTRACED);
        if (changed == m_handles->pid && WIFSTOPPED(status)) {
            return true;
        }
        // The child ended instead of stopping; it is now reaped.
        if (changed == m_handles->pid) {
            m_handles->pid = -1;
            return false;
        }
        m_whileWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void ChildProcess::Resume() {
    if (m_handles->pid > 0) {
        kill(m_handles->pid, SIGCONT);
    }
}
