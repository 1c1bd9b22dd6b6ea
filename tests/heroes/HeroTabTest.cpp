// The hero tab on a new player's formation with the battle roster: its panels, the selection rules, the
// rows' silver level-up with the maximum level, the auto level-up rotation and the skill bar fed by the
// heroes' battle units.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleFixture.h"
#include "combat/BuffItem.h"
#include "combat/BuffManager.h"
#include "combat/SkillData.h"
#include "core/MainMenu.h"
#include "engine/Settings.h"
#include "heroes/HeroItem.h"
#include "heroes/HeroSkillItem.h"
#include "heroes/HeroSkillUI.h"
#include "heroes/HeroUI.h"
#include "heroes/TeamManagementUI.h"
#include "core/PoolingObjectInfo.h"
#include "player/UserCharacterData.h"
#include "player/UserCharacterInfo.h"
#include "quests/MissionManager.h"
#include "support/Missions.h"
#include "quests/SelectArrow.h"
#include "ui/AssetUI.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

namespace {
bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
std::string Text(const engine::Ref<widgets::Label>& l) { return l ? l->text() : "<none>"; }
bool Enabled(const engine::Ref<widgets::Button>& b) { return b && b->isEnabled(); }
}  // namespace

class HeroTabTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        testsupport::SetCurrentMission(eMissionID::Max);
        engine::GameObject* holder = engine::GameObject::Create("HeroUI");
        holder->AddComponent<HeroUI>();
        MainMenu::Instance()->menuContent[static_cast<int>(eMainManu::Hero)] = holder;
        MainMenu::Instance()->Init();
        tab = HeroUI::Current();
        HeroUI::Init();
        Frames(10);  // the rows come 0.1 s after the list was asked for, the skill buttons two frames later
        formation = user->userCharacterData.GetAllocatedCharacterList(-1);
    }
    void TearDown() override {
        TeamManagementUI::isShow = false;
        testsupport::SetCurrentMission(eMissionID::Max);
        BattleTest::TearDown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step();
    }
    HeroItem* Row(size_t i) { return i < tab->heroList.size() ? tab->heroList[i].get() : nullptr; }
    void SetSilver(int64_t amount) { data->UpdateAsset(eAssetType::Silver, amount - data->GetAssetAmount(eAssetType::Silver)); }
    std::string ToastText() { return Toast::Instance()->normalLabel ? Toast::Instance()->normalLabel->text() : ""; }

    HeroUI* tab = nullptr;
    std::vector<UserCharacterInfo*> formation;
};

TEST_F(HeroTabTest, PanelsSwitchAndTheRowsFollowTheFormation) {
    ASSERT_EQ(formation.size(), 4u);
    ASSERT_EQ(tab->heroList.size(), 4u);
    for (size_t i = 0; i < formation.size(); ++i) EXPECT_EQ(Row(i)->hero, formation[i]);
    EXPECT_EQ(HeroUI::GetSelectedHero(), formation[0]) << "the first row starts selected";

    struct Case {
        eHeroMenu menu;
        bool main, skills, dps, team;
    };
    const Case cases[] = {{eHeroMenu::DPS, false, true, true, false},
                          {eHeroMenu::TeamManagement, false, false, false, true},
                          {eHeroMenu::Main, true, true, false, false}};
    for (const Case& c : cases) {
        HeroUI::ShowMenu(c.menu, 1);
        SCOPED_TRACE(static_cast<int>(c.menu));
        EXPECT_EQ(tab->currentMenu, c.menu);
        EXPECT_EQ(Active(HeroUI::main_), c.main);
        EXPECT_EQ(Active(HeroUI::skillUI), c.skills);
        EXPECT_EQ(Active(HeroUI::dpsUI), c.dps);
        EXPECT_EQ(Active(tab->teamManagementUI), c.team);
        EXPECT_EQ(HeroUI::IsShowTeamManagementUI(), c.team);
        EXPECT_FALSE(Active(tab->heroInfoUI));
    }

    // A first tap selects a row; a second one opens the hero info for its hero.
    Row(2)->OnClick_Item();
    EXPECT_EQ(HeroUI::GetSelectedHero(), formation[2]);
    EXPECT_TRUE(Active(Row(2)->selectBorder));
    EXPECT_FALSE(Active(Row(0)->selectBorder));
    EXPECT_EQ(tab->currentMenu, eHeroMenu::Main);
    Row(2)->OnClick_Item();
    EXPECT_EQ(tab->currentMenu, eHeroMenu::HeroInfo);
    EXPECT_TRUE(Active(tab->heroInfoUI));
    EXPECT_EQ(tab->heroInfoHero, formation[2]);
    EXPECT_FALSE(Active(HeroUI::main_));
    EXPECT_EQ(HeroUI::GetSelectedHero(), formation[2]);
}

TEST_F(HeroTabTest, SelectionRulesByGameMode) {
    // In a stage: tapping the selected hero's unit while another panel shows opens its info; while the
    // list shows it changes nothing.
    HeroUI::SetSelect(formation[1], false, true);
    ASSERT_EQ(HeroUI::GetSelectedHero(), formation[1]);
    HeroUI::SetSelect(formation[1], false, true);
    EXPECT_EQ(tab->currentMenu, eHeroMenu::Main);
    HeroUI::ShowMenu(eHeroMenu::DPS, 0);
    HeroUI::SetSelect(formation[1], false, true);
    EXPECT_EQ(tab->currentMenu, eHeroMenu::HeroInfo);
    EXPECT_EQ(tab->heroInfoHero, formation[1]);

    // Guild head-hero battle and material dungeon: only the player's own heroes, and a row is always
    // (re)selected instead of opening the info.
    for (eGameType mode : {eGameType::GuildHeadHeroBattle, eGameType::MaterialDungeon}) {
        SCOPED_TRACE(static_cast<int>(mode));
        HeroUI::ShowMenu(eHeroMenu::DPS, 0);
        game->SetCurrentGameType(mode);
        const int me = data->GetUserNo();
        for (UserCharacterInfo* hero : formation) hero->userNo = me;
        formation[3]->userNo = me + 7;  // another player's hero
        HeroUI::SetSelect(formation[3], false, true);
        EXPECT_EQ(HeroUI::GetSelectedHero(), formation[1]) << "another player's hero is ignored";
        HeroUI::SetSelect(formation[2], false, true);
        EXPECT_EQ(HeroUI::GetSelectedHero(), formation[2]);
        HeroUI::SetSelect(formation[2], false, true);
        EXPECT_EQ(HeroUI::GetSelectedHero(), formation[2]);
        EXPECT_EQ(tab->currentMenu, eHeroMenu::DPS) << "no hero info in this mode";
        HeroUI::SetSelect(formation[1], false, true);
        game->SetCurrentGameType(eGameType::Stage);
    }
}

TEST_F(HeroTabTest, LevelUpCostsAndTheMaximumLevelWithItsArtifact) {
    HeroItem* row = Row(0);
    UserCharacterInfo* hero = row->hero;
    // From level 1: +1 costs ToLong(5^1.6) = 13, +10 the ten levels 1..10, 2279 silver.
    struct Case {
        int64_t silver;
        bool one, ten;
    };
    for (const Case& c : {Case{12, false, false}, Case{13, true, false}, Case{2278, true, false}, Case{2279, true, true}}) {
        SetSilver(c.silver);
        row->UpdateButton();
        SCOPED_TRACE(c.silver);
        EXPECT_EQ(Enabled(row->button[0]), c.one);
        EXPECT_EQ(Enabled(row->button[1]), c.ten);
        EXPECT_EQ(row->dragCollider->gameObject()->activeSelf(), !c.one) << "the drag area stands in for +1";
    }
    EXPECT_EQ(Text(row->amount[0]), "13");

    SetSilver(20);
    row->UpdateButton();
    row->OnClick_Button1();
    EXPECT_EQ(hero->level, 2);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Silver), 7);
    EXPECT_EQ(Text(row->level), "Lv.2");
    EXPECT_TRUE(Active(row->otherButton)) << "the extra controls after a level-up";
    Row(1)->ShowOtherButton(true);
    row->OnClick_Button1();  // 40 silver for level 2: not covered, nothing paid, +1 goes off
    EXPECT_EQ(hero->level, 2);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Silver), 7);
    EXPECT_FALSE(Enabled(row->button[0]));

    // Five levels below the maximum of 1000, +10 and +100 price and pay only the five levels they add.
    hero->level = 995;
    SetSilver(9660543);
    row->UpdateButton();
    EXPECT_TRUE(Enabled(row->button[1]));
    EXPECT_TRUE(Enabled(row->button[2]));
    EXPECT_EQ(Text(row->amount[1]), Text(row->amount[2]));
    SetSilver(9660542);
    row->UpdateButton();
    EXPECT_FALSE(Enabled(row->button[1]));
    SetSilver(10000000);
    Row(1)->ShowOtherButton(true);
    row->OnClick_Button2();
    EXPECT_EQ(hero->level, 1000);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Silver), 10000000 - 9660543);
    EXPECT_FALSE(Active(Row(1)->otherButton)) << "a level-up hides the other rows' extra controls";
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Enabled(row->button[i]));
        EXPECT_EQ(Text(row->amount[i]), "-");
        EXPECT_EQ(Text(row->buttonLabel[i]), "최대 레벨");
    }
    EXPECT_TRUE(Active(row->otherButton)) << "shown after the level-up";
    row->UpdateButton();
    EXPECT_FALSE(Active(row->otherButton)) << "and hidden by the next refresh at the maximum";
    const int64_t silver = data->GetAssetAmount(eAssetType::Silver);
    row->OnClick_Button1();
    EXPECT_EQ(hero->level, 1000);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Silver), silver);

    // The HerosBook artifact at level 1 raises the maximum by 100; a level above it is cut back.
    for (UserArtifactInfo& a : user->userArtifactData.artifactList)
        if (a.abilityType == eArtifactAbilityType::HerosBook) a.allocated = true;
    HeroUI::UpdateHeroBook();
    EXPECT_EQ(row->GetMaxLevel(), 1100);
    hero->level = 1095;
    SetSilver(30000000);
    row->UpdateButton();
    row->OnClick_Button3();
    EXPECT_EQ(hero->level, 1100);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Silver), 30000000 - 26883653);
    hero->level = 1300;
    row->UpdateButton();
    EXPECT_EQ(hero->level, 1100);
}

TEST_F(HeroTabTest, RefreshedPricesFollowTheLevelAndTheMaximum) {
    // The row keeps its latest prices between refreshes: each must follow the hero's level and, at the
    // same level, the maximum that cuts a step short. +10 at 995 of 1000 prices the five levels 995..999,
    // 9660543 silver; raised to 1100 by HerosBook, the ten levels 995..1004, 32499609.
    HeroItem* row = Row(0);
    UserCharacterInfo* hero = row->hero;
    auto tenAffordableWith = [&](int64_t silver) {
        SetSilver(silver);
        row->UpdateButton();
        return Enabled(row->button[1]);
    };
    hero->level = 995;
    EXPECT_TRUE(tenAffordableWith(9660543));
    EXPECT_FALSE(tenAffordableWith(9660542));
    for (UserArtifactInfo& a : user->userArtifactData.artifactList)
        if (a.abilityType == eArtifactAbilityType::HerosBook) a.allocated = true;
    HeroUI::UpdateHeroBook();
    EXPECT_FALSE(tenAffordableWith(9660543)) << "the raised maximum lets +10 take all ten levels";
    EXPECT_TRUE(tenAffordableWith(32499609));
    EXPECT_FALSE(tenAffordableWith(32499608));
    hero->level = 1;
    EXPECT_TRUE(tenAffordableWith(2279)) << "a lower level: the ten levels 1..10";
    EXPECT_FALSE(tenAffordableWith(2278));
    EXPECT_EQ(Text(row->amount[0]), "13");
}

TEST_F(HeroTabTest, RowShowsTheReinforceLevelAbbreviatedAndNothingAtZero) {
    HeroItem* row = Row(0);
    struct Case {
        int reinforce;
        const char* text;
    };
    for (const Case& c : {Case{0, ""}, Case{7, "+7"}, Case{1234, "+1.2a"}}) {
        row->hero->reinforceLevel = c.reinforce;
        row->UpdateInfo();
        EXPECT_EQ(Text(row->reinforce), c.text) << c.reinforce;
    }
}

TEST_F(HeroTabTest, AutoLevelUpTurnsHeroAfterHero) {
    BuffManager* boosts = BuffManager::Instance();
    BuffItem* icon = boosts->GetBuffItem(eBuffMenuType::AutoLevelUp);
    if (!icon) {
        icon = engine::GameObject::Create("AutoLevelUp")->AddComponent<BuffItem>();
        icon->buffMenuType = eBuffMenuType::AutoLevelUp;
        boosts->buffItem.emplace_back(icon);
    }
    tab->autoLevelUpItem.reset();
    BuffManager::Instance()->AddBuff(eBuffMenuType::AutoLevelUp, 600, false);
    ASSERT_TRUE(icon->enableBuff);
    HeroUI::ResetAutoLevelUp();

    auto levels = [this] {
        std::vector<int> out;
        for (UserCharacterInfo* h : formation) out.push_back(h->level);
        return out;
    };
    auto attempt = [this] {
        tab->sumTime = HeroUI::AUTO_LEVEL_UP_DELAY;
        tab->UpdateAutoLevelUp();
    };
    formation[2]->level = 1000;  // at the maximum: takes its turn without paying
    SetSilver(13 * 3 + 12);
    attempt();
    attempt();
    EXPECT_EQ(levels(), (std::vector<int>{2, 2, 1000, 1}));
    attempt();  // the third hero's turn
    EXPECT_EQ(tab->autoLevelUpCharacterIndex, 3);
    attempt();
    EXPECT_EQ(levels(), (std::vector<int>{2, 2, 1000, 2}));
    EXPECT_EQ(tab->autoLevelUpCharacterIndex, 0) << "wraps to the first";
    // 12 silver left: level 2 costs 40, so the first hero waits and nobody else levels.
    for (int i = 0; i < 3; ++i) attempt();
    EXPECT_EQ(levels(), (std::vector<int>{2, 2, 1000, 2}));
    EXPECT_EQ(tab->autoLevelUpCharacterIndex, 0);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Silver), 12);
    SetSilver(40);
    attempt();
    EXPECT_EQ(levels(), (std::vector<int>{3, 2, 1000, 2}));
    EXPECT_EQ(tab->autoLevelUpCharacterIndex, 1);

    // One attempt per 0.1 s of battle steps, none while the booster is off.
    SetSilver(1000000);
    const std::vector<int> before = levels();
    tab->sumTime = 0;
    for (int i = 0; i < 6; ++i) HeroUI::BattleUpdate();  // six steps of 1/60 s gather 0.1 s
    EXPECT_EQ(levels(), before);
    HeroUI::BattleUpdate();
    HeroUI::BattleUpdate();
    EXPECT_EQ(levels()[1], before[1] + 1);
    icon->enableBuff = false;
    for (int i = 0; i < 30; ++i) HeroUI::BattleUpdate();
    EXPECT_EQ(levels()[1], before[1] + 1);
}

TEST_F(HeroTabTest, SkillBarShowsTheSelectedHeroAndForwardsTapsAndHolds) {
    roster->CreateAllUnit();
    HeroSkillUI* bar = HeroSkillUI::Current();
    ASSERT_NE(bar, nullptr);
    UserCharacterInfo* hero = formation[0];
    ASSERT_EQ(hero->unitID, eUnitID::GrandKnight);
    EXPECT_EQ(bar->hero, hero);
    ASSERT_EQ(bar->haveSkillList.size(), 3u) << "three skills at grade 1";
    Unit* unit = roster->GetHero(hero);
    ASSERT_NE(unit, nullptr);
    std::vector<SkillData*> skills;
    for (const auto& ref : bar->haveSkillList) skills.push_back(ref->skill.get());
    EXPECT_EQ(skills[0]->skillID, eSkillID::HeroSmash);

    // Three queued skills: icons at x = 0, 72, 144.
    for (SkillData* s : skills) {
        s->SetAuto(false);
        s->SetReadySkill();
        unit->CastSkill(s);
    }
    ASSERT_EQ(bar->readySkillPoolingList.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(bar->readySkillPoolingList[i]->go->transform().localPosition().x, 72.0f * i);
    EXPECT_FLOAT_EQ(bar->haveSkillList[0]->progress->fillAmount(), 1.0f) << "queued: full cover";

    // Another hero's queue does not reach the bar; switching heroes clears the old hero's queue.
    Unit* other = roster->GetHero(formation[1]);
    ASSERT_NE(other, nullptr);
    other->skillList[0]->SetAuto(false);
    other->skillList[0]->SetReadySkill();
    other->CastSkill(other->skillList[0].get());
    EXPECT_EQ(bar->readySkillPoolingList.size(), 3u);
    HeroUI::SetSelect(formation[1], true, true);
    Frames(2);
    EXPECT_TRUE(unit->readySkillList.empty());
    EXPECT_EQ(bar->hero, formation[1]);
    EXPECT_EQ(bar->readySkillPoolingList.size(), 1u);
    HeroUI::SetSelect(hero, true, true);
    Frames(2);
    ASSERT_EQ(bar->haveSkillList.size(), 3u);
    HeroSkillItem* button = bar->haveSkillList[0].get();
    SkillData* skill = button->skill.get();
    for (SkillData* s : skills) s->SetUseSkill();
    unit->skillQueue.clear();

    // Cooling down: the cover follows the cool-down, the seconds left between blanks.
    skill->sumTime = 0;
    button->UpdateProgress();
    EXPECT_FLOAT_EQ(button->progress->fillAmount(), 1.0f);
    const std::string left = button->remainTime->text();
    ASSERT_GE(left.size(), 3u);
    EXPECT_EQ(left.front(), ' ');
    EXPECT_EQ(left.back(), ' ');
    EXPECT_LE(std::stoi(left), 999);
    const float cool = skill->GetCoolTime();
    ASSERT_GT(cool, 2.0f);
    skill->sumTime = cool - 1.5f;  // 1.5 s left: the cover at 1.5 / cool, two whole seconds shown
    button->UpdateProgress();
    EXPECT_NEAR(button->progress->fillAmount(), 1.5f / cool, 1e-4f);
    EXPECT_EQ(button->remainTime->text(), " 2 ");
    // Ready with auto-cast off: no cover and no number.
    skill->SetReadySkill();
    button->UpdateProgress();
    EXPECT_FLOAT_EQ(button->progress->fillAmount(), 0.0f);
    EXPECT_EQ(button->remainTime->text(), "");

    // A short tap casts the ready skill; a second tap on the queued skill changes nothing.
    button->OnPress();
    button->OnRelease();
    ASSERT_EQ(unit->skillQueue.size(), 1u);
    EXPECT_TRUE(skill->GetQueueingSkillToUse());
    button->OnPress();
    button->OnRelease();
    EXPECT_EQ(unit->skillQueue.size(), 1u);

    // A hold of 0.5 s switches auto-cast on under "{unit}{skill}{index}"; the release casts nothing.
    const std::string key = "GrandKnightHeroSmash0";
    EXPECT_EQ(engine::Settings::GetInt(key, -1), 0);
    button->OnPress();
    Frames(25);
    EXPECT_EQ(engine::Settings::GetInt(key, -1), 0) << "not yet at 25 steps";
    Frames(6);
    EXPECT_EQ(engine::Settings::GetInt(key, -1), 1);
    EXPECT_EQ(ToastText(), "스킬 자동 시전이 활성화 되었습니다.");
    EXPECT_TRUE(button->autoMark->activeSelf());
    const size_t queued = unit->skillQueue.size();
    button->OnRelease();
    EXPECT_EQ(unit->skillQueue.size(), queued);

    // With auto-cast on a tap only hints; holding again switches it off.
    button->OnPress();
    button->OnRelease();
    EXPECT_EQ(ToastText(), "스킬 아이콘을 길게 터치하면 자동 사용 유무를 설정할 수 있습니다.");
    button->OnPress();
    Frames(31);
    EXPECT_EQ(engine::Settings::GetInt(key, -1), 0);
    EXPECT_EQ(ToastText(), "스킬 자동 시전이 비활성화 되었습니다.");
    EXPECT_FALSE(button->autoMark->activeSelf());

    // A dead hero: full cover, and a tap does nothing.
    SkillData* second = bar->haveSkillList[1]->skill.get();
    second->SetAuto(false);
    second->SetUseSkill();
    second->SetReadySkill();
    unit->curHP = 0;
    bar->haveSkillList[1]->OnPress();
    bar->haveSkillList[1]->OnRelease();
    EXPECT_FALSE(second->GetQueueingSkillToUse());
    second->readySkill = false;
    bar->haveSkillList[1]->UpdateProgress();
    EXPECT_FLOAT_EQ(bar->haveSkillList[1]->progress->fillAmount(), 1.0f);
    EXPECT_EQ(bar->haveSkillList[1]->remainTime->text(), "");
}

// The bar writes the seconds once while they stay; a label written meanwhile, or another label, takes them again.
TEST_F(HeroTabTest, SkillSecondsComeBackWhereTheLabelWasWrittenMeanwhile) {
    roster->CreateAllUnit();
    HeroSkillUI* bar = HeroSkillUI::Current();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->haveSkillList.empty());
    HeroSkillItem* button = bar->haveSkillList[0].get();
    SkillData* skill = button->skill.get();
    Unit* unit = roster->GetHero(formation[0]);
    ASSERT_NE(unit, nullptr);
    for (const auto& s : unit->skillList) s->SetUseSkill();
    unit->skillQueue.clear();
    skill->sumTime = skill->GetCoolTime() - 1.5f;
    button->UpdateProgress();
    ASSERT_EQ(button->remainTime->text(), " 2 ");

    for (const char* meanwhile : {"x", "", " 2 "}) {
        button->remainTime->SetText(meanwhile);
        button->UpdateProgress();
        EXPECT_EQ(button->remainTime->text(), " 2 ") << "after \"" << meanwhile << "\"";
    }
    widgets::Label* fresh = engine::GameObject::Create("Fresh", button->gameObject())->AddComponent<widgets::Label>();
    button->remainTime = fresh;
    button->UpdateProgress();
    EXPECT_EQ(fresh->text(), " 2 ");
    skill->sumTime = skill->GetCoolTime() - 0.5f;  // a new second
    button->UpdateProgress();
    EXPECT_EQ(fresh->text(), " 1 ");
}

TEST_F(HeroTabTest, StarterHeroesSkillsStartAtLevelOne) {
    for (UserCharacterInfo* hero : formation)
        for (const auto& skill : hero->GetAllSkillList()) EXPECT_EQ(skill->GetCurrentSkillLevel(), 1) << hero->GetHeroName();
    SkillData* smash = formation[0]->GetAllSkillList()[0].get();
    EXPECT_GT(smash->GetDamageFactor(), 0.0f) << "level 0 would deal nothing";

    // A saved level is kept; a saved 0 (written while the skills started at 0) keeps the start level.
    formation[0]->GetAllSkillList()[0]->level = 7;
    formation[0]->GetAllSkillList()[1]->level = 0;
    const std::string saved = user->userCharacterData.ToJson();
    UserCharacterData loaded(user);
    ASSERT_TRUE(loaded.SetData(user, saved));
    UserCharacterInfo* again = loaded.GetHero(eUnitID::GrandKnight);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetAllSkillList()[0]->level, 7);
    EXPECT_EQ(again->GetAllSkillList()[1]->level, 1);
    EXPECT_EQ(again->GetAllSkillList()[2]->level, 1);
}

TEST_F(HeroTabTest, GuideArrowPointsAtTheMissionsControl) {
    HeroItem* selected = Row(0);
    ASSERT_TRUE(selected->IsSelected());
    struct Case {
        eMissionID mission;
        engine::GameObject* target;
    };
    const Case cases[] = {{eMissionID::HeroLevelUp, selected->selectFrame.get()},
                          {eMissionID::HeroAutoLevelUp, tab->autoLevelUpIcon->gameObject()},
                          {eMissionID::HeroReinforce, selected->portrait->gameObject()},
                          {eMissionID::HeroSkillLevelUp, selected->portrait->gameObject()},
                          {eMissionID::Rebirth, tab->rebirthFrame.get()},
                          {eMissionID::HeroPurchase, tab->allHeroFrame.get()},
                          {eMissionID::HeroFormation, tab->formationFrame.get()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mission));
        SelectArrow::DoHide();
        testsupport::SetCurrentMission(c.mission);
        HeroUI::ShowQuestArrow();
        EXPECT_TRUE(SelectArrow::IsShow());
        EXPECT_EQ(SelectArrow::Target(), c.target);
        EXPECT_EQ(SelectArrow::Depth(), 300);
    }
    // Not while another panel shows; closing RebirthConfirm2 leaves the arrow alone, RebirthConfirm does not.
    testsupport::SetCurrentMission(eMissionID::Rebirth);
    HeroUI::ShowMenu(eHeroMenu::DPS, 0);
    SelectArrow::DoHide();
    HeroUI::ShowQuestArrow();
    EXPECT_FALSE(SelectArrow::IsShow());
    HeroUI::ShowMenu(eHeroMenu::Main, 0);
    SelectArrow::DoHide();
    tab->OnResult(eMessageBoxType::RebirthConfirm2, eMessageBoxResult::Confirm, nullptr);
    EXPECT_FALSE(SelectArrow::IsShow());
    tab->OnResult(eMessageBoxType::RebirthConfirm, eMessageBoxResult::Cancel, nullptr);
    EXPECT_TRUE(SelectArrow::IsShow());
}

TEST_F(HeroTabTest, AssetBarFollowsThePanel) {
    AssetUI::Init();
    AssetUI* bar = AssetUI::Current();
    ASSERT_NE(bar, nullptr);
    HeroUI::ShowMenu(eHeroMenu::Main, 0);
    Frames(3);
    EXPECT_NE(bar->GetAssetItem(eAssetType::RebirthPoint), nullptr);
    EXPECT_NE(bar->GetAssetItem(eAssetType::Silver), nullptr);
    EXPECT_EQ(bar->GetAssetItem(eAssetType::HonorPoint), nullptr);
    HeroUI::ShowHeroInfo(formation[0]);
    Frames(3);
    EXPECT_NE(bar->GetAssetItem(eAssetType::HonorPoint), nullptr);
    EXPECT_NE(bar->GetAssetItem(eAssetType::RebirthPoint), nullptr);
    EXPECT_EQ(bar->GetAssetItem(eAssetType::Silver), nullptr);
}
