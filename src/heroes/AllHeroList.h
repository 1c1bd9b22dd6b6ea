#pragma once
// The hero encyclopedia (window AllHeroList): every hero of the roster, filtered by job, with one hero's
// portrait, weapon and armour kinds, base stats as numbers and an eight-corner radar, and its skills; a
// hero not owned yet is bought here for jewels, on the phone.
#include <array>
#include <vector>

#include "core/Singleton.h"
#include "core/UnitVocabulary.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

namespace widgets {
class RadarPolygon;
}
class AllHeroItem;
class HeroJobButtonItem;
class UserCharacterInfo;

class AllHeroList : public SingletonMono_Destroyable<AllHeroList>, public iWindowShow<>, public iMessageBox {
public:
    static constexpr int STAT_ROWS = 8;
    static constexpr float GRAPH_TIME = 0.2f;
    static constexpr int GUIDE_ARROW_DEPTH = 3000;
    // The radar's corners, corner 0 first.
    static constexpr std::array<eStatType, STAT_ROWS> kCornerStats = {
        eStatType::MagicDefence, eStatType::Cooltime, eStatType::Critical, eStatType::Tough,
        eStatType::Haste,        eStatType::Defence,  eStatType::Attack,   eStatType::Stamina};
    // The stat rows, row 0 first: whole numbers then percentages.
    static constexpr std::array<eStatType, STAT_ROWS> kRowStats = {
        eStatType::Attack, eStatType::Stamina,  eStatType::Defence, eStatType::MagicDefence,
        eStatType::Haste,  eStatType::Cooltime, eStatType::Tough,   eStatType::Critical};

    engine::Ref<engine::GameObject> main;
    ItemWindowParts::List heroJobPanel;  // the job buttons
    ItemWindowParts::List panel;         // the hero rows
    std::vector<engine::Ref<HeroJobButtonItem>> heroJobButtonList;
    std::vector<engine::Ref<AllHeroItem>> allHeroList;
    eUnitJob selectedHeroJob = eUnitJob::Max;
    UserCharacterInfo* selectedHero = nullptr;
    engine::Ref<widgets::Label> title, purchaseLabel, statTitle, skillTitle, heroListTitle;
    engine::Ref<widgets::Sprite> icon, jobIcon, heroWeaponIcon;
    engine::Ref<widgets::Label> heroName, heroWeapon, heroArmor, purchaseAmount;
    engine::Ref<widgets::Grid> heroArmorGrid, skillListGrid;
    std::array<engine::Ref<widgets::Sprite>, 4> heroArmorIcon;  // Fabric, Leather, Chain, Plate
    engine::Ref<engine::GameObject> purchaseObject, purchaseFrame, statGraph;
    std::array<engine::Ref<widgets::Label>, STAT_ROWS> statType, statValue;
    engine::Ref<widgets::RadarPolygon> statPolygon;
    std::vector<engine::Ref<engine::GameObject>> statGrade;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::RoutineHandle ieUpdateGraph;
    bool inited = false;

    void Init();  // once, at the end of start-up: captions, job buttons and rows
    void Show() override;
    void ShowTab(eUnitJob heroJob, bool justChange);
    void SetSelect(AllHeroItem* selectItem);
    void ShowHero(UserCharacterInfo* hero);
    void OnClick_Purchase();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void DoPurchaseHero();
    void Close();
    void OnClick_Weapon();
    void OnClick_Armor(int k);  // k = 1..4

    // The window once it woke (the window stack's object); never creates one.
    static AllHeroList* Current() { return live_.get(); }
    static inline bool isShow = false;  // the window is shown (kept by the window itself)
    static bool IsShow() { return isShow; }
    static void HideStatGraph();
    // The stack's encyclopedia window, for the driver's start-up call.
    static void InitWindow();

    static void RegisterTemplate();  // "Prefabs/MessageBox/AllHeroList" and its row templates

protected:
    void Awake() override { live_ = this; }
    void OnEnable() override { isShow = true; }
    void OnDisable() override { isShow = false; }

private:
    void AddHeroList();
    void UpdateItem();
    void ResetView();
    void HeroJobResetView();
    void ShowQuestArrow();
    void AddSkill();
    void ResetGraph();
    void SetGraph(float c);
    engine::Routine coUpdateGraph();
    AllHeroItem* RowOf(const UserCharacterInfo* hero) const;

    static inline engine::Ref<AllHeroList> live_;
};
