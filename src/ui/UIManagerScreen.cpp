// The overlay's share of screen adaptation: the frame table, the safe area and the narrow-screen offsets.
#include <cmath>

#include "battle/GameManager.h"
#include "codec/Json.h"
#include "core/ExtensionMethods.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "ui/UIManager.h"
#include "widgets/Anchor.h"
#include "widgets/Sprite.h"
#include "widgets/UIRoot.h"

namespace {
constexpr float kTopCutOutOffsetLarge = -130;   // the two tall screens whose cut-out needs more room
constexpr float kTopCutOutOffset = -76.28f;
constexpr float kBottomInset = 40;

bool IsScreen(int width, int height) { return engine::Screen::width() == width && engine::Screen::height() == height; }
}  // namespace

// Gives how much taller the frame is than its recorded height: 1150 against 1000 gives 150, and a
// shorter frame gives a negative number.
int FrameInfoClass::GetDiffHeight(const widgets::Widget* frame) const { return frame ? frame->height() - orgHeight : 0; }

void UIManager::InitFrameInfo() {
    std::optional<std::string> asset = engine::Resources::LoadText("Text/FrameInfo");
    if (!asset) return;
    std::string error;
    std::optional<std::string> json = ExtensionMethods::ToUnZip(*asset, &error);
    // Entries are read into a local list first, so a failed read adds nothing to frameList.
    std::vector<FrameInfoClass> entries;
    if (!json || !codec::FromJsonText(*json, entries, &error)) {
        engine::Debug::LogError("Text/FrameInfo could not be read: " + error);  // the table stays empty
        return;
    }
    frameList.insert(frameList.end(), entries.begin(), entries.end());
}

// Frames are matched by their scene path, so renaming or moving one loses its entry and
// GetFrameDiffHeight then returns 0. The first match wins.
const FrameInfoClass* UIManager::GetFrameInfo(const widgets::Widget* frame) const {
    if (!frame) return nullptr;
    const std::string path = frame->gameObject()->Path();
    for (const FrameInfoClass& info : frameList)
        if (info.path == path) return &info;
    return nullptr;
}

bool UIManager::NeedToResizeFrame() const {
    engine::Vector2 size{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    if (const widgets::UIRoot* root = uiRoot.get()) size = root->screenSize();
    // Sizes are cut to whole numbers first, so 720.9 still counts as 720.
    return !(static_cast<int>(size.x) == REFERENCE_WIDTH && static_cast<int>(size.y) == REFERENCE_HEIGHT);
}

int UIManager::GetFrameDiffHeight() const {
    const widgets::Sprite* frame = commonContentFrame.get();
    const FrameInfoClass* info = GetFrameInfo(frame);
    return info ? info->GetDiffHeight(frame) : 0;
}

void UIManager::CheckSafeArea() {
    widgets::Anchor* top = uiTopMenu.get();
    // Offsets are reset first, so a screen without a cut-out does not keep the shift of an earlier
    // check.
    if (top) top->pixelOffset.y = 0;
    if (engine::GameObject* stage = stageContainer.get()) stage->transform().SetLocalPosition({0, 0, 0});

    const engine::Rect safe = engine::Screen::safeArea();
    if (safe.y + safe.height < static_cast<float>(engine::Screen::height()) && top)
        top->pixelOffset.y = IsScreen(1440, 3040) || IsScreen(1080, 2280) ? kTopCutOutOffsetLarge : kTopCutOutOffset;
    if (top) top->Refresh();

    // The safe area is measured from the bottom edge, so a positive y means space is reserved
    // there. The shift is fixed and does not grow with that space.
    bottomUIOffsetY = safe.y > 0 ? kBottomInset : 0;
    if (widgets::Anchor* bottom = bottomUIAnchor.get()) {
        bottom->pixelOffset.y = bottomUIOffsetY;
        bottom->Refresh();
    }
}

void UIManager::ScreenSizeChangeFirstEvent() {
    CheckSafeArea();
    for (auto& anchor : updateAnchors)
        if (widgets::Anchor* a = anchor.get()) a->Refresh();
    // Must precede new camera sizes, because SetMainCameraSize reads screenYOffsetSize.
    SetScreenOffsetSize();
    GameManager::Instance()->ChangeCameraSize();
}

void UIManager::SetScreenOffsetSize() {
    // The shortfall from 9:16, which is 0.5625. A 1080 x 2340 screen gives about 0.101, so the
    // offsets round up to 73 and 130; 720 x 1280 and wider screens give 0.
    const float a = 0.5625f - static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (a > 0) {
        screenXOffsetSize = static_cast<int>(std::ceil(a * 720.0f));
        screenYOffsetSize = static_cast<int>(std::ceil(a * 1280.0f));
    } else {
        screenXOffsetSize = 0;
        screenYOffsetSize = 0;
    }
}
