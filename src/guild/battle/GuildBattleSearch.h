#pragma once
// The guild's attack formation (window GuildBattleSearch): opened before a head-hero opponent search, with
// its search button, or before the guild material dungeon, titled "진형 설정" with its battle-start button.
// Saving closes the window with Confirm, and the opener goes on with the search or the battle.
#include <array>

#include "guild/battle/GuildBattleFormationEditor.h"
#include "guild/battle/eGuildBattleSearchType.h"
#include "ui/iWindowShow.h"

class GuildBattleSearch : public GuildBattleFormationEditor, public iWindowShow<eGuildBattleSearchType> {
public:
    engine::Ref<widgets::Label> search, start;
    std::array<engine::Ref<engine::GameObject>, 2> buttons;  // 0 search, 1 battle start
    eGuildBattleSearchType guildBattleSearchType = eGuildBattleSearchType::GuildBattle;

    void Show(eGuildBattleSearchType type) override;
    void OnClick_Search();

    static void RegisterTemplate();

protected:
    const std::vector<int>& StoredFormation() const override;
    void Save(const std::vector<int>& formation) override;
};
