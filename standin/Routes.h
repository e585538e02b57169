// Which handler answers which command. A feature fills in its own from `addFEATURE(Routes&)`.
#pragma once

#include "standin/World.h"

namespace standin {

class Routes {
public:
    /// Gives the fields of the reply. An exception, such as `value()` of a missing parameter, is
    /// recorded as a fault.
    using Handler = std::function<Value(Account& me, View params)>;
    using Hook = std::function<void(Account& me)>;

    void on(const std::string& command, Handler handler);
    /// The requests "1007_1" whose `cai` is `activity`.
    void onActivity(int activity, Handler handler);
    /// Runs when an account's connection ends or is taken over.
    void onLogout(Hook hook) { _logoutHooks.push_back(std::move(hook)); }

    /// A command without a handler gets a reply without fields.
    Value handle(Account& me, const std::string& command, View params) const;
    void loggedOut(Account& me) const;

private:
    std::map<std::string, Handler> _handlers;
    std::vector<Hook> _logoutHooks;
};

void addFeatures(Routes& routes);

}  // namespace standin
