# The Steam client stand-in: the Steamworks names over a local SQLite Workshop and lobby service.
add_library(steam_api STATIC
  platform/steam/AccountStore.cpp
  platform/steam/CallbackDispatcher.cpp
  platform/steam/ChangeCounter.cpp
  platform/steam/ClientEnvironment.cpp
  platform/steam/ContentCopier.cpp
  platform/steam/CrashPoint.cpp
  platform/steam/FaultControl.cpp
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
