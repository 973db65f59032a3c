# The application core: start-up, the main loop, shut-down, and the program itself.
add_library(tessel_app STATIC
  app/EngineLifetime.cpp
  app/MainLoop.cpp
  app/QuitSignals.cpp
)
# The toolkit shell's uploader tool creates its window through a function the uploader defines,
# so the two archives refer to each other and are searched together.
target_link_libraries(tessel_app PUBLIC
  "$<LINK_GROUP:RESCAN,tessel_uploader,tessel_wx>" tessel_online tessel_objects tessel_defs tessel_console
  tessel_app_manager tessel_engine_globals tessel_foundation tessel_os)

add_executable(brix-workshop-uploader app/Main.cpp)
target_link_libraries(brix-workshop-uploader PRIVATE tessel_app)

tessel_add_test(tests_app
  SOURCES tests/app/SplitCommandLineTest.cpp
  LIBS tessel_app tessel_test_support)

# The whole program in a test's own process, against a fresh local Workshop.
if(TESSEL_TESTS AND NOT TESSEL_FUZZ)
  add_library(tessel_test_program STATIC tests/app/ProgramFixture.cpp)
  target_link_libraries(tessel_test_program PUBLIC tessel_app steam_admin tessel_test_support GTest::gtest)
endif()

tessel_add_test(tests_program
  SOURCES tests/app/ProgramLifetimeTest.cpp
  LIBS tessel_test_program)

tessel_add_test(tests_uploader_window
  SOURCES tests/uploader/UploaderWindowTest.cpp
  LIBS tessel_test_program)
