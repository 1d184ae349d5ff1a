#pragma once

#include "display/sound.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tavi {

class Mixer;

/// The real loudspeaker. Opening the device can wait on a sound server, and a sound is decoded at
/// its first play, so the mixer is given its orders, in turn, on a thread that touches nothing of
/// the game.
class DeviceLoudspeaker : public Loudspeaker {
public:
    DeviceLoudspeaker();
    ~DeviceLoudspeaker() override;

    PlayId play(const std::string& file, const PlayOptions& options) override;
    void stop(PlayId id) override;
    void stopAll() override;

private:
    using Order = std::function<void(Mixer&)>;

    void send(Order order);
    void carryOutOrders(Mixer& mixer, const std::stop_token& stop);

    PlayId lastId_ = 0;
    std::mutex mutex_;
    std::condition_variable_any ordered_;
    std::deque<Order> orders_;
    std::jthread thread_;
};

} // namespace tavi
