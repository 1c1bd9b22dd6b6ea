#pragma once
// One row of the ranking window: rank, nickname (shown as typed, never as markup), rating, portrait and
// grade icon; the player's own row is tinted. A tap opens the player's profile.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/PvPRecords.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class RankingItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "RankingItem";

    engine::Ref<widgets::Label> rank, nickname, rating;
    engine::Ref<widgets::Sprite> portrait, gradeIcon, frame;
    RankingInfoClass item;
    bool isMine = false;

    void Init(const RankingInfoClass& item, bool isMine, bool toNumberFormat);
    void OnClick_Item();
    void OnClick_GradeInfo();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();
};
