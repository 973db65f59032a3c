#include "tests/support/ProcessEnvironment.h"

#include "platform/os/windows/WideText.h"

#include <cstdlib>

namespace ProcessEnvironment {

const char* const kTemporaryDirectoryVariable = "TMP";

// _wputenv_s changes the C runtime's copy (which getenv reads) and the process's own (which
// children inherit) together; an empty value removes the variable.
void Set(const std::string& name, const std::string& value) {
    _wputenv_s(WideFromUtf8(name).c_str(), WideFromUtf8(value).c_str());
}

void Remove(const std::string& name) {
    _wputenv_s(WideFromUtf8(name).c_str(), L"");
}

}  // namespace ProcessEnvironment
