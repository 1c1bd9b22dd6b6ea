#pragma once
// The search dialog over the guild list: one guild name, checked as a name is (first line only, no
// blank, no special character, the name's printed width); the list searches it once the dialog confirms.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

namespace widgets {
class TextInput;
}

class SearchGuild : public engine::Behaviour, public iWindowShow<> {
public:
    engine::Ref<widgets::Label> title, info;
    engine::Ref<widgets::TextInput> searchInput;
    engine::Ref<widgets::Label> search;  // shows the input's text
    engine::Ref<widgets::Button> button;
    engine::Ref<widgets::Label> buttonLabel;

    void Show() override;
    void OnClick_Ok();
    std::string GetSearchText() const;

    static void RegisterTemplate();
};
