# Engine foundations: logging and assertions, formatting, the tokenizer, string and file
# utilities, and the resource file handles.
add_library(tessel_foundation STATIC
  engine/Format.cpp
  engine/Log.cpp
  engine/LogCapture.cpp
)
target_link_libraries(tessel_foundation PUBLIC tessel_os PkgConfig::FMT)
