/*
 * Sizes list panels to the overlay's content frame, on request and on each screen change; a
 * missing panel or frame is skipped.
 */
#include "battlemenu/ContentPanel.h"

#include "core/UtilPanel.h"
#include "core/WindowManager.h"
#include "ui/UIManager.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"

namespace ContentPanel {

void Fit(widgets::Panel* panel) {
    widgets::Sprite* frame = UIManager::Instance()->commonContentFrame.get();
    if (panel && frame) Util::SetPanelSize(panel, frame);
}

void Update(widgets::Panel* panel) {
    widgets::Sprite* frame = UIManager::Instance()->commonContentFrame.get();
    if (panel && frame) Util::UpdatePanelSize(panel, frame, true);
}

void Follow(engine::Ref<widgets::Panel> panel, bool& subscribed) {
    if (subscribed) return;
    subscribed = true;
    // The frame and panel are looked up at each event, not kept from the time of subscribing.
    WindowManager::ScreenSizeChangeEvent.push_back([panel] { Update(panel.get()); });
}

}  // namespace ContentPanel
