// The files to make, and the stamps that tell which of them are up to date.
#pragma once

#include "tools/bake/Support.h"

namespace bake {

using Hash = std::size_t;

Hash hashOf(std::string_view content);

/// How to make one file of the output.
struct Job {
    std::string path;
    std::string place;
    /// Covers all that the content depends on. Jobs that share it are made once and copied.
    Hash recipe = 0;
    std::function<void(const Path& file)> make;
};

Job textJob(std::string path, std::string place, std::string content);

struct Report {
    std::size_t written = 0;
    std::size_t removed = 0;
};

/// The output folder, with the record of what each file in it was made from.
class Output {
public:
    /// What another `version` of the baker made counts as out of date.
    Output(Path folder, Path stampFile, Hash version);

    /// Whether the last bake had these same inputs, ran to its end, and its files are still there.
    bool isCurrent(Hash inputs) const;

    /// Makes what is out of date, and removes what an earlier bake made and no job asks for.
    Report update(const ByName<Job>& jobs, Hash inputs);

private:
    std::size_t removeStale(const ByName<Job>& jobs);
    void make(const std::vector<const Job*>& twins);
    void save() const;

    Path _folder;
    Path _stampFile;
    Hash _version;
    Hash _inputs = 0;
    ByName<Hash> _stamps;
};

}  // namespace bake
