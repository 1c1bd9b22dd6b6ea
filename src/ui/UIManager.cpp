/*
 * Wires up the main screen and then reacts to battle frames, button taps and window changes. Init
 * brings up the menu screens, sets the battle cameras and hooks into screen size changes;
 * BattleUpdate then advances the save gauge and the pause suppression, which OnClick_Save and
 * SetPauseByIcon consult. Button handlers pass a common test before opening a window through
 * MessageBoxManager. The touch layer is kept twice, in the UI camera's mask and in
 * currentLayerType, and both are written together. Scene objects are held as Refs and tested
 * before use, so a reference the scene left empty is skipped.
 */
#include "ui/UIManager.h"

#include "battle/GameManager.h"
#include "battlemenu/PvPUI.h"
#include "combat/BuffItem.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "core/WindowManager.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "guild/CompleteResearchUI.h"
#include "heroes/CharacterInventoryUI.h"
#include "heroes/HeroUI.h"
#include "itemui/ArtifactUI.h"
#include "itemui/InventoryUI.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "quests/DailyQuestAlramUI.h"
#include "quests/GuideManager.h"
#include "quests/MissionManager.h"
#include "quests/QuestUI.h"
#include "social/ChatManager.h"
#include "social/ReviewUI.h"
#include "store/AttendanceUI.h"
#include "store/StoreUI.h"
#include "ui/AssetUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/ShownEventMask.h"
#include "ui/SystemMessage.h"
#include "ui/SystemUtil.h"
#include "ui/TipMassageManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "ui/TopAssetUI.h"
#include "widgets/Anchor.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMap.h"
#include "worldmapmodes/WorldMapIslandMessage.h"

namespace {
// With screenYOffsetSize 130 this adds about 1.07, so an asked size of 6.7 becomes about 7.77.
constexpr float kCameraSizePerOffset = 0.008265306f;  // battle camera growth per screen offset unit
}

// ---- start and battle

void UIManager::Init() {
    SetShowNewMessageIcon(false, eChatType::Normal);
    if (widgets::Sprite* s = saveIcon.get()) s->SetFillAmount(0);
    if (engine::GameObject* menu = rightMenu.get()) {
        engine::Vector3 p = menu->transform().localPosition();
        // The closed height matches showMore's initial false, so the first tap on the more-info
        // button opens the menu.
        menu->transform().SetLocalPosition({p.x, rightMenuHideYPos, 0});
    }
    MainMenu::Instance()->Init();
    HeroUI::Init();
    TopAssetUI::Init();
    AssetUI::Init();
    InventoryUI::Init();
    QuestUI::Init();
    ArtifactUI::Init();
    if (PvPUI* battleMenu = PvPUI::Current()) battleMenu->Init();
    TipMassageManager::Instance()->Init();
    StoreUI::Init();
    if (engine::GameObject* icon = chatIcon.get()) icon->SetActive(true);
    // Uses screenYOffsetSize as it stands, so the narrow-screen enlargement is included here only
    // if SetScreenOffsetSize has already run.
    ResetEnvironment();
    ChangeUIFont();
    engine::Ref<UIManager> self(this);
    // The callback goes through a Ref and does nothing when that yields null, so the event list
    // does not depend on a bare pointer to this manager. Each run of Init adds another callback,
    // so it should run once per manager.
    WindowManager::ScreenSizeChangeFirstEvent.push_back([self] {
        if (UIManager* ui = self.get()) ui->ScreenSizeChangeFirstEvent();
    });
}

void UIManager::BattleUpdate() {
    // While the game is paused the save gauge and the pause suppression stand still too, as both
    // are counted below.
    if (GameManager::Instance()->IsPause()) return;
    HeroUI::BattleUpdate();
    InventoryUI::BattleUpdate();
    if (PvPUI* battleMenu = PvPUI::Current()) battleMenu->BattleUpdate();
    QuestUI::BattleUpdate();
    const float dt = engine::Time::deltaTime();
    // The sum may pass the limit by part of a frame, for example 29.99 + 0.02 = 30.01, and then
    // stops growing. The fill therefore does reach 1, which OnClick_Save requires.
    if (sumTimeForSave < saveTimeDelay) sumTimeForSave += dt;
    if (dontPauseNow) {
        // The frame that reaches dontPauseTime only adds its time; the suppression is lifted on
        // the next unpaused frame.
        if (dontPauseSumTime < dontPauseTime) {
            dontPauseSumTime += dt;
        } else {
            dontPauseSumTime = 0;
            dontPauseNow = false;
        }
    }
    if (widgets::Sprite* s = saveIcon.get()) s->SetFillAmount(sumTimeForSave / saveTimeDelay);
}

// Takes the size wanted on a 9:16 screen and enlarges it for narrower ones. The caller passes the
// plain size, since adding the offset beforehand would count it twice.
void UIManager::SetMainCameraSize(float size) {
    const float orthographicSize = static_cast<float>(screenYOffsetSize) * kCameraSizePerOffset + size;
    for (auto& camera : mainCamera)
        if (engine::Camera* c = camera.get()) c->SetOrthographicSize(orthographicSize);
}

void UIManager::PlaceMainCameras(float y) {
    const engine::Vector3 position{0, y - GameManager::Instance()->battleCameraOffsetY, 0};
    for (auto& camera : mainCamera)
        if (engine::Camera* c = camera.get()) c->transform().SetLocalPosition(position);
}

void UIManager::ResetEnvironment() {
    SetMainCameraSize(6.7f);
    PlaceMainCameras(0);
}

void UIManager::SetEnvironmentToWorldMapDungeon() {
    SetMainCameraSize(11);
    PlaceMainCameras(-2.44f);
}

void UIManager::SetEnvironmentToGuildBattle() { SetEnvironmentToWorldMapDungeon(); }

engine::Camera* UIManager::GetMainCamera() const { return mainCamera[0].get(); }

// Two kinds are served; for the others the result is null, which the caller must handle.
widgets::Atlas* UIManager::GetAtlas(eAtlasType atlasType) const {
    switch (atlasType) {
        case eAtlasType::UIIcon: return uiIcon;
        case eAtlasType::ShopIcon: return shopIcon;
        default: return nullptr;
    }
}

void UIManager::ChangeUIFont() {
    for (auto& ref : uiForChangeFont)
        if (engine::GameObject* go = ref.get()) Util::ChangeUIFont(&go->transform());
}

void UIManager::ChangeStartUIFont() {
    for (auto& ref : startUIForChangeFont)
        if (engine::GameObject* go = ref.get()) Util::ChangeUIFont(&go->transform());
}

// ---- touch layer and active popup kind

void UIManager::SetUICameraEventMask(eLayerType layerType) {
    // The guide dialogue holds the touches from its first page until the last of its chain is closed.
    const eLayerType taken = GuideManager::IsShow() ? eLayerType::MessageBox : layerType;
    // The mask is replaced, not extended, so a single layer receives touches: a layer numbered 5
    // would give 1 << 5 = 32.
    if (engine::Camera* c = uiCamera.get()) c->eventMask = 1 << static_cast<int>(taken);
    currentLayerType = taken;
    // The top menu and the bottom bar with the main menu are shown over the main screen and the world map
    // alike: they take the touch layer of whichever of the two is shown, and stay under windows.
    if (layerType == eLayerType::UI || layerType == eLayerType::WorldMapUI) {
        // The bars get the requested layer, not `taken`, so they follow the shown screen even
        // while the guide dialogue holds the touches.
        if (widgets::Anchor* top = uiTopMenu.get()) Util::SetLayer(&top->gameObject()->transform(), layerType, false);
        if (widgets::Anchor* bottom = bottomUIAnchor.get()) Util::SetLayer(&bottom->gameObject()->transform(), layerType, false);
    }
}

// Rebuilds the mask from currentLayerType instead of reading the camera's own. A null camera, a
// camera other than the UI camera or an absent manager gives `otherwise`.
int ShownEventMask(const engine::Camera* camera, int otherwise) {
    const UIManager* ui = engine::FindObjectOfType<UIManager>();
    if (!ui || !camera || ui->uiCamera.get() != camera) return otherwise;
    return 1 << static_cast<int>(ui->currentLayerType);
}

// The map, the mine or the guild area: each lies on the map screen, whose layer takes the touches.
eLayerType ScreenLayer() { return WorldMap::IsScreenShown() ? eLayerType::WorldMapUI : eLayerType::UI; }

// None means "the top popup closed" and steps back once rather than simply clearing. After Popup
// and then MessageBox, None restores Popup if a message box is still active, otherwise it leaves
// None. The history is one step deep, and None does not change prevActivePopupType.
void UIManager::SetCurrentActivePopupType(eActivePopupType activePopupType) {
    if (activePopupType != eActivePopupType::None) {
        prevActivePopupType = currentActivePopupType;
        currentActivePopupType = activePopupType;
        return;
    }
    const bool prevIsPopup =
        prevActivePopupType == eActivePopupType::Popup || prevActivePopupType == eActivePopupType::MessageBox;
    currentActivePopupType =
        prevIsPopup && MessageBoxManager::Instance()->IsActiveMessageBox() ? prevActivePopupType : eActivePopupType::None;
}

void UIManager::HideAllInfoMessage() {
    if (GameManager::inited) ToolTip::Hide();
}

// ---- top menu

bool UIManager::CanUseTopMenu(bool allowHeroEquipment) const {
    if (MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::WorldMapDungeon)) return false;
    return allowHeroEquipment || !CharacterInventoryUI::show;
}

// Has a visible side effect when offline, so it belongs in answer to a tap, not in a per-frame
// test.
bool UIManager::HasNetworkOrToast() const {
    if (net::Reachability::IsReachable()) return true;
    Toast::Show(eToastType::NormalMessage, eToastMessage::NeedToConnect, 2.3f);
    return false;
}

void UIManager::OpenWindow(eMessageBoxType messageBoxType) { MessageBoxManager::Instance()->Show(this, messageBoxType); }

// The order is shared by the handlers below: a refused tap makes no sound, while an accepted one
// clicks before the network is tested, so an offline player hears the tap and sees the toast.
void UIManager::OnClick_Setting() {
    if (!CanUseTopMenu(false)) return;
    SoundManager::PlayButtonClick();
    OpenWindow(eMessageBoxType::Setting);
}

void UIManager::OnClick_Mail() {
    if (!CanUseTopMenu(false)) return;
    SoundManager::PlayButtonClick();
    if (HasNetworkOrToast()) OpenWindow(eMessageBoxType::MailBox);
}

void UIManager::OnClick_Archivement() {
    if (!CanUseTopMenu(false)) return;
    SoundManager::PlayButtonClick();
    OpenWindow(eMessageBoxType::Archivement);
}

void UIManager::OnClick_GuildRanking() {
    if (!CanUseTopMenu(false)) return;
    SoundManager::PlayButtonClick();
    if (HasNetworkOrToast()) OpenWindow(eMessageBoxType::GuildRanking);
}

void UIManager::OnClick_ShowRanking() {
    if (!CanUseTopMenu(false)) return;
    SoundManager::PlayButtonClick();
    if (HasNetworkOrToast()) OpenWindow(eMessageBoxType::Ranking);
}

void UIManager::OnClick_ShowAllHero() {
    if (!CanUseTopMenu(false)) return;
    SoundManager::PlayButtonClick();
    OpenWindow(eMessageBoxType::AllHeroList);
}

void UIManager::OnClick_ShowAllEquipment() {
    if (!CanUseTopMenu(false)) return;
    SoundManager::PlayButtonClick();
    OpenWindow(eMessageBoxType::AllEquipment);
}

void UIManager::OnClick_Community() {
    if (!CanUseTopMenu(false)) return;
    SoundManager::PlayButtonClick();
    if (HasNetworkOrToast()) ChatManager::SetShow(true, -1);
}

void UIManager::OnClick_UserInfo() {
    if (!CanUseTopMenu(false)) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, DataManager::Instance()->GetUserNo());
}

void UIManager::OnClick_Guide() {
    if (!CanUseTopMenu(false) || !GameManager::inited) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::TipDetailInfo, 0, static_cast<eTipType>(0) /* Normal */);
}

void UIManager::OnClick_PowerSaving() {
    // Passing true keeps power saving available while the hero equipment window is open.
    if (!CanUseTopMenu(true)) return;
    SoundManager::PlayButtonClick();
    SystemUtil::ActivePowerSavingMode();
}

void UIManager::OnClick_ServerTransfer() {
    if (!CanUseTopMenu(false)) return;
    SoundManager::PlayButtonClick();
    OpenWindow(eMessageBoxType::ServerTransfer);
}

void UIManager::OnClick_MoreInfo() {
    if (!CanUseTopMenu(false)) return;
    SoundManager::PlayButtonClick();
    // The flag must flip before the routine starts, because the routine reads its direction from
    // it once. Stopping the running slide first keeps two routines from moving the menu at the
    // same time, and lets a tap in mid-slide reverse it.
    showMore = !showMore;
    if (ieShowMore) StopCoroutine(ieShowMore);
    ieShowMore = StartCoroutine(coShowHideMoreInfo());
}

engine::Routine UIManager::coShowHideMoreInfo() {
    const float target = showMore ? rightMenuShowYPos : rightMenuHideYPos;
    const bool opening = showMore;
    float start = 0;
    if (engine::GameObject* menu = rightMenu.get()) start = menu->transform().localPosition().y;
    float elapsed = 0;
    while (true) {
        // Clamping makes the last step read the curve at exactly 1, so the menu lands on its
        // target if the curve ends at 1.
        elapsed = engine::Mathf::Clamp(elapsed + engine::Time::deltaTime(), 0, MORE_INFO_TIME);
        const float c = showMoreCurve.Evaluate(elapsed / MORE_INFO_TIME);
        // Opening starts from the curve's own start whatever height was reached; closing from where it is.
        const float y = opening ? c * target : start + c * (target - start);
        // The icon turns with the slide, from 0 to 180 degrees on opening and back on closing. At
        // c = 0.5 an opening menu is at -33.59, and one closing from -67.18 is at -34.94; the icon
        // is at 90 in both cases.
        const float turn = opening ? c * 180 : 180 - c * 180;
        if (engine::GameObject* menu = rightMenu.get()) {
            engine::Vector3 p = menu->transform().localPosition();
            menu->transform().SetLocalPosition({p.x, y, p.z});
        }
        if (engine::GameObject* icon = showMoreIcon.get()) icon->transform().SetLocalEulerAngles({0, 0, turn});
        co_await engine::NextFrame{};
        // Tested after the wait, so the final position is held for a frame before the handle is
        // cleared.
        if (elapsed >= MORE_INFO_TIME) break;
    }
    ieShowMore = {};
}

void UIManager::OnClick_Save() {
    const widgets::Sprite* gauge = saveIcon.get();
    // The sprite's fill decides whether saving is allowed; the counter is used only when there is
    // no sprite.
    const float fill = gauge ? gauge->fillAmount() : sumTimeForSave / saveTimeDelay;
    if (fill < 1 || !CanUseTopMenu(false)) return;
    SoundManager::PlayButtonClick();
    // Leaving here keeps the gauge full, so the player can try again once connected.
    if (!HasNetworkOrToast()) return;
    DataManager::Instance()->ForceSaveData(true, true, true);
    sumTimeForSave = 0;
    // Emptied at once because BattleUpdate does not redraw the gauge during a pause; a sprite left
    // full would let a second tap save again.
    if (widgets::Sprite* s = saveIcon.get()) s->SetFillAmount(0);
}

// ---- pause

void UIManager::SetPause(bool p) {
    // The choice is kept here even before GameManager is ready, but it is copied there only once
    // `inited` is set.
    pause = p;
    if (GameManager::inited) GameManager::Instance()->pause = p;
}

void UIManager::SetPauseByIcon(bool p) {
    // While pausing is suppressed the icon is ignored in both directions, resuming included.
    if (dontPauseNow) return;
    if (BuffItem* icon = pauseIcon.get()) icon->SetEnable(p, false);
    SetPause(p);
    // The pause notice gets a duration meant to outlast the pause, the resume notice a short one.
    if (p)
        Toast::Show(eToastType::NormalMessage, Locale::Text("게임이 일시 정지 되었습니다."), 0, 999999.0f);
    else
        Toast::Show(eToastType::NormalMessage, Locale::Text("게임 일시 정지가 해제 되었습니다."), 0, 2.3f);
}

// Replaces a running suppression instead of extending it: a call with 5 when 8 were left leaves 5.
// It does not resume a game that is already paused.
void UIManager::SetDontPause(float duration) {
    dontPauseTime = duration;
    dontPauseNow = true;
    dontPauseSumTime = 0;
}

void UIManager::SetShowNewMessageIcon(bool show, eChatType chatType) {
    if (show) {
        ChatManager::SetShowNewIcon(chatType);
        // With the chat open, the channel's own icon is marked but the main screen's marker is
        // left as it was. When hiding, chatType plays no part.
        if (ChatManager::IsShow()) return;
    }
    if (engine::GameObject* icon = newMessageIcon.get()) icon->SetActive(show);
}

// The same flag goes to the scene objects and to the separate notices, so they appear and vanish
// together. Another notice that must follow them has to be added here.
void UIManager::ShowTopRightMenu(bool show) {
    for (auto& ref : hideGameObject)
        if (engine::GameObject* go = ref.get()) go->SetActive(show);
    MissionManager::ShowShowContent(show);
    ReviewUI::ShowShowContent(show);
    DailyQuestAlramUI::Instance()->ShowShowContent(show);
    AttendanceUI::ShowShowContent(show);
    CompleteResearchUI::ShowShowContent(show);
    WorldMapIslandMessage::ShowShowContent(show);
    SystemMessage::Instance()->ShowShowContent(show);
}
