/*
 * Stops this process until the parent sends SIGCONT through Resume.
 */
#include "tests/support/StopUntilResumed.h"

#include <csignal>

void StopUntilResumed() {
    std::raise(SIGSTOP);
}
