/*
 * Drives one conversion row: it shows a material beside its next quality and turns one into the
 * other for gold. The click handlers and the hold logic each check material, bag room and gold,
 * then hand over to DoConvert, which does no checking of its own. DoConvert changes gold and bag,
 * refreshes the row's numbers and starts the icon flight. The next quality is never stored but
 * derived from the material on demand. The hold uses two timers, one for the length of the press
 * and one for the time since the last conversion.
 */
#include "itemui/ConvertItem.h"

#include <algorithm>

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "itemui/Item.h"
#include "itemui/ItemConvert.h"
#include "itemui/ItemWindowParts.h"
#include "items/InventoryManager.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "widgets/TouchBox.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

namespace {
void CenterToast(const std::string& text) { Toast::Show(eToastType::CenterMessage, text, 0, 2.3f); }
}  // namespace

void ConvertItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<ConvertItem>();
        // The button callbacks keep a Ref instead of the raw pointer, so a tap that arrives when
        // the row no longer resolves does nothing.
        engine::Ref<ConvertItem> self(row);
        auto tap = [self](void (ConvertItem::*handler)()) {
            return [self, handler] {
                if (ConvertItem* r = self.get()) (r->*handler)();
            };
        };
        row->baseItem = Item::Create(P::Object(go, "BaseItem"));
        row->upperItem = Item::Create(P::Object(go, "UpperItem"));
        P::Button(go, "BasePurchase", tap(&ConvertItem::OnClick_BaseItemPurchase));
        P::Button(go, "UpperPurchase", tap(&ConvertItem::OnClick_UpperItemPurchase));
        row->itemAmount = P::Label(go, "ItemAmount");
        row->amount = P::Label(go, "Amount");
        widgets::Button* convert = P::Button(go, "Convert", tap(&ConvertItem::OnClick_Convert));
        row->buttonLabel = P::Label(convert->gameObject(), "Label");
        // The convert button's own touch area is kept because FixedUpdate tests presses against it
        // to start a hold.
        row->bottonBox = convert->gameObject()->GetComponent<widgets::TouchBox>();
        row->allButton = P::Button(go, "ConvertAll", tap(&ConvertItem::OnClick_ConvertAll));
        row->allbuttonLabel = P::Label(row->allButton->gameObject(), "Label");
        row->allAmount = P::Label(row->allButton->gameObject(), "Amount");
        row->selectFrame = P::Object(go, "SelectFrame");
        row->moveIcon = P::Sprite(go, "MoveIcon");
        // Left to right: the material with its shop button, the next quality with its own, the convert
        // button over the gold of one conversion, and the convert-all button with the gold of all.
        P::PlaceAll(go, {{"BaseItem", {-285, 0}},
                         {"MoveIcon", {-285, 0}, {90, 90}},
                         {"BasePurchase", {-195, 0}, {60, 60}},
                         {"ItemAmount", {-285, -58}, {120, 26}},
                         {"UpperItem", {-95, 0}},
                         {"UpperPurchase", {-5, 0}, {60, 60}},
                         {"Convert", {120, 18}, {130, 60}},
                         {"Amount", {120, -40}, {130, 28}},
                         {"ConvertAll", {265, 0}, {130, 110}},
                         {"SelectFrame", {0, 0}, {680, 136}}});
        P::PlaceAll(row->allButton->gameObject(), {{"Label", {0, 22}, {120, 30}}, {"Amount", {0, -25}, {120, 28}}});
        return go;
    });
}

// Works on a copy, so raising the quality leaves the row's material untouched. The slot is cleared
// because the copy must not claim the bag cell of the material it came from. Null when the row has
// no material.
std::shared_ptr<ItemInfo> ConvertItem::UpperOf() const {
    if (!item) return nullptr;
    ItemInfo::Ptr upper = item->ShallowCopy(false);
    upper->itemSlot.reset();
    upper->IncreaseQuality();
    return upper;
}

int ConvertItem::Owned() const { return item ? InventoryManager::Instance()->GetItemCount(*item) : 0; }
int ConvertItem::NeedPerConversion() const { return item ? item->GetMaterialAmountForConvert() : 0; }
int64_t ConvertItem::GoldPerConversion() const { return item ? item->GetGoldAmountForConvert() : 0; }

// Only a full bag needs the stack test. With a stack limit of 100, a stack of 98 accepts n = 2 but
// refuses n = 3. The callers ask before any material is consumed, so a cell that the conversion
// itself would empty is not counted as room.
bool ConvertItem::HasRoomFor(int n) const {
    InventoryManager* bag = InventoryManager::Instance();
    if (!bag->IsFullInventory()) return true;
    ItemInfo::Ptr upper = UpperOf();
    ItemInfo::Ptr stack = upper ? bag->GetStackAbleItem(*upper) : nullptr;
    return stack && stack->count < stack->GetMaxStackCount() && stack->count + n <= stack->GetMaxStackCount();
}

void ConvertItem::Init(std::shared_ptr<ItemInfo> material, widgets::ScrollView* scrollView, ItemConvert* window,
                       bool selected) {
    item = std::move(material);
    parent = window;
    if (Item* b = baseItem.get()) {
        b->SetItem(item, false, false, false, false, true);
        b->SetDragScrollView(scrollView);
    }
    // Rows start with the flying icon hidden; coMoveAni shows it only for the length of a flight.
    if (widgets::Sprite* icon = moveIcon.get()) icon->gameObject()->SetActive(false);
    ItemInfo::Ptr upper = UpperOf();
    if (Item* u = upperItem.get()) {
        u->SetItem(upper, false, false, false, false, true);
        u->SetDragScrollView(scrollView);
    }
    P::SetText(amount, ExtensionMethods::ToAbbFormat(GoldPerConversion()));
    P::SetText(buttonLabel, Locale::Text("변환"));
    P::SetText(allbuttonLabel, Locale::Text("모두 변환"));
    if (widgets::Sprite* icon = moveIcon.get(); icon && upper) icon->SetSpriteName(upper->GetSprite());
    P::SetActive(selectFrame, selected);
    UpdateCount();
    UpdateConvetAllInfo();
}

// Touches only the amounts, so it can run after each conversion without setting the slot items
// again.
void ConvertItem::UpdateCount() {
    if (!item) return;
    if (Item* b = baseItem.get()) b->SetItemCount(Owned());
    P::SetText(itemAmount, Format::Str("x{0}", NeedPerConversion()));
    ItemInfo::Ptr upper = UpperOf();
    if (Item* u = upperItem.get(); u && upper) u->SetItemCount(InventoryManager::Instance()->GetItemCount(*upper));
}

// Integer division drops the remainder: owning 25 with 10 needed gives n = 2, so the button shows
// the gold of two conversions and 5 pieces stay behind. The test on need avoids a division by
// zero.
void ConvertItem::UpdateConvetAllInfo() {
    const int need = NeedPerConversion();
    const int n = need > 0 ? Owned() / need : 0;
    P::SetEnabled(allButton, n != 0);
    P::SetText(allAmount, n == 0 ? "0" : ExtensionMethods::ToAbbFormat(static_cast<int64_t>(n) * GoldPerConversion()));
}

// Nothing is spent until all three checks pass, and the first failing one decides which message
// the player sees.
void ConvertItem::OnClick_Convert() {
    if (Owned() < NeedPerConversion()) {
        CenterToast(Locale::Text("재료가 부족합니다."));
        return;
    }
    if (!HasRoomFor(1)) {
        Toast::Show(eToastType::CenterMessage, eToastMessage::FullInventory, 2.3f);
        return;
    }
    if (!DataManager::Instance()->IsEnoughAsset(eAssetType::Gold, GoldPerConversion())) {
        CenterToast(Locale::Text("필요한 재화가 부족합니다."));
        return;
    }
    DoConvert(1, GoldPerConversion(), NeedPerConversion());
}

void ConvertItem::OnClick_ConvertAll() {
    const int need = NeedPerConversion();
    const int n = need > 0 ? Owned() / need : 0;
    if (n == 0 || Owned() < n * need) {
        CenterToast(Locale::Text("재료가 부족합니다."));
        return;
    }
    if (!HasRoomFor(n)) {
        Toast::Show(eToastType::CenterMessage, eToastMessage::FullInventory, 2.3f);
        return;
    }
    // Widened to 64 bits before multiplying, so a large batch does not overflow int. The material
    // product n * need cannot exceed the owned amount and stays an int.
    const int64_t gold = static_cast<int64_t>(n) * GoldPerConversion();
    if (!DataManager::Instance()->IsEnoughAsset(eAssetType::Gold, gold)) {
        CenterToast(Locale::Text("필요한 재화가 부족합니다."));
        return;
    }
    DoConvert(n, gold, n * need);
}

// Expects a non-null item and amounts already checked by the caller; goldAmount and
// needMaterialCount are totals for the whole batch, not per conversion.
void ConvertItem::DoConvert(int convertCount, int64_t goldAmount, int needMaterialCount) {
    DataManager::Instance()->UpdateAsset(eAssetType::Gold, -goldAmount);
    // Restarting this timer here makes a held button wait a full interval after any conversion,
    // including one made by a click.
    sumTimeForConvert = 0;
    InventoryManager* bag = InventoryManager::Instance();
    bag->ConsumeItem(*item, needMaterialCount);
    ItemInfo::Ptr upper = UpperOf();
    for (int i = 0; i < convertCount && upper; ++i) bag->AddItem(*upper, 1);
    // A flight still running from the previous conversion is stopped first; otherwise two routines
    // would move the same icon. Stopping skips the routine's own cleanup, so the icon is hidden,
    // put back on the material and recoloured below.
    StopCoroutine(moveAni_);
    UpdateCount();
    if (widgets::Sprite* icon = moveIcon.get()) {
        icon->gameObject()->SetActive(false);
        if (Item* b = baseItem.get()) icon->gameObject()->transform().SetLocalPosition(b->gameObject()->transform().localPosition());
        icon->SetColor(engine::Color::white());
        moveStart_ = icon->gameObject()->transform().localPosition();
        // The conversion is already complete here, so an inactive row merely goes without the
        // animation.
        if (gameObject()->activeInHierarchy()) moveAni_ = StartCoroutine(coMoveAni());
    }
    UpdateConvetAllInfo();
}

// Flies the icon from the material to the result along x only. With the template's positions, a
// curve value of 0.5 puts it at -285 + 190 * 0.5 = -190. Afterwards it is hidden and returned to
// its start.
engine::Routine ConvertItem::coMoveAni() {
    widgets::Sprite* icon = moveIcon.get();
    Item* upper = upperItem.get();
    if (!icon || !upper) co_return;
    icon->gameObject()->SetActive(true);
    const float endX = upper->gameObject()->transform().localPosition().x;
    float t = 0;
    while (t < MOVE_TIME) {
        engine::Vector3 p = moveStart_;
        p.x = moveStart_.x + (endX - moveStart_.x) * curve.Evaluate(t / MOVE_TIME);
        icon->gameObject()->transform().SetLocalPosition(p);
        // Starting from 1.1 keeps the icon faintly visible near the end: alpha is 0.6 halfway and
        // approaches 0.1.
        icon->SetAlpha(1.1f - t / MOVE_TIME);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    icon->gameObject()->SetActive(false);
    icon->gameObject()->transform().SetLocalPosition(moveStart_);
}

// The wait shrinks by half a second per second held: 1.0 at the start, 0.5 after 1 s, and the
// floor of 0.05 from 1.9 s on.
float ConvertItem::HoldInterval(float heldSeconds) {
    return std::clamp(DEFAULT_DELAY - 0.5f * heldSeconds, MIN_INTERVAL, MAX_INTERVAL);
}

void ConvertItem::UpdateHold(bool pressedInBox, bool held, float dt) {
    if (pressedInBox && !beginTouch) {
        beginTouch = true;
        sumTimeForTouch = 0;
        SoundManager::PlayButtonClick();
        return;
    }
    if (!beginTouch) return;
    if (!held) {
        beginTouch = false;
        return;
    }
    sumTimeForTouch += dt;
    sumTimeForConvert += dt;
    if (sumTimeForConvert < HoldInterval(sumTimeForTouch)) return;
    // Each failed check also ends the hold, so its message appears once instead of on every step;
    // a new press is needed to go on. Running out of material ends it silently.
    if (Owned() < NeedPerConversion()) {
        beginTouch = false;
    } else if (!HasRoomFor(1)) {
        beginTouch = false;
        Toast::Show(eToastType::CenterMessage, eToastMessage::FullInventory, 2.3f);
    } else if (!DataManager::Instance()->IsEnoughAsset(eAssetType::Gold, GoldPerConversion())) {
        beginTouch = false;
        CenterToast(Locale::Text("필요한 재화가 부족합니다."));
    } else {
        DoConvert(1, GoldPerConversion(), NeedPerConversion());
    }
}

// The box is tested only at the moment of the press. After that the hold depends on the button
// staying down, even if the pointer slides off the box.
void ConvertItem::FixedUpdate() {
    bool pressedInBox = false;
    if (engine::Input::GetMouseButtonDown(0) && !beginTouch) {
        widgets::TouchBox* box = bottonBox.get();
        engine::Camera* camera = UIManager::Instance()->messageBoxCamera.get();
        if (box && camera) pressedInBox = box->ContainsWorld(camera->ScreenToWorldPoint(engine::Input::mousePosition()));
    }
    UpdateHold(pressedInBox, engine::Input::GetMouseButton(0), engine::Time::deltaTime());
}

void ConvertItem::OnClick_BaseItemPurchase() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, K::ItemShop, item);
}

void ConvertItem::OnClick_UpperItemPurchase() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, K::ItemShop, UpperOf());
}

// Whatever the shop's result, the whole window recounts, since a purchase can affect more than
// this row.
void ConvertItem::OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) {
    if (ItemConvert* window = parent.get()) window->UpdateCount();
}
