// The client's side of the daily play-time limit, and the server's clock, which its reports bring.
#pragma once

#include <cstdint>

namespace antiaddiction {

/// The play minutes left today: 0 until the server has told, and it may fall below 0.
std::int64_t getAvailableTime();

/// The gate before a tiring action: with no minutes left it tells the player so and gives true.
bool refuseWhenTired();
/// The same message, for when it is the server that refuses.
void showTired();

/// The server's time in milliseconds, moving in whole seconds; the device's until it is known.
std::int64_t getCurrentTime();

/// Ask the server to resume and to pause the count. They do nothing offline.
void startAvaliableTime();
void stopAvailableTime();

bool isHoliday();
bool isOverHalfTime();
/// The minutes played today.
std::int64_t getOnlineTime();

/// Two further commands of the extension, which take no parameters.
void send55_4();
void send55_5();

/// For `connection::start`.
void start();

}  // namespace antiaddiction
