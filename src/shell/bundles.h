#pragma once

#include "engine/asset_bundle.h"

namespace tavi {

/// The 14 bundles by name, "assets1s1" to "assets6s9". Nothing is decoded in making them.
std::map<std::string, AssetBundle> makeBundles(const Context& context);

} // namespace tavi
