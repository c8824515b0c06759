#pragma once
// PNG files in and out: RGBA8 pixels, top row first.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace render {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// Reads a PNG (or any format stb reads) as RGBA8. Returns false, with the reason in `error`,
/// for a file that is missing, not a regular file, or not an image.
bool ReadImage(const std::filesystem::path& file, RgbaImage& out, std::string& error);
/// Writes a PNG; returns false, with the reason in `error`, when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error);

}  // namespace render
