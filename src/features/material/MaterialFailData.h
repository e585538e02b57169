// A grant that the server refused because a limit was reached.
#pragma once

#include "features/material/MaterialTypeAndId.h"

namespace material {

class MaterialFailData : public MaterialTypeAndId {
public:
    MaterialFailData(int type, int id, int resultCode)
        : MaterialTypeAndId(type, id), _resultCode(resultCode) {}

    /// An id of `ResultConst`.
    int getResultCode() const { return _resultCode; }

    bool operator==(const MaterialFailData&) const = default;

private:
    int _resultCode;
};

}  // namespace material
