/*
 * Keeps one global string; a reference from GetText shows later SetText and Reset changes.
 */
#include "phone/Clipboard.h"

namespace phone {
namespace {
std::string g_text;
}

void Clipboard::SetText(std::string_view text) { g_text.assign(text); }
const std::string& Clipboard::GetText() { return g_text; }
void Clipboard::Reset() { g_text.clear(); }

}  // namespace phone
