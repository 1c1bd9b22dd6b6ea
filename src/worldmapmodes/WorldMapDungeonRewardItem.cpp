/*
 * Builds one row of a dungeon's reward tab and fills it from a reward record. The registered
 * factory makes the object tree and stores the icon and labels in the component. Init then looks
 * the item up, draws it and writes the chance line through GetDescription. A tap on the icon shows
 * a tooltip for the item Init kept, so Init has to run before the row is of use.
 */
#include "worldmapmodes/WorldMapDungeonRewardItem.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/HudScene.h"
#include "ui/ToolTip.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void WorldMapDungeonRewardItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // Makes repeated calls harmless: a path already registered keeps its first factory.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<WorldMapDungeonRewardItem>();
        // The button's handler holds a Ref instead of the raw pointer, so a tap that arrives after
        // the row is gone does nothing.
        engine::Ref<WorldMapDungeonRewardItem> self(row);
        widgets::Button* b = P::Button(go, "Item", [self] {
            if (WorldMapDungeonRewardItem* r = self.get()) r->OnClick_Item();
        });
        row->icon = P::Sprite(b->gameObject(), "Icon");
        row->title = P::Label(go, "Title");
        row->description = P::Label(go, "Description");
        // The item at the left, its name over its chance and amount.
        widgets::Layout::Place(b->gameObject(), {-250, 0}, {90, 90});
        widgets::Layout::Place(row->title->gameObject(), {50, 20});
        widgets::Layout::Place(row->description->gameObject(), {50, -20});
        return go;
    });
}

// Two independent choices, certain or not and fixed amount or range, give four line shapes. A
// dropRate of 0.25 with amounts 2 and 4 prints 25%, the bonus in brackets and 2~4 with the unit.
// The bonus stands beside the chance and is not added to it.
std::string WorldMapDungeonRewardItem::GetDescription(const WorldMapDungeonRewardInfo& r, float bonus) {
    const std::string chance = Locale::Text("드롭 확률"), amount = Locale::Text("드롭량");
    const std::string unit = Util::GetAssetAmountString(r.asset.assetType);
    const bool sure = r.dropRate == 1;
    // The cast cuts the fraction: 0.125 shows as 12, and a rate below 0.01 shows as 0.
    const int percent = static_cast<int>(r.dropRate * 100);
    const std::string extra = ExtensionMethods::ToDecimalPointFormat(bonus, 1);
    if (r.minDropCount == r.maxDropCount) {
        if (sure) return Format::Str("{0}: 100%, {1}: {2}{3}", chance, amount, r.minDropCount, unit);
        return Format::Str("{0}: {1}%(+{2}%), {3}: {4}{5}", chance, percent, extra, amount, r.minDropCount, unit);
    }
    if (sure) return Format::Str("{0}: 100%, {1}: {2}~{3}{4}", chance, amount, r.minDropCount, r.maxDropCount, unit);
    return Format::Str("{0}: {1}%(+{2}%), {3}: {4}~{5}{6}", chance, percent, extra, amount, r.minDropCount,
                       r.maxDropCount, unit);
}

void WorldMapDungeonRewardItem::Init(const WorldMapDungeonRewardInfo& r) {
    reward = r;
    item = ItemData::Instance()->GetItem(r.asset.itemID, r.asset.itemQuility);
    // When the lookup finds no item, the icon and title keep what they had, but the chance line
    // below is still written.
    if (item) {
        item->SetData();
        std::string tag;
        if (item->IsEquipmentItem()) {
            // Only weapons and armour have a kind; other equipment takes the two-part tag, and an
            // item that is not equipment gets no tag.
            const std::string kind = item->IsWeapon() ? item->GetWeaponTypeString()
                                                      : (item->IsArmor() ? item->GetArmorTypeString() : std::string());
            tag = kind.empty() ? Format::Str("[{0}-{1}]", item->GetItemTypeString(), item->GetEquipmentTypeString())
                               : Format::Str("[{0}-{1}({2})]", item->GetItemTypeString(), item->GetEquipmentTypeString(), kind);
        }
        if (widgets::Sprite* s = icon.get()) {
            s->atlas = HudScene::GetAtlas(item->GetAtlas());
            s->SetSpriteName(item->GetSprite());
        }
        P::SetText(title, Format::Str("{0} {1}", item->GetItemNameBBCode(false), tag));
    }
    const UserData* user = DataManager::Instance()->userData.get();
    // Without user data the bonus counts as 0.
    P::SetText(description, GetDescription(r, user ? user->GetAddWorldDungeonDropRate() : 0.0f));
}

void WorldMapDungeonRewardItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    widgets::Sprite* s = icon.get();
    if (item) ToolTip::Show(item, s ? s->gameObject() : nullptr, ePosDirection::Auto);
}
