#include "display/screen_slot.h"

namespace tavi {

void ScreenSlot::replace(std::unique_ptr<Screen> next) {
    if (current_) {
        current_->detach();
        replaced_.push_back(std::move(current_));
    }
    // Freed on a later frame, never here: one of its own tap handlers may be what called us.
    if (!replaced_.empty() && !schedule_.pending())
        schedule_.eachFrame([this] {
            std::erase_if(replaced_, [](const auto& screen) { return !screen->pending(); });
            return !replaced_.empty();
        });
    current_ = std::move(next);
    context_.display.add(*current_);
    current_->init();
}

} // namespace tavi
