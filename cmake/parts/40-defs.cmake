# Definitions: pooled names, def files, the def reader and writer, and the def registry.
add_library(tessel_defs STATIC
  engine/Def.cpp
  engine/DefFile.cpp
  engine/DefNameIndex.cpp
  engine/DefReader.cpp
  engine/DefSystem.cpp
  engine/DefWriter.cpp
  engine/PooledString.cpp
  engine/StringPool.cpp
)
target_link_libraries(tessel_defs PUBLIC tessel_console tessel_foundation tessel_os)

tessel_add_test(tessel_defs_test
  SOURCES
    tests/engine/DefReaderTest.cpp
    tests/engine/DefSystemTest.cpp
    tests/engine/DefWriterTest.cpp
    tests/engine/StringPoolTest.cpp
  LIBS tessel_defs tessel_test_support)

tessel_add_benchmark(bench_defs
  SOURCES bench/DefSystemBenchmark.cpp
  LIBS tessel_defs)

tessel_add_fuzzer(fuzz_defs
  SOURCES fuzz/fuzz_defs.cpp
  LIBS tessel_defs)
