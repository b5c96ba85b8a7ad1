// Finding faces with fontconfig and rendering glyphs with FreeType, with the
// caches that keep repeated paints from re-opening files or re-rendering.
//
// Everything made here lives until the process ends, when an exit handler
// releases it (fontconfig links its objects by offsets that leak checkers
// cannot follow, so merely keeping them reachable is not enough). None of it
// is a GDI object. Fonts used after that handler draw nothing.

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <cstdio>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "font_impl.h"
#include "gfx/geometry.h"

#ifndef SK_FONTCONFIG_FILE
#define SK_FONTCONFIG_FILE ""
#endif
#ifndef SK_FONTCONFIG_INSTALLED
#define SK_FONTCONFIG_INSTALLED ""
#endif

namespace text::detail {
namespace {

constexpr std::size_t kMaxGlyphsPerFace = 4096;
constexpr std::size_t kMaxFallbacks = 64;

const FcChar8* fc(const char* s) { return reinterpret_cast<const FcChar8*>(s); }
const char* str(const FcChar8* s) { return reinterpret_cast<const char*>(s); }

int roundPx(double v) { return gfx::roundHalfEven(v); }

struct Glyph {
  int advance = 0;
  bool hasImage = false;
  GlyphImage image;
};

// One opened face at one pixel size, with its synthetic styles.
struct Face {
  FT_Face face = nullptr;
  std::string file;
  int index = 0;
  int px = 0;
  bool embolden = false;
  bool oblique = false;
  bool bitmaps = false;         // use the face's own bitmaps at this size
  FT_Pos emboldenStrength = 0;  // 26.6
  int extraAdvance = 0;         // pixels added by emboldening
  std::unordered_map<FT_UInt, Glyph> glyphs;

  const Glyph& glyph(FT_UInt index);
};

struct Fallback {
  std::string file;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  FcCharSet* charset = nullptr;  // owned (a copy)
};

}  // namespace

struct Instance {
  Face* primary = nullptr;
  FcPattern* pattern = nullptr;  // substituted request, for the fallback list
  bool wantBold = false;
  bool wantItalic = false;
  int px = 0;
  bool fallbacksLoaded = false;
  std::vector<Fallback> fallbacks;
  struct Mapped {
    Face* face;
    FT_UInt index;
  };
  std::unordered_map<char32_t, Mapped> chars;
  bool metricsDone = false;
  FontMetrics metrics;
  LineGeometry lines;
};

namespace {

struct Cache {
  FT_Library library = nullptr;
  FcConfig* config = nullptr;
  std::map<std::tuple<std::string, int, int, bool, bool>, std::unique_ptr<Face>> faces;
  std::map<std::string, std::unique_ptr<Instance>> instances;

  Cache();
  Face* face(const std::string& file, int index, int px, bool embolden, bool oblique);
};

Cache* g_cache = nullptr;
bool g_closed = false;

void closeCache() {
  Cache* c = g_cache;
  g_closed = true;
  if (!c) return;
  for (auto& [key, inst] : c->instances) {
    if (inst->pattern) FcPatternDestroy(inst->pattern);
    for (Fallback& fb : inst->fallbacks) FcCharSetDestroy(fb.charset);
  }
  c->instances.clear();
  for (auto& [key, face] : c->faces) FT_Done_Face(face->face);
  c->faces.clear();
  if (c->config) FcConfigDestroy(c->config);
  if (c->library) FT_Done_FreeType(c->library);
  FcFini();
  c->config = nullptr;
  c->library = nullptr;
}

Cache& cache() {
  if (!g_cache) {
    g_cache = new Cache;  // stays reachable; its contents go at exit
    std::atexit(closeCache);
  }
  return *g_cache;
}

std::string configFile() {
  if (const char* env = std::getenv("SK_FONTCONFIG"); env && *env) return env;
  // The source tree's map while it is there, the installed copy otherwise.
  if (std::FILE* f = std::fopen(SK_FONTCONFIG_FILE, "r")) {
    std::fclose(f);
    return SK_FONTCONFIG_FILE;
  }
  return SK_FONTCONFIG_INSTALLED;
}

Cache::Cache() {
  if (FT_Init_FreeType(&library) != 0) library = nullptr;
  config = FcConfigCreate();
  if (!config) return;
  // The system configuration first (font directories, caches, generic
  // aliases), then our face-name map, whose rules then run last.
  FcChar8* system = FcConfigGetFilename(config, nullptr);
  if (system) {
    FcConfigParseAndLoad(config, system, FcFalse);
    FcStrFree(system);
  }
  const std::string ours = configFile();
  if (!ours.empty()) FcConfigParseAndLoad(config, fc(ours.c_str()), FcFalse);
  FcConfigBuildFonts(config);
}

Face* Cache::face(const std::string& file, int index, int px, bool embolden, bool oblique) {
  auto key = std::make_tuple(file, index, px, embolden, oblique);
  if (auto it = faces.find(key); it != faces.end()) return it->second.get();
  if (!library) return nullptr;
  FT_Face f = nullptr;
  if (FT_New_Face(library, file.c_str(), index, &f) != 0) return nullptr;
  if (FT_IS_SCALABLE(f)) {
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(px));
  } else if (f->num_fixed_sizes > 0) {
    // Bitmap-only face: the strike nearest to the size asked for.
    int best = 0;
    for (int i = 1; i < f->num_fixed_sizes; ++i) {
      if (std::abs(f->available_sizes[i].height - px) <
          std::abs(f->available_sizes[best].height - px))
        best = i;
    }
    FT_Select_Size(f, best);
  }
  auto entry = std::make_unique<Face>();
  entry->face = f;
  entry->file = file;
  entry->index = index;
  entry->px = px;
  entry->embolden = embolden && FT_IS_SCALABLE(f);
  entry->oblique = oblique && FT_IS_SCALABLE(f);
  if (entry->embolden) {
    // About a twenty-fourth of the em, at least one pixel, as synthetic bold
    // usually widens the stems.
    entry->emboldenStrength = std::max<FT_Pos>(64, static_cast<FT_Pos>(px) * 64 / 24);
    entry->extraAdvance = static_cast<int>((entry->emboldenStrength + 32) / 64);
  }
  // Song faces carry hand-tuned bitmaps for the small sizes, as the platform's
  // own Song face does and shows; outlines (anti-aliased) everywhere else, and
  // for slanting, which bitmaps cannot take.
  if (FT_IS_SCALABLE(f) && FT_HAS_FIXED_SIZES(f) && !entry->oblique) {
    for (int i = 0; i < f->num_fixed_sizes; ++i)
      if (f->available_sizes[i].height == px) entry->bitmaps = true;
  }
  if (entry->oblique) {
    FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // x += 0.21 y, a common oblique slant
    FT_Set_Transform(f, &shear, nullptr);
  }
  Face* raw = entry.get();
  faces.emplace(std::move(key), std::move(entry));
  return raw;
}

void overstrike(GlyphImage& im, int extra) {
  if (extra <= 0) return;
  const int w = im.width + extra;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(im.height), 0);
  for (int y = 0; y < im.height; ++y) {
    const std::uint8_t* src = im.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(im.width);
    std::uint8_t* dst = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    for (int x = 0; x < w; ++x)
      for (int k = 0; k <= extra; ++k)
        if (x - k >= 0 && x - k < im.width) dst[x] = std::max(dst[x], src[x - k]);
  }
  im.width = w;
  im.coverage = std::move(out);
}

const Glyph& Face::glyph(FT_UInt gi) {
  if (auto it = glyphs.find(gi); it != glyphs.end()) return it->second;
  Glyph g;
  const FT_Int32 load = bitmaps ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;
  FT_Error err = FT_Load_Glyph(face, gi, load);
  if (err != 0) err = FT_Load_Glyph(face, gi, FT_LOAD_DEFAULT);
  if (err == 0) {
    FT_GlyphSlot slot = face->glyph;
    if (embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE)
      FT_Outline_Embolden(&slot->outline, emboldenStrength);
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6) + (embolden ? extraAdvance : 0);
    if (slot->format != FT_GLYPH_FORMAT_BITMAP) err = FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL);
    const FT_Bitmap& bm = slot->bitmap;
    if (err == 0 && bm.width > 0 && bm.rows > 0 && bm.buffer) {
      GlyphImage& im = g.image;
      im.left = slot->bitmap_left;
      im.top = slot->bitmap_top;
      im.width = static_cast<int>(bm.width);
      im.height = static_cast<int>(bm.rows);
      im.coverage.assign(static_cast<std::size_t>(im.width) * static_cast<std::size_t>(im.height), 0);
      bool known = true;
      for (int y = 0; y < im.height && known; ++y) {
        const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        std::uint8_t* dst = im.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(im.width);
        for (int x = 0; x < im.width; ++x) {
          switch (bm.pixel_mode) {
            case FT_PIXEL_MODE_GRAY:
              dst[x] = bm.num_grays == 256
                           ? src[x]
                           : static_cast<std::uint8_t>(src[x] * 255 / std::max(1, bm.num_grays - 1));
              break;
            case FT_PIXEL_MODE_MONO:
              dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
              break;
            case FT_PIXEL_MODE_BGRA:
              dst[x] = src[x * 4 + 3];  // colour glyphs: keep their shape only
              break;
            default:
              known = false;
              break;
          }
        }
      }
      g.hasImage = known;
      // A bitmap cannot be widened like an outline: overstrike it instead.
      if (known && embolden && slot->format == FT_GLYPH_FORMAT_BITMAP) overstrike(im, extraAdvance);
    }
  }
  return glyphs.emplace(gi, std::move(g)).first->second;
}

// Family names compare as fontconfig compares them: case and blanks ignored.
bool familyEquals(const FcChar8* a, const char* b) {
  auto next = [](const char*& p) {
    while (*p == ' ') ++p;
    char c = *p;
    if (c) ++p;
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  const char* p = str(a);
  const char* q = b;
  for (;;) {
    const char x = next(p), y = next(q);
    if (x != y) return false;
    if (!x) return true;
  }
}

bool familyInstalled(FcConfig* cfg, const std::string& name) {
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, fc(name.c_str()));
  FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* set = FcFontList(cfg, p, os);
  const bool found = set && set->nfont > 0;
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(os);
  FcPatternDestroy(p);
  return found;
}

// A name counts as known when a font of that family is installed or the
// configuration maps it to others (then its first family is another one).
bool familyKnown(FcConfig* cfg, const std::string& name) {
  if (name.empty()) return false;
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, fc(name.c_str()));
  FcConfigSubstitute(cfg, p, FcMatchPattern);
  FcChar8* first = nullptr;
  bool mapped = false;
  if (FcPatternGetString(p, FC_FAMILY, 0, &first) == FcResultMatch)
    mapped = !familyEquals(first, name.c_str());
  FcPatternDestroy(p);
  return mapped || familyInstalled(cfg, name);
}

bool hasCjk(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return true;  // the non-ASCII face names we meet are all Chinese
  return false;
}

void loadFallbacks(Instance& inst) {
  inst.fallbacksLoaded = true;
  Cache& c = cache();
  if (!c.config || !inst.pattern) return;
  // Sorted as the request, but with Chinese first among the languages so
  // that a missing ideograph comes from a CJK font whatever the face.
  FcPattern* p = FcPatternDuplicate(inst.pattern);
  if (!p) return;
  FcValue zh{};
  zh.type = FcTypeString;
  zh.u.s = fc("zh-cn");
  FcPatternAdd(p, FC_LANG, zh, FcFalse);
  FcResult result = FcResultNoMatch;
  FcFontSet* set = FcFontSort(c.config, p, FcTrue, nullptr, &result);
  FcPatternDestroy(p);
  if (!set) return;
  for (int i = 0; i < set->nfont && inst.fallbacks.size() < kMaxFallbacks; ++i) {
    FcPattern* f = set->fonts[i];
    FcChar8* file = nullptr;
    FcCharSet* cs = nullptr;
    if (FcPatternGetString(f, FC_FILE, 0, &file) != FcResultMatch) continue;
    if (FcPatternGetCharSet(f, FC_CHARSET, 0, &cs) != FcResultMatch) continue;
    Fallback fb;
    fb.file = str(file);
    FcPatternGetInteger(f, FC_INDEX, 0, &fb.index);
    FcPatternGetInteger(f, FC_WEIGHT, 0, &fb.weight);
    FcPatternGetInteger(f, FC_SLANT, 0, &fb.slant);
    fb.charset = FcCharSetCopy(cs);
    inst.fallbacks.push_back(std::move(fb));
  }
  FcFontSetDestroy(set);
}

}  // namespace

std::mutex& textMutex() {
  static std::mutex* m = new std::mutex;
  return *m;
}

void trimCaches() {
  if (!g_cache) return;
  for (auto& [key, face] : g_cache->faces)
    if (face->glyphs.size() > kMaxGlyphsPerFace) face->glyphs.clear();
}

bool cachesClosed() { return g_closed; }

ResolvedFont resolveFont(const FontSpec& spec, int px) {
  ResolvedFont out;
  if (g_closed) return out;
  Cache& c = cache();
  if (!c.config || !c.library) return out;

  std::string face = familyKnown(c.config, spec.face) ? spec.face : std::string(kDefaultFace);
  const int weight = spec.weight <= 0 ? 400 : std::clamp(spec.weight, 1, 1000);
  const bool zh = spec.charset == 134 || hasCjk(face);
  const std::string key = face + '\x1f' + std::to_string(weight) + '\x1f' +
                          (spec.italic ? "i" : "r") + (zh ? "z" : "-") + std::to_string(px);

  auto it = c.instances.find(key);
  if (it == c.instances.end()) {
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, fc(face.c_str()));
    FcPatternAddInteger(p, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(p, FC_SLANT, spec.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddDouble(p, FC_PIXEL_SIZE, px);
    if (zh) FcPatternAddString(p, FC_LANG, fc("zh-cn"));
    FcConfigSubstitute(c.config, p, FcMatchPattern);
    FcDefaultSubstitute(p);

    auto inst = std::make_unique<Instance>();
    inst->pattern = p;
    inst->px = px;
    inst->wantBold = weight >= 600;
    inst->wantItalic = spec.italic;
    FcResult result = FcResultNoMatch;
    if (FcPattern* m = FcFontMatch(c.config, p, &result)) {
      FcChar8* file = nullptr;
      int index = 0, w = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
      if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(m, FC_INDEX, 0, &index);
        FcPatternGetInteger(m, FC_WEIGHT, 0, &w);
        FcPatternGetInteger(m, FC_SLANT, 0, &slant);
        // The system configuration may already have marked a face for
        // synthetic styles (and then reports the weight or slant asked for).
        FcBool marked = FcFalse;
        FcMatrix* matrix = nullptr;
        FcPatternGetBool(m, FC_EMBOLDEN, 0, &marked);
        const bool sheared = FcPatternGetMatrix(m, FC_MATRIX, 0, &matrix) == FcResultMatch &&
                             matrix && (matrix->xy != 0.0 || matrix->yx != 0.0);
        const bool emb = inst->wantBold && (marked || w < FC_WEIGHT_DEMIBOLD);
        const bool obl = inst->wantItalic && (sheared || slant == FC_SLANT_ROMAN);
        inst->primary = c.face(str(file), index, px, emb, obl);
      }
      FcPatternDestroy(m);
    }
    it = c.instances.emplace(key, std::move(inst)).first;
  }
  Instance* inst = it->second.get();
  if (!inst->primary) {
    // The matched file would not open: the default face, or nothing.
    if (face != kDefaultFace) {
      FontSpec def = spec;
      def.face = kDefaultFace;
      return resolveFont(def, px);
    }
    return out;
  }
  out.instance = inst;
  out.file = inst->primary->file;
  out.index = inst->primary->index;
  out.syntheticBold = inst->primary->embolden;
  out.syntheticItalic = inst->primary->oblique;
  return out;
}

CharInfo instanceChar(Instance& inst, char32_t ch) {
  auto it = inst.chars.find(ch);
  if (it == inst.chars.end()) {
    Instance::Mapped m{inst.primary, FT_Get_Char_Index(inst.primary->face, ch)};
    if (m.index == 0) {
      // Per character fallback, CJK-capable fonts first for Chinese text.
      if (!inst.fallbacksLoaded) loadFallbacks(inst);
      for (const Fallback& fb : inst.fallbacks) {
        if (!FcCharSetHasChar(fb.charset, ch)) continue;
        const bool emb = inst.wantBold && fb.weight < FC_WEIGHT_DEMIBOLD;
        const bool obl = inst.wantItalic && fb.slant == FC_SLANT_ROMAN;
        Face* f = cache().face(fb.file, fb.index, inst.px, emb, obl);
        if (!f) continue;
        const FT_UInt gi = FT_Get_Char_Index(f->face, ch);
        if (gi == 0) continue;
        m = {f, gi};
        break;
      }
    }
    it = inst.chars.emplace(ch, m).first;
  }
  const Glyph& g = it->second.face->glyph(it->second.index);
  return {g.advance, g.hasImage ? &g.image : nullptr};
}

namespace {

void computeMetrics(Instance& inst) {
  inst.metricsDone = true;
  FT_Face f = inst.primary->face;
  const int px = inst.px;
  FontMetrics& m = inst.metrics;
  const double scale = f->units_per_EM > 0 ? static_cast<double>(px) / f->units_per_EM : 0.0;
  auto* os2 = static_cast<TT_OS2*>(FT_IS_SFNT(f) ? FT_Get_Sfnt_Table(f, FT_SFNT_OS2) : nullptr);
  auto* hhea = static_cast<TT_HoriHeader*>(FT_IS_SFNT(f) ? FT_Get_Sfnt_Table(f, FT_SFNT_HHEA) : nullptr);
  if (FT_IS_SCALABLE(f) && os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    // The platform's cell: the Windows ascent and descent of the OS/2 table,
    // and as external leading what the line gap adds beyond them.
    m.ascent = roundPx(os2->usWinAscent * scale);
    m.descent = roundPx(os2->usWinDescent * scale);
    if (hhea) {
      const long gap = hhea->Line_Gap - ((os2->usWinAscent + os2->usWinDescent) -
                                         (hhea->Ascender - hhea->Descender));
      m.externalLeading = std::max(0, roundPx(static_cast<double>(gap) * scale));
    }
  } else {
    const FT_Size_Metrics& sm = f->size->metrics;
    m.ascent = static_cast<int>((sm.ascender + 63) >> 6);
    m.descent = static_cast<int>((-sm.descender + 63) >> 6);
    m.externalLeading = std::max(0, static_cast<int>((sm.height + 32) >> 6) - m.ascent - m.descent);
  }
  m.ascent = std::max(m.ascent, 1);
  m.descent = std::max(m.descent, 0);
  m.height = m.ascent + m.descent;
  m.internalLeading = std::max(0, m.height - px);
  m.aveCharWidth = instanceChar(inst, U'x').advance;
  m.maxCharWidth = std::max(static_cast<int>((f->size->metrics.max_advance + 63) >> 6),
                            instanceChar(inst, U'\u4E00').advance);
  if (inst.primary->embolden) m.maxCharWidth += inst.primary->extraAdvance;

  LineGeometry& l = inst.lines;
  if (FT_IS_SCALABLE(f) && f->underline_thickness > 0) {
    l.underlineThickness = std::max(1, roundPx(f->underline_thickness * scale));
    const int centre = roundPx(-f->underline_position * scale);
    l.underlineOffset = std::max(1, centre - l.underlineThickness / 2);
  } else {
    l.underlineThickness = std::max(1, px / 14);
    l.underlineOffset = 1;
  }
  if (m.descent > 0)
    l.underlineOffset = std::clamp(l.underlineOffset, 0, std::max(0, m.descent - l.underlineThickness));
  if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
    l.strikeThickness = std::max(1, roundPx(os2->yStrikeoutSize * scale));
    l.strikeOffset = std::max(1, roundPx(os2->yStrikeoutPosition * scale));
  } else {
    l.strikeThickness = l.underlineThickness;
    l.strikeOffset = std::max(1, (m.ascent - m.internalLeading) / 3);
  }
}

}  // namespace

FontMetrics instanceMetrics(Instance& inst) {
  if (!inst.metricsDone) computeMetrics(inst);
  return inst.metrics;
}

LineGeometry instanceLines(Instance& inst) {
  if (!inst.metricsDone) computeMetrics(inst);
  return inst.lines;
}

}  // namespace text::detail
