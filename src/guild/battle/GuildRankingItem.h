#pragma once
// One row of the guild ranking: rank, mark, name (shown as typed), rating and grade icon; the player's own
// guild is tinted. A tap opens the guild's detail window, the grade icon a tooltip with the grade's name.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/GuildRecords.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class GuildRankingItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildRankingItem";

    engine::Ref<widgets::Label> rank, guildName, rating;
    engine::Ref<widgets::Sprite> guildMark, gradeIcon, frame;
    GuildRankingInfoClass item;
    bool isMine = false;

    void Init(const GuildRankingInfoClass& item, bool isMine);
    void OnClick_Item();
    void OnClick_GradeInfo();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();
};
