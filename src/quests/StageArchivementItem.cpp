/*
 * Builds a row of the stage-clear ladder and carries out its claim. The template makes the widgets
 * and wires the two taps, then Init binds the row to one step and fills it in, and UpdateInfo sets
 * the cover and the collect button. The row holds the step by plain pointer, so the step must
 * outlive the binding. The claimed flag lives in the step, not in the row.
 */
#include "quests/StageArchivementItem.h"

#include "core/ExtensionMethods.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "items/ItemInfo.h"
#include "itemui/ItemWindowParts.h"
#include "widgets/Layout.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/Archivement2.h"
#include "quests/ArchivementItem.h"
#include "quests/StageClearArchivementInfo.h"
#include "ui/ToolTip.h"
#include "ui/ePosDirection.h"

namespace P = ItemWindowParts;

void StageArchivementItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // Makes repeated calls harmless: the first registration stays.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<StageArchivementItem>();
        // The tap handlers hold this reference instead of the raw pointer, so a tap that comes
        // after the row is gone does nothing.
        engine::Ref<StageArchivementItem> self(row);
        row->stage = P::Label(go, "Stage");
        row->title = P::Label(go, "Title");
        row->rewardIcon = P::Button(go, "RewardIcon", [self] {
                              if (StageArchivementItem* r = self.get()) r->OnClick_RewardInfo();
                          })->gameObject()->GetComponent<widgets::Sprite>();
        row->amountContainer = P::Object(go, "Amount");
        row->rewardLabel = P::Label(row->amountContainer.get(), "Label");
        row->buttonGet = P::Button(go, "ButtonGet", [self] {
            if (StageArchivementItem* r = self.get()) r->OnClick_GetReward();
        });
        row->buttonLabel = P::Label(row->buttonGet->gameObject(), "Label");
        row->canClaim = P::Object(go, "CanClaim");
        // A row 680 x 130: the stage and title at the left, the reward and the collect button at the right.
        namespace L = widgets::Layout;
        // Read as centres and sizes, the stage spans x -320 to -180 and the title -170 to 50, so a
        // wider box soon overlaps its neighbour.
        L::Place(row->stage->gameObject(), {-250, 0}, {140, 40});
        L::Place(row->title->gameObject(), {-60, 0}, {220, 40});
        L::Place(row->rewardIcon->gameObject(), {110, 10}, {80, 80});
        L::Place(row->amountContainer.get(), {110, -45});
        L::Place(row->buttonGet->gameObject(), {260, 0}, {140, 80});
        return go;
    });
}

void StageArchivementItem::Init(Archivement2* window, StageClearArchivementInfo* step) {
    parent = window;
    archivement = step;
    // Without a step the widgets keep their former content, and the refresh and both taps do
    // nothing but play the click.
    if (!archivement) return;
    const AssetInfoClass& reward = archivement->GetRewardAsset();
    P::SetText(stage, ExtensionMethods::ToNumberFormat(archivement->stage));
    P::SetText(title, Locale::Text("스테이지"));
    P::SetText(rewardLabel, ExtensionMethods::ToNumberFormat(reward.amount));
    P::SetText(buttonLabel, Locale::Text("받기"));
    // A row bound again from an item to another asset must not keep the old item for its icon or
    // its grant.
    rewardItem.reset();
    if (reward.assetType == eAssetType::Item) {
        rewardItem = ArchivementItem::MakeRewardItem(reward.itemID, reward.itemQuility, reward.amount);
        // An item badge shows only from two pieces up: 1 hides it, 5 shows it. Other assets show
        // their amount even when it is 1.
        P::SetActive(amountContainer, reward.amount > 1);
    } else {
        P::SetActive(amountContainer, true);
    }
    ArchivementItem::ShowIcon(rewardIcon.get(), reward.assetType, rewardItem.get());
    UpdateInfo();
}

bool StageArchivementItem::CanGetReward() const {
    return archivement && !archivement->IsClaimed() && archivement->CanGetReward();
}

void StageArchivementItem::UpdateInfo() {
    if (!archivement) return;
    // Asks the step, not the row: the step's answer ignores the claim, so a claimed row has no
    // cover, only a disabled button.
    P::SetActive(canClaim, !archivement->CanGetReward());
    P::SetEnabled(buttonGet, CanGetReward());
}

// Checks the state again at the tap, then grants, marks the step claimed and calls the window
// last, so that the window already finds the new state.
void StageArchivementItem::OnClick_GetReward() {
    SoundManager::PlayButtonClick();
    if (!CanGetReward()) return;
    const AssetInfoClass& reward = archivement->GetRewardAsset();
    // A refusal returns before anything changes, so the step stays unclaimed and can be collected
    // later.
    if (ArchivementItem::RefusedForFullInventory(reward.assetType)) return;
    ArchivementItem::Grant(reward.assetType, rewardItem, reward.amount);
    P::SetEnabled(buttonGet, false);
    archivement->SetClaimed();
    if (Archivement2* window = parent.get()) window->UpdateStageClearArchivementItem();
}

void StageArchivementItem::OnClick_RewardInfo() {
    SoundManager::PlayButtonClick();
    if (archivement) ToolTip::Show(archivement->GetRewardAsset(), rewardIcon.get(), ePosDirection::Auto);
}
