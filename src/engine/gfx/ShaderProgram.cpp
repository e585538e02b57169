/*
 * Builds a shader from its vertex and fragment source files, and gives none unless both can be
 * read.
 */
#include "engine/gfx/ShaderProgram.h"

#include <fmt/format.h>

#include "engine/Errors.h"
#include "engine/Files.h"

namespace engine {

ShaderPtr ShaderProgram::load(std::string_view name) {
    const Files& files = Files::getInstance();
    auto vertex = files.readResource(fmt::format("shader/{}.vert", name));
    auto fragment = files.readResource(fmt::format("shader/{}.frag", name));
    if (!vertex || !fragment) {
        reportError(fmt::format("missing shader {}", name));
        return nullptr;
    }
    auto shader = std::make_shared<ShaderProgram>(std::move(*vertex), std::move(*fragment));
    // Equality compares the name too, so equal sources loaded under two names do not share a
    // batch.
    shader->_name = name;
    return shader;
}

}  // namespace engine
