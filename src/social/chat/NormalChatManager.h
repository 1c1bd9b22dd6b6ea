#pragma once
// Normal chat: one cache per language channel, asked for with the newest number it holds. A reply lands
// in its own channel's cache; the panel gets it only while it shows that channel and language.
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "server/ChatRecords.h"
#include "server/iWWWResult.h"

struct RequestChatListInfo {
    int lastChatNo = 0;
    std::vector<ChatInfo> chatList;  // arrival order
};

class NormalChatManager : public SingletonMono<NormalChatManager>, public iWWWResult {
public:
    std::map<std::string, RequestChatListInfo> dictRequestChatList;  // by channel code

    void Init() {}
    void UpdateChatList();
    const std::vector<ChatInfo>* GetChatList(const std::string& lang) const;
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
};

// Drops the blocked senders' lines, newest first; shared by both fetchers.
void RemoveBlockedSenders(std::vector<ChatInfo>& list);
