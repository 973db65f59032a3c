// Listing folders named in the forms only Windows has.
#include "engine/base/ListDirectory.h"

#include "engine/base/Paths.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

// A folder in the literal "\\?\" form (how a path longer than 260 characters reaches the system)
// is listed with "\" after it, the only separator that form knows; the entries keep the form.
TEST(ListDirectoryWindowsTest, AFolderInTheLiteralFormIsListedInThatForm) {
    ScratchDirectory scratch(ScratchDirectory::Enter::Yes);
    std::filesystem::create_directory("maps");
    scratch.WriteFile("maps/a.map", "x");
    std::string folder = "\\\\?\\" + std::filesystem::absolute("maps").string();
    for (char& ch : folder) {
        ch = ch == '/' ? '\\' : ch;
    }

    const std::vector<ListDirectoryEntry> entries = ListDirectory(folder, 0, "");

    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].path, folder + "\\a.map");
    EXPECT_TRUE(IsAbsolutePath(entries[0].path));
}
