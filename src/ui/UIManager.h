#pragma once
// The main screen overlay: the root of the game scene's interface. It holds the cameras, atlases and
// containers the other parts use; initialises the menu screens when the game starts; decides which layer
// the UI camera sends touches to and which kind of popup is active; runs the window animations; adapts the
// 720 x 1280 layout to the screen (frames, safe area, offsets for narrow screens); places the battle
// cameras; counts the save gauge and the pause suppression; and handles the top menu, the save button,
// the pause icon and the new-message marker. It opens windows but ignores their results.
#include <array>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/eLayerType.h"
#include "engine/AnimationCurve.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "server/WireEnums.h"
#include "ui/FrameInfoClass.h"
#include "ui/PopupAnimationType.h"
#include "ui/eActivePopupType.h"
#include "ui/eAtlasType.h"
#include "ui/iMessageBox.h"
#include "widgets/UIRoot.h"

namespace widgets {
class Anchor;
class Atlas;
class Font;
class Sprite;
class UICamera;
class Widget;
}  // namespace widgets
class BuffItem;

class UIManager : public SingletonMono_Destroyable<UIManager>, public iMessageBox {
public:
    static constexpr int POPUP_ANIMATION_SLOTS = 8;
    static constexpr float POPUP_ANIMATION_TIME = 0.3f;  // seconds
    static constexpr float MORE_INFO_TIME = 0.5f;        // seconds of the right menu's slide
    static constexpr int REFERENCE_WIDTH = 720;
    static constexpr int REFERENCE_HEIGHT = 1280;

    // ---- scene references (set by the scene)
    std::array<engine::Ref<engine::Camera>, 2> mainCamera;  // [0] the main battle camera, [1] follows it
    engine::Ref<engine::Camera> uiCamera;                   // its event mask says which layer takes touches
    engine::Ref<widgets::UICamera> uiCamera2;               // the touch dispatcher beside it
    engine::Ref<engine::Camera> uiEffectCamera, messageBoxCamera;
    widgets::Atlas* uiIcon = nullptr;
    widgets::Atlas* spellIcon1 = nullptr;
    widgets::Atlas* spellIcon2 = nullptr;
    widgets::Atlas* itemIcon = nullptr;
    widgets::Atlas* shopIcon = nullptr;
    widgets::Atlas* islandIcon = nullptr;
    widgets::Atlas* userPortraitIcon = nullptr;
    widgets::Atlas* guildMarkIcon = nullptr;
    engine::Ref<engine::GameObject> battleUI_UnitContainer, uiEffectContainer;
    engine::AnimationCurve animationOpenCurve;   // the window animation reads it both ways
    engine::AnimationCurve animationCloseCurve;
    engine::AnimationCurve hpBarCurve;  // the health bars' trailing fill, 0 -> 1
    std::vector<engine::Ref<engine::GameObject>> startUIForChangeFont, uiForChangeFont;  // take the language's font
    // Labels that use one of defaultFont take the language's font.
    widgets::Font* arialFont = nullptr;
    std::vector<widgets::Font*> defaultFont;
    widgets::Font* defaultAsiaFont = nullptr;
    widgets::Font* defaultBoldFont = nullptr;
    widgets::Font* defaultExtraBoldFont = nullptr;
    widgets::Font* combatTextFont = nullptr;
    widgets::Font* trajanTextFont = nullptr;
    engine::Ref<engine::GameObject> showMoreIcon, rightMenu, rightMenu2;
    std::vector<engine::Ref<engine::GameObject>> hideGameObject;  // top-right objects hidden in other modes
    engine::AnimationCurve showMoreCurve;
    engine::Ref<engine::GameObject> topBlack, missionDialog, leftBlack, rightBlack;
    engine::Ref<widgets::Sprite> saveIcon;  // its fill amount is the save gauge
    engine::Ref<engine::GameObject> newMessageIcon;
    engine::Ref<BuffItem> pauseIcon;
    engine::Ref<engine::GameObject> chatIcon;
    engine::Ref<widgets::Anchor> uiTopMenu, bottomUIAnchor;
    std::vector<engine::Ref<widgets::Anchor>> updateAnchors;
    engine::Ref<engine::GameObject> stageContainer;
    engine::Ref<widgets::Sprite> commonContentFrame;
    engine::Ref<widgets::UIRoot> uiRoot;

    // ---- state
    int screenXOffsetSize = 0;  // for screens narrower than 9:16
    int screenYOffsetSize = 0;
    std::array<engine::RoutineHandle, POPUP_ANIMATION_SLOTS> iePopupAnimation;
    eLayerType currentLayerType = eLayerType::UI;
    eActivePopupType prevActivePopupType = eActivePopupType::None;
    eActivePopupType currentActivePopupType = eActivePopupType::None;
    bool pause = false;     // the player's pause (pause icon)
    bool showMore = false;  // the right menu is slid open
    float rightMenuHideYPos = -2.7f;
    float rightMenuShowYPos = -67.18f;
    engine::RoutineHandle ieShowMore;
    float sumTimeForSave = 0;  // unpaused battle seconds since the last manual save, up to saveTimeDelay
    float dontPauseTime = 0;
    float dontPauseSumTime = 0;
    bool dontPauseNow = false;
    float saveTimeDelay = 30;  // the save gauge's length in seconds
    std::vector<FrameInfoClass> frameList;
    float bottomUIOffsetY = 0;

    // ---- start and battle
    void Init();
    void BattleUpdate();
    void ResetEnvironment();
    void SetEnvironmentToWorldMapDungeon();
    void SetEnvironmentToGuildBattle();
    void SetMainCameraSize(float size);
    engine::Camera* GetMainCamera() const;
    widgets::Atlas* GetAtlas(eAtlasType atlasType) const;
    void ChangeUIFont();       // the language's font for every root of uiForChangeFont
    void ChangeStartUIFont();  // and for the start screen's roots

    // ---- touch layer and active popup kind
    void SetUICameraEventMask(eLayerType layerType);
    void SetCurrentActivePopupType(eActivePopupType activePopupType);
    eActivePopupType GetCurrentActivePopupType() const { return currentActivePopupType; }
    void HideAllInfoMessage();

    // ---- window animations: scales `child` in or out and, after a close, hides `go`
    void PopupAnimation(engine::GameObject* go, engine::GameObject* child, PopupAnimationType pat);

    // ---- top menu, save button, pause, new messages
    void OnClick_Setting();
    void OnClick_Mail();
    void OnClick_Archivement();
    void OnClick_GuildRanking();
    void OnClick_ShowRanking();
    void OnClick_ShowAllHero();
    void OnClick_ShowAllEquipment();
    void OnClick_Community();
    void OnClick_UserInfo();
    void OnClick_Guide();
    void OnClick_PowerSaving();
    void OnClick_ServerTransfer();
    void OnClick_MoreInfo();
    void OnClick_Save();
    void SetPause(bool p);
    void SetPauseByIcon(bool p);
    void SetDontPause(float duration);
    bool IsPause() const { return pause; }
    void SetShowNewMessageIcon(bool show, eChatType chatType);
    void ShowTopRightMenu(bool show);

    // ---- screen frames, safe area and offsets
    void InitFrameInfo();
    const FrameInfoClass* GetFrameInfo(const widgets::Widget* frame) const;
    bool NeedToResizeFrame() const;
    void AddFrameInfo(const widgets::Widget* /*frame*/) {}
    int GetFrameDiffHeight() const;
    void CheckSafeArea();
    void ScreenSizeChangeFirstEvent();
    void SetScreenOffsetSize();

    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

private:
    engine::Routine coPopupAnimation(int slot, engine::Ref<engine::GameObject> go, engine::Ref<engine::GameObject> child,
                                     PopupAnimationType pat);
    engine::Routine coShowHideMoreInfo();
    void PlaceMainCameras(float y);  // both battle cameras at height `y`, lowered by the battle camera offset
    // The top-menu buttons' common test: no world-map dungeon window on top and, unless `allowHeroEquipment`,
    // the hero equipment window hidden.
    bool CanUseTopMenu(bool allowHeroEquipment) const;
    bool HasNetworkOrToast() const;
    void OpenWindow(eMessageBoxType messageBoxType);

    // What each running animation slot animates, so that a window opened again while it is still closing
    // is not hidden by the old closing.
    std::array<engine::Ref<engine::GameObject>, POPUP_ANIMATION_SLOTS> animatedWindow_;
    std::array<PopupAnimationType, POPUP_ANIMATION_SLOTS> animatedType_{};
};
