/*
 * Sums the stats of the active rune set and converts both sets to and from one save text. The
 * active slot lives in the owner's record, so the stat methods follow a slot change at once
 * without moving runes. The player's own active set is loaded into initItemList, while the other
 * set goes straight to its live list.
 */
#include "player/UserRuneInventoryData.h"

#include <limits>

#include "core/UtilNumber.h"
#include "player/ItemListSave.h"
#include "player/UserData.h"

bool UserRuneInventoryData::IsSecondSetActive() const { return userData && userData->GetActiveRuneSlot() != 0; }

// Each rune adds its value plus its own percentage of that value: 200 with 50 percent adds 300. A
// sum that would overflow is pinned to the int64 maximum instead of wrapping.
int64_t UserRuneInventoryData::GetStatLongValue(eStatType statType) const {
    int64_t sum = 0;
    for (const ItemInfo::Ptr& rune : GetItemList()) {
        if (!rune) continue;
        const int64_t v = rune->GetStatLongValue(statType, eStatValueCalcType::Value);
        const int64_t p = rune->GetStatLongValue(statType, eStatValueCalcType::Percentage);
        const int64_t add = Util::ToLong(static_cast<float>(p) / 100.0f * static_cast<float>(v));
        int64_t next;
        if (__builtin_add_overflow(sum, v, &next) || __builtin_add_overflow(next, add, &next))
            next = std::numeric_limits<int64_t>::max();
        sum = next;
    }
    return sum;
}

float UserRuneInventoryData::GetStatFloatValue(eStatType statType) const {
    float sum = 0.0f;
    for (const ItemInfo::Ptr& rune : GetItemList())
        if (rune) sum += rune->GetStatFloatValue(statType);
    return sum;
}

// Set 1 always comes first, whichever is active, and runes still waiting in initItemList are not
// written. Reading cuts at the first underscore, so a set's own text must not contain one.
std::string UserRuneInventoryData::ToJson() {
    return ItemListSave::Write(itemList, false) + "_" + ItemListSave::Write(itemList2, false);
}

bool UserRuneInventoryData::SetData(std::string_view data, bool isMine, std::string* error) {
    if (data.empty()) return true;
    const ItemListSave::ReadRules rules{};
    const size_t cut = data.find('_');
    if (cut == std::string_view::npos) {
        std::vector<ItemInfo::Ptr> runes;
        if (!ItemListSave::Read(data, rules, runes, error)) return false;
        auto& target = isMine ? initItemList : itemList;
        target.insert(target.end(), runes.begin(), runes.end());
        return true;
    }
    const std::string_view first = data.substr(0, cut);
    std::string_view second = data.substr(cut + 1);
    second = second.substr(0, second.find('_'));  // further pieces are ignored
    std::vector<ItemInfo::Ptr> set1, set2;
    // Both sets are parsed before either list is touched, so a bad second set cannot leave the
    // first one half loaded.
    if (!ItemListSave::Read(first, rules, set1, error) || !ItemListSave::Read(second, rules, set2, error)) return false;
    std::vector<ItemInfo::Ptr>* target1 = &itemList;
    std::vector<ItemInfo::Ptr>* target2 = &itemList2;
    // This reads the active slot from the owner, so the saved slot must already be in place when
    // the runes are loaded.
    if (isMine) (IsSecondSetActive() ? target2 : target1) = &initItemList;
    target1->insert(target1->end(), set1.begin(), set1.end());
    target2->insert(target2->end(), set2.begin(), set2.end());
    return true;
}
