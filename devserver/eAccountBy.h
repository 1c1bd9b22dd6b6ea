#pragma once
// How a request type names the account it reads or changes.

namespace devserver {

enum class eAccountBy {
    Nothing,        // reads and changes no account (the clocks, the connection probe)
    Device,         // the device's own accounts, by its device id alone (the slot list)
    UserNo,         // one account by its user number, which must be the device's
    UserNoIfGiven,  // as UserNo when a user number is given; without one, the handler goes by the device
};

}  // namespace devserver
