#pragma once
// Sprite textures, read from the content's sprites/NAME.png the first time a sprite is drawn
// and kept for the life of the renderer. A sprite whose file is missing or unreadable is drawn as
// a placeholder (magenta and black squares), with one log line for that name.

#include <epoxy/gl.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace render {

struct Texture {
  GLuint id = 0;
  int width = 0;
  int height = 0;
};

class SpriteCache {
 public:
  /// `log` gets the one line per missing or unreadable sprite.
  SpriteCache(std::filesystem::path spritesDir, std::function<void(const std::string&)> log);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  /// The sprite's texture, or the placeholder.
  const Texture& Get(const std::string& name);
  /// A 1x1 white texture, for flat colour.
  const Texture& white() const { return white_; }

  /// Letters, digits, '_', '-' and '.', not starting with '.': a name that stays a file name
  /// inside the sprites folder.
  static bool IsSafeName(const std::string& name);

 private:
  Texture Load(const std::string& name);

  std::filesystem::path dir_;
  std::function<void(const std::string&)> log_;
  std::map<std::string, Texture> textures_;
  Texture white_, placeholder_;
};

/// Makes a texture from RGBA8 pixels, top row first, with mipmaps when `mipmaps`. Sprites go
/// without: the interface draws them near their own size, and on llvmpipe the mipmaps' first
/// build and sampler variants cost the window's first frame about a hundred milliseconds.
Texture UploadTexture(int width, int height, const void* rgba, bool mipmaps);

}  // namespace render
