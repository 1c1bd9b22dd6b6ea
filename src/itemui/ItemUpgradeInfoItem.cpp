/*
 * Draws one row of the upgrade table from a record that already has its level and quality set.
 * Init writes the icon, level, coloured name and stat text, then sizes the frame with RowHeight so
 * that it fits the cell the window reserved. StatText walks the stat types in enum order and
 * builds the text line by line.
 */
#include "itemui/ItemUpgradeInfoItem.h"

#include <algorithm>

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/UnitVocabulary.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemInfo.h"
#include "items/StatData.h"

namespace P = ItemWindowParts;

void ItemUpgradeInfoItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // AddItem calls this at every fill of the table, so an existing template ends the call early.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<ItemUpgradeInfoItem>();
        row->frame = go->AddComponent<widgets::Sprite>();
        row->icon = P::Sprite(go, "Icon");
        row->reinforce = P::Label(go, "Reinforce");
        row->title = P::Label(go, "Title");
        row->statInfo = P::Label(go, "StatInfo");
        return go;
    });
}

// ShowTab computes the same heights for the grid from the tab index, and the copies carry that
// index as their quality. Change both places together. At quality 2 a rune stays at 133, while
// ordinary equipment already gets 158.
float ItemUpgradeInfoItem::RowHeight(const ItemInfo& record, int quality) {
    if (record.IsRune()) return 133.0f + 25.0f * std::clamp(quality - 2, 0, 2);
    if (record.IsRaidItem()) return 208.0f;
    return 133.0f + 25.0f * std::clamp(quality - 1, 0, 2);
}

// A stat can give two lines, one for its flat value and one for its percentage. The loop depends
// on the enum running from Attack to MagicDamageReduce without gaps, and its order is the order of
// the lines.
std::string ItemUpgradeInfoItem::StatText(ItemInfo& record) {
    std::string out;
    for (int s = static_cast<int>(eStatType::Attack); s <= static_cast<int>(eStatType::MagicDamageReduce); ++s) {
        const auto stat = static_cast<eStatType>(s);
        const std::string end = stat == eStatType::MagicDamageReduce ? "" : "\r\n";
        const std::string name = Util::GetStatName(stat, record.itemID);
        if (record.IsExistStat(stat, eStatValueCalcType::Value))
            out += Format::Str("{0}: [00FF00]{1}[-]", name,
                               StatData::Instance()->GetStatString(stat, record, eStatValueCalcType::Value, true)) +
                   end;
        if (record.IsExistStat(stat, eStatValueCalcType::Percentage)) {
            const int64_t percent = record.GetStatLongValue(stat, eStatValueCalcType::Percentage);
            const int64_t base = record.GetStatLongValue(stat, eStatValueCalcType::Value);
            // Shows what the percentage adds to the flat value of the same stat, with the fraction
            // cut off: 15% of 230 is 34.5 and appears as +34.
            const auto added = static_cast<int64_t>(static_cast<double>(percent) / 100.0 * static_cast<double>(base));
            out += Format::Str("{0}: [00FF00]+{1}%(+{2})[-]", name, percent, ExtensionMethods::ToNumberFormat(added)) + end;
        }
    }
    // A raid item whose random attributes are not set yet gets a placeholder line instead of its
    // special abilities.
    if (record.IsRaidItem())
        out += record.IsUnsetRaidItem() ? Format::Str("[00FF00]{0}[-]", Locale::Text("추가 랜덤 속성"))
                                        : record.GetItemSpecialAbilityInfo();
    return out;
}

void ItemUpgradeInfoItem::Init(std::shared_ptr<ItemInfo> record) {
    item = std::move(record);
    if (!item) return;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(item->GetSprite());
    const std::string level = Item::LevelText(item->reinforceLevel);
    P::SetText(reinforce, level);
    P::SetText(title, Format::Str("{0}{1} {2}[-]", item->GetItemQualityColorCode(), item->GetItemName(false), level));
    P::SetText(statInfo, StatText(*item));
    // The height follows the record's own quality, so the quality must be set before Init is
    // called.
    if (widgets::Sprite* f = frame.get()) f->SetHeight(static_cast<int>(RowHeight(*item, static_cast<int>(item->itemQuality))));
}
