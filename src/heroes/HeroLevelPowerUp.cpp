/*
 * Runs the window that raises the account's level-up power by one level. Show reads the current
 * power, fills both columns and stores the material and honor point costs in the window.
 * OnClick_Upgrade checks and spends exactly those stored costs, so Show has to run before it, and
 * it calls Show again afterwards to move on to the next level. Results from the item shop come
 * back through OnResult and refresh the owned amounts.
 */
#include "heroes/HeroLevelPowerUp.h"

#include "combat/eEffectType.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UIEffectManager.h"
#include "core/UtilNumber.h"
#include "engine/Templates.h"
#include "heroes/HeroUI.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;
namespace E = ExtensionMethods;
using K = eMessageBoxType;

void HeroLevelPowerUp::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "HeroLevelPowerUp",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "HeroLevelPowerUp");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<HeroLevelPowerUp>();
        // The button callbacks hold this Ref and test it, so a tap after the window has gone does
        // nothing.
        engine::Ref<HeroLevelPowerUp> self(w);
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        for (int i = 0; i < 2; ++i) {
            w->levelUpTitle[i] = P::Label(body, "LevelUpTitle" + std::to_string(i));
            w->level[i] = P::Label(body, "Level" + std::to_string(i));
            w->reinforceLevel[i] = P::Label(body, "ReinforceLevel" + std::to_string(i));
        }
        for (int i = 0; i < 3; ++i) {
            // Child names count from 1 while the arrays count from 0. The placement below finds
            // Material and Plus by these names, so both sides must keep the offset.
            w->item[i] = Item::Create(P::Object(body, "Material" + std::to_string(i + 1)));
            w->needAmount[i] = P::Label(body, "NeedAmount" + std::to_string(i + 1));
            P::Button(body, "Plus" + std::to_string(i + 1), [self, i] {
                if (HeroLevelPowerUp* s = self.get()) s->OpenShop(i);
            });
        }
        widgets::Button* up = P::Button(body, "Upgrade", [self] {
            if (HeroLevelPowerUp* s = self.get()) s->OnClick_Upgrade();
        });
        w->button = P::Label(up->gameObject(), "Label");
        w->amount = P::Label(up->gameObject(), "Amount");
        w->levelUpEffect = P::Sprite(body, "LevelUpEffect");
        // The levels now and next at the top, the three materials side by side with their amounts and shop
        // buttons under them, the upgrade button at the bottom.
        namespace L = widgets::Layout;
        L::Place(w->title->gameObject(), {0, 300}, {400, 50});
        L::Place(w->info->gameObject(), {0, 240}, {600, 40});
        for (int i = 0; i < 2; ++i) {
            const float x = i == 0 ? -150.0f : 150.0f;
            L::Place(w->levelUpTitle[i]->gameObject(), {x, 180}, {220, 36});
            L::Place(w->level[i]->gameObject(), {x, 140}, {220, 36});
            L::Place(w->reinforceLevel[i]->gameObject(), {x, 100}, {220, 36});
        }
        for (int i = 0; i < 3; ++i) {
            const float x = -200.0f + 200.0f * static_cast<float>(i);
            L::Place(body->FindChild("Material" + std::to_string(i + 1)), {x, 0});
            L::Place(w->needAmount[i]->gameObject(), {x, -60}, {160, 30});
            L::Place(body->FindChild("Plus" + std::to_string(i + 1)), {x, -110}, {120, 56});
        }
        L::Place(up->gameObject(), {0, -220}, {220, 72});
        return go;
    });
}

// The bands end at 9 and 19 and must stay the same as in GetMaterialAmount, or an amount would be
// charged in the wrong materials.
std::array<eItemID, 3> HeroLevelPowerUp::GetMaterials(int levelPower) {
    if (levelPower <= 9) return {eItemID::StrangeEgg, eItemID::DragonTeeth, eItemID::EvilEssence};
    if (levelPower <= 19) return {eItemID::MagicFlower, eItemID::DragonWing, eItemID::BlackBlood};
    return {eItemID::AncientStone, eItemID::DragonHeart, eItemID::SpritDead};
}

// The cost grows in a straight line within a band and starts over in the next, where the materials
// change. Before conversion to a whole number, power 9 gives 9 x 89.44272, about 805, power 10
// gives 1 x 58.09475, about 58, power 19 about 581 and power 20 about 32.
int HeroLevelPowerUp::GetMaterialAmount(int levelPower) {
    const float l = static_cast<float>(levelPower);
    float f = 0.0f;
    if (levelPower <= 9)
        f = l * 89.44272f;
    else if (levelPower <= 19)
        f = (l - 9.0f) * 58.09475f;
    else
        f = (l - 19.0f) * 31.622776f;
    return static_cast<int>(Util::ToLong(f));
}

// Serves both as the opening and as the redraw after an upgrade, so everything that depends on the
// power is worked out again here. Without user data it returns with the window unchanged.
void HeroLevelPowerUp::Show() {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    const int L = user->GetLevelUpPower();
    P::SetText(title, Locale::Text("레벨업 파워 업그레이드"));
    P::SetText(info, Locale::Text("영웅들의 레벨업 스텟 상승 효과를 업그레이드 합니다."));
    P::SetText(levelUpTitle[0], Locale::Text("실버 레벨업 스텟 상승 효과"));
    P::SetText(levelUpTitle[1], Locale::Text("강화 레벨업 스텟 상승 효과"));
    P::SetText(button, Locale::Text("업그레이드"));
    const char* grown = "Lv. {0}\r\n+{1}%";
    // Power 1 is the starting level and shows no percentage; the next level's column shows one in
    // either case.
    if (L == 1) {
        P::SetText(level[0], Format::Str("Lv. {0}", 1));
        P::SetText(reinforceLevel[0], Format::Str("Lv. {0}", 1));
    } else {
        P::SetText(level[0], Format::Str(grown, L, UserCharacterInfo::GetSilverLevelUpPowerIncreasePercentage(L)));
        P::SetText(reinforceLevel[0], Format::Str(grown, L, UserCharacterInfo::GetReinforceLevelUpPowerIncreasePercentage(L)));
    }
    P::SetText(level[1], Format::Str(grown, L + 1, UserCharacterInfo::GetSilverLevelUpPowerIncreasePercentage(L + 1)));
    P::SetText(reinforceLevel[1],
               Format::Str(grown, L + 1, UserCharacterInfo::GetReinforceLevelUpPowerIncreasePercentage(L + 1)));
    const auto materials = GetMaterials(L);
    // A single amount applies to each of the three materials, and it is the price of going from L
    // to L + 1.
    needMaterialAmount = GetMaterialAmount(L);
    for (int i = 0; i < 3; ++i)
        if (Item* s = item[i].get()) s->SetItem(ItemData::Instance()->GetItem(materials[i]), false, false, true, false, false);
    // Power 1 costs 64 x 1 + 50 = 114 honor points, power 10 costs 690.
    needHonorPointAmount = GetHonorPointAmount(L);
    for (int i = 0; i < 3; ++i) P::SetText(needAmount[i], Format::Str("x{0}", E::ToNumberFormat(needMaterialAmount)));
    // Has to follow the SetItem calls, since it reads the item of each slot to look up the owned
    // count.
    UpdateInfo();
    P::SetText(amount, E::ToNumberFormat(needHonorPointAmount));
}

// Refreshes the owned counts alone; the required amounts depend on the power, not on the
// inventory. Slots without an item are skipped.
void HeroLevelPowerUp::UpdateInfo() {
    for (const auto& ref : item)
        if (Item* s = ref.get(); s && s->itemInfo)
            s->SetItemCount(InventoryManager::Instance()->GetItemCount(s->itemInfo->itemID));
}

void HeroLevelPowerUp::OpenShop(int index) {
    SoundManager::PlayButtonClick();
    // Passing the window as the receiver is what brings the shop's result back to OnResult.
    if (Item* s = item[index].get(); s && s->itemInfo) MessageBoxManager::Instance()->Show(this, K::ItemShop, s->itemInfo);
}

void HeroLevelPowerUp::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    // The result value is ignored: the counts are read again however the shop was closed. The two
    // "not enough" boxes need no reaction here.
    if (messageBoxType == K::ItemShop) UpdateInfo();
}

// All checks come before the first deduction, so a shortage of the third material or of honor
// points leaves the inventory and the assets untouched. The first shortage found is reported and
// ends the attempt.
void HeroLevelPowerUp::OnClick_Upgrade() {
    SoundManager::PlayButtonClick();
    InventoryManager* bag = InventoryManager::Instance();
    for (const auto& ref : item) {
        Item* s = ref.get();
        // An empty slot stops the upgrade without a message, since its cost could not be charged.
        if (!s || !s->itemInfo) return;
        if (!bag->IsEnoughItem(*s->itemInfo, needMaterialAmount)) {
            MessageBoxManager::Instance()->Show(this, K::NotEnoughItemConfirm, s->itemInfo, needMaterialAmount);
            return;
        }
    }
    DataManager* data = DataManager::Instance();
    if (data->GetAssetAmount(eAssetType::HonorPoint) < needHonorPointAmount) {
        MessageBoxManager::Instance()->Show(this, K::NotEnoughAssetConfirm, eAssetType::HonorPoint,
                                            static_cast<int64_t>(needHonorPointAmount), true);
        return;
    }
    // Slots are used here without a test because the loop above has returned if one was empty.
    for (const auto& ref : item) bag->ConsumeItem(*ref->itemInfo, needMaterialAmount);
    data->UpdateAsset(eAssetType::HonorPoint, -needHonorPointAmount);
    // The cost fields still belong to the old power until Show runs below. Going from 9 to 10, for
    // example, also switches the window to the next band's materials.
    data->userData->IncreaseLevelUpPower();
    UIEffectManager::Instance()->ShowEffect(eEffectType::LevelUpEffect, levelUpEffect.get(), 0.5f);
    // The hero rows poll for changes of level, reinforce level and grade, not of this power, so
    // they have to be told to redraw their stats.
    HeroUI::UpdateAll();
    Show();
}
