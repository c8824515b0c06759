/*
 * Turns a UTF-8 string into one RGBA image of white text on a transparent ground. The text is
 * decoded, split at newlines and drawn line by line, and the lines are centred in one block.
 * Within a line, FriBidi gives the direction levels, the line is cut into runs of one level, font
 * and script, the runs are put in display order, and SDL_ttf draws each onto a common baseline.
 * Rendering changes the size, script and direction of the shared open fonts, so two calls on one
 * shaper must not overlap.
 */
#include "platform/render/text_shaper.h"

#include <SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "platform/render/gl_context.h"

namespace render {

namespace {

/// Fallback order: the first font with a character's glyph draws it. Each entry lists the
/// files that may hold it, bold first; the CJK collection's face 0 is the Japanese one.
struct FontSlot {
  std::vector<const char*> files;
  long face;
};
const FontSlot kFontSlots[] = {
    {{"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
      "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"},
     0},
    {{"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
      "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"},
     0},
    {{"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf",
      "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf"},
     0},
    {{"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf",
      "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf"},
     0},
    {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
     0},
    {{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
     0},
};

/// The ISO 15924 script HarfBuzz shapes a character with; nullptr for characters every script
/// shares (blanks, digits, punctuation), which take their neighbour's.
const char* ScriptOf(char32_t c) {
  if (c < 0x80) return std::isalpha(static_cast<int>(c)) ? "Latn" : nullptr;
  if (c >= 0x0370 && c <= 0x03FF) return "Grek";
  if (c >= 0x0400 && c <= 0x052F) return "Cyrl";
  if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
      (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
    return "Arab";
  if (c >= 0x0900 && c <= 0x097F) return "Deva";
  if (c >= 0x0E00 && c <= 0x0E7F) return "Thai";
  if (c >= 0x3040 && c <= 0x30FF) return "Kana";
  if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF)) return "Hani";
  if (c >= 0xAC00 && c <= 0xD7AF) return "Hang";
  // Without these three ranges a dash or an ideographic full stop would reach the Latin default
  // below and could split a run.
  if (c >= 0x2000 && c <= 0x2BFF) return nullptr;  // punctuation, symbols
  if (c >= 0x3000 && c <= 0x303F) return nullptr;  // CJK punctuation
  if (c >= 0xFF00 && c <= 0xFFEF) return nullptr;  // full-width forms
  return "Latn";
}

/// ARGB surfaces from SDL_ttf as RGBA8 rows.
SDL_Surface* ToRgba(SDL_Surface* s) {
  // Takes over the surface: it is freed even when the conversion fails, so the caller frees just
  // the result. Null passes through, and RGBA32 means the byte order R, G, B, A on any machine.
  if (!s) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return rgba;
}

}  // namespace

// A stretch of characters SDL_ttf can draw in one call. An odd level reads right to left, an even
// one left to right.
struct TextShaper::Run {
  std::u32string text;
  int font = 0;
  const char* script = "Latn";
  FriBidiLevel level = 0;
};

std::u32string DecodeUtf8(const std::string& utf8) {
  std::u32string out;
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t n = utf8.size();
  for (size_t i = 0; i < n;) {
    const unsigned char b = s[i];
    // The lead byte's high bits give the number of bytes to follow, and -1 marks a byte that
    // cannot start a character. For E2 82 AC that is 2: c starts as 0x2, becomes 0x82 and ends as
    // 0x20AC, the euro sign.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
    bool ok = extra >= 0;
    for (int k = 1; ok && k <= extra; ++k) {
      if (i + k >= n || (s[i + k] & 0xC0) != 0x80)
        ok = false;
      else
        c = (c << 6) | (s[i + k] & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips one byte only, so a good character after a broken lead survives: C3 41 gives U+FFFD
      // and then "A".
      ++i;
      continue;
    }
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

// Packs each character into the shortest form that holds it: U+00E9 is below 0x800 and becomes C3
// A9.
std::string EncodeUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

TextShaper::TextShaper() {
  if (TTF_Init() != 0) throw RenderError(std::string("render: no font engine: ") + TTF_GetError());
  for (const FontSlot& slot : kFontSlots)
    for (const char* file : slot.files) {
      if (!std::filesystem::exists(file)) continue;
      // Rendering sets the size again before it uses a font, so 32 is merely a starting value.
      if (TTF_Font* font = TTF_OpenFontIndex(file, 32, slot.face)) {
        fonts_.push_back(font);
        files_.push_back(file);
        // One font per slot is enough. A slot where no file opens adds nothing, so an index into
        // fonts_ is not an index into kFontSlots.
        break;
      }
    }
  if (fonts_.empty()) {
    // The destructor does not run when the constructor throws, so the library is shut down here.
    TTF_Quit();
    throw RenderError(
        "render: no font found (install fonts-noto-core, fonts-noto-cjk and fonts-dejavu-core)");
  }
}

TextShaper::~TextShaper() {
  // Fonts have to be closed while the library is still running, hence before TTF_Quit.
  for (TTF_Font* font : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

// `previous` is the index of the font used for the character before, or -1 at the start of a line.
int TextShaper::FontFor(char32_t c, int previous) const {
  // A character every script shares stays in the font before it, so runs do not break at
  // blanks and digits.
  if (previous >= 0 && !ScriptOf(c) && TTF_GlyphIsProvided32(fonts_[previous], c)) return previous;
  for (size_t i = 0; i < fonts_.size(); ++i)
    if (TTF_GlyphIsProvided32(fonts_[i], c)) return static_cast<int>(i);
  // No font has the glyph: the first one then draws its own missing-glyph mark.
  return 0;
}

RgbaImage TextShaper::Render(const std::string& utf8, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 512);
  std::vector<RgbaImage> lines;
  std::u32string all = DecodeUtf8(utf8), line;
  // The extra step at i == size stores the last line, which has no newline after it. `lines` thus
  // holds at least one entry, even for an empty string, and lines.back() below is valid.
  for (size_t i = 0; i <= all.size(); ++i) {
    if (i == all.size() || all[i] == U'\n') {
      lines.push_back(RenderLine(line, pixelSize));
      line.clear();
    } else if (all[i] != U'\r') {
      line.push_back(all[i]);
    }
  }
  // Drawing the lines may have left this font at another size, or not touched it if they used
  // other fonts. Taking the spacing from the first font alone keeps lines evenly spaced whatever
  // their scripts.
  TTF_SetFontSize(fonts_[0], pixelSize);
  const int lineSkip = TTF_FontLineSkip(fonts_[0]);
  RgbaImage out;
  for (const RgbaImage& l : lines) out.width = std::max(out.width, l.width);
  // Covers text that is empty or made up of line breaks alone.
  if (out.width == 0) return {};
  // The last line adds its own height instead of a full skip: three lines with a skip of 40 and a
  // last height of 38 make 118. An empty last line counts as 1.
  out.height = lineSkip * static_cast<int>(lines.size() - 1) + std::max(lines.back().height, 1);
  out.pixels.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  // Each line is centred in the block; the widget aligns the block.
  for (size_t n = 0; n < lines.size(); ++n) {
    const RgbaImage& l = lines[n];
    const int x0 = (out.width - l.width) / 2, y0 = lineSkip * static_cast<int>(n);
    // A fallback font can make a line taller than the skip, so rows past the end of the block are
    // dropped.
    for (int y = 0; y < l.height && y0 + y < out.height; ++y)
      std::memcpy(&out.pixels[(static_cast<size_t>(y0 + y) * out.width + x0) * 4],
                  &l.pixels[static_cast<size_t>(y) * l.width * 4],
                  static_cast<size_t>(l.width) * 4);
  }
  return out;
}

RgbaImage TextShaper::RenderLine(const std::u32string& line, int pixelSize) {
  if (line.empty()) return {};
  const auto length = static_cast<FriBidiStrIndex>(line.size());
  std::vector<FriBidiChar> chars(line.begin(), line.end());
  std::vector<FriBidiCharType> types(line.size());
  std::vector<FriBidiBracketType> brackets(line.size());
  std::vector<FriBidiLevel> levels(line.size());
  fribidi_get_bidi_types(chars.data(), length, types.data());
  fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
  // A neutral base lets the first strongly directional character decide the line's direction.
  FriBidiParType base = FRIBIDI_PAR_ON;
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                           levels.data()))
    std::fill(levels.begin(), levels.end(), FriBidiLevel{0});

  // Runs of one level, one font and one script, in logical order.
  std::vector<Run> runs;
  int previousFont = -1;
  const char* previousScript = nullptr;
  for (size_t i = 0; i < line.size(); ++i) {
    const int font = FontFor(line[i], previousFont);
    const char* script = ScriptOf(line[i]);
    // Shared characters take the script before them, so "abc 12" stays one run; at the start of a
    // line, where there is none, they count as Latin.
    if (!script) script = previousScript ? previousScript : "Latn";
    if (runs.empty() || runs.back().level != levels[i] || runs.back().font != font ||
        std::strcmp(runs.back().script, script) != 0)
      runs.push_back({{}, font, script, levels[i]});
    runs.back().text.push_back(line[i]);
    previousFont = font;
    previousScript = script;
  }
  // Visual order (rule L2): from the highest level down to the lowest odd one, reverse every
  // stretch of runs at that level or above.
  int highest = 0, lowestOdd = 127;
  for (const Run& r : runs) {
    highest = std::max<int>(highest, r.level);
    if (r.level % 2) lowestOdd = std::min<int>(lowestOdd, r.level);
  }
  // With no odd level lowestOdd stays 127 and nothing moves. For three runs A, 12, B at levels 1,
  // 2, 1, level 2 turns the middle run round on its own, and level 1 then reverses all three into
  // B, 12, A. Only whole runs move; their characters stay in logical order.
  for (int level = highest; level >= lowestOdd && level > 0; --level)
    for (size_t i = 0; i < runs.size();) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < runs.size() && runs[j].level >= level) ++j;
      std::reverse(runs.begin() + static_cast<long>(i), runs.begin() + static_cast<long>(j));
      i = j;
    }

  int ascent = 0, descent = 0;
  std::vector<SDL_Surface*> surfaces;
  std::vector<int> baselines;
  for (const Run& r : runs) {
    TTF_Font* font = fonts_[r.font];
    // All three settings stay on the font, and runs can share one, so they are set again for each
    // run.
    TTF_SetFontSize(font, pixelSize);
    TTF_SetFontScriptName(font, r.script);
    // The direction makes SDL_ttf lay out a right-to-left run itself, which is why its text is
    // passed unreversed.
    TTF_SetFontDirection(font, r.level % 2 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    ascent = std::max(ascent, TTF_FontAscent(font));
    // SDL_ttf gives the descent as a negative number below the baseline; the sign is flipped to
    // get a height.
    descent = std::max(descent, -TTF_FontDescent(font));
    // A run that fails to draw leaves a null entry, which keeps `surfaces` and `baselines` in
    // step.
    surfaces.push_back(ToRgba(
        TTF_RenderUTF8_Blended(font, EncodeUtf8(r.text).c_str(), SDL_Color{255, 255, 255, 255})));
    baselines.push_back(TTF_FontAscent(font));
  }
  RgbaImage out;
  for (SDL_Surface* s : surfaces)
    if (s) out.width += s->w;
  out.height = ascent + descent;
  if (out.width == 0 || out.height == 0) {
    // SDL_FreeSurface ignores null, so failed runs need no test here.
    for (SDL_Surface* s : surfaces) SDL_FreeSurface(s);
    return {};
  }
  out.pixels.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  int x = 0;
  for (size_t k = 0; k < surfaces.size(); ++k) {
    SDL_Surface* s = surfaces[k];
    if (!s) continue;
    // Lowers a run with a smaller ascent onto the shared baseline: with 30 for the line and 26 for
    // the run, it starts 4 rows down.
    const int y0 = ascent - baselines[k];
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
      // A surface can be taller than the line's ascent plus descent; rows outside the image are
      // skipped.
      if (y0 + y < 0 || y0 + y >= out.height) continue;
      // Rows are stepped by pitch because SDL may pad them beyond width times 4.
      const auto* src = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
      std::uint8_t* dst = &out.pixels[(static_cast<size_t>(y0 + y) * out.width + x) * 4];
      for (int px = 0; px < s->w; ++px) {
        // Runs may overlap by a pixel of their glyphs' side bearings: keep the stronger.
        if (src[px * 4 + 3] > dst[px * 4 + 3]) std::memcpy(dst + px * 4, src + px * 4, 4);
      }
    }
    SDL_UnlockSurface(s);
    x += s->w;
    SDL_FreeSurface(s);
  }
  return out;
}

}  // namespace render
