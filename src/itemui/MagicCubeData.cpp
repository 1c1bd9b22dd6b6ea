/*
 * Builds one recipe for each id from 0 up to, but not including, Max. Recipes skipped while new
 * content is closed leave no gap, so a list index need not equal its recipe id.
 */
#include "itemui/MagicCubeData.h"

#include "player/DataManager.h"

MagicCubeData::MagicCubeData() {
    const bool newContent = DataManager::CanOpenNewContent();
    for (int i = 0; i < static_cast<int>(eMagicCubeProductID::Max); ++i) {
        const auto id = static_cast<eMagicCubeProductID>(i);
        const bool crystal = id == eMagicCubeProductID::PurifiedCrystal ||
                             id == eMagicCubeProductID::BrilliantIceCrystal ||
                             id == eMagicCubeProductID::ReinforcedJewelOfBlessing;
        if (crystal && !newContent) continue;
        productList.emplace_back(id);
    }
}
