/*
 * Runs two timers in FixedUpdate, one that requests the event feed and one that shows queued
 * entries. OnResult puts new entries both in the display queue and in a list of everything
 * received, which keeps later replies from queuing them again. ShowUserEvent takes the oldest
 * entry, has GetMessage turn it into text and shows it as a toast.
 */
#include "social/EventManager.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battlemenu/DungeonInfo.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "engine/Time.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/SystemPopupManager.h"
#include "server/WWWManager.h"
#include "social/chat/ChatText.h"
#include "ui/SystemUtil.h"
#include "ui/Toast.h"

void EventManager::FixedUpdate() {
    if (!GameManager::inited || SystemPopupManager::isShow || SystemUtil::IsPowerSavingMode()) return;
    const float dt = engine::Time::deltaTime();
    // The sum starts at 0, so the first request waits a full 30 s of active time; paused ticks
    // return above and add nothing.
    if (sumTime < DELAY_CHECK_EVENT_TIME) {
        sumTime += dt;
    } else {
        sumTime = 0;
        // When the device is offline, OnResult runs with ERROR inside this call and returns at its
        // first test; the next try comes one period later.
        WWWManager::Instance()->CallServerAPI(this, eServerAPIType::GetEventList);
    }
    // With an empty queue the display timer stands still. It was set to 0 when the last entry was
    // shown, so the next arrival waits the full 5 s.
    if (userEventList.empty()) return;
    if (sumTimeForShowEventTime < SHOW_EVENT_TIME) {
        sumTimeForShowEventTime += dt;
    } else {
        sumTimeForShowEventTime = 0;
        ShowUserEvent();
    }
}

void EventManager::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::GetEventList || result != eServerResult::OK) return;
    const auto* reply = WWWRecord<EventDataClass>(data);
    if (!reply) return;
    const int own = DataManager::Instance()->GetUserNo();
    for (const EventInfoClass& entry : reply->eventInfoList) {
        const bool seen = std::any_of(receivedUserEventList.begin(), receivedUserEventList.end(),
                                      [&](const EventInfoClass& e) { return e.eventNo == entry.eventNo || entry.userNo == own; });
        if (seen) continue;
        userEventList.push_back(entry);
        // Recorded inside the loop, so a number that occurs twice in one reply is queued once.
        receivedUserEventList.push_back(entry);
    }
}

std::optional<std::string> EventManager::GetMessage(const EventInfoClass& info) {
    const std::string nickname = ChatText::NoMarkup(info.userNickName);
    // Without a catalogue item there is no name, and the cases that need one then give no message
    // at all.
    auto itemName = [&]() -> std::optional<std::string> {
        // The id's catalogue item with the entry's quality: an event may name a quality the catalogue lacks.
        ItemInfo::Ptr item = ItemData::Instance()->GetItem(info.itemID);
        if (!item) return std::nullopt;
        item->itemQuality = info.itemQuality;
        item->SetData();
        std::string name = item->GetItemNameBBCode(false);
        if (item->IsRune()) name = Format::Str("{0}({1})", name, item->GetRuneStatString());
        return name;
    };
    switch (info.eventType) {
        case eEventType::Reinforce: {
            auto name = itemName();
            if (!name) return std::nullopt;
            // The feed value is one below the level shown: 9 reads as 10. Any result other than
            // ReinforceFail, None included, is worded as a success.
            return Format::Str(Locale::Text("[u]{0}[/u]님이 {1} {2} 강화에 {3} 했습니다"), nickname, *name,
                               info.eventValue + 1,
                               info.eventResult == eEventResult::ReinforceFail ? Locale::Text("실패") : Locale::Text("성공"));
        }
        case eEventType::StageClear:
            return Format::Str(Locale::Text("[u]{0}[/u]님이 {1} 스테이지를 클리어 했습니다."), nickname,
                               ExtensionMethods::ToNumberFormat(info.eventValue));
        case eEventType::ItemGet: {
            auto name = itemName();
            if (!name) return std::nullopt;
            return Format::Str(Locale::Text("[u]{0}[/u]님이 {1}를 획득했습니다."), nickname, *name);
        }
        case eEventType::Rebirth:
            return Format::Str(Locale::Text("[u]{0}[/u]님이 {1} 스테이지에서 환생했습니다."), nickname,
                               ExtensionMethods::ToNumberFormat(info.eventValue));
        case eEventType::Dungeon:
            // For a dungeon entry itemID carries the dungeon type and not an item, so itemName is
            // not used here.
            return Format::Str(Locale::Text("[u]{0}[/u]님이 {1}({2}) {3}레벨을 클리어 했습니다."), nickname,
                               Locale::Text("던전"),
                               DungeonInfo::GetDungeonName(static_cast<eDungeonType>(static_cast<int>(info.itemID))),
                               ExtensionMethods::ToNumberFormat(info.eventValue));
        case eEventType::WorldMapDungeon: {
            const UserData* user = DataManager::Instance()->userData.get();
            // Without user data the name stays empty and the message is still built, with nothing
            // between its brackets.
            const std::string monster = user ? user->worldMapDungeonData.GetRepresentationUnitName(info.eventValue) : "";
            return Format::Str(Locale::Text("[u]{0}[/u]님이 {1} {2}레벨({3})을 클리어 했습니다. ({4}:{5})"), nickname,
                               Locale::Text("월드맵 던전"), ExtensionMethods::ToNumberFormat(info.eventValue), monster,
                               Locale::Text("멤버"), ChatText::NoMarkup(info.addData));
        }
        default: return std::nullopt;
    }
}

void EventManager::ShowUserEvent() {
    if (userEventList.empty()) return;
    // Copied, because pop_front destroys the element a reference would point to.
    const EventInfoClass entry = userEventList.front();
    userEventList.pop_front();
    // The player's own entry can be queued while receivedUserEventList is still empty, as any_of
    // is false on an empty list. It is dropped here and uses up its turn, as does an entry without
    // a text.
    if (entry.userNo == DataManager::Instance()->GetUserNo()) return;
    if (auto text = GetMessage(entry)) Toast::Show(eToastType::EventMessage, *text, entry.userNo, 2.3f);
}
