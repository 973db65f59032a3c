#include "platform/os/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// Sets TESSEL_UNATTENDED for the test and takes it away afterwards.
class Unattended {
public:
    Unattended() { _putenv_s("TESSEL_UNATTENDED", "1"); }
    ~Unattended() { _putenv_s("TESSEL_UNATTENDED", ""); }
};
}  // namespace

// Without a handler Windows would show its own box; unattended, nothing is shown and the box goes
// to standard error, answered with its first button, whatever handler is installed.
TEST(MessageBoxTest, UnattendedTheBoxGoesToStandardErrorWithItsFirstButton) {
    const Unattended unattended;
    for (const bool withHandler : {false, true}) {
        int handlerCalls = 0;
        MessageBox::Handler previous = MessageBox::SetHandler(
            withHandler ? MessageBox::Handler([&](const std::string&, const std::string&, MessageBoxButtons) {
                ++handlerCalls;
                return MessageBoxResult::Cancel;
            })
                        : MessageBox::Handler());
        testing::internal::CaptureStderr();
        EXPECT_EQ(MessageBox::Show("Could not initialize steam.", "Error", MessageBoxButtons::YesNoCancel),
                  MessageBoxResult::Yes);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Error] Could not initialize steam.\n");
        EXPECT_EQ(handlerCalls, 0);
        MessageBox::SetHandler(std::move(previous));
    }
}
