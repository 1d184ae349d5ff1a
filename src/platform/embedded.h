#pragma once

#include <span>
#include <string_view>

namespace tavi {

/// The bytes of a picture, a sound or the font inside the executable; none for an unknown name.
std::span<const unsigned char> embeddedFile(std::string_view name);

} // namespace tavi
