#pragma once
// One member's formation, read only (window GuildMemberBattleFormation, opened from the activity log with
// the member's user number): the slots filled with the army's candidates the stored formation names.
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "server/GuildRecords.h"
#include "server/iWWWResult.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Label;
}
class GuildBattleHeroPositionItem;

class GuildMemberBattleFormation : public engine::Behaviour, public iWindowShow<int>, public iWWWResult {
public:
    static constexpr int SLOT_COUNT = 20;

    engine::Ref<engine::GameObject> grid;
    engine::Ref<widgets::Label> title;
    std::vector<engine::Ref<GuildBattleHeroPositionItem>> positionList;
    std::optional<GuildMemberFormationInfoClass> formationData;

    void Show(int userNo) override;
    void SetFormation();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplate();

private:
    void ResetSlots();
};
