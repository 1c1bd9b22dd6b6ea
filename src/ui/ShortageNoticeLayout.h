#pragma once
// The body the two shortage notices share: message, needed and held amounts with their titles, two icons,
// the plus button and OK. `Box` names its members as both notices do; `onPlus` is the plus button's
// handler and `plus` the member that keeps the button's object.
#include <string>

#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace WindowAssets {

template <class Box>
Box* MakeShortageNotice(engine::GameObject* window, void (Box::*onPlus)(),
                        engine::Ref<engine::GameObject> Box::*plus) {
    engine::GameObject* body = Body(window);
    auto* box = window->AddComponent<Box>();
    engine::Ref<Box> self(box);
    box->message = MakeLabel(body, "Message");
    box->needTitle = MakeLabel(body, "NeedTitle");
    box->haveTitle = MakeLabel(body, "HaveTitle");
    box->needAmountLabel = MakeLabel(body, "NeedAmount");
    box->haveAmountLabel = MakeLabel(body, "HaveAmount");
    for (int i = 0; i < 2; ++i) {
        widgets::Button* icon = MakeButton(body, "AssetIcon" + std::to_string(i), [self, i] {
            if (Box* b = self.get()) i == 0 ? b->OnClick_Asset1() : b->OnClick_Asset2();
        });
        box->assetIcon[static_cast<size_t>(i)] = icon->template GetComponent<widgets::Sprite>();
    }
    widgets::Button* plusButton = MakeButton(body, "Plus", [self, onPlus] {
        if (Box* b = self.get()) (b->*onPlus)();
    });
    box->*plus = plusButton->gameObject();
    widgets::Button* ok = MakeButton(body, "ButtonOK", [] {
        SoundManager::PlayButtonClick();
        MessageBoxManager::Instance()->OnClick_Confirm();
    });
    box->okLabel = MakeLabel(ok->gameObject(), "Label");

    // Needed on the left, held on the right, each caption over its icon and amount; the plus button beside
    // the held amount. OK is the frame's.
    namespace L = widgets::Layout;
    L::Place(box->message.get()->gameObject(), {0, 220});
    L::Place(box->needTitle.get()->gameObject(), {-160, 130});
    L::Place(box->haveTitle.get()->gameObject(), {160, 130});
    L::Place(body->FindChild("AssetIcon0"), {-160, 60}, {72, 72});
    L::Place(body->FindChild("AssetIcon1"), {160, 60}, {72, 72});
    L::Place(box->needAmountLabel.get()->gameObject(), {-160, -10});
    L::Place(box->haveAmountLabel.get()->gameObject(), {160, -10});
    L::Place(plusButton->gameObject(), {260, 60}, {60, 60});
    return box;
}

}  // namespace WindowAssets
