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
