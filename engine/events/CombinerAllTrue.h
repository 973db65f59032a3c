// CombinerAllTrue: an event's result is true when every handler returned true.
//
// True when no handler is connected. Every handler is still called after one returns false (the
// event does not stop early), so each one sees the raise.
#pragma once

class CombinerAllTrue {
public:
    void Add(bool value) { m_result = m_result && value; }
    bool GetResult() const { return m_result; }

private:
    bool m_result = true;
};
