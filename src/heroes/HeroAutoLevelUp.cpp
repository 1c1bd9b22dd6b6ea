/*
 * Spends silver on the purchased heroes in turn. Update paces the attempts and keeps the turn in
 * HeroUI::autoLevelUpCharacterIndex; AutoLevelUp pays for and applies a single level. The turn
 * passes on when AutoLevelUp returns true, so a hero already at the cap is stepped over.
 */
#include "heroes/HeroAutoLevelUp.h"

#include <algorithm>

#include "combat/BuffItem.h"
#include "combat/BuffManager.h"
#include "heroes/HeroUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"

namespace HeroAutoLevelUp {

namespace {
float sumTime = 0;
}

bool AutoLevelUp(UserCharacterInfo& hero) {
    DataManager* data = DataManager::Instance();
    UserData* user = data->userData.get();
    if (!user) return false;
    const int bookValue = static_cast<int>(user->userArtifactData.GetAbilityValue(eArtifactAbilityType::HerosBook));
    if (hero.level >= bookValue + MAX_SILVER_LEVEL) return true;
    const int64_t cost = hero.GetAmountForLevelUp(1);
    if (!data->IsEnoughAsset(eAssetType::Silver, cost)) return false;
    data->UpdateAsset(eAssetType::Silver, -cost);
    hero.DoLevelUp(1);
    return true;
}

void Update(float dt) {
    const BuffItem* boost = BuffManager::Instance()->GetBuffItem(eBuffMenuType::AutoLevelUp);
    if (!boost || !boost->enableBuff) return;
    // The step that fills the delay only adds its time; the attempt comes a step later. With dt
    // 0.05 two steps add up to 0.1 and the third attempts.
    if (sumTime < AUTO_LEVEL_UP_DELAY) {
        sumTime += dt;
        return;
    }
    sumTime = 0;
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    const auto heroes = user->userCharacterData.GetPurchasedCharacterList();
    if (heroes.empty()) return;
    int& index = HeroUI::autoLevelUpCharacterIndex;
    // The stored index may lie outside the current roster. The empty check must come first, or the
    // upper bound would be -1.
    index = std::clamp(index, 0, static_cast<int>(heroes.size()) - 1);
    if (AutoLevelUp(*heroes[static_cast<size_t>(index)])) index = (index + 1) % static_cast<int>(heroes.size());
}

}  // namespace HeroAutoLevelUp
