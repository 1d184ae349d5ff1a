#include "platform/device_loudspeaker.h"

#include "platform/mixer.h"

namespace tavi {

DeviceLoudspeaker::DeviceLoudspeaker()
    : thread_([this](const std::stop_token& stop) {
          // A sound server that has stopped answering holds up opening the device for half a
          // minute, and the game must not wait for it. Orders wait instead.
          mixer_ = std::make_unique<Mixer>();
          carryOutOrders(stop);
      }) {}

DeviceLoudspeaker::~DeviceLoudspeaker() = default;

Loudspeaker::PlayId DeviceLoudspeaker::play(const std::string& file, const PlayOptions& options) {
    send([this, id = ++lastId_, file, options] { mixer_->play(id, file, options); });
    return lastId_;
}

void DeviceLoudspeaker::stop(PlayId id) {
    send([this, id] { mixer_->stop(id); });
}

void DeviceLoudspeaker::stopAll() {
    send([this] { mixer_->stopAll(); });
}

void DeviceLoudspeaker::send(Order order) {
    const std::lock_guard lock(mutex_);
    orders_.push_back(std::move(order));
    ordered_.notify_one();
}

void DeviceLoudspeaker::carryOutOrders(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (ordered_.wait(lock, stop, [this] { return !orders_.empty(); })) {
        const Order order = std::move(orders_.front());
        orders_.pop_front();
        lock.unlock();
        order();
        lock.lock();
    }
}

} // namespace tavi
