#pragma once
// Part of the loading view; it has no behaviour of its own.
#include "engine/Behaviour.h"

class MainLoading : public engine::Behaviour {};
