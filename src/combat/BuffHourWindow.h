#pragma once
// The two windows that sell whole hours of a boost: the auto level-up (for jewels) and the auto extract
// (for gold). They have one shape; each kind is one row of the table in BuffHourWindow.cpp.
#include <cstdint>

#include "combat/eBuffMenuType.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "player/eAssetType.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class BuffHourWindow : public engine::Behaviour, public iWindowShow<>, public iMessageBox {
public:
    engine::Ref<widgets::Label> title, info, timeTitle, time;
    engine::Ref<widgets::Button> minus, plus;
    engine::Ref<widgets::Label> assetTitle, assetAmount, button;
    engine::Ref<widgets::Sprite> buttonFrame;
    int32_t hour = 1;  // the hours to buy

    void Show() override;
    void UpdateInfo();
    void OnClick_Minus();
    void OnClick_Plus();
    void OnClick_Start();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    // The price of `hour` hours: the base price less the guild research's share of it, rounded down.
    int64_t GetPrice() const;
    eBuffMenuType Boost() const { return boost_; }

protected:
    explicit BuffHourWindow(eBuffMenuType boost) : boost_(boost) {}
    // The window object of that kind with its widgets, for the window templates.
    template <class W>
    static engine::GameObject* Build(engine::GameObject* parent, const char* name);

private:
    eBuffMenuType boost_;
};

class AutoLevelUp : public BuffHourWindow {
public:
    AutoLevelUp() : BuffHourWindow(eBuffMenuType::AutoLevelUp) {}
    static void RegisterTemplate();  // "Prefabs/MessageBox/AutoLevelUp"
};

class AutoExtract : public BuffHourWindow {
public:
    AutoExtract() : BuffHourWindow(eBuffMenuType::AutoExtract) {}
    static void RegisterTemplate();  // "Prefabs/MessageBox/AutoExtract"
};
