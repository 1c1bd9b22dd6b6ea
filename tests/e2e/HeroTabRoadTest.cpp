// The hero tab on the headless run's road: the skill bar is built with the game scene and follows the
// selected hero's live battle unit while the ladder fights; the representative hero is chosen through its
// window and stored by the local game server.
#include "e2e/LaunchFixture.h"

#include "DevSql.h"
#include "combat/Unit.h"
#include "combat/SkillData.h"
#include "core/PoolingObjectInfo.h"
#include "heroes/ChangeRepresentationHero.h"
#include "heroes/ChangeRepresentationHeroItem.h"
#include "heroes/HeroSkillItem.h"
#include "heroes/HeroSkillUI.h"
#include "heroes/HeroUI.h"
#include "ui/MessageBoxManager.h"

class HeroTabRoad : public LaunchFixture {};

TEST_F(HeroTabRoad, SkillBarFollowsTheSelectedHeroesUnitInTheLadderBattles) {
    wallLimitSeconds = 60;
    LaunchToGame();
    ASSERT_TRUE(run->Play(3)) << run->failure();
    HeroUI* tab = HeroUI::Current();
    HeroSkillUI* bar = HeroSkillUI::Current();
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(tab->heroList.size(), 4u) << "the new player's four placed heroes";
    UserCharacterInfo* hero = HeroUI::GetSelectedHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(bar->hero, hero);
    ASSERT_EQ(bar->haveSkillList.size(), hero->GetSkillList().size());

    // The ladder fights on: the hero's unit queues its skills (auto-cast is on by default) and casts them;
    // the bar shows the queue at x = i * 72 and the cover follows the cool-downs.
    bool sawQueue = false, sawCooling = false;
    for (int i = 0; i < 600 && !(sawQueue && sawCooling); ++i) {
        ASSERT_TRUE(run->Play(0.1)) << run->failure();
        Unit* unit = UnitManager::Instance()->GetHero(hero);
        if (!unit) continue;
        if (!bar->readySkillPoolingList.empty()) {
            sawQueue = true;
            EXPECT_EQ(bar->readySkillPoolingList.size(), unit->readySkillList.size());
            for (size_t k = 0; k < bar->readySkillPoolingList.size(); ++k)
                EXPECT_FLOAT_EQ(bar->readySkillPoolingList[k]->go->transform().localPosition().x, 72.0f * k);
        }
        for (const auto& ref : bar->haveSkillList) {
            const HeroSkillItem* button = ref.get();
            const float fill = button->progress->fillAmount();
            if (fill > 0 && fill < 1) sawCooling = true;
        }
    }
    EXPECT_TRUE(sawQueue) << "the unit's queue reached the bar";
    EXPECT_TRUE(sawCooling) << "a cool-down was shown";
    EXPECT_GT(run->wins(), 0) << "the skills at level 1 fight with the heroes";
}

TEST_F(HeroTabRoad, RepresentativeHeroIsChosenAndStoredByTheServer) {
    LaunchToGame();
    HoldTheLadder();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // Its opener is the own name plate in a guild's area, which needs a guild (GuildHubRoadTest touches it).
    stack->Show(HeroUI::Current(), eMessageBoxType::ChangeRepresentationHero);
    ASSERT_TRUE(run->Play(0.3)) << run->failure();
    auto* window = stack->GetPopupObject(eMessageBoxType::ChangeRepresentationHero)->GetComponent<ChangeRepresentationHero>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->rows.size(), 4u);
    ChangeRepresentationHeroItem* row = window->rows[2].get();
    const std::vector<UserCharacterInfo*> placed = user()->userCharacterData.GetAllocatedCharacterList(-1);
    EXPECT_EQ(row->unitID, placed[2]->unitID);
    EXPECT_EQ(row->slot, static_cast<int>(placed[2]->GetUnitPosition(-1)));

    TouchExpectingIt(row->gameObject()->FindChild("Select"));
    EXPECT_EQ(user()->userSaveData.representationHeroID, static_cast<int>(row->unitID)) << "at once, on the phone";
    EXPECT_EQ(user()->userSaveData.representationHeroIndex, row->slot);
    for (int i = 0; i < 20 && stack->GetPopupObject(eMessageBoxType::ChangeRepresentationHero)->activeSelf(); ++i)
        ASSERT_TRUE(run->Play(0.1)) << run->failure();
    EXPECT_FALSE(stack->GetPopupObject(eMessageBoxType::ChangeRepresentationHero)->activeSelf()) << "closed on OK";
    EXPECT_EQ(ChangeRepresentationHeroItem::changedRepHeroID, row->unitID);

    const int64_t userNo = user()->GetUserNo();
    auto stored = server.store().Locked([&](devserver::DevSql& sql) {
        return sql.Query("SELECT heroSlot, heroUnitID FROM representative_heroes WHERE userNo = ?1", {userNo});
    });
    ASSERT_TRUE(stored && stored->size() == 1);
    EXPECT_EQ((*stored)[0].Int(0), row->slot);
    EXPECT_EQ((*stored)[0].Int(1), static_cast<int64_t>(row->unitID));
}
