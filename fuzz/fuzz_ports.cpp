// fuzz_ports: sets every port type of a probe object from arbitrary text and reads it back.
//
// The first byte picks the port (every type code, one past the last, and the enumeration types
// with their tables); the rest is the text. Any text must parse without a crash, a sanitizer
// report or an assertion, and the text form must settle after one round: the value read back from
// ToText prints the same text again. Enumerations are left out of that check, since a value whose
// bits have no names prints as the text of another value. Messages are captured, not printed.

#include "engine/base/LogCapture.h"
#include "engine/objects/Port.h"
#include "engine/objects/TypeInfo.h"
#include "tests/engine/objects/PortProbe.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<TypeInfo> type = PortProbe::Register();
    static const std::vector<std::shared_ptr<Port>> ports = type->GetAllPorts();
    if (size == 0) {
        return 0;
    }
    const Port& port = *ports[data[0] % ports.size()];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    LogCapture capture;
    PortProbe probe;
    port.SetFromText(probe, text);
    const std::string printed = port.ToText(probe);
    port.EqualsText(probe, text);

    PortProbe reread;
    port.SetFromText(reread, printed);
    if (!port.IsEnumType() && port.ToText(reread) != printed) {
        std::abort();
    }
    if (!capture.GetAssertions().empty()) {
        std::abort();
    }
    return 0;
}
