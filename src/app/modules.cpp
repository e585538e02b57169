#include "app/modules.h"

#include "app/login/kickout.h"
#include "connection/connection.h"
#include "connection/login/helper.h"
#include "features/tactic/service.h"

namespace app {

// Listeners hear each notice in this order. A feature that must listen from before the first login
// adds its line after the connection's.
void registerModules() {
    connection::start();
    tactic::service::load();
    login::helper::installRelogin();
    login::registerKickOut();
}

}  // namespace app
