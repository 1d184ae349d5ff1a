#pragma once

#include "platform/pictures/bitmap.h"

struct pixman_transform;

namespace tavi {

/// Pixman's bilinear filter with the edges repeated, where the columns match one for one, so that
/// only rows are mixed: the same bytes, several times sooner. It is what the pictures of the widest
/// screens need, which are only made taller. Fills rows [top, top + rows) of `target` from
/// `source` seen through `transform`, and says whether the transform was of that kind; of any
/// other kind, nothing is filled.
bool mixRows(const Bitmap& source, const pixman_transform& transform, Bitmap& target, int top,
             int rows);

} // namespace tavi
