/*
 * Carries the game from start-up through the battle ticks to quitting. Start leads through Init
 * and DoStart to the coroutine coInit, which waits for the network, the server choice, the clock
 * and the user record, sets up the managers and then launches coRunStartStage to open the first
 * stage. FixedUpdate drives the battle managers once inited is set, while the pause flags hold the
 * battle part back. Quit and OnApplicationQuit settle the current battle and save before the app
 * closes.
 */
#include "battle/GameManager.h"

#include "engine/Math.h"
#include "itemui/Enchantress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/UnitManager.h"
#include "battle/StageTreasureBox.h"
#include "battlemenu/Raid.h"
#include "battlemenu/SeasonPvPBest.h"
#include "combat/BuffManager.h"
#include "combat/BulletManager.h"
#include "combat/CombatTextManager.h"
#include "core/DeviceManager.h"
#include "core/FadeInOut.h"
#include "core/Format.h"
#include "core/GameOption.h"
#include "core/LoadingIndicatorManager.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/Prologue.h"
#include "core/ServerTransferManager.h"
#include "core/StartManager.h"
#include "core/UtilScene.h"
#include "core/UtilTime.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "heroes/AllHeroList.h"
#include "items/ItemRandomManager.h"
#include "itemui/MageHand.h"
#include "itemui/StorageUI.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "player/UnsentSave.h"
#include "player/UserData.h"
#include "quests/DailyQuestAlramUI.h"
#include "quests/MissionManager.h"
#include "server/TimeManager.h"
#include "store/ADMobManager.h"
#include "store/AttendanceReward.h"
#include "store/Banner.h"
#include "store/EventGift.h"
#include "store/IAPManager.h"
#include "store/RandomADManager.h"
#include "server/WebServerManager.h"
#include "social/EventManager.h"
#include "social/chat/ChatManager.h"
#include "social/chat/GuildChatManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/SyncToServer.h"
#include "ui/SystemUtil.h"
#include "social/Notice.h"
#include "social/ReviewUI.h"
#include "ui/UIManager.h"
#include "widgets/FullScreenImage.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Texture.h"
#include "worldmap/NodeManager.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapObjectManaer.h"
#include "worldmap/WorldMapTool.h"

// ---- the tick and what the battle reads

bool GameManager::IsPause() const { return !inited || pause || pause_ || UIManager::Instance()->IsPause(); }

void GameManager::FixedUpdate() {
    if (!inited || !placedInScene) return;
    DataManager* data = DataManager::Instance();
    // Stands before the pause check, so it goes on behind a pause, while the data's own battle
    // update and the battle clock stop.
    data->ForceUpdate();
    if (IsPause()) return;
    data->BattleUpdate();
    const float dt = engine::Time::deltaTime();
    // Counted before the frame limit and the stopBattle check, so the battle clock also advances
    // in ticks whose battle work is skipped.
    sumtimeForBattle += gameSpeed * dt;
    if (limitFrame) {
        const float step = 1.0f / static_cast<float>(fps);
        // Ticks are collected until they fill one frame step. At 30 fps the step is about 0.033 s:
        // with ticks of 0.02 s the first is skipped, the second reaches 0.04 and runs, and about
        // 0.007 is carried over. The carry is capped at one step, so a long hitch does not build
        // up a backlog of time.
        if (sumTimeForFrame + dt < step) {
            sumTimeForFrame += dt;
            return;
        }
        sumTimeForFrame = std::clamp(sumTimeForFrame + dt - step, 0.0f, step);
    }
    if (stopBattle) return;
    UnitManager::Instance()->BattleUpdate();
    BulletManager::Instance()->BattleUpdate();
    UIManager::Instance()->BattleUpdate();
    CombatTextManager::Instance()->BattleUpdate();
}

void GameManager::FinishBattle(eBattleResult result) {
    // Set before the mode's own finish runs, so that code already sees the battle as over; a
    // training battle gets the flag and nothing else here.
    finishedBattle = true;
    switch (currentGameType) {
        case eGameType::Stage: FinishStage(result); break;
        case eGameType::Training: break;  // a training battle ends only through its own finish
        default: FinishModeBattle(currentGameType, result); break;  // the mode table's finish
    }
}

// Gives battle code the time one tick stands for, 0 while paused and at most MAX_DELTA_TIME. Under
// the frame limit a tick counts as at least one full step, since FixedUpdate drops the ticks
// between: at 30 fps, a dt of 0.02 and gameSpeed 2 the result is about 0.067 before the cap.
// applyGameSpeed is read only without the frame limit.
float GameManager::GetDeltaTime(bool applyGameSpeed) const {
    if (IsPause()) return 0;
    const float dt = engine::Time::deltaTime();
    float result;
    if (limitFrame) {
        const float step = 1.0f / static_cast<float>(fps);
        result = (dt > step ? dt : step) * gameSpeed;
    } else {
        result = applyGameSpeed ? dt * gameSpeed : dt;
    }
    return std::clamp(result, 0.0f, MAX_DELTA_TIME);
}

int GameManager::GetCurrentStage() const {
    switch (currentGameType) {
        case eGameType::InfinityDungeon: return currentInfinityStage;
        case eGameType::MaterialDungeon: return currentMaterialStage;
        case eGameType::BasementDungeon: return currentBasementStage;
        case eGameType::Training: return trainingInfo.stageLevel;
        default: return currentStage;
    }
}

// Levels 1 to 4 use fixed values, level 5 gives (1.8 x 5)^2 = 81, and from level 6 on the result
// is (2 x level)^2.2 rounded up, so level 6 gives 12^2.2, or 237.
int GameManager::GetCurrentIslandLevel() const {
    const int l = islandLevel;
    switch (l) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 8;
        case 4: return 26;
        case 5: return static_cast<int>(std::ceil(engine::Mathf::Pow(1.8f * static_cast<float>(l), 2.0f)));
        default:
            // A level below 1 has no power of a negative base: it counts as 0.
            if (l < 1) return 0;
            return static_cast<int>(std::ceil(engine::Mathf::Pow(2.0f * static_cast<float>(l), 2.2f)));
    }
}

void GameManager::SetCurrentStageMode(eStageMode stageMode, bool needToChangeBG) {
    currentStageMode = stageMode;
    if (UserData* user = DataManager::Instance()->userData.get()) user->SetStageMode(stageMode);
    // Start-up passes false and gets picture 0 at once; with true the index goes back to 0 and a
    // coroutine carries out the change.
    if (!needToChangeBG) {
        SetBGSprite(0);
        return;
    }
    curBgIndex = 0;
    StartCoroutine(coChangeBG(0, true));
}

void GameManager::SetBattleFieldPos(float x, float y) {
    if (engine::GameObject* field = battleField.get()) field->transform().SetLocalPosition({x, y, 0});
}

// The main cameras share the height y, while the UI camera returns to the origin whatever y is.
// Start-up uses 0 while loading and -battleCameraOffsetY when the first stage is prepared.
void GameManager::PlaceCameras(float y) {
    for (const auto& camera : mainCamera)
        if (engine::Camera* c = camera.get()) c->transform().SetLocalPosition({0, y, -10});
    if (engine::Camera* ui = uiCamera.get()) ui->transform().SetLocalPosition({0, 0, 0});
}

void GameManager::ResetForLaunch() {
    started = false;
    inited = false;
    allInited = false;
}

// ---- start-up

void GameManager::Start() {
    // Start-up is for the instance placed in the scene; any other returns before it touches a
    // manager.
    if (started || !placedInScene) return;
    started = true;
    Init();
}

void GameManager::Init() {
    ItemRandomManager::Instance()->Init();
    UIManager* ui = UIManager::Instance();
    ui->InitFrameInfo();
    ui->CheckSafeArea();
    LoadingManager::Instance()->Init();
    GameOption::Init();
    Locale::Init();
    StartManager::Instance()->Init();
    Prologue::Instance()->Show(false);
    MageHand::Instance()->Init();
    // Camera depth sets the drawing order, so the UI camera draws after cameras of lower depth
    // while the game loads; coInit lowers it to -4 at the end.
    if (engine::Camera* camera = uiCamera.get()) camera->depth = 1;
    if (engine::GameObject* overlay = initObject.get()) overlay->SetActive(false);
    if (engine::GameObject* counter = infinityDungeonReward.get()) counter->SetActive(false);
    PlaceCameras(0);
    WorldMap::SetShow(true);
    RemovePotionBuff();
    if (engine::GameObject* t = title.get()) t->transform().SetLocalPosition({0, 609, 0});
    if (engine::GameObject* raidBG = Raid::Instance()->raidBGContainer.get()) raidBG->SetActive(false);
    // The phone's status bar is shown (light content) here once the native status bar exists.
    fade = Util::GetFade();
    if (FadeInOut* f = fade.get())
        if (widgets::FullScreenImage* screen = f->screen.get()) screen->SetColor({0, 0, 0, 0});
    if (const widgets::Texture* left = bgLeft.get()) orgBgWidth = left->width();
    DoStart();
}

void GameManager::DoStart() {
    // Only the scene's driver runs the start-up (the native device id may arrive before the scene has one).
    if (calledInit || !placedInScene) return;
    // Set before the coroutine starts, so a further call during its long waits cannot begin a
    // second start-up.
    calledInit = true;
    StartCoroutine(coInit());
}

void GameManager::SetLoadingBar(float fill) {
    StartManager* start = StartManager::Instance();
    if (widgets::Sprite* bar = start->loadingProgress.get()) bar->SetFillAmount(fill);
    start->SetLoadingPercentage(fill);
}

// Start-up as one coroutine. Each wait hands the frame back until what the next steps read is
// there: the user record must have left Loading before the stage mode, the world map and the
// managers are set up. The waits on the ping and the record end with any answer other than
// Loading.
engine::Routine GameManager::coInit() {
    // The message is shown once; after that the connection is checked again each frame, and
    // start-up goes no further until it is there.
    if (!net::Reachability::IsReachable()) {
        MessageBoxManager::Instance()->Show(nullptr, eMessageBoxType::SimpleOK,
                                            "\n " + Locale::Text("인터넷 연결을 확인하세요.") + "\n" + std::string(28, ' '));
        while (!net::Reachability::IsReachable()) co_await engine::NextFrame{};
    }

    StartManager* start = StartManager::Instance();
    start->SelectServer();
    while (!start->IsFinishedSelectServer()) co_await engine::NextFrame{};

    UIManager::Instance()->SetScreenOffsetSize();

    TimeManager* clock = TimeManager::Instance();
    clock->DoPing(false);
    while (clock->result == eLoadingDataResult::Loading) co_await engine::NextFrame{};

    DataManager* data = DataManager::Instance();
    while (data->userData->initLoadUserDataResult == eLoadingDataResult::Loading) co_await engine::NextFrame{};

    UserData* user = data->userData.get();
    SetBattleFieldPos(0, 0);
    currentGameType = eGameType::Stage;
    SetCurrentStageMode(user->GetStageMode(), false);
    WorldMapTool::Init();
    WorldMap::Init();
    // Copied before coRunStartStage stamps the record with the present time.
    lastSaveTime = user->userSaveData.lastSaveTime;

    NodeManager* grid = NodeManager::Instance();
    while (!grid->inited) {
        // The last stretch of the bar starts at 0.9, so a grid progress above 0.1 would make the
        // bar jump back afterwards.
        SetLoadingBar(0.8f + grid->GetProgress());
        co_await engine::NextFrame{};
    }

    // These managers are set up after the user record and the grid are ready, with no wait between
    // them, so no other frame sees only half of them set up.
    SeasonPvPBest::Instance()->SetShow(false);
    UnitManager::Instance()->Init();
    BulletManager::Instance()->Init();
    BuffManager::Instance()->Init();
    UIManager::Instance()->Init();
    IAPManager::Instance()->Init();
    MissionManager::Hide();
    Notice::Instance()->Init();
    SyncToServer::Instance()->Init();
    EventGift::Instance()->Init();
    ADMobManager::Instance()->Init();
    EventManager::Instance();  // the event ticker runs from here on
    LoadingIndicatorManager::Instance()->Init();
    // The battle still stands after this: IsPause stays true until coRunStartStage sets inited.
    pause = false;
    UIManager::Instance()->SetPause(false);

    // Fills the last tenth of the bar in about one second: t = 0.5 shows 0.95. The exit test
    // follows the bar update, so the full bar is set before the loop ends.
    float t = 0;
    for (;;) {
        t = std::clamp(t + engine::Time::deltaTime(), 0.0f, 1.0f);
        SetLoadingBar(0.9f + 0.1f * t);
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    if (engine::GameObject* overlay = initObject.get()) overlay->SetActive(true);
    // Lets a frame pass with the overlay switched on before the next block of set-up, which runs
    // without a wait; coRunStartStage switches the overlay off again.
    co_await engine::NextFrame{};

    WorldMap::Instance()->MyArmyInit();
    StorageUI::Init();
    WorldMapObjectManaer::Instance()->Init();
    GuildChatManager::Instance()->Init();
    DeviceManager::SetFrameRate();
    SystemUtil::Instance()->Init();
    user->islandData.UpdateIslandGoldAmount();  // the guild's island bonus, once a run
    Enchantress::Instance()->Init();  // its recipes, once per run
    Raid::Instance()->Init();
    ChatManager::Instance()->Init();
    ServerTransferManager::Instance()->Init();
    RandomADManager::Instance()->Init();
    InitBG();
    // On main servers 29 and 30 the ad bubble takes the event gift's place.
    if (DataManager::settedMainServer == 29 || DataManager::settedMainServer == 30) {
        EventGift::Instance()->Hide();
        RandomADManager::Instance()->SetLeftPos();
    }
    Banner::ShowIfSale();  // while a sale runs, unless closed for today

    start->Hide();
    user->SetFinishedShowPrologue();
    // Starts a separate coroutine and does not wait for it, so the camera and option steps below
    // do not wait for the first stage to open.
    RunStartStage(FIRST_STAGE_DELAY);

    if (engine::Camera* camera = uiCamera.get()) camera->depth = -4;
    ChangeCameraSize();
    // Only the strip's height is kept; x and z are stored as 0.
    if (const engine::GameObject* strip = bg.get()) orgBGPos = {0, strip->transform().localPosition().y, 0};

    DeviceManager::Instance()->InitOption();
    data->InitPrefabOption();
    WebServerManager::Instance()->Init();
    // The hero screen itself was set up by the window layer's Init.
    AllHeroList::InitWindow();  // the encyclopedia's job buttons and rows, once
}

void GameManager::RunStartStage(float delay) { StartCoroutine(coRunStartStage(delay)); }

engine::Routine GameManager::coRunStartStage(float delay) {
    inited = true;
    WorldMap::SetShow(true);
    if (engine::GameObject* overlay = initObject.get()) overlay->SetActive(false);
    PlaceCameras(-battleCameraOffsetY);
    MainMenu* menu = MainMenu::Instance();
    menu->ShowMenu(eMainManu::Hero, false);
    menu->SetEnable(true);
    // Since inited is already true, battle ticks would otherwise begin during the delay, before
    // the stage has been chosen and started. The flag is cleared in the last line.
    pause = true;
    co_await engine::WaitForSeconds{delay};

    MissionManager::Init();
    SeasonPvPBest::Instance()->Init();
    WorldMap::Instance()->InitOtherStageUserList();
    ReviewUI::Init();
    WorldMap::Instance()->InitPanel();
    WorldMap::Instance()->InitObject();

    UserData* user = DataManager::Instance()->userData.get();
    user->worldMapMinerData.SetStartMining();

    // Four stages below the best since the last rebirth.
    currentStage = std::max(user->GetClearedMaxStageLevel(currentStageMode) - FIRST_STAGE_BELOW_BEST, 1);
    SetCurrentStage(currentStage);

    // The time away is taken before the record's last save time is stamped anew.
    const int minutesAway = user->GetDiffMinRelogin();
    user->userSaveData.lastSaveTime = Util::Now();
    // The attendance check happens on both paths: at once after a short absence, or through
    // OnResult when the away-time window reports back. Calling it here in both cases would put it
    // on top of that window.
    if (minutesAway > OFFLINE_RESULT_MINUTES)
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::AutoBattleResult, minutesAway);
    else
        AttendanceReward::CheckAttendance();
    engine::Debug::Log(Format::Str("Start-up done; away {0} min", minutesAway));

    MissionManager::UpdateInfo();
    DailyQuestAlramUI::Instance()->Show();
    user->CheckResetInfinityDungeon();
    StartStage(true);

    // Marks that the first stage has been started, whereas inited turned true before the delay.
    allInited = true;
    pause = false;
}

void GameManager::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult /*result*/, engine::GameObject* /*go*/) {
    // The other windows' results come with the game modes.
    if (messageBoxType == eMessageBoxType::AutoBattleResult) AttendanceReward::CheckAttendance();
}

void GameManager::Quit() {
    // Battle ticks stop first, so the state settled and saved next does not move on while coQuit
    // waits over several frames.
    pause = true;
    SettleLadderStep();  // a stage battle decided just before the quit is in its save
    StartCoroutine(coQuit());
}

void GameManager::ForceSave() { DataManager::Instance()->ForceSaveData(true, false, true); }

void GameManager::OnApplicationQuit() {
    // Passes the pause check as Quit and ForceSave do: a close from behind a pausing window must not
    // lose everything since the last timed save.
    if (!placedInScene) return;
    SettleLadderStep();
    DataManager* data = DataManager::Instance();
    // This method cannot wait for later frames, so it acts only on an ERROR that is already set
    // when the call returns; coQuit can wait for the answer.
    data->ForceSaveData(true, false, false);
    // A save that may not start (behind a system popup) leaves the state on the device for the next launch.
    if (data->savedDataResult == eServerResult::ERROR) UnsentSave::KeepState();
}

engine::Routine GameManager::coQuit() {
    DataManager* data = DataManager::Instance();
    // Before start-up has set inited, or without a user record, the save is skipped and the app
    // closes after one frame.
    if (inited && data->userData) {
        if (WorldMap* map = WorldMap::Live()) map->UpdateOtherUserStageClearCount();
        co_await engine::NextFrame{};
        data->ForceSaveData(true, false, false);
        if (data->savedDataResult == eServerResult::ERROR) UnsentSave::KeepState();  // it may not start
        co_await engine::NextFrame{};
        // The answer, stored or not: a save that never succeeds must not hold the app open and paused.
        while (data->savedDataResult == eServerResult::NONE) co_await engine::NextFrame{};
        if (data->savedDataResult != eServerResult::OK) engine::Debug::LogWarning("Quit: the last save was not stored");
    }
    co_await engine::NextFrame{};
    DeviceManager::Quit();
    engine::Debug::Log("Quit");
}
