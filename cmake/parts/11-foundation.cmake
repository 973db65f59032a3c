# Engine foundations: logging and assertions, formatting, the tokenizer, string and file
# utilities, and the resource file handles.
add_library(tessel_foundation STATIC
  engine/EndsWith.cpp
  engine/Explode.cpp
  engine/Format.cpp
  engine/LastErrorText.cpp
  engine/ListDirectory.cpp
  engine/Log.cpp
  engine/LogCapture.cpp
  engine/Parser.cpp
  engine/Paths.cpp
  engine/ResourceFile.cpp
  engine/Trim.cpp
  engine/Utf8Reader.cpp
  engine/WholeFile.cpp
  engine/Wildcards.cpp
)
target_link_libraries(tessel_foundation PUBLIC tessel_os PkgConfig::FMT)
