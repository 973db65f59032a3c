# Online service: the Steam session and callback pump, Workshop queries and items, lobbies.
add_library(tessel_online STATIC
  engine/steam/CreateOnlineService.cpp
  engine/steam/FormatSteamError.cpp
  engine/steam/JoinService.cpp
  engine/steam/LobbyData.cpp
  engine/steam/LobbyDataSteam.cpp
  engine/steam/LobbyInfoReader.cpp
  engine/steam/MultiplayerIDUint64.cpp
  engine/steam/OnlineService.cpp
  engine/steam/OnlineServiceSteam.cpp
  engine/steam/PlayerInfoSteam.cpp
  engine/steam/SteamResultText.cpp
  engine/steam/SteamWorkshop.cpp
  engine/steam/SteamWorkshopItem.cpp
)
target_link_libraries(tessel_online PUBLIC steam_api tessel_console tessel_events tessel_foundation tessel_os)

tessel_add_test(tessel_online_test
  SOURCES
    tests/engine/steam/LobbyDataTest.cpp
    tests/engine/steam/SteamResultTextTest.cpp
  LIBS tessel_online)
