// The requests and pushes of the materials extension, and the load of star gods.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "connection/message/request.h"
#include "features/material/MaterialCommonData.h"

namespace material {

// Commands go out in three ways. `request` takes a callback for the answer, `requestInOrder` also
// relies on the order of sending, and `write` takes no callback, so its caller learns nothing from
// the call itself.
struct MaterialClient : message::Client<Extension::MaterialExtension> {
    static constexpr std::string_view onMaterialAmountUpdated = "3_0";
    static constexpr std::string_view onMaterialReachMax = "3_1";
    static constexpr std::string_view onUserMCountOpenChanged = "3_2_0";
    static constexpr std::string_view cmdUseMaterial = "3_1_0";
    static constexpr std::string_view cmdLoadAllUserMaterialData = "3_100";
    static constexpr std::string_view cmdLoadAllUserMaterialDataByType = "3_101";
    static constexpr std::string_view cmdLoadUserClothes = "3_0_0";
    static constexpr std::string_view cmdGetUserWearingClothes = "3_0_1";
    static constexpr std::string_view cmdGetBatchUserWearingClothes = "3_0_2";
    static constexpr std::string_view cmdUpdateWearingClothes = "3_0_3";
    static constexpr std::string_view cmdUpdateAddictionalClothes = "3_0_4";
    static constexpr std::string_view cmdSwitchUserMCount = "3_2_1";
    static constexpr std::string_view CMD_ADD = "3_10001";
    static constexpr std::string_view CMD_DEC = "3_10002";

    // Spends `quantity` of one material on the targets, which travel as a list under "ext".
    // Nothing here checks the quantity, unlike the two grant commands below.
    static void useMaterial(int type, int id, std::int64_t quantity,
                            const std::vector<std::int64_t>& targets, Reply reply) {
        request(cmdUseMaterial, {{"t", type}, {"id", id}, {"n", quantity}, {"ext", targets}},
                std::move(reply));
    }

    static void loadAllUserMaterialData(Reply reply) {
        request(cmdLoadAllUserMaterialData, {}, std::move(reply));
    }

    /// The reply does not name its type, so only the order tells whose it is.
    static void loadAllUserMaterialDataByType(int type, Reply reply) {
        requestInOrder(cmdLoadAllUserMaterialDataByType, {{"t", type}}, std::move(reply));
    }

    static void loadUserClothes() { write(cmdLoadUserClothes); }

    // Sends one key only, and the user name wins when both are given. An empty user name with the
    // nickname "Bob" sends {"nn": "Bob"}.
    static void getUserWearingClothes(const std::string& userName, const std::string& nickName) {
        write(cmdGetUserWearingClothes,
              userName.empty() ? nxq::Value{{"nn", nickName}} : nxq::Value{{"did", userName}});
    }

    static void getBatchUserWearingClothes(const std::vector<std::string>& userNames) {
        write(cmdGetBatchUserWearingClothes, {{"dids", userNames}});
    }

    // Puts on and takes off in one message, so a swap needs no second call.
    static void updateWearingClothes(const nxq::Value& worn, const nxq::Value& takenOff) {
        write(cmdUpdateWearingClothes, {{"cidw", worn}, {"cidt", takenOff}});
    }

    static void updateAddictionalClothes(const nxq::Value& clothes) {
        write(cmdUpdateAddictionalClothes, {{"ac", clothes}});
    }

    static void switchUserMCount(int id, bool open) {
        write(cmdSwitchUserMCount, {{"id", id}, {"o", open}});
    }

    // The amount is positive here and in `decMaterial` alike, since the command carries the
    // direction. Taking away two of item 5 is `decMaterial(4, 5, 2)`, not an add of -2.
    static void addMaterial(int type, int id, std::int64_t amount) {
        writeGood(CMD_ADD, MaterialCommonData(type, id, amount));
    }

    static void decMaterial(int type, int id, std::int64_t amount) {
        writeGood(CMD_DEC, MaterialCommonData(type, id, amount));
    }

private:
    // Sends the good as text, such as "4:5:2". An amount of 0 or less is dropped without a
    // message, and so is `ABSENT`, which is -1.
    static void writeGood(std::string_view command, const MaterialCommonData& good) {
        if (good.getNum() > 0) write(command, {{"param", good.toString()}});
    }
};

// A client of its own, because the extension is fixed by the template argument and this command
// belongs to another one.
struct StarGodClient : message::Client<Extension::VRKExtension> {
    static constexpr std::string_view cmdLoadStarGod = "2_4_A";

    static void loadStarGod(Reply reply) { request(cmdLoadStarGod, {}, std::move(reply)); }
};

}  // namespace material
