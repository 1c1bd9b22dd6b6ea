#pragma once
// Outcome of one server request as its receiver sees it. NONE is never produced by the request layer:
// callers use it for "no result yet".
#include "codec/Enum.h"

#define SERVER_RESULT_LIST(X) X(OK, 0) X(NotFound, 1) X(ERROR, 2) X(NONE, 3)
CODEC_ENUM(eServerResult, int, SERVER_RESULT_LIST)
