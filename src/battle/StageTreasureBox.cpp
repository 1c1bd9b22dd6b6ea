/*
 * Runs a treasure chest that appears after a delay, opens on a tap and holds one random asset or
 * nothing. Opening fixes the prize in asset and currentAmount and sends out pooled coins, but the
 * player's balance does not change until DoGetReward runs. The canOpen and opened flags together
 * gate a tap, while the active state of the sprite's game object decides whether the chest counts
 * as shown.
 */
#include "battle/StageTreasureBox.h"

#include <algorithm>
#include <string>

#include "battle/GameManager.h"
#include "battle/StageTreasureItemEffect.h"
#include "core/Format.h"
#include "core/PoolingManager.h"
#include "core/SoundManager.h"
#include "core/UtilNumber.h"
#include "core/UtilScene.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "itemui/MageHand.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/UIManager.h"
#include "widgets/Sprite.h"

namespace {

constexpr const char* SET_SHOW = "SetShow";
constexpr const char* HIDE = "Hide";

// Showing, hiding and hit tests all work on the sprite's object. Without a sprite this is null,
// and IsShow reports false.
engine::GameObject* Chest(const StageTreasureBox& box) {
    const widgets::Sprite* s = box.sprite.get();
    return s ? s->gameObject() : nullptr;
}

}  // namespace

void StageTreasureBox::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::Effect, EFFECT_NAME);
    // Makes repeated calls harmless: the template is registered once per path.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(EFFECT_NAME, parent);
        auto* coin = go->AddComponent<StageTreasureItemEffect>();
        coin->shadow = engine::GameObject::Create("Shadow", go)->AddComponent<widgets::Sprite>();
        coin->icon = engine::GameObject::Create("Icon", go)->AddComponent<widgets::Sprite>();
        return go;
    });
}

bool StageTreasureBox::IsShow() const {
    const engine::GameObject* chest = Chest(*this);
    return chest && chest->activeSelf();
}

void StageTreasureBox::Show() {
    // A request is dropped while the chest is visible or already on its way, so repeated calls
    // neither restart the delay nor reset an opened chest.
    if (IsShow() || IsInvoking(SET_SHOW)) return;
    Invoke(SET_SHOW, SHOW_DELAY, [this] { SetShow(); });
}

void StageTreasureBox::SetShow() {
    canOpen = true;
    opened = false;
    if (engine::GameObject* chest = Chest(*this)) chest->SetActive(true);
    if (widgets::Sprite* s = sprite.get()) s->SetSpriteName("stage_chast_1");
    // Drops a delayed Hide left from an earlier empty chest, which would otherwise close this new
    // one early.
    CancelInvoke();
    sumTimeForAutoHide = 0;
    MageHand::Instance()->Show();
}

void StageTreasureBox::Hide() {
    if (engine::GameObject* chest = Chest(*this)) chest->SetActive(false);
}

void StageTreasureBox::SetHide() {
    // The coins are removed before they arrive; the reward they carry is paid here instead of lost.
    if (!effectList.empty()) DoGetReward();
    DestroyAllEffect();
    // Also cancels a pending SetShow, so the chest cannot appear after it was told to hide.
    CancelInvoke();
    Hide();
}

void StageTreasureBox::Update() {
    if (!GameManager::inited || !IsShow()) return;
    const float dt = engine::Time::deltaTime();
    // Time runs only while the chest is shown. Rearming sets canOpen again but does not allow a
    // second opening, since opened stays true until the next SetShow.
    if (sumTime < REARM_TIME) {
        sumTime += dt;
    } else {
        sumTime = 0;
        canOpen = true;
    }
    // Only an untouched chest times out; an opened one stays for its coins or its own delayed
    // Hide.
    if (!opened) {
        if (sumTimeForAutoHide < AUTO_HIDE_TIME) {
            sumTimeForAutoHide += dt;
        } else {
            sumTimeForAutoHide = 0;
            Hide();
            return;
        }
    }
    if (canOpen && engine::Input::GetMouseButtonUp(0)) {
        engine::Camera* camera = UIManager::Instance()->GetMainCamera();
        if (!camera) return;
        const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
        if (IsPosInBox(world.x, world.y)) DoTouch();
    }
}

bool StageTreasureBox::IsPosInBox(float x, float y) const {
    const engine::GameObject* chest = Chest(*this);
    if (!chest || !chest->activeSelf()) return false;
    const engine::Vector3 p = chest->transform().position();
    // Depth is set to zero on both sides, so only the distance on the screen plane counts; a point
    // exactly at the radius is a hit.
    return engine::Vector3::Distance({p.x, p.y, 0}, {x, y, 0}) <= collider;
}

void StageTreasureBox::DoTouch() {
    if (opened || !canOpen) return;
    SoundManager::PlayButtonClick();
    DoOpen(true);
}

void StageTreasureBox::DoOpen(bool needToHideHand) {
    canOpen = false;
    opened = !opened;
    const int r = engine::Random::Range(0, 100);
    const eAssetType kinds[] = {eAssetType::Jewel, eAssetType::Gold, eAssetType::Silver};
    const int sprites[] = {4, 3, 5};
    // The roll is split at 16, 56 and 86: 15 gives Jewel, 16 Gold, 56 Silver, and 86 or more an
    // empty chest. The first three results index both kinds and sprites, so those arrays must keep
    // the same order.
    const int kind = r < 16 ? 0 : r < 56 ? 1 : r < 86 ? 2 : 3;
    if (widgets::Sprite* s = sprite.get()) s->SetSpriteName(Format::Str("stage_chast_{0}", kind == 3 ? 2 : sprites[kind]));
    if (kind == 3) {
        Invoke(HIDE, EMPTY_HIDE_DELAY, [this] { Hide(); });
        return;
    }

    const UserData* user = DataManager::Instance()->userData.get();
    const float level = user ? static_cast<float>(user->GetCurrentStageLevel(GameManager::Instance()->currentStageMode)) : 1.0f;
    int64_t amount = 0;
    int coins = 0;
    switch (kinds[kind]) {
        case eAssetType::Jewel:
            amount = engine::Random::Range(5, 10);
            coins = static_cast<int>(amount);
            break;
        case eAssetType::Gold:
            // Gold grows with the stage level and is capped: a roll of 40 at level 500 gives 40 *
            // 500 / 50 = 400, and from level 3750 the same roll stays at 3000. The 20 coins are
            // only for show; the amount is paid as one sum.
            amount = std::clamp<int64_t>(Util::ToLong(static_cast<float>(engine::Random::Range(30, 50)) * level / 50.0f), 0, 3000);
            coins = 20;
            break;
        default:
            amount = std::clamp<int64_t>(Util::ToLong(static_cast<float>(engine::Random::Range(100, 200)) * level / 100.0f), 0,
                                         5000000);
            coins = 30;
            break;
    }
    // The prize must be stored before the coins start, because DoGetReward pays from these two
    // fields.
    asset = kinds[kind];
    currentAmount = amount;

    engine::GameObject* container = effectContainer.get();
    const engine::GameObject* chest = Chest(*this);
    for (int i = 0; i < coins && container; ++i) {
        std::shared_ptr<PoolingObjectInfo> poi = PoolingManager::Instance()->GetPoolingObject(eGamePrefabType::Effect, EFFECT_NAME);
        engine::GameObject* go = poi ? poi->go.get() : nullptr;
        if (!go) continue;
        go->SetParent(container, false);
        go->transform().SetLocalScale({1, 1, 1});
        // Pooled coins may carry the placement of their last use, so scale, position and rotation
        // are set afresh, starting at the chest.
        go->transform().SetLocalPosition(chest ? chest->transform().localPosition() : engine::Vector3{});
        go->transform().SetLocalRotation(engine::Quaternion::identity());
        auto* coin = go->GetComponent<StageTreasureItemEffect>();
        if (!coin) continue;
        effectList.emplace_back(coin);
        coin->Init(this, poi, asset);
    }
    if (needToHideHand) MageHand::Instance()->SetHide();
}

void StageTreasureBox::DoGetReward() {
    // Zeroing the amount after payment makes this a one-time payout: with 400 pending, the first
    // call adds 400 and later calls return here.
    if (currentAmount == 0) return;
    DataManager::Instance()->UpdateAsset(asset, currentAmount);
    currentAmount = 0;
    Hide();
}

void StageTreasureBox::DestroyAllEffect() {
    // Works on a copy because RemoveEffect erases from effectList during the loop.
    const std::vector<engine::Ref<StageTreasureItemEffect>> coins = effectList;
    for (size_t i = coins.size(); i-- > 0;) {
        if (StageTreasureItemEffect* coin = coins[i].get()) {
            coin->Stop();
            RemoveEffect(coin);
        }
    }
    effectList.clear();
}

void StageTreasureBox::RemoveEffect(StageTreasureItemEffect* effect) {
    std::shared_ptr<PoolingObjectInfo> poi = effect->GetPoi();
    // References that no longer resolve are swept out along with the given coin, so the list can
    // become empty even if a coin vanished by another way.
    std::erase_if(effectList, [effect](const engine::Ref<StageTreasureItemEffect>& r) { return !r || r.get() == effect; });
    if (poi) PoolingManager::Instance()->ReturnInPooling(poi);
}
