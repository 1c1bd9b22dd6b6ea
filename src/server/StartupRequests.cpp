/*
 * Fills the form of the start-up, account and save requests, one case per type. Some cases post
 * the JSON text handed over in build.jsonData; others read DataManager, Global or the settings
 * while the form is built, so those values must be set before the request is made. A fresh save
 * also takes a number from a counter shared through build.www, by which SystemPopupManager later
 * tells whether newly arrived mails have been stored. The ToJson methods turn the request records
 * into text through the codec.
 */
#include "server/StartupRequests.h"

#include "codec/Json.h"
#include "core/ExtensionMethods.h"
#include "core/Global.h"
#include "core/LoadSceneManager.h"
#include "engine/Settings.h"
#include "player/DataManager.h"
#include "player/UnsentSave.h"
#include "player/UserData.h"
#include "server/WWWFormBuild.h"
#include "server/WWWManager.h"

void BuildStartupForm(WWWFormBuild& build) {
    using T = eServerAPIType;
    auto number = [](int64_t n) { return std::to_string(n); };
    switch (build.apiType) {
        case T::GetNewAppURL: {
            RequestNewAppURLClass request;
            request.package = Global::PACKAGE;
            request.clientOS = eSystemOS::Android;
            build.AddMode();
            build.Add("Data", request.ToJson());
            return;
        }
        case T::CheckConnect:
            build.AddCommonFields(false);
            build.Add("Data", build.jsonData);
            return;
        case T::GetVersion: {
            // This changes the shared version object, not just the request: SystemPopupManager
            // compares the same object with the server's versions.
            Global::CLIENT_VERSION.clientOS = eSystemOS::Android;
            RequestVersionClass request;
            request.package = Global::PACKAGE;
            request.requestScene = LoadSceneManager::Instance()->sceneToLoad;
            request.userID = DataManager::GetUserID();
            request.clientOS = eSystemOS::Android;
            build.AddMode();
            build.Add("Data", request.ToJson());
            return;
        }
        case T::GetServerTime: build.AddMode(); return;
        case T::LoadUserData:
            build.AddMode();
            build.Add("Request", "");
            build.Add("Server", number(DataManager::server));
            build.Add("Slot", number(DataManager::slot));
            build.Add("Data", build.jsonData);
            return;
        case T::SaveUserData: {
            UnsentSaveClass kept;
            if (build.withBody) {
                // A record an earlier launch kept on the device, posted again under its own account fields.
                if (!codec::FromJsonText(build.jsonData, kept)) return;
                build.AddMode();
                // The account fields come from the record, not from DataManager, whose server and
                // slot may have changed since it was kept.
                build.Add("Server", number(kept.server));
                build.Add("Slot", number(kept.slot));
                build.Add("UserNo", number(kept.userNo));
                build.AddPacked("Data", kept.data);
                return;
            }
            // The state at the moment of the call, packed exactly once.
            kept = UnsentSave::Take();
            // With 7 records taken so far, this one becomes number 8. Posting a kept record again
            // does not raise the counter.
            build.saveRecord = ++build.www.saveRecordsTaken;
            build.AddCommonFields();
            build.AddPacked("Data", kept.data);
            // Holds the account fields as well as the data, in the JSON form that the branch above
            // reads back.
            build.keptRecord = codec::ToJsonText(kept);
            return;
        }
        case T::GetServerAccountList:
            build.AddMode();
            build.Add("UserID", DataManager::GetUserID());
            return;
        case T::GetMainServerURL:
            build.AddPlain("MainServer", number(engine::Settings::GetInt("MainServer", 0)));
            build.AddPlain("UserID", DataManager::GetUserID());
            build.AddPlain("CafeServerVersion", number(WWWManager::CAFE_SERVER_VERSION));
            return;
        case T::GetServerList:
            build.AddPlain("Mode", "GetServerListV5");
            build.AddPlain("UserID", DataManager::GetUserID());
            build.AddPlain("CafeServerVersion", number(WWWManager::CAFE_SERVER_VERSION));
            return;
        case T::GetInitServerTime:
            build.AddPlain("Mode", "GetInitServerTime");
            return;
        // Types without a case of their own get the common form.
        default: BuildCommonForm(build); return;
    }
}

std::string RequestNewAppURLClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestCheckConnectClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestVersionClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestUserDataClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestAccountListClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestChangeDeviceClass::ToJson() const { return codec::ToJsonText(*this); }
