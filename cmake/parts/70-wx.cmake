# Toolkit shell: the toolkit application and the engine-driven event loop, XRC loading, editor
# tools and frames, the engine's own XRC controls and the program's icon.

# The icon is compiled in as the bytes of its PNG, so it is found wherever the program runs.
set(tessel_icon_png ${CMAKE_SOURCE_DIR}/wx/ProgramIcon.png)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tessel_icon_png})
file(READ ${tessel_icon_png} tessel_icon_hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," tessel_icon_bytes "${tessel_icon_hex}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/wx/ProgramIconData.inc CONTENT "${tessel_icon_bytes}\n")

add_library(tessel_wx STATIC
  wx/EditorTool.cpp
  wx/EditorToolRegistry.cpp
  wx/LoadXrcDirectory.cpp
  wx/ProgramIcon.cpp
  wx/ShowToolkitMessageBox.cpp
  wx/WorkshopUploaderTool.cpp
  wx/WxAssetPathPickerCtrl.cpp
  wx/WxAssetPathPickerCtrlXmlHandler.cpp
  wx/WxEngineLog.cpp
  wx/WxFrame.cpp
  wx/WxGuiWidgetOrderList.cpp
  wx/WxGuiWidgetOrderListXmlHandler.cpp
  wx/WxLocalPathPickerCtrl.cpp
  wx/WxObjectPortEditor.cpp
  wx/WxObjectPortEditorXmlHandler.cpp
  wx/WxRenderWindow.cpp
  wx/WxRenderWindowXmlHandler.cpp
  wx/WxWidgetsApp.cpp
  wx/WxWidgetsEventLoop.cpp
)
target_include_directories(tessel_wx PRIVATE ${CMAKE_BINARY_DIR}/generated)
# The toolkit's headers, definitions and libraries, for this library and everything that links it.
target_include_directories(tessel_wx SYSTEM PUBLIC ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(tessel_wx PUBLIC ${wxWidgets_DEFINITIONS})
target_compile_options(tessel_wx PUBLIC ${wxWidgets_CXX_FLAGS})
target_link_libraries(tessel_wx PUBLIC tessel_engine_globals tessel_events tessel_foundation tessel_os ${wxWidgets_LIBRARIES})

# Window tests: a real toolkit on an X display (ctest runs under scripts/with-display.sh).
tessel_add_test(tessel_wx_test
  SOURCES
    tests/wx/CustomControlsTest.cpp
    tests/wx/EditorToolTest.cpp
    tests/wx/ProgramIconTest.cpp
    tests/wx/UploaderLayoutTest.cpp
    tests/wx/WxFrameTest.cpp
    tests/wx/WxTestEnvironment.cpp
    tests/wx/WxWidgetsAppTest.cpp
    tests/wx/WxWidgetsEventLoopTest.cpp
  LIBS tessel_wx tessel_test_support)
