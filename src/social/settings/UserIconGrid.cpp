/*
 * Keeps one icon picked by unframing every living cell before framing the new one, and finds the
 * pick again by looking for the framed cell.
 */
#include "social/settings/UserIconGrid.h"

#include "social/settings/UserIconItem.h"

void UserIconGrid::ResetView() const { list.ResetView({69.06f, -97.46f, 0}, {0, 0}); }

void UserIconGrid::SetSelectIcon(UserIconItem* item) const {
    for (const auto& ref : iconList)
        if (UserIconItem* i = ref.get()) i->SetSelect(false);
    if (item) item->SetSelect(true);
}

int UserIconGrid::GetSelectedIndex() const {
    for (const auto& ref : iconList)
        if (const UserIconItem* i = ref.get(); i && i->IsSelected()) return i->GetIndex();
    return 1;
}
