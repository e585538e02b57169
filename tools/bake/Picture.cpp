/*
 * Turns a picture's source into a complete SVG document. The constructor reads the size and
 * insets, copies in the shared definitions that the drawing refers to, checks every element below
 * the root, and wraps it all in an `svg` element. The XML of that element becomes the recipe, so
 * it must be built last.
 */
#include "tools/bake/Picture.h"

#include <cmath>
#include <set>

#include "tools/bake/Fonts.h"

namespace bake {
namespace {

using Names = std::set<std::string, std::less<>>;

constexpr int MAX_SIDE = 4096;

Names namesIn(std::string_view list) {
    const auto names = words(list);
    return {names.begin(), names.end()};
}

/// The renderer passes over what it does not know, so a slip would go unseen without this.
void checkSvg(const Element& element) {
    // Both sets are built once, on the first call, and then shared by all pictures.
    static const auto TAGS = namesIn(R"(
        circle clipPath defs ellipse feBlend feColorMatrix feComponentTransfer feComposite
        feDiffuseLighting feDisplacementMap feDistantLight feFlood feFuncA feFuncB feFuncG feFuncR
        feGaussianBlur feMerge feMergeNode feMorphology feOffset fePointLight feSpecularLighting
        feTurbulence filter g line linearGradient mask path pattern polygon polyline radialGradient
        rect stop svg symbol text tspan use)");
    static const auto ATTRIBUTES = namesIn(R"(
        amplitude azimuth baseFrequency clip-path clip-rule clipPathUnits color
        color-interpolation-filters cx cy d diffuseConstant dx dy elevation exponent fill
        fill-opacity fill-rule filter filterUnits flood-color flood-opacity font-size font-style
        font-weight fr fx fy gradientTransform gradientUnits height href id in in2 intercept k1 k2
        k3 k4 letter-spacing lighting-color mask maskContentUnits maskUnits mode numOctaves offset
        opacity operator overflow paint-order patternContentUnits patternTransform patternUnits
        points preserveAspectRatio primitiveUnits r radius result rx ry scale seed shape-rendering
        slope specularConstant specularExponent spreadMethod stdDeviation stop-color stop-opacity
        stroke stroke-dasharray stroke-dashoffset stroke-linecap stroke-linejoin stroke-miterlimit
        stroke-opacity stroke-width style surfaceScale tableValues text-anchor transform type values
        viewBox width x x1 x2 xChannelSelector y y1 y2 yChannelSelector z)");

    // This tag is not SVG, so it passes here with its attributes and children unchecked.
    if (element.tag == "emoji") return;
    if (!TAGS.contains(element.tag)) element.reject();
    for (const auto& attribute : element.attributes) {
        if (!ATTRIBUTES.contains(attribute.name)) element.reject(attribute);
    }
    // A child without a tag is a run of text. It is accepted only in these two elements; anywhere
    // else it fails the tag test, since the list has no empty name.
    const bool holdsText = element.tag == "text" || element.tag == "tspan";
    for (const auto& child : element.children) {
        if (!holdsText || !child.tag.empty()) checkSvg(child);
    }
}

void collectIds(const Element& element, Names& ids) {
    if (const auto* id = element.find("id")) ids.insert(*id);
    for (const auto& child : element.children) collectIds(child, ids);
}

std::string_view referenceIn(const Attribute& attribute) {
    constexpr std::string_view URL = "url(#";
    const std::string_view value = attribute.value;
    // Two forms are understood: an `href` of `#star` gives `star`, and a `url(#glow)` within any
    // attribute gives `glow`. An empty result means no reference. The view points into the
    // attribute, which must outlive it.
    if (attribute.name == "href" && value.starts_with('#')) return value.substr(1);
    const auto start = value.find(URL);
    if (start == std::string_view::npos) return {};
    const auto rest = value.substr(start + URL.size());
    return rest.substr(0, rest.find(')'));
}

/// Only what is used is copied, so that a change to the theme redoes just the pictures it touches.
void borrowDefs(const Element& user, const Folder& folder, Names& ids, Element& defs) {
    for (const auto& attribute : user.attributes) {
        const auto id = referenceIn(attribute);
        // An id that is already present needs no copy. This lets a picture's own definition take
        // the place of a shared one, and keeps one that is used twice from being copied twice.
        if (id.empty() || ids.contains(id)) continue;
        const auto* shared = folder.find(&Folder::defs, id);
        if (!shared) throw Error(user.place, "unknown definition '#{}'", id);
        // The ids are noted before the definition's own references are followed, so definitions
        // that refer to each other do not recurse for ever.
        collectIds(shared->element, ids);
        defs.children.push_back(shared->element);
        // The recursion walks the folder's element and not the copy in `defs`, which may move when
        // the list grows.
        borrowDefs(shared->element, folder, ids, defs);
    }
    for (const auto& child : user.children) borrowDefs(child, folder, ids, defs);
}

int sideOf(const Element& picture, std::string_view name) {
    // Sizes are rounded up to whole pixels before the test: 63.2 gives 64, and 4096.5 is refused
    // as 4097.
    const double side = std::ceil(picture.number(name));
    if (side < 1 || side > MAX_SIDE)
        throw Error(picture.place, "{} must be 1 to {}", name, MAX_SIDE);
    return static_cast<int>(side);
}

}  // namespace

Picture::Picture(Element source, const Folder& folder)
    : path(source.require("path")),
      width(sideOf(source, "width")),
      height(sideOf(source, "height")),
      insets(insetsOf(source)) {
    source.allowOnly({"path", "width", "height", "insets", "viewBox"});
    Names ids;
    Element defs{.tag = "defs"};
    // The picture's own ids must be known before anything is borrowed, or a shared definition
    // could be added beside a local one of the same name.
    collectIds(source, ids);
    borrowDefs(source, folder, ids, defs);
    // The definitions join the children only after the walk over them, and before the check, so
    // borrowed elements are checked as well. Their place at the end does no harm, as SVG allows
    // references to later elements.
    source.children.push_back(std::move(defs));
    for (const auto& child : source.children) checkSvg(child);

    // Without a `viewBox` one unit is one pixel: 64 by 32 gives `0 0 64 32`. The children are
    // moved out of the source here, so nothing after this may read them from it.
    svg = {
        .tag = "svg",
        .attributes = {{"xmlns", "http://www.w3.org/2000/svg"},
                       {"width", fmt::to_string(width)},
                       {"height", fmt::to_string(height)},
                       {"viewBox", source.get("viewBox", fmt::format("0 0 {} {}", width, height))},
                       {"font-family", TEXT_FAMILY}},
        .children = std::move(source.children),
        .place = source.place};
    // The path and the insets are not in this text, so pictures that differ only in those have the
    // same recipe.
    recipe = toXml(svg);
}

std::string insetsOf(const Element& element) {
    auto sides = words(element.get("insets", ""));
    if (sides.empty()) return {};
    // A single number stands for all four sides: `8` becomes `8 8 8 8`. No insets at all give an
    // empty text, which callers take as none.
    if (sides.size() == 1) sides = std::vector(4, sides.front());
    if (sides.size() != 4 || !std::ranges::all_of(sides, [](const auto& side) {
            // A word that is not a number counts as -1, so it fails the same test as a negative
            // one.
            return parseNumber(side).value_or(-1) >= 0;
        })) {
        throw Error(element.place, "insets must be one number or four");
    }
    return fmt::to_string(fmt::join(sides, " "));
}

}  // namespace bake
