/*
 * Turns a folder of asset sources into output files, and returns early when the output is current
 * for the hash of the sources. Otherwise a Plan collects one Job per output path, which pairs a
 * recipe with the function that makes the file. The plan first declares the elements of all
 * documents and then adds what depends on them: sheets, aliases of pictures, layouts and the
 * remaining aliases. The finished jobs go to Output, which updates the folder.
 */
#include "tools/bake/Baker.h"

#include "tools/bake/Canvas.h"
#include "tools/bake/Expander.h"
#include "tools/bake/Fonts.h"
#include "tools/bake/Layout.h"
#include "tools/bake/Sheet.h"
#include "tools/bake/Sound.h"
#include "tools/bake/Video.h"

namespace bake {
namespace {

/// Leaves out the build's own file, and the hidden files and backups of editors.
bool isSource(std::string_view name) {
    return name != "CMakeLists.txt" && !name.starts_with('.') && !name.ends_with('~');
}

Sources readSources(const Path& folder) {
    Sources sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || !isSource(entry.path().filename().native())) continue;
        sources[entry.path().lexically_relative(folder)] = readFile(entry);
    }
    return sources;
}

Hash hashAll(const Sources& sources) {
    std::string digest;
    for (const auto& [path, content] : sources) {
        // The path is part of each line, so renaming a file changes the hash as much as editing
        // it.
        digest += fmt::format("{} {}\n", hashOf(content), path);
    }
    return hashOf(digest);
}

bool isPicture(std::string_view path) {
    return path.ends_with(".png") || path.ends_with(".jpg");
}

bool staysInside(const Path& path) {
    // Refuses "a/../b.png", which normalises to "b.png", and "../b.png", which is normal but
    // climbs out; "a/" has no file name.
    return path.is_relative() && path.has_filename() && path == path.lexically_normal() &&
           *path.begin() != "..";
}

/// Works out every file that the sources ask for, and checks them against each other.
class Plan {
public:
    explicit Plan(const Sources& sources) {
        for (const auto& [path, content] : sources) {
            // Documents are read for their elements; the other sources go to the output as they
            // are.
            if (!isDocument(path)) add(textJob(path, path, content));
        }
        add(textJob("font/main.ttc", TEXT_FONT, readFile(TEXT_FONT)));
        declareAll(sources);
        // Packed once every document is declared, since several may add frames to one sheet.
        addSheets();

        // Layouts may use an alias of a picture, and aliases may be of layouts.
        addAliases(true);
        addLayouts();
        addAliases(false);
    }

    const ByName<Job>& jobs() const { return _jobs; }

private:
    void declareAll(const Sources& sources) {
        const Library library(sources);
        const auto& documents = library.documents();
        std::vector<std::vector<Element>> expanded(documents.size());
        // Each worker writes its own slot. The elements are declared afterwards on this thread, in
        // document order, because declare() changes the plan's maps and lists.
        inParallel(documents.size(),
                   [&](std::size_t i) { expanded[i] = expand(documents[i], sources); });
        for (std::size_t i = 0; i < documents.size(); ++i) {
            for (auto& element : expanded[i]) declare(std::move(element), *documents[i].folder);
        }
    }

    void declare(Element element, const Folder& folder) {
        if (element.tag == "picture") {
            addPicture(std::make_shared<const Picture>(std::move(element), folder));
        } else if (element.tag == "sheet") {
            declareSheet(std::move(element), folder);
        } else if (element.tag == "layout") {
            _layouts.push_back(std::move(element));
        } else if (element.tag == "sound") {
            add(soundJob(element));
        } else if (element.tag == "video") {
            add(videoJob(std::move(element), folder));
        } else if (element.tag == "alias") {
            element.allowOnly({"path", "of"});
            _aliases.push_back(std::move(element));
        } else {
            element.reject();
        }
    }

    void addPicture(const std::shared_ptr<const Picture>& picture) {
        const auto& path = picture->path;
        if (!isPicture(path)) throw Error(picture->svg.place, "'{}' is no .png or .jpg", path);
        // The extension is hashed too, since one drawing saved as .png and as .jpg gives different
        // files. The function shares ownership of the picture, so copies of it, as in an alias,
        // keep the picture alive.
        add({path, picture->svg.place, hashOf(Path(path).extension().string() + picture->recipe),
             [picture](const Path& file) { Canvas(*picture).save(file); }});
        _pictures.emplace(path, picture->insets);
    }

    void declareSheet(Element element, const Folder& folder) {
        element.allowOnly({"path"});
        const auto& path = element.require("path");
        // A second sheet element with the same path adds to the first, whose place is kept.
        auto& sheet = _sheets.try_emplace(path, Sheet{element.place}).first->second;
        for (auto& child : element.children) {
            if (child.tag != "picture" && child.tag != "alias") child.reject();
            const auto name = child.require("path");
            // Frame names are unique across all sheets, so that the index can map each to one
            // sheet.
            if (const auto [other, isNew] = _sheetByFrame.emplace(name, path); !isNew) {
                throw Error(child.place, "the frame '{}' is already in {}", name, other->second);
            }
            sheet.frames.emplace(name, child.tag == "alias" ? aliasedFrame(child, sheet)
                                                            : Picture(std::move(child), folder));
        }
    }

    static Picture aliasedFrame(const Element& alias, const Sheet& sheet) {
        alias.allowOnly({"path", "of"});
        const auto frame = sheet.frames.find(alias.require("of"));
        if (frame == sheet.frames.end()) {
            throw Error(alias.place, "no frame '{}' comes before it in the sheet",
                        alias.require("of"));
        }
        return frame->second;
    }

    void addSheets() {
        for (const auto& [path, sheet] : _sheets) {
            for (auto& job : packSheet(path, sheet)) add(std::move(job));
            for (const auto& [name, frame] : sheet.frames) _pictures[name] = frame.insets;
        }
        std::string index;
        for (const auto& [name, path] : _sheetByFrame) index += fmt::format("{}\t{}\n", name, path);
        add(textJob("frames.index", "the frame index", index));
    }

    // Runs once for aliases of pictures and once for the rest, sorted by what they point to. An
    // alias joins the jobs at once, so one further down can refer to it, while a reference to an
    // alias still to come is an unknown file.
    void addAliases(bool ofPictures) {
        for (const auto& alias : _aliases) {
            const auto& of = alias.require("of");
            if (isPicture(of) != ofPictures) continue;
            const auto original = _jobs.find(of);
            if (original == _jobs.end()) throw Error(alias.place, "unknown file '{}'", of);
            add({alias.require("path"), alias.place, original->second.recipe,
                 original->second.make});
            // A picture copied straight from the sources has no entry yet; the lookup then creates
            // one with empty insets.
            if (ofPictures) _pictures.emplace(alias.require("path"), _pictures[of]);
        }
    }

    /// A layout gets the picture "emoji/SIZE/CHAR.png" by naming it.
    void addPictograms(const Element& node) {
        for (const auto& child : node.children) addPictograms(child);
        const auto path = node.get("image", "");
        const auto parts = split(path, '/');
        // "emoji/32/X.png" has three parts and becomes a picture 32 by 32 of the character X. One
        // that is already known is skipped, since add() refuses to make a path twice.
        if (parts.size() != 3 || parts[0] != "emoji" || _pictures.contains(path)) return;
        const auto& size = parts[1];
        const Element emoji{.tag = "emoji",
                            .attributes = {{"char", Path(path).stem()}, {"size", size}},
                            .place = node.place};
        declare({.tag = "picture",
                 .attributes = {{"path", path}, {"width", size}, {"height", size}},
                 .children = {emoji},
                 .place = node.place},
                Folder{});
    }

    void addLayouts() {
        for (const auto& layout : _layouts) addPictograms(layout);
        // Gives pictures without insets, such as copied ones, an empty entry, so that the layouts
        // know of them too. Insets already noted stay as they are.
        for (const auto& [path, job] : _jobs) {
            if (isPicture(path)) _pictures.try_emplace(path);
        }
        std::vector<Job> jobs(_layouts.size());
        inParallel(jobs.size(),
                   [&](std::size_t i) { jobs[i] = layoutJob(_layouts[i], _pictures); });
        for (auto& job : jobs) add(std::move(job));
    }

    // Each job enters the plan through here, so no two can make the same file.
    void add(Job job) {
        if (!staysInside(job.path)) throw Error(job.place, "'{}' is no path inside res/", job.path);
        if (const auto other = _jobs.find(job.path); other != _jobs.end()) {
            throw Error(job.place, "'{}' is already made by {}", job.path, other->second.place);
        }
        _jobs.emplace(std::string(job.path), std::move(job));
    }

    ByName<Job> _jobs;
    ByName<Sheet> _sheets;
    ByName<std::string> _sheetByFrame;
    InsetsByPicture _pictures;
    std::vector<Element> _layouts;
    std::vector<Element> _aliases;
};

}  // namespace

Report bakeAssets(const Options& options) {
    const auto sources = readSources(options.assets);
    const auto inputs = hashAll(sources);
    Output output(options.output, options.stamps, options.version);
    // Checked before the plan is built, which saves expanding documents and packing sheets when
    // nothing has changed.
    if (output.isCurrent(inputs)) return {};
    return output.update(Plan(sources).jobs(), inputs);
}

}  // namespace bake
