#pragma once
// The ranking reward tiers of the ladders of one kind (its wire record), asked for once when built; the
// base of the PvP and guild-battle reward records.
#include "battlemenu/SeasonRecord.h"
#include "server/WWWManager.h"

template <class Wire, class Ranking, class Type, eServerAPIType Api>
class SeasonRewardRecord : public Wire, public iWWWResult {
public:
    SeasonRewardRecord() { WWWManager::Instance()->CallServerAPI(this, Api); }

    // The tiers of one ladder; none for Normal or a ladder the reply did not bring.
    Ranking GetRankingList(Type type) const {
        Ranking none;
        none.rewardItem.clear();
        return SeasonRecord::Entry(this->rankingList, static_cast<int>(type), none);
    }
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override {
        if (apiType == Api) SeasonRecord::TakeReply(static_cast<Wire&>(*this), result, data);
    }
};
