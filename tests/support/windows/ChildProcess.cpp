/*
 * Starts a child with CreateProcessW, with its standard output, and optionally its error output,
 * on a pipe that this process peeks and reads without blocking. The child's command line is quoted
 * for the C runtime's parser, and its environment block is this process's block with the given
 * variables replaced regardless of case. Wait polls the process handle and reads output until the
 * child ends or a deadline passes, calling the caller's hook on each round. A pause is signalled
 * through two named events keyed by the child's process id: the child sets "paused" and waits on
 * "resume", and WaitUntilStopped and Resume are the parent's side of that exchange. The destructor
 * terminates a child still running and closes every handle.
 */
#include "tests/support/ChildProcess.h"

#include "platform/os/windows/WideText.h"
#include "platform/steam/faults/PausePoint.h"

#include <windows.h>

#include <algorithm>
#include <thread>

struct ChildProcess::Handles {
    HANDLE process = nullptr;
    HANDLE output = nullptr;
    // The child's process id, used in the names of its pause events.
    DWORD id = 0;
    // The events through which a child pauses (platform/steam/faults/PausePoint.h), opened once
    // the child made them.
    HANDLE paused = nullptr;
    HANDLE resume = nullptr;
};

namespace {
void CloseIfOpen(HANDLE& handle) {
    if (handle != nullptr) {
        CloseHandle(handle);
        handle = nullptr;
    }
}

// One argument as the C runtime's command-line parser reads it back: quoted when it holds
// spaces, tabs or quotes (or is empty), quotes escaped, and backslashes doubled where they come
// before a quote.
std::wstring QuoteArgument(const std::wstring& argument) {
    // A word without blanks or quotes passes unchanged, so C:\dir\a.txt stays as it is.
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t character : argument) {
        if (character == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes that come before a quote are doubled and one more escapes the quote, so x\"y
        // becomes "x\\\"y".
        quoted.append(character == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        quoted += character;
        backslashes = 0;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

std::wstring CommandLine(const std::vector<std::string>& command) {
    std::wstring line;
    for (const std::string& word : command) {
        line += (line.empty() ? L"" : L" ") + QuoteArgument(WideFromUtf8(word));
    }
    return line;
}

bool SameName(const std::wstring& entry, const std::wstring& name) {
    // The name must be followed directly by "=", and the case-insensitive ordinal compare lets
    // PATH match "Path=...".
    return entry.size() > name.size() && entry[name.size()] == L'=' &&
           CompareStringOrdinal(entry.c_str(), static_cast<int>(name.size()), name.c_str(),
                                static_cast<int>(name.size()), TRUE) == CSTR_EQUAL;
}

// This process's environment block with the variables added or replaced (names compare without
// case, as Windows compares them).
std::wstring ChildEnvironment(const ChildProcess::Variables& variables) {
    std::wstring block;
    wchar_t* const strings = GetEnvironmentStringsW();
    for (const wchar_t* entry = strings; entry != nullptr && *entry != L'\0'; entry += wcslen(entry) + 1) {
        const std::wstring text = entry;
        bool replaced = false;
        for (const auto& variable : variables) {
            replaced = replaced || SameName(text, WideFromUtf8(variable.first));
        }
        if (!replaced) {
            block += text + L'\0';
        }
    }
    FreeEnvironmentStringsW(strings);
    for (const auto& variable : variables) {
        block += WideFromUtf8(variable.first + "=" + variable.second) + L'\0';
    }
    // The block is a run of null-terminated strings ending in an extra null.
    return block + L'\0';
}
}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Variables& variables,
                           std::function<void()> whileWaiting, const ErrorOutput& errors)
    : m_whileWaiting(std::move(whileWaiting)), m_handles(std::make_unique<Handles>()) {
    Start(command, variables, errors);
}

ChildProcess::~ChildProcess() {
    if (m_handles->process != nullptr) {
        TerminateProcess(m_handles->process, 1);
        WaitForSingleObject(m_handles->process, INFINITE);
    }
    CloseIfOpen(m_handles->process);
    CloseIfOpen(m_handles->output);
    CloseIfOpen(m_handles->paused);
    CloseIfOpen(m_handles->resume);
}

bool ChildProcess::IsRunning() const {
    return m_handles->process != nullptr;
}

void ChildProcess::Start(const std::vector<std::string>& command, const Variables& variables,
                         const ErrorOutput& errors) {
    // The inheritable attributes apply to both pipe ends and to the error file.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE reading = nullptr;
    HANDLE writing = nullptr;
    if (command.empty() || !CreatePipe(&reading, &writing, &inheritable, 0)) {
        return;
    }
    // Only the child's end is inherited.
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    // Standard input and, unless replaced below, standard error are passed on from this process.
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writing;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    HANDLE errorFile = INVALID_HANDLE_VALUE;
    if (errors.to == ErrorOutput::To::Output) {
        startup.hStdError = writing;
    } else if (errors.to == ErrorOutput::To::File) {
        // CREATE_ALWAYS truncates an existing file.
        errorFile = CreateFileW(WideFromUtf8(errors.path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        startup.hStdError = errorFile;
    }
    std::wstring line = CommandLine(command);
    std::wstring environment = ChildEnvironment(variables);
    PROCESS_INFORMATION started{};
    // With no module name the system takes the first word of the line and looks for it beside this
    // process's executable first, so a program of the build can be named by its file name alone.
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT, environment.data(),
                       nullptr, &startup, &started)) {
        // Only the process handle is kept; the thread handle is not needed.
        CloseHandle(started.hThread);
        m_handles->process = started.hProcess;
        m_handles->id = started.dwProcessId;
    }
    // After the spawn, only the child holds the write end, so the pipe ends when the child ends.
    CloseHandle(writing);
    if (errorFile != INVALID_HANDLE_VALUE) {
        CloseHandle(errorFile);
    }
    // The read end is kept even when the spawn failed.
    m_handles->output = reading;
}

bool ChildProcess::ReadMore() {
    if (m_handles->output == nullptr) {
        return false;
    }
    DWORD available = 0;
    // The peek tells how much can be read without blocking; it fails when the pipe can no longer
    // deliver data.
    if (!PeekNamedPipe(m_handles->output, nullptr, 0, nullptr, &available, nullptr)) {
        return false;
    }
    if (available == 0) {
        // This sleep paces Wait, which has no sleep of its own.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    char chunk[512];
    DWORD length = 0;
    // Reading no more than is available keeps ReadFile from blocking.
    if (!ReadFile(m_handles->output, chunk, (std::min)(available, DWORD{sizeof chunk}), &length, nullptr) ||
        length == 0) {
        return false;
    }
    m_unread.append(chunk, length);
    m_output.append(chunk, length);
    return true;
}

int ChildProcess::Wait() {
    const auto deadline = Clock::now() + kWaitLimit;
    while (m_handles->process != nullptr && Clock::now() < deadline) {
        ReadMore();
        if (WaitForSingleObject(m_handles->process, 0) == WAIT_OBJECT_0) {
            DWORD status = 0;
            GetExitCodeProcess(m_handles->process, &status);
            // Closing the handle makes IsRunning false.
            CloseIfOpen(m_handles->process);
            // The child's end of the pipe is closed now: read what is left up to the end.
            while (ReadMore() && Clock::now() < deadline) {
            }
            // The child's exit code is returned as it is, not mapped from a signal as on POSIX.
            return static_cast<int>(status);
        }
        m_whileWaiting();
    }
    return -1;
}

bool ChildProcess::WaitUntilStopped() {
    const std::wstring id = std::to_wstring(m_handles->id);
    const auto deadline = Clock::now() + kWaitLimit;
    while (m_handles->process != nullptr && Clock::now() < deadline) {
        // The child makes both events before it sets the first.
        if (m_handles->paused == nullptr) {
            // Opening is retried each round until the child has created the event.
            m_handles->paused = OpenEventW(SYNCHRONIZE, FALSE, (steamlocal::k_pausedEvent + id).c_str());
        }
        if (m_handles->paused != nullptr && WaitForSingleObject(m_handles->paused, 0) == WAIT_OBJECT_0) {
            // Only the rights that are needed are asked for: waiting on "paused", setting
            // "resume".
            m_handles->resume = OpenEventW(EVENT_MODIFY_STATE, FALSE, (steamlocal::k_resumeEvent + id).c_str());
            return m_handles->resume != nullptr;
        }
        // A child that ends without pausing gives false; its handle remains for Wait.
        if (WaitForSingleObject(m_handles->process, 0) == WAIT_OBJECT_0) {
            return false;
        }
        m_whileWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void ChildProcess::Resume() {
    if (m_handles->resume != nullptr) {
        SetEvent(m_handles->resume);
    }
    // Both handles are closed so that the next WaitUntilStopped opens the events afresh.
    CloseIfOpen(m_handles->paused);
    CloseIfOpen(m_handles->resume);
}
