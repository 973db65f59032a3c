/*
 * Tests WxWidgetsEventLoop, which the engine drives one call at a time. RunOnce handles what is
 * queued and reports whether anything was handled; WaitForEventsUntil blocks until a message
 * arrives or the deadline passes. An exit request, made before the call or by a handler, sets
 * g_quitRequested within that same call. Queued events come from CallAfter and timers arrive as
 * system messages, so both routes are covered, along with exceptions escaping handlers and when
 * idle passes become due.
 */
#include "tests/support/WxTestEnvironment.h"

#include "engine/base/LogCapture.h"
#include "engine/globals/EngineGlobals.h"

#include <chrono>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <wx/timer.h>

using testing::ElementsAre;

namespace {
using Clock = std::chrono::steady_clock;

class WxWidgetsEventLoopTest : public WxTest {};

TEST_F(WxWidgetsEventLoopTest, RunOnceWithNothingWaitingReturnsFalseAndChangesNothing) {
    EXPECT_FALSE(Loop().RunOnce());
    EXPECT_FALSE(g_quitRequested);
    // The loop is active only while it runs; afterwards none is.
    EXPECT_EQ(wxEventLoopBase::GetActive(), nullptr);
}

TEST_F(WxWidgetsEventLoopTest, RunOnceProcessesQueuedEventsWithTheLoopActive) {
    const wxEventLoopBase* activeInHandler = nullptr;
    // CallAfter queues the lambda, so it runs only when the loop processes pending events.
    wxTheApp->CallAfter([&] { activeInHandler = wxEventLoopBase::GetActive(); });

    EXPECT_TRUE(Loop().RunOnce());

    EXPECT_EQ(activeInHandler, &Loop());
    EXPECT_EQ(wxEventLoopBase::GetActive(), nullptr);
    EXPECT_FALSE(g_quitRequested);
}

TEST_F(WxWidgetsEventLoopTest, ExitRequestedBeforehandEndsTheLoopAndFlushesWhatIsQueued) {
    bool queuedEventRan = false;
    wxTheApp->CallAfter([&] { queuedEventRan = true; });
    // ScheduleExit only records the request; the next RunOnce still runs the queued event before
    // ending the loop.
    Loop().ScheduleExit();

    EXPECT_TRUE(Loop().RunOnce());

    EXPECT_TRUE(g_quitRequested);
    EXPECT_TRUE(queuedEventRan);
}

TEST_F(WxWidgetsEventLoopTest, ExitRequestedByAQueuedHandlerEndsTheLoopInThatCall) {
    bool laterEventRan = false;
    wxTheApp->CallAfter([&] {
        Loop().Exit();
        // Queued after the exit request by the same handler, this still runs in the same RunOnce,
        // because the loop flushes what is queued as it ends.
        wxTheApp->CallAfter([&] { laterEventRan = true; });
    });

    EXPECT_TRUE(Loop().RunOnce());

    EXPECT_TRUE(g_quitRequested);
    EXPECT_TRUE(laterEventRan);
}

// A timer is a system message: it arrives through the toolkit's dispatch, not its event queue.
TEST_F(WxWidgetsEventLoopTest, ExitRequestedByADispatchedMessageEndsTheLoopInThatCall) {
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { Loop().Exit(); });
    timer.StartOnce(1);
    bool quitSeenInTheDispatchingCall = false;

    // Waits in 20 ms slices, at most 500 times, until the timer handler asks to exit; the flag
    // records whether the call that dispatched the timer returned true with quit already set.
    for (int iteration = 0; iteration < 500 && !g_quitRequested; ++iteration) {
        quitSeenInTheDispatchingCall =
            Loop().WaitForEventsUntil(Clock::now() + std::chrono::milliseconds(20)) && g_quitRequested;
    }

    EXPECT_TRUE(quitSeenInTheDispatchingCall);
}

TEST_F(WxWidgetsEventLoopTest, ReenteringFromAHandlerIsReportedAndDoesNothing) {
    LogCapture capture;
    bool innerResult = true;
    bool innerWaitResult = true;
    wxTheApp->CallAfter([&] {
        // Calls made from inside a running handler are refused with a logged assertion and return
        // false.
        innerResult = Loop().RunOnce();
        innerWaitResult = Loop().WaitForEventsUntil(Clock::now() + std::chrono::seconds(10));
    });

    EXPECT_TRUE(Loop().RunOnce());

    EXPECT_FALSE(innerResult);
    EXPECT_FALSE(innerWaitResult);
    EXPECT_THAT(capture.GetAssertions(), ElementsAre("Can't reenter a message loop.", "Can't reenter a message loop."));
    EXPECT_FALSE(g_quitRequested);
}

struct EscapedExceptionCase {
    const char* name;
    // What the test application's hook answers for an exception that escaped a handler.
    TestApp::ExceptionAnswer answer;
    // Expected outcomes: whether the exception leaves RunOnce, and whether g_quitRequested is set.
    bool propagates;
    bool endsLoop;

    friend void PrintTo(const EscapedExceptionCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class EscapedExceptionTest : public WxTest, public testing::WithParamInterface<EscapedExceptionCase> {};

TEST_P(EscapedExceptionTest, TheApplicationHookDecides) {
    GetTestApp().m_exceptionAnswer = GetParam().answer;
    wxTheApp->CallAfter([] { throw std::runtime_error("handler failed"); });

    bool propagated = false;
    bool result = false;
    try {
        result = Loop().RunOnce();
    } catch (const std::runtime_error& error) {
        propagated = true;
        EXPECT_STREQ(error.what(), "handler failed");
    }

    EXPECT_EQ(propagated, GetParam().propagates);
    EXPECT_EQ(g_quitRequested, GetParam().endsLoop);
    // When the exception is rethrown, result is never assigned and stays false; otherwise RunOnce
    // reports that it handled the event.
    EXPECT_EQ(result, !GetParam().propagates);
    // Even after an exception leaves RunOnce, the loop is no longer active.
    EXPECT_EQ(wxEventLoopBase::GetActive(), nullptr);
}

// An exception from a dispatched message is caught by the toolkit and stored; the loop takes it
// back out so that it meets the same hook.
TEST_P(EscapedExceptionTest, FromADispatchedMessageTheApplicationHookDecides) {
    GetTestApp().m_exceptionAnswer = GetParam().answer;
    wxTimer timer;
    bool fired = false;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        fired = true;
        throw std::runtime_error("timer failed");
    });
    timer.StartOnce(1);

    bool propagated = false;
    try {
        // Runs the loop until the timer has fired; a rethrown exception leaves RunLoopUntil here.
        RunLoopUntil([&] { return fired; });
    } catch (const std::runtime_error&) {
        propagated = true;
    }

    EXPECT_TRUE(fired);
    EXPECT_EQ(propagated, GetParam().propagates);
    EXPECT_EQ(g_quitRequested, GetParam().endsLoop);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, EscapedExceptionTest,
    testing::Values(EscapedExceptionCase{"Rethrown", TestApp::ExceptionAnswer::Rethrow, true, false},
                    EscapedExceptionCase{"Absorbed", TestApp::ExceptionAnswer::Absorb, false, false},
                    EscapedExceptionCase{"EndsLoop", TestApp::ExceptionAnswer::EndLoop, false, true}),
    [](const testing::TestParamInfo<EscapedExceptionCase>& info) { return info.param.name; });

TEST_F(WxWidgetsEventLoopTest, WaitWithThePassedDeadlineReturnsAtOnce) {
    // A deadline already past returns false at once, having handled nothing.
    EXPECT_FALSE(Loop().WaitForEventsUntil(Clock::now() - std::chrono::milliseconds(1)));
    EXPECT_FALSE(g_quitRequested);
}

TEST_F(WxWidgetsEventLoopTest, WaitHandlesWhatIsAlreadyQueuedWithoutWaiting) {
    bool ran = false;
    wxTheApp->CallAfter([&] { ran = true; });

    // What is already queued is handled at once, so the hour-long deadline is never waited out.
    EXPECT_TRUE(Loop().WaitForEventsUntil(Clock::now() + std::chrono::hours(1)));
    EXPECT_TRUE(ran);
}

TEST_F(WxWidgetsEventLoopTest, WaitReturnsWhenAMessageArrivesAndTimesOutWithoutOne) {
    wxTimer timer;
    bool fired = false;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { fired = true; });
    timer.StartOnce(5);

    // Keeps waiting while calls handle something before the timer fires; a call that returns false
    // has timed out.
    while (!fired && Loop().WaitForEventsUntil(Clock::now() + std::chrono::seconds(30))) {
    }
    EXPECT_TRUE(fired);

    EXPECT_FALSE(Loop().WaitForEventsUntil(Clock::now() + std::chrono::milliseconds(30)));
    EXPECT_FALSE(g_quitRequested);
}

// Engine ticks follow one another no faster than their schedule: a wait that handled nothing
// has reached its deadline, which falls between whole milliseconds here.
TEST_F(WxWidgetsEventLoopTest, AWaitThatHandledNothingEndsNoSoonerThanItsDeadline) {
    for (int wait = 0; wait < 10; ++wait) {
        // Deadlines run from 2300 µs to 2300 + 130 × 9 = 3470 µs, none on a whole millisecond, so
        // a wait rounded down to milliseconds would end before them.
        const auto deadline = Clock::now() + std::chrono::microseconds(2'300 + 130 * wait);

        EXPECT_FALSE(Loop().WaitForEventsUntil(deadline));
        EXPECT_GE(Clock::now(), deadline);
    }
}

// A message that an earlier look at the queue saw and left there ends a wait at once: the wait
// must not count only what arrived after that look.
TEST_F(WxWidgetsEventLoopTest, WaitHandlesAMessageThatAnEarlierLookLeftWaiting) {
    wxTimer timer;
    bool fired = false;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { fired = true; });
    timer.StartOnce(1);
    // Spins for up to ten seconds until Pending sees the timer's message, which that look leaves
    // in the queue.
    for (const auto limit = Clock::now() + std::chrono::seconds(10); !Loop().Pending() && Clock::now() < limit;) {
    }
    ASSERT_TRUE(Loop().Pending());

    // The wait must return true at once for the message already seen, not block until a newer one
    // arrives.
    EXPECT_TRUE(Loop().WaitForEventsUntil(Clock::now() + std::chrono::seconds(10)));
    while (!fired && Loop().WaitForEventsUntil(Clock::now() + std::chrono::seconds(10))) {
    }
    EXPECT_TRUE(fired);
}

TEST_F(WxWidgetsEventLoopTest, WaitEndsTheLoopOnAnExitRequest) {
    Loop().ScheduleExit();

    // An exit scheduled beforehand makes the wait return true at once instead of blocking for an
    // hour.
    EXPECT_TRUE(Loop().WaitForEventsUntil(Clock::now() + std::chrono::hours(1)));
    EXPECT_TRUE(g_quitRequested);
}

// What makes an idle pass due; each case must bring exactly one pass after a quiet spell.
struct IdleCause {
    const char* name;
    void (*cause)(WxWidgetsEventLoop& loop);

    friend void PrintTo(const IdleCause& idleCause, std::ostream* out) { *out << idleCause.name; }
};

struct IdlePassCounter {
    int passes = 0;
    void OnIdle(wxIdleEvent& event) {
        ++passes;
        // Skip lets other idle handlers receive the event as well.
        event.Skip();
    }
};

class IdlePassTest : public WxTest, public testing::WithParamInterface<IdleCause> {
protected:
    void SetUp() override {
        WxTest::SetUp();
        wxTheApp->Bind(wxEVT_IDLE, &IdlePassCounter::OnIdle, &m_counter);
        // What the set-up itself left due, and what those passes bring in turn.
        for (int before = -1, pass = 0; pass < 10 && m_counter.passes != before; ++pass) {
            before = m_counter.passes;
            Loop().ProcessIdleIfDue();
        }
        // Reset, so the test counts only the passes its cause brings.
        m_counter.passes = 0;
    }
    void TearDown() override {
        // Must match the Bind call's handler and object, or the counter stays bound to the
        // application after this test.
        wxTheApp->Unbind(wxEVT_IDLE, &IdlePassCounter::OnIdle, &m_counter);
        WxTest::TearDown();
    }

    IdlePassCounter m_counter;
};

TEST_P(IdlePassTest, RunsOnceAfterItsCauseAndNotWhileNothingHappens) {
    // Nothing has happened since set-up, so no pass is due and the call returns false.
    EXPECT_FALSE(Loop().ProcessIdleIfDue());
    EXPECT_EQ(m_counter.passes, 0);

    GetParam().cause(Loop());
    Loop().ProcessIdleIfDue();
    EXPECT_EQ(m_counter.passes, 1);
    // The pass also deleted the objects waiting for destruction.
    EXPECT_TRUE(wxPendingDelete.IsEmpty());

    Loop().ProcessIdleIfDue();
    EXPECT_EQ(m_counter.passes, 1);
}

INSTANTIATE_TEST_SUITE_P(Causes, IdlePassTest,
                         testing::Values(IdleCause{"AMessageTheLoopHandled",
                                                   [](WxWidgetsEventLoop& loop) {
                                                       wxTheApp->CallAfter([] {});
                                                       EXPECT_TRUE(loop.RunOnce());
                                                   }},
                                         IdleCause{"ARequestOfTheToolkit",
                                                   [](WxWidgetsEventLoop&) {
                                                       wxWakeUpIdle();
                                                   }},
                                         // As a handler run inside an engine tick does, outside the loop.
                                         IdleCause{"AnEventProcessedOutsideTheLoop",
                                                   [](WxWidgetsEventLoop&) {
                                                       wxCommandEvent event(wxEVT_BUTTON);
                                                       wxTheApp->ProcessEvent(event);
                                                   }},
                                         // As a closed window's deferred destruction, without the events of a window.
                                         IdleCause{"AnObjectAwaitingDestruction",
                                                   [](WxWidgetsEventLoop&) {
                                                       // Appending to wxPendingDelete alone must make a
                                                       // pass due, since idle processing is what deletes
                                                       // these objects.
                                                       wxPendingDelete.Append(new wxEvtHandler);
                                                   }}),
                         [](const testing::TestParamInfo<IdleCause>& info) { return std::string(info.param.name); });

TEST_F(WxWidgetsEventLoopTest, FlushPendingEventsRunsEventsQueuedWhileFlushing) {
    int ran = 0;
    wxTheApp->CallAfter([&] {
        ++ran;
        // Queued during the flush; FlushPendingEvents keeps going until the queue is empty, so ran
        // reaches 2.
        wxTheApp->CallAfter([&] { ++ran; });
    });

    Loop().FlushPendingEvents();

    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(wxTheApp->HasPendingEvents());
}
}  // namespace
