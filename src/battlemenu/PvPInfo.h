#pragma once
// The PvP ladders' seasons as the server last gave them: the season number and finish date per ladder
// (entry pvpType − 1). Asked for when built and on the PvP tab's refresh; not saved.
#include <string>

#include "battlemenu/SeasonInfoRecord.h"
#include "server/PvPRecords.h"
#include "server/WireEnums.h"

class PvPInfo : public SeasonInfoRecord<PvPInfoClass, ePvPType, eServerAPIType::GetPvPInfo> {
public:
    PvPInfo() { UpdatePvPInfo(); }

    void UpdatePvPInfo() { Request(); }  // asks the server, unless a request is under way
    // True until the start-up is done, without a date, or while the finish time has not passed.
    bool IsRemainTime(ePvPType pvpType) const;
    // "-" until the start-up is done or without a date, "종료" once over, else the time left.
    std::string GetRemainTime(ePvPType pvpType) const;
};
