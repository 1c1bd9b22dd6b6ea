/*
 * Keeps one JSON text per account slot in the engine settings and turns it back into a save record
 * when asked. Take packs the current player state, Keep stores it, and Acknowledged or Forget
 * deletes it. Find checks the stored text and Record unpacks it. The settings key is built from
 * the server and slot chosen at the moment of the call, so these must not change between keeping a
 * copy and clearing it.
 */
#include "player/UnsentSave.h"

#include "codec/Json.h"
#include "core/ExtensionMethods.h"
#include "core/ExtensionMethodsZip.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "battle/GameManager.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/SaveDataClass.h"

namespace UnsentSave {

std::string Key() {
    return Util::GetServerKey() + "UnsentSave" + std::to_string(DataManager::server) + "_" + std::to_string(DataManager::slot);
}

UnsentSaveClass Take() {
    DataManager* data = DataManager::Instance();
    UnsentSaveClass kept;
    kept.server = DataManager::server;
    kept.slot = DataManager::slot;
    kept.userNo = data->GetUserNo();
    // The whole record with every upload: the quick deflate level (any valid member reads the same).
    kept.data = ExtensionMethods::ToZipQuick(data->userData ? data->userData->saveData.ToJson() : std::string("{}"));
    return kept;
}

void Keep(const std::string& keptText) { engine::Settings::SetString(Key(), keptText); }

void KeepState() {
    const UserData* user = DataManager::Instance()->userData.get();
    // Without this test, Take would pack an empty or half-loaded record and Keep would overwrite a
    // good copy with it.
    if (!user || user->initLoadUserDataResult != eLoadingDataResult::Done || !GameManager::inited) return;
    Keep(codec::ToJsonText(Take()));
}

void Acknowledged(const std::string& sentText) {
    const std::string key = Key();
    // The whole texts are compared, so the caller must pass the very text it gave to Keep; one
    // built by a second Take may differ and leave the copy in place.
    if (engine::Settings::GetString(key) == sentText) engine::Settings::DeleteKey(key);
}

void Forget() { engine::Settings::DeleteKey(Key()); }

std::optional<std::string> Find() {
    const std::string key = Key();
    if (!engine::Settings::HasKey(key)) return std::nullopt;
    std::string text = engine::Settings::GetString(key);
    UnsentSaveClass kept;
    // A rejected text is not deleted; it stays under the key until the next Keep or delete.
    if (!codec::FromJsonText(text, kept) || kept.server != DataManager::server || kept.slot != DataManager::slot ||
        kept.userNo == 0 || kept.data.empty())
        return std::nullopt;
    return text;
}

std::optional<SaveDataClass> Record(const std::string& keptText) {
    UnsentSaveClass kept;
    if (!codec::FromJsonText(keptText, kept)) return std::nullopt;
    std::optional<std::string> json = ExtensionMethods::ToUnZip(kept.data);
    SaveDataClass record;
    if (!json || !codec::FromJsonText(*json, record)) return std::nullopt;
    return record;
}

}  // namespace UnsentSave
