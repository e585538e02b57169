// Sends pets into training and takes them back. It changes neither pack nor storage: the server
// pushes those changes. It keeps no state, so every member is static.
#pragma once

#include <optional>
#include <vector>

#include "connection/message/helper.h"
#include "engine/Context.h"
#include "features/pet/PetTrainingSimpleInfo.h"
#include "features/pet/events.h"

namespace pet {

class PetTrainingService : public engine::Singleton<PetTrainingService> {
public:
    using Entries = std::vector<PetTrainingSimpleInfo>;

    /// The two functions below read its reply.
    static void getTrainPetData(Reply callback);
    static Entries _getTrainPetList(nxq::View reply);
    /// The open places; none while no training formation is set.
    static std::optional<int> _getTrainFormationCapacity(nxq::View reply);

    static void getTrainPetList(Callback<const Entries&> callback);
    /// The reply has the new capacity. The callback stays registered until the next call.
    static void setTrainingFormation(int formationId, Reply callback);

    // Each of these calls back first, whatever the result, and then fires its event.

    static void setPackPetToTrain(int petId, Reply callback = nullptr);
    static void setStoragePetToTrain(int petId, Reply callback = nullptr);
    static void getBackPetFromTrain(int petId, bool showChange, Reply callback = nullptr);

    /// A pet in training no longer follows.
    static void updateFollowId(const PetTrainingSimpleInfo& entry);
};

}  // namespace pet
