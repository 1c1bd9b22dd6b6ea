/*
 * Replies carry no identity here: each one settles the oldest pending save, so they must arrive in
 * sending order.
 */
#include "guild/battle/GuildFormationSave.h"

void GuildFormationSave::Sent(std::vector<int>& live, const std::vector<int>& position) {
    live = position;
    pending_.push_back(position);
}

bool GuildFormationSave::Answered(std::vector<int>& live, bool accepted) {
    if (pending_.empty()) return false;  // no save of ours
    if (accepted) server_ = pending_.front();
    pending_.pop_front();
    if (accepted) return false;
    // With A on the server and B, C pending, refusing B leaves C live; refusing C too restores A.
    live = pending_.empty() ? server_ : pending_.back();
    return true;
}

void GuildFormationSave::Arrived(std::vector<int>& live, const std::vector<int>& serverPosition) {
    server_ = serverPosition;
    live = pending_.empty() ? server_ : pending_.back();
}
