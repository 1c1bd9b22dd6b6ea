#pragma once
// One guild experience log entry as a sentence with the experience it earned: "[time] 유저 X 출석 길드
// 경험치 보상 +5". A press opens the member's profile for attendance and battle-win entries only.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/GuildRecords.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
}

class GuildExpLogItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildExpLogItem";

    engine::Ref<widgets::Label> content;
    GuildExperienceLogClass log;

    void Init(const GuildExperienceLogClass& entry);
    std::string GetUserNickName() const;
    std::string GetPoint() const;
    void OnClick_UserInfo();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();
};

// The same row under the reward log's name (no list of the game makes it).
class GuildRewardLogItem : public GuildExpLogItem {};
