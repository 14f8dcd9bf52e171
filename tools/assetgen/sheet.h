/*
 * Declares the one call that lays named pictures out on a single captioned image.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/text.h"

namespace assetgen {

Image ContactSheet(const std::vector<std::pair<std::string, Image>>& pictures, Lettering& font);

}  // namespace assetgen
