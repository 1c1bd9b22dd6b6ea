/*
 * Encodes a storage box or the special market record as JSON text.
 */
#include "server/SaveRecords.h"

#include "codec/Json.h"

std::string UserMaterialStorageInfoClass::ToJson() const { return codec::ToJsonText(*this); }
std::string SpecialMarketDataClass::ToJson() const { return codec::ToJsonText(*this); }
