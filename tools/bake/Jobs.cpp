/*
 * Keeps the output folder in step with a set of jobs, doing only the work that is needed. The
 * constructor loads the stamps, and `update` removes stale files, groups outdated jobs by recipe
 * and makes the groups in parallel. The stamp file holds the hash of the inputs, then one line
 * with stamp and path for each file.
 */
#include "tools/bake/Jobs.h"

#include <algorithm>
#include <fstream>

namespace bake {

namespace fs = std::filesystem;

Hash hashOf(std::string_view content) {
    return std::hash<std::string_view>()(content);
}

Job textJob(std::string path, std::string place, std::string content) {
    // The prefix sets these recipes apart from those of other kinds of job.
    return {std::move(path), std::move(place), hashOf("text" + content),
            [content](const Path& file) { writeFile(file, content); }};
}

Output::Output(Path folder, Path stampFile, Hash version)
    : _folder(std::move(folder)), _stampFile(std::move(stampFile)), _version(version) {
    std::ifstream stream(_stampFile);
    stream >> _inputs;
    Hash stamp = 0;
    // Skipping just the one separating blank lets `getline` read a path with blanks whole. Without
    // a stamp file nothing is loaded, and every job counts as outdated.
    for (std::string path; stream >> stamp && std::getline(stream.ignore(), path);) {
        _stamps[path] = stamp;
    }
}

bool Output::isCurrent(Hash inputs) const {
    return _inputs == (inputs ^ _version) && std::ranges::all_of(_stamps, [&](const auto& stamp) {
               return fs::exists(_folder / stamp.first);
           });
}

Report Output::update(const ByName<Job>& jobs, Hash inputs) {
    Report report{.removed = removeStale(jobs)};
    std::map<Hash, std::size_t> batchByRecipe;
    std::vector<std::vector<const Job*>> batches;
    for (const auto& [path, job] : jobs) {
        // This adds an entry of 0 for a new path, which `make` later relies on.
        auto& stamp = _stamps[path];
        if (stamp == (job.recipe ^ _version) && fs::exists(_folder / path)) continue;
        stamp = 0;
        const auto [batch, isNew] = batchByRecipe.emplace(job.recipe, batches.size());
        if (isNew) batches.emplace_back();
        batches[batch->second].push_back(&job);
        fs::create_directories((_folder / path).parent_path());
        ++report.written;
    }

    // The stamps are void while the files are being made, in case this run is cut short.
    _inputs = 0;
    save();
    try {
        inParallel(batches.size(), [&](std::size_t index) { make(batches[index]); });
    } catch (...) {
        // Finished files keep their stamps, so the next run makes only the others; the inputs stay
        // 0, so the bake does not pass as complete.
        save();
        throw;
    }
    _inputs = inputs ^ _version;
    save();
    return report;
}

std::size_t Output::removeStale(const ByName<Job>& jobs) {
    return std::erase_if(_stamps, [&](const auto& stamp) {
        if (jobs.contains(stamp.first)) return false;
        // The file's folders go with it, as far up as they are left empty.
        std::error_code notEmpty;
        // For a/b/c.png this tries the file, then a/b, then a. The path is relative, so the loop
        // ends before the output folder itself.
        for (Path path = stamp.first; !path.empty() && !notEmpty; path = path.parent_path()) {
            fs::remove(_folder / path, notEmpty);
        }
        return true;
    });
}

void Output::make(const std::vector<const Job*>& twins) {
    const auto original = _folder / twins.front()->path;
    twins.front()->make(original);
    for (const auto* job : twins) {
        if (job != twins.front()) {
            fs::copy_file(original, _folder / job->path, fs::copy_options::overwrite_existing);
        }
        // Batches may run at the same time. `at` never changes the map's structure, and each job
        // writes only its own entry.
        _stamps.at(job->path) = job->recipe ^ _version;
    }
}

void Output::save() const {
    auto text = fmt::format("{}\n", _inputs);
    for (const auto& [path, stamp] : _stamps) text += fmt::format("{} {}\n", stamp, path);
    // A bare file name has no parent until it is made absolute.
    fs::create_directories(fs::absolute(_stampFile).parent_path());
    writeFile(_stampFile, text);
}

}  // namespace bake
