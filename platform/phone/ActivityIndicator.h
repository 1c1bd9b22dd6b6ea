#pragma once
// The phone's own activity indicator (the spinner drawn by the system over the game). Main thread only.

namespace phone {

enum class IndicatorStyle { Large, Small };

class ActivityIndicator {
public:
    static void SetStyle(IndicatorStyle style);
    static IndicatorStyle Style();
    static void Start();
    static void Stop();
    static bool IsShown();
    static void Reset();  // hidden, large style
};

}  // namespace phone
