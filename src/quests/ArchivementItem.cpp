/*
 * Draws one normal achievement as a row and carries out its claims. RegisterTemplate supplies a
 * builder for the row, Init binds it to an entry and sets the parts that identify it, and
 * UpdateInfo refreshes what changes with count and level. A click on the collect button takes the
 * claims off the entry, adds up their rewards and pays the sum in one go through Grant, after
 * which entry and row are refreshed in that order. The row only points at the entry; level and
 * counter stay there.
 */
#include "quests/ArchivementItem.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "itemui/ItemWindowParts.h"
#include "widgets/Layout.h"
#include "player/DataManager.h"
#include "quests/ArchivementInfo.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "ui/ePosDirection.h"

namespace P = ItemWindowParts;

namespace {
constexpr float TOAST_TIME = 2.3f;
}  // namespace

void ArchivementItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<ArchivementItem>();
        // The callbacks hold this Ref instead of the bare pointer and test it on every click, so a
        // click does nothing when it gives null.
        engine::Ref<ArchivementItem> self(row);
        row->icon = P::Sprite(go, "Icon");
        row->title = P::Label(go, "Title");
        row->count = P::Label(go, "Count");
        row->progress = P::Sprite(go, "Progress");
        row->progress->type = widgets::Sprite::Type::Filled;
        // One object is both button and picture: the sprite fetched from it is what ShowIcon
        // paints and what the tooltip call is given.
        row->rewardIcon = P::Button(go, "RewardIcon", [self] {
                              if (ArchivementItem* r = self.get()) r->OnClick_RewardInfo();
                          })->gameObject()->GetComponent<widgets::Sprite>();
        row->rewardLabel = P::Label(go, "RewardLabel");
        row->buttonGet = P::Button(go, "ButtonGet", [self] {
            if (ArchivementItem* r = self.get()) r->OnClick_GetReward();
        });
        row->buttonLabel = P::Label(row->buttonGet->gameObject(), "Label");
        // A row 680 x 130: icon, title, count and progress at the left, the reward and the collect button
        // at the right.
        namespace L = widgets::Layout;
        L::Place(row->icon->gameObject(), {-280, 0}, {100, 100});
        L::Place(row->title->gameObject(), {-90, 38}, {260, 36});
        L::Place(row->count->gameObject(), {-90, 0}, {260, 30});
        L::Place(row->progress->gameObject(), {-90, -38}, {260, 24});
        L::Place(row->rewardIcon->gameObject(), {110, 10}, {80, 80});
        L::Place(row->rewardLabel->gameObject(), {110, -45}, {120, 28});
        L::Place(row->buttonGet->gameObject(), {260, 0}, {140, 80});
        return go;
    });
}

std::shared_ptr<ItemInfo> ArchivementItem::MakeRewardItem(eItemID id, eItemQuality quality, int64_t units) {
    ItemInfo::Ptr item = ItemData::Instance()->GetItem(id, quality);
    if (!item) return nullptr;
    // The count goes on a copy, so the item that ItemData handed out keeps its own.
    item = item->ShallowCopy(true);
    item->SetItemCount(static_cast<int32_t>(units));
    return item;
}

bool ArchivementItem::RefusedForFullInventory(eAssetType reward) {
    if (reward != eAssetType::Item || !InventoryManager::Instance()->IsFullInventory()) return false;
    Toast::Show(eToastType::CenterMessage, eToastMessage::FullInventory, TOAST_TIME);
    return true;
}

void ArchivementItem::Grant(eAssetType reward, const std::shared_ptr<ItemInfo>& item, int64_t amount) {
    // A click with nothing to claim arrives here with 0 and ends without a message.
    if (amount <= 0) return;
    const std::string message = Locale::Text("업적 보상을 받았습니다.");
    if (reward == eAssetType::Item) {
        if (!item) return;
        Toast::Show(eToastType::CenterMessage,
                    Format::Str("{0}({1} {2}{3})", message, item->GetItemNameBBCode(false),
                                ExtensionMethods::ToNumberFormat(amount), Locale::Text("개")),
                    0, TOAST_TIME);
        InventoryManager::Instance()->AddItem(*item, static_cast<int>(amount));
        return;
    }
    DataManager::Instance()->UpdateAsset(reward, amount);
    Toast::Show(eToastType::CenterMessage,
                Format::Str("{0}({1}: {2})", message, Util::GetAssetString(reward), ExtensionMethods::ToNumberFormat(amount)), 0,
                TOAST_TIME);
}

void ArchivementItem::ShowIcon(widgets::Sprite* sprite, eAssetType reward, const ItemInfo* item) {
    if (!sprite) return;
    if (reward == eAssetType::Item) {
        sprite->atlas = item ? Util::GetAtlas(item->GetAtlas()) : nullptr;
        sprite->SetSpriteName(item ? item->GetSprite() : "");
    } else {
        sprite->atlas = Util::GetAtlas(Util::GetAssetAtlas(reward));
        sprite->SetSpriteName(Util::GetAssetSprite(reward));
    }
}

// The entry is kept by pointer, so it must outlive the row's use of it and must not move; growing
// the vector that holds it could break that. A null entry leaves the widgets as they are.
void ArchivementItem::Init(ArchivementInfo* entry) {
    archivement = entry;
    if (!archivement) return;
    if (widgets::Sprite* s = icon.get()) {
        s->atlas = archivement->GetAtlas();
        s->SetSpriteName(archivement->GetIcon());
    }
    P::SetText(rewardLabel, ExtensionMethods::ToNumberFormat(archivement->GetRewardAmount()));
    P::SetText(buttonLabel, archivement->CanGetOneButton() ? Locale::Text("모두 받기") : Locale::Text("받기"));
    asset = AssetInfoClass{};
    asset.assetType = archivement->GetRewardAsset();
    asset.amount = archivement->GetRewardAmount();
    asset.itemID = archivement->GetRewardItemID();
    rewardItem.reset();
    if (asset.assetType == eAssetType::Item) {
        // Looked up by id alone to learn the quality, which the copy and the tooltip's asset then
        // both use.
        if (const ItemInfo::Ptr tmpl = ItemData::Instance()->GetItem(asset.itemID)) {
            rewardItem = MakeRewardItem(asset.itemID, tmpl->itemQuality, asset.amount);
            asset.itemQuility = tmpl->itemQuality;
        }
    }
    ShowIcon(rewardIcon.get(), asset.assetType, rewardItem.get());
    UpdateInfo();
}

void ArchivementItem::UpdateInfo() {
    if (!archivement) return;
    P::SetText(title, archivement->GetTitle());
    // Keeps the tooltip in step with the reward of the current level.
    asset.amount = archivement->GetRewardAmount();
    P::SetText(rewardLabel, ExtensionMethods::ToNumberFormat(archivement->GetRewardAmount()));
    P::SetText(count, Format::Str("{0}/{1}", archivement->GetCurrentCount(), archivement->GetMaxCount()));
    if (widgets::Sprite* bar = progress.get()) bar->SetFillAmount(archivement->GetProgress());
    P::SetEnabled(buttonGet, archivement->CanReward());
}

void ArchivementItem::OnClick_GetReward() {
    SoundManager::PlayButtonClick();
    // Checked before any claim, so a refusal leaves counter and level untouched. The test is made
    // once per click, not for each claim.
    if (!archivement || RefusedForFullInventory(archivement->GetRewardAsset())) return;
    int64_t amount = 0;
    // The reward of each claim is read before the claim: a level's reward grows with the level.
    auto claim = [&] {
        // RebirthPoint with 350 points at level 1 pays 25, then 50 at level 2, and stops at level
        // 3 with 50 points left and 75 in total.
        amount += archivement->GetRewardAmount();
        archivement->DoLevelUp();
        // Needed between claims to get the next level's reward; the title can wait for the full
        // update below, as the row is not redrawn in between.
        archivement->UpdateInfo(true);
    };
    if (archivement->CanGetOneButton()) {
        while (archivement->CanReward()) claim();
    } else if (archivement->CanReward()) {
        claim();
    }
    if (rewardItem) rewardItem->SetItemCount(static_cast<int32_t>(amount));
    Grant(archivement->GetRewardAsset(), rewardItem, amount);
    // The entry comes first: the row copies title, reward and threshold from it.
    archivement->UpdateInfo(false);
    UpdateInfo();
}

void ArchivementItem::OnClick_RewardInfo() {
    SoundManager::PlayButtonClick();
    // The asset holds the reward of a single claim, however many are waiting.
    ToolTip::Show(asset, rewardIcon.get(), ePosDirection::Auto);
}
