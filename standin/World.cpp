/*
 * Keeps the accounts, the parsed data tables and a queue of timers sorted by due time. Features
 * schedule work through it, and the server's loop takes the due entries out one by one.
 */
#include "standin/World.h"

#include <algorithm>
#include <fstream>

namespace standin {

void Account::push(const std::string& command, Value fields) const {
    if (_sender) _sender(command, std::move(fields));
}

Value Account::startOf(const std::string& feature) const {
    return _world.scenarios().read(feature, _identity.scenario);
}

World::World(Options options)
    : _options(std::move(options)), _scenarios(_options.scenarios), _random(_options.seed) {
    // An Account can be neither copied nor moved, and others keep references to it. A deque builds
    // it in place and never relocates it as more are added.
    for (const Identity& identity : _scenarios.identities()) {
        _accounts.emplace_back(*this, identity);
    }
}

Account* World::find(std::string Identity::*field, const std::string& value) {
    const auto found = std::ranges::find_if(
        _accounts, [&](const Account& account) { return account.identity().*field == value; });
    return found == _accounts.end() ? nullptr : &*found;
}

Account& World::account(const std::string& scenario) {
    Account* found = find(&Identity::scenario, scenario);
    if (!found) throw std::runtime_error("no account " + scenario);
    return *found;
}

Account* World::findByUserName(const std::string& userName) {
    return find(&Identity::userName, userName);
}

Account* World::findByNickName(const std::string& nickName) {
    return find(&Identity::nickName, nickName);
}

const std::vector<nxq::Row>& World::table(const std::string& path) {
    if (!_tables.contains(path)) {
        // Parsed on first use only. Map nodes do not move, so references handed out earlier
        // survive the loading of further tables.
        _tables.emplace(path, nxq::parseTable(path, readFile(_options.res / path)));
    }
    return _tables.at(path);
}

void World::after(Millis delay, std::function<void()> action) {
    // Entries with the same due time run in the order in which they were added.
    _timers.emplace(now() + delay.count(), std::move(action));
}

Timer World::startTimer(Millis delay, std::function<void()> action) {
    auto timer = std::make_shared<std::function<void()>>(std::move(action));
    // The queue holds only a weak pointer, so a cancelled entry stays until it is due and then
    // does nothing. The lock keeps the action alive even if it drops its own handle.
    after(delay, [weak = std::weak_ptr(timer)] {
        if (const auto alive = weak.lock()) (*alive)();
    });
    return timer;
}

bool World::hasDueTimer() const {
    // Reads the real clock, not now(), which stands still inside a timer.
    return !_timers.empty() && _timers.begin()->first <= _options.clock();
}

void World::runNextTimer() {
    // Needs a non-empty queue. The entry is taken out before it runs, so the action may add
    // timers, and one that throws is not run again.
    const auto timer = _timers.extract(_timers.begin());
    _timerTime = timer.key();
    try {
        timer.mapped()();
    } catch (...) {
        // Without this, now() would stay at the failed timer's due time.
        _timerTime.reset();
        throw;
    }
    _timerTime.reset();
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace standin
