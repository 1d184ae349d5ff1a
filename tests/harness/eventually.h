#pragma once

#include <chrono>
#include <thread>

namespace tavi {

/// Whether `holds()` comes true within about five seconds, for what another thread does in its own
/// time, such as the progress file's thread. Asks again every 10 ms.
template <typename Condition>
bool eventually(Condition holds) {
    for (int tries = 0; tries < 500; ++tries) {
        if (holds())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return holds();
}

} // namespace tavi
