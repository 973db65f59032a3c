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

tessel_add_test(tessel_foundation_test
  SOURCES
    tests/engine/EndsWithTest.cpp
    tests/engine/ExplodeTest.cpp
    tests/engine/FormatTest.cpp
    tests/engine/ListDirectoryTest.cpp
    tests/engine/LogTest.cpp
    tests/engine/ParserTest.cpp
    tests/engine/PathsTest.cpp
    tests/engine/ResourceFileTest.cpp
    tests/engine/TrimTest.cpp
    tests/engine/Utf8ReaderTest.cpp
    tests/engine/WholeFileTest.cpp
    tests/engine/WildcardsTest.cpp
  LIBS tessel_foundation)

tessel_add_benchmark(bench_parser
  SOURCES bench/ParserBenchmark.cpp
  LIBS tessel_foundation)

tessel_add_fuzzer(fuzz_parser SOURCES fuzz/fuzz_parser.cpp LIBS tessel_foundation)
tessel_add_fuzzer(fuzz_wildcard SOURCES fuzz/fuzz_wildcard.cpp LIBS tessel_foundation)
tessel_add_fuzzer(fuzz_utf8 SOURCES fuzz/fuzz_utf8.cpp LIBS tessel_foundation)
