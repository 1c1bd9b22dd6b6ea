#pragma once
// The raid's hero choice (window RaidBattleSelectHero): every purchased hero with a toggle, at most 28 on
// and at least one. The start hands the chosen heroes to the raid controller, stores the choice per account
// and server, and closes with Confirm; the stored choice preselects and orders the list the next time.
#include <string>
#include <vector>

#include "combat/eUnitID.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class RaidBattleSelectHero;
class UserCharacterInfo;

class RaidBattleSelectHeroItem : public engine::Behaviour {
public:
    engine::Ref<widgets::Toggle> toggle;
    engine::Ref<widgets::Sprite> classIcon, portrait;
    engine::Ref<widgets::Label> reinforceLevel, level, heroName;
    std::vector<engine::Ref<widgets::Label>> stats;  // attack, stamina, defence, magic defence
    engine::Ref<engine::GameObject> starGrid;
    engine::Ref<RaidBattleSelectHero> parent;
    UserCharacterInfo* hero = nullptr;

    void Init(RaidBattleSelectHero* window, UserCharacterInfo* heroInfo);
    void AddStar();
    void SetSelected(bool selected);
    bool IsSelected() const;
    UserCharacterInfo* GetHeroData() const { return hero; }
    void OnClick_Item();  // a tap flips the toggle, then the window's limits apply

protected:
    void Awake() override;
};

class RaidBattleSelectHero : public engine::Behaviour, public iWindowShow<> {
public:
    static constexpr int RAID_BATTLE_MAXIMUM_HERO_COUNT = 28;
    static constexpr float FILL_DELAY = 0.1f;

    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, info, buttonLabel;
    engine::Ref<widgets::Button> startButton;
    std::vector<engine::Ref<RaidBattleSelectHeroItem>> heroList;  // the rows, in display order

    void Show() override;
    void UpdateInfo();
    static std::string GetKey();
    int GetSelecedHeroCount() const;
    void AddItem();
    void SetSelected(RaidBattleSelectHeroItem* item, bool selected);
    void ResetView();
    void OnClick_StartBattle();
    // The stored choice's unit ids; none for a missing, empty or unreadable value (the last logged once).
    static std::vector<eUnitID> ReadStoredChoice();

    static void RegisterTemplate();  // "Prefabs/MessageBox/RaidBattleSelectHero"

protected:
    void Awake() override;
};
