#pragma once
// State and helpers shared by the plain and the smoothed text.
#include "engine/draw/gdi.h"
#include "engine/text/text.h"

namespace text_internal {

// The context holding the current font (the back buffer's, or the line buffer's while a
// smoothed font is set), the current font and the one it replaced there.
extern draw_internal::SurfaceDc gTextContext;
extern pf::Font* gTextFont;
extern pf::Font* gTextPrevFont;

// Face of the description by font kind: 0 Mincho, 1 Gothic, other kinds keep it.
void SetFaceByKind(int kind);
// Copies a face name into the description, cut to what it holds at a character boundary,
// and returns the character set of the first table record of that name (else Shift-JIS).
uint8_t SetFaceByName(const char* face);
// Makes the font from the description and selects it into the surface's context, which is
// taken unless it is already held.
void MakeFont(pf::Surface* surface);
// Selects the previous font back, deletes the current one and releases the context.
void EndCurrentFont();
// A colour that would be the sprite's key colour (every channel below 16) is raised to
// RGB (16, 16, 16).
pf::ColorRef RaiseFromKey(pf::ColorRef color);
// The characters that hang at the end of the line they overflow instead of starting the next.
bool IsLineStartChar(const char* text, int length);
// One character with the layout's effects at (x, y): the shadow (offset by `shadow`), the
// character, and the thickening draws.
void DrawCharWithEffects(pf::Dc& dc, int x, int y, const char* text, int length, int flags,
                         int shadow, pf::ColorRef ink, pf::ColorRef back);
// Line height at the start of a line: the spacing plus the font height, at least `minimum`.
int StartLineHeight(int flags, int minimum);

}  // namespace text_internal
