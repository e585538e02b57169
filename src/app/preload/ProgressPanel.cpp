#include "app/preload/ProgressPanel.h"

#include <fmt/format.h>

#include "engine/text/Label.h"
#include "engine/ui/LoadingBar.h"

void ProgressPanel::init() {
    _layout = &loadLayout("preload/preload.csb");
    setProgress(0);
}

void ProgressPanel::setProgress(double percent) {
    setProgress(fmt::format("{}%", static_cast<int>(percent)), percent);
}

void ProgressPanel::setProgress(std::string_view text, double percent) {
    _layout->child<engine::Label>("txtLoad").setString(std::string(text));
    _layout->child<engine::LoadingBar>("loading").setPercent(static_cast<float>(percent));
}

void ProgressPanel::setCaption(std::string_view text) {
    _layout->child<engine::Label>("Text_1").setString(std::string(text));
}
