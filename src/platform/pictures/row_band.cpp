#include "platform/pictures/row_band.h"

#include <algorithm>

namespace tavi {

void RowBand::moveTo(int first) {
    const int height = band_.size().height, last = rows_.size().height - 1;
    const int kept = filled_ ? std::clamp(first_ + height - first, 0, height) : 0;
    const auto width = static_cast<std::size_t>(band_.size().width);
    // A band that stays where it is keeps every row; copying them onto themselves is not allowed.
    if (kept < height)
        std::ranges::copy(band_.pixels().subspan(static_cast<std::size_t>(height - kept) * width),
                          band_.pixels().begin());
    for (int index = kept; index < height; ++index) {
        const int wanted = std::clamp(first + index, 0, last);
        if (wanted < decoded_) {
            // An edge again. The row before holds it, or at the top of the band the bottom one,
            // which has not been overwritten yet.
            std::ranges::copy(row(index == 0 ? height - 1 : index - 1), row(index).begin());
            continue;
        }
        for (; decoded_ <= wanted; ++decoded_)
            rows_.next(row(index));
    }
    first_ = first;
    filled_ = true;
}

std::span<std::uint32_t> RowBand::row(int index) const {
    const auto width = static_cast<std::size_t>(band_.size().width);
    return band_.pixels().subspan(static_cast<std::size_t>(index) * width, width);
}

} // namespace tavi
