#pragma once
// The PvP badge: grade icon, title, rating and ranking of one ranking. The profile window shows four; a tap
// names the grade, unless the profile's hero detail is open over it.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/WireEnums.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class ShowUserInfo;

class CurrentPvPInfo : public engine::Behaviour {
public:
    static constexpr int NOT_RANKED = 9999;

    engine::Ref<widgets::Sprite> badge;
    engine::Ref<widgets::Label> title, rating, ranking, rankingInfo;
    eRankGrade grade{};
    engine::Ref<ShowUserInfo> showUserInfo;

    void Init(eRankGrade grade, const std::string& title, int rating, int ranking, ShowUserInfo* showUserInfo,
              bool toNumberFormat);
    void OnClick_Badge();

    static std::string RankingSuffix(int ranking);  // "st", "nd", "rd", else "th"; "" for the unranked
    // Makes the badge's parts under `go` (what the window template holds).
    static CurrentPvPInfo* Make(engine::GameObject* parent, const std::string& name);
};
