/*
 * Holds the player's formations in a single store behind free functions. A change is sent to the
 * server first and enters the held copy only from its reply; pushes enter the same way, and
 * `changed` is emitted after them. Single records update only formations already held, while a
 * full load replaces the whole set.
 */
#include "features/tactic/helper/data.h"

#include "connection/cache/CachedLoad.h"
#include "engine/Signal.h"
#include "features/pet/PetService.h"
#include "features/tactic/FormationClient.h"
#include "features/tactic/Roster.h"
#include "foundation/dialog/modal.h"
#include "foundation/util/lookup.h"

namespace tactic::helper::data {
namespace {

class Store : public engine::Singleton<Store>, Guarded {
public:
    // The subscriptions are made here, so no push is heard until something creates the store.
    Store() {
        using message::helper::scopedExtendMessageHandler;
        keep(scopedExtendMessageHandler(FormationClient::PUSH_POSITIONS_CHANGED,
                                        [this](nxq::View push) { merge(push["fl"]); }));
        keep(scopedExtendMessageHandler(FormationClient::PUSH_FORMATION_CHANGED,
                                        [this](nxq::View push) { replace(push); }));
    }

    void setCurrent(nxq::View id) {
        // Nothing may be loaded yet, and an id that is no integer leaves the current one as it is.
        if (auto* held = formations.peek()) held->cfid = id.integer().value_or(held->cfid);
        changed.emit();
    }

    /// These records do not carry a level to trust.
    void merge(nxq::View records) {
        for (nxq::View each : records.items()) {
            FormationRecord record = FormationRecord::parse(each);
            if (FormationRecord* held = find(record.id)) {
                // Copied over before the record is replaced: a held level 5 stays 5 even if the
                // incoming record says 0.
                record.lv = held->lv;
                *held = record;
            }
        }
        // Emitted once after the loop, so listeners see all the records of one message in place.
        changed.emit();
    }

    CachedLoad<FormationData> formations{std::bind_front(&Store::ask, this), FormationData::parse};
    engine::Signal<> changed;

private:
    void ask(const Reply& answer) {
        FormationClient::getFormations(guarded([this, answer](nxq::View reply) {
            // A reply that finds nobody waiting any more is still the newest data.
            formations.put(FormationData::parse(reply));
            answer(reply);
        }));
    }

    void replace(nxq::View push) {
        const FormationRecord record = FormationRecord::parse(push);
        // Unlike in `merge`, the level of this push is taken over too.
        if (FormationRecord* held = find(record.id)) *held = record;
        changed.emit();
    }

    // The result points into the held list, so use it at once and do not keep it across a reload.
    FormationRecord* find(int id) const {
        FormationData* held = formations.peek();
        return held ? util::lookup::find(held->fl, id, &FormationRecord::id) : nullptr;
    }
};

Store& store() {
    return Store::getInstance();
}

/// The indicator outlasts `apply`, so it does not blink when a listener raises it again.
Reply underLoading(Reply apply) {
    const auto close = Guarded::holding(modal::holdLoading(), [] {});
    return [close, apply = std::move(apply)](nxq::View reply) {
        apply(reply);
        close();
    };
}

}  // namespace

void load() {
    // Fetching the instance is the whole effect: the first call runs the constructor, and later
    // ones change nothing.
    store();
}

void getFormationData(Callback<const FormationData&> callback) {
    store().formations.get(std::move(callback));
}

void changeFormation(int id) {
    FormationClient::changeFormation(id, underLoading([](nxq::View reply) {
                                         // The new id is read from the reply, not from the
                                         // request. A refusal changes nothing and tells no
                                         // listener.
                                         if (reply["suc"].truthy())
                                             store().setCurrent(reply["cfid"]);
                                     }));
}

void changeFormationPositionSequence(const std::vector<int>& ids,
                                     const std::vector<std::string>& pss,
                                     const std::vector<int>& hsids) {
    FormationClient::changePositions(ids, pss, hsids, underLoading([](nxq::View reply) {
                                         // The stored records come back in "fl" and replace the
                                         // held ones; after a failure the held data stays as it
                                         // was.
                                         if (message::succeeded(reply)) store().merge(reply["fl"]);
                                     }));
}

void getPetsAndFormations(Callback<const pet::PetList&, const FormationData&> callback) {
    pet::PetService::getInstance().getMyPets([callback](const pet::PetList& pets) {
        // The pets are captured by value, because the formations may arrive after the reference
        // from the pack has ended.
        getFormationData([callback, pets](const FormationData& data) { callback(pets, data); });
    });
}

void checkCanBattle(Callback<> ok, Callback<> empty) {
    getPetsAndFormations([=](const pet::PetList& pets, const FormationData& data) {
        const FormationRecord* current = data.current();
        // Ids alone do not prove that a pet is there, so the pack is needed: "0#-1#1001" counts as
        // manned only while 1001 is carried. Having no current formation ends in `empty` as well.
        const bool manned = current && !Roster(pets).membersOf(parsePositions(current->ps)).empty();
        manned ? ok() : empty();
    });
}

engine::Subscription addFormationChangeListener(Callback<> listener) {
    // The caller must keep the returned subscription for as long as it wants to hear of changes.
    // The signal carries no data, so listeners ask for it again.
    return store().changed.connect(std::move(listener));
}

}  // namespace tactic::helper::data
