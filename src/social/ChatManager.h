#pragma once
// The chat panel lives with the other chat parts.
#include "social/chat/ChatManager.h"
