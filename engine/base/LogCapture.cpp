/*
 * Keeps nested captures as a chain through `m_previous`, with the innermost one in a
 * function-local static. Captures must end in reverse order of creation for each destructor to
 * restore the right one.
 */
#include "engine/base/LogCapture.h"

LogCapture::LogCapture() : m_previous(Active()) {
    Active() = this;
}

LogCapture::~LogCapture() {
    Active() = m_previous;
}

void LogCapture::Clear() {
    m_text.clear();
    m_assertions.clear();
}

LogCapture* LogCapture::GetActive() {
    return Active();
}

LogCapture*& LogCapture::Active() {
    static LogCapture* active = nullptr;
    return active;
}
