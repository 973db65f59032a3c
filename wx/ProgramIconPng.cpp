#include "wx/ProgramIconPng.h"

namespace {

// Generated at configure time from wx/ProgramIcon.png.
const unsigned char kProgramIconPng[] = {
#include "wx/ProgramIconData.inc"
};

}  // namespace

std::span<const unsigned char> ProgramIconPng() {
    return kProgramIconPng;
}
