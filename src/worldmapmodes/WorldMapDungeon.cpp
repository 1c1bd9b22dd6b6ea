#include "worldmapmodes/WorldMapDungeon.h"

#include "player/StorageManager.h"

namespace {

// The two stats each potion kind raises, by the kind's normal grade (its rare grade is 5 ids above).
struct PotionKind {
    int32_t normalId;
    eStatType first, second;
};
constexpr PotionKind kKinds[] = {{10023, eStatType::Attack, eStatType::Stamina},
                                 {10024, eStatType::Defence, eStatType::MagicDefence},
                                 {10025, eStatType::Critical, eStatType::Tough},
                                 {10026, eStatType::Haste, eStatType::CriticalDamage},
                                 {10027, eStatType::Cooltime, eStatType::Hit}};
constexpr int32_t RARE_GRADE_OFFSET = 5;

}  // namespace

void WorldMapDungeon::UsePortion() {
    usedPotionList.clear();
    StorageManager* storage = StorageManager::Instance();
    for (SelectPotionItem& slot : SelectPotionItems) {
        slot.SetDisable();
        if (slot.IsEmpty()) continue;
        ItemInfo::Ptr used = slot.item->ShallowCopy(false);
        used->SetItemCount(1);
        usedPotionList.push_back(used);
        storage->ConsumeItem(*slot.item, 1);
    }
    for (int stat = 0; stat < static_cast<int>(statValue.size()); ++stat)
        statValue[static_cast<size_t>(stat)] = GetPotionStatPlusRate(static_cast<eStatType>(stat));
}

void WorldMapDungeon::RefundUsedPortion() {
    StorageManager* storage = StorageManager::Instance();
    for (const ItemInfo::Ptr& used : usedPotionList) storage->AddItem(*used, 1);
    usedPotionList.clear();
    statValue.fill(0);
}

float WorldMapDungeon::GetPotionStatPlusRate(eStatType stat) const {
    for (const PotionKind& kind : kKinds) {
        if (stat != kind.first && stat != kind.second) continue;
        float sum = 0;
        for (const ItemInfo::Ptr& potion : usedPotionList) {
            const auto id = static_cast<int32_t>(potion->itemID);
            if (id == kind.normalId || id == kind.normalId + RARE_GRADE_OFFSET) sum += potion->GetPortionEffectRate();
        }
        return sum;
    }
    return 0;
}

float WorldMapDungeon::GetCalcPotionStatPlusRate(eStatType stat) const {
    const auto i = static_cast<size_t>(stat);
    return i < statValue.size() ? statValue[i] : 0.0f;
}
