#pragma once
// What a request type's form builder is handed and fills: the request, the fields in posting order, the
// pool key and the page. Each request table row names its builder; a family with forms of its own keeps
// one builder beside its records, every other type takes BuildCommonForm.
#include <cstdint>
#include <string>
#include <vector>

#include "server/WWWField.h"
#include "server/eServerAPIType.h"

class WWWManager;

struct WWWFormBuild {
    WWWFormBuild(WWWManager& manager, eServerAPIType type, const std::string& data, bool body)
        : www(manager), apiType(type), jsonData(data), withBody(body) {}

    WWWManager& www;
    eServerAPIType apiType;
    const std::string& jsonData;
    bool withBody = false;
    std::vector<WWWField> fields;
    int32_t key = 0;         // the pool key: preset to the hash of jsonData (0 without a body or on a fresh row)
    std::string url;         // preset to the game-server page
    int64_t saveRecord = 0;  // SaveUserData: the number of the record it carries
    std::string keptRecord;  // SaveUserData: the device's copy of it until it is stored (UnsentSaveClass)

    void Add(const std::string& name, const std::string& value);        // packed on the way
    void AddPlain(const std::string& name, const std::string& value);   // sent as it stands
    void AddPacked(const std::string& name, const std::string& value);  // already packed
    void AddMode();                                                      // "Mode" = the type's number
    // "Mode", "Server", "Slot" and, when asked, "UserNo", from the account of this moment.
    void AddCommonFields(bool withUserNo = true);
};

using WWWFormBuilder = void (*)(WWWFormBuild&);

// The common fields, then "Data" when the request has a body.
void BuildCommonForm(WWWFormBuild& build);
// The common form, then "UserID" (the device identifier): the types that read or change the player's own
// account on the server without naming the device in their body.
void BuildOwnAccountForm(WWWFormBuild& build);
// The families whose types post forms of their own.
void BuildStartupForm(WWWFormBuild& build);
void BuildEventForm(WWWFormBuild& build);
void BuildGuildForm(WWWFormBuild& build);
void BuildIslandForm(WWWFormBuild& build);
