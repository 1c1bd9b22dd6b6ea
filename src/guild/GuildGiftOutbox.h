#pragma once
// The guild gifts the server has not confirmed yet. A gift is kept in the settings store (per server key)
// before it is sent, and sent again, naming its purchase, until the server answers OK, also in later runs:
// the guild record's refresh (at the load and every 120 s) calls SendPending. The server shares a purchase
// once, so a gift sent twice is delivered once.
//
//   GuildGiftOutbox::Instance()->Send(request, this);  // this window also gets the reply of this send
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "server/IslandStoreRequests.h"
#include "server/iWWWResult.h"

class GuildGiftOutbox : public SingletonMono<GuildGiftOutbox> {
public:
    // Keeps the gift (replacing a kept one of the same purchase) and sends it unless it is under way.
    void Send(const RequestSendGuildGiftClass& request, iWWWResult* listener = nullptr);
    void SendPending();  // every kept gift that is not under way
    std::vector<RequestSendGuildGiftClass> GetPending() const;  // as stored, oldest first
    bool IsSending() const { return !underWay.empty(); }
    static std::string GetKey();  // "GuildGiftOutbox" with the server key

private:
    // One send of one purchase's gift; forgets itself when the reply is in.
    struct Attempt : iWWWResult {
        engine::Ref<GuildGiftOutbox> owner;
        int billingNo = 0;
        iWWWResult* listener = nullptr;
        std::weak_ptr<const void> listenerLife;
        void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    };

    void Store(const std::vector<RequestSendGuildGiftClass>& pending) const;
    void Confirm(int billingNo);  // the server has it: no longer kept
    void StartSend(const RequestSendGuildGiftClass& request, iWWWResult* listener);

    std::map<int, std::unique_ptr<Attempt>> underWay;  // by billing number
};
