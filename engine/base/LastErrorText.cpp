/*
 * Hands back the platform `LastError` text for the most recent failure.
 */
#include "engine/base/LastErrorText.h"

#include "platform/os/LastError.h"

std::string GetLastErrorText() {
    return LastError::GetText();
}
