# The whole program under measurement: start-up, idle processor use and a large publish through
# the real window (bench/ProgramBenchmark.cpp, run by scripts/bench-program.sh). A plain program
# printing figures, not a test.
if(TESSEL_BENCH AND NOT TESSEL_FUZZ)
  add_executable(bench_program bench/ProgramBenchmark.cpp)
  target_link_libraries(bench_program PRIVATE tessel_app steam_admin)
endif()
