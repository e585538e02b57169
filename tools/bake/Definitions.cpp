/*
 * Files every definition under the folder of its source file, so that a lookup can climb from a
 * folder to those above it. The Library constructor first orders the documents by folder, then
 * reads each one, and expands the SVG definitions last. What is no definition stays in the
 * documents for later expansion.
 */
#include "tools/bake/Definitions.h"

#include <algorithm>

#include "tools/bake/Expander.h"

namespace bake {
namespace {

/// The theme counts as the top folder, which makes it visible everywhere.
Path folderOf(std::string_view file) {
    // So "theme/colors.xml" gives the empty path, as a file at the root does, while
    // "ui/menu/a.xml" gives "ui/menu".
    return file.starts_with("theme/") ? Path() : Path(file).parent_path();
}

void defineValues(Scope& scope, const Element& let) {
    for (const auto& [name, text] : let.attributes) {
        // Attributes are worked out in order, so each may use those before it. Only this folder's
        // own values clash: a name from an outer folder may be defined again.
        if (!scope.values.emplace(name, interpolate(text, scope, let.place)).second) {
            throw Error(let.place, "'{}' is already defined in this folder", name);
        }
    }
}

}  // namespace

const Definition* Folder::find(Shelf shelf, std::string_view id) const {
    const auto& own = this->*shelf;
    // The folder's own entry hides one of the same id further up.
    if (const auto found = own.find(id); found != own.end()) return &found->second;
    return parent ? parent->find(shelf, id) : nullptr;
}

void Folder::define(Shelf shelf, Element element) {
    // A new id gets an empty entry here, and its null folder tells it from one that is taken.
    auto& definition = (this->*shelf)[element.require("id")];
    if (definition.folder) {
        throw Error(element.place, "'{}' is already defined at {}", element.require("id"),
                    definition.element.place);
    }
    // Definitions and inner folders point at this Folder, so it must stay where it is. The nodes
    // of a std::map do.
    definition = {std::move(element), this};
}

Library::Library(const Sources& sources) {
    // Outer folders come first, because a value may be worked out from theirs.
    std::multimap<Path, std::string> files;
    // Paths compare part by part, so the multimap puts "ui" before "ui/menu".
    for (const auto& [file, content] : sources) {
        if (isDocument(file)) files.emplace(folderOf(file), file);
    }
    for (const auto& [folder, file] : files) read(file, sources.at(file));

    // SVG definitions may be made by templates and tables, so they wait until all are known.
    for (auto& [path, folder] : _folders) {
        for (const auto& defs : _defs) {
            if (defs.folder != &folder) continue;
            for (auto& def : expand(defs, sources)) folder.define(&Folder::defs, std::move(def));
        }
    }
}

Folder& Library::folderAt(const Path& path) {
    // The reference outlives the insertions made by the recursion below. Asking for "ui/menu" also
    // creates "ui" and the root, even if they hold no files.
    auto& folder = _folders[path];
    if (!path.empty()) {
        folder.parent = &folderAt(path.parent_path());
        folder.scope.outer = &folder.parent->scope;
    }
    return folder;
}

void Library::read(std::string_view file, std::string_view content) {
    auto root = parseXml(file, content);
    if (root.tag != "assets") throw Error(root.place, "the root must be <assets>");

    auto& folder = folderAt(folderOf(file));
    Document document{.folder = &folder};
    for (auto& element : root.children) {
        if (element.tag == "let") {
            defineValues(folder.scope, element);
        } else if (element.tag == "template") {
            folder.define(&Folder::templates, std::move(element));
        } else if (element.tag == "style") {
            folder.define(&Folder::styles, std::move(element));
        } else if (element.tag == "table") {
            folder.define(&Folder::tables, std::move(element));
        } else if (element.tag == "defs") {
            // Wrapped as a document, so that expand() can treat the children like any others.
            _defs.push_back({std::move(element.children), &folder});
        } else {
            document.elements.push_back(std::move(element));
        }
    }
    _documents.push_back(std::move(document));
}

bool isDocument(std::string_view file) {
    return file.ends_with(".xml") && !file.starts_with("data/");
}

}  // namespace bake
