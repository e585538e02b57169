// What can be seen and heard: pictures, the node tree, and the conditions on them.

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "foundation/dialog/modal.h"
#include "tools/drive/Nodes.h"
#include "tools/drive/Verbs.h"

namespace drive {
namespace {

// The closure owns the part, so it can outlive the argument. The match is by substring and
// respects case.
auto containing(std::string part) {
    return [part = std::move(part)](const std::string& text) {
        return text.find(part) != std::string::npos;
    };
}

// Two texts a and b come out as [a | b], which is what a failed condition shows.
std::string listed(const auto& texts) {
    return fmt::format("[{}]", fmt::join(texts, " | "));
}

/// `text "part"` anywhere, or `text NODE "whole"` at or below a node.
Finding text(Stage& stage, Words& words) {
    // Without a node, a part of any shown text in the scene is enough.
    if (words.nextIsText()) {
        const auto texts = shownTexts(stage.scene());
        return {std::ranges::any_of(texts, containing(words.word())), listed(texts)};
    }
    const engine::Node* node = Selector(words).find(stage.scene());
    // Read before the null check, so that the condition uses up its words whether or not the node
    // exists.
    const std::string wanted = words.word();
    // A missing node is a finding that does not hold, not an exception as with Selector::require.
    if (!node) return {false, "no such node"};
    const auto texts = shownTexts(*node);
    // Below a named node the whole text has to be equal: "Level 1" is not met by "Level 12".
    return {std::ranges::count(texts, wanted) > 0, listed(texts)};
}

// Holds only for a node that shows. A hidden one is found as well, and its state then tells why
// the condition fails.
Finding node(Stage& stage, Words& words) {
    const engine::Node* node = Selector(words).find(stage.scene());
    if (!node) return {false, "no such node"};
    return {isShown(*node), stateOf(*node).dump()};
}

// The node need not be shown here; a step that cares can test the member "shown".
Finding state(Stage& stage, Words& words) {
    const engine::Node* node = Selector(words).find(stage.scene());
    const nxq::Value wanted = words.json();
    if (!node) return {false, "no such node"};
    const nxq::Value state = stateOf(*node);
    return {matches(state, wanted), state.dump()};
}

// Counts the scene's direct children of that name, so a node called dialog deeper in the tree is
// left out.
Finding dialogs(Stage& stage, Words& words) {
    const auto count =
        std::ranges::count(stage.scene().getChildren(), "dialog", &engine::Node::getName);
    return {count == words.integer(), std::to_string(count)};
}

Finding loading(Stage&, Words&) {
    return {modal::loadingCount() > 0, fmt::format("a count of {}", modal::loadingCount())};
}

// An empty name of the current track means silence and fails; otherwise a part of the name is
// enough.
Finding music(Stage&, Words& words) {
    const std::string& playing = engine::Audio::getInstance().getCurrentMusic();
    const std::string wanted = words.empty() ? "" : words.word();
    return {!playing.empty() && containing(wanted)(playing), playing};
}

/// Accounts for the problems that it finds.
Finding error(Stage& stage, Words& words) {
    // Listed before the erase, so that the finding still names the problems which it takes away.
    // All that contain the part go at once, and any other stays to fail the journey later.
    const std::string seen = listed(stage.problems());
    return {std::erase_if(stage.problems(), containing(words.word())) > 0, seen};
}

// Sees no more than the stage still keeps, since old lines drop out of its log.
Finding log(Stage& stage, Words& words) {
    return {std::ranges::any_of(stage.log(), containing(words.word())), "see the log"};
}

Finding ended(Stage&, Words&) {
    const bool ended = engine::Director::getInstance().hasEnded();
    return {ended, ended ? "the app has ended" : "the app runs"};
}

}  // namespace

// Actions do something and report trouble by throwing, while conditions return a Finding.
void addScreenVerbs(Verbs& verbs) {
    verbs.action("screen", [](Stage& stage, Words& words) {
        const auto width = static_cast<float>(words.number());
        stage.setScreen({width, static_cast<float>(words.number())});
    });
    // Writes nothing when the stage has no folder for pictures.
    verbs.action("shot", [](Stage& stage, Words& words) { stage.shot(words.word()); });
    verbs.action("dump", [](Stage& stage, Words& words) {
        // Without words the whole scene is printed; with a selector the node has to exist.
        engine::Node& root = words.empty() ? stage.scene() : Selector(words).require(stage.scene());
        fmt::print("{}", describeTree(root));
    });

    verbs.condition("text", text);
    verbs.condition("node", node);
    verbs.condition("state", state);
    verbs.condition("dialogs", dialogs);
    verbs.condition("loading", loading);
    verbs.condition("music", music);
    verbs.condition("error", error);
    verbs.condition("log", log);
    verbs.condition("ended", ended);
}

}  // namespace drive
