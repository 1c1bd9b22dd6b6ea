#pragma once
// The main screen overlay: the root of the game scene's interface. Only what the other parts need so far:
// its pause and the new-chat icons, the cameras and fonts the interface shares, and the screen offsets and
// frame table that the panel sizing reads.
#include <array>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/UtilScene.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "server/WireEnums.h"
#include "ui/FrameInfoClass.h"
#include "widgets/Font.h"
#include "widgets/UIRoot.h"
#include "widgets/Widget.h"

class UIManager : public SingletonMono_Destroyable<UIManager> {
public:
    static constexpr int REFERENCE_WIDTH = 720;
    static constexpr int REFERENCE_HEIGHT = 1280;

    // ---- scene references (set by the scene)
    engine::Ref<engine::Camera> uiCamera;        // its event mask says which layer takes touches
    engine::Ref<engine::Camera> uiEffectCamera;  // draws the UI effects
    engine::Ref<engine::GameObject> uiEffectContainer;
    engine::Ref<widgets::UIRoot> uiRoot;
    // Labels that use one of defaultFont take the language's font (Util::ChangeUIFont).
    widgets::Font* arialFont = nullptr;
    std::vector<widgets::Font*> defaultFont;
    widgets::Font* defaultAsiaFont = nullptr;
    widgets::Font* defaultBoldFont = nullptr;
    widgets::Font* defaultExtraBoldFont = nullptr;
    widgets::Font* combatTextFont = nullptr;
    widgets::Font* trajanTextFont = nullptr;

    // ---- state
    bool paused = false;
    std::array<bool, 3> newMessageIcon{};  // per eChatType
    int screenXOffsetSize = 0;  // for screens narrower than 9:16
    int screenYOffsetSize = 0;
    std::vector<FrameInfoClass> frameList;
    float bottomUIOffsetY = 0;

    void SetPause(bool pause) { paused = pause; }
    void SetShowNewMessageIcon(bool show, eChatType chatType) {
        auto i = static_cast<size_t>(chatType);
        if (i < newMessageIcon.size()) newMessageIcon[i] = show;
    }

    // ---- screen frames
    // The first table entry whose path is the frame's place in the scene; null when none matches.
    const FrameInfoClass* GetFrameInfo(const widgets::Widget* frame) const {
        if (!frame) return nullptr;
        std::string path = Util::GetGameObjectPath(&frame->gameObject()->transform());
        for (const FrameInfoClass& info : frameList)
            if (info.path == path) return &info;
        return nullptr;
    }
    // False only for an interface screen of exactly 720 x 1280 units.
    bool NeedToResizeFrame() const {
        engine::Vector2 size = uiRoot ? uiRoot->screenSize()
                                      : engine::Vector2(static_cast<float>(engine::Screen::width()),
                                                        static_cast<float>(engine::Screen::height()));
        return static_cast<int>(size.x) != REFERENCE_WIDTH || static_cast<int>(size.y) != REFERENCE_HEIGHT;
    }
    void AddFrameInfo(const widgets::Widget* /*frame*/) {}
};
