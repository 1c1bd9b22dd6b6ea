#pragma once
// The reinforce progress window (window ReinforceProgress): one try below 100 %. The roll is drawn when the
// bar starts; the try can be cancelled until the bar is half full; at 70 % the materials are taken and the
// result applied (and, for an S item above +3, saved and awaited); at the end the outcome shows and the try
// is reported to the server. The back key never closes it (the window stack holds it open).
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "server/iWWWResult.h"
#include "ui/iWindowShow.h"

class ItemInfo;
class ItemReinforce;

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class ReinforceProgress : public engine::Behaviour,
                          public iWindowShow<std::shared_ptr<ItemInfo>, int, ItemReinforce*, bool>,
                          public iWWWResult {
public:
    std::shared_ptr<ItemInfo> item;  // the opened item
    bool reinforceSocket = false;
    engine::Ref<ItemReinforce> itemReinforce;  // the window beneath, which takes the materials

    engine::Ref<widgets::Sprite> progress;
    engine::Ref<widgets::Label> info, result, buttonLabel, buttonCancelLabel, title;
    engine::Ref<engine::GameObject> button, buttonCancel;
    engine::Ref<widgets::Button> buttonCancelFrame;

    // The state of the running try, readable by tests.
    float aniTime = 1, sumTime = 0;
    bool saved = false;
    int reinforceLevel = 0;
    int rndSuccessPercentage = 0;

    void Show(std::shared_ptr<ItemInfo> item, int successPercentage, ItemReinforce* itemReinforce,
              bool reinforceSocket) override;
    std::shared_ptr<ItemInfo> GetReinforceItem() const;
    bool NeedToCheckItem() const;
    void OnClick_Cancel();
    void OnResult(eServerAPIType, eServerResult, const std::any&) override {}

    // The roll's test, kept as the game has it: a rate of r succeeds on the rolls 0..r.
    static bool IsSuccess(int successPercentage, int roll) { return successPercentage >= roll; }
    static void RegisterTemplate();  // "Prefabs/MessageBox/ReinforceProgress"

private:
    engine::Routine coUpdateProgress(int successPercentage);
};
