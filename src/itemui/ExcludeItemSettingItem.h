#pragma once
// One catalogue item of the exclusion window: its widget, its name and the button that moves it into
// (add) or out of (sub) the exclusion list.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class ExcludeItemSetting;
class Item;
class ItemInfo;

namespace widgets {
class Label;
class ScrollView;
}  // namespace widgets

class ExcludeItemSettingItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "ExcludeItemSettingItem";

    engine::Ref<Item> item;
    engine::Ref<widgets::Label> title;
    engine::Ref<engine::GameObject> sub, add;
    ExcludeItemSetting* parent = nullptr;  // the window, which outlives its rows

    void Init(ExcludeItemSetting* parent, std::shared_ptr<ItemInfo> item, widgets::ScrollView* scrollView, bool isSub);
    const std::shared_ptr<ItemInfo>& GetItem() const;
    void OnClick_Add();
    void OnClick_Sub();

    static void RegisterTemplate();
};
