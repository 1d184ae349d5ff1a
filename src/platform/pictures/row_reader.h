#pragma once

#include <array>
#include <cstdint>
#include <span>

struct SDL_Surface;

namespace tavi {

/// Reads what SDL has decoded or typeset as the pixels of a Bitmap.
class RowReader {
public:
    explicit RowReader(const SDL_Surface& surface);

    /// Fills `pixels` with whole rows from `first` on. Rows beyond an edge repeat that edge.
    void read(int first, std::span<std::uint32_t> pixels) const;

private:
    const SDL_Surface& surface_;
    std::array<std::uint32_t, 256> palette_{};
};

} // namespace tavi
