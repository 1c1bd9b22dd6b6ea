#pragma once
// One guild level bonus: "레벨 n", the bonus text and the mark shown once the guild has reached the level.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "guild/UserGuildInfo.h"

namespace widgets {
class Label;
}

class GuildLevelInfoItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildLevelInfoItem";

    engine::Ref<widgets::Label> levelInfo, desc;
    engine::Ref<engine::GameObject> apply;  // reached
    UserGuildInfo guildInfo;                // answers the level questions
    int level = 1;

    void Init(const UserGuildInfo& info, int guildLevelOfRow);
    void UpdateInfo();

    static void RegisterTemplate();
};
