/*
 * Runs the resource island screen: it builds the widgets in code, shows ticket counts and
 * countdowns, and opens the windows behind the buttons. OnAttached creates the widgets, Init
 * prepares them for a showing, and FixedUpdate then refreshes the labels about once a second and
 * adds clouds while the cloud container is active. The refresh steps read the player's state anew
 * from the shared user data, so a change needs only to be written there and followed by UpdateAll.
 * Clouds come from the object pool, drift right by themselves and hand themselves back, while the
 * screen's list serves to limit their number and keep them apart.
 */
#include "worldmapmodes/WorldMapIsland.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/PoolingManager.h"
#include "core/PoolingObjectInfo.h"
#include "core/SoundManager.h"
#include "core/UtilNumber.h"
#include "core/UtilScene.h"
#include "core/UtilTime.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "heroes/CharacterInventoryList.h"
#include "heroes/HeroInfoUI.h"
#include "itemui/ItemWindowParts.h"
#include "itemui/StorageUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "server/WireEnums.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMap.h"
#include "worldmapmodes/eTipType.h"

namespace P = ItemWindowParts;

namespace {

// Can be null, so the callers test it before use.
UserData* User() { return DataManager::Instance()->userData.get(); }

// Seconds until the next day's ticket reset.
int64_t SecondsToReset() { return std::max<int64_t>(0, Util::GetDiffSec(Util::NowOnTime(1), Util::Now())); }

}  // namespace

// ---- set-up

WorldMapIsland* WorldMapIsland::Create(engine::GameObject* parent) {
    return engine::GameObject::Create("IslandScreen", parent)->AddComponent<WorldMapIsland>();
}

void WorldMapIsland::OnAttached() {
    live_ = this;
    engine::GameObject* root = gameObject();
    engine::Ref<WorldMapIsland> self(this);
    // Turns a member function into a button callback. The Ref is resolved at tap time, so a button
    // that outlives the screen calls nothing.
    auto tap = [self](void (WorldMapIsland::*handler)()) {
        return [self, handler] {
            if (WorldMapIsland* s = self.get()) (s->*handler)();
        };
    };
    cloudContainer = P::Object(root, "CloudContainer");
    for (int i = 0; i < ISLAND_COUNT; ++i) {
        engine::GameObject* holder = P::Object(root, "Island" + std::to_string(i + 1));
        auto* item = holder->AddComponent<WorldMapIslandItem>();
        // Counted from 0 here, while the holder's name and the number sent to the information
        // window count from 1: index 0 is "Island1" and opens island 1.
        item->index = i;
        engine::Ref<WorldMapIslandItem> island(item);
        islandButtons[static_cast<size_t>(i)] = P::Button(holder, "Button", [island] {
            if (WorldMapIslandItem* it = island.get()) it->OnClick_Island();
        });
    }
    engine::GameObject* reset = P::Object(root, "TicketReset");
    ticketResetProgress = P::Sprite(reset, "Progress");
    ticketResetProgress->type = widgets::Sprite::Type::Filled;
    ticketResetRemainTime = P::Label(reset, "RemainTime");
    seasonInfo = P::Label(root, "SeasonInfo");
    using Handler = void (WorldMapIsland::*)();
    // Slot 0 is the battle ticket and slot 1 the participation ticket. The same order holds for
    // ticketIcon, ticketLabel, the sprite names in Init and the counts in RefreshTicketLabels, so
    // they have to change together.
    const Handler ticketTaps[2] = {&WorldMapIsland::OnClick_BattleTicketInfo, &WorldMapIsland::OnClick_ParticipantTicketInfo};
    for (size_t i = 0; i < 2; ++i) {
        widgets::Button* b = P::Button(root, i == 0 ? "BattleTicket" : "ParticipantTicket", tap(ticketTaps[i]));
        ticketIcon[i] = P::Sprite(b->gameObject(), "Icon");
        ticketLabel[i] = P::Label(b->gameObject(), "Count");
    }
    participantButton = P::Button(root, "Participant", tap(&WorldMapIsland::OnClick_Participant));
    // The icon is the button's own sprite, not a child, which is why UpdateParticipantIcon sets
    // the name on both the sprite and the button.
    participantIcon = participantButton->gameObject()->GetComponent<widgets::Sprite>();
    effect = P::Object(participantButton->gameObject(), "Effect");
    widgets::Button* storage = P::Button(root, "Storage", tap(&WorldMapIsland::OnClick_Storage));
    storageRemainTime = P::Label(storage->gameObject(), "RemainTime");
    storageEffect = P::Object(storage->gameObject(), "Effect");
    storageNewIcon = P::Object(storage->gameObject(), "New");
    widgets::Button* shield = P::Button(root, "Shield", tap(&WorldMapIsland::OnClick_ShieldInfo));
    shieldRemainTime = P::Label(shield->gameObject(), "RemainTime");
    shieldEffect = P::Object(shield->gameObject(), "Effect");
    widgets::Button* help = P::Button(root, "Help", tap(&WorldMapIsland::OnClick_Help));
    widgets::Button* myInfo = P::Button(root, "MyInfo", tap(&WorldMapIsland::OnClick_MyInfo));
    widgets::Button* ticket = P::Button(root, "Ticket", tap(&WorldMapIsland::OnClick_Ticket));
    widgets::Button* battleLog = P::Button(root, "BattleLog", tap(&WorldMapIsland::OnClick_BattleLog));
    // The six islands two to a line over the sea; the season's line, the ticket reset, the two ticket
    // counters, the ticket button and the participation button along the top; the help, profile, defence
    // log, shield and storage buttons along the foot.
    // Inside the map's view (its middle at the screen's, 905 high).
    namespace L = widgets::Layout;
    for (int i = 0; i < ISLAND_COUNT; ++i) {
        widgets::Button* island = islandButtons[static_cast<size_t>(i)].get();
        // The holder is placed, and the button sits at its middle. The remainder picks the column
        // and the integer division the line: i = 3 gives x = 170 and y = 200 - 200 × 1 = 0.
        L::Place(island->gameObject()->parent(), {i % 2 == 0 ? -170.0f : 170.0f, 200.0f - 200.0f * static_cast<float>(i / 2)});
        L::Place(island->gameObject(), {0, 0}, {220, 180});
    }
    L::Place(reset, {-200, 420});
    L::Place(ticketResetProgress->gameObject(), {0, 0}, {200, 16});
    L::Place(ticketResetRemainTime->gameObject(), {0, -18});
    L::Place(seasonInfo->gameObject(), {150, 420});
    for (size_t i = 0; i < 2; ++i) L::Place(ticketLabel[i]->gameObject()->parent(), {i == 0 ? -280.0f : -150.0f, 340}, {110, 90});
    L::Place(ticket->gameObject(), {-20, 340}, {110, 90});
    L::Place(participantButton->gameObject(), {280, 340}, {100, 100});
    const std::vector<engine::GameObject*> foot = {help->gameObject(), myInfo->gameObject(), battleLog->gameObject(),
                                                   shield->gameObject(), storage->gameObject()};
    L::Row(foot, {-280, -380}, 140);
    for (engine::GameObject* b : foot) L::Size(b, {100, 100});
    // The effects and the new mark start hidden, until the refresh steps or SetShowStorageNew turn
    // them on.
    effect->SetActive(false);
    storageEffect->SetActive(false);
    storageNewIcon->SetActive(false);
    shieldEffect->SetActive(false);
}

void WorldMapIsland::Init() {
    // DoRemove erases the cloud from cloudList through DoRemoveCloud, which would invalidate an
    // iterator over that list, so the loop walks a copy.
    const std::vector<engine::Ref<WorldMapIslandCloudItem>> clouds = cloudList;  // each leaves the list
    for (const auto& ref : clouds)
        if (WorldMapIslandCloudItem* cloud = ref.get()) cloud->DoRemove();
    cloudList.clear();
    UpdateTicketResetProgress();
    UpdateParticipantStatus();
    P::SetText(seasonInfo, "");
    if (widgets::Sprite* s = ticketIcon[0].get()) s->SetSpriteName("island_ticket");
    if (widgets::Sprite* s = ticketIcon[1].get()) s->SetSpriteName("island_ticket_x");
    UpdateSeasonInfo();
    UpdateParticipantIcon();
    P::SetActive(storageNewIcon, false);
    // By the time this fires the old clouds have gone back to the pool and no longer count towards
    // the limit.
    Invoke("InitCloud", 0.1f, [this] { InitCloud(); });
}

// ---- what the landed callers use

void WorldMapIsland::UpdateAll() {
    WorldMapIsland* screen = Current();
    if (!screen) return;
    screen->UpdateSeasonInfo();
    screen->UpdateParticipantIcon();
    screen->RefreshTicketLabels();
    screen->UpdateStoreage();
    screen->UpdateShieldLabel();
}

void WorldMapIsland::UpdateTicketLabel() {
    if (WorldMapIsland* screen = Current()) screen->RefreshTicketLabels();
}

void WorldMapIsland::RefreshTicketLabels() {
    const UserData* user = User();
    // Until the game has loaded, the labels keep their last text instead of showing counts that
    // are not ready.
    if (!GameManager::inited || !user) return;
    const UserSaveData& save = user->userSaveData;
    const int counts[2][2] = {{save.islandTicket, save.islandTicketPurchase},
                              {save.islandParticipantTicket, save.islandParticipantTicketPurchase}};
    for (size_t i = 0; i < 2; ++i) {
        const int free = counts[i][0], bought = counts[i][1];
        // Bought tickets follow in green brackets only when there are some: 3 free and 2 bought
        // give 3 and a green (2), while 3 and 0 give a plain 3.
        P::SetText(ticketLabel[i], bought > 0 ? Format::Str("{0}[13FF00]({1})[-]", free, bought) : Format::Str("{0}", free));
    }
}

void WorldMapIsland::SetShowStorageNew() {
    // The mark stays until the player opens the storage or Init runs again.
    if (WorldMapIsland* screen = Current()) P::SetActive(screen->storageNewIcon, true);
}

void WorldMapIsland::CancelParticipant() {
    // Changes nothing yet: it only opens the ticket window. The participation flag itself is
    // written in DoSetParticipant.
    MessageBoxManager::Instance()->Show(Current(), eMessageBoxType::NeedIslandParticipantTicket);
}

// Applies a change of participation to the local data and then to what shows it. The flag and the
// ticket have to be written before ForceSaveData so that the save holds them, and UpdateAll comes
// last so that the screen shows the final state.
void WorldMapIsland::DoSetParticipant(bool participant, bool usedPurchasedTicket) {
    UserData* user = User();
    if (!user) return;
    user->userSaveData.participateIsland = participant;
    // Leaving spends a participation ticket, with usedPurchasedTicket telling whether it is a
    // bought one; joining skips this block and costs nothing here.
    if (!participant) {
        user->ConsumeIslandTicket(eIslandTicketType::Participant, usedPurchasedTicket);
        user->userSaveData.islandLastGetItemTime = Util::Now();  // nothing is produced for the time before
    }
    Toast::Show(eToastType::WorldMapMessage,
                participant ? Locale::Text("자원섬 점령전에 참가되었습니다.") : Locale::Text("자원섬 점령전에 참가 취소 되었습니다."),
                0, 2.3f);
    // The server has changed the participation (and may have spent a ticket): kept at once, so that a game
    // closed before the next timed save does not send the toggling request again and undo it.
    DataManager::Instance()->ForceSaveData(true, false, true);
    user->islandData.UpdateIslandInfo();
    // Island heroes become locked or free.
    if (auto* inventory = engine::FindObjectOfType<CharacterInventoryList>(true)) inventory->UpdateInfo();
    if (HeroInfoUI* heroes = HeroInfoUI::Live()) heroes->UpdateHeroList();
    UpdateAll();
}

// ---- refresh steps

void WorldMapIsland::UpdateTicketResetProgress() {
    const int64_t seconds = Util::GetDiffSec(Util::NowOnTime(1), Util::Now());
    // The bar shows the share of the day still left, so it shrinks towards the reset: 21600
    // seconds left give 21600 / 86400 = 0.25.
    if (widgets::Sprite* s = ticketResetProgress.get()) s->SetFillAmount(static_cast<float>(seconds) / 86400.0f);
    P::SetText(ticketResetRemainTime, Util::GetRemainTimeInfoShortText2(seconds, true));
}

void WorldMapIsland::UpdateParticipantStatus() {
    const UserData* user = User();
    P::SetActive(effect, user && user->IsParticipantIslandNow());
    UpdateParticipantIcon();
}

void WorldMapIsland::UpdateSeasonInfo() {
    if (!GameManager::inited) return;
    // Despite the label's name, the text counts down to the daily ticket reset, not to the end of
    // a season.
    P::SetText(seasonInfo, Format::Str("{0}: {1} {2}", Locale::Text("자원섬 티켓 리셋"),
                                       Util::GetRemainTimeInfoShortText(SecondsToReset()), Locale::Text("남음")));
}

void WorldMapIsland::UpdateParticipantIcon() {
    if (!GameManager::inited) return;
    const UserData* user = User();
    const bool taking = user && user->IsParticipantIslandNow();
    // The _x picture shows while the player takes part, when a tap on the button leads to
    // cancelling instead of joining.
    const char* name = taking ? "world_island_button_x" : "world_island_button";
    if (widgets::Sprite* s = participantIcon.get()) s->SetSpriteName(name);
    // The button keeps its own name for its resting picture; if only the sprite were changed, a
    // later button state change could bring the old picture back.
    if (widgets::Button* b = participantButton.get()) b->normalSprite = name;
    P::SetActive(effect, taking);
}

void WorldMapIsland::UpdateStoreage() {
    const UserData* user = User();
    // The storage fills only for a player who both takes part and holds an island; otherwise the
    // effect goes off and the countdown is emptied.
    const bool producing = user && user->IsParticipantIslandNow() && user->IsDominationIslanddNow();
    P::SetActive(storageEffect, producing);
    P::SetText(storageRemainTime, producing ? user->islandStorageData.GetRemainTime() : std::string());
}

void WorldMapIsland::UpdateShieldLabel() {
    const UserData* user = User();
    const std::string shieldEnd = user ? user->userSaveData.islandShieldTime : std::string();
    // An empty end time covers both no user data and no shield. Past this return the user pointer
    // is therefore not null, and the code below uses it without a test.
    if (shieldEnd.empty()) {
        P::SetText(shieldRemainTime, "");
        P::SetActive(shieldEffect, false);
        return;
    }
    const int64_t seconds = Util::GetDiffSec(shieldEnd, Util::Now());
    // The effect needs participation, time left and a held island together. The countdown text is
    // written from the seconds alone, whatever the other two say.
    P::SetActive(shieldEffect, user->IsParticipantIslandNow() && seconds > 0 && user->IsDominationIslanddNow());
    P::SetText(shieldRemainTime, Util::GetRemainTimeInfoShortText2(seconds, false));
}

// The battle flag chooses the title and the line on use; the three counts have the same layout for
// both tickets. The total comes from the caller and is not summed here.
std::string WorldMapIsland::GetTicketText(bool battle, int freeCount, int boughtCount, int total) {
    return Format::Str("[b]{0}[/b]\r\n\r\n{1}\r\n\r\n{2}: {3}\r\n{4}: [13FF00]{5}[-]\r\n{6}: {7}",
                       battle ? Locale::Text("자원섬 티켓") : Locale::Text("자원섬 점령전 참여 취소 티켓"),
                       battle ? Locale::Text("자원섬에서 전투 시 사용 됩니다.") : Locale::Text("자원섬 점령전 참여 취소 시 사용 됩니다."),
                       Locale::Text("기본 제공 티켓 수"), freeCount, Locale::Text("추가 구매 티켓 수"), boughtCount,
                       Locale::Text("총 보유 티켓 수"), total);
}

// ---- buttons

bool WorldMapIsland::CanTouch() const {
    // The screen's buttons ask this first, so a tap cannot open a second window over a message box
    // or the storage window. A storage window that does not exist counts as closed.
    if (!GameManager::inited || MessageBoxManager::Instance()->IsActiveMessageBox()) return false;
    const StorageUI* storage = StorageUI::Instance();
    return !(storage && storage->IsShow());
}

void WorldMapIsland::OpenOKBox(const std::string& text) {
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK, text);
}

void WorldMapIsland::OnClick_Help() {
    if (!CanTouch()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::TipDetailInfo, 0, eTipType::IslandHelp);
}

void WorldMapIsland::OnClick_MyInfo() {
    if (!CanTouch()) return;
    SoundManager::PlayButtonClick();
    const UserData* user = User();
    // The island profile opens only when at least one hero is placed for the island battle; an
    // empty list ends in the toast below.
    if (user && !user->userCharacterData.GetAllocatedCharacterList(3).empty()) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, user->GetUserNo(), 0, eUserInfoType::Island);
        return;
    }
    Toast::Show(eToastType::WorldMapMessage, Locale::Text("자원섬 정렴전에 배치된 영웅이 없습니다."), 0, 2.3f);
}

void WorldMapIsland::OnClick_Participant() {
    if (!CanTouch()) return;
    SoundManager::PlayButtonClick();
    const UserData* user = User();
    if (!user) return;
    // The order of the checks decides the answer. An ended season comes first, so then neither
    // joining nor cancelling is possible from here. Unfinished beginner missions come next, and
    // only after both does taking part choose between the cancel window and the formation window.
    if (user->islandData.IsFinishedSeason()) {
        Toast::Show(eToastType::NormalMessage, Locale::Text("시즌이 종료 되었습니다."), 0, 2.3f);
    } else if (!MissionManager::CompletedAllMission()) {
        Toast::Show(eToastType::WorldMapMessage, Locale::Text("초보자 미션을 모두 완료해야합니다."), 0, 2.3f);
    } else if (user->IsParticipantIslandNow()) {
        CancelParticipant();
    } else {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::IslandBattleFormation);
    }
}

void WorldMapIsland::OnClick_Ticket() {
    if (!CanTouch()) return;
    SoundManager::PlayButtonClick();
}

void WorldMapIsland::OnClick_BattleLog() {
    if (!CanTouch()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::IslandBattleLog);
}

void WorldMapIsland::OnClick_Storage() {
    if (!CanTouch()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::IslandTempStorage);
    // Opening the storage counts as having seen what is new, so the mark set by SetShowStorageNew
    // is taken down.
    P::SetActive(storageNewIcon, false);
}

void WorldMapIsland::OnClick_BattleTicketInfo() {
    if (!CanTouch()) return;
    SoundManager::PlayButtonClick();
    const UserData* user = User();
    if (!user) return;
    const UserSaveData& save = user->userSaveData;
    OpenOKBox(GetTicketText(true, save.islandTicket, save.islandTicketPurchase,
                            user->GetTotalIslandTicketCount(eIslandTicketType::Battle)));
}

void WorldMapIsland::OnClick_ShieldInfo() {
    if (!CanTouch()) return;
    SoundManager::PlayButtonClick();
    OpenOKBox(Locale::Text("상점을 통해 쉴드 아이템을 구매하면 시간을 연장할 수 있습니다."));
}

void WorldMapIsland::OnClick_ParticipantTicketInfo() {
    if (!CanTouch()) return;
    SoundManager::PlayButtonClick();
    const UserData* user = User();
    if (!user) return;
    const UserSaveData& save = user->userSaveData;
    OpenOKBox(GetTicketText(false, save.islandParticipantTicket, save.islandParticipantTicketPurchase,
                            user->GetTotalIslandTicketCount(eIslandTicketType::Participant)));
}

void WorldMapIsland::OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) {
    // The kind of box and the answer are ignored: any result leads to the same call, and without a
    // live map there is nothing to do.
    if (WorldMap* map = WorldMap::Live()) map->SetLockWorldMapScroll();
}

// ---- timers and clouds

void WorldMapIsland::FixedUpdate() {
    const engine::GameObject* clouds = cloudContainer.get();
    // Both timers below stand still while the cloud container is hidden, so no clouds pile up and
    // no labels are refreshed out of sight.
    if (!GameManager::inited || !clouds || !clouds->activeInHierarchy()) return;
    const float dt = engine::Time::deltaTime();
    // Counts up to the wait drawn by the last CreateCloud, which also sets sumTime back to 0;
    // without that reset a cloud would be tried on every step.
    if (sumTime < needToTime)
        sumTime += dt;
    else
        CreateCloud();
    if (sumTimeForUpdate < 1) {
        sumTimeForUpdate += dt;
    } else {
        // Set to 0 instead of reduced by 1, so the overshoot is dropped and the refresh comes
        // slightly less often than once a second.
        sumTimeForUpdate = 0;
        UpdateAll();
    }
}

void WorldMapIsland::CreateCloud() {
    // The new wait is drawn before the early returns, so a full sky or an empty pool leads to
    // another try after some seconds and not on the next step.
    needToTime = static_cast<float>(engine::Random::Range(3, 10));
    sumTime = 0;
    // Refs to destroyed clouds go first; otherwise they would count towards the limit and hold
    // back new ones.
    std::erase_if(cloudList, [](const engine::Ref<WorldMapIslandCloudItem>& ref) { return !ref; });
    if (static_cast<int>(cloudList.size()) >= MAX_CLOUD_COUNT) return;
    engine::GameObject* parent = cloudContainer.get();
    if (!parent) return;
    std::shared_ptr<PoolingObjectInfo> poi =
        PoolingManager::Instance()->GetPoolingObject(eGamePrefabType::UI, WorldMapIslandCloudItem::TEMPLATE_NAME);
    engine::GameObject* go = poi ? poi->go.get() : nullptr;
    WorldMapIslandCloudItem* cloud = go ? go->GetComponent<WorldMapIslandCloudItem>() : nullptr;
    if (!cloud) return;
    go->SetParent(parent, false);
    // A pooled object still has the position and scale of its last use, so both are reset. Init
    // then moves the cloud to its real starting point.
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalScale({1, 1, 1});
    // The cloud receives its pool record so that it can return itself later, and it chooses its
    // place before it joins the list.
    cloud->Init(poi, this);
    cloudList.emplace_back(cloud);
}

void WorldMapIsland::InitCloud() {
    // Fills the sky at once instead of one cloud per wait. Clouds already listed count, so surplus
    // calls only draw a new wait.
    for (int i = 0; i < MAX_CLOUD_COUNT; ++i) CreateCloud();
}

void WorldMapIsland::DoRemoveCloud(WorldMapIslandCloudItem* cloud) {
    // Clears out refs to destroyed clouds in the same pass. The caller may be walking the list, as
    // Init would be without its copy.
    std::erase_if(cloudList, [cloud](const engine::Ref<WorldMapIslandCloudItem>& ref) { return !ref || ref.get() == cloud; });
}

bool WorldMapIsland::IsNearOtherCloud(const WorldMapIslandCloudItem* cloud, float x, float y) const {
    for (const auto& ref : cloudList) {
        const WorldMapIslandCloudItem* other = ref.get();
        if (!other || other == cloud) continue;
        const engine::Vector3 at = other->transform().localPosition();
        const float dx = at.x - x, dy = at.y - y;
        // Local positions can be compared because the clouds share one parent. Exactly 300 is far
        // enough: dx = 180 and dy = 240 give a distance of 300 and return false for that pair.
        if (std::sqrt(dx * dx + dy * dy) < 300.0f) return true;
    }
    return false;
}

void WorldMapIslandCloudItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* cloud = go->AddComponent<WorldMapIslandCloudItem>();
        cloud->sprite = P::Sprite(go, "Sprite");
        return go;
    });
}

void WorldMapIslandCloudItem::Init(std::shared_ptr<PoolingObjectInfo> pooled, WorldMapIsland* screen) {
    poi = std::move(pooled);
    // Set before GetRandomPos, which asks the owner about neighbouring clouds; without an owner
    // the first random point would be taken.
    owner = screen;
    const engine::Vector3 at = GetRandomPos();
    transform().SetLocalPosition({at.x, at.y, 0});
    widgets::Sprite* s = sprite.get();
    if (s) {
        s->SetSpriteName(engine::Random::Range(0, 2) == 0 ? "cloud1" : "cloud2");
        // One factor for both sides keeps the proportions: 0.8 gives 208 by 96, and 1 gives 260 by
        // 120.
        const float factor = engine::Random::Range(0.8f, 1.0f);
        s->SetDimensions(static_cast<int>(Util::ToLong(factor * 260.0f)), static_cast<int>(Util::ToLong(factor * 120.0f)));
    }
    velocity = static_cast<float>(engine::Random::Range(5, 10));
    if (s) {
        Util::SetLayer(&s->gameObject()->transform(), eLayerType::WorldMapUI, false);
        // Switched off and on so that the sprite is enabled afresh after its layer has changed.
        s->gameObject()->SetActive(false);
        s->gameObject()->SetActive(true);
    }
    // Comes last, so FixedUpdate leaves the cloud alone until its place, picture and speed are
    // set.
    isEnable = true;
}

engine::Vector3 WorldMapIslandCloudItem::GetRandomPos() const {
    const WorldMapIsland* screen = owner.get();
    // Ten clouds leave room in practice; after this many draws the last point is taken.
    constexpr int kMaxDraws = 200;
    engine::Vector3 at{};
    for (int i = 0; i < kMaxDraws; ++i) {
        // The largest x of 444 lies below the 500 at which FixedUpdate removes a cloud, so a new
        // one has at least 56 units to drift.
        at = {engine::Random::Range(-406.0f, 444.0f), engine::Random::Range(-200.0f, 1500.0f), 0};
        if (!screen || !screen->IsNearOtherCloud(this, at.x, at.y)) break;
    }
    return at;
}

void WorldMapIslandCloudItem::FixedUpdate() {
    // isEnable keeps a cloud that lies in the pool from moving or being removed again.
    if (!GameManager::inited || !isEnable) return;
    const engine::Vector3 at = transform().localPosition();
    if (at.x > 500) {
        DoRemove();
        return;
    }
    // The speed is in local units per second whatever the step length: from x = -400 at 8 units a
    // second, reaching 500 takes 900 / 8, about 112 seconds.
    transform().SetLocalPosition({at.x + velocity * engine::Time::deltaTime(), at.y, at.z});
}

// Serves both a cloud that has drifted out and Init clearing the sky. Movement stops first, then
// the screen forgets the cloud, and only then does the pool get it back, so a reused object is not
// still listed.
void WorldMapIslandCloudItem::DoRemove() {
    isEnable = false;
    if (WorldMapIsland* screen = owner.get()) screen->DoRemoveCloud(this);
    // The record is moved out of the member before it is returned, so a second DoRemove finds
    // nothing and cannot return the same object twice.
    std::shared_ptr<PoolingObjectInfo> pooled = std::move(poi);
    poi.reset();
    if (pooled) PoolingManager::Instance()->ReturnInPooling(pooled);
}

// ---- island buttons

void WorldMapIslandItem::OnClick_Island() {
    if (!GameManager::inited || MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    // The island windows stay closed until the beginner missions are complete; before that a tap
    // only shows the toast.
    if (MissionManager::CompletedAllMission()) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::WorldMapIslandInformation, index + 1);
        return;
    }
    Toast::Show(eToastType::WorldMapMessage, Locale::Text("초보자 미션을 모두 완료해야합니다."), 0, 2.3f);
}
