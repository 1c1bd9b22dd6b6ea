#pragma once
// The island storage: one box per hour that the player's island produced, each holding that hour's
// produce of the island's level and an expiry 7 days after its making (shown only: a box stays until
// taken or thrown away). The production clock is the profile's islandLastGetItemTime, moved one hour on
// per produced hour; an hour that finds the storage full is spent without a box. Production runs while
// the season's replies and a connection check every 30 s reach the server, and catches up the hours the
// game was closed at the first season reply, up to the end of the occupation. One part of the save record.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/IslandRecords.h"
#include "server/iWWWResult.h"

class UserData;

class IslandStorageData : public iWWWResult {
public:
    using Box = std::shared_ptr<IslandStorageInfoClass>;

    static constexpr float CHECK_CONNECT_TIME = 30.0f;  // seconds between two connection checks
    static constexpr int KEEP_DAYS = 7;                 // a box's expiry after its making

    std::vector<Box> storageInfoList;  // oldest first
    bool inited = false;               // set by the first season reply
    float sumTime = 0.0f;              // towards the next connection check
    bool canGetResource = false;       // the server answered the last check

    explicit IslandStorageData(UserData* owner) : owner_(owner) {}
    IslandStorageData(const IslandStorageData&) = delete;
    IslandStorageData& operator=(const IslandStorageData&) = delete;

    void Update();  // one unpaused fixed step
    void Init();    // once: production allowed and the due boxes made
    // Makes every box that is due: the hours after the last stamp up to now and to the end of the
    // occupation (or now while it lasts).
    void CheckAddResource();
    void AddResource(const std::string& getTime);  // the box of that hour, when there is room
    std::string GetNextTime() const;               // the last stamp plus an hour; "" before the first
    std::string GetRemainTime() const;             // the island screen's storage label
    const MyIslandInfoClass* GetMyIslandInfo() const;
    std::vector<Box> GetMyStorageList() const;  // newest first, the boxes themselves
    void RemoveItem(const Box& item);
    void SetCanGetResource(bool can) { canGetResource = can; }
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    std::string ToJson() const;
    // Appends the saved boxes in order. "" changes nothing; a text that is not an array of boxes, or holds
    // an expiry that does not read, changes nothing and answers false with the reason in *error.
    bool SetData(std::string_view data, std::string* error = nullptr);

private:
    UserData* owner_;  // the player state whose profile holds the production clock
};
