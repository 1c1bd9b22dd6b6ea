#pragma once
// The guild battles' seasons as the server last gave them: the season number and finish date per battle
// type (entry battleType − 1). Asked for when built and about every 30 s of play; not saved.
#include <string>

#include "battlemenu/SeasonInfoRecord.h"
#include "server/GuildRecords.h"
#include "server/WireEnums.h"

class GuildBattleInfo : public SeasonInfoRecord<GuildBattleInfoClass, eGuildBattleType, eServerAPIType::GetGuildBattleInfo> {
public:
    float sumTime = 0.0f;  // since the last refresh

    GuildBattleInfo() { UpdateGuildBattleInfo(); }

    void Update();  // one unpaused fixed step: a refresh once more than 30 s have passed
    void UpdateGuildBattleInfo() { Request(); }  // asks the server, unless a request is under way
    // "-" without a date, "종료" once over, else the time left; also before the start-up is done.
    std::string GetRemainTime(eGuildBattleType battleType) const {
        return SeasonRecord::RemainTime(GetCurrentSeasonFinishDate(battleType));
    }
};
