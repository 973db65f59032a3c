# Objects: the reflected class model (TypeInfo, ObjectSystem, Object), typed properties (Port),
# and the engine's registered classes with their port tables.
#
# Every class registers from a static object in engine/RegisteredClasses.cpp, which also defines
# Object::typeInfo: any program that uses objects therefore links that unit, and with it every class.
add_library(tessel_objects STATIC
  engine/Object.cpp
  engine/ObjectDeleter.cpp
  engine/ObjectSystem.cpp
  engine/Port.cpp
  engine/RegisteredClasses.cpp
  engine/TypeInfo.cpp
  engine/font/Font.cpp
  engine/menu/Screen.cpp
  engine/menu/ScreenControllerSplash.cpp
  engine/menu/Widget.cpp
  engine/menu/WidgetButton.cpp
  engine/menu/WidgetCheckBox.cpp
  engine/menu/WidgetComboBox.cpp
  engine/menu/WidgetFlipBookAnim.cpp
  engine/menu/WidgetGroup.cpp
  engine/menu/WidgetImage.cpp
  engine/menu/WidgetImageTile.cpp
  engine/menu/WidgetInputDisplay.cpp
  engine/menu/WidgetLabel.cpp
  engine/menu/WidgetLabelTile.cpp
  engine/menu/WidgetList.cpp
  engine/menu/WidgetMenuItem.cpp
  engine/menu/WidgetProgressBar.cpp
  engine/menu/WidgetSlider.cpp
  engine/menu/WidgetTable.cpp
  engine/menu/WidgetTableList.cpp
  engine/menu/WidgetTypewriterLabel.cpp
)
target_link_libraries(tessel_objects PUBLIC tessel_defs tessel_events tessel_console tessel_foundation)

tessel_add_test(tessel_objects_test
  SOURCES
    tests/engine/ObjectSystemTest.cpp
    tests/engine/ObjectTest.cpp
    tests/engine/PortProbe.cpp
    tests/engine/PortTest.cpp
    tests/engine/RegisteredClassesTest.cpp
    tests/engine/TypeInfoTest.cpp
  LIBS tessel_objects)

tessel_add_fuzzer(fuzz_ports
  SOURCES fuzz/fuzz_ports.cpp tests/engine/PortProbe.cpp
  LIBS tessel_objects)
