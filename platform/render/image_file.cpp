/*
 * Moves RGBA8 images between files and memory through stb; a failure gives false and a reason, and
 * a failed read leaves the output image as it was.
 */
#include "platform/render/image_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace render {

bool ReadImage(const std::filesystem::path& file, RgbaImage& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = std::filesystem::exists(file, ec) ? "not a regular file" : "no such file";
    return false;
  }
  int w = 0, h = 0, channels = 0;
  // The last argument forces four channels whatever the file holds, so the copy below counts 4 and
  // ignores `channels`.
  stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!data) {
    error = std::string("not an image (") + stbi_failure_reason() + ")";
    return false;
  }
  out.width = w;
  out.height = h;
  out.pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return true;
}

bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error) {
  // Cleared so that an earlier call's errno is not reported as the reason for this failure.
  errno = 0;
  if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(),
                      image.width * 4)) {
    error = errno ? std::strerror(errno) : "the PNG could not be written";
    return false;
  }
  return true;
}

}  // namespace render
