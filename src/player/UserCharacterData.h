#pragma once
// The hero roster: the whole catalogue built in code (every hero, bought or not, with its price grade,
// default stats and five skills), the filtered and sorted lists the windows and formations use, and the
// roster save part. Filtered lists are fresh each call and hold the roster's own records.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "player/UserCharacterInfo.h"
#include "server/iWWWResult.h"

class UserData;

class UserCharacterData : public iWWWResult {
public:
    // Base values of the four whole-number stats; the other ten entries are 0 and never read.
    static inline std::array<float, UserCharacterInfo::STAT_COUNT> baseStat{};

    std::vector<UserCharacterInfo::Ptr> characterList;  // the roster, in price-grade order
    UserData* userData = nullptr;

    UserCharacterData() = default;  // an empty roster without owner or catalogue
    explicit UserCharacterData(UserData* owner);
    UserCharacterData(const UserCharacterData&) = delete;
    UserCharacterData& operator=(const UserCharacterData&) = delete;

    void OnResult(eServerAPIType, eServerResult, const std::any&) override {}

    static void SetDefaultStat(UserCharacterInfo& character);
    void SetSkill(UserCharacterInfo& character);

    std::vector<UserCharacterInfo*> GetCharacterList() const;  // the roster, in roster order
    UserCharacterInfo* GetHero(eUnitID unitID) const;
    std::vector<UserCharacterInfo*> GetAllocatedCharacterList(int index) const;
    bool IsAllocatedHero(const UserCharacterInfo* hero) const;
    std::vector<UserCharacterInfo*> GetAllCharacterList() const;
    std::vector<UserCharacterInfo*> GetAllCharacterList(eUnitJob unitJob) const;
    std::vector<UserCharacterInfo*> GetPurchasedCharacterList(bool sort, int teamFormationIndex) const;
    std::vector<UserCharacterInfo*> GetPurchasedCharacterList() const;
    std::vector<UserCharacterInfo*> GetAllPurchasedCharacterList(bool sort) const;
    std::vector<UserCharacterInfo*> GetAllPurchasedCharacterListForCharacterInventory(bool sort,
                                                                                    bool excludeIslandHero) const;
    std::vector<UserCharacterInfo*> GetPurchasedCharacterListOrderByGrade(int teamFormationIndex) const;
    float GetItemSpecialAbilityRate(eItemSpecialAbility ability, int formationIndex) const;
    void ResetIslandPosition();

    // ---- save part
    std::string ToJson();
    // Lays a saved roster over this one. A text that is not a well-formed roster changes nothing and
    // answers false with the reason in *error; an empty text changes nothing and answers true.
    bool SetData(UserData* owner, std::string_view data, std::string* error = nullptr);
};
