// CombinerLastValue: an event's result is the result of the last handler called.
//
// With no handler called the result is a value-initialised R. For R = void (most events) a raise
// returns nothing. An Event makes one combiner per raise, feeds it each handler's result through
// Add, and returns GetResult.
#pragma once

#include <utility>

template <class R>
class CombinerLastValue {
public:
    void Add(R value) { m_value = std::move(value); }
    R GetResult() { return std::move(m_value); }

private:
    R m_value{};
};

template <>
class CombinerLastValue<void> {
public:
    void GetResult() const {}
};
