# The process-wide values shared by the main loop and the systems it drives.
add_library(tessel_engine_globals STATIC engine/EngineGlobals.cpp)
