#pragma once
// The special market window (SpecialMarket): the day's offers still for sale, one row each, and the time
// left to the next draw at midnight of the server clock. Rows are made 0.1 s after opening.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class SpecialMarketItem;

class SpecialMarket : public engine::Behaviour, public iWindowShow<> {
public:
    static constexpr float ROWS_DELAY = 0.1f;
    static constexpr int COUNTDOWN_FRAMES = 60;
    static constexpr const char* ROW_TEMPLATE = "SpecialMarketItem";

    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, info, emptyLabel, remainTime;
    std::vector<engine::Ref<SpecialMarketItem>> rows;

    void Show() override;
    void UpdateTimeInfo();
    void AddItem();
    void ResetView();
    void ResetGrid();

    static void RegisterTemplate();  // the window and its row

protected:
    void FixedUpdate() override;
};
