/*
 * Forwards each toolkit log record to the engine's log as a single line, chosen by level.
 */
#include "wx/WxEngineLog.h"

#include "engine/base/Log.h"

void WxEngineLog::DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) {
    const std::string text = message.utf8_string();
    switch (level) {
        case wxLOG_FatalError:
        case wxLOG_Error:
        case wxLOG_Warning:
            // The message is passed as an argument rather than as the format, so any % in it
            // prints as written.
            LogWarningLine("%s", text);
            break;
        case wxLOG_Message:
        case wxLOG_Status:
        case wxLOG_Info:
            LogLine("%s", text);
            break;
        // Debug, trace, progress and user-defined levels end here and are dropped.
        default:
            break;
    }
}
