/*
 * Sells one material in bundles whose size the player sets with a multiplier. The multiplier step
 * lives in Settings and not in the row, so the labels, the price and the purchase all derive from
 * GetStep. Touching the bundle opens a box with plus and minus, which FixedUpdate closes after a
 * while without a change. A purchase passes through OnClick_Purchase, which tests room and funds
 * and may ask for confirmation, and ends in DoPurchase, which tests the funds again, takes the
 * payment and delivers to the bag or by mail.
 */
#include "itemui/ItemShopItem.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "codec/Json.h"
#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilKeys.h"
#include "core/UtilReward.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "itemui/ItemWindowParts.h"
#include "items/InventoryManager.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "ui/HudScene.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "ui/UITemplate.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace P = ItemWindowParts;

void ItemShopItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<ItemShopItem>();
        engine::Ref<ItemShopItem> self(row);
        // Wraps a member function as a tap handler that first checks that the row is still there.
        auto tap = [self](void (ItemShopItem::*handler)()) {
            return [self, handler] {
                if (ItemShopItem* r = self.get()) (r->*handler)();
            };
        };
        row->icon = P::Button(go, "Icon", tap(&ItemShopItem::OnClick_Item))->gameObject()->GetComponent<widgets::Sprite>();
        row->selectFrame = P::Button(go, "Frame", tap(&ItemShopItem::OnClick_ItemFrame))->gameObject()->GetComponent<widgets::Sprite>();
        row->amountLabel = P::Label(go, "Amount");
        widgets::Button* buy = P::Button(go, "ButtonPurchase", tap(&ItemShopItem::OnClick_Purchase));
        row->assetIcon = P::Sprite(buy->gameObject(), "AssetIcon");
        row->assetAmountLabel = P::Label(buy->gameObject(), "AssetAmount");
        engine::GameObject* box = P::Object(go, "AmountContainer");
        row->amountContainer = box;
        row->minusButton = P::Button(box, "Minus", tap(&ItemShopItem::OnClick_Minus));
        row->plusButton = P::Button(box, "Plus", tap(&ItemShopItem::OnClick_Plus));
        // The icon at the left, the bundle beside it (a touch there opens the multiplier box, which shows
        // between it and the buy button at the right).
        namespace L = widgets::Layout;
        L::Place(row->icon->gameObject(), {-270, 0}, {100, 100});
        L::Place(row->selectFrame->gameObject(), {-140, 0}, {120, 80});
        L::Place(row->amountLabel->gameObject(), {-140, 0}, {110, 36});
        L::Place(buy->gameObject(), {240, 0}, {180, 64});
        L::Place(row->assetIcon->gameObject(), {-55, 0}, {40, 40});
        L::Place(row->assetAmountLabel->gameObject(), {20, 0}, {110, 36});
        L::Place(box, {40, 0});
        L::Place(row->minusButton->gameObject(), {-45, 0}, {70, 60});
        L::Place(row->plusButton->gameObject(), {45, 0}, {70, 60});
        return go;
    });
}

// The key names no item, so all rows count their jewel purchases together.
std::string ItemShopItem::JewelCounterKey() { return Util::GetServerKey() + "GetJewelItem"; }

// Server, user, item and quality are all part of the key, so each offer remembers its own step for
// each account. Empty when the row has no item.
std::string ItemShopItem::GetKey() const {
    if (!item) return {};
    return Format::Str("{0}{1}{2}{3}{4}", DataManager::settedMainServer, DataManager::server, DataManager::GetUserID(),
                       std::string(codec::EnumName(item->itemID)), static_cast<int>(item->itemQuality));
}

// Clamped on reading too, so a stored value outside the range can't produce a zero, negative or
// oversized bundle.
int ItemShopItem::GetStep() const {
    const int step = engine::Settings::GetInt(GetKey(), 0);
    return std::clamp(step, 0, MAX_STEP);
}

// Step 0 is a single bundle: with 10 pieces to a bundle, step 2 sells 10 * 3 = 30.
int ItemShopItem::GetAmountForPurchase() const { return item ? item->GetAmountForPurchase() * (GetStep() + 1) : 0; }

// Widened before the multiplication: a price of 1,500,000,000 at step 1 makes 3,000,000,000, more
// than a 32-bit int holds.
int64_t ItemShopItem::GetPriceForPurchase() const {
    return item ? static_cast<int64_t>(item->GetPriceForPurchase()) * (GetStep() + 1) : 0;
}

void ItemShopItem::Init(std::shared_ptr<ItemInfo> offer, bool selected) {
    item = std::move(offer);
    // Without an offer the row keeps its look, while the amounts read 0 and the purchase does
    // nothing.
    if (!item) return;
    if (widgets::Sprite* s = icon.get()) {
        s->atlas = HudScene::GetAtlas(item->GetAtlas());
        s->SetSpriteName(item->GetSprite());
        // The button's normal sprite is set along with the icon, so that the two agree.
        if (auto* b = s->gameObject()->GetComponent<widgets::Button>()) b->normalSprite = s->spriteName();
    }
    if (widgets::Sprite* s = assetIcon.get()) {
        s->atlas = HudScene::GetAtlas(Util::GetAssetAtlas(item->GetNeedAssetForPurchase()));
        s->SetSpriteName(Util::GetAssetSprite(item->GetNeedAssetForPurchase()));
    }
    P::SetActive(amountContainer, false);
    sumTime = 0;
    if (widgets::Sprite* s = selectFrame.get()) s->SetSpriteName(selected ? "quality_a" : "icon_frame_b2");
    UpdateAmount();
}

void ItemShopItem::UpdateAmount() {
    P::SetText(amountLabel, Format::Str("x{0}", GetAmountForPurchase()));
    P::SetText(assetAmountLabel, ExtensionMethods::ToNumberFormat(GetPriceForPurchase()));
}

// Moves the step by one within 0 to MAX_STEP and stores it at once, so the choice is still there
// when the row is built again.
void ItemShopItem::UpdateItemAmount(bool increase) {
    const int step = std::clamp(GetStep() + (increase ? 1 : -1), 0, MAX_STEP);
    engine::Settings::SetInt(GetKey(), step);
    // Each change restarts the countdown that closes the box.
    sumTime = 0;
    UpdateAmountButtonEnable();
}

// Disables minus at step 0 and plus at MAX_STEP, then refreshes both labels from the stored step.
void ItemShopItem::UpdateAmountButtonEnable() {
    const int step = GetStep();
    P::SetEnabled(minusButton, step != 0);
    P::SetEnabled(plusButton, step <= MAX_STEP - 1);
    UpdateAmount();
}

void ItemShopItem::OnClick_ItemFrame() {
    P::SetActive(amountContainer, true);
    UpdateAmountButtonEnable();
}

void ItemShopItem::OnClick_Minus() {
    SoundManager::PlayButtonClick();
    UpdateItemAmount(false);
}

void ItemShopItem::OnClick_Plus() {
    SoundManager::PlayButtonClick();
    UpdateItemAmount(true);
}

// The time runs only while the box is open, so it closes AMOUNT_BOX_TIME after the last change of
// step.
void ItemShopItem::FixedUpdate() {
    if (!GameManager::inited || !P::IsActive(amountContainer)) return;
    if (sumTime < AMOUNT_BOX_TIME) sumTime += engine::Time::fixedDeltaTime();
    if (sumTime >= AMOUNT_BOX_TIME) {
        sumTime = 0;
        P::SetActive(amountContainer, false);
    }
}

void ItemShopItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    if (item) ToolTip::Show(item, icon ? icon->gameObject() : gameObject(), ePosDirection::Auto);
}

// Tests run from price to room to funds, and the first that fails ends the purchase before
// anything is paid.
void ItemShopItem::OnClick_Purchase() {
    SoundManager::PlayButtonClick();
    if (!item) return;
    const int64_t price = GetPriceForPurchase();
    const int amount = GetAmountForPurchase();
    // An offer without a price or a bundle is not sold.
    if (price <= 0 || amount <= 0) return;
    UpdateAmountButtonEnable();
    // Opens the multiplier box as well, so the player sees that the amount can be changed.
    P::SetActive(amountContainer, true);
    InventoryManager* bag = InventoryManager::Instance();
    // A full bag can still take the bundle if an existing stack has room for all of it. With 95 in
    // a stack of at most 99, a bundle of 4 passes and one of 5 is refused.
    if (bag->IsFullInventory()) {
        ItemInfo::Ptr stack = bag->GetStackAbleItem(*item);
        if (!stack || static_cast<int64_t>(stack->count) + amount > stack->GetMaxStackCount()) {
            Toast::Show(eToastType::CenterMessage, eToastMessage::FullInventory, 2.3f);
            return;
        }
    }
    const eAssetType asset = item->GetNeedAssetForPurchase();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    if (!DataManager::Instance()->IsEnoughAsset(asset, price)) {
        stack->Show(this, eMessageBoxType::NotEnoughAssetConfirm, asset, price, false);
        return;
    }
    // Purchases paid in another asset go straight through. Jewel purchases ask first while the
    // counter is 0, 1 or 2, so from the fourth on they are made without asking.
    if (asset != eAssetType::Jewel || engine::Settings::GetInt(JewelCounterKey(), 0) > 2) {
        DoPurchase();
        return;
    }
    stack->Show(this, eMessageBoxType::SimpleConfirm, Format::Str(Locale::Text("{0}을 구입할까요?"), item->GetItemName(false)));
}

// Only a confirmed SimpleConfirm buys; the answer to the box about missing funds is ignored here.
void ItemShopItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType == eMessageBoxType::SimpleConfirm && result == eMessageBoxResult::Confirm) DoPurchase();
}

// Makes the purchase with or without a confirmation before it. Price and amount are read afresh,
// so they follow the step stored at this moment.
void ItemShopItem::DoPurchase() {
    if (!item) return;
    const int64_t price = GetPriceForPurchase();
    const int amount = GetAmountForPurchase();
    const eAssetType asset = item->GetNeedAssetForPurchase();
    // Tested again: the confirm box may have been answered after the gold or the room went.
    if (price <= 0 || amount <= 0 || !DataManager::Instance()->IsEnoughAsset(asset, price)) return;
    // Counted here and not at the tap, so a declined confirmation doesn't use up one of the three
    // questions.
    if (asset == eAssetType::Jewel)
        engine::Settings::SetInt(JewelCounterKey(), engine::Settings::GetInt(JewelCounterKey(), 0) + 1);
    DataManager::Instance()->UpdateAsset(asset, -price);
    // The bag is given a copy, so the row keeps its own record for the next purchase.
    ItemInfo::Ptr copy = item->ShallowCopy(false);
    // AddItem returns the units that didn't fit: if 20 of 30 fit, 10 are mailed. The price for all
    // 30 is already paid, so the rest must not be dropped.
    if (const int rest = InventoryManager::Instance()->AddItem(*copy, amount); rest > 0) {
        // What found no room after all goes to mail rather than nowhere.
        AssetInfoClass line;
        line.assetType = eAssetType::Item;
        line.amount = rest;
        // Id and quality both come from the copy, so the mailed units match those put in the bag.
        line.itemID = copy->itemID;
        line.itemQuility = copy->itemQuality;
        Util::SendMail(Locale::Text("재료 상점"), line);
        Toast::Show(eToastType::CenterMessage, eToastMessage::SentItemToMail, 2.3f);
        return;
    }
    Toast::Show(eToastType::CenterMessage, Locale::Text("아이템을 구매했습니다."), 0, 2.3f);
}
