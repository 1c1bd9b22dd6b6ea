/*
 * Defines the records' ToJson here, so the header needs codec/Record.h but not codec/Json.h.
 */
#include "server/AccountRecords.h"

#include "codec/Json.h"

std::string CheckAttendanceResult::ToJson() const { return codec::ToJsonText(*this); }
std::string RandomADInfoClass::ToJson() const { return codec::ToJsonText(*this); }
std::string ADLogInfoClass::ToJson() const { return codec::ToJsonText(*this); }
std::string SendGameLogClass::ToJson() const { return codec::ToJsonText(*this); }
