#pragma once
// The island map of the world map: six island buttons over a sea with drifting clouds, and the player's
// season status around them (the two ticket counts, the daily ticket reset, participation, shield and
// storage times, the own profile, the defence log and the storage). It holds the one operation that
// changes the participation, which the participation windows call.
//
// The landed callers (the player state on every ticket change, the heartbeat, the season data, the storage,
// the hero windows) reach the scene's screen through the static operations; without a screen they do nothing
// but open their window.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets
class PoolingObjectInfo;
class WorldMapIslandCloudItem;

class WorldMapIsland : public SingletonMono_Destroyable<WorldMapIsland>, public iMessageBox {
public:
    static constexpr int MAX_CLOUD_COUNT = 10;
    static constexpr int ISLAND_COUNT = 6;

    // ---- scene parts (made under this object)
    engine::Ref<engine::GameObject> cloudContainer;  // active in the hierarchy: the island screen is visible
    engine::Ref<widgets::Sprite> ticketResetProgress;  // share of the day left until the ticket reset
    engine::Ref<widgets::Label> ticketResetRemainTime;
    engine::Ref<engine::GameObject> effect;  // while the player takes part
    std::array<engine::Ref<widgets::Sprite>, 2> ticketIcon;  // battle, participation cancel
    std::array<engine::Ref<widgets::Label>, 2> ticketLabel;
    engine::Ref<widgets::Sprite> participantIcon;  // the participation button's sprite
    engine::Ref<widgets::Button> participantButton;
    engine::Ref<widgets::Label> seasonInfo;
    engine::Ref<widgets::Label> storageRemainTime;
    engine::Ref<engine::GameObject> storageEffect;
    engine::Ref<engine::GameObject> storageNewIcon;
    engine::Ref<widgets::Label> shieldRemainTime;
    engine::Ref<engine::GameObject> shieldEffect;
    std::array<engine::Ref<widgets::Button>, ISLAND_COUNT> islandButtons;  // level index + 1

    // ---- state
    float sumTime = 0;           // towards the next cloud
    float sumTimeForUpdate = 0;  // towards the next refresh
    float needToTime = 0;        // seconds until the next cloud
    std::vector<engine::Ref<WorldMapIslandCloudItem>> cloudList;

    // The screen under `parent` (the world map's island map).
    static WorldMapIsland* Create(engine::GameObject* parent);
    static WorldMapIsland* Current() { return live_.get(); }  // never creates the screen
    // The map's screen once it is built (it waits under the hidden island map, where the singleton's search
    // does not look), else the singleton's own.
    static WorldMapIsland* Instance() {
        if (WorldMapIsland* screen = live_.get()) return screen;
        return SingletonMono_Destroyable::Instance();
    }

    void Init();  // once, from the world map's set-up

    // ---- what the landed callers use (each acts on the scene's screen when there is one)
    static void UpdateAll();
    static void UpdateTicketLabel();
    static void SetShowStorageNew();
    // Opens the window NeedIslandParticipantTicket, which spends a cancel ticket to leave the season.
    static void CancelParticipant();
    // Applies the server's answer to a participation request: a cancellation spends the cancel ticket and
    // restarts the storage clock; the player is told, the season asked again and the hero lists refreshed.
    static void DoSetParticipant(bool participant, bool usedPurchasedTicket);

    // ---- refresh steps
    void UpdateTicketResetProgress();
    void UpdateParticipantStatus();
    void UpdateSeasonInfo();
    void UpdateParticipantIcon();
    void UpdateStoreage();
    void UpdateShieldLabel();
    void RefreshTicketLabels();

    // The OK box text of a ticket kind: its name, use and the free, bought and total counts.
    static std::string GetTicketText(bool battle, int freeCount, int boughtCount, int total);

    // ---- buttons
    void OnClick_Help();
    void OnClick_MyInfo();
    void OnClick_Participant();
    void OnClick_Ticket();
    void OnClick_BattleLog();
    void OnClick_Storage();
    void OnClick_BattleTicketInfo();
    void OnClick_ShieldInfo();
    void OnClick_ParticipantTicketInfo();

    // ---- clouds
    void CreateCloud();
    void InitCloud();
    void DoRemoveCloud(WorldMapIslandCloudItem* cloud);
    bool IsNearOtherCloud(const WorldMapIslandCloudItem* cloud, float x, float y) const;

    // Every window opened from here locks the map's drag for a second when it closes.
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

protected:
    void OnAttached() override;
    void FixedUpdate() override;

private:
    bool CanTouch() const;  // initialised game, no window open, storage closed
    void OpenOKBox(const std::string& text);
    static inline engine::Ref<WorldMapIsland> live_;
};

// One cloud drifting right over the island sea; back to the pool once past x 500.
class WorldMapIslandCloudItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "WorldMapIslandCloudItem";

    engine::Ref<widgets::Sprite> sprite;
    std::shared_ptr<PoolingObjectInfo> poi;
    bool isEnable = false;
    float velocity = 0;  // units per second
    engine::Ref<WorldMapIsland> owner;

    void Init(std::shared_ptr<PoolingObjectInfo> poi, WorldMapIsland* owner);
    engine::Vector3 GetRandomPos() const;
    void DoRemove();

    static void RegisterTemplate();

protected:
    void FixedUpdate() override;
};

// One of the six island buttons: opens that level's information window.
class WorldMapIslandItem : public engine::Behaviour, public iMessageBox {
public:
    int index = 0;  // island level index + 1

    void OnClick_Island();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
