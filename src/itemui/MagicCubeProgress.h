#pragma once
// A magic cube run (window MagicCubeProgress): a 3-second bar; cancelling stops before 60 %; at 70 % the
// run is paid, produced and saved; the result shows once the connection check of the run has answered OK.
// Should the check fail, the OK button still closes the paid run and the check is sent again.
#include <memory>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "itemui/ItemWindowParts.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;
class MagicCube;

namespace widgets {
class Slider;
}

class MagicCubeProgress : public engine::Behaviour,
                          public iWindowShow<MagicCube*>,
                          public iMessageBox,
                          public iWWWResult {
public:
    static constexpr float ANIMATION_TIME = 3.0f;
    static constexpr float RECHECK_DELAY = 5.0f;  // seconds between checks after a failed one

    engine::Ref<widgets::Slider> progress;
    engine::Ref<engine::GameObject> result;
    engine::Ref<Item> itemContainer;
    engine::Ref<widgets::Button> button, buttonCancel;
    engine::Ref<widgets::Label> buttonLabel, buttonCancelLabel;
    engine::Ref<engine::GameObject> buttonCancelFrame;
    engine::Ref<MagicCube> parent;
    bool checkedConnection = false;

    void Show(MagicCube* parent) override;
    void OnClick_Cancel();
    void OnClick_OK();
    bool IsProduced() const { return produced_; }
    const std::shared_ptr<ItemInfo>& GetResultItem() const { return resultItem_; }
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();  // "Prefabs/MessageBox/MagicCubeProgress"

private:
    engine::Routine coUpdateProgress();
    engine::RoutineHandle routine_;
    std::shared_ptr<ItemInfo> resultItem_;
    bool produced_ = false;
    bool checkFailed_ = false;  // the last check of this run did not answer OK
};
