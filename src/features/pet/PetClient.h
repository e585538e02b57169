// The wire side of the pack, the storage and training.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "connection/message/request.h"

namespace pet {

enum class PetLocation { PACK = 1, STORAGE = 2, RECYCLE_BIN = 3 };

// Ids and senders for the pack and the storage. The names with "on" are pushes, three of which
// PetService hooks up in its constructor; the names with "cmd" are sent. A sender that takes a
// Reply goes through request, which is given the callback, and the others go through write without
// one.
struct PetClient : message::Client<Extension::VRKExtension> {
    static constexpr std::string_view onPetGainExp = "2_1_0";
    static constexpr std::string_view onPetPropertyChanged = "2_1_1";
    static constexpr std::string_view onPetPackChanged = "2_1_2";
    static constexpr std::string_view cmdLoadPetPackList = "2_1_10";
    static constexpr std::string_view cmdSetPetPackSequence = "2_1_11";
    static constexpr std::string_view cmdSetPetFollow = "2_1_12";
    static constexpr std::string_view cmdHealPetSingle = "2_1_16";
    static constexpr std::string_view cmdHealPetBatch = "2_1_17";
    static constexpr std::string_view cmdHealPetBatchFree = "2_1_18";
    static constexpr std::string_view cmdViewSinglePet = "2_1_R";
    static constexpr std::string_view cmdLoadPetStorageList = "2_1_S";
    static constexpr std::string_view onPetStorageChanged = "2_1_25";

    // PetService hands this function itself to its pack cache as the loader, so it must keep
    // taking just a Reply.
    static void sendLoadPetPackList(Reply reply) {
        request(cmdLoadPetPackList, {}, std::move(reply));
    }

    /// The whole pack as it is wanted, "11#12#13": every id left out goes to storage.
    static void sendSetPetPackSequence(const std::string& order, Reply reply) {
        // Storing, taking out and swapping all end here: PetService::sendMove joins the wanted
        // order and acts on the reply.
        request(cmdSetPetPackSequence, {{"pps", order}}, std::move(reply));
    }

    // PetService takes the new follow id from "fpid" in the reply, not from petId.
    static void sendSetPetFollow(int petId, Reply reply) {
        request(cmdSetPetFollow, {{"id", petId}}, std::move(reply));
    }

    // The three heals pass no callback, so a caller gets no answer from the call itself.
    static void sendHealPet(int petId) { write(cmdHealPetSingle, {{"id", petId}}); }
    static void sendHealPetBatch() { write(cmdHealPetBatch); }
    static void sendHealPetBatchFree() { write(cmdHealPetBatchFree); }

    // The id goes under "pi" here, not "id" as in the heal and follow commands. PetService reads
    // the pet from "p" in the reply.
    static void viewSinglePet(int petId, Reply reply) {
        request(cmdViewSinglePet, {{"pi", petId}}, std::move(reply));
    }

    // The reply holds the three lists "es", "ns" and "rb", which PetService::parseStorage reads.
    static void sendLoadPetStorageList(Reply reply) {
        request(cmdLoadPetStorageList, {}, std::move(reply));
    }
};

struct PetTrainingClient : message::Client<Extension::VRKExtension> {
    static constexpr std::string_view cmdSetPackPetTraining = "2_5_A";
    static constexpr std::string_view cmdSetStoragePetTraining = "2_5_B";
    static constexpr std::string_view cmdRestartTraining = "2_5_C";
    static constexpr std::string_view cmdGetBackPetFromTrain = "2_5_D";
    static constexpr std::string_view cmdSetTrainingFormation = "2_5_E";
    static constexpr std::string_view cmdSetTrainingFormPositionSeq = "2_5_F";
    static constexpr std::string_view cmdViewOwnTrainingInfo = "2_5_G";
    static constexpr std::string_view cmdViewOwnSingleTrainingPet = "2_5_H";
    static constexpr std::string_view cmdViewOtherTrainingInfo = "2_5_I";
    static constexpr std::string_view cmdViewOtherSingleTrainingPet = "2_5_J";

    // A pet in the pack and one in the storage go by different commands with the same "pi" field,
    // so the caller must know where the pet is.
    static void setPackPetTraining(int petId, Reply reply) {
        request(cmdSetPackPetTraining, {{"pi", petId}}, std::move(reply));
    }

    static void setStoragePetTraining(int petId, Reply reply) {
        request(cmdSetStoragePetTraining, {{"pi", petId}}, std::move(reply));
    }

    static void getBackPetFromTrain(int petId, Reply reply) {
        request(cmdGetBackPetFromTrain, {{"pi", petId}}, std::move(reply));
    }

    /// Its reply goes to a standing handler.
    static void setTrainingFormation(int formationId) {
        write(cmdSetTrainingFormation, {{"fi", formationId}});
    }

    static void viewOwnTrainingInfo(Reply reply) {
        request(cmdViewOwnTrainingInfo, {}, std::move(reply));
    }
};

}  // namespace pet
