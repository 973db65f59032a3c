# Console variables and commands: typed named settings, named actions, and the command text
# that runs them.
#
# The variables and commands declare themselves from static initialisers in units that nothing
# else needs to refer to, which a plain static link would leave out. tessel_console is therefore
# the units' archive linked whole into every program that uses it.
add_library(tessel_console_units STATIC
  engine/Command.cpp
  engine/CommandArgs.cpp
  engine/CommandDeclarations.cpp
  engine/CommandSystem.cpp
  engine/Cvar.cpp
  engine/CvarBase.cpp
  engine/CvarSystem.cpp
  engine/CvarsApplication.cpp
  engine/CvarsOtherSystems.cpp
)
target_link_libraries(tessel_console_units PUBLIC tessel_foundation tessel_events)

add_library(tessel_console INTERFACE)
target_link_libraries(tessel_console INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tessel_console_units>")

tessel_add_test(tessel_console_test
  SOURCES
    tests/engine/ci_stringTest.cpp
    tests/engine/CommandSystemTest.cpp
    tests/engine/ConsoleDeclaredElsewhere.cpp
    tests/engine/CvarSystemTest.cpp
    tests/engine/CvarTest.cpp
  LIBS tessel_console)

tessel_add_fuzzer(fuzz_commands
  SOURCES fuzz/fuzz_commands.cpp
  LIBS tessel_console)
