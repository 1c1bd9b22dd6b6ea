#pragma once
// The asset list window: the eight currencies with their abbreviated and exact amounts, jewels first,
// scrolled to its top.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Grid;
class Label;
class Panel;
class SpringPanel;
}  // namespace widgets

class MyAssetList : public engine::Behaviour, public iWindowShow<> {
public:
    static constexpr float ROWS_DELAY = 0.1f;     // seconds before the rows are made
    static constexpr float CLIP_OFFSET_Y = -273.7f;

    engine::Ref<widgets::Label> title, abbLabel, realLabel;
    engine::Ref<widgets::Panel> panel;  // the clipped scroll panel
    engine::Ref<widgets::Grid> grid;
    engine::Ref<widgets::SpringPanel> springPanel;  // looked up on first use

    void Show() override;
    void AddAssetList();
    void ResetView();

    static void RegisterTemplate();
};
