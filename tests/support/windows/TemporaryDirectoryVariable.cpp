/*
 * On Windows, TMP names the temporary directory.
 */
#include "tests/support/TemporaryDirectoryVariable.h"

const char* const kTemporaryDirectoryVariable = "TMP";
