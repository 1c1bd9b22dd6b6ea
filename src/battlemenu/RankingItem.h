#pragma once
// One row of the ranking window: rank, nickname (shown as typed, never as markup), rating, portrait and
// grade icon; the player's own row is tinted. A tap opens the player's profile.
#include "battlemenu/RankingRow.h"
#include "server/PvPRecords.h"

class RankingItem : public RankingRow {
public:
    static constexpr const char* TEMPLATE_NAME = "RankingItem";

    engine::Ref<widgets::Label> nickname;
    engine::Ref<widgets::Sprite> portrait;
    RankingInfoClass item;

    void Init(const RankingInfoClass& item, bool isMine, bool toNumberFormat);
    void OnClick_Item() override;

    static void RegisterTemplate();

private:
    eRankGrade Grade() const override { return item.rankGrade; }
};
