/*
 * Runs one artifact slot, from choosing an artifact to levelling it up. A tap on the icon opens
 * the artifact list, whose confirmed choice comes back through OnResult to SetItem; the material
 * rows follow a moment later from SetMaterial. The slot marks its artifact as allocated while it
 * holds it and must clear that mark before letting go. Placing, emptying and levelling up each end
 * by refreshing the hero book.
 */
#include "itemui/ArtifactItem.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "heroes/HeroUI.h"
#include "items/InventoryManager.h"
#include "itemui/ArtifactMaterialItem.h"
#include "itemui/CraftParts.h"
#include "itemui/ItemWindowParts.h"
#include "itemui/MyArtifactList.h"
#include "player/DataManager.h"
#include "player/UserArtifactInfo.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/UITemplate.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void ArtifactItem::RegisterTemplate() {
    // Comes before the early return so that the material rows' template is known by the time
    // SetMaterial instantiates it.
    ArtifactMaterialItem::RegisterTemplate();
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* slot = go->AddComponent<ArtifactItem>();
        engine::Ref<ArtifactItem> self(slot);
        // Turns a member function into a button callback. The inner lambda copies both the
        // reference and the handler, so it stays valid after this builder has returned, and the
        // slot is looked up at each tap.
        auto tap = [self](void (ArtifactItem::*handler)()) {
            return [self, handler] {
                if (ArtifactItem* s = self.get()) (s->*handler)();
            };
        };
        slot->icon = P::Button(go, "Icon", tap(&ArtifactItem::OnClick_Icon))
                         ->gameObject()
                         ->GetComponent<widgets::Sprite>();
        slot->plusObject = P::Object(go, "Plus");
        slot->minusObject = P::Button(go, "Minus", tap(&ArtifactItem::OnClick_Empty))->gameObject();
        slot->contentObject = P::Object(go, "Content");
        slot->title = P::Label(slot->contentObject.get(), "Title");
        slot->content = P::Label(slot->contentObject.get(), "Content");
        slot->grid = P::Object(slot->contentObject.get(), "Grid")->AddComponent<widgets::Grid>();
        slot->info = P::Label(P::Button(go, "Info", tap(&ArtifactItem::OnClick_Info))->gameObject(), "Label");
        slot->buttonObject = P::Object(go, "ButtonObject");
        slot->levelUpButton =
            P::Button(slot->buttonObject.get(), "LevelUp", tap(&ArtifactItem::OnClick_Button));
        slot->levelUpLabel = P::Label(slot->levelUpButton->gameObject(), "Label");
        // A row 700 x 120: the icon at the left with the remove mark beside it, the description (the empty
        // slot's call to place one) in the middle, the level-up button at the right.
        namespace L = widgets::Layout;
        L::Place(slot->icon->gameObject(), {-290, 0}, {100, 100});
        L::Place(slot->minusObject.get(), {-200, 35}, {40, 40});
        // The info field is the label inside the button, so its parent, the button's object, is
        // the one to place.
        L::Place(slot->info->gameObject()->parent(), {40, 0}, {300, 100});
        L::Place(slot->levelUpButton->gameObject(), {280, 0}, {120, 64});
        return go;
    });
}

void ArtifactItem::Init() {
    P::SetText(info, Locale::Text("유물 아이템을 배치해주세요."));
    SetEmpty();
}

// Only drops the pointer and switches the visuals. It does not clear the allocated mark, so a
// caller emptying an occupied slot must do that first, as OnClick_Empty does.
void ArtifactItem::SetEmpty() {
    artifact = nullptr;
    P::SetActive(plusObject, true);
    P::SetActive(minusObject, false);
    P::SetActive(contentObject, false);
    P::SetActive(buttonObject, false);
    HeroUI::UpdateHeroBook();
}

void ArtifactItem::SetItem(UserArtifactInfo* placed) {
    if (!placed) return;
    // Frees the artifact being replaced. Choosing the one already placed skips this and just
    // refreshes the slot.
    if (artifact && artifact != placed) artifact->SetAllocated(false);
    artifact = placed;
    artifact->SetAllocated(true);
    P::SetActive(plusObject, false);
    P::SetActive(minusObject, true);
    P::SetActive(contentObject, true);
    P::SetActive(buttonObject, true);
    CraftParts::SetIcon(icon, artifact->GetAtlas(), artifact->GetIcon());
    if (widgets::Grid* g = grid.get()) Util::DestroyChild(g->gameObject(), false);
    materialList.clear();
    engine::Ref<ArtifactItem> self(this);
    // Two quick choices must lead to one build. SetMaterial adds to the grid without clearing it,
    // so a leftover call would put the materials there twice.
    CancelInvoke("SetMaterial");
    Invoke("SetMaterial", 0.1f, [self] {
        if (ArtifactItem* s = self.get()) s->SetMaterial();
    });
    // The material list is still empty here, so this updates the texts and the button; the new
    // rows get their amounts when SetMaterial creates them.
    UpdateInfo();
    HeroUI::UpdateHeroBook();
}

// Rewrites the amounts in the existing rows but does not rebuild them, which is why a level-up
// needs no new call to SetMaterial.
void ArtifactItem::UpdateInfo() {
    if (!artifact) return;
    P::SetText(title, Format::Str("{0} Lv.{1}", artifact->GetName(), artifact->GetLevel()));
    P::SetText(content, artifact->GetDescript());
    P::SetText(levelUpLabel, Format::Str("{0}", Locale::Text("레벨업")));
    P::SetEnabled(levelUpButton, artifact->CanLevelUp());
    for (const auto& ref : materialList)
        if (ArtifactMaterialItem* m = ref.get()) m->UpdateAmount(artifact->GetAmountForLevelUp());
}

void ArtifactItem::SetMaterial() {
    materialList.clear();
    widgets::Grid* g = grid.get();
    // The slot may have been emptied during the 0.1 second delay, so the artifact is tested again.
    if (!artifact || !g) return;
    for (const auto& material : artifact->GetItemForUpgrade()) {
        engine::GameObject* go =
            UITemplate::Instantiate(ArtifactMaterialItem::TEMPLATE_NAME, g->gameObject());
        auto* row = go ? go->GetComponent<ArtifactMaterialItem>() : nullptr;
        if (!row) continue;
        row->Init(material, artifact->GetAmountForLevelUp());
        materialList.emplace_back(row);
    }
    g->Reposition();
}

void ArtifactItem::OnClick_Icon() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::MyArtifactList);
}

void ArtifactItem::OnClick_Empty() {
    SoundManager::PlayButtonClick();
    if (artifact) artifact->SetAllocated(false);
    SetEmpty();
}

void ArtifactItem::OnClick_Info() {
    if (artifact) SoundManager::PlayButtonClick();
}

void ArtifactItem::OnClick_Button() {
    SoundManager::PlayButtonClick();
    if (!artifact || !artifact->CanLevelUp()) return;
    InventoryManager* bag = InventoryManager::Instance();
    // One amount applies to each material. It is read before the level rises, so the check and the
    // payment use the same figure.
    const int amount = artifact->GetAmountForLevelUp();
    // All materials are checked before the first is consumed, so a shortage leaves the bag
    // untouched. With 5 needed of each and 5 and 3 in the bag, the box names the second material
    // and nothing is spent. Only the first shortage found is reported.
    for (const auto& material : artifact->GetItemForUpgrade()) {
        if (!material || bag->IsEnoughItem(*material, amount)) continue;
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughItemConfirm, material, amount);
        return;
    }
    for (const auto& material : artifact->GetItemForUpgrade())
        if (material) bag->ConsumeItem(*material, amount);
    artifact->IncreaseLevel();
    UpdateInfo();
    HeroUI::UpdateHeroBook();
    // Reached only after a completed level-up, so refused attempts do not count towards the daily
    // quest.
    if (UserData* user = DataManager::Instance()->userData.get())
        user->dailyQuestData.IncreaseCount(eDailyQuestID::UpgradeArtifact, 1);
}

void ArtifactItem::OnResult(eMessageBoxType type, eMessageBoxResult result, engine::GameObject* go) {
    // Results of other boxes, such as the shortage message opened by OnClick_Button, end here. A
    // confirmation without a selected artifact also leaves the slot as it was.
    if (type != eMessageBoxType::MyArtifactList || result != eMessageBoxResult::Confirm) return;
    auto* list = go ? go->GetComponent<MyArtifactList>() : nullptr;
    if (UserArtifactInfo* chosen = list ? list->GetSelectedArtifactItem() : nullptr) SetItem(chosen);
}
