#pragma once
// The save record's writer and reader. The record carries one text per data part; writing fills all 21 from
// the player's own state, reading hands each text to its part in a fixed order.
#include <string>
#include <vector>

#include "server/SaveDataClass.h"

class UserData;

class SaveData : public SaveDataClass {
public:
    // The record of the data manager's player state as JSON text (its device identifier stamped into the
    // profile first); "{}" while there is no player state.
    std::string ToJson();
    // The record of `userData`, members in the save's order.
    std::string ToJson(UserData& userData);

    // Applies a received record to `userData`: profile, heroes and runes, and with getFullData every other
    // part. A part whose text is there but cannot be read keeps what it held; its member name is added to
    // `badParts` (when given). True when every part could be read.
    static bool JsonToData(UserData& userData, const SaveDataClass& receivedData, bool getFullData,
                           std::vector<std::string>* badParts = nullptr);
};
