# Operating-system services: small classes over the system calls the engine needs.
add_library(tessel_os STATIC
  platform/os/Debugger.cpp
  platform/os/Directory.cpp
  platform/os/FileAttributes.cpp
  platform/os/FileCopy.cpp
  platform/os/FileSize.cpp
  platform/os/FileWriter.cpp
  platform/os/LastError.cpp
  platform/os/MessageBox.cpp
  platform/os/PerformanceCounter.cpp
  platform/os/TemporaryDirectory.cpp
  platform/os/WorkingDirectory.cpp
)

tessel_add_test(tessel_os_test
  SOURCES
    tests/platform/os/DebuggerTest.cpp
    tests/platform/os/DirectoryTest.cpp
    tests/platform/os/FileAttributesTest.cpp
    tests/platform/os/FileCopyTest.cpp
    tests/platform/os/FileSizeTest.cpp
    tests/platform/os/FileWriterTest.cpp
    tests/platform/os/LastErrorTest.cpp
    tests/platform/os/MessageBoxTest.cpp
    tests/platform/os/PerformanceCounterTest.cpp
    tests/platform/os/TemporaryDirectoryTest.cpp
    tests/platform/os/WorkingDirectoryTest.cpp
  LIBS tessel_os)
