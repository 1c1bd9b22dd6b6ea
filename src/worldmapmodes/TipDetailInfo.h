#pragma once
// The paged tip window (window TipDetailInfo): the tip ticker's detail texts, or the island rules' 19 pages,
// with a previous and a next page button.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"
#include "worldmapmodes/eTipType.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

class TipDetailInfo : public engine::Behaviour, public iWindowShow<int, eTipType> {
public:
    engine::Ref<widgets::Label> message, ok;
    engine::Ref<widgets::Button> prev, next;
    int curIndex = 0;
    eTipType tipType = eTipType::Normal;
    std::vector<std::string> islandHelpList;
    bool inited = false;

    void Show(int index, eTipType type) override;
    void SetText(int index);
    // The pages of the current kind; none for an unknown kind.
    const std::vector<std::string>* GetMessageList() const;
    void OnClick_Prev();
    void OnClick_Next();

    static void RegisterTemplate();
};
