#pragma once
// Util: scrolling lists inside the common content frame grow with it on screens taller than 720 x 1280.
// A list's clipping panel takes a taller clip region and a shifted clip offset, so that its top edge stays
// where it was and the extra height opens at the bottom. What has been adjusted is remembered by identity
// (the lists only grow), so repeated calls adjust by the difference only. Main thread only.
#include <array>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace widgets {
class Panel;
class Sprite;
}  // namespace widgets

// One adjusted panel and the frame height its clip region was last fitted to.
struct PanelInfoEx {
    engine::Ref<widgets::Sprite> frame;
    engine::Ref<widgets::Panel> panel;
    int height = 0;
};

// One frame and the overlay's bottom inset last applied to it.
struct FrameInfoEx {
    engine::Ref<widgets::Sprite> frame;
    float lastBottomOffsetY = 0;
};

// The notch phones; the notch test goes by screen size alone and uses none of these.
struct IphoneX {
    static constexpr float SideMarginPercentage = 0.055f;
    static constexpr float BottomMarginPercentage = 0.0827f;
    static constexpr float HomeButtonWidthPercentage = 0.256f;
    static constexpr std::array<std::string_view, 5> Identifier = {"iPhone10,3", "iPhone10,6", "iPhone12", "iPhone13",
                                                                   "iPhone14"};
};

namespace Util {

inline std::vector<PanelInfoEx> panelList;
inline std::vector<FrameInfoEx> frameList;
inline std::vector<engine::Ref<widgets::Panel>> resizedPanelList;  // enlarged once by SetPanelSize
inline std::vector<engine::Ref<widgets::Sprite>> resizedFrameList;  // enlarged once by SetFrameHeight

// Fits a panel to the current height of its frame; the frame must be listed in the overlay's frame table
// (an unlisted one is logged and the panel is left as it was).
void UpdatePanelSize(widgets::Panel* panel, widgets::Sprite* frame, bool resizeToBottom);
void UpdatePanelSize(const std::vector<widgets::Panel*>& panels, widgets::Sprite* frame, bool resizeToBottom);
void SetPanelSize(widgets::Panel* panel, widgets::Sprite* frame);  // refreshes the frame at width 720
void SetPanelSize(widgets::Panel* panel);  // moves it by the screen offset; enlarges it once
void SetFrameHeight(widgets::Sprite* frame);  // once per frame: height + the screen offset
void SetPanelOffset(widgets::Panel* panel, int offsetY);  // applies again on every call
void SetGameObjectOffset(engine::GameObject* object, int offsetY);
void ResetView(widgets::Panel* panel);  // its scroll view back to the start, the panel refreshed

bool IsIPhoneX();
bool IsIPhoneXScreenSize();  // 1125 x 2436, 828 x 1792, 1170 x 2532 or 1242 x 2688 pixels
inline bool IsPhoneXModelX() { return false; }

}  // namespace Util
