/*
 * Runs one battle unit from spawn to removal as a state machine stepped by BattleUpdate. Init
 * resets the fields, finds the child objects and starts the spawn coroutine, and nothing steps
 * until that coroutine sets readyToBattle. Each step first advances the animator by hand, so the
 * callbacks for the "attack" frame and the clip's end run inside the step and act on the current
 * unitState. The idle, move, attack and skill handlers then choose a target, walk, and start
 * clips, passing control on through SetCurState. Raid battles share these handlers but add timers
 * for following the leader, walking unasked and stretching the attack range.
 */
#include "combat/Unit.h"
#include "combat/UnitGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "battlemenu/Raid.h"
#include "combat/BattleTemplates.h"
#include "combat/PausedWait.h"
#include "combat/HPBar.h"
#include "combat/SkillData.h"
#include "core/PoolingManager.h"
#include "core/SoundManager.h"
#include "core/UtilTime.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SpriteAnimator.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "heroes/CharacterInventoryUI.h"
#include "heroes/HeroUI.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"

namespace {


// Accepts a null parent so that lookups can be chained: without a "Model" child, the searches for
// "Character" and "Trail" below it simply give null.
engine::GameObject* ChildObject(engine::GameObject* parent, const char* name) {
    return parent ? parent->FindChild(name) : nullptr;
}

// The string hash of the runtime the game was written for (31 × h + UTF-16 code unit), so that the same
// name and time give the same identity everywhere.
int StringHash(const std::string& text) {
    // Unsigned arithmetic wraps on long names, where a signed int would overflow with undefined
    // behaviour. "ab" gives 97 * 31 + 98 = 3105.
    uint32_t h = 0;
    for (unsigned char c : text) h = h * 31u + c;
    return static_cast<int>(h);
}

}  // namespace

bool Unit::IsRaid() const { return Game()->GetCurrentGameType() == eGameType::Raid; }

bool Unit::IsStageBoss() const { return unitID == UnitManager::Instance()->GetStageBoss(0); }

namespace {

float Draw(float lo, float hi) { return engine::Random::Range(lo, hi); }

}  // namespace

// ---- start

void Unit::Init() {
    prevCoolTime = 0;
    defaultAttackRange = 1;
    bi.reset();
    selectRingColor = engine::Color::white();
    readyToBattle = false;
    skillList.clear();
    skillQueue.clear();
    readySkillList.clear();
    bulletList.clear();
    currentSkill.reset();
    attackSound.clear();
    moveGoalPos = {};
    removed_ = false;
    statLongValue.fill(0);
    statFloatValue.fill(0);

    // The current time is part of the hashed text, so a unit of the same name gets a new identity
    // when it is initialised at another time.
    hashCode = StringHash(Util::Now() + gameObject()->name());

    engine::GameObject* go = gameObject();
    model = ChildObject(go, "Model");
    character = ChildObject(model.get(), "Character");
    engine::GameObject* characterObject = character.get();
    animator = characterObject ? characterObject->GetComponent<engine::SpriteAnimator>() : nullptr;
    sprite = characterObject ? characterObject->GetComponent<engine::SpriteRenderer>() : nullptr;
    engine::GameObject* ring = ChildObject(go, "SelectRing");
    selectRing = ring ? ring->GetComponent<engine::SpriteRenderer>() : nullptr;
    trail = ChildObject(model.get(), "Trail");
    hpBarPos = ChildObject(go, "HPBarPos");
    headEffectContainer = ChildObject(go, "HeadEffectContainer");
    bodyEffectContainer = ChildObject(go, "BodyEffectContainer");
    if (engine::SpriteAnimator* a = animator.get()) {
        // In manual mode the clip moves only when BattleUpdate calls Advance, which keeps hits in
        // step with the battle and lets a pause freeze them.
        a->SetUpdateMode(engine::SpriteAnimator::UpdateMode::Manual);
        a->onFrameEvent = [this](const std::string& text) { OnAnimationEvent(text); };
        a->onClipCompleted = [this] { OnAnimationCompleted(); };
        a->SetClipFps(10);
    }
    orgScale = ORG_SCALE;
    // Zero marks a state whose clip rate has not been read yet; PlayAni fills the cell on first
    // play.
    clipFPS.fill(0);
    // PlayAni ignores a request for the state already playing, so this must be reset or the idle
    // clip requested further down could be dropped.
    currentPlayState = eUnitState::NONE;

    // The bar must be attached before SetEffectScale below, which also passes the scale on to it.
    if (auto pooled = PoolingManager::Instance()->GetPoolingObject(eGamePrefabType::UI, HPBar::TEMPLATE_NAME)) {
        engine::GameObject* barObject = pooled->go.get();
        barObject->SetParent(UIManager::Instance()->battleUI_UnitContainer.get(), false);
        barObject->transform().SetPosition({0, 0, 0});
        barObject->transform().SetLocalScale({1, 1, 1});
        hpBar = barObject->GetComponent<HPBar>();
        if (HPBar* bar = hpBar.get()) bar->Init(pooled, this);
    }

    // The ring starts hidden, and the enemy rank and selected hero checks that follow switch it on
    // where needed.
    ShowSelected(false);
    SetEffectScale(orgScale);
    SetScale(orgScale);

    if (IsEnemy()) {
        SetStat(false);
        switch (unitLevelType) {
            case eUnitLevelType::Elite:
                ShowSelected(true);
                selectRingColor = {255 / 255.0f, 109 / 255.0f, 109 / 255.0f, 1};
                break;
            case eUnitLevelType::StageBoss:
            case eUnitLevelType::DungeonBoss:
            case eUnitLevelType::InfinityDungeonBoss:
                ShowSelected(true);
                selectRingColor = {1, 0, 0, 1};
                break;
            default: break;
        }
        if (IsStageBoss()) defaultAttackRange = 1.5f;
    }
    if (IsAlly() && characterInfo && characterInfo == HeroUI::GetSelectedHero()) ShowSelected(true);

    SetSkillList();
    // Health is filled from the Stamina value, so this has to come after SetStat for enemies.
    SetHP(GetStatLongValue(eStatType::Stamina));

    target.reset();
    damageEffectTime = 0;
    unitState = eUnitState::IDLE;
    PlayAni(eUnitState::IDLE);
    if (engine::SpriteAnimator* a = animator.get()) a->Resume();
    // The unit stays invisible while it is set up; coSpawnEffect shows it once the smoke has
    // played.
    SetShow(false);
    SetCurPos({initPos.x, initPos.y, 0});
    if (engine::SpriteRenderer* s = sprite.get()) s->flipX = IsEnemy();

    isWalkable = UnitManager::Instance()->IsWalkableUnit(this);
    forceMove = canAutoWalk = isLeader = needToFollow = false;
    sumTimeForAutoWalk = sumTimeForFollow = sumTimeForCannotAttack = 0;
    if (engine::GameObject* t = trail.get()) t->SetActive(false);
    SetBaseAttackSpeed();

    velocity = 9;
    if (IsRaid()) {
        if (IsEnemy()) {
            // Raid enemies scale with level up to a cap. At level 10 in server group 1, melee
            // reach is 0.05 * 10 + 2 = 2.5 and velocity 0.5 + 1.2 = 1.7; in other groups they are
            // 1.7 and 1.3. The group 1 reach stops growing at level 30, where it meets 3.5.
            const float L = static_cast<float>(Raid::Instance()->level);
            const bool group1 = DataManager::GetServerGroup() == 1;
            const float meleeReach = group1 ? std::min(0.05f * L + 2, 3.5f) : std::min(0.02f * L + 1.5f, 2.5f);
            defaultAttackRange = IsMelee() ? std::max(meleeReach, 0.0f) : IsRange() ? 6.0f : 5.0f;
            velocity = group1 ? std::clamp(0.05f * L + 1.2f, 0.0f, 2.5f) : std::clamp(0.03f * L + 1, 0.0f, 2.0f);
            searchRange = 20;
        } else {
            // Random reach and speed keep raid allies from moving and stopping in lockstep.
            // searchRange derives from the drawn reach, so it must be set after it: a reach of 2
            // searches out to 4.
            defaultAttackRange = IsMelee() ? Draw(1.5f, 2.2f) : IsRange() ? Draw(4.0f, 5.5f) : Draw(3.5f, 4.2f);
            searchRange = defaultAttackRange + 2;
            velocity = Draw(1.5f, 2.0f);
        }
    }

    StartCoroutine(coSpawnEffect());
}

// Staggers the entrance by unitPosition, plays the smoke, then reveals the unit and opens it to
// BattleUpdate. A missing smoke object only skips the effect; the waits and the reveal still
// happen.
engine::Routine Unit::coSpawnEffect() {
    const float gs = Game()->GetGameSpeed();
    // The game speed is read once and divides this delay twice: position 3 at speed 2 waits 0.07 *
    // 3 / 2 / 2 = 0.0525 seconds.
    co_await coWaitUnpaused(0.07f * static_cast<float>(static_cast<int>(unitPosition)) / gs / gs);
    std::shared_ptr<PoolingObjectInfo> smoke =
        PoolingManager::Instance()->GetPoolingObject(eGamePrefabType::Effect, BattleTemplates::SPAWN_EFFECT);
    if (smoke && smoke->go) {
        if (engine::GameObject* body = bodyEffectContainer.get()) smoke->go->SetParent(body, false);
        smoke->go->transform().SetLocalPosition({0, 0, 0});
        smoke->go->transform().SetLocalScale({1, 1, 1});
    }
    co_await coWaitUnpaused(0.35f / gs);
    if (smoke) PoolingManager::Instance()->ReturnInPooling(smoke);
    SetShow(true);
    readyToBattle = true;
}

// ---- one battle step

void Unit::BattleUpdate() {
    if (!readyToBattle) return;
    GameManager* game = Game();
    const float dt = game->GetDeltaTime(true);
    if (HPBar* bar = hpBar.get()) bar->BattleUpdate();
    for (const auto& skill : skillList) skill->BattleUpdate();
    UpdateHitFlash(dt);
    // The clip plays on engine time; its "attack" frame and its end act inside this step.
    if (engine::SpriteAnimator* a = animator.get()) a->Advance(game->IsPause() ? 0 : engine::Time::deltaTime());
    // Advance has just run the animation callbacks, so the removed flag is tested before anything
    // else acts on the unit.
    if (removed_) return;

    // Training enemies never reach the state switch: they idle and get full health and their plain
    // colour back on every 60th frame. The test for zero health belongs to the other game types
    // only.
    if (game->GetCurrentGameType() == eGameType::Training) {
        if (IsEnemy()) {
            DoIdle();
            if (engine::Time::frameCount() % 60 == 0) {
                damageEffectTime = 0;
                color = engine::Color::white();
                if (engine::SpriteRenderer* s = sprite.get()) s->color = color;
                SetHP(maxHP);
            }
            return;
        }
    } else if (curHP <= 0) {
        ProcessDie(true);
        return;
    }
    // These timers run on engine time rather than the battle's dt, and they run before the stun
    // check, so a stunned unit still accumulates them.
    if (IsRaid()) {
        sumTimeForFollow += engine::Time::deltaTime();
        sumTimeForCannotAttack += engine::Time::deltaTime();
        CheckFollow();
    }
    // Leaving here also skips the attack timer at the end, so a stun holds up the cooldown as well
    // as the actions.
    if (IsStunNow()) return;

    switch (unitState) {
        case eUnitState::IDLE: DoIdle(); break;
        case eUnitState::MOVE:
            if (IsRaid() && IsAlly() && isLeader && forceMove) DoForceMove();
            else DoMoveStep();
            break;
        case eUnitState::RETURN: DoReturn(); break;
        case eUnitState::ATTACK: DoAttack(); break;
        case eUnitState::SKILL: DoUseSkill(); break;
        // ATTACKING and the CASTING states land here on purpose: the unit waits until
        // OnAnimationCompleted returns it to IDLE.
        default: break;
    }
    sumTimeForAttack += dt;
}

// Training enemies keep whatever state they have. Going idle cancels a forced move, and unitState
// is assigned before DoFlip because DoFlip reads it to choose between the walking goal and the
// target.
void Unit::SetCurState(eUnitState state) {
    if (Game()->GetCurrentGameType() == eGameType::Training && IsEnemy()) return;
    unitState = state;
    if (state == eUnitState::IDLE) forceMove = false;
    if (state == eUnitState::MOVE || state == eUnitState::ATTACK || state == eUnitState::SKILL) DoFlip();
    if (Game()->GetCurrentGameType() == eGameType::MaterialDungeon && IsHero() &&
        (state == eUnitState::DIE || state == eUnitState::DEAD))
        Game()->UpdateAllyCountDebuffInfo();
}

bool Unit::IsAtHome() const {
    const engine::Vector2 d = GetCurPos() - initPos;
    // The squared distance is compared, so home means within 0.00001 units of initPos.
    return d.x * d.x + d.y * d.y < 1e-10f;
}

void Unit::DoIdle() {
    if (IsRaid()) {
        DoRaidIdle();
        return;
    }
    PlayAni(eUnitState::IDLE);
    // Outside the raid SetTarget always replaces, so a stage boss gets a new random target on each
    // idle step.
    if (IsStageBoss()) SetTarget(GetEnemy(), false);
    // The cooldown is used to prepare: the next queued skill is taken into currentSkill, and a
    // melee unit goes home unless that skill is of a type other than ActiveStand.
    if (sumTimeForAttack < GetAttackSpeed()) {
        if (!skillQueue.empty() && !currentSkill) {
            currentSkill = skillQueue.front();
            skillQueue.pop_front();
            if (currentSkill->GetTargetingType() == eTargetingType::RandomEnemy) SetTarget(GetRandomTarget(), false);
        }
        const bool standing = !currentSkill || currentSkill->GetSkillType() == eSkillType::ActiveStand;
        if (IsMelee() && standing && !IsAtHome()) {
            SetCurState(eUnitState::RETURN);
            return;
        }
    }
    if (IsTargetIsNull(true)) {
        if (IsMelee() && !IsAtHome()) SetCurState(eUnitState::RETURN);
        return;
    }
    if (!CanAttack()) return;
    if (IsMelee()) {
        // The test relies on the order of eSkillType: Passive and the values after it are cast
        // from where the unit stands, while for lower values a melee unit first walks to its
        // target.
        const bool casts = currentSkill && static_cast<int>(currentSkill->GetSkillType()) >= static_cast<int>(eSkillType::Passive);
        SetCurState(casts ? eUnitState::SKILL : eUnitState::MOVE);
    } else {
        SetCurState(CanUseSkill() ? eUnitState::SKILL : eUnitState::ATTACK);
    }
}

// Attacks whatever is in reach, otherwise lets a delay run before walking to the target unasked.
// Heroes count that delay only once AllHeroesReached holds, and the leader then moves the whole
// team through UnitManager instead of walking alone.
void Unit::DoRaidIdle() {
    PlayAni(eUnitState::IDLE);
    SetTarget(GetEnemy(), false);
    if (IsTargetInAttackRange()) {
        sumTimeForAutoWalk = 0;
        // Reaching a target withdraws the permission to walk, so the full delay must pass again
        // before the next unasked walk.
        canAutoWalk = false;
        SetCurState(CanUseSkill() ? eUnitState::SKILL : eUnitState::ATTACK);
        return;
    }
    Unit* t = target.get();
    if (!t || forceMove) return;
    if (sumTimeForAutoWalk >= DEALY_FOR_AUTO_WALK) {
        canAutoWalk = true;
        sumTimeForAutoWalk = 0;
    } else if (IsEnemy() || UnitManager::Instance()->AllHeroesReached()) {
        sumTimeForAutoWalk += engine::Time::deltaTime();
    }
    if (!canAutoWalk) return;
    if (IsAlly() && isLeader) UnitManager::Instance()->DoMove(unitTeam, t->GetCurPos(), false);
    else DoMove(t->GetCurPos(), false);
}

void Unit::DoMoveStep() {
    const bool raid = IsRaid();
    if (raid && IsAlly() && isLeader && !canAutoWalk) return;  // the player steers it
    if (!raid && IsTargetIsNull(true)) {
        SetCurState(eUnitState::RETURN);
        return;
    }
    // A forced move ignores targets in reach, so a follower called back to the leader does not
    // stop to fight on the way.
    if (IsTargetInAttackRange() && !forceMove) {
        SetCurState(CanUseSkill() ? eUnitState::SKILL : eUnitState::ATTACK);
        return;
    }
    // Raid enemies switch to the nearest hero while walking, which needs the forced call because a
    // living target would otherwise stay. When the search finds nobody, the old target is kept.
    if (raid && IsEnemy())
        if (Unit* found = GetEnemy()) SetTarget(found, true);
    GameManager* game = Game();
    float speed = velocity;
    const Unit* t = target.get();
    // A melee ally closing in on its target dashes over the last 5 units at speed 5 with the trail
    // showing; SetReachedGoalPos or the next DoMove hides the trail.
    if (raid && IsAlly() && IsMelee() && !forceMove && t && (t->GetCurPos() - GetCurPos()).Magnitude() < 5) {
        if (engine::GameObject* tr = trail.get()) tr->SetActive(true);
        speed = 5;
    }
    if (game->GetGameSpeed() > 2.0f) speed *= 0.5f;
    const engine::Vector2 goal = GetMoveGoalPos();
    const engine::Vector2 pos = GetCurPos();
    const engine::Vector2 d = goal - pos;
    const float length = d.Magnitude();
    engine::Vector2 step;
    // Guards the division below; on top of the goal the step stays zero.
    if (length > 0.00001f) {
        step = d * (1.0f / length) * (speed * game->GetDeltaTime(true));
        SetCurPos({pos.x + step.x, pos.y + step.y, 0});
    }
    // Outside the raid the goal is the target itself, and the range test at the top of a later
    // step ends the walk, so no arrival check is needed.
    if (!raid) {
        PlayAni(eUnitState::MOVE);
        return;
    }
    DoFlip();
    // Arrived: the step no longer points at the goal (a zero step included), or it started next to it.
    if (step.x * d.x + step.y * d.y <= 0 || length <= 0.1f) {
        SetCurPos({goal.x, goal.y, 0});
        SetTarget(GetEnemy(), false);
        SetReachedGoalPos();
        Unit* leader = UnitManager::Instance()->GetRaidLeader();
        // A follower that has arrived takes over the leader's facing, which must come after DoFlip
        // or it would be overwritten.
        if (IsAlly() && !isLeader && leader)
            if (engine::SpriteRenderer* s = sprite.get()) s->flipX = leader->IsFlip();
        return;
    }
    PlayAni(eUnitState::MOVE);
}

// With neither a forced goal nor a target, the unit's own position is returned. The distance is
// then zero, which DoMoveStep treats as arrival in the raid.
engine::Vector2 Unit::GetMoveGoalPos() {
    if (!IsRaid()) return target ? target->GetCurPos() : GetCurPos();
    if (forceMove) return moveGoalPos;
    if (!target) SetTarget(GetEnemy(), false);
    const Unit* t = target.get();
    return t ? t->GetCurPos() : GetCurPos();
}

// Ends a move of either kind and restarts the follow timer. SetRaidLeader also uses it to cancel a
// move when a unit takes the lead.
void Unit::SetReachedGoalPos() {
    if (engine::GameObject* t = trail.get()) t->SetActive(false);
    sumTimeForFollow = 0;
    needToFollow = false;
    forceMove = false;
    SetCurState(eUnitState::IDLE);
}

// The leader is placed on its goal in one step. The state remains MOVE with forceMove cleared, so
// later steps go to DoMoveStep, which does nothing for a leader without canAutoWalk.
void Unit::DoForceMove() {
    PlayAni(eUnitState::MOVE);
    SetCurPos({moveGoalPos.x, moveGoalPos.y, 0});
    forceMove = false;
}

void Unit::CheckFollow() {
    // The timer is not cleared here but on arrival, so once the delay has passed the goal is
    // renewed each step and tracks a moving leader.
    if (sumTimeForFollow < FOLLOW_DELAY || !needToFollow) return;
    UnitManager* roster = UnitManager::Instance();
    const Unit* leader = roster->GetRaidLeader();
    if (!leader) return;
    engine::Vector2 offset = roster->GetRaidUnitOffsetPos(this);
    // The formation offset is mirrored with the leader: an offset of (-1, 0.5) becomes (1, 0.5)
    // when the leader is flipped.
    if (leader->IsFlip()) offset.x = -offset.x;
    DoMove(leader->GetCurPos() + offset, true);
}

void Unit::SetNeedToFollow(bool follow) {
    needToFollow = follow;
    sumTimeForCannotAttack = 0;
}

void Unit::ResetFollowSumTime() {
    // Once a follow is pending the timer must keep running, or repeated resets could postpone it
    // forever.
    if (!needToFollow) sumTimeForFollow = 0;
}

void Unit::SetRaidLeader(bool leader) {
    isLeader = leader;
    ShowSelected(leader);
    // The ring is coloured directly because SetShow applies selectRingColor only in the Stage game
    // type.
    if (engine::SpriteRenderer* ring = selectRing.get()) ring->color = {0, 1, 0, 1};
    selectRingColor = {0, 1, 0, 1};
    // Losing the lead only clears the flag and hides the ring; movement, velocity and camera are
    // left as they are.
    if (!leader) return;
    SetReachedGoalPos();
    velocity = 2;
    Raid::Instance()->DoCameraMove(GetCurPos());
}

void Unit::PlayMoveAni() {
    // Each call replaces the pending coroutine, so the walk clip lasts while calls keep coming and
    // the unit goes idle a frame after the last one.
    if (iePlayMoveAni) StopCoroutine(iePlayMoveAni);
    iePlayMoveAni = StartCoroutine(coPlayMoveAni());
}

engine::Routine Unit::coPlayMoveAni() {
    PlayAni(eUnitState::MOVE);
    co_await engine::NextFrame{};
    SetCurState(eUnitState::IDLE);
}

void Unit::DoMove(engine::Vector2 pos, bool force) {
    forceMove = force;
    if (force) {
        if (IsAlly()) sumTimeForAutoWalk = 0;
        sumTimeForCannotAttack = 0;
        canAutoWalk = false;
    }
    // In the raid this unforced call leaves a living target in place; elsewhere it clears the
    // target, and DoMoveStep searches for a new one.
    SetTarget(nullptr, false);
    if (engine::GameObject* t = trail.get()) t->SetActive(false);
    moveGoalPos = IsRaid() ? Raid::Instance()->GetLimitPos(pos) : pos;
    // DoFlip runs inside this call and reads moveGoalPos and forceMove, so both must already be
    // set.
    SetCurState(eUnitState::MOVE);
    PlayAni(eUnitState::MOVE);
}

void Unit::DoReturn() {
    PlayAni(eUnitState::IDLE);
    const engine::Vector2 pos = GetCurPos();
    const engine::Vector2 d = initPos - pos;
    const float length = d.Magnitude();
    if (length > 0) {
        const engine::Vector2 dir = d * (1.0f / length);
        const engine::Vector2 next = pos + dir * (velocity * Game()->GetDeltaTime(true));
        SetCurPos({next.x, next.y, 0});
        const engine::Vector2 nd = initPos - next;
        const float nl = nd.Magnitude();
        // Past home: the direction to it turned round.
        if (nl > 0 && (nd.x * dir.x + nd.y * dir.y) / nl < -0.9f) {
            SetCurPos({initPos.x, initPos.y, 0});
            SetCurState(eUnitState::IDLE);
        }
    }
    if (IsAtHome()) SetCurState(eUnitState::IDLE);
}

// Only starts the blow: the clip's "attack" frame delivers it through OnAnimationEvent. Resetting
// the timer and entering ATTACKING at once keep a second blow from starting meanwhile.
void Unit::DoAttack() {
    const bool inReach = !IsRaid() || IsTargetInAttackRange();
    if (inReach && CanAttack() && !IsTargetIsNull(true)) {
        sumTimeForAttack = 0;
        SetCurState(eUnitState::ATTACKING);
        PlayAni(eUnitState::ATTACK);
        return;
    }
    // A raid enemy drops a target that has moved out of reach, forced because a living one would
    // stay, so the next idle step searches afresh.
    if (!inReach && IsEnemy()) SetTarget(nullptr, true);
    SetCurState(eUnitState::IDLE);
}

void Unit::DoUseSkill() {
    if (!CanAttack()) {
        SetCurState(eUnitState::IDLE);
        return;
    }
    // The state is left at SKILL, so the cast is tried again on the next step.
    if (!CanUseSkill()) return;
    // A skill already taken during the cooldown goes first. Otherwise one is taken from the queue,
    // which must not be empty here because front() requires an element.
    if (!currentSkill) {
        currentSkill = skillQueue.front();
        skillQueue.pop_front();
    }
    SetCurState(currentSkill->GetCastingSkillState());
    PlayAni(currentSkill->GetSkillState());
}

void Unit::ProcessSkill1() {
    // The cast clears currentSkill: hold the skill until it has acted.
    if (std::shared_ptr<SkillData> skill = currentSkill) skill->SetAndUseSkill(this);
}
void Unit::ProcessSkill2() { ProcessSkill1(); }
void Unit::ProcessSkill3() { ProcessSkill1(); }

void Unit::OnFinishAttack() {
    // The timer also ran during the clip, so it is cleared again and the cooldown counts from the
    // end of the animation.
    sumTimeForAttack = 0;
    SetCurState(eUnitState::IDLE);
}

// The state decides what the frame does, so an event arriving after the unit has left its attack
// or cast is ignored.
void Unit::OnAnimationEvent(const std::string& eventText) {
    if (eventText != "attack") return;
    switch (unitState) {
        case eUnitState::ATTACKING: ProcessAttack(); break;
        case eUnitState::CASTING_SKILL1: ProcessSkill1(); break;
        case eUnitState::CASTING_SKILL2: ProcessSkill2(); break;
        case eUnitState::CASTING_SKILL3: ProcessSkill3(); break;
        default: break;
    }
}

void Unit::OnAnimationCompleted() {
    switch (unitState) {
        case eUnitState::ATTACKING:
        case eUnitState::CASTING_SKILL1:
        case eUnitState::CASTING_SKILL2:
        case eUnitState::CASTING_SKILL3: OnFinishAttack(); break;
        default: break;
    }
}

void Unit::PlayAni(eUnitState state) {
    // Handlers call this on every step; without this test the clip would be started again each
    // time.
    if (state == currentPlayState) return;
    const std::string id(codec::EnumName(unitID));
    std::string clip;
    switch (state) {
        case eUnitState::IDLE:
        case eUnitState::WAIT: clip = id + "Idle"; break;
        case eUnitState::MOVE: clip = id + (isWalkable ? "Walk" : "Idle"); break;
        case eUnitState::ATTACK: clip = id + "AttackSE"; break;
        case eUnitState::SKILL1:
        case eUnitState::SKILL2:
        case eUnitState::SKILL3: clip = id + (IsRaidBoss() ? "Skill" : "AttackSE"); break;
        case eUnitState::DIE:
        // Returns before currentPlayState changes, so the last clip stays and is still recorded as
        // the one playing.
        case eUnitState::DEAD: return;
        default: break;  // the empty name: the animator keeps what plays
    }
    currentPlayState = state;
    engine::SpriteAnimator* a = animator.get();
    if (!a) return;
    a->Play(clip);
    float& cell = clipFPS[static_cast<int>(state)];
    // The rate is recorded before this method changes it, and later plays start from that record.
    // A walking hero with a recorded 8 therefore gets 16 each time rather than doubling again.
    if (cell == 0) cell = a->ClipFps();
    if (state == eUnitState::IDLE || state == eUnitState::MOVE) {
        const bool walkingHero = state == eUnitState::MOVE && isWalkable && IsHero();
        a->SetClipFps(walkingHero ? cell * 2 : cell);
    } else if (cell != 0) {
        a->SetClipFps(GetAttackSpeedFps());
    }
}

// ---- targeting

void Unit::SetTarget(Unit* newTarget, bool force) {
    // In the raid a living target stays unless forced; elsewhere the target is always replaced.
    if (IsRaid() && !force) {
        const Unit* current = target.get();
        if (current && current->IsAlive() && !current->removed_) return;
    }
    // Null is a valid argument and clears the target.
    target = newTarget;
}

// More than a test: a dead or removed target is dropped, and with searchTargetIsNull a replacement
// is looked for. True means that the unit still has no target afterwards.
bool Unit::IsTargetIsNull(bool searchTargetIsNull) {
    Unit* t = target.get();
    if (t && t->IsAlive() && !t->removed_) return false;
    target.reset();
    if (!searchTargetIsNull) return true;
    SetTarget(GetEnemy(), false);
    return !target;
}

Unit* Unit::GetEnemy() {
    UnitManager* roster = UnitManager::Instance();
    if (IsRaid()) {
        // A follower whose leader has a target searches without a limit.
        const Unit* leader = IsAlly() && !isLeader ? roster->GetRaidLeader() : nullptr;
        const bool leaderHasTarget = leader && leader->target.get();
        return roster->GetNearestEnemy(this, leaderHasTarget ? 0.0f : searchRange);
    }
    if (IsStageBoss()) return roster->GetRandomEnemy(this);
    return roster->GetNearestEnemy(this, 0.0f);
}

Unit* Unit::GetRandomTarget() { return UnitManager::Instance()->GetRandomEnemy(this); }

float Unit::GetAttackRange() const {
    // After 3 seconds without an attack a raid ally's reach grows with the wait, so one blocked by
    // others can still hit: a reach of 2 becomes 2 + 6 / 3 = 4 after 6 seconds.
    if (IsRaid() && IsAlly() && sumTimeForCannotAttack > 3) return defaultAttackRange + sumTimeForCannotAttack / 3;
    return defaultAttackRange;
}

bool Unit::IsTargetInAttackRange() const {
    const Unit* t = target.get();
    if (!t) return false;
    // Outside the raid, units that are not melee reach any target at any distance.
    if (!IsRaid() && !IsMelee()) return true;
    const engine::Vector2 d = t->GetCurPos() - GetCurPos();
    return d.Magnitude() <= GetAttackRange();
}

bool Unit::CanAttack() { return CanUseSkill() || sumTimeForAttack >= GetAttackSpeed(); }

void Unit::DoFlip() {
    // Facing changes only in the raid; elsewhere the start facing holds.
    if (!IsRaid()) return;
    engine::Vector2 towards;
    if (unitState == eUnitState::MOVE) {
        towards = moveGoalPos;
        if (!forceMove) {
            const Unit* t = target.get();
            if (!t) return;
            towards = t->GetCurPos();
        }
    } else {
        const Unit* t = target.get();
        if (!t) return;
        towards = t->GetCurPos();
    }
    // A point at the same x counts as being to the left, so the sprite is flipped then too.
    if (engine::SpriteRenderer* s = sprite.get()) s->flipX = !(towards.x > GetCurPos().x);
}

// ---- place and presentation

engine::Vector2 Unit::GetCurPos() const {
    // A unit moves only through SetCurPos, so its last placed point is its position, also once it is gone.
    return lastPos;
}

engine::Vector2 Unit::GetHeadPos() const {
    if (engine::GameObject* head = headEffectContainer.get()) {
        const engine::Vector3 p = head->transform().position();
        return {p.x, p.y};
    }
    return lastPos;
}

// The passed z is ignored. The camera check compares with lastPos and so must come before lastPos
// is overwritten; it spares the camera calls that would change nothing.
void Unit::SetCurPos(engine::Vector3 pos) {
    if (isLeader && IsAlly() && IsRaid() && (pos.x != lastPos.x || pos.y != lastPos.y))
        Raid::Instance()->DoCameraMove({pos.x, pos.y});
    lastPos = {pos.x, pos.y};
    if (engine::GameObject* go = gameObject()) go->transform().SetPosition({pos.x, pos.y, -8});
}

void Unit::SetScale(float s) {
    if (engine::GameObject* m = model.get()) m->transform().SetLocalScale({s, s, s});
}

float Unit::GetScale() const {
    engine::GameObject* m = model.get();
    return m ? m->transform().localScale().x : orgScale;
}

void Unit::SetOrgScale(float s) {
    orgScale = s;
    SetEffectScale(s);
    SetScale(s);
}

void Unit::SetEffectScale(float s) {
    effectScale = s;
    if (engine::GameObject* body = bodyEffectContainer.get()) body->transform().SetLocalScale({s, s, s});
    // A zero anchor counts as not set and gets a height of 0.5. At scale 1.2 both the height
    // factor and the bar scale are 1.2 - 0.2 = 1, so the anchor stays at 0.5.
    if (orgHpBarPos == engine::Vector3{0, 0, 0}) orgHpBarPos = {0, 0.5f, 0};
    if (engine::GameObject* anchor = hpBarPos.get())
        anchor->transform().SetLocalPosition({orgHpBarPos.x, orgHpBarPos.y * (s - 0.2f), orgHpBarPos.z});
    if (HPBar* bar = hpBar.get()) bar->SetScale(s - 0.2f);
}

// Grows along the curve for up to 0.8 seconds, holds until duration has passed, then shrinks for
// 0.8 seconds. A duration of 3 holds for about 2.2 seconds, while one of 0.5 cuts the growth
// short. Paused frames count towards neither phase.
engine::Routine Unit::coUpdateScale(float duration, float toScale) {
    const engine::AnimationCurve& curve = UnitManager::Instance()->curveForScale;
    float t = 0, hold = 0;
    GameManager* game = Game();
    while (hold < duration) {
        co_await engine::NextFrame{};
        if (game->IsPause()) continue;
        const float dt = game->GetDeltaTime(true);
        t = std::min(t + dt, 0.8f);
        hold += dt;
        SetScale(orgScale + toScale * curve.Evaluate(t / 0.8f));
    }
    // Shrinking starts from the scale actually reached, so a growth cut short does not begin with
    // a jump.
    const float from = GetScale();
    t = 0;
    while (t < 0.8f) {
        co_await engine::NextFrame{};
        if (game->IsPause()) continue;
        t = std::min(t + game->GetDeltaTime(true), 0.8f);
        SetScale(from - toScale * curve.Evaluate(t / 0.8f));
    }
    // Removes whatever difference the two passes over the curve have left.
    SetScale(orgScale);
}

void Unit::SetShow(bool show) {
    if (engine::SpriteRenderer* s = sprite.get()) s->color = show ? engine::Color::white() : engine::Color::clear();
    if (engine::SpriteRenderer* ring = selectRing.get()) {
        if (!show) ring->color = engine::Color::clear();
        else if (Game()->GetCurrentGameType() == eGameType::Stage) ring->color = selectRingColor;
    }
    if (HPBar* bar = hpBar.get()) bar->SetSow(show);
}

// Switches the ring object itself, while SetShow only changes its colour; the ring is seen only
// when it is active and not clear.
void Unit::ShowSelected(bool show) {
    if (engine::SpriteRenderer* ring = selectRing.get()) ring->gameObject()->SetActive(show);
}

void Unit::SetDepth(int depth) {
    if (engine::SpriteRenderer* s = sprite.get()) s->sortingOrder = depth;
    // One order lower keeps the ring behind its own unit.
    if (engine::SpriteRenderer* ring = selectRing.get()) ring->sortingOrder = depth - 1;
}

bool Unit::IsFlip() const {
    engine::SpriteRenderer* s = sprite.get();
    return s && s->flipX;
}

void Unit::Picking() {
    if (Game()->GetCurrentGameType() != eGameType::Stage || !IsAlly()) return;
    if (HeroUI::IsShowTeamManagementUI() || CharacterInventoryUI::show) return;
    SoundManager::PlayButtonClick();
    HeroUI::SetSelect(characterInfo, false, true);
}

void Unit::UpdateHitFlash(float dt) {
    // A dead unit keeps its last colour.
    if (curHP <= 0) return;
    engine::Color c;
    if (damageEffectTime > damageEffectTime2) {
        c = damageColor;
    } else if (damageEffectTime > 0) {
        // Fades the flash as time runs out: with damageEffectTime2 at 0.2 and 0.1 left, k is 0.5,
        // which halves the colour channels and turns an alpha of 0.6 into 0.8. This branch implies
        // a positive damageEffectTime2, so the division cannot be by zero.
        const float k = std::clamp(damageEffectTime / damageEffectTime2, 0.0f, 1.0f);
        c = {damageColor.r * k, damageColor.g * k, damageColor.b * k, (damageColor.a - 1) * k + 1};
    } else {
        c = IsExistEffect(eSkillEffectType::Chilling) ? chillingColor : orgColor;
    }
    color = c;
    damageEffectTime -= dt;
    if (engine::SpriteRenderer* s = sprite.get()) s->color = c;
}

engine::GameObject* Unit::GetEffectContainer(eEffectContainerType type) const {
    return type == eEffectContainerType::Head ? headEffectContainer.get() : bodyEffectContainer.get();
}

void Unit::StopProcess() {
    // The unit is removed first, then its coroutines and delayed calls are stopped so that none of
    // them resumes on a removed unit.
    Remove();
    StopAllCoroutines();
    CancelInvoke();
}
