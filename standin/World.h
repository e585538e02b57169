// What a feature's rules work with: the accounts and their state, time, chance and the data files.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <typeindex>

#include "native/Table.h"
#include "native/Value.h"
#include "standin/Options.h"
#include "standin/Scenarios.h"

namespace standin {

using namespace std::chrono_literals;
using nxq::Value;
using nxq::View;
using Millis = std::chrono::milliseconds;

/// Dropping it cancels the timer.
using Timer = std::shared_ptr<void>;

/// One object of each type, made on first use.
class States {
public:
    template <class T>
    T& get(auto make) {
        std::shared_ptr<void>& state = _states[typeid(T)];
        if (!state) state = make();
        return *static_cast<T*>(state.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> _states;
};

class World;

/// Lives as long as the world, so timers and other accounts may keep a reference to it.
class Account {
public:
    using Sender = std::function<void(const std::string& command, Value fields)>;

    Account(World& world, Identity identity) : _world(world), _identity(std::move(identity)) {}
    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;

    World& world() const { return _world; }
    const Identity& identity() const { return _identity; }
    const std::string& userName() const { return _identity.userName; }
    const std::string& nickName() const { return _identity.nickName; }

    /// A feature's state of this account. `T(View start)` or `T(View start, Account&)` makes it
    /// from the account's entry in the scenario file that `T::SCENARIO` names.
    template <class T>
    T& state() {
        return _states.get<T>([this] {
            const Value start = startOf(T::SCENARIO);
            if constexpr (std::is_constructible_v<T, View, Account&>) {
                return std::make_shared<T>(View(start), *this);
            } else {
                return std::make_shared<T>(View(start));
            }
        });
    }

    bool online() const { return _sender != nullptr; }
    /// Goes out at once, and so before a handler's reply. It is lost when the account is offline.
    void push(const std::string& command, Value fields) const;
    /// For the game server; none while the account is offline.
    void setSender(Sender sender) { _sender = std::move(sender); }

private:
    Value startOf(const std::string& feature) const;

    World& _world;
    Identity _identity;
    States _states;
    Sender _sender;
};

class World {
public:
    explicit World(Options options);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const Options& options() const { return _options; }
    Scenarios& scenarios() { return _scenarios; }

    std::deque<Account>& accounts() { return _accounts; }
    /// Throws for a scenario that has no account.
    Account& account(const std::string& scenario);
    Account* findByUserName(const std::string& userName);
    Account* findByNickName(const std::string& nickName);

    /// State that all accounts share, such as a ladder or a catalogue; `T(World&)` makes it.
    template <class T>
    T& state() {
        return _states.get<T>([this] { return std::make_shared<T>(*this); });
    }

    /// The rows of one of the client's data files: `table("data/pets.tsv")`.
    const std::vector<nxq::Row>& table(const std::string& path);

    std::mt19937& random() { return _random; }
    /// Both ends are included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }

    /// The wall time in milliseconds. Inside a timer it is the time at which that was due, so a
    /// chain of timers keeps its pace when the clock jumps.
    std::int64_t now() const { return _timerTime ? *_timerTime : _options.clock(); }
    /// With no delay, `action` runs just after the reply that is being made.
    void after(Millis delay, std::function<void()> action);
    [[nodiscard]] Timer startTimer(Millis delay, std::function<void()> action);

    bool hasDueTimer() const;
    void runNextTimer();

private:
    Account* find(std::string Identity::*field, const std::string& value);

    Options _options;
    Scenarios _scenarios;
    std::deque<Account> _accounts;
    States _states;
    std::map<std::string, std::vector<nxq::Row>> _tables;
    std::mt19937 _random;
    std::multimap<std::int64_t, std::function<void()>> _timers;
    std::optional<std::int64_t> _timerTime;
};

/// Throws when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

}  // namespace standin
