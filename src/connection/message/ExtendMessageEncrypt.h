// Numbers each extension's requests of one login, and enciphers their parameters.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "connection/message/ExtendCommandConfig.h"
#include "native/Value.h"

class ExtendMessageEncrypt {
public:
    explicit ExtendMessageEncrypt(std::int64_t userId) : _userId(userId) {}

    /// The payload of the extension's next request. Null stands for no parameters. Parameters
    /// that cannot be encoded throw, and leave the numbering as it was.
    std::string encrypt(Extension extension, nxq::Value params);

private:
    std::int64_t _userId;
    std::map<Extension, std::uint32_t> _lastSequence;
};
