// Turns an account and a password into a live game connection: posts the login form, asks for a
// captcha on demand, picks a zone and has the dispatcher log in on the socket.
#pragma once

#include "connection/login/account.h"
#include "engine/Clock.h"
#include "foundation/common/Callback.h"

namespace login::helper {

enum class Error {
    ERROR_PASSWORD_INCORRECT = -1,
    ERROR_HTTP_FAILED = -2,
    ERROR_SOCKET_FAILED = -3,
    ERROR_TIMEOUT = -4,
    ERROR_CAPTCHA_INCORRECT = -5,
};

/// For a whole chain of attempts.
constexpr engine::Seconds NETWORK_TIMEOUT = 30s;

/// One of the two is called, once, with the loading indicator already closed. Neither is called
/// while a captcha dialog waits, or after a kick-out.
struct LoginRequest {
    Callback<> success;
    Callback<Error> failed;
};

/// Of the login in progress or the last one. Every attempt reads them afresh.
Account& credentials();

/// Runs one chain of attempts under the loading indicator. There is one chain at a time.
void _login(LoginRequest request = {});

/// Has the request writer log in again this way when it finds itself offline.
void installRelogin();

}  // namespace login::helper
