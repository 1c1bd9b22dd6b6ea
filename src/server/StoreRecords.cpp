/*
 * Turns three store records into JSON text, with the fields their CODEC_RECORD lines list.
 */
#include "server/StoreRecords.h"

#include "codec/Json.h"

std::string RestorePurchaseClass::ToJson() const { return codec::ToJsonText(*this); }
std::string UpdatePriceDataClass::ToJson() const { return codec::ToJsonText(*this); }
std::string SetSendDailyPackageInfo::ToJson() const { return codec::ToJsonText(*this); }
