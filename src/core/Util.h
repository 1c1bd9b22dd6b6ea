#pragma once
// The class-wide utility library, split by subject.
#include "core/AssetVocabulary.h"
#include "core/UnitVocabulary.h"
#include "core/UtilFont.h"
#include "core/UtilKeys.h"
#include "core/UtilLevel.h"
#include "core/UtilNumber.h"
#include "core/UtilPanel.h"
#include "core/UtilRandom.h"
#include "core/UtilScene.h"
#include "core/UtilText.h"
#include "core/UtilTime.h"
