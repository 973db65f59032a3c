// The fixture of the program's lifetime tests, shared by those every system runs and the POSIX
// signal ones (tests/app/posix).
#pragma once

#include "tests/app/ProgramFixture.h"

#include <filesystem>

class ProgramLifetimeTest : public ProgramFixture {
protected:
    static bool DataFileWritten() { return std::filesystem::exists("BrixWorkshopUploaderData.txt"); }
};
