/*
 * Builds the window that asks whether to add a miner and charges for it in two currencies.
 * RegisterTemplate stores a builder under the window's path, Show then fills the labels from the
 * mine it is given and keeps that mine, and OnClick_Add asks the same mine for the prices again.
 * Show therefore has to run before a tap on the add button can do anything. Payment is all or
 * nothing: both balances are checked before either is touched.
 */
#include "worldmap/AddIceKingdomMiner.h"

#include <string>

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "itemui/ItemWindowParts.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "worldmap/IceKingdomMineInfo.h"

namespace {

void SetText(const engine::Ref<widgets::Label>& label, const std::string& text) {
    if (widgets::Label* l = label.get()) l->SetText(text);
}

}  // namespace

// The Exists check makes repeated calls harmless. The add button reaches the window through a Ref
// that is tested at tap time, so the callback does nothing once the Ref yields null.
void AddIceKingdomMiner::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "AddIceKingdomMiner";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "AddIceKingdomMiner");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<AddIceKingdomMiner>();
        engine::Ref<AddIceKingdomMiner> self(w);
        w->title = WindowAssets::MakeLabel(body, "Title");
        w->info = WindowAssets::MakeLabel(body, "Info");
        w->assetLabel1 = WindowAssets::MakeLabel(body, "AssetLabel1");
        w->assetAmount1 = WindowAssets::MakeLabel(body, "AssetAmount1");
        w->assetLabel2 = WindowAssets::MakeLabel(body, "AssetLabel2");
        w->assetAmount2 = WindowAssets::MakeLabel(body, "AssetAmount2");
        widgets::Button* add = WindowAssets::MakeButton(body, "Add", [self] {
            if (AddIceKingdomMiner* s = self.get()) s->OnClick_Add();
        });
        w->buttonLabel = WindowAssets::MakeLabel(add->gameObject(), "Label");
        WindowAssets::MakeButton(body, "Cancel", [] { MessageBoxManager::Instance()->OnClick_Cancel(); });
        // The question over the two prices, the answers at the foot.
        ItemWindowParts::PlaceAll(body, {{"Title", {0, 200}}, {"Info", {0, 120}}, {"AssetLabel1", {-120, 40}},
                                         {"AssetAmount1", {120, 40}}, {"AssetLabel2", {-120, -20}},
                                         {"AssetAmount2", {120, -20}}, {"Add", {-120, -140}, {200, 80}},
                                         {"Cancel", {120, -140}, {200, 80}}});
        return go;
    });
}

void AddIceKingdomMiner::Show(IceKingdomMineInfo* mine) {
    // Stored before the null check, so a null mine also replaces the one from an earlier Show and
    // OnClick_Add then stops early.
    iceKingdomMineInfo = mine;
    if (!mine) return;
    SetText(title, Locale::Text("광부 추가"));
    SetText(info, Locale::Text("광부를 추가할까요?"));
    SetText(assetLabel1, Util::GetAssetString(eAssetType::Jewel));
    SetText(assetAmount1, ExtensionMethods::ToNumberFormat(mine->GetNeedForJewelAmountForAddMiner()));
    SetText(assetLabel2, Util::GetAssetString(eAssetType::HonorPoint));
    SetText(assetAmount2, ExtensionMethods::ToNumberFormat(mine->GetNeedForHonorAmountForAddMiner()));
    SetText(buttonLabel, Locale::Text("추가"));
}

void AddIceKingdomMiner::OnClick_Add() {
    SoundManager::PlayButtonClick();
    if (!iceKingdomMineInfo) return;
    DataManager* data = DataManager::Instance();
    const int64_t jewels = iceKingdomMineInfo->GetNeedForJewelAmountForAddMiner();
    const int64_t honor = iceKingdomMineInfo->GetNeedForHonorAmountForAddMiner();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // An early return leaves this window open beneath the notice. With a price of 300 jewels and
    // 50 honor points and only 20 honor points held, the second check stops the purchase while the
    // jewels are still untouched.
    if (!data->IsEnoughAsset(eAssetType::Jewel, jewels)) {
        stack->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::Jewel, jewels, true);
        return;
    }
    if (!data->IsEnoughAsset(eAssetType::HonorPoint, honor)) {
        stack->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::HonorPoint, honor, true);
        return;
    }
    // UpdateAsset is given a signed change, so a price goes in negated.
    data->UpdateAsset(eAssetType::Jewel, -jewels);
    data->UpdateAsset(eAssetType::HonorPoint, -honor);
    // Comes after both deductions, so whoever receives Confirm can take the price as paid.
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
}
