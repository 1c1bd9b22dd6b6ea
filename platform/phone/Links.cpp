/*
 * Appends each opened address to a process-wide list and logs it; the list grows until it is
 * reset.
 */
#include "phone/Links.h"

#include "engine/Debug.h"

namespace phone {
namespace {
std::vector<std::string> g_opened;
}

void Links::Open(const std::string& url) {
    g_opened.push_back(url);
    engine::Debug::Log("Open link: " + url);
}

const std::vector<std::string>& Links::Opened() { return g_opened; }
void Links::Reset() { g_opened.clear(); }

}  // namespace phone
