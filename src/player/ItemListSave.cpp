/*
 * Turns item lists into JSON text and back. Writing has each item pack itself into its save arrays
 * and appends those; reading decodes the arrays into a temporary record, checks it, and applies it
 * to a fresh item from the catalogue. A bad quality or ability fails the whole read, while an
 * entry that cannot be matched to an item is passed over.
 */
#include "player/ItemListSave.h"

#include "codec/Json.h"
#include "codec/JsonKept.h"
#include "items/ItemData.h"

namespace ItemListSave {

std::string Write(const std::vector<ItemInfo::Ptr>& items, bool resetAfterWrite, std::vector<codec::KeptJsonText>* kept) {
    std::string text = "[";
    bool first = true;
    size_t at = 0;
    // Places in kept count written items, not null ones, so items.size() is enough for every index
    // used below.
    if (kept && kept->size() < items.size()) kept->resize(items.size());
    for (const ItemInfo::Ptr& item : items) {
        if (!item) continue;
        item->SetSaveData();
        if (!first) text += ",";
        if (kept)
            (*kept)[at++].Append(text, static_cast<const ItemInfoClass&>(*item));
        else
            codec::AppendJsonText(text, static_cast<const ItemInfoClass&>(*item));
        first = false;
        // Only after the text has been taken, since the reset comes from the same item that was
        // just packed.
        if (resetAfterWrite) item->ResetData();
    }
    text += "]";
    return text;
}

namespace {
bool KnownQuality(eItemQuality q) { return static_cast<int>(q) >= 0 && static_cast<int>(q) <= 3; }
}  // namespace

bool HasKnownVocabulary(const ItemInfo& item) {
    if (!KnownQuality(item.itemQuality) || codec::EnumName(item.itemAbility).empty() ||
        codec::EnumName(item.itemSpecialAbility).empty())
        return false;
    return !item.socketItem || KnownQuality(item.socketItem->itemQuality);
}

bool Read(std::string_view text, const ReadRules& rules, std::vector<ItemInfo::Ptr>& out, std::string* error) {
    std::vector<ItemInfoClass> saved;
    if (!codec::FromJsonText(text, saved, error)) return false;
    std::vector<ItemInfo::Ptr> rebuilt;
    for (size_t i = 0; i < saved.size(); ++i) {
        ItemInfoClass& entry = saved[i];
        if (!entry.i1) continue;
        ItemInfo loaded;
        loaded.i1 = entry.i1;
        if (!loaded.LoadSaveData()) continue;
        if (!HasKnownVocabulary(loaded)) {
            if (error) *error = codec::IndexText(i) + ": an unknown quality grade or ability";
            return false;
        }
        if (rules.skipEmpty && loaded.count == 0) continue;
        ItemInfo::Ptr item = ItemData::Instance()->GetItem(loaded.itemID, rules.resetCopy);
        if (!item) continue;
        // Has to come before InitItemInfo, which is handed the loaded record with its quality.
        if (rules.catalogueQuality && (item->itemID == eItemID::BlessingJewel || item->itemID == eItemID::OblivionBead))
            loaded.itemQuality = item->itemQuality;
        item->InitItemInfo(loaded);
        if (rules.clearReinforce) item->SetReinforceLevel(0);
        rebuilt.push_back(std::move(item));
    }
    // Items are gathered in rebuilt first, so a failure at a late entry leaves out as it was.
    out.insert(out.end(), rebuilt.begin(), rebuilt.end());
    return true;
}

}  // namespace ItemListSave
