/*
 * Turns the elements of a document into plain ones by running their loops, conditions, values,
 * templates and styles. expandAll walks a list of siblings and deals with what depends on their
 * order; expandOne handles a single element and goes back to expandAll for whatever is inside it.
 * Results are appended to one output list as they are made. A Setting travels down this recursion
 * and points at scopes and settings in the stack frames above, so it must not be kept after the
 * call that it was made for. Default styles for layouts are filled in at the end, once everything
 * else is settled.
 */
#include "tools/bake/Expander.h"

#include <algorithm>
#include <ranges>

namespace bake {
namespace {

using Elements = std::vector<Element>;
using Row = std::vector<std::string>;

// Stops templates and styles that lead back to themselves before the stack runs out. Calls are
// checked at depths 0 to 40, so 41 may be nested; loops and conditions do not count.
constexpr int MAX_DEPTH = 40;

/// Where an element stands: the names that it sees, and the template call that led to it.
struct Setting {
    const Scope* scope = nullptr;
    // Inside a template this is the folder that defines the template, not the one that uses it.
    const Folder* folder = nullptr;
    // Null outside templates. Where it is set, the caller is set too, and placeOf relies on that.
    const Element* call = nullptr;
    const Setting* caller = nullptr;
    int depth = 0;

    // Loops and lists change the names in sight but stay within the same template call, so the
    // rest is passed on.
    Setting with(const Scope& inner) const { return {&inner, folder, call, caller, depth}; }

    std::string placeOf(const Element& element) const {
        // Follows the whole chain of calls, as in "ui/button.xml:4, used at ui/menu.xml:9".
        return call ? element.place + ", used at " + caller->placeOf(*call) : element.place;
    }

    /// The element without its children and with its expressions worked out.
    Element evaluate(const Element& source) const {
        Element element{.tag = source.tag, .place = placeOf(source)};
        element.text = interpolate(source.text, *scope, element.place);
        for (const auto& [name, text] : source.attributes) {
            // The condition was tested in expandAll before the element got here, and must not
            // reach the output.
            if (name == "if") continue;
            element.attributes.push_back({name, interpolate(text, *scope, element.place)});
        }
        return element;
    }

    bool holds(const Element& source, std::string_view attribute) const {
        const auto* test = source.find(attribute);
        // No condition counts as true, so most elements need not give one.
        if (!test) return true;
        // Without braces the words themselves would be tested, not the value of the expression.
        if (test->find('{') == std::string::npos) {
            throw Error(placeOf(source), "the condition \"{}\" needs braces", *test);
        }
        return isTrue(interpolate(*test, *scope, placeOf(source)));
    }
};

// An attribute whose expression comes out empty counts as not given, so a template can pass on an
// optional parameter.
void dropEmptyAttributes(Element& element) {
    std::erase_if(element.attributes, [](const auto& each) { return each.value.empty(); });
}

/// A colour in the first column is no comment.
bool isBlankOrComment(std::string_view line) {
    // Thus "# note" is skipped, but "#ff0000" begins a row.
    return line.empty() || line == "#" || line.starts_with("# ");
}

/// The first row names the columns. Short rows are filled up with empty cells.
std::vector<Row> parseTable(std::string_view text, char separator, std::string_view place) {
    std::vector<Row> rows;
    while (!text.empty()) {
        const auto line = text.substr(0, text.find('\n'));
        // The last line may have no newline, and then one more than its length would run past the
        // end.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (isBlankOrComment(trim(line))) continue;
        auto& row = rows.emplace_back(split(line, separator));
        // For the first row front() is the row itself, so it passes and sets the width for those
        // that follow.
        if (row.size() > rows.front().size()) {
            throw Error(place, "the row '{}' has too many cells", trim(line));
        }
        row.resize(rows.front().size());
    }
    return rows;
}

class Expander {
public:
    Expander(const Folder& home, const Sources& sources) : _home(home), _sources(sources) {}

    void expandAll(const Elements& elements, const Setting& outer, Elements& out) const {
        // Each list of siblings has its own scope. A let is seen by the siblings after it and by
        // what they contain, but not outside the list, so one inside an if ends with it.
        Scope locals{.outer = outer.scope};
        const auto setting = outer.with(locals);
        std::optional<bool> lastTest;
        for (const auto& source : elements) {
            // Taking the result also clears it, so an else is accepted only directly after its if;
            // an element between the two makes it an error.
            const auto test = std::exchange(lastTest, std::nullopt);
            if (!setting.holds(source, "if")) continue;
            if (source.tag == "let") {
                let(source, locals, setting.placeOf(source));
            } else if (source.tag == "if") {
                // holds() would take a missing test as true.
                source.require("test");
                lastTest = setting.holds(source, "test");
                if (*lastTest) expandAll(source.children, setting, out);
            } else if (source.tag == "else") {
                if (!test) throw Error(setting.placeOf(source), "<else> must follow an <if>");
                if (!*test) expandAll(source.children, setting, out);
            } else {
                expandOne(source, setting, out);
            }
        }
    }

    /// Gives each element of a layout the style that is named after it.
    void applyDefaults(Element& element) const {
        // inherit() adds only what is missing, so attributes written out or taken from named
        // styles win over these.
        if (const auto* style = _home.find(&Folder::styles, element.tag)) {
            inherit(element, *style, 0);
        }
        for (auto& child : element.children) applyDefaults(child);
    }

private:
    void expandOne(const Element& source, const Setting& setting, Elements& out) const {
        // The children are not evaluated here: a loop body or slot content needs names that are
        // not known yet.
        auto element = setting.evaluate(source);
        if (element.tag == "repeat") {
            repeat(element, source.children, setting, out);
        } else if (element.tag == "each") {
            each(element, source.children, setting, out);
        } else if (element.tag == "slot") {
            element.allowOnly({});
            if (!setting.call) throw Error(element.place, "<slot> stands outside a template");
            // The content comes from the caller, so it is expanded in the caller's setting and
            // sees the caller's names, not the template's parameters.
            expandAll(setting.call->children, *setting.caller, out);
        } else if (element.tag == "call") {
            // Under the template's name the element goes on like a call written with that tag, and
            // errors show the name.
            element.tag = element.take("template");
            const auto& callee = require(&Folder::templates, element.tag, element, setting);
            call(callee, std::move(element), source, setting, out);
        } else if (const auto* callee = setting.folder->find(&Folder::templates, element.tag)) {
            // Built-in tags are tested first, so a template with the same id as one of them can
            // only be reached through call.
            call(*callee, std::move(element), source, setting, out);
        } else {
            // Empty attributes go before the styles are applied, so a style can supply them.
            dropEmptyAttributes(element);
            applyStyles(element, setting);
            expandAll(source.children, setting, element.children);
            out.push_back(std::move(element));
        }
    }

    static void let(const Element& source, Scope& scope, std::string_view place) {
        for (const auto& [name, text] : source.attributes) {
            // The right side is worked out before the entry is made, so a value may be redefined
            // from an outer one of the same name. Later attributes see earlier ones.
            if (name != "if") scope.values[name] = interpolate(text, scope, place);
        }
    }

    void repeat(const Element& loop, const Elements& body, const Setting& setting,
                Elements& out) const {
        loop.allowOnly({"count", "from", "to", "as"});
        const double from = loop.number("from", 0);
        // From 2 with a count of 3 gives 2 + 3 - 1 = 4, so the steps are 2, 3 and 4. A count of 0
        // ends below the start and does nothing.
        const double to = loop.find("to") ? loop.number("to") : from + loop.number("count") - 1;
        Scope scope{.outer = setting.scope};
        // Adding a whole step to the start each time keeps rounding errors from piling up. From
        // 0.5 to 2 gives 0.5 and 1.5.
        for (int step = 0; from + step <= to; ++step) {
            scope.values[loop.get("as", "i")] = fmt::to_string(from + step);
            expandAll(body, setting.with(scope), out);
        }
    }

    void each(const Element& loop, const Elements& body, const Setting& setting,
              Elements& out) const {
        loop.allowOnly({"table", "in", "as", "index"});
        const auto rows = rowsOf(loop, setting);
        // For a table, "as" is a prefix: with "item" the column "name" is read as "item.name". For
        // a list it is the name of the value itself.
        const auto prefix = loop.find("table") && loop.find("as") ? loop.require("as") + "." : "";
        Scope scope{.outer = setting.scope};
        // Row 0 holds the column names, so the first row of data has index 0. The index is set
        // before the cells, so a column of the same name hides it.
        for (std::size_t row = 1; row < rows.size(); ++row) {
            scope.values[loop.get("index", "i")] = fmt::to_string(row - 1);
            for (std::size_t column = 0; column < rows[row].size(); ++column) {
                scope.values[prefix + rows.front()[column]] = rows[row][column];
            }
            expandAll(body, setting.with(scope), out);
        }
    }

    std::vector<Row> rowsOf(const Element& loop, const Setting& setting) const {
        if (const auto* list = loop.find("in")) {
            // A list becomes a table of one column: "a b" as "x" gives the rows x, a and b.
            std::vector<Row> rows{{loop.require("as")}};
            for (const auto& word : words(*list)) rows.push_back({word});
            return rows;
        }
        const auto& name = loop.require("table");
        // A source file with this name is preferred to a table element. Files separate cells with
        // tabs, table elements with bars.
        if (const auto file = _sources.find(name); file != _sources.end()) {
            return parseTable(file->second, '\t', name);
        }
        const auto& table = require(&Folder::tables, name, loop, setting).element;
        std::string text;
        for (const auto& run : table.children) text += run.text;
        return parseTable(text, '|', table.place);
    }

    void call(const Definition& callee, Element arguments, const Element& source,
              const Setting& setting, Elements& out) const {
        if (setting.depth > MAX_DEPTH)
            throw Error(source.place, "templates call each other forever");
        // A template that declares a style parameter receives the names as they are; otherwise the
        // styles become arguments here.
        if (!callee.element.find("style")) applyStyles(arguments, setting);
        const auto scope = bind(callee, arguments);
        // The list may already hold earlier siblings, so the template's first element is found by
        // position.
        const auto first = out.size();
        // The body sees its parameters and the folder of the template. The unevaluated source goes
        // along because its children fill the slot.
        expandAll(callee.element.children,
                  {&scope, callee.folder, &source, &setting, setting.depth + 1}, out);

        if (out.size() == first) return;
        dropEmptyAttributes(arguments);
        // Arguments that are not parameters land on the first element made and replace what the
        // template set there.
        for (auto& [name, value] : arguments.attributes) out[first].set(name, std::move(value));
    }

    /// Takes the template's parameters out of the arguments.
    static Scope bind(const Definition& callee, Element& arguments) {
        Scope scope{.outer = &callee.folder->scope};
        // The template's attributes are its parameters, with their defaults. They are filled in
        // order, so a default may use the parameters before it. An argument given as empty still
        // counts as given.
        for (const auto& [name, fallback] : callee.element.attributes) {
            if (name == "id") continue;
            if (fallback == "?") arguments.require(name);
            scope.values[name] = arguments.find(name)
                                     ? arguments.take(name)
                                     : interpolate(fallback, scope, callee.element.place);
        }
        return scope;
    }

    void applyStyles(Element& element, const Setting& setting) const {
        const auto* names = element.find("style");
        // A colon marks plain CSS, which is left on the element.
        const bool isCss = names && names->find(':') != std::string::npos;
        if (!names || isCss) return;
        const auto styles = words(element.take("style"));
        // The last name wins, so it is applied first: inherit() does not replace what is already
        // there.
        for (const auto& name : std::views::reverse(styles)) {
            inherit(element, require(&Folder::styles, name, element, setting), setting.depth);
        }
    }

    void inherit(Element& element, const Definition& definition, int depth) const {
        if (depth > MAX_DEPTH)
            throw Error(definition.element.place, "styles use each other forever");
        // A style is worked out with the names of its own folder, so it gives the same result
        // wherever it is used.
        const Setting setting{
            .scope = &definition.folder->scope, .folder = definition.folder, .depth = depth + 1};
        auto style = setting.evaluate(definition.element);
        // The id names the style and must not pass to the element.
        style.take("id");
        // Base styles come in before empty attributes are dropped, so an attribute left empty here
        // hides the one from the base.
        applyStyles(style, setting);
        dropEmptyAttributes(style);
        for (auto& attribute : style.attributes) {
            if (!element.find(attribute.name)) element.attributes.push_back(std::move(attribute));
        }
    }

    /// A template may be handed the name of something that only its caller sees.
    const Definition& require(Folder::Shelf shelf, std::string_view id, const Element& user,
                              const Setting& setting) const {
        // The folder of the code in hand comes first, then that of the document being expanded.
        for (const auto* folder : {setting.folder, &_home}) {
            if (const auto* definition = folder->find(shelf, id)) return *definition;
        }
        const auto* kind = shelf == &Folder::styles   ? "style"
                           : shelf == &Folder::tables ? "table"
                                                      : "template";
        throw Error(user.place, "unknown {} '{}'", kind, id);
    }

    const Folder& _home;
    const Sources& _sources;
};

}  // namespace

std::vector<Element> expand(const Document& document, const Sources& sources) {
    const Expander expander(*document.folder, sources);
    Elements elements;
    // Expansion starts outside any template, with no call and at depth 0.
    expander.expandAll(document.elements, {&document.folder->scope, document.folder}, elements);
    for (auto& element : elements) {
        if (element.tag == "layout") expander.applyDefaults(element);
    }
    return elements;
}

}  // namespace bake
