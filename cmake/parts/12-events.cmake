# Events: typed multicast events, delegates and the receivers whose connections end with them.
add_library(tessel_events STATIC
  engine/EventReceiver.cpp
)
target_link_libraries(tessel_events PUBLIC tessel_foundation)

tessel_add_test(tessel_events_test
  SOURCES tests/engine/EventTest.cpp tests/engine/EventAllocationTest.cpp
  LIBS tessel_events)

# Event raise beside a plain loop over delegates and boost::signals2 (header-only).
if(TESSEL_BENCH AND NOT TESSEL_FUZZ)
  find_package(Boost 1.74 REQUIRED)
  tessel_add_benchmark(bench_events
    SOURCES bench/EventBenchmark.cpp
    LIBS tessel_events Boost::headers)
endif()
