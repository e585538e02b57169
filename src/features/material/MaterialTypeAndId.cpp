/*
 * Finds the entry through the type's service on each call and stores no pointer, so the pair stays
 * two plain numbers.
 */
#include "features/material/MaterialTypeAndId.h"

#include "features/material/MaterialFactory.h"

namespace material {

const Material* MaterialTypeAndId::getMaterial() const {
    const MaterialService* service = MaterialFactory::getService(_type);
    return service ? service->getMaterialById(_id) : nullptr;
}

std::string MaterialTypeAndId::getName() const {
    const Material* entry = getMaterial();
    return entry ? entry->getName() : "";
}

}  // namespace material
