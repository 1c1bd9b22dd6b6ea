/*
 * Shows what the next grade brings a hero, takes the price and hands over to the progress window.
 * Show fills every part from the hero, and UpdateInfo refreshes just the item counts.
 * OnClick_Process checks gold, essence and material, charges all three and opens
 * HeroPromotionProgress, which raises the grade. Its result comes back to OnResult, which runs
 * Show again on the same hero, so the window moves on to the following grade. RebuildStars is
 * static because the progress window draws its star rows with it as well.
 */
#include "heroes/HeroPromotion.h"
#include <algorithm>

#include "combat/SkillData.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "heroes/HeroUI.h"  // the hero tab redraws its rows and stars
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "items/InventoryManager.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "store/StoreUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/ToolTip.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

void HeroPromotion::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "HeroPromotion",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "HeroPromotion");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<HeroPromotion>();
        engine::Ref<HeroPromotion> self(w);
        // Turns a member function into a click handler. The Ref is resolved at the moment of the
        // tap, so a handler that outlives the window does nothing.
        auto tap = [self](void (HeroPromotion::*handler)()) {
            return [self, handler] {
                if (HeroPromotion* s = self.get()) (s->*handler)();
            };
        };
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        for (int i = 0; i < 2; ++i) {
            w->heroPortrait[i] = P::Sprite(body, "Portrait" + std::to_string(i));
            w->heroStartGrid[i] = P::Object(body, "StarGrid" + std::to_string(i))->AddComponent<widgets::Grid>();
        }
        // The skill icon is the button's own sprite, so setting its sprite name in Show changes
        // the picture that is tapped.
        w->skillIcon[0] = P::Button(body, "Skill1", tap(&HeroPromotion::OnClick_Skill1))->gameObject()->GetComponent<widgets::Sprite>();
        w->skillIcon[1] = P::Button(body, "Skill2", tap(&HeroPromotion::OnClick_Skill2))->gameObject()->GetComponent<widgets::Sprite>();
        for (int k = 0; k < 4; ++k) {
            w->uprgradeInfo[k] = P::Label(body, "UpgradeInfo" + std::to_string(k));
            w->selectFrame[k] = P::Object(body, "SelectFrame" + std::to_string(k));
        }
        // The handlers are listed in slot order: Material0 is paired with Purchase1, Material1
        // with Purchase2 and Material2 with Purchase3.
        void (HeroPromotion::*buy[3])() = {&HeroPromotion::OnClick_ItemPurchase1, &HeroPromotion::OnClick_ItemPurchase2,
                                          &HeroPromotion::OnClick_ItemPurchase3};
        for (int i = 0; i < 3; ++i) {
            w->materialItem[i] = Item::Create(P::Object(body, "Material" + std::to_string(i)));
            w->materialAmount[i] = P::Label(body, "MaterialAmount" + std::to_string(i));
            P::Button(body, "Purchase" + std::to_string(i + 1), tap(buy[i]));
        }
        w->okButton = P::Button(body, "Ok", tap(&HeroPromotion::OnClick_Process));
        w->ok = P::Label(w->okButton->gameObject(), "Label");
        widgets::Button* no = P::Button(body, "Cancel", [] {
            MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Cancel);
        });
        w->cancel = P::Label(no->gameObject(), "Label");
        // The hero now and after with their stars at the top, the two skills and the four upgrade lines under
        // them, the three materials with their shop buttons, and the answers along the bottom.
        P::PlaceAll(body, {{"Title", {0, 520}, {400, 60}},
                           {"Portrait0", {-150, 400}, {120, 120}},
                           {"Portrait1", {150, 400}, {120, 120}},
                           {"StarGrid0", {-150, 320}},
                           {"StarGrid1", {150, 320}},
                           {"Skill1", {-150, 220}, {90, 90}},
                           {"Skill2", {150, 220}, {90, 90}},
                           {"UpgradeInfo0", {0, 130}, {600, 36}},
                           {"SelectFrame0", {0, 130}, {620, 40}},
                           {"UpgradeInfo1", {0, 90}, {600, 36}},
                           {"SelectFrame1", {0, 90}, {620, 40}},
                           {"UpgradeInfo2", {0, 50}, {600, 36}},
                           {"SelectFrame2", {0, 50}, {620, 40}},
                           {"UpgradeInfo3", {0, 10}, {600, 36}},
                           {"SelectFrame3", {0, 10}, {620, 40}},
                           {"Material0", {-220, -90}},
                           {"Material1", {0, -90}},
                           {"Material2", {220, -90}},
                           {"MaterialAmount0", {-220, -150}, {160, 30}},
                           {"MaterialAmount1", {0, -150}, {160, 30}},
                           {"MaterialAmount2", {220, -150}, {160, 30}},
                           {"Purchase1", {-220, -200}, {100, 50}},
                           {"Purchase2", {0, -200}, {100, 50}},
                           {"Purchase3", {220, -200}, {100, 50}},
                           {"Info", {0, -280}, {600, 40}},
                           {"Ok", {-130, -380}, {220, 72}},
                           {"Cancel", {130, -380}, {220, 72}}});
        return go;
    });
}

// Runs again after each promotion, so whatever depends on the grade has to be set anew here,
// including frames and buttons that the previous run switched on or off.
void HeroPromotion::Show(UserCharacterInfo* shown) {
    hero = shown;
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("영웅 승급"));
    // Row k announces a factor of 2 * (k + 1), so the four rows read 2, 4, 6 and 8. The second and
    // fourth rows break the line before the magic defence name.
    for (int k = 0; k < 4; ++k) {
        const char* format = k % 2 == 0 ? "{0}, {1}, {2}, {3} {4}" : "{0}, {1}, {2}, \r\n{3} {4}";
        P::SetText(uprgradeInfo[k],
                   Format::Str(format, Util::GetStatName(eStatType::Attack, false), Util::GetStatName(eStatType::Stamina, true),
                               Util::GetStatName(eStatType::Defence, true), Util::GetStatName(eStatType::MagicDefence, true),
                               Format::Str(Locale::Text("{0}배 증가"), 2 * (k + 1))));
    }
    P::SetText(info, Locale::Text("영웅 승급 후 강화 레벨은 그대로 유지됩니다."));
    P::SetText(cancel, Locale::Text("취소"));
    P::SetText(ok, Locale::Text("승급"));
    if (!hero) return;
    for (const auto& p : heroPortrait)
        if (widgets::Sprite* s = p.get()) s->SetSpriteName(hero->GetPortrait());
    // Index 3 is the fourth skill and index 4 the fifth. A shorter list leaves the pointer null;
    // the icon is then not changed, and a tap on it opens no tooltip.
    const auto& all = hero->GetAllSkillList();
    skill1 = all.size() > 3 ? all[3].get() : nullptr;
    skill2 = all.size() > 4 ? all[4].get() : nullptr;
    SkillData* skills[2] = {skill1, skill2};
    for (int i = 0; i < 2; ++i)
        if (widgets::Sprite* s = skillIcon[i].get(); s && skills[i]) s->SetSpriteName(skills[i]->icon);
    // Both items must be stored before UpdateInfo runs below, since it counts what the bag holds
    // of them. OnClick_Process and the shop buttons use them later.
    essence = hero->GetUpgradeEssence();
    material = hero->GetUpgradeMaterial();
    if (Item* s = materialItem[0].get()) s->SetAsset(eAssetType::Gold);
    P::SetText(materialAmount[0], ExtensionMethods::ToNumberFormat(hero->GetPromotionAmount()));
    if (Item* s = materialItem[1].get()) s->SetItem(essence, false, false, true, false, false);
    if (Item* s = materialItem[2].get()) s->SetItem(material, false, false, true, false, false);
    // The frame of the previous grade is cleared and the button disabled first; a hero at the top
    // grade keeps that state, with no row marked.
    for (const auto& f : selectFrame) P::SetActive(f, false);
    P::SetEnabled(okButton, false);
    if (!hero->IsHeroMaxGrade()) {
        // The marked row is the step about to be taken: grade 1 marks row 0 and grade 4 marks row
        // 3. The clamp keeps other grades inside the four frames.
        P::SetActive(selectFrame[std::clamp(hero->GetGrade() - 1, 0, 3)], true);
        P::SetEnabled(okButton, true);
    }
    UpdateInfo();
    // The left grid shows the present grade and the right one the grade after it, so a hero of
    // grade 2 gets 2 and 3 stars.
    RebuildStars(this, heroStartGrid, {hero->GetGrade(), hero->GetGrade() + 1});
    engine::Ref<HeroPromotion> self(this);
    Invoke("ShowQuestArrow", 0.5f, [self] {
        if (HeroPromotion* s = self.get()) s->ShowQuestArrow();
    });
}

// Rewrites the owned and the required numbers of the two items. It is split from Show so that a
// purchase in the item shop can refresh them without rebuilding stars, frames and portraits. The
// gold slot is filled by Show alone.
void HeroPromotion::UpdateInfo() {
    if (!hero) return;
    InventoryManager* bag = InventoryManager::Instance();
    if (Item* s = materialItem[1].get(); s && essence) s->SetItemCount(bag->GetItemCount(*essence));
    if (Item* s = materialItem[2].get(); s && material) s->SetItemCount(bag->GetItemCount(*material));
    P::SetText(materialAmount[1], Format::Str("x{0}", hero->GetUpgradeEssenceCount()));
    P::SetText(materialAmount[2], Format::Str("x{0}", hero->GetUpgradeMaterialCount()));
}

void HeroPromotion::RebuildStars(engine::Behaviour* owner, const std::array<engine::Ref<widgets::Grid>, 2>& grids,
                                 std::array<int, 2> counts) {
    for (const auto& ref : grids)
        if (widgets::Grid* g = ref.get()) {
            // Old stars are deactivated before they are destroyed. StarCount counts active
            // children only, so they drop out of its result at once, however long their removal
            // takes.
            for (engine::GameObject* c : g->gameObject()->children()) c->SetActive(false);
            Util::DestroyChild(g->gameObject(), false);
        }
    // The grids and counts are captured by value because the caller's arrays may be gone when this
    // runs 0.1 s later. A grid destroyed in the meantime resolves to null and is skipped.
    owner->Invoke("AddStar", 0.1f, [grids, counts] {
        for (int i = 0; i < 2; ++i) {
            widgets::Grid* g = grids[i].get();
            if (!g) continue;
            for (int n = 0; n < counts[i]; ++n) {
                widgets::Sprite* star = P::Sprite(g->gameObject(), "StarItem");
                star->SetSpriteName("StarItem");
                star->SetDimensions(15, 15);
                star->SetDepth(12);
            }
            // The layout runs once per grid, after its last star has been added.
            g->Reposition();
        }
    });
}

// Gives 0 for a missing grid, and also between the clearing and the delayed refill in
// RebuildStars.
int HeroPromotion::StarCount(const engine::Ref<widgets::Grid>& grid) {
    widgets::Grid* g = grid.get();
    if (!g) return 0;
    int n = 0;
    for (engine::GameObject* c : g->gameObject()->children())
        if (c->activeSelf()) ++n;
    return n;
}

void HeroPromotion::AddStar() {
    if (hero) RebuildStars(this, heroStartGrid, {hero->GetGrade(), hero->GetGrade() + 1});
}

// The arrow appears only while the promotion mission is the current one. HeroPromotionProgress
// hides it again when it completes that mission.
void HeroPromotion::ShowQuestArrow() {
    if (MissionManager::GetCurrentMissionID() == eMissionID::HeroPromote && okButton)
        SelectArrow::DoShow(okButton->gameObject(), GUIDE_ARROW_DEPTH);
}

void HeroPromotion::OnClick_Skill1() {
    SoundManager::PlayButtonClick();
    if (skill1 && skillIcon[0])
        ToolTip::ShowWindowToolTip(skillIcon[0]->gameObject(), skill1->GetSkillName(), skill1->GetToolTipSkillDescription(0),
                                   ePosDirection::Auto, -0.3f, 0.0f);
}

void HeroPromotion::OnClick_Skill2() {
    SoundManager::PlayButtonClick();
    if (skill2 && skillIcon[1])
        ToolTip::ShowWindowToolTip(skillIcon[1]->gameObject(), skill2->GetSkillName(), skill2->GetToolTipSkillDescription(0),
                                   ePosDirection::Auto, -0.3f, 0.0f);
}

// Gold is bought in the store menu, so this button closes the window and leaves, whereas the other
// two open an item shop on top of it.
void HeroPromotion::OnClick_ItemPurchase1() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);
    engine::Ref<HeroPromotion> self(this);
    Invoke("GoToStore", 0.5f, [self] {
        if (HeroPromotion* s = self.get()) s->GoToStore();
    });
}

void HeroPromotion::GoToStore() {
    // The store menu is opened first, and the tab is then chosen within it.
    MainMenu::Instance()->ShowMenu(eMainManu::Store, false);
    StoreUI::ShowTab(3);
}

void HeroPromotion::OnClick_ItemPurchase2() {
    SoundManager::PlayButtonClick();
    // This window is passed as the owner of the shop box, whose result arrives in OnResult and
    // triggers a new count of the items.
    if (essence) MessageBoxManager::Instance()->Show(this, K::ItemShop, essence);
}

void HeroPromotion::OnClick_ItemPurchase3() {
    SoundManager::PlayButtonClick();
    if (material) MessageBoxManager::Instance()->Show(this, K::ItemShop, material);
}

// Works in two stages: first the three checks, then the three charges. The first shortage found
// opens its own box and returns, so a player with enough gold but too little essence loses
// nothing. Owning exactly the required amount passes.
void HeroPromotion::OnClick_Process() {
    SoundManager::PlayButtonClick();
    if (!hero || hero->IsHeroMaxGrade() || !essence || !material) return;
    DataManager* data = DataManager::Instance();
    InventoryManager* bag = InventoryManager::Instance();
    // The prices are read once, so the amounts checked are the same ones that are charged below.
    const int64_t gold = hero->GetPromotionAmount();
    const int essences = hero->GetUpgradeEssenceCount();
    const int materials = hero->GetUpgradeMaterialCount();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    if (data->GetAssetAmount(eAssetType::Gold) < gold) {
        stack->Show(this, K::NotEnoughAssetConfirm, eAssetType::Gold, gold, true);
        return;
    }
    if (bag->GetItemCount(*essence) < essences) {
        stack->Show(this, K::NotEnoughItemConfirm, essence, essences);
        return;
    }
    if (bag->GetItemCount(*material) < materials) {
        stack->Show(this, K::NotEnoughItemConfirm, material, materials);
        return;
    }
    // A new kind of cost needs its check above this point; from here on nothing returns early, and
    // a later failure would leave the price partly paid.
    data->UpdateAsset(eAssetType::Gold, -gold);
    bag->ConsumeItem(*essence, essences);
    bag->ConsumeItem(*material, materials);
    // Disabled before the progress window opens, so that a second tap can't pay again. Show
    // enables it once more if the hero can still rise.
    P::SetEnabled(okButton, false);
    ShowProgress();
}

void HeroPromotion::ShowProgress() { MessageBoxManager::Instance()->Show(this, K::HeroPromotionProgress, hero); }

// After a promotion the grade has changed, so the whole window is filled again before the hero tab
// redraws its rows and stars. After the item shop only the counts can differ. Results of the
// shortage boxes need no action here.
void HeroPromotion::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    if (messageBoxType == K::HeroPromotionProgress) {
        Show(hero);
        HeroUI::UpdateAll();
        HeroUI::UpdateStar();
    } else if (messageBoxType == K::ItemShop) {
        UpdateInfo();
    }
}
