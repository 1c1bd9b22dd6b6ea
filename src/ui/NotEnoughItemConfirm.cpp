/*
 * Builds and fills the notice for a material the player is short of, and leads to the item shop.
 * Show keeps the item and count, writes the fixed parts and leaves the held count to UpdateInfo.
 * The plus button closes the notice, waits SHOP_DELAY and opens the shop with this notice as its
 * owner; the shop's result comes back to OnResult, which counts the held items again.
 */
#include "ui/NotEnoughItemConfirm.h"

#include "core/ExtensionMethods.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "items/InventoryManager.h"
#include "items/ItemInfo.h"
#include "player/StorageManager.h"
#include "ui/HudScene.h"
#include "ui/MessageBoxManager.h"
#include "ui/ToolTip.h"
#include "ui/ShortageNoticeLayout.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMap.h"

void NotEnoughItemConfirm::RegisterTemplate() {
    engine::Templates::Register(
        std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "NotEnoughItemConfirm", [](engine::GameObject* parent) {
            engine::GameObject* go = WindowAssets::MakeWindow(parent, "NotEnoughItemConfirm");
            WindowAssets::MakeShortageNotice<NotEnoughItemConfirm>(go, &NotEnoughItemConfirm::OnClick_PurchaseItem,
                                                   &NotEnoughItemConfirm::plusObject);
            return go;
        });
}

// Takes shared ownership of the item, since tooltip, recount and shop need it long after this
// call. With a null item the icons and labels keep what they had, and the later handlers check
// item again before using it.
void NotEnoughItemConfirm::Show(std::shared_ptr<ItemInfo> need, int64_t count) {
    item = std::move(need);
    amount = count;
    if (!item) return;
    for (const auto& ref : assetIcon) {
        widgets::Sprite* s = ref.get();
        if (!s) continue;
        s->atlas = HudScene::GetAtlas(item->GetAtlas());
        s->SetSpriteName(item->GetSprite());
        if (auto* button = s->GetComponent<widgets::Button>()) button->normalSprite = s->spriteName();
    }
    if (widgets::Label* l = message.get()) l->SetText(Locale::Text("필요한 아이템이 부족합니다."));
    if (widgets::Label* l = needTitle.get()) l->SetText(Locale::Text("필요량:"));
    if (widgets::Label* l = needAmountLabel.get()) l->SetText(ExtensionMethods::ToNumberFormat(count));
    if (widgets::Label* l = haveTitle.get()) l->SetText(Locale::Text("보유량:"));
    if (widgets::Label* l = okLabel.get()) l->SetText(Locale::Text("확인"));
    // The shop can be reached only away from the world map, so the plus button is hidden while the
    // map is shown.
    if (engine::GameObject* go = plusObject.get()) go->SetActive(!WorldMap::IsShow());
    UpdateInfo();
}

// Kept apart from Show so that OnResult can refresh the held count alone. The place to count in is
// chosen anew at each call.
void NotEnoughItemConfirm::UpdateInfo() {
    if (!item) return;
    const int64_t held = WorldMap::IsShow() ? StorageManager::Instance()->GetItemCount(*item)
                                            : InventoryManager::Instance()->GetItemCount(*item);
    if (widgets::Label* l = haveAmountLabel.get()) l->SetText(ExtensionMethods::ToNumberFormat(held));
}

void NotEnoughItemConfirm::ShowIconTooltip(int index) {
    SoundManager::PlayButtonClick();
    widgets::Sprite* s = assetIcon[static_cast<size_t>(index)].get();
    // The click sounds in any case, but without an item there is no text to show, so no tooltip
    // opens.
    if (s && item) ToolTip::Show(s->gameObject(), item->GetItemTooltipWithTitle(), ePosDirection::Auto, false);
}

void NotEnoughItemConfirm::OnClick_Asset1() { ShowIconTooltip(0); }
void NotEnoughItemConfirm::OnClick_Asset2() { ShowIconTooltip(1); }

void NotEnoughItemConfirm::OnClick_PurchaseItem() {
    SoundManager::PlayButtonClick();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    stack->OnClick_Confirm();
    // The notice's own object is hidden now; the stack, which stays, carries the delayed opening.
    engine::Ref<NotEnoughItemConfirm> self(this);
    // The Ref is read only when the delay of 0.5 seconds has passed; if the notice was destroyed
    // in the meantime, the shop does not open.
    stack->Invoke("NotEnoughItemConfirm.OpenShop", SHOP_DELAY, [self] {
        if (NotEnoughItemConfirm* notice = self.get()) notice->OpenShop();
    });
}

void NotEnoughItemConfirm::OpenShop() {
    if (item) MessageBoxManager::Instance()->Show(this, eMessageBoxType::ItemShop, item);
}

void NotEnoughItemConfirm::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    // The result value is ignored: the count is read again whether or not something was bought.
    if (messageBoxType == eMessageBoxType::ItemShop) UpdateInfo();
}
