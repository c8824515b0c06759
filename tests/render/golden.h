#pragma once
// Golden images: a rendered image against a committed PNG, with the tolerance that holds
// across CPU feature sets on llvmpipe (a channel may differ by 2; at most 0.01% of the pixels by
// more). FINISHLINE_UPDATE_GOLDENS=1 writes the images instead. A failure leaves the image got
// beside the build's test output, to be looked at.

#include <filesystem>
#include <string>

#include "platform/render/image_file.h"

namespace render_test {

/// Empty when `image` matches the golden tests/render/golden/NAME.png; else what differs.
std::string CompareWithGolden(const render::RgbaImage& image, const std::string& name);

}  // namespace render_test
