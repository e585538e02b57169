// Asks for the login server's captcha, alone or together with account and password.
#pragma once

#include <functional>
#include <string_view>

#include "foundation/dialog/Panel.h"

namespace login {

class CaptchaDialog : public Panel {
public:
    enum class Kind { ALONE, WITH_ACCOUNT };
    using Submit = std::function<void(std::string_view captcha)>;

    /// It has no way out but a submission, which also stores a typed account as the credentials.
    static void open(Kind kind, Submit onSubmit);

    CaptchaDialog(Kind kind, Submit onSubmit) : _kind(kind), _onSubmit(std::move(onSubmit)) {}

private:
    void init() override;
    void fetchPicture();
    void submit();
    const std::string& typed(std::string_view field) const;

    Kind _kind;
    Submit _onSubmit;
    engine::Layout* _layout = nullptr;
    int _fetchCount = 0;
};

}  // namespace login
