/*
 * Finds and opens the font files, shapes lines of text with raqm and traces glyph outlines with
 * FreeType. Shape first has Faces choose a face for each character, then hands the text and those
 * faces to raqm and converts the result to ems. Outline loads one glyph by the face and index that
 * Shape reported, and OutlinePen flattens its curves into edges. Both share the faces that Faces
 * keeps open, all set to the same scale.
 */
#include "engine/ui/text/FontLibrary.h"

#include <array>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include <raqm.h>

#include "engine/assets/AssetFiles.h"

namespace engine {
namespace {

// Searched in this order and without subfolders; the first that holds the file wins.
constexpr std::string_view FONT_FOLDERS[] = {
    "/usr/share/fonts/opentype/inter", "/usr/share/fonts/truetype/inter",
    "/usr/share/fonts/truetype/noto",  "/usr/share/fonts/noto",
    "/usr/local/share/fonts",          "/system/fonts",
};

/// First the own face of each `Font`, then those that are tried for what it lacks.
constexpr std::array<std::string_view, 7> FACE_FILES = {
    "Inter-BlackItalic.otf",        "Inter-SemiBold.otf",    "NotoSansArabic-Bold.ttf",
    "NotoSansHebrew-Bold.ttf",      "NotoSansThai-Bold.ttf", "NotoSansDevanagari-Bold.ttf",
    "NotoSansSymbols2-Regular.ttf",
};
// A `Font` is cast to an index into FACE_FILES, so a new one needs its face before the fallbacks,
// in the order of the enum, and this number raised.
constexpr int FIRST_FALLBACK = 2;

/// Every face is scaled to this many of FreeType's units for an em.
constexpr int UNITS_PER_EM = 4096;
// Shaping, advances and outlines share these flags, so that their measures agree. A bitmap glyph
// would have no contours to trace.
constexpr int LOAD_FLAGS = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

/// In ems: how far the straight edges may stray from the curve that they stand for.
constexpr float CURVE_TOLERANCE = 0.001F;

constexpr char32_t ZERO_WIDTH_NON_JOINER = 0x200C;
constexpr char32_t ZERO_WIDTH_JOINER = 0x200D;

std::filesystem::path FindFontFile(std::string_view name) {
    for (const std::filesystem::path folder : FONT_FOLDERS) {
        // With an error code, a folder that cannot be looked into counts as one without the font,
        // and the search goes on.
        if (std::error_code ignored; std::filesystem::exists(folder / name, ignored)) {
            return folder / name;
        }
    }

    throw AssetError("The font " + std::string(name) + " is not installed");
}

Vec2 ToEms(FT_Pos x, FT_Pos y) {
    return Vec2(x, y) / static_cast<float>(UNITS_PER_EM);
}

float AdvanceOf(FT_Face face, unsigned glyph) {
    // From 16.16 fixed point to FreeType's usual 26.6.
    constexpr int EXTRA_BITS = 10;

    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph, LOAD_FLAGS, &advance);
    // An advance of half an em is 32 pixels here, or 2097152 in 16.16. The shift makes it 2048,
    // and ToEms 0.5.
    return ToEms(advance >> EXTRA_BITS, 0).x;
}

/// Centres a digit in the width of a zero and takes the kerning off the signs between digits.
/// The font's own "tnum" is not used, because raqm 0.7 leaks every feature that it is given.
void SpaceAsInTable(ShapedGlyph& glyph, char32_t character, FT_Face face) {
    if (character >= U'0' && character <= U'9') {
        // The new advance must be set first, as the offset is taken from it. A digit 0.5 wide in a
        // zero's 0.6 moves right by 0.05.
        glyph.advance = AdvanceOf(face, FT_Get_Char_Index(face, U'0'));
        glyph.offset.x = (glyph.advance - AdvanceOf(face, glyph.id.index)) / 2.0F;
    } else if (std::u32string_view(U" $+-.,:/").find(character) != std::u32string_view::npos) {
        glyph.advance = AdvanceOf(face, glyph.id.index);
    }
}

/// A chord strays from its curve by an eighth of the second derivative times its step squared.
int EdgesFor(std::span<const Vec2> controls) {
    float bend = 0.0F;
    for (std::size_t i = 2; i < controls.size(); ++i) {
        bend = std::max(bend, glm::length(controls[i] - 2.0F * controls[i - 1] + controls[i - 2]));
    }

    const auto degree = static_cast<float>(controls.size() - 1);
    return 1 +
           static_cast<int>(std::sqrt(degree * (degree - 1.0F) * bend / 8.0F / CURVE_TOLERANCE));
}

/// Follows FreeType's walk along the contours of a glyph.
class OutlinePen {
public:
    static GlyphOutline Trace(FT_Outline& outline) {
        // The two zeros leave the coordinates unshifted. Each step returns 0, since any other
        // value would stop the walk.
        const FT_Outline_Funcs steps = {MoveTo, LineTo, ConicTo, CubicTo, 0, 0};

        OutlinePen pen;
        // FreeType leads each contour back to its start, so the edges form the closed loops that
        // DistanceField counts on. An edge without length may come of it.
        FT_Outline_Decompose(&outline, &steps, &pen);
        return std::move(pen._outline);
    }

private:
    using Point = const FT_Vector*;

    static int MoveTo(Point to, void* pen) {
        static_cast<OutlinePen*>(pen)->_position = ToEms(to->x, to->y);
        return 0;
    }

    static int LineTo(Point to, void* pen) {
        static_cast<OutlinePen*>(pen)->AddEdge(ToEms(to->x, to->y));
        return 0;
    }

    static int ConicTo(Point control, Point to, void* pen) {
        static_cast<OutlinePen*>(pen)->AddCurve(std::array{control, to});
        return 0;
    }

    static int CubicTo(Point first, Point second, Point to, void* pen) {
        static_cast<OutlinePen*>(pen)->AddCurve(std::array{first, second, to});
        return 0;
    }

    void AddEdge(Vec2 to) {
        _outline.edges.push_back({_position, to});
        _position = to;
    }

    template <std::size_t DEGREE>
    void AddCurve(const std::array<Point, DEGREE>& rest) {
        // The curve starts where the pen stands. This is copied before the first AddEdge moves the
        // pen.
        std::array<Vec2, DEGREE + 1> controls = {_position};
        for (std::size_t i = 0; i < DEGREE; ++i) {
            controls[i + 1] = ToEms(rest[i]->x, rest[i]->y);
        }

        const int edges = EdgesFor(controls);
        for (int step = 1; step <= edges; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(edges);
            // Each round blends neighbouring points and leaves one fewer, until the first is the
            // point on the curve. Controls at 0, 0.4 and 1 with t = 0.5 become 0.2 and 0.7, then
            // 0.45. The blending overwrites its points, hence a fresh copy for each step.
            auto points = controls;
            for (std::size_t count = DEGREE; count > 0; --count) {
                for (std::size_t i = 0; i < count; ++i) {
                    points[i] = points[i] * (1.0F - t) + points[i + 1] * t;
                }
            }

            AddEdge(points[0]);
        }
    }

    GlyphOutline _outline;
    Vec2 _position{0.0F, 0.0F};
};

} // namespace

// Owns the FreeType library and the faces opened from it, indexed as in FACE_FILES. It cannot be
// copied, since two owners would release the same library.
class FontLibrary::Faces {
public:
    Faces() {
        if (FT_Init_FreeType(&_library) != 0) {
            throw std::runtime_error("FreeType does not start");
        }
    }

    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    // This also releases every face that was opened from the library.
    ~Faces() { FT_Done_FreeType(_library); }

    FT_Face Open(int index) {
        // A null slot means not opened yet. A missing file throws while the slot is still null, so
        // a later call searches again.
        FT_Face& face = _faces[index];
        if (face == nullptr) {
            const std::filesystem::path file = FindFontFile(FACE_FILES[index]);
            if (FT_New_Face(_library, file.c_str(), 0, &face) != 0) {
                throw AssetError("The font " + file.string() + " cannot be read");
            }

            // With no resolution given, FreeType assumes 72 dpi, so 4096 units of 1/64 point make
            // 64 pixels for an em.
            FT_Set_Char_Size(face, 0, UNITS_PER_EM, 0, 0);
        }

        return face;
    }

    /// The face for each character of a line.
    std::vector<int> Choose(std::u32string_view line, Font font) {
        std::vector<int> faces;
        for (const char32_t character : line) {
            // A joiner acts on its neighbours only when it is shaped along with them.
            const bool joins = character == ZERO_WIDTH_JOINER || character == ZERO_WIDTH_NON_JOINER;
            // A joiner at the start of the line has no neighbour to follow and is looked up like
            // any other character.
            faces.push_back(joins && !faces.empty() ? faces.back() : FirstWith(character, font));
        }

        return faces;
    }

private:
    // Tries the font's own face, then the fallbacks in order. Each try opens its face, so a
    // character that none has opens them all, and a fallback that is not installed throws here.
    // Such a character stays with the own face, which shows its glyph for missing characters.
    int FirstWith(char32_t character, Font font) {
        const auto has = [&](int face) { return FT_Get_Char_Index(Open(face), character) != 0; };

        const int own = static_cast<int>(font);
        if (has(own)) {
            return own;
        }

        for (int face = FIRST_FALLBACK; face < std::ssize(FACE_FILES); ++face) {
            if (has(face)) {
                return face;
            }
        }

        return own;
    }

    FT_Library _library = nullptr;
    std::array<FT_Face, FACE_FILES.size()> _faces{};
};

FontLibrary::FontLibrary() : _faces(std::make_unique<Faces>()) {}

// Defined here because the unique_ptr can only delete Faces where the class is complete.
FontLibrary::~FontLibrary() = default;

std::vector<ShapedGlyph> FontLibrary::Shape(std::u32string_view line, const TextStyle& style,
                                            bool rightToLeft) {
    if (line.empty()) {
        return {};
    }

    const std::vector<int> faces = _faces->Choose(line, style.font);
    const std::vector<std::uint32_t> characters(line.begin(), line.end());

    const std::unique_ptr<raqm_t, void (*)(raqm_t*)> shaper(raqm_create(), raqm_destroy);
    // The text goes in before the faces, whose ranges refer to it.
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), LOAD_FLAGS);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        raqm_set_freetype_face_range(shaper.get(), _faces->Open(faces[i]), i, 1);
    }

    std::size_t count = 0;
    // The glyphs belong to the shaper, which must live until they are copied below. A failed
    // layout leaves the count at zero, and the result is empty.
    const raqm_glyph_t* shaped =
        raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;

    std::vector<ShapedGlyph> glyphs;
    for (std::size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& glyph = shaped[i];
        // The cluster is an index into `line`, and thus also into `faces`, which has one entry for
        // each character.
        glyphs.push_back({.id = {faces[glyph.cluster], glyph.index},
                          .character = glyph.cluster,
                          .offset = ToEms(glyph.x_offset, glyph.y_offset),
                          .advance = ToEms(glyph.x_advance, 0).x});

        if (style.tabularDigits) {
            SpaceAsInTable(glyphs.back(), line[glyph.cluster], glyph.ftface);
        }
    }

    return glyphs;
}

GlyphOutline FontLibrary::Outline(GlyphId glyph) {
    FT_Face face = _faces->Open(glyph.face);
    // A glyph that does not load has no edges, and neither has a blank. DistanceField needs some,
    // so callers must check.
    if (FT_Load_Glyph(face, glyph.index, LOAD_FLAGS) != 0) {
        return {};
    }

    // The glyph slot is reused by the next load from this face, so it is traced at once.
    return OutlinePen::Trace(face->glyph->outline);
}

} // namespace engine
