#pragma once

#include <string>

#include "engine/Object.h"
#include "widgets/Label.h"

namespace testsupport {

// A label's text, or "<none>" for a label the window never made (an expectation then names the miss).
inline std::string Text(const engine::Ref<widgets::Label>& l) { return l ? l->text() : "<none>"; }

}  // namespace testsupport
