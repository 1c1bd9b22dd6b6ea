#pragma once
// The enchantress's craft result (window ShowResultItem): a 2-second bar that halts at half way for the
// connection check; on OK the craft is paid and saved, at the end the scroll is mailed and saved again.
// From the check until the mail the window cannot be closed, so a paid craft always ends in its scroll.
#include <memory>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "itemui/ItemWindowParts.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;

namespace widgets {
class Slider;
}

class ShowResultItem : public engine::Behaviour,
                       public iWindowShow<std::shared_ptr<ItemInfo>>,
                       public iMessageBox,
                       public iWWWResult {
public:
    static constexpr float ANIMATION_TIME = 2.0f;

    engine::Ref<Item> item;
    engine::Ref<widgets::Label> itemName, ok;
    engine::Ref<engine::GameObject> progress, result;
    engine::Ref<widgets::Slider> progressBar;
    bool saved = false;  // the craft has been paid and saved

    void Show(std::shared_ptr<ItemInfo> scroll) override;
    void OnClick_Get();
    void ShowResult();
    // The check is out or the craft is paid, and the scroll is not mailed yet.
    bool IsBusy() const { return checkSent_ && !mailed_ && !failed_; }
    // The open result window that must not close now (the back key asks).
    static bool IsBusyShown();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    static void RegisterTemplate();  // "Prefabs/MessageBox/ShowResultItem"

protected:
    void Awake() override { live_ = this; }
    void OnDisable() override;

private:
    engine::Routine coProgress();
    std::shared_ptr<ItemInfo> scroll_;
    engine::RoutineHandle routine_;
    bool checkSent_ = false, mailed_ = false, failed_ = false;
    static inline engine::Ref<ShowResultItem> live_;
};
