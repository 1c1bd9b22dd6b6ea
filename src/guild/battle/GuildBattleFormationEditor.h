#pragma once
// What the two guild formation editors share (the default defence one, GuildBattleFormation, and the attack
// one, GuildBattleSearch): the candidates are the player and the army's members, the slots are filled from
// the stored formation 0.1 s after opening, a picked candidate is placed by touching a slot, the automatic
// placing goes by job, and the confirm step saves a formation of at least five and closes with Confirm.
// Each editor says what it shows, which formation it edits, what it checks first and how it saves.
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "guild/battle/GuildBattleHeroInfo.h"
#include "itemui/ItemWindowParts.h"
#include "server/iWWWResult.h"

class GuildBattleHeroItem;
class GuildBattleHeroPositionItem;
class GuildMenuBattle;

class GuildBattleFormationEditor : public engine::Behaviour, public iWWWResult {
public:
    static constexpr int SLOT_COUNT = 20;     // "20 vs 20"
    static constexpr int MIN_PLACED = 5;
    static constexpr float FILL_DELAY = 0.1f;

    engine::Ref<engine::GameObject> mainPanel;
    ItemWindowParts::List panel;  // the candidates
    engine::Ref<widgets::Label> title, autoLabel;
    std::vector<engine::Ref<GuildBattleHeroPositionItem>> positionList;
    engine::Ref<GuildMenuBattle> guildMenuBattle;  // the hub that holds the army
    std::vector<engine::Ref<GuildBattleHeroItem>> heroList;
    std::vector<GuildBattleHeroInfo> allyHeroList;
    std::optional<GuildBattleHeroInfo> selectedHero;

    void Init();  // every slot numbered by its index and emptied
    void AddItem();
    void OnClick_Auto();
    void SetSelectHero(GuildBattleHeroItem* item);
    void SetUnSelectHero();
    void StartActiveEffect();
    void StopActiveEffect();
    void SetEmptyPosition(const GuildBattleHeroInfo& hero);
    bool IsHeroInPosition(const GuildBattleHeroInfo& hero) const;
    int GetSetPositionCount() const;
    const std::optional<GuildBattleHeroInfo>& GetSelectedHero() const { return selectedHero; }
    bool IsShow() const;
    void UpdateActiveFrame();
    void ResetView();
    std::vector<int> GetFormation() const;  // a member user number per slot, 0 for an empty one

    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    // The candidates in the automatic placing's job order, the army's order kept within a job.
    static std::vector<GuildBattleHeroInfo> ByJobOrder(std::vector<GuildBattleHeroInfo> candidates);

protected:
    // The body of a window's opening after its own texts: the hub, no pick, no rows, the rows 0.1 s later
    // (once the army is in when none has come yet).
    void Open();
    // The confirm step after the editor's own checks: at least five placed, saved, closed with Confirm.
    void Confirm();
    virtual const std::vector<int>& StoredFormation() const = 0;
    virtual void Save(const std::vector<int>& formation) = 0;
    // The parts both templates hold: the slots, the candidate list and the auto button.
    static void MakeParts(GuildBattleFormationEditor* w, engine::GameObject* body);
};
