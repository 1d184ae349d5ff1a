#pragma once

#include "display/clip_loader.h"
#include "display/picture.h"
#include "display/sound.h"

#include <map>
#include <variant>

namespace tavi {

/// Makes a new picture at every call.
using PictureFactory = std::function<std::unique_ptr<Picture>()>;

/// The media of a stage, by key. A copy shares its pictures and loaders with the original, so what
/// one stage does to them is there for the next; its channel slots are its own.
class AssetBundle {
public:
    using Value = std::variant<std::shared_ptr<Picture>, PictureFactory, Sound, SoundChannel,
                               double, std::shared_ptr<ClipLoader>, std::string>;

    void set(std::string key, Value value) {
        values_.insert_or_assign(std::move(key), std::move(value));
    }
    void share(const AssetBundle& other, const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            set(key, other.values_.at(key));
    }
    std::size_t size() const { return values_.size(); }

    Picture& picture(std::string_view key) const { return *get<std::shared_ptr<Picture>>(key); }
    std::unique_ptr<Picture> newPicture(std::string_view key) const {
        return get<PictureFactory>(key)();
    }
    const Sound& sound(std::string_view key) const { return get<Sound>(key); }
    const SoundChannel& channel(std::string_view key) const { return get<SoundChannel>(key); }
    double volume(std::string_view key) const { return get<double>(key); }
    ClipLoader& loader(std::string_view key) const {
        return *get<std::shared_ptr<ClipLoader>>(key);
    }
    const std::string& path(std::string_view key) const { return get<std::string>(key); }

private:
    template <typename Kind>
    const Kind& get(std::string_view key) const {
        return std::get<Kind>(values_.at(std::string(key)));
    }

    std::map<std::string, Value> values_;
};

/// The key of the n-th picture of a series: "carre", "carre2", "carre3".
inline std::string numberedKey(std::string_view stem, int n) {
    return std::string(stem) + (n == 1 ? "" : std::to_string(n));
}

} // namespace tavi
