/*
 * Builds a mine button, keeps its look in step with the mine's record and starts collections. The
 * record is looked up anew by mineLevel whenever it is needed, so the button holds no mining state
 * of its own. Create calls Build, and Init must follow, as it uses the level, figures and shade
 * set there. A press on the collect button goes through a connection check, whose answer leads to
 * GetMine, while FixedUpdate refreshes the display every 60 frames as long as this town is shown.
 */
#include "worldmap/IceKingdomMine.h"

#include "battle/GameManager.h"
#include "core/SoundManager.h"
#include "engine/Time.h"
#include "itemui/StorageUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/SpriteAnimation.h"
#include "worldmap/IceKingdomMineInfo.h"
#include "worldmap/IceKingdomMiner.h"
#include "worldmap/WorldMap.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* go = ref.get()) go->SetActive(active);
}

}  // namespace

// The caller's addMiner picks the component class of the figures, so both towns share this
// construction. Sprite and animation are attached here for either class.
void IceKingdomMine::Build(IceKingdomMine* mine, int level, const std::function<IceKingdomMiner*(engine::GameObject*)>& addMiner) {
    mine->mineLevel = level;
    engine::GameObject* root = mine->gameObject();
    engine::Ref<IceKingdomMine> self(mine);
    // Turns a member function into a button callback. The Ref is tested at each press, so a
    // callback that outlives its mine does nothing.
    auto tap = [self](void (IceKingdomMine::*handler)()) {
        return [self, handler] {
            if (IceKingdomMine* m = self.get()) (m->*handler)();
        };
    };
    root->AddComponent<widgets::Sprite>();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* figure = engine::GameObject::Create("Miner" + std::to_string(i), root);
        IceKingdomMiner* m = addMiner(figure);
        m->sprite = figure->AddComponent<widgets::Sprite>();
        m->ani = figure->AddComponent<widgets::SpriteAnimation>();
        mine->miner.emplace_back(m);
    }
    // The shade covers the mine and takes its presses.
    widgets::Button* shade = WindowAssets::MakeButton(root, "Shadow", tap(&IceKingdomMine::OnClick_Mine));
    mine->shadow = shade->GetComponent<widgets::Sprite>();
    shade->tweenTarget = shade->gameObject();
    engine::GameObject* badge = engine::GameObject::Create("Full", root);
    mine->full = badge;
    mine->fullLabel = WindowAssets::MakeLabel(badge, "FullLabel")->gameObject();
    engine::GameObject* icon = engine::GameObject::Create("MineIcon", badge);
    icon->AddComponent<widgets::Sprite>();
    mine->mineIcon = icon;
    widgets::Button* get = WindowAssets::MakeButton(root, "Get", tap(&IceKingdomMine::OnClick_Get));
    // Hidden until UpdateOpen finds something to report.
    badge->SetActive(false);
    // The shade over the mine's picture, the gathering button below it.
    widgets::Layout::Place(shade->gameObject(), {0, 0}, {180, 100});
    widgets::Layout::Place(get->gameObject(), {0, -90}, {140, 60});
}

// Null without user data or with a level outside 1 to 6; callers have to test for it.
IceKingdomMineInfo* IceKingdomMine::GetMineInfo() const {
    UserData* user = DataManager::Instance()->userData.get();
    return user ? user->iceKingdomMineData.GetMine(mineLevel) : nullptr;
}

void IceKingdomMine::Init() {
    // Figure types count from 0, so mine 1 passes type 0 and mine 6 passes type 5.
    for (const auto& ref : miner)
        if (IceKingdomMiner* m = ref.get()) m->Init(this, static_cast<eIceKingdomMinerType>(mineLevel - 1));
    // Pressing the mine must not tint its shade.
    if (widgets::Sprite* s = shadow.get())
        if (auto* button = s->GetComponent<widgets::Button>()) button->tweenTarget = {};
    UpdateOpen();
}

// Redraws everything from the record and may be called at any time after Build. A missing record
// is shown like a closed mine.
void IceKingdomMine::UpdateOpen() {
    const IceKingdomMineInfo* info = GetMineInfo();
    const bool open = info && info->IsOpenMine();
    // The shade is also the button that opens the window, so over an open mine it fades to an
    // alpha of 1/255 and stays active. Closed, it has 136/255.
    if (!KeepsShade())
        if (widgets::Sprite* s = shadow.get()) s->SetColor({0, 0, 0, (open ? 1.0f : 136.0f) / 255.0f});
    for (const auto& ref : miner)
        if (IceKingdomMiner* m = ref.get()) m->SetShow(open);
    // The badge parts are cleared first, so the branches below only switch on what applies and
    // nothing remains from the previous state.
    SetActive(full, false);
    SetActive(fullLabel, false);
    SetActive(mineIcon, false);
    if (open) {
        // The loop above showed both figures of an open mine; the second stays only if two miners
        // are allocated.
        if (miner.size() > 1)
            if (IceKingdomMiner* second = miner[1].get()) second->SetShow(info->GetAllocatedMinerCount() == 2);
        // Full is tested first because a full mine has waiting materials too. With two miners, 96
        // waiting show the text and 4 waiting show the icon.
        if (info->IsFull()) {
            SetActive(full, true);
            SetActive(fullLabel, true);
        } else if (info->CanGetMiningItemCount() > 0) {
            SetActive(full, true);
            SetActive(mineIcon, true);
        }
    }
    for (const auto& ref : miner)
        if (IceKingdomMiner* m = ref.get()) m->SetPlay(true);
}

void IceKingdomMine::FixedUpdate() {
    // In another map mode the pulse rests and the check that opens the mine is skipped as well.
    if (!GameManager::inited || WorldMap::currentMapMode != TownMode()) return;
    if (engine::GameObject* icon = mineIcon.get(); icon && icon->activeInHierarchy()) {
        float t = 0;
        // t runs from 0 to about 1 within half a second; then the time restarts and the direction
        // flips.
        if (sumTime < PULSE_HALF_PERIOD) {
            sumTime += engine::Time::deltaTime();
            t = 2.0f * sumTime;
        } else {
            sumTime = 0;
            reverse = !reverse;
        }
        // With the linear curve the icon grows from 0.7 to 1.0, and in reverse shrinks from 1.0 to
        // 0.7. At the flip t is 0, which gives 1.0 after growing and 0.7 after shrinking, so the
        // size does not jump.
        const float c = curve.Evaluate(t) * 0.3f;
        const float scale = reverse ? 0.3f - c + 0.7f : c + 0.7f;
        icon->transform().SetLocalScale({scale, scale, 1});
    }
    if (engine::Time::frameCount() % 60 != 0) return;
    // SetOpenMine restarts the mining clock, so it must not run again on a mine that is already
    // open.
    if (OpensOwnMine())
        if (IceKingdomMineInfo* info = GetMineInfo(); info && !info->IsOpenMine() && info->CanOpenMine()) info->SetOpenMine();
    UpdateOpen();
}

bool IceKingdomMine::CanTouch() const {
    return GameManager::inited && !MessageBoxManager::Instance()->IsActiveMessageBox() &&
           WorldMap::currentMapMode == TownMode() && !StorageUI::Instance()->IsShow();
}

void IceKingdomMine::OnClick_Mine() {
    if (!CanTouch()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::IceKingdomMineWindow, GetMineInfo());
}

void IceKingdomMine::OnClick_Get() {
    // tryToGet blocks further presses until the server has answered; otherwise each press would
    // send its own request.
    if (!CanTouch() || tryToGet) return;
    SoundManager::PlayButtonClick();
    tryToGet = true;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::JustCheckConnect);
}

void IceKingdomMine::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    // Answers to other calls must not release tryToGet.
    if (apiType != eServerAPIType::JustCheckConnect) return;
    if (result == eServerResult::OK)
        GetMine();
    else
        Toast::Show(eToastType::WorldMapMessage, eToastMessage::NeedToConnect, Toast::DEFAULT_TIME);
    // Released after success and failure alike, so the player can try again after a lost
    // connection.
    tryToGet = false;
}

void IceKingdomMine::GetMine() {
    IceKingdomMineInfo* info = GetMineInfo();
    if (!info) return;
    // The true makes this call mail and book the materials before the window appears; the window
    // only displays the list. With nothing waiting there is no list and no window.
    if (auto list = info->GetMiningItem(true))
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::GetIceKingdomMine, *list);
}

void IceKingdomMine::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    // The mine may have changed while its window was up; this shows it at once instead of at the
    // next 60-frame refresh.
    if (messageBoxType == eMessageBoxType::IceKingdomMineWindow) UpdateOpen();
}
