/*
 * Checks FileSize::Of on an empty file, a file of 1048577 bytes (one more than 1 MiB), and a
 * missing file, which yields nullopt.
 */
#include "platform/os/FileSize.h"

#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

TEST(FileSizeTest, ReportsTheSizeOfAFileThatCanBeOpened) {
    ScratchDirectory scratch;
    EXPECT_EQ(FileSize::Of(scratch.WriteFile("empty", "")), 0u);
    EXPECT_EQ(FileSize::Of(scratch.WriteFile("preview.png", std::string(1048577, 'x'))), 1048577u);
    EXPECT_EQ(FileSize::Of(scratch.Path("missing")), std::nullopt);
}
