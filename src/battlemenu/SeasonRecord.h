#pragma once
// What the PvP and guild-battle season records share (SeasonInfoRecord, SeasonRewardRecord). Each takes a
// typed reply over whole; a failed one keeps the old values and asks for the reconnect popup (which the
// popup manager does not show). Lookups read entry `type − 1` of the reply's arrays, which may be shorter
// than the ladders: a missing entry reads as no season, no date and no tiers.
#include <any>
#include <string>
#include <vector>

#include "server/iWWWResult.h"

namespace SeasonRecord {

void AskToReconnect();
// "-" without a date, "종료" once it has passed, else the days and hours (or smaller units) left.
std::string RemainTime(const std::string& finishDate);

// Entry type − 1 of a season array, or `missing` for Normal and for entries the reply did not bring.
template <class T>
T Entry(const std::vector<T>& list, int type, T missing = T{}) {
    return type >= 1 && static_cast<size_t>(type) <= list.size() ? list[static_cast<size_t>(type - 1)] : missing;
}

template <class Wire>
void TakeReply(Wire& record, eServerResult result, const std::any& data) {
    if (const Wire* reply = result == eServerResult::OK ? WWWRecord<Wire>(data) : nullptr)
        record = *reply;
    else
        AskToReconnect();
}

}  // namespace SeasonRecord
