// NotificationCatcher.h: records every notification of one kind, for tests.
#pragma once

#include "steam/steam_api.h"

#include <vector>

template <class Record>
struct NotificationCatcher {
    CCallback<NotificationCatcher, Record> callback{this, &NotificationCatcher::OnNotification};
    std::vector<Record> records;

    void OnNotification(Record* record) { records.push_back(*record); }
};
