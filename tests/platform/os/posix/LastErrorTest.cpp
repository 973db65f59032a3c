/*
 * Checks that LastError formats a code as "( code ) system text", and that GetCode and GetText
 * read the current errno.
 */
#include "platform/os/LastError.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(LastErrorTest, DescribesTheCodeInParenthesesBeforeTheSystemText) {
    EXPECT_EQ(LastError::Describe(ENOENT), "( 2 ) No such file or directory");
    EXPECT_EQ(LastError::Describe(EACCES), "( 13 ) Permission denied");
    errno = EEXIST;
    EXPECT_EQ(LastError::GetCode(), EEXIST);
    EXPECT_EQ(LastError::GetText(), "( 17 ) File exists");
}
