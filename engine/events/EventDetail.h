// detail::EventDetail: the connection storage behind every Event of one delegate type.
//
// Connections live in groups by priority (higher priorities are called first); within a group
// they are called in the order they were made, and no two hold equal delegates. Each connection
// made for a receiver is also listed in that receiver, so whichever of the two dies first removes
// the connection from the other.
//
// A raise calls the connections as they were when it reached each group: a connection added to
// that group meanwhile waits for the next raise, while one removed meanwhile (by Disconnect, or
// because its receiver was destroyed) is skipped, so a destroyed receiver is never called. Removal
// during a raise only empties the entry; the entries are erased when the outermost raise ends. The
// raise walks the live arrays by index and never allocates. An event destroyed by one of its own
// handlers leaves its storage to the raise under way, which frees it when it ends.
//
// Single-threaded: main thread only, no locks. Raising re-entrantly is supported.
#pragma once

#include "engine/base/Log.h"
#include "engine/events/EventBase.h"
#include "engine/events/EventReceiver.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace detail {

template <class DelegateType>
class EventDetail : public EventBase {
public:
    EventDetail() = default;
    EventDetail(const EventDetail&) = delete;
    EventDetail& operator=(const EventDetail&) = delete;

    ~EventDetail() override {
        DisconnectAll();
        if (m_storage != nullptr && m_storage->raiseDepth > 0) {
            // The raise in progress frees the storage when it unwinds.
            m_storage->orphaned = true;
            static_cast<void>(m_storage.release());
        }
    }

    // Connects delegate on behalf of receiver (may be null: then the connection lives as long as
    // the event). Connecting a delegate already present at that priority does nothing, whatever
    // the receiver; the first receiver stays recorded.
    void Connect(EventReceiver* receiver, const DelegateType& delegate, int priority = 0) {
        ASSERT_OR_RETURN(delegate);
        Group& group = FindOrAddGroup(priority);
        for (const Connection& connection : group.connections) {
            if (connection.delegate == delegate) {
                return;
            }
        }
        group.connections.push_back(Connection{receiver, delegate});
        if (receiver != nullptr) {
            receiver->AddEvent(this);
        }
    }

    // Removes every connection equal to delegate from every group, whatever receiver it was made
    // for; each is unlinked from the receiver recorded with it. The receiver argument names the
    // caller and is not needed for that. Safe from inside a handler this event is calling.
    void Disconnect(EventReceiver* /*receiver*/, const DelegateType& delegate) {
        if (m_storage == nullptr || !delegate) {
            return;
        }
        for (auto group = m_storage->groups.rbegin(); group != m_storage->groups.rend(); ++group) {
            std::vector<Connection>& connections = (*group)->connections;
            for (std::size_t i = connections.size(); i-- > 0;) {
                if (connections[i].delegate == delegate) {
                    if (connections[i].receiver != nullptr) {
                        connections[i].receiver->RemoveEvent(this);
                    }
                    Remove(connections, i);
                }
            }
        }
    }

    void DisconnectReceiver(EventReceiver* receiver) override {
        if (m_storage == nullptr || receiver == nullptr) {
            return;
        }
        for (const std::unique_ptr<Group>& group : m_storage->groups) {
            for (std::size_t i = group->connections.size(); i-- > 0;) {
                if (group->connections[i].receiver == receiver) {
                    Remove(group->connections, i);
                }
            }
        }
    }

    void DisconnectAll() override {
        if (m_storage == nullptr) {
            return;
        }
        for (const std::unique_ptr<Group>& group : m_storage->groups) {
            for (Connection& connection : group->connections) {
                if (connection.receiver != nullptr) {
                    connection.receiver->RemoveEvent(this);
                }
            }
        }
        if (m_storage->raiseDepth == 0) {
            m_storage.reset();
            return;
        }
        for (const std::unique_ptr<Group>& group : m_storage->groups) {
            for (Connection& connection : group->connections) {
                connection = Connection{};
            }
        }
        m_storage->hasRemoved = true;
    }

    // The number of connections, over all priorities.
    std::size_t GetConnectionCount() const {
        std::size_t count = 0;
        if (m_storage != nullptr) {
            for (const std::unique_ptr<Group>& group : m_storage->groups) {
                count += std::count_if(group->connections.begin(), group->connections.end(),
                                       [](const Connection& connection) { return bool(connection.delegate); });
            }
        }
        return count;
    }

protected:
    // Calls call(delegate) for each connection, groups from the highest priority down, each group
    // in connection order, following the raise rules above.
    template <class Call>
    void CallConnections(Call&& call) {
        Storage* storage = m_storage.get();
        if (storage == nullptr) {
            return;
        }
        RaiseScope scope(storage);
        for (std::size_t g = 0; g < storage->groups.size(); ++g) {
            Group* group = storage->groups[g].get();
            const std::size_t count = group->connections.size();
            for (std::size_t i = 0; i < count; ++i) {
                // Copied, and the array indexed afresh each time: a call may grow the array.
                const DelegateType delegate = group->connections[i].delegate;
                if (delegate) {
                    call(delegate);
                }
            }
            // A call may have added a group of higher priority, which moved this one down.
            while (storage->groups[g].get() != group) {
                ++g;
            }
        }
    }

private:
    // An empty delegate marks a connection removed during a raise, erased when the raise ends.
    struct Connection {
        EventReceiver* receiver = nullptr;
        DelegateType delegate;
    };

    struct Group {
        int priority = 0;
        std::vector<Connection> connections;
    };

    struct Storage {
        std::vector<std::unique_ptr<Group>> groups;  // highest priority first; addresses stable
        int raiseDepth = 0;
        bool hasRemoved = false;
        bool orphaned = false;  // the event is gone; the outermost raise frees this
    };

    // Counts the raises under way; the outermost one tidies up when it ends (also if a handler
    // throws). The common case, nothing to tidy, stays inline.
    class RaiseScope {
    public:
        explicit RaiseScope(Storage* storage) : m_storage(storage) { ++m_storage->raiseDepth; }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        ~RaiseScope() {
            if (--m_storage->raiseDepth == 0 && (m_storage->hasRemoved || m_storage->orphaned)) {
                TidyAfterRaise(m_storage);
            }
        }

    private:
        Storage* m_storage;
    };

    static void TidyAfterRaise(Storage* storage) {
        if (storage->orphaned) {
            delete storage;
            return;
        }
        for (const std::unique_ptr<Group>& group : storage->groups) {
            std::erase_if(group->connections, [](const Connection& connection) { return !connection.delegate; });
        }
        storage->hasRemoved = false;
    }

    Group& FindOrAddGroup(int priority) {
        if (m_storage == nullptr) {
            m_storage = std::make_unique<Storage>();
        }
        std::vector<std::unique_ptr<Group>>& groups = m_storage->groups;
        auto position = std::find_if(groups.begin(), groups.end(), [priority](const std::unique_ptr<Group>& group) {
            return group->priority <= priority;
        });
        if (position == groups.end() || (*position)->priority != priority) {
            auto group = std::make_unique<Group>();
            group->priority = priority;
            position = groups.insert(position, std::move(group));
        }
        return **position;
    }

    // Erases connections[index], or only empties it while a raise is walking the array.
    void Remove(std::vector<Connection>& connections, std::size_t index) {
        if (m_storage->raiseDepth > 0) {
            connections[index] = Connection{};
            m_storage->hasRemoved = true;
        } else {
            connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    std::unique_ptr<Storage> m_storage;
};

}  // namespace detail
