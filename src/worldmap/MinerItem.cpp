/*
 * Builds one miner's row and handles its hiring and levelling. Create makes the widgets, Init
 * binds a miner and draws it, and FixedUpdate keeps the bar moving afterwards. The miner's
 * purchased flag decides the currency, the price and the action. UpdateInfo and OnClick_Button
 * each make that choice, so a change to one must be made in the other, or the row would show a
 * price that is not the one charged.
 */
#include "worldmap/MinerItem.h"

#include "battle/GameManager.h"
#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "worldmap/MapFigureAnchor.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapMine.h"
#include "worldmap/WorldMapMinerInfo.h"

namespace {

void SetText(const engine::Ref<widgets::Label>& ref, const std::string& text) {
    if (widgets::Label* label = ref.get()) label->SetText(text);
}

void SetSprite(const engine::Ref<widgets::Sprite>& ref, const std::string& name) {
    if (widgets::Sprite* sprite = ref.get()) sprite->SetSpriteName(name);
}

}  // namespace

// The returned row has no miner yet. Until Init gives it one, the update methods and the click do
// nothing.
MinerItem* MinerItem::Create(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("MinerItem", parent);
    go->transform().SetLocalScale({1, 1, 1});
    go->transform().SetLocalPosition({0, 0, 0});
    auto* row = go->AddComponent<MinerItem>();
    row->icon = engine::GameObject::Create("Icon", go)->AddComponent<widgets::Sprite>();
    row->title = WindowAssets::MakeLabel(go, "Title");
    row->desc = WindowAssets::MakeLabel(go, "Desc");
    engine::Ref<MinerItem> self = row;
    widgets::Button* button = WindowAssets::MakeButton(go, "Button", [self] {
        // The button's callback holds a Ref rather than the row itself, so a click that arrives
        // after the row is gone is dropped.
        if (MinerItem* live = self.get()) live->OnClick_Button();
    });
    row->button = button;
    row->buttonLabel = WindowAssets::MakeLabel(button->gameObject(), "Label");
    row->assetIcon = engine::GameObject::Create("AssetIcon", button->gameObject())->AddComponent<widgets::Sprite>();
    row->assetAmount = WindowAssets::MakeLabel(button->gameObject(), "AssetAmount");
    widgets::Sprite* bar = engine::GameObject::Create("Progress", go)->AddComponent<widgets::Sprite>();
    // The fill amount shows only on a filled sprite: at 0.25 a quarter of the bar is drawn.
    bar->type = widgets::Sprite::Type::Filled;
    row->progress = bar;
    // The icon at the row's left, the texts and the bar beside it, the hire or level-up button at its right.
    namespace L = widgets::Layout;
    L::Place(row->icon->gameObject(), {-280, 0}, {100, 100});
    L::Place(row->title->gameObject(), {-60, 30});
    L::Place(row->desc->gameObject(), {-60, -5});
    L::Place(bar->gameObject(), {-60, -40}, {300, 16});
    L::Place(button->gameObject(), {250, 0}, {170, 90});
    return row;
}

void MinerItem::Init(WorldMapMinerInfo* info) {
    miner = info;
    // A null miner leaves the widgets as they were, and also stops later updates and clicks.
    if (!miner) return;
    SetSprite(icon, miner->GetSprite());
    if (widgets::Sprite* bar = progress.get()) bar->SetFillAmount(0);
    UpdateInfo();
    UpdateProgress();
}

void MinerItem::UpdateInfo() {
    if (!miner) return;
    SetText(title, Format::Str("{0} Lv {1}", miner->GetMinerName(), miner->level));
    if (miner->purchased) {
        SetSprite(assetIcon, Util::GetAssetSprite(eAssetType::Gold));
        SetText(assetAmount, ExtensionMethods::ToAbbFormat(miner->GetLevelUpNeedAmount(), true));
        SetText(buttonLabel, Locale::Text("레벨업"));
    } else {
        SetSprite(assetIcon, Util::GetAssetSprite(eAssetType::Jewel));
        SetText(assetAmount, ExtensionMethods::ToNumberFormat(miner->GetPurchaseAmount()));
        SetText(buttonLabel, Locale::Text("고용"));
    }
    // Dividing by 60 turns the speed into the minutes the text speaks of: 600 reads as 10 minutes.
    const std::string period = Format::Str(Locale::Text("{0}분당"), miner->GetProductSpeed() / 60);
    const std::string pay = Format::Str(Locale::Text("{0} 골드 생산"), ExtensionMethods::ToNumberFormat(miner->GetProductAmount()));
    SetText(desc, Format::Str("{0} / {1}", period, pay));
}

void MinerItem::UpdateProgress() {
    if (widgets::Sprite* bar = progress.get(); bar && miner) bar->SetFillAmount(miner->GetProgress());
}

void MinerItem::FixedUpdate() {
    // A miner not yet hired keeps the bar that Init drew. Several fixed steps may fall in one
    // frame, which merely sets the same bar again.
    if (GameManager::IsInited() && miner && miner->purchased && engine::Time::frameCount() % 60 == 0) UpdateProgress();
}

void MinerItem::OnClick_Button() {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // These cases return before the click sound, so a blocked tap is silent. An open message box
    // also keeps a second tap from buying behind it.
    if (stack->IsActiveMessageBox() || !GameManager::IsInited() || !miner) return;
    SoundManager::PlayButtonClick();
    // Flag and price are read once, before the purchase or level-up can change them, so the check,
    // the charge and the action agree.
    const bool hired = miner->purchased;
    const eAssetType asset = hired ? eAssetType::Gold : eAssetType::Jewel;
    const int64_t price = hired ? miner->GetLevelUpNeedAmount() : miner->GetPurchaseAmount();
    DataManager* data = DataManager::Instance();
    // When the asset is short, the message names the asset and the price, and nothing is charged
    // or changed.
    if (!data->IsEnoughAsset(asset, price)) {
        stack->Show(this, eMessageBoxType::NotEnoughAssetConfirm, asset, price, true);
        return;
    }
    // The price goes in as a negative change: a price of 500 is applied as -500.
    data->UpdateAsset(asset, -price);
    if (hired) {
        miner->DoLevelUp();
    } else {
        miner->DoPurchase();
        const WorldMap* map = MapFigureAnchor::Map();
        // Only a new hire is added to the mine, as a levelled miner was added before. Without a
        // live map or mine the hire still counts.
        if (WorldMapMine* mine = map ? map->worldMapMine.get() : nullptr) mine->AddMiner(miner);
    }
    // After a hire this switches the button from the jewel price to the gold price of the next
    // level.
    UpdateInfo();
}
