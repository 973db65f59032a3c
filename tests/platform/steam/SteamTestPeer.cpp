// SteamTestPeer.cpp: a second process for the two-process tests of the Steam stand-in.
//
// Runs one scripted role, named by its first argument, and prints one line per event on standard
// output for the test to wait on. Exit status 0 when the role completed, 1 otherwise.
//   publish <title> <visibility> <preview> <content folder>   prints "item <id>"
//   submit <item id> <preview> <content folder>                prints "result <EResult>"; a "-"
//                        leaves the preview or the content as the item has it
//   join <lobby id>      joins, prints "entered <response>" and "info <lobby data>", sends the chat
//                        message "hi from peer", waits for the game to start ("game <server id>"),
//                        leaves
//   join-and-vanish <lobby id>   joins, prints "entered <response>", ends without leaving
//   wait-install         prints "installed <item id>" at the first ItemInstalled_t
#include "steam/steam_api.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

struct Peer {
    CCallResult<Peer, CreateItemResult_t> createCall;
    CCallResult<Peer, SubmitItemUpdateResult_t> submitCall;
    CCallResult<Peer, LobbyEnter_t> enterCall;
    CCallback<Peer, LobbyGameCreated_t> gameCreated{this, &Peer::OnGameCreated};
    CCallback<Peer, ItemInstalled_t> installed{this, &Peer::OnInstalled};
    bool done = false;
    bool failed = false;
    PublishedFileId_t item = 0;
    int result = 0;
    LobbyEnter_t enter{};

    void OnCreated(CreateItemResult_t* answer, bool) {
        item = answer->m_nPublishedFileId;
        failed = answer->m_eResult != k_EResultOK;
        done = true;
    }
    void OnSubmitted(SubmitItemUpdateResult_t* answer, bool) {
        result = answer->m_eResult;
        done = true;
    }
    void OnEntered(LobbyEnter_t* answer, bool ioFailure) {
        enter = *answer;
        failed = ioFailure;
        done = true;
    }
    void OnGameCreated(LobbyGameCreated_t* created) {
        std::printf("game %llu\n", static_cast<unsigned long long>(created->m_ulSteamIDGameServer));
        done = true;
    }
    void OnInstalled(ItemInstalled_t* notification) {
        std::printf("installed %llu\n", static_cast<unsigned long long>(notification->m_nPublishedFileId));
        done = true;
    }

    bool Wait() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            SteamAPI_RunCallbacks();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::fflush(stdout);
        const bool finished = done;
        done = false;
        return finished && !failed;
    }

    int Submit(PublishedFileId_t id, const char* title, int visibility, const char* preview, const char* content) {
        const AppId_t app = SteamUtils()->GetAppID();
        const UGCUpdateHandle_t update = SteamUGC()->StartItemUpdate(app, id);
        if (title != nullptr)
            SteamUGC()->SetItemTitle(update, title);
        if (visibility >= 0)
            SteamUGC()->SetItemVisibility(update, static_cast<ERemoteStoragePublishedFileVisibility>(visibility));
        if (std::string(preview) != "-")
            SteamUGC()->SetItemPreview(update, preview);
        if (std::string(content) != "-")
            SteamUGC()->SetItemContent(update, content);
        submitCall.Set(SteamUGC()->SubmitItemUpdate(update, "peer update"), this, &Peer::OnSubmitted);
        return Wait() ? result : -1;
    }
};

CSteamID LobbyArgument(const char* text) {
    return CSteamID(std::strtoull(text, nullptr, 10));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || !SteamAPI_Init())
        return 1;
    Peer peer;
    const std::string role = argv[1];
    if (role == "publish" && argc == 6) {
        peer.createCall.Set(SteamUGC()->CreateItem(SteamUtils()->GetAppID(), k_EWorkshopFileTypeCommunity), &peer,
                            &Peer::OnCreated);
        if (!peer.Wait() || peer.Submit(peer.item, argv[2], std::atoi(argv[3]), argv[4], argv[5]) != k_EResultOK)
            return 1;
        std::printf("item %llu\n", static_cast<unsigned long long>(peer.item));
    } else if (role == "submit" && argc == 5) {
        std::printf("result %d\n", peer.Submit(std::strtoull(argv[2], nullptr, 10), nullptr, -1, argv[3], argv[4]));
    } else if ((role == "join" || role == "join-and-vanish") && argc == 3) {
        const CSteamID lobby = LobbyArgument(argv[2]);
        peer.enterCall.Set(SteamMatchmaking()->JoinLobby(lobby), &peer, &Peer::OnEntered);
        if (!peer.Wait())
            return 1;
        std::printf("entered %u\n", peer.enter.m_EChatRoomEnterResponse);
        std::fflush(stdout);
        if (role == "join-and-vanish")
            std::_Exit(0);
        std::printf("info %s\n", SteamMatchmaking()->GetLobbyData(lobby, "info"));
        std::fflush(stdout);
        const std::string message = "hi from peer";
        SteamMatchmaking()->SendLobbyChatMsg(lobby, message.data(), static_cast<int>(message.size()));
        if (!peer.Wait())
            return 1;
        SteamMatchmaking()->LeaveLobby(lobby);
    } else if (role == "wait-install") {
        std::printf("ready\n");
        std::fflush(stdout);
        if (!peer.Wait())
            return 1;
    } else {
        return 1;
    }
    std::fflush(stdout);
    SteamAPI_Shutdown();
    return 0;
}
