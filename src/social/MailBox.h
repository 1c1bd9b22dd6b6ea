#pragma once
// The mail box window. Only what the window stack asks of it so far.
class MailBox {
public:
    static inline bool needToForceSave = false;  // collected mail must be saved when the window closes
};
