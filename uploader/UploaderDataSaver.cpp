/*
 * Saves changed item paths and returns a message only for the first failure; on success, on empty
 * input and after that first report it returns nothing.
 */
#include "uploader/UploaderDataSaver.h"

#include "uploader/UploaderData.h"

std::optional<std::string> UploaderDataSaver::Save(const ItemPathsMap& changed) {
    std::string problem;
    if (changed.empty() || UpdateUploaderData(changed, problem) || m_failureTold)
        return std::nullopt;
    m_failureTold = true;
    return "Could not save the remembered map and preview paths to " + problem;
}
