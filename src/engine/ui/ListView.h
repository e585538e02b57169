// A scroll view that lines its children up.
#pragma once

#include <cstddef>

#include "engine/ui/ScrollView.h"

namespace engine {

/// The items are its direct children, in order, so a path reaches them ("list/first") and the usual
/// calls remove them. Each takes the room of its content size, shown or not. The list keeps its
/// distance from the start when items come and go.
class ListView : public ScrollView {
public:
    /// Where items lie across the axis; the start is the left or the top.
    enum class Gravity { START, CENTER, END };

    using ScrollView::ScrollView;

    void pushBackItem(const NodePtr& item);
    /// An index beyond the last appends.
    void insertItem(const NodePtr& item, std::size_t index);
    /// Harmless beyond the last.
    void removeItem(std::size_t index);
    /// Also goes back to the start.
    void removeAllItems();
    std::size_t getItemCount() const { return getChildren().size(); }
    /// Null beyond the last.
    Node* getItem(std::size_t index) const;

    /// The gap between neighbours.
    void setItemsMargin(float margin);
    void setGravity(Gravity gravity);

    float getInnerLength() const override;

protected:
    void arrange() override;

private:
    float _margin = 0;
    Gravity _gravity = Gravity::START;
};

}  // namespace engine
