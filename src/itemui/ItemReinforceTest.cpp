/*
 * Runs a batch of trial draws at a given rate and shows the share of successes beside that rate.
 * Show puts up the rate and clears old rows, then a delayed AddItem draws, adds one row per trial
 * and rewrites the info text with the result.
 */
#include "itemui/ItemReinforceTest.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "itemui/ItemReinforceTestItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void ItemReinforceTest::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ItemReinforceTest",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "ItemReinforceTest");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<ItemReinforceTest>();
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->list = P::MakeList(body, "ScrollView", 1);
        return go;
    });
}

bool ItemReinforceTest::Draw(int rate) { return engine::Random::Range(0, 101) <= rate; }

void ItemReinforceTest::Show(int rate) {
    successRate = rate;
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("강화 성공 확률 테스트"));
    P::SetText(info, Format::Str("* {0}: {1}%", Locale::Text("현재 테스트 강화 확률"), successRate));
    list.SetDepthAbove(gameObject());
    list.Clear();
    // A call still pending from an earlier Show is dropped first; otherwise two batches could fill
    // the list with 200 rows.
    CancelInvoke("AddItem");
    engine::Ref<ItemReinforceTest> self(this);
    Invoke("AddItem", 0.1f, [self] {
        if (ItemReinforceTest* s = self.get()) s->AddItem();
    });
}

void ItemReinforceTest::AddItem() {
    ItemReinforceTestItem::RegisterTemplate();
    successCount = 0;
    for (int n = 1; n <= ROW_COUNT; ++n) {
        const bool success = Draw(successRate);
        // The trial is counted before its row is made, so the share stays right even if a row
        // cannot be created.
        if (success) ++successCount;
        engine::GameObject* go = P::MakeRow(list, ItemReinforceTestItem::TEMPLATE_NAME);
        if (auto* row = go ? go->GetComponent<ItemReinforceTestItem>() : nullptr) row->Init(n, success);
    }
    // Multiplying before dividing keeps the integer result: 37 * 100 / 100 is 37, while 37 / 100
    // would already be 0.
    P::SetText(info, Format::Str("* {0}: {1}%\r\n* {2}: {3}%", Locale::Text("현재 테스트 강화 확률"), successRate,
                                 Locale::Text("테스트 결과 강화 확률"), successCount * 100 / ROW_COUNT));
    list.ResetView({0, -172, 0}, {0, -206.1f});
}
