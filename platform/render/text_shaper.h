#pragma once
// Shaped text for every interface language: HarfBuzz shaping (inside SDL2_ttf) with the script
// and direction set per run, FriBidi's levels for right-to-left text with its numbers and Latin
// words in place, and a font chosen per character from a fallback list of Debian's font
// packages (Noto Sans, Noto Sans Arabic, Devanagari, Thai, Noto Sans CJK, DejaVu Sans).

#include <string>
#include <vector>

#include "platform/render/image_file.h"

typedef struct _TTF_Font TTF_Font;

namespace render {

class TextShaper {
 public:
  /// Opens the fonts found; throws RenderError when not even one is there.
  TextShaper();
  ~TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

  /// White text on a transparent ground, RGBA8, lines split at '\n'; an empty image for an
  /// empty text. `pixelSize` is the font size in pixels (the em height).
  RgbaImage Render(const std::string& utf8, int pixelSize);

  /// The fonts opened, in fallback order.
  const std::vector<std::string>& fontFiles() const { return files_; }

 private:
  struct Run;
  RgbaImage RenderLine(const std::u32string& line, int pixelSize);
  /// The first font that has the character's glyph (0 when none has it).
  int FontFor(char32_t c, int previous) const;

  std::vector<TTF_Font*> fonts_;
  std::vector<std::string> files_;
};

/// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(const std::string& utf8);
std::string EncodeUtf8(const std::u32string& text);

}  // namespace render
