#pragma once
// The sale banner (the window Banner of the stack): a picture in the player's language advertising the
// store's sale, the time left, a way to the store's cash tab and "오늘 그만 보기", which keeps it closed
// for the rest of the day (the key "Banner" + today's midnight holds 1). It opens at start-up while a sale
// event runs and today's key is not set.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class Banner : public engine::Behaviour, public iWindowShow<> {
public:
    engine::Ref<widgets::Sprite> title;       // the picture
    engine::Ref<engine::GameObject> toggle;   // the do-not-show-today control
    engine::Ref<widgets::Label> checkLabel;   // its caption
    engine::Ref<widgets::Label> remainTime;

    void Show() override;
    static std::string GetKey();
    static std::string GetSpriteName();  // the picture of the current language
    void OnClick_GoToStore();
    void OnClick_CheckShow();

    // Opens the banner when a sale event runs and the player has not closed it for today; true if opened.
    static bool ShowIfSale();

    // The window "Prefabs/MessageBox/Banner"; registered once with the engine's templates.
    static void RegisterTemplate();
};
