#pragma once
// State of a pending load: the server clock's time request, the user-data load at start-up.
#include "codec/Enum.h"

#define LOADING_DATA_RESULT_LIST(X) X(Loading, 0) X(Done, 1) X(Error, 2)
CODEC_ENUM(eLoadingDataResult, int, LOADING_DATA_RESULT_LIST)
