#include "engine/base/ResourceFolder.h"

#include "engine/base/Paths.h"
#include "tests/support/ScratchDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The candidates with "/" between names, as on every system they name the same places.
std::vector<std::string> NormalCandidates(const std::string& name, const std::string& executablePath) {
    std::vector<std::string> candidates = ResourceFolder::Candidates(name, executablePath);
    for (std::string& candidate : candidates)
        candidate = NormalizePathSeparators(candidate);
    return candidates;
}
}  // namespace

TEST(ResourceFolderTest, LooksBesideTheProgramThenInItsInstalledDataThenInTheWorkingDirectory) {
    ScratchDirectory directory{ScratchDirectory::Enter::Yes};
    EXPECT_THAT(
        NormalCandidates("xrc", "/opt/brix/bin/brix-workshop-uploader"),
        ElementsAre("/opt/brix/bin/xrc", "/opt/brix/share/brix-workshop-uploader/xrc", MakeAbsolutePath("xrc")));
    // An executable at the root: the data folder's ".." stops there.
    EXPECT_THAT(NormalCandidates("def", "/brix-workshop-uploader"),
                ElementsAre("/def", "/share/brix-workshop-uploader/def", MakeAbsolutePath("def")));
    // Where the system cannot tell the executable's place, only the working directory is left.
    EXPECT_THAT(NormalCandidates("def", ""), ElementsAre(MakeAbsolutePath("def")));
}

TEST(ResourceFolderTest, AMissingFolderIsAProblemNamingEveryPlaceLookedAt) {
    ScratchDirectory directory{ScratchDirectory::Enter::Yes};
    std::string problem;
    EXPECT_EQ(ResourceFolder::Find("xrc", problem), std::nullopt);
    EXPECT_THAT(problem, HasSubstr("The \"xrc\" folder is missing: it was looked for in "));
    for (const std::string& candidate : ResourceFolder::Candidates("xrc", "")) {
        EXPECT_THAT(problem, HasSubstr(" and " + candidate + "."));
    }

    // A file of that name is no folder.
    directory.WriteFile("xrc", "");
    EXPECT_EQ(ResourceFolder::Find("xrc", problem), std::nullopt);

    std::filesystem::create_directory("def");
    problem.clear();
    const std::optional<std::string> found = ResourceFolder::Find("def", problem);
    ASSERT_TRUE(found);
    EXPECT_EQ(NormalizePathSeparators(*found), MakeAbsolutePath("def"));
    EXPECT_EQ(problem, "");
}
