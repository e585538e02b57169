/*
 * Answers requests for a player's card, his team for battle and his highest combat power. A record
 * is built by a plain function of an account, so the same `cardRecord` serves the player himself
 * and, through `about`, anyone who asks for him by user name. The highest power is brought up to
 * date when it is read, so showing a card can change the state behind it.
 */
#include "standin/features/UserCard.h"

#include <fmt/format.h>

#include "standin/Routes.h"
#include "standin/features/Formation.h"
#include "standin/features/Vip.h"

namespace standin {

// The family's fields may be absent and then become 0 or empty; the others are required.
UserCard::UserCard(View start, Account& owner)
    : nickNameCard(start["nickNameCard"].text().value()),
      days(start["days"].integer().value()),
      familyId(start["family"]["id"].integer().value_or(0)),
      familyName(start["family"]["name"].text().value_or("")),
      familyIcon(start["family"]["icon"].integer().value_or(0)),
      _owner(owner),
      _highestPower(start["highestPower"].int64().value()) {}

// Keeps the best value seen at any call: a stored 5000 stays when the team now has 4800, and
// becomes 5200 with a team of that power.
std::int64_t UserCard::highestPower() {
    return _highestPower = std::max(_highestPower, combatPower(_owner));
}

Value battleInfo(Account& player) {
    std::int64_t speed = 0;
    for (const Combatant& pet : currentLineUp(player).pets) speed += pet.properties.speed;
    return {
        {"cf", currentFormationRecord(player)}, {"cl", currentPetRecords(player)}, {"sp", speed}};
}

namespace {

Value cardRecord(Account& player) {
    auto& card = player.state<UserCard>();
    const auto& vip = player.state<Vip>();
    return {{"userId", player.identity().userId},
            {"n", player.nickName()},
            {"nnc", card.nickNameCard},
            {"did", player.userName()},
            {"rt", fmt::format("{}天", card.days)},
            {"vipt", vip.type},
            {"vipl", vip.level},
            {"fo", card.familyIcon},
            {"fi", card.familyId},
            {"fn", card.familyName},
            {"ti", 0},
            {"mzdl", card.highestPower()},
            {"ad", card.days}};
}

/// Answers with a record of the player whose user name is `n`.
Routes::Handler about(Value (*record)(Account&)) {
    // The handler keeps only the function pointer and looks the player up anew on each request.
    return [record](Account& me, View params) {
        Account* player = me.world().findByUserName(params["n"].text().value());
        // An unknown name gets an empty object.
        return player ? record(*player) : Value::object();
    };
}

}  // namespace

void addUserCard(Routes& routes) {
    routes.on("17_0", [](Account& me, View) { return cardRecord(me); });
    routes.on("17_1", about(cardRecord));
    routes.on("17_2", about(battleInfo));
    routes.on("17_9", [](Account& me, View) {
        return Value{{"mx", me.state<UserCard>().highestPower()}};
    });
}

}  // namespace standin
