#pragma once
// One tab of a strip: its frame (which may carry a button), its label, an optional "new" marker and an
// optional icon.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class TabControl;

class TabControlItem : public engine::Behaviour {
public:
    engine::Ref<widgets::Sprite> frame;
    engine::Ref<widgets::Label> label;
    engine::Ref<engine::GameObject> newDot;  // optional
    engine::Ref<widgets::Sprite> icon;       // optional
    engine::Ref<TabControl> parent;
    int tabIndex = 0;
    bool isActive = false;

    void Init(TabControl* strip, int index);  // no marker, no icon, inactive
    void SetActiveTab(bool active);
    void SetLabel(const std::string& text);
    void SetShowNew(bool show);
    bool IsNew() const;
    void SetShowIcon(bool show);
    void SetIcon(const std::string& spriteName);
    bool IsActive() const { return isActive; }
    void OnClick_Tab();  // the tab's tap handler
};
