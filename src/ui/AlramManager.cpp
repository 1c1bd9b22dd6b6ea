/*
 * Records the request in showNew even when no listed icon can show the mark.
 */
#include "ui/AlramManager.h"

void AlramManager::SetShowNew(eAlramType alramType) {
    const int kind = static_cast<int>(alramType);
    // Kinds outside 0 and 1 would write past the array.
    if (kind >= 0 && kind < 2) showNew[kind] = true;
    for (auto& ref : Instance()->alramList) {
        AlramIcon* icon = ref.get();
        if (icon && icon->GetAlramType() == alramType) {
            icon->SetNewShow(true);
            return;
        }
    }
}
