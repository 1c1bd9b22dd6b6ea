#pragma once
// Two pages of help on the guild battles, paged with a previous and a next button.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

class GuildBattleHelp : public engine::Behaviour, public iWindowShow<> {
public:
    engine::Ref<widgets::Label> message, ok;
    engine::Ref<widgets::Button> prev, next;
    std::vector<std::string> content;  // the pages
    int curIndex = 0;
    bool inited = false;

    void Show() override { Show(0); }
    void Show(int index);
    void SetText(int index);
    void OnClick_Prev();
    void OnClick_Next();

    static void RegisterTemplate();
};
