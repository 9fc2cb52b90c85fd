// SPDX-License-Identifier: GPL-3.0-or-later

// Measures every text of one catalog that has a limited width in its place,
// with the faces that the window and the page draw it in, shaped by HarfBuzz,
// and says in plain words which ones are too wide and by how much. Part of
// the translators' check, facts/po/check.sh, which builds it with CMake's
// catalog-check preset.
// Usage: fit_texts LANGUAGE CATALOG.mo

#include "Catalogs.h"
#include "Faces.h"
#include "Languages.h"
#include "TextPlaces.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velorim::texts;

// The window's face and the page's heading face, as Debian installs them.
const char *FontFile(Face face)
{
    return face == Face::Sans ? velorim::faces::kWindowSans.file : velorim::faces::kHeadingSerif.file;
}

struct FontDeleter {
    void operator()(hb_font_t *font) const { hb_font_destroy(font); }
};
using Font = std::unique_ptr<hb_font_t, FontDeleter>;

Font OpenFont(Face face)
{
    hb_blob_t *blob = hb_blob_create_from_file_or_fail(FontFile(face));
    if (blob == nullptr)
        return nullptr;
    hb_face_t *hbFace = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    Font font(hb_font_create(hbFace));
    hb_face_destroy(hbFace);
    return font;
}

// The width of `text` in pixels at `pixelHeight`: the larger of the shaped
// width and the width with every glyph's advance rounded to whole pixels, as
// a renderer without subpixel positioning draws it.
double Width(hb_font_t *font, int pixelHeight, const std::string &text)
{
    constexpr int kSubpixels = 64;
    hb_font_set_scale(font, pixelHeight * kSubpixels, pixelHeight * kSubpixels);
    hb_buffer_t *buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer, &count);
    double exact = 0;
    double rounded = 0;
    for (unsigned int i = 0; i < count; ++i) {
        const double advance = static_cast<double>(positions[i].x_advance) / kSubpixels;
        exact += advance;
        rounded += std::round(advance);
    }
    hb_buffer_destroy(buffer);
    return std::max(exact, rounded);
}

std::size_t Characters(const std::string &text)
{
    // Every byte but the continuation bytes of UTF-8 begins a character.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fit_texts LANGUAGE CATALOG.mo\n");
        return 2;
    }
    const std::string language = argv[1];
    std::ifstream file(argv[2], std::ios::binary);
    const std::vector<std::uint8_t> compiled{std::istreambuf_iterator<char>(file), {}};
    // The catalog under check is the only one this tool knows.
    const Catalog checked(language, compiled);
    SetCatalogs({&checked, 1});
    if (!SetLanguage(language)) {
        std::fprintf(stderr, "fit_texts: cannot show the texts in %s\n", language.c_str());
        return 2;
    }

    const Font sans = OpenFont(Face::Sans);
    const Font serif = OpenFont(Face::BoldSerif);
    if (!sans || !serif) {
        std::fprintf(stderr, "fit_texts: the faces are missing; install fonts-dejavu-core and fonts-liberation\n");
        return 2;
    }
    int tooWide = 0;
    for (const PlacedText &placed : EveryPlacedText()) {
        const Room &room = *placed.room;
        const double width = Width(room.face == Face::Sans ? sans.get() : serif.get(), room.fontHeight, placed.text);
        if (width <= room.width)
            continue;
        ++tooWide;
        const double excess = std::ceil(width - room.width);
        const double perCharacter = width / static_cast<double>(std::max<std::size_t>(1, Characters(placed.text)));
        const double characters = std::ceil(excess / perCharacter);
        std::printf("%s: \"%s\" is %.0f pixels wide, and %s has room for %d: shorten it by %.0f pixels, "
                    "about %.0f %s.\n",
                    language.c_str(), placed.text.c_str(), std::ceil(width), room.place, room.width, excess, characters,
                    characters == 1 ? "character" : "characters");
    }
    return tooWide == 0 ? 0 : 1;
}
