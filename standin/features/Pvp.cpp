// Friend battles. Scripted friends answer by themselves, so that they can be played alone.
#include "standin/Routes.h"
#include "standin/battle/RecordGenerator.h"
#include "standin/features/Buddy.h"
#include "standin/features/Formation.h"

namespace standin {
namespace {

enum class Notice { INVITED = 1, REFUSED = 2, WITHDRAWN = 3 };

// One store for the whole world, not one per account. The order of a pair matters: an invitation
// from one player to another is a different entry from one the other way.
struct Invitations {
    explicit Invitations(World& /*world*/) {}

    /// By inviter and invited, each with the timer of a scripted player's answer.
    std::map<std::pair<Account*, Account*>, Timer> pending;
};

auto& pending(const Account& player) {
    return player.world().state<Invitations>().pending;
}

void tell(const Account& player, Notice notice, const Account& other) {
    player.push(
        "119_0_A",
        {{"s", notice}, {"u", other.userName()}, {"n", other.nickName()}, {"vi", 0}, {"md", 1}});
}

void invite(Account& inviter, Account& invited, Timer answer = nullptr) {
    // Inviting the same player again replaces the entry and its timer.
    pending(inviter)[{&inviter, &invited}] = std::move(answer);
    tell(invited, Notice::INVITED, inviter);
}

// Both players get the same record, with the inviter's line-up first, whoever accepted.
void fight(Account& inviter, Account& invited) {
    World& world = inviter.world();
    const Value record =
        generateBattleRecord(world.state<BattleRules>(), currentLineUp(inviter),
                             currentLineUp(invited), static_cast<unsigned>(world.random()()));
    for (const Account* player : {&inviter, &invited}) {
        player->push("119_0_B", {{"ao", {{"br", record}}}});
    }
}

/// One who refuses soon thinks better of it, which lets a lone player accept an invitation too.
void answerAsScripted(Account& scripted, Account& player) {
    // The invitation is settled whichever way the answer goes, so it is removed first.
    pending(player).erase({&player, &scripted});
    if (!scripted.state<Buddies>().refusesBattles) return fight(player, scripted);
    tell(player, Notice::REFUSED, scripted);
    // The references captured name the accounts, not locals of this call, so they still hold when
    // the timer runs. The new invitation goes the other way and has no timer, for the player must
    // answer it.
    player.world().after(THINKING_TIME, [&] { invite(scripted, player); });
}

Account* otherPlayer(Account& me, View params) {
    return me.world().findByUserName(params["un"].text().value());
}

Value raise(Account& me, View params) {
    Account* buddy = otherPlayer(me, params);
    if (!isFriendOf(me, buddy) || !isOnline(*buddy)) return {{"r", 0}};
    // The pointer is captured by value, as this function has returned by the time the answer is
    // due.
    const auto answer = [&me, buddy] { answerAsScripted(*buddy, me); };
    // A real player gets no timer and answers through accept().
    invite(me, *buddy, isScripted(*buddy) ? me.world().startTimer(THINKING_TIME, answer) : nullptr);
    return {{"r", 1}};
}

Value accept(Account& me, View params) {
    Account* inviter = otherPlayer(me, params);
    // Erasing doubles as the test that the invitation exists, so it can be accepted once only. An
    // unknown inviter matches no entry, and *inviter is then not read.
    if (pending(me).erase({inviter, &me}) == 0 || !isOnline(*inviter)) return {{"r", 0}};
    // Fought from a timer, so that the battle is not worked out inside the request that accepts
    // it.
    me.world().after(0ms, [&me, inviter] { fight(*inviter, me); });
    return {{"r", 1}};
}

Value withdraw(Account& me, View params) {
    Account* invited = otherPlayer(me, params);
    // Erasing the entry drops a scripted player's timer along with it.
    if (pending(me).erase({&me, invited}) == 0) return {{"r", 0}};
    tell(*invited, Notice::WITHDRAWN, me);
    return {{"r", 1}};
}

}  // namespace

void addPvp(Routes& routes) {
    routes.on("119_0_1", raise);
    routes.on("119_0_2", accept);
    routes.on("119_0_3", withdraw);
    routes.onLogout([](Account& me) {
        // The key's first half is the inviter, so this drops the invitations that the player sent,
        // not those received.
        std::erase_if(pending(me), [&me](const auto& entry) { return entry.first.first == &me; });
    });
}

}  // namespace standin
