#pragma once
// One member row of the elite squad picker: the squad view's row with the tick box that names the member.
#include "guild/battle/GuildEliteBattleSquadItem.h"

namespace widgets {
class Toggle;
}

class GuildEliteBattleSelectMemberItem : public GuildEliteBattleSquadItem {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildEliteBattleSelectMemberItem";

    engine::Ref<widgets::Toggle> toggle;
    bool isDisable = false;

    static void RegisterTemplate();
    void Init(const GuildUserInfo& member);
    void SetToggleDisable();
    bool IsTicked() const;
    void OnClick_UserInfo() override;
};
