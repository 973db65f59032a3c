// WxEngineLog: passes the toolkit's own log messages on to the engine's log.
//
// Without it the toolkit collects its errors (a layout file that does not parse, an image that
// does not load) and shows them in a modal box at the next idle time. With it they become engine
// log lines like every other report: errors and warnings as warnings, plain messages as lines.
// Debug and trace output of the toolkit is dropped.
#pragma once

#include <wx/log.h>

class WxEngineLog : public wxLog {
protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override;
};
