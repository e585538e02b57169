// A scratch folder that goes, with all it holds, when its owner does.
#pragma once

#include "engine/Files.h"

namespace engine {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& path() const { return _path; }

private:
    Path _path;
};

}  // namespace engine
