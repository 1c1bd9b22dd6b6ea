#include "battlemenu/PvPUI.h"

#include "core/UtilKeys.h"
#include "engine/Settings.h"

void PvPUI::ShowTab(int index) {
    tabIndex = index;
    // The guild war tab also marks the battle data as opened from the battle menu, once the guild has it.
    engine::Settings::SetInt(Util::GetServerKey() + "PvPTabIndex", index);
}
