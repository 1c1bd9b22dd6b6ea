/*
 * Builds the NPC upgrade window in code, fills it from a spot and sells the spot's next level.
 * RegisterTemplate hands the builder to the template registry; Show then stores the spot and has
 * UpdateInfo write the figures. A click pays, raises the level in the spot itself and runs
 * UpdateInfo again, so the window keeps no copy of level or price that could fall behind.
 */
#include "worldmap/WorldMapNPCUpgrade.h"

#include <string>

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMapNPCInfo.h"

namespace {

// Does nothing when the reference yields no label, which spares UpdateInfo a check at every text;
// SetFill does the same for bars.
void SetText(const engine::Ref<widgets::Label>& label, const std::string& text) {
    if (widgets::Label* l = label.get()) l->SetText(text);
}

void SetFill(const engine::Ref<widgets::Sprite>& bar, float fill) {
    if (widgets::Sprite* s = bar.get()) s->SetFillAmount(fill);
}

// Makes the widgets first and places them afterwards. The component has to be added before the
// widgets, as its fields receive them.
engine::GameObject* Build(engine::GameObject* parent) {
    engine::GameObject* go = WindowAssets::MakeWindow(parent, "WorldMapNPCUpgrade");
    engine::GameObject* body = WindowAssets::Body(go);
    auto* w = go->AddComponent<WorldMapNPCUpgrade>();
    // The button's callback captures this reference and not the raw pointer, so a click checks
    // that the window's component is still there.
    engine::Ref<WorldMapNPCUpgrade> self(w);
    w->title = WindowAssets::MakeLabel(body, "Title");
    w->info = WindowAssets::MakeLabel(body, "Info");
    w->amount = WindowAssets::MakeLabel(body, "Amount");
    w->icon = engine::GameObject::Create("Icon", body)->AddComponent<widgets::Sprite>();
    // Row 0 is the level and row 1 the speed; UpdateInfo relies on the same indices.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* row = engine::GameObject::Create(i == 0 ? "Level" : "Speed", body);
        w->currentProgress[i] = engine::GameObject::Create("Current", row)->AddComponent<widgets::Sprite>();
        w->nextProgress[i] = engine::GameObject::Create("Next", row)->AddComponent<widgets::Sprite>();
        w->progressTitle[i] = WindowAssets::MakeLabel(row, "Title");
        w->progressInfo[i] = WindowAssets::MakeLabel(row, "Info");
    }
    widgets::Button* upgrade = WindowAssets::MakeButton(body, "Upgrade", [self] {
        if (WorldMapNPCUpgrade* s = self.get()) s->OnClick_Upgrade();
    });
    w->button = upgrade;
    w->buttonLabel = WindowAssets::MakeLabel(upgrade->gameObject(), "Label");
    // The title over the NPC's icon and its text; the level and speed bars, each over its line; the price
    // over the upgrade button at the foot.
    namespace L = widgets::Layout;
    L::Place(w->title->gameObject(), {0, 300});
    L::Place(w->icon->gameObject(), {-200, 180}, {120, 120});
    L::Place(w->info->gameObject(), {60, 180});
    for (int i = 0; i < 2; ++i) {
        // The row object is not stored in the window, so it is reached again as the parent of its
        // bar.
        engine::GameObject* row = w->currentProgress[i]->gameObject()->parent();
        L::Place(row, {0, i == 0 ? 40.0f : -80.0f});
        L::Place(w->progressTitle[i]->gameObject(), {-220, 0});
        // Both bars get the same place and size, so they overlap and the difference between their
        // fills shows what the next level adds.
        L::Place(w->currentProgress[i]->gameObject(), {40, 0}, {300, 20});
        L::Place(w->nextProgress[i]->gameObject(), {40, 0}, {300, 20});
        L::Place(w->progressInfo[i]->gameObject(), {40, -32});
    }
    L::Place(w->amount->gameObject(), {0, -200});
    L::Place(upgrade->gameObject(), {0, -280}, {240, 80});
    return go;
}

}  // namespace

void WorldMapNPCUpgrade::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "WorldMapNPCUpgrade", Build);
}

// With a null spot the texts stay as they were, and UpdateInfo and the click handler return at
// once. The description is set here because it depends on the NPC alone and no purchase alters it.
void WorldMapNPCUpgrade::Show(WorldMapNPCInfo* spot) {
    npc = spot;
    if (!npc) return;
    SetText(info, npc->GetNPCInfo());
    UpdateInfo();
}

void WorldMapNPCUpgrade::UpdateInfo() {
    if (!npc) return;
    const bool max = npc->IsMaxLevel();
    // OnClick_Upgrade does not test the level itself, so the disabled button is what ends the
    // purchases at level 5.
    if (widgets::Button* b = button.get()) b->SetIsEnabled(!max);
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(npc->GetUnitSprite());
    SetText(progressTitle[0], Locale::Text("레벨"));
    SetText(progressTitle[1], Locale::Text("생산 속도"));
    SetText(buttonLabel, Locale::Text("업그레이드"));
    // The top level has no next one to compare with: one production time stands without an arrow,
    // both bars are full and the price reads 0 in place of the 2000 that GetAmountHonorForLevelUp
    // would return. The return keeps the lines below from announcing a level 6.
    if (max) {
        SetText(title, Locale::Text("업그레이드"));
        SetText(progressInfo[0], Locale::Text("최대 레벨"));
        SetText(progressInfo[1], npc->GetProductTimeInfo(0));
        for (int i = 0; i < 2; ++i) {
            SetFill(currentProgress[i], 1);
            SetFill(nextProgress[i], 1);
        }
        SetText(amount, "0");
        return;
    }
    // A logger at level 2 gets a title naming level 3, a time going from 108 to 106 seconds, a
    // price of 500 and fills of 0.4 and 0.6.
    SetText(title, Format::Str(Locale::Text("{0}레벨로 업그레이드"), npc->level + 1));
    SetText(progressInfo[0], Format::Str("{0} {1}->{2} {3}", Locale::Text("레벨"), npc->level, Locale::Text("레벨"), npc->level + 1));
    SetText(progressInfo[1], Format::Str("{0}->{1}", npc->GetProductTimeInfo(0), npc->GetProductTimeInfo(1)));
    SetText(amount, std::to_string(npc->GetAmountHonorForLevelUp()));
    // The speed bar shows the same share of the maximum level as the level bar; it is not measured
    // from the seconds.
    for (int i = 0; i < 2; ++i) {
        SetFill(currentProgress[i], npc->GetProgress(0));
        SetFill(nextProgress[i], npc->GetProgress(1));
    }
}

void WorldMapNPCUpgrade::OnClick_Upgrade() {
    if (!GameManager::IsInited() || !npc) return;
    SoundManager::PlayButtonClick();
    DataManager* data = DataManager::Instance();
    // Read before DoLevelUp, since the price follows the level: the step from 1 to 2 must cost
    // 200, not 500.
    const int64_t cost = npc->GetAmountHonorForLevelUp();
    // With too few points the player gets a message box, and neither the points nor the level
    // change.
    if (!data->IsEnoughAsset(eAssetType::HonorPoint, cost)) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::HonorPoint, cost, true);
        return;
    }
    data->UpdateAsset(eAssetType::HonorPoint, -cost);
    // npc points at the spot's own data and production times are computed from its level, so the
    // lumber or flower box fills at the new speed without further notice.
    npc->DoLevelUp();
    UpdateInfo();
}
