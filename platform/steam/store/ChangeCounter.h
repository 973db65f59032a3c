// ChangeCounter.h: a number shared by every process of one store, raised after each change.
//
// A small file in the data directory mapped into memory: reading it costs a memory load, which
// keeps an idle SteamAPI_RunCallbacks cheap. Writers raise it after they commit. If the file
// cannot be mapped the counter reads as 0 and callers fall back to asking the database. If the file
// is cut short while mapped (by something outside the store), the counter is reported broken once,
// reads as 0 and reports itself closed from then on, so callers ask the database instead; the next
// Open mends the file.
#pragma once

#include <cstdint>
#include <string>

namespace steamlocal {

class ChangeCounter {
public:
    ChangeCounter() = default;
    ChangeCounter(const ChangeCounter&) = delete;
    ChangeCounter& operator=(const ChangeCounter&) = delete;
    ~ChangeCounter();

    // Maps `path`, creating the file when missing; false (reported) when it cannot.
    bool Open(const std::string& path);
    bool IsOpen() const { return m_value != nullptr && !m_cut; }
    std::uint64_t Read() const;
    void Raise();

private:
    // True (reported the first time) once the mapped file was found cut short.
    bool NoticeCut() const;

    std::uint64_t* m_value = nullptr;
    std::string m_path;
    mutable bool m_cut = false;
};

}  // namespace steamlocal
