#pragma once
// The event ticker: every 30 s it fetches the server's public feed of notable deeds and shows the new
// entries of other players one at a time, one every 5 s, as event toasts. Nothing happens before the game
// is initialised, while a system popup is shown or in power-saving mode; the timers resume where they
// stopped. Feed values come from other players: the nickname and the free text show no markup they carry.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "server/PvPRecords.h"
#include "server/iWWWResult.h"

class EventManager : public SingletonMono_Destroyable<EventManager>, public iWWWResult {
public:
    static constexpr float DELAY_CHECK_EVENT_TIME = 30.0f;
    static constexpr float SHOW_EVENT_TIME = 5.0f;

    float sumTime = 0;
    float sumTimeForShowEventTime = 0;
    std::vector<EventInfoClass> receivedUserEventList;  // every entry of this run, for duplicates
    std::deque<EventInfoClass> userEventList;           // the display queue, oldest first

    void ShowUserEvent();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    // The toast text of an entry; none for an entry of an unknown kind or naming an item the catalogue lacks.
    static std::optional<std::string> GetMessage(const EventInfoClass& info);

protected:
    void FixedUpdate() override;
};
