// The gain pop-up: a row for each good in the numbered slots of its layout. A touch on its body
// closes it.
#pragma once

#include <string>
#include <vector>

#include "features/material/MaterialCommonData.h"
#include "foundation/common/Callback.h"
#include "foundation/dialog/Panel.h"

namespace material {

/// Holds the goods, the two layouts and what to do once the pop-up has closed. How it shows and
/// where its rows go are left to the container that derives from it.
class AbstractGainContainer : public Panel {
public:
    /// Shows the pop-up, which closes at a touch on its body.
    void toShow();

protected:
    AbstractGainContainer(std::vector<MaterialCommonData> goods, Callback<> onClosed,
                          std::string containerLayout, std::string rowLayout);

    const std::vector<MaterialCommonData>& getGoods() const { return _goods; }
    const std::string& getRowLayout() const { return _rowLayout; }
    /// The slot of a row, or none when the layout has no such slot; both count from 1.
    Node* getPosition(int index, int size) const;
    engine::Layout& getLayout() const { return *_layout; }

private:
    void init() override;
    virtual void _toShow() = 0;
    virtual int calculatePosition(int index, int size) const = 0;
    void closeOnTouch();

    std::vector<MaterialCommonData> _goods;
    Callback<> _onClosed;
    std::string _containerLayout;
    std::string _rowLayout;
    engine::Layout* _layout = nullptr;
};

/// Fades in and places its rows one after another: slots 1 to 3 serve up to three rows, and the
/// grid from slot 4 on serves more.
class CommonGainContainer : public AbstractGainContainer {
public:
    CommonGainContainer(std::vector<MaterialCommonData> goods, Callback<> onClosed,
                        std::string containerLayout = "res/material/gain/material_container.csb",
                        std::string rowLayout = "res/material/gain/container.csb")
        : AbstractGainContainer(std::move(goods), std::move(onClosed), std::move(containerLayout),
                                std::move(rowLayout)) {}

private:
    void _toShow() override;
    int calculatePosition(int index, int size) const override;
    /// Gives the slots that were filled.
    std::vector<Node*> process();
    void fitAround(const std::vector<Node*>& slots);
};

}  // namespace material
