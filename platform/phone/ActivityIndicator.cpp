/*
 * Holds the indicator's style and visibility in two plain globals, with no lock. Starts do not
 * nest: after two Start calls, one Stop hides it.
 */
#include "phone/ActivityIndicator.h"

namespace phone {
namespace {
IndicatorStyle g_style = IndicatorStyle::Large;
bool g_shown = false;
}  // namespace

void ActivityIndicator::SetStyle(IndicatorStyle style) { g_style = style; }
IndicatorStyle ActivityIndicator::Style() { return g_style; }
void ActivityIndicator::Start() { g_shown = true; }
void ActivityIndicator::Stop() { g_shown = false; }
bool ActivityIndicator::IsShown() { return g_shown; }
void ActivityIndicator::Reset() {
    g_style = IndicatorStyle::Large;
    g_shown = false;
}

}  // namespace phone
