# Definitions: pooled names, def files, the def reader and writer, and the def registry.
add_library(tessel_defs STATIC
  engine/PooledString.cpp
  engine/StringPool.cpp
)
target_link_libraries(tessel_defs PUBLIC tessel_console tessel_foundation)
