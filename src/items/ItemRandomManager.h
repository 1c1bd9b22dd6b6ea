#pragma once
// ItemRandomManager: the item randomness table "Text/ItemRandom" (packed JSON, four entries per seed for
// the seeds 0..139999). Item rolls on the earlier main servers take their values from it so that every
// phone gets the same stats; a roll it cannot answer falls back to the seeded generator.
//
// The table is read and indexed on one worker thread and handed to the main thread complete: first the
// entry array (look-ups scan it), then the index by seed (one hash look-up). Until then, and for anything
// the table lacks, look-ups use Util::GetRandom. The table is class-wide so that a roll needs no scene
// object; it is written and read on the main thread only. Util::GetItemRandom (core/UtilRandom.h) is
// defined with it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "core/eSupportLanguage.h"
#include "engine/Routine.h"

struct ItemRandomInfo {
    int32_t s = 0;  // the seed
    std::string k;  // the range, "{min},{max}"
    int32_t v = 0;  // the value
};

class ItemRandomManager : public SingletonMono<ItemRandomManager> {
public:
    static constexpr int32_t SEED_COUNT = 140000;
    static constexpr int32_t ENTRIES_PER_SEED = 4;
    static constexpr const char* ASSET_PATH = "Text/ItemRandom";

    // One indexed entry: the range read from its key (keyed false when the key is no "min,max" text).
    struct Entry {
        int32_t minValue = 0;
        int32_t maxValue = 0;
        int32_t v = 0;
        bool keyed = false;
    };
    // The entries of one seed: four inline, more (odd layouts only) in a vector.
    class EntryList {
    public:
        void push_back(const Entry& e);
        size_t size() const { return count_ + more_.size(); }
        const Entry& operator[](size_t i) const { return i < count_ ? inline_[i] : more_[i - count_]; }

    private:
        Entry inline_[ENTRIES_PER_SEED];
        uint8_t count_ = 0;
        std::vector<Entry> more_;
    };

    // Seed -> its entries. The seeds 0..139999 sit in a flat array; any other key (odd layouts) in a map.
    class Dict {
    public:
        size_t size() const { return denseCount_ + sparse_.size(); }
        const EntryList* find(int32_t seed) const;
        EntryList* find(int32_t seed);
        EntryList* insert(int32_t seed);  // none when the seed already has a list
        void clear();

    private:
        std::vector<EntryList> dense_;
        std::vector<bool> present_;
        size_t denseCount_ = 0;
        std::unordered_map<int32_t, EntryList> sparse_;
    };
    using Infos = std::vector<ItemRandomInfo>;

    // ---- the table (main thread)
    static inline std::shared_ptr<const Infos> itemRandomInfos;  // whole table in file order, once read
    static inline std::shared_ptr<const Dict> dict;              // entries of each seed, once complete
    static inline bool finishedLoad = false;                     // the index is complete
    bool inited = false;  // the equipment re-application has been started

    // Starts the background load; returns at once.
    void Init();
    // The table's value for the seed and range, or the seeded generator's.
    static int GetRandom(int seed, int minValue, int maxValue);
    // Waits for the game to be initialised, then makes the heroes re-apply their equipment.
    engine::Routine coWaitingForInit();
    // The toast shown to a long-time player once the equipment was re-applied.
    static std::string GetAppliedStatsMessage(eSupportLanguage language);

    // ---- the loading steps (any thread); false with a reason on malformed input
    static bool ParseTable(std::string_view json, Infos& out, std::string* error);
    static bool BuildDict(const Infos& infos, Dict& out, std::string* error);
    // Unpacks, parses and indexes a packed table on the calling thread and publishes it (tests, tools).
    static bool LoadFromPackedText(std::string_view packed, std::string* error);
    // Forgets the table and waits for a running load (tests).
    static void ResetTable();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine coLoad();
};
