// Turns the result codes of a refused request into message boxes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Context.h"
#include "native/Value.h"

class ErrorManager : public engine::Singleton<ErrorManager> {
public:
    /// Shows a box for each of the reply's messages, and tells whether there was any.
    bool handleExtErrCode(nxq::View reply) const;

    /// The texts that the reply's "$" names. It reads "1-23#2-35,39": groups of a table and ids.
    static std::vector<std::string_view> messagesOf(nxq::View reply);
};
