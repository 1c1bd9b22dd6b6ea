#pragma once
// The device's copy of the newest save record until the server has acknowledged it: taken with each
// upload, dropped by the answer that stores it, and otherwise sent again before the next launch loads the
// server's older record. One per account slot on a main server, in the durable settings store.
#include <optional>
#include <string>

#include "codec/Record.h"

struct SaveDataClass;

// What the upload posted: its account fields and the packed record ("Data").
struct UnsentSaveClass {
    int server = 0;
    int slot = 0;
    int userNo = 0;
    std::string data;
    CODEC_RECORD(UnsentSaveClass, server, slot, userNo, data)
};

namespace UnsentSave {

// The key of the account slot chosen now ("Server{main}{device}UnsentSave{server}_{slot}").
std::string Key();
// The player's record as an upload takes it now, with the account fields of the chosen slot.
UnsentSaveClass Take();
// Keeps the record text (the JSON of an UnsentSaveClass) of the upload just taken.
void Keep(const std::string& keptText);
// Keeps the state now without an upload, for a last save that may not start (a system popup is open);
// nothing when the player's record has not been loaded.
void KeepState();
// The answer that stored `sentText`: the copy goes unless a newer record has replaced it since.
void Acknowledged(const std::string& sentText);
void Forget();
// The kept text of the chosen slot, when it is readable and names the chosen server and slot.
std::optional<std::string> Find();
// The record a kept text carries; none when it cannot be read.
std::optional<SaveDataClass> Record(const std::string& keptText);

}  // namespace UnsentSave
