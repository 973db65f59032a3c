/*
 * Tests WxFrame built from named layout resources: which resources turn on the docking manager,
 * how a missing resource is logged, and the order of the closeQuery, closed and destroyed events.
 * FrameWatcher appends each raised event's name to m_raised, so a test compares the sequence.
 * Destroy and an accepted Close only queue a window, so tests end by running Loop().ProcessIdle()
 * to delete it.
 */
#include "tests/support/WxTestEnvironment.h"

#include "engine/base/LogCapture.h"
#include "engine/events/EventReceiver.h"
#include "wx/WxFrame.h"

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {
// Connects to a frame's three events and records what they were raised with.
class FrameWatcher : public EventReceiver {
public:
    explicit FrameWatcher(WxFrame& frame) {
        // Only closed and destroyed are connected here; the close query stays unhandled until
        // AnswerCloseQueries, so tests can watch a frame with no query handler.
        frame.m_closed.Connect(this, MakeDelegate<&FrameWatcher::OnClosed>(this));
        frame.m_destroyed.Connect(this, MakeDelegate<&FrameWatcher::OnDestroyed>(this));
    }

    void AnswerCloseQueries(WxFrame& frame, bool answer) {
        m_answer = answer;
        frame.m_closeQuery.Connect(this, MakeDelegate<&FrameWatcher::OnCloseQuery>(this));
    }

    // Event names in arrival order, e.g. {"closed", "destroyed"}.
    std::vector<std::string> m_raised;

private:
    bool OnCloseQuery() {
        m_raised.push_back("closeQuery");
        return m_answer;
    }
    void OnClosed() { m_raised.push_back("closed"); }
    void OnDestroyed() { m_raised.push_back("destroyed"); }

    bool m_answer = true;
};

class WxFrameTest : public WxTest {
protected:
    // wxPendingDelete lists windows waiting to be deleted at idle time; membership means a close
    // was accepted but not yet carried out.
    bool IsQueuedForDestruction(wxWindow* window) const { return wxPendingDelete.Member(window); }
};

struct AuiCase {
    const char* resource;
    bool managed;

    friend void PrintTo(const AuiCase& testCase, std::ostream* out) { *out << testCase.resource; }
};

class WxFrameAuiTest : public WxTest, public testing::WithParamInterface<AuiCase> {};

TEST_P(WxFrameAuiTest, OnlyTheExactTextsOneAndTrueAskForTheDockingManager) {
    auto* frame = new WxFrame(GetParam().resource);
    ASSERT_NE(frame->GetHandle(), nullptr);

    // Compares whether the frame is the manager's managed window with the expected flag; only
    // "AuiManagedOne" and "AuiManagedTrue" expect it.
    EXPECT_EQ(frame->m_auiManager.GetManagedWindow() == frame, GetParam().managed);

    frame->Destroy();
    Loop().ProcessIdle();
}

INSTANTIATE_TEST_SUITE_P(Texts, WxFrameAuiTest,
                         testing::Values(AuiCase{"AuiManagedOne", true}, AuiCase{"AuiManagedTrue", true},
                                         AuiCase{"AuiManagedYes", false}, AuiCase{"AuiManagedCapitalTrue", false},
                                         AuiCase{"AuiManagedZero", false}, AuiCase{"TestFrame", false}),
                         [](const testing::TestParamInfo<AuiCase>& info) { return std::string(info.param.resource); });

TEST_F(WxFrameTest, AMissingResourceIsReportedAndLeavesAFrameWithoutWindow) {
    LogCapture capture;

    auto* frame = new WxFrame("NoSuchFrame");

    EXPECT_THAT(capture.GetText(), testing::HasSubstr("Warning: Error loading wxWidgets XRC resource 'NoSuchFrame'\n"));
    EXPECT_EQ(frame->GetHandle(), nullptr);
    // Without a loaded window, a lookup by name returns null.
    EXPECT_EQ(frame->FindWindow("anything"), nullptr);
    // The frame was never shown or closed, so it is deleted directly.
    delete frame;
}

TEST_F(WxFrameTest, WithNoCloseQueryHandlerTheCloseGoesAheadAndTheWindowIsDestroyedLater) {
    auto* frame = new WxFrame("TestFrame");
    frame->Show();
    FrameWatcher watcher(*frame);

    EXPECT_TRUE(frame->Close());

    EXPECT_THAT(watcher.m_raised, ElementsAre("closed"));
    // The close was accepted, but deletion is deferred, so destroyed has not been raised yet.
    EXPECT_TRUE(IsQueuedForDestruction(frame));
    Loop().ProcessIdle();
    EXPECT_THAT(watcher.m_raised, ElementsAre("closed", "destroyed"));
}

TEST_F(WxFrameTest, ACloseQueryAnsweredFalseVetoesTheClose) {
    auto* frame = new WxFrame("TestFrame");
    frame->Show();
    // Two watchers answer differently; one refusal makes Close return false, and both handlers are
    // still asked.
    FrameWatcher approving(*frame);
    approving.AnswerCloseQueries(*frame, true);
    FrameWatcher refusing(*frame);
    refusing.AnswerCloseQueries(*frame, false);

    EXPECT_FALSE(frame->Close());

    EXPECT_THAT(approving.m_raised, ElementsAre("closeQuery"));
    EXPECT_THAT(refusing.m_raised, ElementsAre("closeQuery"));
    EXPECT_TRUE(frame->IsShown());
    EXPECT_FALSE(IsQueuedForDestruction(frame));
    frame->Destroy();
    Loop().ProcessIdle();
}

// A forced close cannot be vetoed: the toolkit reports the attempt, and the window still stays.
TEST_F(WxFrameTest, AForcedCloseThatIsRefusedIsReportedByTheToolkitAndTheWindowStays) {
    auto* frame = new WxFrame("TestFrame");
    frame->Show();
    FrameWatcher refusing(*frame);
    refusing.AnswerCloseQueries(*frame, false);

    // Close(true) cannot be vetoed, yet the window stays shown; the toolkit reports the ignored
    // veto as an assertion.
    frame->Close(true);

    EXPECT_THAT(TakeToolkitAssertions(),
                ElementsAre(testing::HasSubstr("call to Veto() ignored (can't veto this event)")));
    EXPECT_THAT(refusing.m_raised, ElementsAre("closeQuery"));
    EXPECT_TRUE(frame->IsShown());
    EXPECT_FALSE(IsQueuedForDestruction(frame));
    frame->Destroy();
    Loop().ProcessIdle();
}

TEST_F(WxFrameTest, DestroyedIsRaisedWhileTheWindowIsStillWhole) {
    auto* frame = new WxFrame("CustomControls");
    std::size_t childrenWhenRaised = 0;
    // Records how many children the frame still had when destroyed was raised.
    struct ChildCounter : EventReceiver {
        WxFrame* frame;
        std::size_t* count;
        void OnDestroyed() { *count = frame->GetChildren().size(); }
    } counter;
    counter.frame = frame;
    counter.count = &childrenWhenRaised;
    frame->m_destroyed.Connect(&counter, MakeDelegate<&ChildCounter::OnDestroyed>(&counter));

    delete frame;

    // A nonzero count shows destroyed came before the children were removed.
    EXPECT_GT(childrenWhenRaised, 0u);
    // The frame's destruction also dropped its connection to this receiver.
    EXPECT_EQ(counter.GetConnectionCount(), 0u);
}
}  // namespace
