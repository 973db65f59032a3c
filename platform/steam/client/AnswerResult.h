// AnswerResult.h: where each answer record keeps its outcome, for faults and signed-out answers.
//
// SetAnswerResult writes a result code into the record's outcome field. Records without an EResult
// field (LobbyEnter_t keeps a response code instead, LobbyMatchList_t nothing) report a
// signed-out account through the I/O-failure flag; k_hasEResult tells which is which.
#pragma once

#include "steam/isteammatchmaking.h"
#include "steam/isteamugc.h"

namespace steamlocal {

inline void SetAnswerResult(SteamUGCQueryCompleted_t& record, int result) {
    record.m_eResult = static_cast<EResult>(result);
}
inline void SetAnswerResult(SteamUGCRequestUGCDetailsResult_t& record, int result) {
    record.m_details.m_eResult = static_cast<EResult>(result);
}
inline void SetAnswerResult(CreateItemResult_t& record, int result) {
    record.m_eResult = static_cast<EResult>(result);
}
inline void SetAnswerResult(SubmitItemUpdateResult_t& record, int result) {
    record.m_eResult = static_cast<EResult>(result);
}
inline void SetAnswerResult(DeleteItemResult_t& record, int result) {
    record.m_eResult = static_cast<EResult>(result);
}
inline void SetAnswerResult(LobbyCreated_t& record, int result) {
    record.m_eResult = static_cast<EResult>(result);
}
inline void SetAnswerResult(LobbyEnter_t& record, int response) {
    record.m_EChatRoomEnterResponse = static_cast<uint32>(response);
}
inline void SetAnswerResult(LobbyMatchList_t& record, int) {
    record.m_nLobbiesMatching = 0;
}

template <class Record>
constexpr bool k_hasEResult = true;
template <>
inline constexpr bool k_hasEResult<LobbyEnter_t> = false;
template <>
inline constexpr bool k_hasEResult<LobbyMatchList_t> = false;

}  // namespace steamlocal
