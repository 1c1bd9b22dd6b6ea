#pragma once
// One event-bar message: the finished text (localised and formatted by its caller) and the player it is
// about; a touch on the bar opens that player's information.
#include <string>

struct EventMessage {
    int userNo = 0;
    std::string message;
};
