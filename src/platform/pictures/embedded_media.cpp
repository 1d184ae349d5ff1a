#include "platform/pictures/embedded_media.h"

#include "platform/embedded.h"
#include "platform/pictures/picture_file.h"

namespace tavi {

// Here, beside the pictures' headers that it reads: the embedded files themselves know nothing of
// pictures, so that the pictures and the sounds can stand on them.
std::optional<Size> EmbeddedMedia::pictureSize(std::string_view file) const {
    const auto bytes = embeddedFile(file);
    if (bytes.empty() || !(file.ends_with(".png") || file.ends_with(".jpg")))
        return std::nullopt;
    return sizeOfPicture(bytes);
}

} // namespace tavi
