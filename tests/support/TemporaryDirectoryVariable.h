// TemporaryDirectoryVariable: the environment variable from which the system takes its temporary
// directory, for tests that point it at a folder of their own: TMPDIR on POSIX, TMP on Windows
// (GetTempPathW reads TMP first).
#pragma once

extern const char* const kTemporaryDirectoryVariable;
