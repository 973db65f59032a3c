# Application manager and engine timer: the engine's link to the window system (GTK 3) and its
# tick clock.
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)

add_library(tessel_app_manager STATIC
  app/ApplicationManager.cpp
  app/ApplicationManagerGtk.cpp
  app/Timer.cpp
)
target_link_libraries(tessel_app_manager PUBLIC tessel_console tessel_events tessel_engine_globals tessel_os PkgConfig::GTK3)

# The main window's icon is the toolkit windows' picture, compiled in as bytes.
set(app_icon_png ${CMAKE_SOURCE_DIR}/wx/ProgramIcon.png)
set(app_icon_inc ${CMAKE_BINARY_DIR}/generated/app/ProgramIconData.inc)
file(READ ${app_icon_png} app_icon_hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," app_icon_bytes "${app_icon_hex}")
file(CONFIGURE OUTPUT ${app_icon_inc} CONTENT "${app_icon_bytes}\n")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${app_icon_png})
target_include_directories(tessel_app_manager PRIVATE ${CMAKE_BINARY_DIR}/generated)

# The manager and timer read the entry point's globals; tests/app/EntryPointGlobals.cpp stands in
# for the program's entry point.
tessel_add_test(tessel_app_manager_test
  SOURCES
    tests/app/ApplicationManagerTest.cpp
    tests/app/ApplicationManagerGtkTest.cpp
    tests/app/EntryPointGlobals.cpp
    tests/app/TimerTest.cpp
  LIBS tessel_app_manager)

# Without a display: a process of its own, since GTK opens its display once per process.
tessel_add_test(tessel_app_manager_no_display_test
  SOURCES
    tests/app/ApplicationManagerGtkNoDisplayTest.cpp
    tests/app/EntryPointGlobals.cpp
  LIBS tessel_app_manager)
