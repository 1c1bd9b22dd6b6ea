/*
 * Holds the stateless helpers of the battle result screens. Callers own the state: the elapsed
 * time is passed in and counted up by CountAutoClose, then read by SetCountdown, and the icon list
 * grows inside ShowRewards and is reused the next time.
 */
#include "battlemenu/ResultScreen.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "core/Locale.h"
#include "engine/Time.h"
#include "social/MailBoxAssetItem.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"

namespace ResultScreen {

std::string TitleSuffix() {
    switch (Locale::GetCurrentSupportLanguage()) {
        case eSupportLanguage::Korean: return "kr";
        case eSupportLanguage::Japanese: return "jp";
        case eSupportLanguage::ChineseSimplified: return "cn";
        default: return "en";
    }
}

void SetConfirm(const std::vector<engine::Ref<widgets::Label>>& labels) {
    for (const auto& ref : labels)
        if (widgets::Label* l = ref.get()) l->SetText(Locale::Text("확인"));
}

void SetCountdown(const std::vector<engine::Ref<widgets::Label>>& labels, float sumTime) {
    // Rounded up, so the label starts at 5 and a started second still counts: at 4.2 s, 0.8 is
    // left and it reads 1.
    const int left = static_cast<int>(std::ceil(AUTO_CLOSE_SECONDS - sumTime));
    for (const auto& ref : labels)
        if (widgets::Label* l = ref.get()) l->SetText(Format::Str("{0}({1})", Locale::Text("확인"), left));
}

bool CountAutoClose(float& sumTime) {
    // The step that reaches 5 s still returns false; the following call returns true and resets
    // the sum.
    if (sumTime < AUTO_CLOSE_SECONDS) {
        sumTime += engine::Time::deltaTime();
        return false;
    }
    sumTime = 0;
    return true;
}

void ShowRewards(engine::GameObject* grid, std::vector<engine::Ref<MailBoxAssetItem>>& icons,
                 const std::vector<AssetInfoClass>& entries) {
    // Icons left from a longer earlier list would otherwise stay visible.
    for (const auto& ref : icons)
        if (MailBoxAssetItem* icon = ref.get()) icon->gameObject()->SetActive(false);
    // The scene holds as many icons as the longest list it knew; a longer one gets more, not fewer shown.
    while (grid && icons.size() < entries.size())
        icons.emplace_back(MailBoxAssetItem::Make(grid, Format::Str("RewardItem{0}", icons.size())));
    for (size_t k = 0; k < entries.size() && k < icons.size(); ++k) {
        MailBoxAssetItem* icon = icons[k].get();
        if (!icon) continue;
        icon->gameObject()->SetActive(true);
        icon->Init(entries[k], nullptr);
    }
    if (grid)
        if (auto* layout = grid->GetComponent<widgets::Grid>()) layout->Reposition();
}

engine::Routine PopIn(engine::Ref<engine::GameObject> panel, engine::AnimationCurve curve) {
    float t = 0;
    for (;;) {
        // Clamped so the last step lands exactly on the curve's end: steps of 0.2 s give t 0.2,
        // 0.4, 0.5 and curve positions 0.4, 0.8, 1.
        t = std::clamp(t + engine::Time::deltaTime(), 0.0f, POP_IN_SECONDS);
        const float c = curve.Evaluate(t / POP_IN_SECONDS);
        if (engine::GameObject* p = panel.get()) p->transform().SetLocalScale({c, c, 1});
        co_await engine::NextFrame{};
        // Tested after the wait, so the final scale is on the panel for a frame before the routine
        // ends.
        if (t >= POP_IN_SECONDS) break;
    }
}

}  // namespace ResultScreen
