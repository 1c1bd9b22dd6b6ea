#pragma once
// What the five option windows share: a title, option rows built from a table each time the window opens,
// the cancel and apply labels, and the apply that stores every row.
#include <functional>
#include <string>
#include <vector>

#include "core/eOptionType.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "social/settings/eOptionControl.h"
#include "ui/iWindowShow.h"

class OptionItem;

namespace widgets {
class Label;
}

class OptionWindow : public engine::Behaviour, public iWindowShow<> {
public:
    struct Row {
        eOptionType option;
        std::string title;  // shown as given (already looked up)
        eOptionControl control;
        std::vector<std::string> buttons;  // titles in index order, shown as given
    };

    engine::Ref<widgets::Label> title, cancel, ok;
    std::vector<engine::Ref<OptionItem>> option;

    void Show() override;
    virtual void OnClick_Apply() = 0;

protected:
    virtual std::string Title() const = 0;
    virtual std::vector<Row> Rows() const = 0;
    void ApplyRows();  // stores every row, the unchanged ones too

    // Registers the window `kind`: `add` puts the window's behaviour on the object, then come the rows (row
    // i with buttonsPerRow[i] buttons), the labels and the two buttons. Returns nothing; `extra` may add
    // parts of the window's own to its body.
    static void Register(const std::string& kind, const std::vector<int>& buttonsPerRow,
                         std::function<OptionWindow*(engine::GameObject*)> add,
                         std::function<void(OptionWindow*, engine::GameObject* body)> extra = {});
};
