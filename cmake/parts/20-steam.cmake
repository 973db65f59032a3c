# The Steam client stand-in: the Steamworks names over a local SQLite Workshop and lobby service.
add_library(steam_api STATIC
  platform/steam/SteamApi.cpp
)
target_link_libraries(steam_api PUBLIC SQLite::SQLite3 Threads::Threads)
