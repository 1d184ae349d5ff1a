/*
 * Shrinks each added frame to a thumbnail 320 pixels wide, keeping its proportions, and on saving
 * lays the thumbnails out row by row in one PNG.
 */
#include "contact_sheet.h"

#include <algorithm>

namespace tavi {

void ContactSheet::add(const Bitmap& frame) {
    constexpr int thumbnailWidth = 320;
    const auto [width, height] = frame.size();
    Bitmap copy(frame.size());
    copy.paste(frame, 0, 0);
    thumbnails_.push_back(
        std::move(copy).resized({thumbnailWidth, height * thumbnailWidth / width}));
}

void ContactSheet::save(const std::filesystem::path& file, int columns) const {
    constexpr int gap = 4;
    const int count = static_cast<int>(thumbnails_.size());
    // The first thumbnail sets the cell size for all. With no frames, at(0) throws before anything
    // is drawn.
    const PixelSize cell{thumbnails_.at(0).size().width + gap, thumbnails_[0].size().height + gap};
    // 20 thumbnails in 5 columns need 19 / 5 + 1 = 4 rows; fewer thumbnails than columns narrow
    // the sheet.
    Bitmap sheet(
        {cell.width * std::min(columns, count), cell.height * ((count - 1) / columns + 1)});
    int index = 0;
    for (const Bitmap& thumbnail : thumbnails_) {
        sheet.paste(thumbnail, index % columns * cell.width, index / columns * cell.height);
        ++index;
    }
    sheet.savePng(file);
}

} // namespace tavi
