// The app-wide bus for events that cross features. Such an event names its type in one line:
//
//     struct SignEvent : MyEvent {
//         static constexpr auto TYPE = SynEventType::SignEvent;
//         static constexpr EventName<SignEvent> SIGN{"onSign"};
//     };
//
//     keep(bus().addEventListener(SignEvent::SIGN, this, &SignActivity::onSign));
#pragma once

#include <string>
#include <string_view>

#include "engine/Context.h"
#include "foundation/common/MyEventDispatcher.h"

struct SynEventType {
    static constexpr std::string_view AmountUpdateEvent = "AmountUpdateEvent";
    static constexpr std::string_view MaterialServiceEvent = "MaterialServiceEvent";
    static constexpr std::string_view PropertyChangeEvent = "PropertyChangeEvent";
    static constexpr std::string_view ClothesServiceEvent = "ClothesServiceEvent";
    static constexpr std::string_view ChangeableCollectionEvent = "ChangeableCollectionEvent";
    static constexpr std::string_view PackUpdateEvent = "PackUpdateEvent";
    static constexpr std::string_view StorageUpdateEvent = "StorageUpdateEvent";
    static constexpr std::string_view BuddyEvent = "BuddyEvent";
    static constexpr std::string_view OfflineMsgEvent = "OfflineMsgEvent";
    static constexpr std::string_view PetTrainingChangeEvent = "PetTrainingChangeEvent";
    static constexpr std::string_view UsePropsEvent = "UsePropsEvent";
    static constexpr std::string_view SignEvent = "SignEvent";
    static constexpr std::string_view FollowPetChangeEvent = "FollowPetChangeEvent";
    static constexpr std::string_view GiftBagEvent = "GiftBagEvent";
    static constexpr std::string_view WarriorStopEvent = "WarriorStopEvent";

    static std::string getKey(std::string_view type, std::string_view name) {
        return std::string(type).append(":").append(name);
    }
};

/// Keys its listeners by type and name. It lives for the whole run, through kick-outs too.
class SynEventDispatcher : public MyEventDispatcher, public engine::Singleton<SynEventDispatcher> {
public:
    void shutdown() { removeAllEventListeners(); }

private:
    std::string getKey(std::string_view type, std::string_view name) const override {
        return SynEventType::getKey(type, name);
    }
};

inline SynEventDispatcher& bus() {
    return SynEventDispatcher::getInstance();
}
