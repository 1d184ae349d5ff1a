/*
 * Looks up a picture's size, and throws when Media does not know the file.
 */
#include "display/picture.h"

#include <stdexcept>

namespace tavi {

Size Picture::pixelSize() const {
    if (const auto size = media_.pictureSize(look_.file))
        return *size;
    throw std::logic_error("no picture " + look_.file + " is embedded");
}

} // namespace tavi
