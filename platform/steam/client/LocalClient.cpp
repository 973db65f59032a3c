// LocalClient.cpp: starting and ending the session, and one run of the callback dispatch.
#include "platform/steam/client/LocalClient.h"

#include "platform/steam/base/StandInLog.h"
#include "platform/steam/client/ClientEnvironment.h"
#include "platform/steam/store/NotificationStore.h"
#include "platform/steam/store/ProcessIdentity.h"
#include "platform/steam/store/SessionStore.h"
#include "platform/steam/store/StoreFile.h"
#include "platform/steam/store/WorkshopStore.h"
#include "platform/steam/workshop/StagingArea.h"

#include <cstdlib>

namespace steamlocal {

namespace {

// True only while RunCallbacks is inside its run. Stop reads it to put off destroying the client
// that Poll may still be using, and RunCallbacks reads it to refuse a nested run started from a
// callback.
bool g_inRun = false;

// Notification records other processes may post, with their sizes; anything else is ignored.
bool IsWellFormed(const StoredNotification& notification) {
    // Records arrive as raw bytes and are handed on as the struct named by their callback id, so
    // each accepted id must carry exactly that struct's size. An id not listed returns false, and
    // Poll skips that record.
    switch (notification.callbackId) {
        case ItemInstalled_t::k_iCallback:
            return notification.record.size() == sizeof(ItemInstalled_t);
        case LobbyChatUpdate_t::k_iCallback:
            return notification.record.size() == sizeof(LobbyChatUpdate_t);
        case LobbyChatMsg_t::k_iCallback:
            return notification.record.size() == sizeof(LobbyChatMsg_t);
        case LobbyDataUpdate_t::k_iCallback:
            return notification.record.size() == sizeof(LobbyDataUpdate_t);
        case LobbyGameCreated_t::k_iCallback:
            return notification.record.size() == sizeof(LobbyGameCreated_t);
        case GameLobbyJoinRequested_t::k_iCallback:
            return notification.record.size() == sizeof(GameLobbyJoinRequested_t);
        default:
            return false;
    }
}

// A store opens for writing only when both its folder (for the journal) and its database may be written.
bool IsWritable(const std::string& directory, const std::string& database) {
    return StoreFile::IsWritable(directory) && StoreFile::IsWritable(database);
}

}  // namespace

// The one running session lives in this function-local static. Instance, Start, Stop and
// RunCallbacks all reach it through here.
std::unique_ptr<LocalClient>& LocalClient::Current() {
    static std::unique_ptr<LocalClient> current;
    return current;
}

// Set by a Stop that arrives during a run. RunCallbacks clears it and acts on it once g_inRun is
// false again.
bool& LocalClient::StopRequested() {
    static bool requested = false;
    return requested;
}

LocalClient* LocalClient::Instance() {
    return Current().get();
}

// The client goes into Current only after Open succeeds. When Open fails, the partly opened client
// is destroyed here and Instance stays null.
bool LocalClient::Start(std::string* why) {
    if (Current())
        return true;
    std::unique_ptr<LocalClient> client(new LocalClient());
    std::string problem;
    if (!client->Open(problem)) {
        ReportLine("SteamAPI_Init failed: " + problem);
        if (why != nullptr)
            *why = problem;
        return false;
    }
    Current() = std::move(client);
    return true;
}

void LocalClient::Stop() {
    if (!Current())
        return;
    // Resetting now would destroy the client while Poll is running on it. The flag makes
    // RunCallbacks call Stop again after the run ends.
    if (g_inRun) {
        StopRequested() = true;
        return;
    }
    // The reset runs the destructor first. Only after that are the dispatcher's answers dropped
    // and the fault queue cleared.
    Current().reset();
    CallbackDispatcher::Get().DropAnswers();
    FaultControl::Get().Clear();
}

LocalClient::~LocalClient() {
    // The worker is stopped before the session is ended, so no upload job is left running for a
    // session that is already over. m_session stays 0 when Open never registered one.
    m_worker.Stop();
    if (m_session != 0)
        SessionStore(m_store).End(m_session, m_account.id);
}

// Does nothing when no session exists or when called from inside a run. BeginRun is called even
// with a stop pending, but Poll is skipped in that case.
void LocalClient::RunCallbacks() {
    LocalClient* client = Instance();
    if (client == nullptr || g_inRun)
        return;
    g_inRun = true;
    CallbackDispatcher& dispatcher = CallbackDispatcher::Get();
    dispatcher.BeginRun();
    if (!StopRequested())
        client->Poll();
    g_inRun = false;
    // Stop now sees g_inRun false, so this call really destroys the session.
    if (StopRequested()) {
        StopRequested() = false;
        Stop();
    }
}

// Checks run in a fixed order: app id, store, writability, account, faults, and then cleanup and
// registration. The missing-store case is handled before the writability test, so an absent store
// gets the setup hint rather than a permission message.
bool LocalClient::Open(std::string& problem) {
    const std::optional<AppId_t> app = ClientEnvironment::AppId(problem);
    if (!app)
        return false;
    m_app = *app;
    const std::string directory = ClientEnvironment::DataDirectory();
    const std::string setUpHint = "; set it up with: brix-steam setup-account <account id> <persona name>";
    bool missing = false;
    const bool opened = m_store.Open(directory, false, &missing);
    if (!opened && missing) {
        problem = "the local Steam client is not set up in " + directory + setUpHint;
        return false;
    }
    // Every session writes to the store, so a store that cannot be written is refused here,
    // with its cause, rather than by whichever write comes first.
    if (!IsWritable(directory, m_store.PathOf("store.db"))) {
        problem = "the local Steam client's store in " + directory +
                  " cannot be written; check the permissions of the folder and of its store.db";
        return false;
    }
    if (!opened) {
        problem = "cannot open the local Steam client's store in " + directory;
        return false;
    }
    const std::optional<AccountID_t> chosen = ClientEnvironment::AccountOverride(problem);
    if (!problem.empty())
        return false;
    AccountStore accounts(m_store);
    // An override wins over the store's default. With no override and no default, accountId is
    // empty, so the lookup is skipped and the message reads "no account is set up in".
    const std::optional<AccountID_t> accountId = chosen ? chosen : accounts.DefaultAccount();
    const std::optional<AccountRecord> account = accountId ? accounts.Find(*accountId) : std::nullopt;
    if (!account) {
        // A lookup that failed on damaged pages finds no account either; say which it was.
        const std::string damage = m_store.Damage();
        if (!damage.empty())
            problem = m_store.PathOf("store.db") + " is damaged: " + damage;
        else
            problem = (accountId ? "account " + std::to_string(*accountId) + " is not set up in "
                                 : "no account is set up in ") +
                      directory + setUpHint;
        return false;
    }
    m_account = *account;
    const char* faults = std::getenv("BRIX_STEAM_FAULTS");
    if (faults != nullptr && !FaultControl::Get().Parse(faults)) {
        problem = "BRIX_STEAM_FAULTS is malformed";
        return false;
    }

    WorkshopStore workshop(m_store);
    // Leftover staging and ended sessions are cleared before this process registers its own
    // session.
    StagingArea(m_store).RemoveLeftovers(workshop);
    SessionStore sessions(m_store);
    sessions.RemoveEnded();
    const std::optional<std::int64_t> session = sessions.Begin(ProcessIdentity::Current(), m_account.id, m_app);
    if (!session) {
        problem = "cannot register this process in the store";
        return false;
    }
    m_session = *session;
    // The worker starts last. If it fails, m_session is already set, so the destructor run by
    // Start's failure path ends the session again.
    if (!m_worker.Start(directory)) {
        problem = "cannot start the upload worker";
        return false;
    }
    return true;
}

// HasNews gates the whole poll, so a run with no store change does no lookups. The account is
// refreshed before notifications, so a sign-out takes effect before they are delivered.
void LocalClient::Poll() {
    if (!m_store.HasNews())
        return;
    RefreshAccount();
    NotificationStore notifications(m_store);
    std::vector<StoredNotification> waiting = notifications.Fetch(m_session);
    if (waiting.empty())
        return;
    // The whole fetched batch is dropped, up to its last sequence, before any of it is delivered.
    // A stop partway through the batch therefore does not fetch those notifications again in a
    // later session.
    notifications.Drop(m_session, waiting.back().sequence);
    for (StoredNotification& notification : waiting) {
        // Once a stop is requested, the rest of the batch is not delivered.
        if (StopRequested())
            return;
        if (IsWellFormed(notification))
            CallbackDispatcher::Get().Notify(notification.callbackId, notification.record.data());
    }
}

// When the account row is gone, the last known record is kept but marked signed out.
void LocalClient::RefreshAccount() {
    const std::optional<AccountRecord> account = AccountStore(m_store).Find(m_account.id);
    if (account)
        m_account = *account;
    else
        m_account.signedIn = false;
}

}  // namespace steamlocal
