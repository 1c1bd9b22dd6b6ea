#pragma once
// The icon atlases the overlay hands out by kind. They have one definition, in the asset vocabulary,
// so that headers of both layers can meet in one file.
#include "core/AssetVocabulary.h"
