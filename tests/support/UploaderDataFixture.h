// UploaderDataFixture: the fixture of the uploader's data file tests: a fresh working directory,
// where the data file is read and written, and the log captured.
#pragma once

#include "engine/base/LogCapture.h"
#include "tests/support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

class UploaderDataFixture : public ::testing::Test {
public:
    static constexpr const char* kDataFile = "BrixWorkshopUploaderData.txt";

    // The data file's bytes; empty when there is none.
    static std::string ReadDataFile() { return ScratchDirectory::ReadFile(kDataFile); }
    static void WriteDataFile(const std::string& text) { std::ofstream(kDataFile, std::ios::binary) << text; }

protected:
    ScratchDirectory m_directory{ScratchDirectory::Enter::Yes};
    LogCapture m_log;
};
