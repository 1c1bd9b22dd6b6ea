#pragma once
// The guild's default defence formation, the one other guilds fight when they attack it (window
// GuildBattleFormation): filled from the stored formation; only the guild master may save it.
#include "guild/battle/GuildBattleFormationEditor.h"
#include "ui/iWindowShow.h"

class GuildBattleFormation : public GuildBattleFormationEditor, public iWindowShow<> {
public:
    engine::Ref<widgets::Label> setting;
    engine::Ref<widgets::Button> button;

    void Show() override;
    void OnClick_Setting();

    static void RegisterTemplate();

protected:
    const std::vector<int>& StoredFormation() const override;
    void Save(const std::vector<int>& formation) override;
};
