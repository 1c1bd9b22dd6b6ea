/*
 * Holds the storage helpers that need no template parameter: taking a box's entries, reading its
 * time left and placing the top of its window.
 */
#include "worldmap/TempStorageParts.h"

#include "core/UtilReward.h"

namespace TempStorageParts {

bool TakeAssets(std::vector<AssetInfoClass>& assets, std::vector<bool>* taken, bool reverseLeftovers) {
    std::vector<AssetInfoClass> stayed;
    if (taken) taken->assign(assets.size(), false);
    for (size_t i = 0; i < assets.size(); ++i) {
        AssetInfoClass entry = assets[i];
        if (Util::AddItem(entry)) {
            if (taken) (*taken)[i] = true;
        } else {
            stayed.push_back(entry);  // holds what did not fit
        }
    }
    // Only the leftovers turn round; taken keeps the incoming order. With A, B, C and only B
    // accepted, taken is {false, true, false} and assets becomes C, A.
    if (reverseLeftovers) std::reverse(stayed.begin(), stayed.end());
    assets = std::move(stayed);
    // Also true for a box that came in empty.
    return assets.empty();
}

int64_t SecondsLeft(const std::string& remainTime) {
    return remainTime.empty() ? 0 : Util::GetDiffSec(remainTime, Util::Now());
}

}  // namespace TempStorageParts

void TempStorageParts::LayOutTop(engine::GameObject* body, const char* line) {
    namespace L = widgets::Layout;
    // A child the body lacks is skipped.
    if (engine::GameObject* title = body->FindChild("Title")) L::Place(title, {0, 560});
    if (engine::GameObject* close = body->FindChild("Close")) L::Place(close, {300, 560}, {80, 80});
    if (engine::GameObject* info = body->FindChild(line)) L::Place(info, {0, 470});
}
