#include "server/WWWFormBuild.h"

#include "player/DataManager.h"
#include "server/WWWManager.h"

namespace {
std::string Number(int64_t n) { return std::to_string(n); }
}  // namespace

void WWWFormBuild::Add(const std::string& name, const std::string& value) { WWWManager::AddField(fields, name, value); }
void WWWFormBuild::AddPlain(const std::string& name, const std::string& value) {
    WWWManager::AddNormalField(fields, name, value);
}
void WWWFormBuild::AddPacked(const std::string& name, const std::string& value) {
    WWWManager::AddFieldZippedData(fields, name, value);
}
void WWWFormBuild::AddMode() { Add("Mode", Number(static_cast<int>(apiType))); }

void WWWFormBuild::AddCommonFields(bool withUserNo) {
    AddMode();
    Add("Server", Number(DataManager::server));
    Add("Slot", Number(DataManager::slot));
    if (withUserNo) Add("UserNo", Number(DataManager::Instance()->GetUserNo()));
}

void BuildCommonForm(WWWFormBuild& build) {
    build.AddCommonFields();
    if (build.withBody) build.Add("Data", build.jsonData);
}

void BuildOwnAccountForm(WWWFormBuild& build) {
    // These read or change the player's own account and their body (if any) does not name the device, so
    // the device id goes last in a field of its own: without it the server could not tell the owner from
    // anyone who knows the user number.
    BuildCommonForm(build);
    build.Add("UserID", DataManager::GetUserID());
}
