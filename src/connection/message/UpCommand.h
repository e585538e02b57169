// The ids of the system commands that a client may send.
#pragma once

enum class UpCommand {
    AsObj = 10002,
    Hit = 10011,
    JoinRoom = 10012,
    LeaveRoom = 10013,
    Login = 10016,
    Logout = 10017,
    PubMsg = 10020,
    SetRvars = 10027,
    SetUvars = 10028,
    XtReq = 10033,
    XtReqB = 10034,
};
