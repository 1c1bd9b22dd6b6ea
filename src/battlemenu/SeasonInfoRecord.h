#pragma once
// The season numbers and finish dates of the ladders of one kind (its wire record), asked for again on
// request; the base of the PvP and guild-battle season records.
//
//   class PvPInfo : public SeasonInfoRecord<PvPInfoClass, ePvPType, eServerAPIType::GetPvPInfo> { ... };
#include <string>

#include "battlemenu/SeasonRecord.h"
#include "server/WWWManager.h"

template <class Wire, class Type, eServerAPIType Api>
class SeasonInfoRecord : public Wire, public iWWWResult {
public:
    int GetCurrentSeasonCount(Type type) const { return SeasonRecord::Entry(this->seasonCount, static_cast<int>(type)); }
    // "" without a date
    std::string GetCurrentSeasonFinishDate(Type type) const {
        return SeasonRecord::Entry(this->seasonFinishDate, static_cast<int>(type));
    }
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override {
        if (apiType != Api) return;
        request = false;
        SeasonRecord::TakeReply(static_cast<Wire&>(*this), result, data);
    }

protected:
    // Asks the server, unless a request is under way.
    void Request() {
        if (request) return;
        request = true;
        WWWManager::Instance()->CallServerAPI(this, Api);
    }

private:
    bool request = false;  // a request is under way
};
