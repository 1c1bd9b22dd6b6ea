#include "player/ItemListSave.h"

#include "codec/Json.h"
#include "items/ItemData.h"

namespace ItemListSave {

std::string Write(const std::vector<ItemInfo::Ptr>& items, bool resetAfterWrite) {
    std::string text = "[";
    bool first = true;
    for (const ItemInfo::Ptr& item : items) {
        if (!item) continue;
        item->SetSaveData();
        if (!first) text += ",";
        text += codec::ToJsonText(static_cast<const ItemInfoClass&>(*item));
        first = false;
        if (resetAfterWrite) item->ResetData();
    }
    text += "]";
    return text;
}

bool Read(std::string_view text, const ReadRules& rules, std::vector<ItemInfo::Ptr>& out, std::string* error) {
    std::vector<ItemInfoClass> saved;
    if (!codec::FromJsonText(text, saved, error)) return false;
    std::vector<ItemInfo::Ptr> rebuilt;
    for (ItemInfoClass& entry : saved) {
        if (!entry.i1) continue;
        ItemInfo loaded;
        loaded.i1 = entry.i1;
        if (!loaded.LoadSaveData()) continue;
        if (rules.skipEmpty && loaded.count == 0) continue;
        ItemInfo::Ptr item = ItemData::Instance()->GetItem(loaded.itemID, rules.resetCopy);
        if (!item) continue;
        if (rules.catalogueQuality && (item->itemID == eItemID::BlessingJewel || item->itemID == eItemID::OblivionBead))
            loaded.itemQuality = item->itemQuality;
        item->InitItemInfo(loaded);
        if (rules.clearReinforce) item->SetReinforceLevel(0);
        rebuilt.push_back(std::move(item));
    }
    out.insert(out.end(), rebuilt.begin(), rebuilt.end());
    return true;
}

}  // namespace ItemListSave
