// The values, templates, styles, tables and SVG definitions that source files share by folder.
#pragma once

#include "tools/bake/Element.h"
#include "tools/bake/Expression.h"

namespace bake {

struct Folder;

struct Definition {
    Element element;
    const Folder* folder = nullptr;
};

/// What one folder defines. It also sees what the folders above it do.
struct Folder {
    using Shelf = ByName<Definition> Folder::*;

    const Folder* parent = nullptr;
    Scope scope;
    ByName<Definition> templates;
    ByName<Definition> styles;
    ByName<Definition> tables;
    ByName<Definition> defs;

    const Definition* find(Shelf shelf, std::string_view id) const;
    void define(Shelf shelf, Element element);
};

/// A source file less its definitions.
struct Document {
    std::vector<Element> elements;
    const Folder* folder = nullptr;
};

/// Every source file, parsed, with its definitions filed under its folder.
class Library {
public:
    explicit Library(const Sources& sources);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    const std::vector<Document>& documents() const { return _documents; }

private:
    Folder& folderAt(const Path& path);
    void read(std::string_view file, std::string_view content);

    std::map<Path, Folder> _folders;
    std::vector<Document> _documents;
    std::vector<Document> _defs;
};

/// Whether the file declares assets, as against being one.
bool isDocument(std::string_view file);

}  // namespace bake
