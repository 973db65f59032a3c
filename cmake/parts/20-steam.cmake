# The Steam client stand-in: the Steamworks names over a local SQLite Workshop and lobby service.
add_library(steam_api STATIC
  platform/steam/AccountStore.cpp
  platform/steam/CallbackDispatcher.cpp
  platform/steam/ChangeCounter.cpp
  platform/steam/ClientEnvironment.cpp
  platform/steam/ContentCopier.cpp
  platform/steam/CrashPoint.cpp
  platform/steam/FaultControl.cpp
  platform/steam/FileCopyQueue.cpp
  platform/steam/ItemInstaller.cpp
  platform/steam/ItemSubmission.cpp
  platform/steam/LobbyStore.cpp
  platform/steam/LocalClient.cpp
  platform/steam/LocalSteamApps.cpp
  platform/steam/LocalSteamFriends.cpp
  platform/steam/LocalSteamMatchmaking.cpp
  platform/steam/LocalSteamUGC.cpp
  platform/steam/LocalSteamUser.cpp
  platform/steam/LocalSteamUtils.cpp
  platform/steam/NotificationStore.cpp
  platform/steam/ProcessIdentity.cpp
  platform/steam/SessionStore.cpp
  platform/steam/StagingArea.cpp
  platform/steam/StandInLog.cpp
  platform/steam/SteamApi.cpp
  platform/steam/Store.cpp
  platform/steam/StoreStatement.cpp
  platform/steam/StoreTransaction.cpp
  platform/steam/UploadWorker.cpp
  platform/steam/WorkshopStore.cpp
)
target_link_libraries(steam_api PUBLIC SQLite::SQLite3 Threads::Threads)

# brix-steam: the admin program of the local client (accounts, items, subscriptions, reset).
add_library(steam_admin STATIC platform/steam/admin/SteamAdmin.cpp)
target_link_libraries(steam_admin PUBLIC steam_api)
add_executable(brix-steam platform/steam/admin/main.cpp)
target_link_libraries(brix-steam PRIVATE steam_admin)

# Tests: the surface and the service, in one process and with a second process.
add_executable(steam_test_peer tests/platform/steam/SteamTestPeer.cpp)
target_link_libraries(steam_test_peer PRIVATE steam_api)
tessel_add_test(steam_api_test
  SOURCES
    tests/platform/steam/AdminTest.cpp
    tests/platform/steam/CallResultTest.cpp
    tests/platform/steam/FaultsTest.cpp
    tests/platform/steam/MatchmakingTest.cpp
    tests/platform/steam/PeerProcess.cpp
    tests/platform/steam/SessionTest.cpp
    tests/platform/steam/SteamTestSession.cpp
    tests/platform/steam/TwoProcessTest.cpp
    tests/platform/steam/WorkshopTest.cpp
  LIBS steam_admin)
if(TARGET steam_api_test)
  target_compile_definitions(steam_api_test PRIVATE STEAM_TEST_PEER_PATH="$<TARGET_FILE:steam_test_peer>")
  add_dependencies(steam_api_test steam_test_peer)
endif()

tessel_add_benchmark(bench_steam SOURCES bench/SteamBenchmark.cpp LIBS steam_api)
tessel_add_fuzzer(fuzz_steam_faults SOURCES fuzz/fuzz_steam_faults.cpp LIBS steam_api)
