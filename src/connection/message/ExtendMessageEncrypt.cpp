#include "connection/message/ExtendMessageEncrypt.h"

#include "foundation/util/string.h"
#include "native/Amf3.h"
#include "native/Sequence.h"

std::string ExtendMessageEncrypt::encrypt(Extension extension, nxq::Value params) {
    const std::uint32_t sequence = _getMessageSequence(extension);
    params[":ext_seq;"] = sequence;
    std::string bytes = nxq::amf3_encode(params);
    nxq::nxq_ext_encryptByteArray(sequence, bytes);
    return nxq::amf3_encode({{"data", util::string::toByteArray(bytes)}});
}

std::uint32_t ExtendMessageEncrypt::_getMessageSequence(Extension extension) {
    std::uint32_t& last = _lastSequence[extension];
    last = nxq::nxq_ext_getMyNextSeq(last, _userId);
    return last;
}
