// ThisProcess: the test program's own process, as a restart test uses it: the path of its
// executable, to run it again as a second process, and an end as sudden as a crash's.
//
// EndAsACrashWould ends the process at once: no destructor, exit handler or test tear-down runs,
// so only what the program saved already survives. POSIX sends the process SIGKILL; Windows, which
// has no such signal, terminates it with a status of its own.
#pragma once

#include <string>

class ThisProcess {
public:
    // The absolute path of the running executable, in UTF-8.
    static std::string ExecutablePath();

    [[noreturn]] static void EndAsACrashWould();
    // The status ChildProcess::Wait gives for a process that ended through EndAsACrashWould.
    static int CrashStatus();
};
