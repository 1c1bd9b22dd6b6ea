// Death of a unit: the short death routine (knock-back, fade, gone), the immediate exit when a wave is
// cleared, the removal that hands back everything the unit holds, and the stage rewards of a kill.
#include <cmath>

#include "battle/GameManager.h"
#include "combat/UnitGame.h"
#include "battle/UnitManager.h"
#include "battlemenu/Raid.h"
#include "combat/BuffItem.h"
#include "combat/BuffManager.h"
#include "combat/BulletManager.h"
#include "combat/HPBar.h"
#include "combat/SkillData.h"
#include "combat/Unit.h"
#include "core/ExtensionMethods.h"
#include "core/GameOption.h"
#include "core/PoolingManager.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/SpriteAnimator.h"
#include "engine/SpriteRenderer.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/AssetUI.h"
#include "ui/GettingAssetEffect.h"
#include "ui/UIManager.h"

namespace {

// Counted in the units of GetDeltaTime(true) and, unlike the fade and the rest in coProcessDie,
// not divided by the game speed.
constexpr float KNOCK_BACK_TIME = 0.3f;
constexpr float KNOCK_BACK_DISTANCE = 0.07f;


}  // namespace

// Starts a death once: a repeat call finds DIE or DEAD and returns, so the coroutine and its
// reward are not started twice. doReward is passed on and takes effect at the end of coProcessDie.
void Unit::ProcessDie(bool doReward) {
    if (Game()->GetCurrentGameType() == eGameType::Training && IsEnemy()) return;
    if (unitState == eUnitState::DIE || unitState == eUnitState::DEAD) return;
    RefreshHPBar(false);
    SetCurState(eUnitState::DIE);
    if (engine::GameObject* t = trail.get()) t->SetActive(false);
    if (IsRaid() && IsAlly()) {
        UnitManager* roster = UnitManager::Instance();
        roster->UpdateRaidAllyList();
        // The leader slot is cleared before the raid asks for the leader below, so the selected
        // hero comes from the roster as it stands after this death.
        if (isLeader) roster->SetRaidLeader(nullptr);
        Raid* raid = Raid::Instance();
        raid->SetDead(this);
        raid->SetSelectHero(roster->GetRaidLeader());
    }
    StartCoroutine(coProcessDie(doReward));
}

engine::Routine Unit::coProcessDie(bool doReward) {
    GameManager* game = Game();
    const engine::AnimationCurve& curve = UnitManager::Instance()->curveForScale;
    // Each knock-back step is worked out from this starting point, so the offsets do not add up
    // over the frames.
    const engine::Vector2 p = GetCurPos();

    float t = 0;
    while (t < KNOCK_BACK_TIME) {
        co_await engine::NextFrame{};
        if (game->IsPause()) continue;
        const float dt = game->GetDeltaTime(true);
        if (dt == 0) continue;
        t = std::min(t + dt, KNOCK_BACK_TIME);
        // A curve value of 0 puts the unit 0.07 to the right of its start, 0.25 gives 0.0525 and 1
        // brings it back to the start.
        SetCurPos({p.x + (1 - curve.Evaluate(t / KNOCK_BACK_TIME)) * KNOCK_BACK_DISTANCE, p.y, 0});
    }
    ShowSelected(false);
    BulletManager::Instance()->RemoveBullet(this);

    // The game speed is read once: speed 2 makes the fade 0.25, and a change of speed halfway does
    // not alter its length.
    const float fade = 0.5f / game->GetGameSpeed();
    t = 0;
    while (t < fade) {
        co_await engine::NextFrame{};
        if (game->IsPause()) continue;
        t = std::min(t + game->GetDeltaTime(true), fade);
        engine::Color c = orgColor;
        c.a = 1 - curve.Evaluate(t / fade);
        if (engine::SpriteRenderer* s = sprite.get()) s->color = c;
    }
    if (HPBar* bar = hpBar.get()) bar->SetSow(false);

    const float rest = 0.2f / game->GetGameSpeed();
    t = 0;
    while (t < rest) {
        co_await engine::NextFrame{};
        if (game->IsPause()) continue;
        t += game->GetDeltaTime(true);
    }

    SetCurState(eUnitState::DEAD);
    SetShow(false);
    // Has to come before Remove, since the silver effect starts at the unit's position and Remove
    // destroys the unit.
    if (doReward) DoReward();
    Remove();
}

// Coroutines are stopped first, so a death routine already running cannot go on to its reward;
// this exit pays none.
void Unit::ProcessDieImmediately() {
    StopAllCoroutines();
    CancelInvoke();
    unitState = eUnitState::DEAD;
    SetShow(false);
    Remove();
}

void Unit::Remove() {
    // Both ways out of battle end here, and the flag makes a second call harmless to the pool and
    // the roster.
    if (removed_) return;
    removed_ = true;
    if (HPBar* bar = hpBar.get()) {
        bar->SetSow(false);
        bar->Remove();
    }
    hpBar.reset();
    BulletManager::Instance()->RemoveBullet(this);
    UnitManager::Instance()->RemoveUnit(this);
    // Works through skillList and drops this unit's subscriptions, which matters for a hero
    // because its skills live on in its record.
    UnsubscribeSkills();
    ClearReadySkill();
    characterInfo = nullptr;
    StopAllCoroutines();
    CancelInvoke();
    if (engine::SpriteAnimator* a = animator.get()) {
        a->onFrameEvent = nullptr;
        a->onClipCompleted = nullptr;
    }
    // The pool handle is moved into a local because it is needed after Destroy, when the unit's
    // own members should no longer be read.
    std::shared_ptr<PoolingObjectInfo> pooled = std::move(poi);
    engine::Destroy(this);
    if (pooled) PoolingManager::Instance()->ReturnInPooling(pooled);
}

// ---- stage rewards

void Unit::DoReward() {
    if (IsHero() || Game()->GetCurrentGameType() != eGameType::Stage) return;
    DoDropItem();
    DoRewardSilver();
}

void Unit::DoDropItem() {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    // The drop rate is a chance between 0 and 1: at 0.1 a roll of 0.25 ends here and a roll of
    // 0.05 goes on to an item.
    if (user->GetItemDropRate() < engine::Random::Value()) return;
    ItemInfo::Ptr item = ItemData::Instance()->GetRandomItem();
    if (!item) return;
    InventoryManager::Instance()->AddItem(*item, 1);
    const BuffItem* autoExtract = BuffManager::Instance()->GetBuffItem(eBuffMenuType::AutoExtract);
    if (autoExtract && autoExtract->enableBuff) InventoryManager::Instance()->AutoSell();
}

void Unit::DoRewardSilver() {
    GameManager* game = Game();
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    const int stage = game->GetCurrentStage();
    const float v = user->userArtifactData.GetAbilityValue(eArtifactAbilityType::SilverDropRateIncrease);
    const float g = user->userGuildData.guildInfo.GetStageSilverGain();
    const float logBase = engine::Mathf::Log(static_cast<float>(stage), 1.3f);
    // For stage 100 the logarithm is about 17.55, so b starts at 36; v of 0.1 lifts it to 39.6,
    // rounded up to 40, and g of 0.25 makes the amount 50. Stage 1 has a logarithm of 0 and pays
    // 0.
    float b = std::ceil(2 * logBase);
    b = std::ceil(b + v * b);
    const int64_t amount = static_cast<int64_t>(std::ceil(b + b * g));

    AssetUI* bar = AssetUI::Instance();
    if (GameOption::GetOptionValue(eOptionType::GameFPS) == 0 || !bar->GetAssetItem(eAssetType::Silver)) {
        DataManager::Instance()->UpdateAsset(eAssetType::Silver, amount);
        return;
    }
    std::shared_ptr<PoolingObjectInfo> effect =
        PoolingManager::Instance()->GetPoolingObject(eGamePrefabType::UI, GettingAssetEffect::TEMPLATE_NAME);
    // Without a pooled effect there is nothing to carry the silver, so it is credited directly.
    if (!effect || !effect->go) {
        DataManager::Instance()->UpdateAsset(eAssetType::Silver, amount);
        return;
    }
    engine::GameObject* go = effect->go.get();
    go->SetParent(UIManager::Instance()->uiEffectContainer.get(), false);
    const engine::Vector2 ui = ExtensionMethods::ToUIPosFromWorldPos(GetCurPos());
    go->transform().SetPosition({ui.x, ui.y, 0});
    go->transform().SetLocalScale({1, 1, 1});
    if (GettingAssetEffect* fly = go->GetComponent<GettingAssetEffect>()) fly->StartAni(effect, eAssetType::Silver, amount);
}
