# The options of the release build tree (build/release), shared by the run and the test command so
# that the second finds the first's build up to date instead of compiling everything again.
# Line tables are enough for the traces of a failed test or a sanitizer report, and cost a third
# less compile time than full debug information. Sourced, not run.
lines_only=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
release_options=(-DTESSEL_WERROR=ON "${lines_only[@]}")
