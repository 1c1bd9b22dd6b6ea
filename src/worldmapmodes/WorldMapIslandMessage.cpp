/*
 * Raises, places and blinks the side notice of a lost island. MakeMissingParts builds it hidden;
 * Show brings it up for a log number other than the stored one, FixedUpdate then moves and fades
 * it, and a touch hides it, stores the number and opens the explanation. The static calls reach
 * the component through Live(), so they do nothing until one has been attached. Whether the notice
 * is up is recorded in one place, the active state of Main.
 */
#include "worldmapmodes/WorldMapIslandMessage.h"

#include <fmt/format.h>

#include <vector>

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/SideNotices.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

WorldMapIslandMessage* WorldMapIslandMessage::Build(engine::GameObject* parent) {
    return engine::GameObject::Create("WorldMapIslandMessage", parent)->AddComponent<WorldMapIslandMessage>();
}

namespace {
// Every notice built, as weak handles: the notice asks for itself several times a fixed step and with every
// reply, and a walk of the whole scene each time cost more than the battle. A live component is always in
// the scene, so with none or one alive that is the answer; with two the scene's order decides.
std::vector<engine::Ref<WorldMapIslandMessage>>& Built() {
    static std::vector<engine::Ref<WorldMapIslandMessage>> built;
    return built;
}
}  // namespace

void WorldMapIslandMessage::NoteBuilt() { Built().emplace_back(this); }

WorldMapIslandMessage* WorldMapIslandMessage::Live() {
    auto& built = Built();
    // Handles of destroyed notices go first, so the size below counts live ones: once an old
    // notice is destroyed and a new one built, one entry is left and no scene search is needed.
    std::erase_if(built, [](const engine::Ref<WorldMapIslandMessage>& n) { return !n; });
    if (built.size() <= 1) return built.empty() ? nullptr : built.front().get();
    return engine::FindObjectOfType<WorldMapIslandMessage>(true);
}

// Main is a child, so hiding it leaves the component's own object as it is. It has to end up
// inactive here, because Show refuses to raise a notice whose Main is active.
void WorldMapIslandMessage::MakeMissingParts() {
    if (main) return;
    engine::GameObject* notice = engine::GameObject::Create("Main", gameObject());
    main = notice;
    contentContainer = engine::GameObject::Create("Content", notice);
    engine::GameObject* item = engine::GameObject::Create("Item", contentContainer.get());
    icon = item->AddComponent<widgets::Sprite>();
    item->AddComponent<widgets::TouchBox>();
    engine::Ref<WorldMapIslandMessage> self(this);
    item->AddComponent<widgets::Button>()->onClick.push_back([self] {
        if (WorldMapIslandMessage* n = self.get()) n->OnClick_Item();
    });
    titleLabel = engine::GameObject::Create("Title", contentContainer.get())->AddComponent<widgets::Label>();
    notice->SetActive(false);
}

// Gives each season its own stored number, "IslandMessageLog3" in season 3, so a number seen in
// one season does not silence the same number in the next.
std::string WorldMapIslandMessage::GetKey() {
    const UserData* user = DataManager::Instance()->userData.get();
    return fmt::format("IslandMessageLog{}", user ? user->islandData.GetCurrentSeason() : 0);
}

void WorldMapIslandMessage::Show(int lostLogNo) {
    WorldMapIslandMessage* notice = Live();
    engine::GameObject* m = notice ? notice->main.get() : nullptr;
    const UserData* user = DataManager::Instance()->userData.get();
    // 0 stands for no loss and is also the default read below, so it is turned away first. A
    // notice already up keeps its number: if 58 arrives while 57 is shown, a touch stores 57 and a
    // later call with 58 can still raise it.
    if (lostLogNo == 0 || !GameManager::inited || !m || m->activeSelf() || !user ||
        !user->islandData.GetIslandAllInfo())
        return;
    if (engine::Settings::GetInt(GetKey(), 0) == lostLogNo) return;  // seen already
    notice->logNo = lostLogNo;
    m->SetActive(true);
    if (widgets::Label* l = notice->titleLabel.get()) l->SetText(Locale::Text("자원섬을 빼앗겼습니다."));
    notice->UpdateInfo();
    notice->UpdatePos();
}

// Switches the content below Main and leaves Main alone, so IsShow still answers true while the
// content is hidden.
void WorldMapIslandMessage::ShowShowContent(bool show) {
    if (WorldMapIslandMessage* notice = Live())
        if (engine::GameObject* c = notice->contentContainer.get()) c->SetActive(show);
}

void WorldMapIslandMessage::Hide() {
    if (WorldMapIslandMessage* notice = Live())
        if (engine::GameObject* m = notice->main.get()) m->SetActive(false);
}

bool WorldMapIslandMessage::IsShow() {
    WorldMapIslandMessage* notice = Live();
    engine::GameObject* m = notice ? notice->main.get() : nullptr;
    return m && m->activeSelf();
}

void WorldMapIslandMessage::UpdatePos() {
    engine::GameObject* m = main.get();
    if (!m || !m->activeSelf()) return;
    // k stays within 0 to 2, the cells of mainPos: unfinished missions and the three notices
    // together count as one, and Review adds one. With missions open and both Attendance and
    // Review up, k is 1 + 1 = 2.
    int k = !MissionManager::CompletedAllMission() ||
                    SideNotices::AnyShown({eSideNotice::Attendance, eSideNotice::CompleteResearch, eSideNotice::DailyQuest})
                ? 1
                : 0;
    if (SideNotices::IsShow(eSideNotice::Review)) ++k;
    m->transform().SetLocalPosition({mainPos[static_cast<size_t>(k)].x, mainPos[static_cast<size_t>(k)].y, 0});
}

void WorldMapIslandMessage::UpdateInfo() {
    inverseEffect = false;
    sumTime = 0;
}

void WorldMapIslandMessage::OnClick_Item() {
    SoundManager::PlayButtonClick();
    Hide();
    // The number is stored on the touch, not when the notice is raised, so a notice that hid
    // itself untouched can come up again for the same loss.
    engine::Settings::SetInt(GetKey(), logNo);
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK,
                                        Locale::Text("내 자원섬을 다른 유저에게 빼앗겨 자원 획득이 중단 됐습니다."));
}

void WorldMapIslandMessage::FixedUpdate() {
    if (!GameManager::inited || GameManager::Instance()->IsPause() || !IsShow()) return;
    const UserData* user = DataManager::Instance()->userData.get();
    if (!user || !user->IsParticipantIslandNow()) {
        Hide();
        return;
    }
    UpdatePos();
    v = SideNotices::Blink(sumTime, inverseEffect, engine::Time::deltaTime(), time, curve);
    if (widgets::Sprite* s = icon.get()) s->SetColor({1, 1, 1, v});
    // Starts the blink over on frame numbers divisible by 60.
    if (engine::Time::frameCount() % 60 == 0) UpdateInfo();
}
