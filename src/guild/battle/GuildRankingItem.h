#pragma once
// One row of the guild ranking: rank, mark, name (shown as typed), rating and grade icon; the player's own
// guild is tinted. A tap opens the guild's detail window, the grade icon a tooltip with the grade's name.
#include "battlemenu/RankingRow.h"
#include "server/GuildRecords.h"

class GuildRankingItem : public RankingRow {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildRankingItem";

    engine::Ref<widgets::Label> guildName;
    engine::Ref<widgets::Sprite> guildMark;
    GuildRankingInfoClass item;

    void Init(const GuildRankingInfoClass& item, bool isMine);
    void OnClick_Item() override;

    static void RegisterTemplate();

private:
    eRankGrade Grade() const override { return item.rankGrade; }
};
