/*
 * Makes and fills one reward widget. Make builds the parts in code, and Init then shows a single
 * entry in one of two forms: a currency with its amount badge, or an item drawn from a private
 * catalogue copy. The stored entry is kept as well, because the tooltip is opened from it and not
 * from the copy.
 */
#include "social/MailBoxAssetItem.h"

#include "core/AssetVocabulary.h"
#include "core/DragScrollView.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/SoundManager.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "itemui/ItemWindowParts.h"
#include "ui/ToolTip.h"
#include "ui/ePosDirection.h"

namespace P = ItemWindowParts;

MailBoxAssetItem* MailBoxAssetItem::Make(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = P::Object(parent, name);
    auto* w = go->AddComponent<MailBoxAssetItem>();
    engine::Ref<MailBoxAssetItem> self(w);
    // The tap area and the picture are one object: the icon sprite is taken from the button itself
    // a few lines below.
    widgets::Button* tap = P::Button(go, "Icon", [self] {
        if (MailBoxAssetItem* item = self.get()) item->OnClick_Info();
    });
    w->icon = tap->gameObject()->GetComponent<widgets::Sprite>();
    w->reinforce = P::Label(go, "Reinforce");
    w->itemCount = P::Object(go, "ItemCount");
    w->itemCountLabel = P::Label(w->itemCount.get(), "Label");
    w->assetAmount = P::Object(go, "AssetAmount");
    w->assetAmountLabel = P::Label(w->assetAmount.get(), "Label");
    w->dragScrollView = go->AddComponent<DragScrollView>();
    return w;
}

// Widgets are filled again after a partial collect, so every optional part is hidden first;
// otherwise a badge or a reinforce level from the previous entry would stay visible.
void MailBoxAssetItem::Init(const AssetInfoClass& entry, widgets::ScrollView* scrollView) {
    asset = entry;
    item.reset();
    P::SetActive(assetAmount, false);
    if (widgets::Label* l = reinforce.get()) l->gameObject()->SetActive(false);
    P::SetActive(itemCount, false);
    // Null keeps whatever drag target was set before.
    if (scrollView)
        if (DragScrollView* drag = dragScrollView.get()) drag->scrollView = scrollView;

    widgets::Sprite* s = icon.get();
    if (asset.assetType != eAssetType::Item) {
        if (s) {
            s->atlas = Util::GetAtlas(Util::GetAssetAtlas(asset.assetType));
            s->SetSpriteName(Util::GetAssetSprite(asset.assetType));
        }
        // The limit itself is still written out: 99999 goes through ToNumberFormat, 100000 through
        // ToAbbFormat.
        const std::string amount = asset.amount > ABBREVIATE_ABOVE ? ExtensionMethods::ToAbbFormat(asset.amount)
                                                                    : ExtensionMethods::ToNumberFormat(asset.amount);
        P::SetActive(assetAmount, true);
        P::SetText(assetAmountLabel, Format::Str("{0}{1}", amount, Util::GetAssetAmountString(asset.assetType)));
        return;
    }
    ItemInfo::Ptr tmpl = ItemData::Instance()->GetItem(asset.itemID);
    // An ID the catalogue doesn't know leaves item null, the badges hidden and the icon as it was.
    if (!tmpl) return;
    // Work on a copy: the quality, seeds and ability set next belong to this entry alone and must
    // not reach the shared catalogue item.
    item = tmpl->ShallowCopy(true);
    item->itemQuality = asset.itemQuility;
    item->randomSeed = asset.randomSeed;
    item->randomSeed2 = asset.randomSeed2;
    item->itemSpecialAbility = asset.itemSpecialAbility;
    // Runs after the entry's values are in place and before the atlas and sprite are read from the
    // copy.
    item->SetData();
    if (s) {
        s->atlas = Util::GetAtlas(item->GetAtlas());
        s->SetSpriteName(item->GetSprite());
    }
    if (asset.reinforce > 0) {
        if (widgets::Label* l = reinforce.get()) {
            l->gameObject()->SetActive(true);
            l->SetText(Format::Str("+{0}", asset.reinforce));
        }
    }
    // Equipment shows no count, whatever the entry's amount.
    if (!item->IsEquipmentItem()) {
        P::SetActive(itemCount, true);
        P::SetText(itemCountLabel, ExtensionMethods::ToNumberFormat(asset.amount));
    }
}

void MailBoxAssetItem::SetActive(bool active) { gameObject()->SetActive(active); }

void MailBoxAssetItem::OnClick_Info() {
    SoundManager::PlayButtonClick();
    ToolTip::Show(asset, icon.get(), ePosDirection::Auto);
}
