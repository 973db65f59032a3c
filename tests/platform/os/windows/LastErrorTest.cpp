#include "platform/os/LastError.h"

#include <gtest/gtest.h>
#include <windows.h>

// The texts are the system's own and differ between its languages and versions.
TEST(LastErrorTest, DescribesTheCodeInParenthesesBeforeTheSystemText) {
    const std::string missing = LastError::Describe(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(missing.rfind("( 2 ) ", 0), 0u) << missing;
    EXPECT_GT(missing.size(), 6u);
    EXPECT_NE(missing.back(), '\n');
    SetLastError(ERROR_ALREADY_EXISTS);
    EXPECT_EQ(LastError::GetCode(), ERROR_ALREADY_EXISTS);
    SetLastError(ERROR_ALREADY_EXISTS);
    EXPECT_EQ(LastError::GetText(), LastError::Describe(ERROR_ALREADY_EXISTS));
}
