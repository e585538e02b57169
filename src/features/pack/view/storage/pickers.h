// The storage's three pickers. Each hands one choice to its callback and closes.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "features/pet/Pet.h"
#include "features/pet/view/PetBoxes.h"
#include "foundation/dialog/Panel.h"

namespace pack {

/// The boxes of a filter's picker, each of which stands for some ids. They act as a finger comes
/// down, and only the first choice counts.
class FilterBoxes {
public:
    using Ids = std::vector<int>;
    using OnChosen = std::function<void(const Ids&)>;

    FilterBoxes(Panel& picker, OnChosen onChosen)
        : _picker(picker), _onChosen(std::move(onChosen)) {}

    /// Takes the group's child "box" of that number.
    void add(const engine::Node& group, int number, const engine::NodePtr& icon, Ids ids);
    /// Whether a box lay under the point.
    bool pressAt(engine::Vec2 point);
    void choose(const Ids& ids);

private:
    Panel& _picker;
    OnChosen _onChosen;
    std::vector<std::pair<engine::Node*, Ids>> _boxes;
};

/// Its "close" button calls nobody.
class RaceTypePanel : public PanelWithImages<RaceTypePanel> {
public:
    static constexpr std::array pngs{"activity/pack/storage/racetype/racetype.png",
                                     "activity/pack/storage/racetype/bottomframe_jichushuxing.png"};

    explicit RaceTypePanel(FilterBoxes::OnChosen callback)
        : _raceTypeViews(*this, std::move(callback)) {}

private:
    void init() override;
    void addGroup(const engine::Node& group, const std::vector<int>& raceTypes);

    FilterBoxes _raceTypeViews;
};

/// A touch outside dismisses it, and then it hands over no jobs.
class JobPanel : public PanelWithImages<JobPanel> {
public:
    static constexpr std::array pngs{"activity/pack/storage/job/job.png"};

    explicit JobPanel(FilterBoxes::OnChosen callback) : _jobViews(*this, std::move(callback)) {}

private:
    void init() override;

    FilterBoxes _jobViews;
};

/// Asks which carried pet is to make room. Its "close" button calls nobody.
class SelectPanel : public PanelWithImages<SelectPanel> {
public:
    using OnChosen = std::function<void(const pet::PetPtr&)>;

    static constexpr std::array pngs{"activity/pack/storage/select/select.png"};

    explicit SelectPanel(OnChosen callback) : _callback(std::move(callback)) {}

private:
    void init() override;
    void press(engine::Vec2 point);
    /// Gives the pet of the box that was pressed, if any.
    pet::PetPtr release();

    OnChosen _callback;
    std::vector<pet::PetBox> _petViews;
    /// An index, since the boxes may be filled while a finger is down.
    std::optional<std::size_t> _pressed;
};

}  // namespace pack
