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

# A second game process for the two-process lobby tests.
if(NOT TESSEL_FUZZ)
  add_executable(tessel_online_lobby_peer tests/engine/steam/LobbyPeer.cpp)
  target_link_libraries(tessel_online_lobby_peer PRIVATE tessel_online)
endif()

tessel_add_test(tessel_online_test
  SOURCES
    tests/engine/steam/LobbyDataTest.cpp
    tests/engine/steam/LobbyPeerProcess.cpp
    tests/engine/steam/LobbyTest.cpp
    tests/engine/steam/OnlineServiceSteamTest.cpp
    tests/engine/steam/OnlineTestSession.cpp
    tests/engine/steam/SteamResultTextTest.cpp
    tests/engine/steam/SteamWorkshopItemTest.cpp
    tests/engine/steam/SteamWorkshopTest.cpp
    tests/engine/steam/TwoProcessLobbyTest.cpp
  LIBS tessel_online steam_admin)
if(TARGET tessel_online_test)
  target_compile_definitions(tessel_online_test PRIVATE
    TESSEL_LOBBY_PEER_PATH="$<TARGET_FILE:tessel_online_lobby_peer>")
  add_dependencies(tessel_online_test tessel_online_lobby_peer)
endif()

tessel_add_fuzzer(fuzz_lobby_info
  SOURCES fuzz/fuzz_lobby_info.cpp
  LIBS tessel_online)
