#include "platform/sound/device_loudspeaker.h"

#include "platform/sound/mixer.h"

#include <SDL_thread.h>

#include <utility>

namespace tavi {

DeviceLoudspeaker::DeviceLoudspeaker()
    : thread_([this](const std::stop_token& stop) {
          {
              // A sound server that has stopped answering holds up opening the device for half a
              // minute, and the game must not wait for it. Orders wait instead.
              Mixer mixer;
              carryOutOrders(mixer, stop);
          }
          // SDL keeps its errors for each thread, and lets them go by itself only on its own.
          SDL_TLSCleanup();
      }) {}

DeviceLoudspeaker::~DeviceLoudspeaker() = default;

Loudspeaker::PlayId DeviceLoudspeaker::play(const std::string& file, const PlayOptions& options) {
    send([id = ++lastId_, file, options, asked = std::chrono::steady_clock::now()](Mixer& mixer) {
        mixer.play(id, file, options, asked);
    });
    return lastId_;
}

void DeviceLoudspeaker::stop(PlayId id) {
    send([id](Mixer& mixer) { mixer.stop(id); });
}

void DeviceLoudspeaker::stopAll() {
    send([](Mixer& mixer) { mixer.stopAll(); });
}

void DeviceLoudspeaker::send(Order order) {
    const std::lock_guard lock(mutex_);
    orders_.push_back(std::move(order));
    ordered_.notify_one();
}

/// All orders that came in are taken in before anything sounds, so that of those that piled up
/// while the device was opening, only what should sound by now is heard.
void DeviceLoudspeaker::carryOutOrders(Mixer& mixer, const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        ordered_.wait_for(lock, stop, Mixer::checkEvery, [this] { return !orders_.empty(); });
        const std::deque<Order> taken = std::exchange(orders_, {});
        lock.unlock();
        for (const Order& order : taken)
            order(mixer);
        mixer.keepUp();
        lock.lock();
    }
}

} // namespace tavi
