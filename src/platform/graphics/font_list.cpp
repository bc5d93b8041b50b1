#include "platform/graphics/font_list.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>

#include <string>

#include "platform/log.h"

namespace quill::graphics {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/";
constexpr const char* kFontFiles[] = {
    "opentype/inter/Inter-Regular.otf",    "opentype/inter/Inter-Medium.otf",
    "opentype/inter/Inter-SemiBold.otf",   "opentype/inter/Inter-Bold.otf",
    "opentype/inter/Inter-ExtraBold.otf",  "truetype/noto/NotoSansThai-Regular.ttf",
    "truetype/noto/NotoSansThai-Bold.ttf", "truetype/noto/NotoSansSymbols2-Regular.ttf",
    "truetype/noto/NotoColorEmoji.ttf",    "opentype/font-awesome/FontAwesome.otf",
};

// These scale the emoji font's bitmaps, and make it the "emoji" family that Pango asks for.
constexpr const char* kRuleFolder = "/usr/share/fontconfig/conf.avail/";
constexpr const char* kRuleFiles[] = {"10-scale-bitmap-fonts.conf", "45-generic.conf", "60-generic.conf"};

const FcChar8* ToFc(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

Owned<FcConfig, FcConfigDestroy> LoadFonts() {
  Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
  for (const char* file : kRuleFiles) {
    FcConfigParseAndLoad(config.get(), ToFc(std::string(kRuleFolder) + file), FcFalse);
  }
  for (const char* file : kFontFiles) {
    const std::string path = std::string(kFontFolder) + file;
    if (!FcConfigAppFontAddFile(config.get(), ToFc(path))) LogWarning("The font {} is missing", path);
  }
  return config;
}

}  // namespace

FontList::FontList() {
  const auto config = LoadFonts();
  // Without a current configuration Pango would read all of the system's fonts as well.
  FcConfigSetCurrent(config.get());
  mMap.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(mMap.get()), config.get());

  mContext.reset(pango_font_map_create_context(mMap.get()));
  pango_context_set_language(Context(), pango_language_from_string("en"));
  pango_context_set_round_glyph_positions(Context(), FALSE);
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(Context(), options.get());
}

// Pango does not let go of its configuration by itself.
FontList::~FontList() { pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(mMap.get()), nullptr); }

const Face& FontList::FaceOf(PangoFont* font) {
  for (const Face& face : mFaces) {
    if (face.font.get() == font) return face;
  }
  FcBool colored = FcFalse;
  FcPatternGetBool(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_COLOR, 0, &colored);
  Face& face = mFaces.emplace_back();
  face.font.reset(PANGO_FONT(g_object_ref(font)));
  face.glyphs = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
  face.colored = colored;
  return face;
}

}  // namespace quill::graphics

// Fontconfig links its patterns by offsets, which the leak checker cannot follow: it would report the fonts
// of the current configuration.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
