/*
 * Hands out GDI fonts from one list, searched by design font and density, and creates a font only
 * when no entry matches. The list owns the handles, so callers must not delete them. FreeFonts
 * deletes them all, so no control may still be using one by then.
 */
#include "Fonts.h"

#include <vector>

#include "Dpi.h"
#include "GdiObject.h"
#include "Text.h"

namespace {

struct CachedFont {
    // Compared by address, so the design font must outlive its entry.
    const Design::Font* font;
    UINT dpi;
    GdiObject<HFONT> handle;
};

std::vector<CachedFont>& cache()
{
    static std::vector<CachedFont> fonts;
    return fonts;
}

BYTE charsetOf(Design::Charset charset)
{
    switch (charset) {
    case Design::Charset::Russian: return RUSSIAN_CHARSET;
    case Design::Charset::Oem: return OEM_CHARSET;
    case Design::Charset::Default: break;
    }
    return DEFAULT_CHARSET;
}

// The LOGFONT the design's font asks GDI for.
LOGFONTW logFontFor(const Design::Font& font, UINT dpi)
{
    // Zeroed first, so the face name, cut to 31 characters, stays terminated. A height of 12 at
    // 144 dpi becomes -18.
    LOGFONTW log{};
    // A negative height asks for the character height, internal leading left out.
    log.lfHeight = -Dpi::Scale(font.height, dpi);
    log.lfWeight = font.weight == Design::Weight::Bold ? FW_BOLD : FW_NORMAL;
    log.lfCharSet = charsetOf(font.charset);
    log.lfOutPrecision = OUT_DEFAULT_PRECIS;
    log.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    log.lfQuality = DEFAULT_QUALITY;
    log.lfPitchAndFamily = DEFAULT_PITCH | (font.generic == Design::Generic::Serif ? FF_ROMAN : FF_SWISS);
    const std::wstring face = Utf16(font.face);
    face.copy(log.lfFaceName, LF_FACESIZE - 1);
    return log;
}

}  // namespace

HFONT FontFor(const Design::Font& font, UINT dpi)
{
    for (const CachedFont& cached : cache())
        if (cached.font == &font && cached.dpi == dpi)
            return cached.handle.get();
    const LOGFONTW log = logFontFor(font, dpi);
    cache().push_back({&font, dpi, GdiObject<HFONT>(CreateFontIndirectW(&log))});
    return cache().back().handle.get();
}

void FreeFonts()
{
    cache().clear();
}
