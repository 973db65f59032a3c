// Events: call order, combiners, lifetime coupling in both directions, and the raise rules when
// handlers connect, disconnect or destroy things while the event is calling them.
#include "engine/base/LogCapture.h"
#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every call of a handler is written here as "<name>" so tests can check who ran and in what order.
std::vector<std::string> g_calls;

// A receiver whose handlers append its name to g_calls, so that tests can check who ran and in
// what order.
class Recorder : public EventReceiver {
public:
    explicit Recorder(std::string name) : m_name(std::move(name)) {}

    // The connection is made at the given priority; 0 is the default group.
    void Connect(Event<void()>& event, int priority = 0) {
        event.Connect(this, MakeDelegate<&Recorder::OnEvent>(this), priority);
    }
    void OnEvent() { g_calls.push_back(m_name); }

    // Runs an action on the first call only, after recording the call.
    void ConnectWithAction(Event<void()>& event, std::function<void()> action) {
        m_action = std::move(action);
        event.Connect(this, MakeDelegate<&Recorder::OnEventWithAction>(this));
    }
    void OnEventWithAction() {
        g_calls.push_back(m_name);
        if (m_action) {
            // The action is moved out and m_action cleared before it runs, so a nested raise that
            // reaches this handler again only records the call.
            std::function<void()> action = std::move(m_action);
            m_action = nullptr;
            action();
        }
    }

    bool Answer() const {
        g_calls.push_back(m_name);
        // Only a recorder named "no" answers false, which is how the CombinerAllTrue tests get a
        // negative vote.
        return m_name != "no";
    }
    // The result is the length of the name; for example, "abcde" gives 5.
    int Number() { return static_cast<int>(m_name.size()); }
    void Fill(std::vector<std::string>& out) { out.push_back(m_name); }

private:
    std::string m_name;
    std::function<void()> m_action;
};

void FreeHandler() {
    g_calls.push_back("free");
}

class EventTest : public testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }

    // g_calls is cleared before the raise and emptied again while it is taken, so each result
    // holds only that raise's calls.
    std::vector<std::string> RaiseAndTakeCalls(Event<void()>& event) {
        g_calls.clear();
        event.Raise();
        return std::exchange(g_calls, {});
    }

    using Calls = std::vector<std::string>;
};

TEST_F(EventTest, RaisingWithoutConnectionsGivesTheCombinersEmptyResult) {
    Event<void()> plain;
    plain.Raise();
    Event<bool(), CombinerAllTrue> query;
    // With no connections, CombinerAllTrue yields true and an int event yields 0.
    EXPECT_TRUE(query.Raise());
    Event<int()> number;
    EXPECT_EQ(number.Raise(), 0);
    EXPECT_EQ(plain.GetConnectionCount(), 0u);
}

TEST_F(EventTest, AllTrueCallsEveryHandlerAndIsFalseWhenOneSaysNo) {
    Recorder first("yes"), second("no"), third("yes3");
    Event<bool(), CombinerAllTrue> query;
    query.Connect(&first, MakeDelegate<&Recorder::Answer>(&first));
    query.Connect(&second, MakeDelegate<&Recorder::Answer>(&second));
    query.Connect(&third, MakeDelegate<&Recorder::Answer>(&third));
    EXPECT_FALSE(query.Raise());
    // CombinerAllTrue does not stop at the first false: "yes3" still runs after "no".
    EXPECT_EQ(g_calls, (Calls{"yes", "no", "yes3"}));
}

TEST_F(EventTest, LastValueIsTheResultOfTheLastHandlerCalled) {
    Recorder shortName("ab"), longName("abcde");
    Event<int()> number;
    // Priority 1 puts "ab" first, so the result of "abcde" is the last value and the raise returns
    // 5.
    number.Connect(&shortName, MakeDelegate<&Recorder::Number>(&shortName), 1);
    number.Connect(&longName, MakeDelegate<&Recorder::Number>(&longName));
    EXPECT_EQ(number.Raise(), 5);
}

TEST_F(EventTest, ReferenceArgumentsReachTheHandlers) {
    Recorder first("first"), second("second");
    Event<void(std::vector<std::string>&)> fill;
    fill.Connect(&first, MakeDelegate<&Recorder::Fill>(&first));
    fill.Connect(&second, MakeDelegate<&Recorder::Fill>(&second));
    std::vector<std::string> out;
    fill.Raise(out);
    EXPECT_EQ(out, (Calls{"first", "second"}));
}

TEST_F(EventTest, HigherPrioritiesFirstThenConnectionOrder) {
    Recorder a("a"), b("b"), high("high"), low("low");
    Event<void()> event;
    a.Connect(event);
    low.Connect(event, -3);
    b.Connect(event);
    high.Connect(event, 5);
    // "high" at 5 runs first, then the priority-0 group in connection order, "a" before "b", and
    // "low" at -3 runs last.
    EXPECT_EQ(RaiseAndTakeCalls(event), (Calls{"high", "a", "b", "low"}));
}

TEST_F(EventTest, FreeFunctionsConnectWithoutReceiverForTheEventsLifetime) {
    Event<void()> event;
    event.Connect(nullptr, MakeDelegate<&FreeHandler>());
    // The same delegate at the same priority is ignored, so FreeHandler runs once, and
    // disconnecting with a null receiver removes it.
    event.Connect(nullptr, MakeDelegate<&FreeHandler>());
    EXPECT_EQ(RaiseAndTakeCalls(event), (Calls{"free"}));
    event.Disconnect(nullptr, MakeDelegate<&FreeHandler>());
    EXPECT_EQ(event.GetConnectionCount(), 0u);
}

TEST_F(EventTest, DelegatesAreEqualForTheSameObjectAndFunction) {
    Recorder a("a"), b("b");
    EXPECT_EQ(MakeDelegate<&Recorder::OnEvent>(&a), MakeDelegate<&Recorder::OnEvent>(&a));
    EXPECT_NE(MakeDelegate<&Recorder::OnEvent>(&a), MakeDelegate<&Recorder::OnEvent>(&b));
    EXPECT_NE(MakeDelegate<&Recorder::OnEvent>(&a), MakeDelegate<&Recorder::OnEventWithAction>(&a));
    // A default-made delegate tests false.
    EXPECT_FALSE(Delegate<void()>());
}

TEST_F(EventTest, ConnectingAnEmptyDelegateIsAProgrammingErrorAndConnectsNothing) {
    Event<void()> event;
    Recorder a("a");
    LogCapture capture;
    event.Connect(&a, Delegate<void()>());
    // The empty delegate is reported as one assertion in the capture, and neither side records a
    // connection.
    EXPECT_EQ(capture.GetAssertions().size(), 1u);
    EXPECT_EQ(event.GetConnectionCount(), 0u);
    EXPECT_EQ(a.GetConnectionCount(), 0u);
}

TEST_F(EventTest, DuplicateConnectionIsIgnoredAndKeepsTheFirstReceiver) {
    Event<void()> event;
    auto first = std::make_unique<Recorder>("owner");
    {
        Recorder other("other");
        // The delegate calls first, but the receiver recorded is other. The second Connect has the
        // same delegate and priority, so it is dropped and first gains no connection.
        event.Connect(&other, MakeDelegate<&Recorder::OnEvent>(first.get()));
        event.Connect(first.get(), MakeDelegate<&Recorder::OnEvent>(first.get()));
        EXPECT_EQ(event.GetConnectionCount(), 1u);
        EXPECT_EQ(first->GetConnectionCount(), 0u);
    }
    // The recorded receiver was "other": its destruction ended the connection.
    EXPECT_EQ(event.GetConnectionCount(), 0u);
    // The same delegate at another priority is another connection.
    first->Connect(event);
    // Priority 2 makes a second connection, so the handler runs twice, once in each group.
    first->Connect(event, 2);
    EXPECT_EQ(RaiseAndTakeCalls(event), (Calls{"owner", "owner"}));
    EXPECT_EQ(first->GetConnectionCount(), 2u);
}

TEST_F(EventTest, DestroyedReceiverLeavesNothingConnectedAndOthersKeepTheirOrder) {
    Event<void()> first, second;
    Recorder a("a"), c("c");
    a.Connect(first);
    {
        Recorder b("b");
        b.Connect(first);
        b.Connect(second);
        // Three connections across two events; destroying b removes all of them, while a and c
        // keep their order.
        b.Connect(second, 1);
        c.Connect(first);
        EXPECT_EQ(b.GetConnectionCount(), 3u);
    }
    EXPECT_EQ(first.GetConnectionCount(), 2u);
    EXPECT_EQ(second.GetConnectionCount(), 0u);
    EXPECT_EQ(RaiseAndTakeCalls(first), (Calls{"a", "c"}));
    EXPECT_EQ(RaiseAndTakeCalls(second), Calls{});
}

TEST_F(EventTest, DestroyedEventUnlinksItselfFromItsReceivers) {
    Recorder a("a");
    {
        Event<void()> event;
        a.Connect(event);
        // Destroying the event at the end of this block must unlink both connections from a.
        a.Connect(event, 7);
        EXPECT_EQ(a.GetConnectionCount(), 2u);
    }
    // Nothing left that the receiver's destructor would reach into.
    EXPECT_EQ(a.GetConnectionCount(), 0u);
}

TEST_F(EventTest, DisconnectUnlinksTheReceiverRecordedWithTheConnection) {
    Event<void()> event;
    Recorder a("a"), b("b");
    a.Connect(event);
    b.Connect(event);
    // Whatever receiver the caller names, the bookkeeping follows the connection's own receiver,
    // so no receiver keeps a link to an event it is no longer connected to.
    event.Disconnect(nullptr, MakeDelegate<&Recorder::OnEvent>(&a));
    EXPECT_EQ(a.GetConnectionCount(), 0u);
    // The receiver named is a, but the delegate belongs to b, so it is b's link that goes.
    event.Disconnect(&a, MakeDelegate<&Recorder::OnEvent>(&b));
    EXPECT_EQ(b.GetConnectionCount(), 0u);
    EXPECT_EQ(event.GetConnectionCount(), 0u);
}

TEST_F(EventTest, DisconnectAllUnlinksEveryReceiver) {
    Event<void()> event;
    Recorder a("a"), b("b");
    a.Connect(event);
    b.Connect(event, 3);
    event.DisconnectAll();
    EXPECT_EQ(a.GetConnectionCount(), 0u);
    EXPECT_EQ(b.GetConnectionCount(), 0u);
    EXPECT_EQ(RaiseAndTakeCalls(event), Calls{});
    a.Connect(event);
    EXPECT_EQ(RaiseAndTakeCalls(event), (Calls{"a"}));
}

TEST_F(EventTest, ConnectionAddedDuringARaiseWaitsForTheNextOneInItsGroup) {
    Event<void()> event;
    Recorder trigger("trigger"), sameGroup("same"), lowerGroup("lower");
    // During the first raise, "same" joins the priority-0 group that is already running and waits
    // for the next raise. "lower" joins the -1 group, which has not started yet, so it runs at
    // once.
    trigger.ConnectWithAction(event, [&] {
        sameGroup.Connect(event);
        lowerGroup.Connect(event, -1);
    });
    EXPECT_EQ(RaiseAndTakeCalls(event), (Calls{"trigger", "lower"}));
    EXPECT_EQ(RaiseAndTakeCalls(event), (Calls{"trigger", "same", "lower"}));
}

TEST_F(EventTest, GroupOfHigherPriorityAddedDuringARaiseDoesNotDisturbIt) {
    Event<void()> event;
    Recorder trigger("trigger"), after("after"), high("high");
    // A group of higher priority added mid-raise is passed over until the next raise, when "high"
    // comes first.
    trigger.ConnectWithAction(event, [&] { high.Connect(event, 9); });
    after.Connect(event);
    EXPECT_EQ(RaiseAndTakeCalls(event), (Calls{"trigger", "after"}));
    EXPECT_EQ(RaiseAndTakeCalls(event), (Calls{"high", "trigger", "after"}));
}

TEST_F(EventTest, ConnectionRemovedDuringARaiseIsNotCalled) {
    Event<void()> event;
    Recorder remover("remover"), removed("removed"), last("last");
    remover.ConnectWithAction(event, [&] {
        event.Disconnect(&removed, MakeDelegate<&Recorder::OnEvent>(&removed));
        // The count drops as soon as Disconnect returns, even in the middle of a raise.
        EXPECT_EQ(event.GetConnectionCount(), 2u);
    });
    removed.Connect(event);
    last.Connect(event);
    EXPECT_EQ(RaiseAndTakeCalls(event), (Calls{"remover", "last"}));
    EXPECT_EQ(removed.GetConnectionCount(), 0u);
    EXPECT_EQ(RaiseAndTakeCalls(event), (Calls{"remover", "last"}));
}

class OneShot : public EventReceiver {
public:
    // Connects itself on construction; its handler then disconnects itself and raises the event
    // again from inside the raise.
    explicit OneShot(Event<void()>& event) : m_event(event) {
        m_event.Connect(this, MakeDelegate<&OneShot::OnEvent>(this));
    }
    void OnEvent() {
        g_calls.push_back("once");
        m_event.Disconnect(this, MakeDelegate<&OneShot::OnEvent>(this));
        // Disconnecting again, or re-raising, is harmless.
        m_event.Disconnect(this, MakeDelegate<&OneShot::OnEvent>(this));
        m_event.Raise();
    }

private:
    Event<void()>& m_event;
};

TEST_F(EventTest, HandlerDisconnectingItselfFinishesTheRaiseAndIsNotCalledAgain) {
    Event<void()> event;
    Recorder before("before"), after("after");
    before.Connect(event);
    OneShot once(event);
    after.Connect(event);
    // The nested raise inside the handler already misses "once".
    EXPECT_EQ(RaiseAndTakeCalls(event), (Calls{"before", "once", "before", "after", "after"}));
    // The first raise runs "before" and "once". The nested raise inside "once" runs "before" and
    // "after", and then the outer raise finishes with "after". From the second raise on, "once" is
    // gone.
    EXPECT_EQ(RaiseAndTakeCalls(event), (Calls{"before", "after"}));
    EXPECT_EQ(once.GetConnectionCount(), 0u);
}

TEST_F(EventTest, ReceiverDestroyedDuringARaiseIsNeverCalled) {
    Event<void()> event;
    Recorder killer("killer");
    auto victim = std::make_unique<Recorder>("victim");
    auto victimLowerGroup = std::make_unique<Recorder>("victimLower");
    // Both victims, in the same group and in a lower one, are destroyed before their turn. Neither
    // is called, and only the killer's connection is left.
    killer.ConnectWithAction(event, [&] {
        victim.reset();
        victimLowerGroup.reset();
    });
    victim->Connect(event);
    victimLowerGroup->Connect(event, -1);
    // Under AddressSanitizer a call into a destroyed victim would also be reported.
    EXPECT_EQ(RaiseAndTakeCalls(event), (Calls{"killer"}));
    EXPECT_EQ(event.GetConnectionCount(), 1u);
}

TEST_F(EventTest, DisconnectAllDuringARaiseStopsItAndKeepsLaterConnections) {
    Event<void()> event;
    Recorder stopper("stopper"), skipped("skipped"), late("late");
    // DisconnectAll ends the running raise, but "late", connected afterwards, is kept and runs on
    // the next raise.
    stopper.ConnectWithAction(event, [&] {
        event.DisconnectAll();
        late.Connect(event);
    });
    skipped.Connect(event);
    EXPECT_EQ(RaiseAndTakeCalls(event), (Calls{"stopper"}));
    EXPECT_EQ(skipped.GetConnectionCount(), 0u);
    EXPECT_EQ(RaiseAndTakeCalls(event), (Calls{"late"}));
}

TEST_F(EventTest, EventDestroyedByItsOwnHandlerEndsTheRaiseSafely) {
    // The event is held in a unique_ptr so that a handler can destroy it while it is being raised.
    auto event = std::make_unique<Event<bool(), CombinerAllTrue>>();
    Recorder yes("yes"), no("no");
    auto destroyer = std::make_unique<Recorder>("destroyer");
    event->Connect(&yes, MakeDelegate<&Recorder::Answer>(&yes));
    Event<void()> trigger;
    destroyer->ConnectWithAction(trigger, [&] { event.reset(); });
    struct Bridge : EventReceiver {
        Event<void()>* trigger = nullptr;
        // Fire raises trigger, whose handler resets the event that is in the middle of calling
        // Fire.
        bool Fire() {
            trigger->Raise();
            return true;
        }
    } bridge;
    bridge.trigger = &trigger;
    event->Connect(&bridge, MakeDelegate<&Bridge::Fire>(&bridge));
    event->Connect(&no, MakeDelegate<&Recorder::Answer>(&no));
    // "no" was connected to the destroyed event and is not called; the result is that of the
    // handlers that ran.
    EXPECT_TRUE(event->Raise());
    // "yes" runs, then the bridge, whose nested raise records "destroyer". Every receiver ends
    // with no connections, because destroying the event unlinked them all.
    EXPECT_EQ(g_calls, (Calls{"yes", "destroyer"}));
    EXPECT_EQ(yes.GetConnectionCount(), 0u);
    EXPECT_EQ(no.GetConnectionCount(), 0u);
    EXPECT_EQ(bridge.GetConnectionCount(), 0u);
}

}  // namespace
