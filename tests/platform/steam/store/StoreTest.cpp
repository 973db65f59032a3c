// Tests of the store on disk: databases it must not take for its own. The folders other users could
// tamper with, the privacy of what it writes and the change counter's file differ by system: see
// posix/ and windows/.
#include "tests/platform/steam/store/StoreTest.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

struct Damage {
    const char* name;
    std::function<void(const std::string& database)> apply;
    const char* says;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// A store.db that exists but cannot be read as the store's stops every start with a message that
// names it; it is never taken for a new store, so stored content is never removed as leftovers.
class BrokenDatabaseTest : public StoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(BrokenDatabaseTest, IsReportedByNameAndNothingStoredIsRemoved) {
    PublishedFileId_t id = 0;
    const std::string content = PublishedContent(id);
    ASSERT_TRUE(fs::exists(content + "/level.map"));
    const std::string database = m_dataDirectory + "/store.db";
    ASSERT_FALSE(fs::exists(database + "-wal")) << "every connection is closed";
    GetParam().apply(database);

    const std::string message = FailedStart();
    EXPECT_NE(message.find(database), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    EXPECT_EQ(message.find("no account is set up"), std::string::npos) << message;
    EXPECT_NE(Admin({"setup-account", "1", "Alice"}), 0);
    FailedStart();
    EXPECT_TRUE(fs::exists(content + "/level.map"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenDatabaseTest,
    ::testing::Values(Damage{"Empty", [](const std::string& database) { fs::resize_file(database, 0); },
                             "is not the local Steam client's store"},
                      Damage{"NotADatabase",
                             [](const std::string& database) {
                                 std::ofstream(database, std::ios::trunc | std::ios::binary) << std::string(8192, 'x');
                             },
                             "is damaged"},
                      Damage{"DamagedPages",
                             [](const std::string& database) {
                                 std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
                                 const auto size = static_cast<std::size_t>(fs::file_size(database));
                                 file.seekp(4096);
                                 file << std::string(size - 4096, '\xA5');
                             },
                             "is damaged"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
