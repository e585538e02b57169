#include "connection/message/ExtendMessageEncrypt.h"

#include "foundation/util/string.h"
#include "native/Amf3.h"
#include "native/Sequence.h"

std::string ExtendMessageEncrypt::encrypt(Extension extension, nxq::Value params) {
    std::uint32_t& last = _lastSequence[extension];
    const std::uint32_t sequence = nxq::nxq_ext_getMyNextSeq(last, _userId);
    params[":ext_seq;"] = sequence;
    std::string bytes = nxq::amf3_encode(params);
    // Only once it can be written, or the server would refuse every later request as out of turn.
    last = sequence;
    nxq::nxq_ext_encryptByteArray(sequence, bytes);
    return nxq::amf3_encode({{"data", util::string::toByteArray(bytes)}});
}
