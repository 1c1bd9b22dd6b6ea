#pragma once
// The test process's own resident memory, for tests that show what one request or reply makes it hold.
// The peak is what a fault shows best: an allocation that is freed at once still raised it.
#include <fstream>
#include <string>

namespace testsupport {

// The peak resident size in KiB since the last ResetPeakResident (or the start); -1 when unknown.
inline long long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
    return -1;
}

// Starts the peak again from what the process holds now.
inline void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace testsupport
