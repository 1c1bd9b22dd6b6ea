/*
 * Registers a template that builds an empty row, then lets Init fill each row made from it. Init
 * has to run before the row is of use: the builder only creates the icon, the labels and the tap
 * handler, and the tooltip shows whatever asset Init stored last.
 */
#include "worldmap/IceKindomMiningItem.h"

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/SoundManager.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "ui/ToolTip.h"
#include "ui/UITemplate.h"
#include "itemui/ItemWindowParts.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

void IceKindomMiningItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // A repeated call ends here, so the builder is registered once per path.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
        auto* row = go->AddComponent<IceKindomMiningItem>();
        engine::Ref<IceKindomMiningItem> self(row);
        // The handler holds a Ref instead of the bare row pointer, so a tap that arrives after the
        // row is gone finds null and does nothing.
        widgets::Button* icon = WindowAssets::MakeButton(go, "Icon", [self] {
            if (IceKindomMiningItem* r = self.get()) r->OnClick_Info();
        });
        row->icon = icon->GetComponent<widgets::Sprite>();
        row->title = WindowAssets::MakeLabel(go, "Title");
        row->probability = WindowAssets::MakeLabel(go, "Probability");
        // The material's icon at the left, its name and its chance beside it.
        ItemWindowParts::PlaceAll(go, {{"Icon", {-250, 0}, {90, 90}}, {"Title", {0, 20}}, {"Probability", {0, -20}}});
        return go;
    });
}

void IceKindomMiningItem::Init(const MiningItemInfo& itemInfo) {
    asset.assetType = itemInfo.asset.assetType;
    asset.amount = itemInfo.asset.amount;
    asset.itemID = itemInfo.asset.itemID;
    ItemInfo::Ptr tmpl = ItemData::Instance()->GetItem(asset.itemID);
    // An ID without an item entry leaves the row half filled: type, amount and ID are already set,
    // while quality, icon and texts keep their former values.
    if (!tmpl) return;
    // The quality is written to a copy, which keeps it off the entry that ItemData hands out. It
    // goes in before SetData, and the atlas, sprite and name are read after that.
    item = tmpl->ShallowCopy(true);
    item->itemQuality = itemInfo.asset.itemQuility;
    item->SetData();
    asset.itemQuility = item->itemQuality;
    if (widgets::Sprite* s = icon.get()) {
        s->atlas = Util::GetAtlas(item->GetAtlas());
        s->SetSpriteName(item->GetSprite());
    }
    if (widgets::Label* l = title.get()) l->SetText(item->GetItemNameBBCode(false));
    if (widgets::Label* l = probability.get()) l->SetText(Format::Str("{0}%", itemInfo.dropPercentage));
}

void IceKindomMiningItem::OnClick_Info() {
    SoundManager::PlayButtonClick();
    ToolTip::Show(asset, icon.get(), ePosDirection::Auto);
}
