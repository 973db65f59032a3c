/*
 * Saves changed entries through UpdateUploaderData and keeps a flag so that the user sees only the
 * first failure's text; later failures return nothing.
 */
#include "uploader/publishing/UploaderDataSaver.h"

#include "uploader/publishing/UploaderData.h"

std::optional<std::string> UploaderDataSaver::Save(const ItemPathsMap& changed) {
    if (changed.empty())
        return std::nullopt;
    return Write(changed);
}

std::optional<std::string> UploaderDataSaver::SaveAtClose(const ItemPathsMap& changed) {
    // Skips the empty check that Save makes, so the file is written even with no changes.
    return Write(changed);
}

std::optional<std::string> UploaderDataSaver::Write(const ItemPathsMap& changed) {
    std::string problem;
    // A failure after the first also returns nothing, the same as a success.
    if (UpdateUploaderData(changed, problem) || m_failureTold)
        return std::nullopt;
    m_failureTold = true;
    return "Could not save the remembered map and preview paths to " + problem;
}
