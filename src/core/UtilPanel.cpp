/*
 * Fits clipping panels and frames to the screen height and remembers what was applied.
 * UpdatePanelSize first brings the frame up to date, then compares its height with the one
 * recorded for the panel and moves the clip region by the difference. The records live in the
 * lists of the header, shared by all callers, and clearing them would make the one-time
 * enlargements apply again. SetPanelOffset and SetGameObjectOffset keep no record and add up with
 * each call.
 */
#include "core/UtilPanel.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "ui/UIManager.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"

namespace Util {

namespace {
template <class List, class T>
auto FindEntry(List& list, const T* object) {
    return std::find_if(list.begin(), list.end(), [object](const auto& e) { return e.get() == object; });
}
}  // namespace

// The object is switched on while its scroll view and panel are reset, then put back as it was, so
// a hidden list stays hidden.
void ResetView(widgets::Panel* panel) {
    if (!panel) return;
    engine::GameObject* go = panel->gameObject();
    bool wasActive = go->activeSelf();
    auto* scrollView = go->GetComponent<widgets::ScrollView>();
    go->SetActive(true);
    if (scrollView) scrollView->ResetPosition();
    panel->Refresh();
    go->SetActive(wasActive);
}

void UpdatePanelSize(widgets::Panel* panel, widgets::Sprite* frame, bool resizeToBottom) {
    if (!panel || !frame) return;
    frame->UpdateAnchors();
    ResetView(panel);
    frame->SetWidth(722);

    UIManager* overlay = UIManager::Instance();
    auto info = std::find_if(panelList.begin(), panelList.end(), [panel](const PanelInfoEx& e) { return e.panel.get() == panel; });
    if (info == panelList.end()) {
        // A panel seen for the first time starts from the frame's listed original height, so the
        // first difference covers the growth since then.
        const FrameInfoClass* listed = overlay->GetFrameInfo(frame);
        if (!listed) {
            engine::Debug::LogError("UpdatePanelSize: the frame " + frame->gameObject()->Path() +
                                    " is not in the frame table");
            return;
        }
        panelList.push_back({frame, panel, listed->orgHeight});
        // Taken again from the end, because push_back may move the elements and invalidate earlier
        // iterators.
        info = panelList.end() - 1;
    }
    // The inset is recorded per frame and not per panel, so a second panel in the same frame does
    // not shrink it again.
    auto inset = std::find_if(frameList.begin(), frameList.end(), [frame](const FrameInfoEx& e) { return e.frame.get() == frame; });
    if (inset == frameList.end()) {
        frameList.push_back({frame, 0});
        inset = frameList.end() - 1;
    }
    // The frame gives back the old bottom inset and takes the new one, once per change.
    if (inset->lastBottomOffsetY != overlay->bottomUIOffsetY) {
        // With a height of 1000 and an inset going from 0 to 34 the frame becomes 966; when the
        // inset returns to 0 it is 1000 again.
        frame->SetHeight(frame->height() - static_cast<int>(overlay->bottomUIOffsetY) +
                         static_cast<int>(inset->lastBottomOffsetY));
        inset->lastBottomOffsetY = overlay->bottomUIOffsetY;
    }
    int diff = frame->height() - info->height;
    info->height = frame->height();
    // Half the growth goes into the offset because the region grows on both sides of its centre:
    // 100 more height with -50 keeps the top edge, with +50 the bottom edge. A difference of 0
    // changes nothing.
    panel->clipOffset.y += diff * (resizeToBottom ? -0.5f : 0.5f);
    panel->baseClipRegion.w += static_cast<float>(diff);
    ResetView(panel);
}

void UpdatePanelSize(const std::vector<widgets::Panel*>& panels, widgets::Sprite* frame, bool /*resizeToBottom*/) {
    // The first panel applies any inset change to the frame; those after it find the inset
    // recorded and only fit their own region.
    for (widgets::Panel* panel : panels) UpdatePanelSize(panel, frame, true);
}

void SetPanelSize(widgets::Panel* /*panel*/, widgets::Sprite* frame) {
    if (!frame) return;
    frame->UpdateAnchors();
    frame->SetWidth(720);
    UIManager* overlay = UIManager::Instance();
    if (!overlay->NeedToResizeFrame()) overlay->AddFrameInfo(frame);
}

void SetPanelSize(widgets::Panel* panel) {
    if (!panel) return;
    int offset = UIManager::Instance()->screenYOffsetSize;
    panel->clipOffset.y += offset * -0.45f;  // on every call
    if (FindEntry(resizedPanelList, panel) != resizedPanelList.end()) return;
    // Reached once per panel, unlike the offset above: a screen offset of 100 adds 94 here, while
    // each call moves the clip by -45.
    panel->baseClipRegion.w += static_cast<float>(offset - 6);
    resizedPanelList.emplace_back(panel);
}

void SetFrameHeight(widgets::Sprite* frame) {
    // The list is checked first because the height is added to the current one, and a second pass
    // would add it twice.
    if (!frame || FindEntry(resizedFrameList, frame) != resizedFrameList.end()) return;
    frame->SetHeight(frame->height() + UIManager::Instance()->screenYOffsetSize);
    resizedFrameList.emplace_back(frame);
}

void SetPanelOffset(widgets::Panel* panel, int offsetY) {
    if (!panel) return;
    // An offsetY of 40 lowers the centre by 20 and adds 40 of height, which leaves the top edge in
    // place; the same call with -40 undoes it.
    panel->clipOffset.y += -offsetY * 0.5f;
    panel->baseClipRegion.w += static_cast<float>(offsetY);
}

void SetGameObjectOffset(engine::GameObject* object, int offsetY) {
    if (!object) return;
    engine::Vector3 p = object->transform().localPosition();
    // Subtracted, so a positive offsetY lowers the object's local y.
    p.y -= static_cast<float>(offsetY);
    object->transform().SetLocalPosition(p);
}

bool IsIPhoneX() { return IsIPhoneXScreenSize(); }

bool IsIPhoneXScreenSize() {
    int w = engine::Screen::width(), h = engine::Screen::height();
    // The pairs are width by height in portrait; the same screen reported in landscape does not
    // match.
    return (w == 1125 && h == 2436) || (w == 828 && h == 1792) || (w == 1170 && h == 2532) || (w == 1242 && h == 2688);
}

}  // namespace Util
