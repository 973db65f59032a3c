// A raise allocates nothing unless a handler connects or disconnects: counted through the
// program's operator new, which this test binary replaces.
#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {
std::size_t g_allocations = 0;
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// GCC flags free() on memory from operator new once both are inlined; here they are one pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

class Counter : public EventReceiver {
public:
    void OnValue(int value) { m_sum += value; }
    bool IsPositive(int value) { return value > 0; }
    int m_sum = 0;
};

TEST(EventAllocationTest, RaisingAllocatesNothing) {
    std::vector<Counter> counters(10);
    Event<void(int)> event;
    Event<bool(int), CombinerAllTrue> query;
    for (Counter& counter : counters) {
        event.Connect(&counter, MakeDelegate<&Counter::OnValue>(&counter));
        query.Connect(&counter, MakeDelegate<&Counter::IsPositive>(&counter), counter.m_sum++ % 3);
    }
    const std::size_t before = g_allocations;
    for (int i = 0; i < 100; ++i) {
        event.Raise(1);
        EXPECT_TRUE(query.Raise(1));
    }
    EXPECT_EQ(g_allocations, before);
    // Removing connections in a raise and tidying them up afterwards does not allocate either.
    class Remover : public EventReceiver {
    public:
        void OnValue(int) { delete m_victim; }
        Counter* m_victim = nullptr;
    } remover;
    remover.m_victim = new Counter;
    event.Connect(remover.m_victim, MakeDelegate<&Counter::OnValue>(remover.m_victim));
    event.Connect(&remover, MakeDelegate<&Remover::OnValue>(&remover), 1);
    const std::size_t beforeRemoval = g_allocations;
    event.Raise(1);
    EXPECT_EQ(g_allocations, beforeRemoval);
    EXPECT_EQ(event.GetConnectionCount(), 11u);
}

}  // namespace
