// The sweep over the hero windows (see the fixture's head): the training set-up from the battle menu, the
// hero reset and the maximum stats from the hero info, the representative-hero choice.
#include "e2e/ControlSweepFixture.h"

#include "heroes/ChangeRepresentationHero.h"

namespace {

class ControlSweepHeroes : public ControlSweep {
protected:
    // A reinforce level on every placed hero, so that a reset has something to give back; put back after.
    void ReinforcePlacedHeroes(int level) {
        for (UserCharacterInfo* hero : user()->userCharacterData.GetAllocatedCharacterList(-1)) {
            reinforced_.emplace_back(hero, hero->reinforceLevel);
            hero->reinforceLevel = level;
        }
    }
    void PutBackReinforceLevels() {
        for (auto& [hero, level] : reinforced_) hero->reinforceLevel = level;
        reinforced_.clear();
    }
    void PutInBag(eItemID id, int count) {
        ItemInfo::Ptr item = ItemData::Instance()->GetItem(id)->ShallowCopy(true);
        item->SetData();
        item->count = count;
        ASSERT_TRUE(InventoryManager::Instance()->AddItem(item));
        added_.push_back(item);
    }

    std::vector<std::pair<UserCharacterInfo*, int>> reinforced_;
    std::vector<ItemInfo::Ptr> added_;
};

TEST_F(ControlSweepHeroes, EveryControlOfTheHeroWindowsTakesItsOwnTouch) {
    LaunchToGame();
    ReinforcePlacedHeroes(3);
    PutInBag(eItemID::ReturnTicket, 1);
    const std::vector<ScreenRow> screens = {
        FromTab("training set-up", eMainManu::PvP, "UI Root/PvPUI/Main/Top/Training"),
        Through(FromTab("training set-up, place E taken away", eMainManu::PvP, "UI Root/PvPUI/Main/Top/Training"),
                {"UI Root/MessageBoxManager/Training/Body/Positions/E/Remove"}),
        FromHeroInfo("hero reset", &HeroInfoUI::resetButton),
        Through(FromHeroInfo("hero reset, a ticket chosen", &HeroInfoUI::resetButton),
                {"UI Root/MessageBoxManager/HeroReset/Body/Plus"}),
        FromHeroInfo("hero maximum stats", &HeroInfoUI::maxStatButton),
        // Its opener is the player's own name plate in a guild's area (GuildHubRoadTest touches it there).
        Window("representative hero", [] { stack()->Show(UIManager::Instance(), K::ChangeRepresentationHero); }),
    };
    SweepAll(screens);
    for (const ItemInfo::Ptr& item : added_) InventoryManager::Instance()->RemoveItem(item);
    PutBackReinforceLevels();
}

}  // namespace
