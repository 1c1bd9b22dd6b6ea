#pragma once
// One row of the conversion window: a material of the tab's quality and its next quality, converted once
// per press, all at once, or repeatedly while the convert button is held (faster the longer it is held).
#include <cstdint>
#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "ui/iMessageBox.h"

class Item;
class ItemConvert;
class ItemInfo;

namespace widgets {
class Button;
class Label;
class ScrollView;
class Sprite;
class TouchBox;
}  // namespace widgets

class ConvertItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "ConvertItem";
    static constexpr float DEFAULT_DELAY = 1.0f;
    static constexpr float MIN_INTERVAL = 0.05f, MAX_INTERVAL = 2.0f;
    static constexpr float MOVE_TIME = 0.3f;

    std::shared_ptr<ItemInfo> item;  // the row's material
    engine::Ref<ItemConvert> parent;
    engine::Ref<Item> baseItem, upperItem;
    engine::Ref<widgets::Label> itemAmount, amount, buttonLabel, allbuttonLabel, allAmount;
    engine::Ref<widgets::Button> allButton;
    engine::Ref<engine::GameObject> selectFrame;
    engine::Ref<widgets::Sprite> moveIcon;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<widgets::TouchBox> bottonBox;
    float sumTimeForTouch = 0, sumTimeForConvert = 0;
    bool beginTouch = false;

    void Init(std::shared_ptr<ItemInfo> item, widgets::ScrollView* scrollView, ItemConvert* parent, bool selected);
    void UpdateCount();
    void UpdateConvetAllInfo();
    void DoConvert(int convertCount, int64_t goldAmount, int needMaterialCount);
    void OnClick_Convert();
    void OnClick_ConvertAll();
    void OnClick_BaseItemPurchase();
    void OnClick_UpperItemPurchase();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override;

    // One fixed step of the hold: `pressedInBox` a press that began inside the convert button this step,
    // `held` the pointer still down.
    void UpdateHold(bool pressedInBox, bool held, float dt);
    // The wait between two conversions of a hold, after `heldSeconds` of holding.
    static float HoldInterval(float heldSeconds);

    int Owned() const;
    int NeedPerConversion() const;
    int64_t GoldPerConversion() const;
    // Room in the bag for `n` converted items: an empty cell, or a stack of the result that takes them all.
    bool HasRoomFor(int n) const;

    static void RegisterTemplate();

protected:
    void FixedUpdate() override;

private:
    std::shared_ptr<ItemInfo> UpperOf() const;
    engine::Routine coMoveAni();
    engine::RoutineHandle moveAni_;
    engine::Vector3 moveStart_{};
};
