#pragma once
// The small notices that share the mission bar's corner of the main screen, and the system message banner
// that moves aside for them.
enum class eSideNotice : int {
    Attendance = 0,
    Review = 1,
    CompleteResearch = 2,
    DailyQuest = 3,
    SystemMessage = 4,
    Max = 5,
};
