/*
 * Checks a rendered picture against a stored PNG and answers with text, empty for a match. The
 * golden is read first, then the sizes are compared, and the pixels last, because the pixel loop
 * uses one index for both buffers. On a failure at any of these steps the picture is written to
 * the temporary folder for a person to compare.
 */
#include "tests/render/golden.h"

#include <cstdlib>

#include "tests/scenarios/source_dir.h"

using scenario::SourceDir;

namespace render_test {

namespace {

constexpr int kChannelTolerance = 2;
/// Of the pixels, the share that may differ by more than kChannelTolerance.
constexpr double kPixelShare = 0.0001;

}  // namespace

std::string CompareWithGolden(const render::RgbaImage& image, const std::string& name) {
  const std::filesystem::path golden = SourceDir() / "tests/render/golden" / (name + ".png");
  std::string error;
  // Being set is enough: an empty value or 0 also rewrites the golden.
  if (std::getenv("FINISHLINE_UPDATE_GOLDENS")) {
    if (!render::WritePng(golden, image, error)) return "cannot write " + golden.string();
    return {};
  }
  const std::filesystem::path got = std::filesystem::temp_directory_path() / (name + ".got.png");
  render::RgbaImage expected;
  if (!render::ReadImage(golden, expected, error)) {
    render::WritePng(got, image, error);
    return golden.string() + ": " + error + " (the image got is in " + got.string() + ")";
  }
  if (expected.width != image.width || expected.height != image.height) {
    render::WritePng(got, image, error);
    return "size " + std::to_string(image.width) + "x" + std::to_string(image.height) +
           ", golden " + std::to_string(expected.width) + "x" + std::to_string(expected.height);
  }
  long over = 0;
  int worst = 0;
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    int d = 0;
    for (int c = 0; c < 4; ++c)
      d = std::max(d, std::abs(image.pixels[i + c] - expected.pixels[i + c]));
    worst = std::max(worst, d);
    if (d > kChannelTolerance) ++over;
  }
  const double pixels = static_cast<double>(image.width) * image.height;
  // An image of 1280x720 has 921600 pixels, and 0.0001 of them is 92.16, so 92 pixels over the
  // tolerance pass and 93 fail.
  if (over <= kPixelShare * pixels) return {};
  render::WritePng(got, image, error);
  return std::to_string(over) + " pixels differ by more than " + std::to_string(kChannelTolerance) +
         " (worst " + std::to_string(worst) + "); the image got is in " + got.string();
}

}  // namespace render_test
