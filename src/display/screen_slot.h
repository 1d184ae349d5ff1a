#pragma once

#include "display/screen.h"

namespace tavi {

/// Owns the one screen on the display, and the replaced ones until nothing of them is pending.
class ScreenSlot {
public:
    explicit ScreenSlot(const Context& context) : context_(context), schedule_(context.clock) {}

    /// Replaces the current screen with a new one, built from the context and `arguments`.
    template <typename Kind, typename... Arguments>
    Kind& show(Arguments&&... arguments) {
        auto screen = std::make_unique<Kind>(context_, std::forward<Arguments>(arguments)...);
        Kind& shown = *screen;
        replace(std::move(screen));
        return shown;
    }

    Screen& current() const { return *current_; }
    std::size_t liveCount() const { return replaced_.size() + 1; }

private:
    void replace(std::unique_ptr<Screen> next);

    const Context& context_;
    std::unique_ptr<Screen> current_;
    std::vector<std::unique_ptr<Screen>> replaced_;
    Schedule schedule_;
};

} // namespace tavi
