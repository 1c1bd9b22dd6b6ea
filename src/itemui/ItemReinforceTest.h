#pragma once
// The rate test window ("강화 성공 확률 테스트", window ItemReinforceTest): 100 trial draws at the current
// rate and the share that succeeded. It changes nothing.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class ItemReinforceTest : public engine::Behaviour, public iWindowShow<int> {
public:
    static constexpr int ROW_COUNT = 100;

    int successRate = 0;
    int successCount = 0;  // of the last 100 rows
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, info;

    void Show(int successRate) override;
    void AddItem();

    // The test's own draw, kept as the game has it: 0 to 100 inclusive, a success when not above the rate.
    static bool Draw(int successRate);
    static void RegisterTemplate();  // "Prefabs/MessageBox/ItemReinforceTest"
};
