#pragma once
// Where the heartbeat's hand-over of server mails stands (MailHandover).
enum class eMailHandoverState {
    None,     // nothing pending: the heartbeat may ask for mails
    Granted,  // the mails are in the local mail list; no save holding them is confirmed yet
    Saved,    // a save holding them was stored; the server's copies wait for a confirmed DeleteMail
};
