#include "battle/GameManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/DeviceManager.h"
#include "core/FadeInOut.h"
#include "core/Format.h"
#include "core/GameOption.h"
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
#include "heroes/HeroUI.h"
#include "items/ItemRandomManager.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/TimeManager.h"
#include "server/WebServerManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "widgets/FullScreenImage.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMap.h"

// ---- the tick and what the battle reads

bool GameManager::IsPause() const { return !inited || pause || pause_ || UIManager::Instance()->IsPause(); }

void GameManager::FixedUpdate() {
    if (!inited || !placedInScene) return;
    DataManager* data = DataManager::Instance();
    data->ForceUpdate();
    if (IsPause()) return;
    data->BattleUpdate();
    const float dt = engine::Time::deltaTime();
    sumtimeForBattle += gameSpeed * dt;
    if (limitFrame) {
        const float step = 1.0f / static_cast<float>(fps);
        if (sumTimeForFrame + dt < step) {
            sumTimeForFrame += dt;
            return;
        }
        sumTimeForFrame = std::clamp(sumTimeForFrame + dt - step, 0.0f, step);
    }
    // The roster, the projectiles and the combat text come with the stage flow; the window layer's panels
    // are here already.
    if (!stopBattle) UIManager::Instance()->BattleUpdate();
}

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

void GameManager::SetCurrentStageMode(eStageMode stageMode, bool /*needToChangeBG*/) {
    currentStageMode = stageMode;
    if (UserData* user = DataManager::Instance()->userData.get()) user->SetStageMode(stageMode);
}

void GameManager::SetBattleFieldPos(float x, float y) {
    if (engine::GameObject* field = battleField.get()) field->transform().SetLocalPosition({x, y, 0});
}

void GameManager::ChangeCameraSize() {
    UIManager* ui = UIManager::Instance();
    battleCameraOffsetY = static_cast<float>(ui->screenYOffsetSize) * 0.0040816325f;
    switch (currentGameType) {
        case eGameType::WorldMapDungeon: ui->SetEnvironmentToWorldMapDungeon(); break;
        case eGameType::GuildHeadHeroBattle:
        case eGameType::GuildEliteBattle: ui->SetEnvironmentToGuildBattle(); break;
        case eGameType::Raid: break;
        default: ui->ResetEnvironment(); break;
    }
}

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
    if (engine::Camera* camera = uiCamera.get()) camera->depth = 1;
    if (engine::GameObject* overlay = initObject.get()) overlay->SetActive(false);
    PlaceCameras(0);
    WorldMap::SetShow(true);
    if (engine::GameObject* t = title.get()) t->transform().SetLocalPosition({0, 609, 0});
    fade = Util::GetFade();
    if (FadeInOut* f = fade.get())
        if (widgets::FullScreenImage* screen = f->screen.get()) screen->SetColor({0, 0, 0, 0});
    DoStart();
}

void GameManager::DoStart() {
    if (calledInit) return;
    calledInit = true;
    StartCoroutine(coInit());
}

void GameManager::SetLoadingBar(float fill) {
    StartManager* start = StartManager::Instance();
    if (widgets::Sprite* bar = start->loadingProgress.get()) bar->SetFillAmount(fill);
    if (widgets::Label* label = start->loadingProgressPercentage.get())
        label->SetText(Format::Str("{0}%", static_cast<int>(std::ceil(fill * 100))));
}

engine::Routine GameManager::coInit() {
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
    lastSaveTime = user->userSaveData.lastSaveTime;

    // The walk grid comes with the world map; until then it counts as built at once.
    SetLoadingBar(0.8f + 0.1f * 1.0f);

    UIManager::Instance()->Init();
    LoadingManager::Instance()->SetShowIndicator(false);
    pause = false;
    UIManager::Instance()->SetPause(false);

    float t = 0;
    for (;;) {
        t = std::clamp(t + engine::Time::deltaTime(), 0.0f, 1.0f);
        SetLoadingBar(0.9f + 0.1f * t);
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    if (engine::GameObject* overlay = initObject.get()) overlay->SetActive(true);
    co_await engine::NextFrame{};

    DeviceManager::SetFrameRate();
    ServerTransferManager::Instance()->Init();

    start->Hide();
    user->SetFinishedShowPrologue();
    RunStartStage(FIRST_STAGE_DELAY);

    if (engine::Camera* camera = uiCamera.get()) camera->depth = -4;
    ChangeCameraSize();

    DeviceManager::Instance()->InitOption();
    data->InitPrefabOption();
    WebServerManager::Instance()->Init();
    HeroUI::Init();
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
    pause = true;
    co_await engine::WaitForSeconds{delay};

    // The time away is taken before the record's last save time is stamped anew; the offline result and
    // the first stage itself come with the stage flow.
    UserData* user = DataManager::Instance()->userData.get();
    const int minutesAway = user->GetDiffMinRelogin();
    user->userSaveData.lastSaveTime = Util::Now();
    engine::Debug::Log(Format::Str("Start-up done; away {0} min", minutesAway));

    allInited = true;
    pause = false;
}

engine::Routine GameManager::coQuit() {
    if (inited && DataManager::Instance()->userData) {
        DataManager* data = DataManager::Instance();
        data->ForceSaveData(true, false, false);
        // The answer, stored or not: a failed save must not keep the player from quitting.
        while (data->savedDataResult == eServerResult::NONE) co_await engine::NextFrame{};
        if (data->savedDataResult != eServerResult::OK) engine::Debug::LogWarning("Quit: the last save was not stored");
    } else {
        co_await engine::NextFrame{};
    }
    DeviceManager::Quit();
}
