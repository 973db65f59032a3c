// AnswerCatcher.h: catches the answers to one kind of request, for tests.
#pragma once

#include "steam/steam_api.h"

template <class Record>
struct AnswerCatcher {
    CCallResult<AnswerCatcher, Record> call;
    int count = 0;
    Record record{};
    bool ioFailure = false;

    void Bind(SteamAPICall_t handle) { call.Set(handle, this, &AnswerCatcher::OnAnswer); }
    void OnAnswer(Record* answer, bool failed) {
        ++count;
        record = *answer;
        ioFailure = failed;
    }
};
