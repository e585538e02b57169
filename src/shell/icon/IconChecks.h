// The checks that decide whether an icon shows. They ask features, so the app supplies them.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "engine/Context.h"
#include "foundation/common/Callback.h"

struct IconCheckRow {
    std::string_view name;
    /// Answers, at once or later, whether the icon shows.
    void (*valid)(Callback<bool> callback);
};

class IconChecks : public engine::Singleton<IconChecks> {
public:
    /// The rows must outlive their use.
    void init(std::span<const IconCheckRow> rows) { _rows = rows; }

    /// A check without a row hides nothing.
    void valid(std::string_view name, Callback<bool> callback) const {
        const auto row = std::ranges::find(_rows, name, &IconCheckRow::name);
        if (row == _rows.end())
            callback(true);
        else
            row->valid(std::move(callback));
    }

private:
    std::span<const IconCheckRow> _rows;
};
