#include "platform/os/MessageBox.h"

#include <gtest/gtest.h>

// With no handler the box goes to standard error, the system having no box of its own.
TEST(MessageBoxTest, WithoutAHandlerTheBoxIsAnsweredWithItsFirstButton) {
    MessageBox::Handler previous = MessageBox::SetHandler(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBox::Show("Could not initialize steam.", "Error", MessageBoxButtons::YesNoCancel),
              MessageBoxResult::Yes);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Error] Could not initialize steam.\n");
    MessageBox::SetHandler(std::move(previous));

    EXPECT_EQ(MessageBox::GetDefaultResult(MessageBoxButtons::Ok), MessageBoxResult::Ok);
    EXPECT_EQ(MessageBox::GetDefaultResult(MessageBoxButtons::OkCancel), MessageBoxResult::Ok);
    EXPECT_EQ(MessageBox::GetDefaultResult(MessageBoxButtons::YesNo), MessageBoxResult::Yes);
}
