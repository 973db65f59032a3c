// Cost of raising an event with 1 and 10 connections, beside the floor (a plain loop over
// (object, member function) pairs) and boost::signals2, all calling the same out-of-line handler.
#include "engine/events/Event.h"

#include <benchmark/benchmark.h>
#include <boost/signals2/signal.hpp>

#include <utility>
#include <vector>

namespace {

// Every benchmark calls OnValue, kept out of line so none of them can inline the handler away;
// m_sum gives each call an effect to keep.
class Handler : public EventReceiver {
public:
    [[gnu::noinline]] void OnValue(int value) { m_sum += value; }
    long long GetSum() const { return m_sum; }

private:
    long long m_sum = 0;
};

void PlainLoop(benchmark::State& state) {
    std::vector<Handler> handlers(static_cast<std::size_t>(state.range(0)));
    std::vector<std::pair<Handler*, void (Handler::*)(int)>> delegates;
    for (Handler& handler : handlers) {
        delegates.emplace_back(&handler, &Handler::OnValue);
    }
    // Treats the delegate array as escaping, so the optimizer cannot assume which member functions
    // it holds and turn the calls into direct ones.
    benchmark::DoNotOptimize(delegates.data());
    int value = 1;
    for (auto _ : state) {
        for (const auto& [object, function] : delegates) {
            (object->*function)(value);
        }
        // Forces the handlers' sums to be written each iteration, so the loop cannot be folded
        // into one add.
        benchmark::ClobberMemory();
    }
    // Reading one handler's sum after the loop keeps the whole run observable.
    benchmark::DoNotOptimize(handlers.front().GetSum());
}

void EventRaise(benchmark::State& state) {
    std::vector<Handler> handlers(static_cast<std::size_t>(state.range(0)));
    Event<void(int)> event;
    for (Handler& handler : handlers) {
        event.Connect(&handler, MakeDelegate<&Handler::OnValue>(&handler));
    }
    int value = 1;
    for (auto _ : state) {
        event.Raise(value);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(handlers.front().GetSum());
}

void Signals2(benchmark::State& state) {
    std::vector<Handler> handlers(static_cast<std::size_t>(state.range(0)));
    boost::signals2::signal<void(int)> signal;
    for (Handler& handler : handlers) {
        // Each slot is a lambda that forwards to OnValue, since signals2 stores callables rather
        // than (object, member) pairs.
        signal.connect([&handler](int value) { handler.OnValue(value); });
    }
    int value = 1;
    for (auto _ : state) {
        signal(value);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(handlers.front().GetSum());
}

// Arg sets state.range(0), the number of handlers connected: 1 and then 10.
BENCHMARK(PlainLoop)->Arg(1)->Arg(10);
BENCHMARK(EventRaise)->Arg(1)->Arg(10);
BENCHMARK(Signals2)->Arg(1)->Arg(10);

}  // namespace

BENCHMARK_MAIN();
