/*
 * Walks a slash-separated relative path below a root, making and checking each folder in turn and
 * stopping at the first failure.
 */
#include "platform/steam/store/PrivateFolder.h"

#include "platform/steam/base/StandInLog.h"

namespace steamlocal {

bool PrivateFolder::Make(const std::string& root, const std::string& relative) {
    std::string path = root;
    std::size_t start = 0;
    while (start < relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string::npos)
            end = relative.size();
        // Empty segments from doubled or trailing slashes are skipped: "a//b/" makes root/a, then
        // root/a/b.
        if (end > start) {
            path += "/" + relative.substr(start, end - start);
            std::string reason;
            if (!MakeOne(path, reason)) {
                ReportLine("cannot create the store folder " + path + ": " + reason);
                return false;
            }
            if (!Check(path))
                return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace steamlocal
