/*
 * Loads sprite images on demand and keeps one entry per name. A lookup that misses checks the
 * name, reads the file and uploads it. A failure stores the placeholder's handle under that name,
 * so the file is neither tried nor logged again. Several entries may thus share one GL texture,
 * which the destructor has to allow for.
 */
#include "platform/render/sprite_cache.h"

#include <cctype>
#include <cstdint>
#include <vector>

#include "platform/render/image_file.h"

namespace render {

// Leaves the new texture bound to GL_TEXTURE_2D.
Texture UploadTexture(int width, int height, const void* rgba, bool mipmaps) {
  Texture t{0, width, height};
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    // GL's default minifying filter expects mipmaps; without this line the texture would be
    // incomplete and would not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  return t;
}

SpriteCache::SpriteCache(std::filesystem::path spritesDir,
                         std::function<void(const std::string&)> log)
    : dir_(std::move(spritesDir)), log_(std::move(log)) {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = UploadTexture(1, 1, white, false);
  std::vector<std::uint8_t> checker(16 * 16 * 4);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Squares are 4 pixels wide: at (5, 0) the sum is 1 + 0, odd, so the pixel is black.
      const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
      std::uint8_t* p = &checker[(y * 16 + x) * 4];
      p[0] = magenta ? 255 : 0;
      p[1] = 0;
      p[2] = magenta ? 255 : 0;
      p[3] = 255;
    }
  placeholder_ = UploadTexture(16, 16, checker.data(), false);
  glBindTexture(GL_TEXTURE_2D, placeholder_.id);
  // Replaces the linear filters set by the upload, so the squares keep hard edges when scaled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
}

SpriteCache::~SpriteCache() {
  // Failed names hold the placeholder's id, which is deleted once, below.
  for (auto& [name, t] : textures_)
    if (t.id != placeholder_.id) glDeleteTextures(1, &t.id);
  glDeleteTextures(1, &white_.id);
  glDeleteTextures(1, &placeholder_.id);
}

bool SpriteCache::IsSafeName(const std::string& name) {
  if (name.empty() || name.front() == '.' || name.size() > 200) return false;
  // The character is unsigned because std::isalnum is undefined for negative values, which bytes
  // above 127 can be as plain char.
  for (unsigned char c : name)
    if (!(std::isalnum(c) || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

// The reference outlives later lookups, since a std::map does not move its elements when it grows.
const Texture& SpriteCache::Get(const std::string& name) {
  auto it = textures_.find(name);
  if (it == textures_.end()) it = textures_.emplace(name, Load(name)).first;
  return it->second;
}

Texture SpriteCache::Load(const std::string& name) {
  if (!IsSafeName(name)) {
    log_("render: [sprite \"" + name + "\"] not a file name; drawn as a placeholder");
    return placeholder_;
  }
  // The extension is appended, not replaced, so "coin.gold" reads "coin.gold.png".
  const std::filesystem::path file = dir_ / (name + ".png");
  RgbaImage image;
  std::string error;
  if (!ReadImage(file, image, error)) {
    log_("render: [" + file.string() + "] " + error + "; drawn as a placeholder");
    return placeholder_;
  }
  return UploadTexture(image.width, image.height, image.pixels.data(), false);
}

}  // namespace render
