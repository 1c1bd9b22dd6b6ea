/*
 * Draws three gifts, shows them and mails them in one go, and sometimes adds a store offer. Show
 * runs the whole sequence: fill the tables, draw the cells, perhaps raise a product's purchase
 * count for the offer, then mail and save. cellAsset links the draw to the mail, while isDouble
 * links the offer to the frame height and to what the get button does. By the time the player
 * touches anything, the gifts are already on their way.
 */
#include "store/GetEventGift.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilReward.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "store/StoreData.h"
#include "store/StoreInfo.h"
#include "social/MailBoxAssetItem.h"
#include "store/StoreUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

constexpr int CASH_TAB = 4;

AssetInfoClass Asset(eAssetType type, int64_t amount) {
    AssetInfoClass a;
    a.assetType = type;
    a.amount = amount;
    return a;
}

AssetInfoClass ItemGift(eItemID id, eItemQuality quality, int64_t amount) {
    AssetInfoClass a = Asset(eAssetType::Item, amount);
    a.itemID = id;
    a.itemQuility = quality;
    return a;
}

// One entry drawn uniformly from the whole table.
const AssetInfoClass& Pick(const std::vector<AssetInfoClass>& table) {
    // Range leaves out its upper bound, so the index runs from 0 to size - 1; an empty table has
    // no valid index and must not come here.
    return table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
}

// True with a chance of one in `n`.
bool OneIn(int n) { return engine::Random::Range(0, n) == 0; }

}  // namespace

void GetEventGift::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GetEventGift";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GetEventGift");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GetEventGift>();
        w->frame = body->AddComponent<widgets::Sprite>();
        w->title = WindowAssets::MakeLabel(body, "Title");
        w->info = WindowAssets::MakeLabel(body, "Info");
        // The names Asset0 to Asset2 are used again below to find the cells for the layout.
        for (int i = 0; i < CELLS; ++i) w->assetItem[i] = MailBoxAssetItem::Make(body, "Asset" + std::to_string(i));
        engine::Ref<GetEventGift> self(w);
        w->getButton = WindowAssets::MakeButton(body, "ButtonGet", [self] {
            if (GetEventGift* g = self.get()) g->OnClick_Get();
        });
        w->getLabel = WindowAssets::MakeLabel(w->getButton->gameObject(), "Label");
        engine::GameObject* store = engine::GameObject::Create("StoreGift", body);
        w->storeGiftContainer = store;
        w->jewelIcon = engine::GameObject::Create("JewelIcon", store)->AddComponent<widgets::Sprite>();
        w->jewelTitle = WindowAssets::MakeLabel(store, "JewelTitle");
        w->jewelContent = WindowAssets::MakeLabel(store, "JewelContent");
        store->SetActive(false);
        // Inside the frame (311 high, 427 with the offer): the title, the three gifts in a row, the get
        // button, and under it the offer when it shows.
        namespace L = widgets::Layout;
        L::Place(w->title->gameObject(), {0, 115}, {480, 50});
        L::Place(w->info->gameObject(), {0, 70}, {480, 30});
        for (int i = 0; i < CELLS; ++i)
            if (engine::GameObject* cell = body->FindChild("Asset" + std::to_string(i))) {
                // The cells land at x -160, 0 and 160.
                L::Place(cell, {-160.0f + 160.0f * static_cast<float>(i), 0});
                L::Place(cell->FindChild("Icon"), {0, 0}, {100, 100});
            }
        L::Place(w->getButton->gameObject(), {0, -105}, {240, 64});
        L::Place(store, {0, -175});
        L::Place(w->jewelIcon->gameObject(), {-220, 0}, {60, 60});
        L::Place(w->jewelTitle->gameObject(), {40, 15}, {420, 30});
        L::Place(w->jewelContent->gameObject(), {40, -15}, {420, 30});
        return go;
    });
}

void GetEventGift::MakeRandomGiftList() {
    // The first table stands for all five: they are filled together, once per window object.
    if (!randomNormalAssetList.empty()) return;
    using A = eAssetType;
    using I = eItemID;
    using Q = eItemQuality;
    randomNormalAssetList = {Asset(A::Gold, 10000),    Asset(A::Jewel, 30),    Asset(A::HonorPoint, 10),
                             Asset(A::RebirthPoint, 100), Asset(A::PvPTicket, 1), Asset(A::DungeonTicket, 1)};
    randomNormalItemList = {ItemGift(I::SynthesisMaterial, Q::B, 3), ItemGift(I::PromotionStone, Q::B, 3),
                            ItemGift(I::SynthesisMaterial, Q::A, 2), ItemGift(I::PromotionStone, Q::A, 2)};
    randomSMateriallItemList = {ItemGift(I::AncientStone, Q::S, 2), ItemGift(I::DragonHeart, Q::S, 2),
                                ItemGift(I::SpritDead, Q::S, 2), ItemGift(I::ReinforcedMetal, Q::S, 1)};
    randomSReinforceMateriallItemList = {ItemGift(I::ReinforcedFabric, Q::S, 1), ItemGift(I::ReinforcedJewelPiece, Q::S, 1),
                                         ItemGift(I::ReinforcedPanel, Q::S, 1), ItemGift(I::ReinforcedPowder, Q::S, 1)};
    randomBestAssetItemList = {Asset(A::GoldBuff, 1), Asset(A::Speed, 1), Asset(A::Speed3X, 1), Asset(A::ResetTicket, 1)};
}

void GetEventGift::Show() {
    MakeRandomGiftList();
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("이벤트 선물"));
    }
    if (widgets::Label* l = getLabel.get()) l->SetText(Locale::Text("메일로 받기"));
    if (widgets::Label* l = jewelContent.get()) l->SetText(Locale::Text("이번 구매 시 2+1 혜택이 적용 됩니다."));
    if (widgets::Button* b = getButton.get()) b->SetIsEnabled(true);
    // Needs the tables filled above. An offer raises its purchase count in here, so the save below
    // comes after both the count and the mail.
    SetRandomGift();
    // Mailed at once: closing the window in any way keeps them.
    std::vector<AssetInfoClass> gifts(cellAsset, cellAsset + CELLS);
    Util::SendMail(Locale::Text("이벤트 선물"), gifts);
    DataManager::Instance()->ForceSaveData(false, false, true);
}

void GetEventGift::SetCell(int cell, const AssetInfoClass& asset) {
    // Kept even when the cell's widget is gone, because the mail is made from cellAsset and not
    // from the widgets.
    cellAsset[cell] = asset;
    if (MailBoxAssetItem* item = assetItem[cell].get()) item->Init(asset, nullptr);
}

void GetEventGift::SetRandomGift() {
    isDouble = false;
    SetCell(0, Pick(randomNormalAssetList));
    // Each of the eight entries in these two tables has a chance of 1/2 x 1/4, or 1 in 8.
    SetCell(1, OneIn(2) ? Pick(randomSMateriallItemList) : Pick(randomNormalItemList));
    // An entry of the best table comes up 1 time in 40 (1/10 x 1/4), one of the reinforcing
    // materials 9 times in 40.
    SetCell(2, OneIn(10) ? Pick(randomBestAssetItemList) : Pick(randomSReinforceMateriallItemList));
    if (engine::GameObject* store = storeGiftContainer.get()) store->SetActive(false);
    // With isDouble just cleared, this puts back the 311 height that an earlier offer may have
    // enlarged.
    UpdateFrame();
    if (!OneIn(3)) return;
    AnnounceDoubleOffer();
}

void GetEventGift::UpdateFrame() {
    if (widgets::Sprite* f = frame.get())
        f->SetHeight(isDouble ? doubleItemFrameHeight : singleItemFrameHeight);
}

void GetEventGift::OnClick_Get() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);
    // The gifts were mailed in Show, so without an offer the button has nothing left to do but
    // close.
    if (!isDouble) return;
    MainMenu::Instance()->ShowMenu(eMainManu::Store, false);
    StoreUI::ShowTab(CASH_TAB);
}

// The 2+1 offer: one of the cash tab's jewel offers (not the two smallest) whose count is even gets one
// more, so that its next purchase pays double.
void GetEventGift::AnnounceDoubleOffer() {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    std::vector<StoreInfo*> eligible;
    // An even count qualifies: a product with a count of 4 is raised to 5 and then passed over by
    // later draws until the count is even again.
    for (StoreInfo* info : user->storeData.GetItemList(eStoreType::CashShop)) {
        const eRealStoreItemID product = info->GetRealStoreItemID();
        if (info->GetReturnAsset() == eAssetType::Jewel && product != eRealStoreItemID::Jewel1 &&
            product != eRealStoreItemID::Jewel2 && info->purchaseCount % 2 == 0)
            eligible.push_back(info);
    }
    // Without a candidate the window stays in its small form with isDouble false.
    if (eligible.empty()) return;
    if (engine::GameObject* store = storeGiftContainer.get()) store->SetActive(true);
    // Must come before UpdateFrame, which picks the height from it.
    isDouble = true;
    UpdateFrame();
    // The window may be gone when the delayed call runs; the reference is asked again then, and a
    // null answer does nothing.
    engine::Ref<GetEventGift> self(this);
    Invoke("GetEventGift.UpdateFrame", 1.5f, [self] {
        if (GetEventGift* g = self.get()) g->UpdateFrame();
    });
    StoreInfo* picked = eligible[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))];
    // The count goes up as soon as the offer is announced, whether or not the player goes on to
    // buy.
    picked->IncreasePurchaseCount();
    if (widgets::Sprite* icon = jewelIcon.get()) icon->SetSpriteName(picked->GetSpriteForReturn());
    // The amount is printed twice from one argument, so 500 reads as (500+500).
    if (widgets::Label* l = jewelTitle.get())
        l->SetText(Format::Str("{0}({1}+{1})", picked->GetItemTitle(true), picked->GetReturnAmount(true)));
}
