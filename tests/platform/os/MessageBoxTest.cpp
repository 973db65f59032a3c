/*
 * Tests MessageBox::Interception, which records every MessageBox::Show request and answers it with
 * a settable result. It checks how interception interacts with MessageBox::SetHandler. SetHandler
 * returns the previous handler, and each test puts that handler back when it finishes.
 */
#include "platform/os/MessageBox.h"

#include <gtest/gtest.h>

TEST(MessageBoxTest, InterceptionRecordsEveryBoxAndAnswersIt) {
    // Every box shown while this interception exists is answered No until SetAnswer changes the
    // answer.
    MessageBox::Interception interception(MessageBoxResult::No);
    EXPECT_EQ(MessageBox::Show("Please enter a title.", "Verification Error"), MessageBoxResult::No);
    interception.SetAnswer(MessageBoxResult::Yes);
    EXPECT_EQ(MessageBox::Show("Replace?", "Question", MessageBoxButtons::YesNo), MessageBoxResult::Yes);

    ASSERT_EQ(interception.GetRequests().size(), 2u);
    EXPECT_EQ(interception.GetRequests()[0].text, "Please enter a title.");
    EXPECT_EQ(interception.GetRequests()[0].caption, "Verification Error");
    // Without a buttons argument, Show records Ok as the buttons.
    EXPECT_EQ(interception.GetRequests()[0].buttons, MessageBoxButtons::Ok);
    EXPECT_EQ(interception.GetRequests()[1].buttons, MessageBoxButtons::YesNo);
}

TEST(MessageBoxTest, InterceptionRestoresThePreviousHandler) {
    int outerCalls = 0;
    // The outer handler counts its calls and answers Cancel, so the test can tell whether it was
    // reached.
    MessageBox::Handler previous =
        MessageBox::SetHandler([&](const std::string&, const std::string&, MessageBoxButtons) {
            ++outerCalls;
            return MessageBoxResult::Cancel;
        });
    {
        MessageBox::Interception interception;
        // While the interception exists, the box goes to it, and the outer handler is not called.
        MessageBox::Show("inner", "Message");
        EXPECT_EQ(interception.GetRequests().size(), 1u);
    }
    EXPECT_EQ(MessageBox::Show("outer", "Message", MessageBoxButtons::OkCancel), MessageBoxResult::Cancel);
    // Only the box shown after the interception ended reaches the outer handler.
    EXPECT_EQ(outerCalls, 1);
    // The handler that was active before the test is reinstated so later tests see it.
    MessageBox::SetHandler(std::move(previous));
}

TEST(MessageBoxTest, AHandlerInstalledDuringAnInterceptionDoesNotTakeItsBoxes) {
    MessageBox::Interception interception;
    int handlerCalls = 0;
    MessageBox::Handler previous =
        MessageBox::SetHandler([&](const std::string&, const std::string&, MessageBoxButtons) {
            ++handlerCalls;
            return MessageBoxResult::Cancel;
        });
    // The newly installed handler is bypassed, and the default-constructed interception answers
    // this Ok box with Ok.
    EXPECT_EQ(MessageBox::Show("during start-up", "Error"), MessageBoxResult::Ok);
    EXPECT_EQ(handlerCalls, 0);
    EXPECT_EQ(interception.GetRequests().size(), 1u);
    MessageBox::SetHandler(std::move(previous));
}
