// The browse buttons' pictures are drawn for a light scheme: a light face
// with dark marks. In a scheme whose face is darker than its text (a
// high-contrast scheme of white on black, say) their greys are mapped onto
// the scheme's own button colours, so the picture is a button of that
// scheme; coloured marks (the folder) keep their colours. In a light scheme
// the pictures stay exactly as drawn.
#pragma once
#include "classlayer/Gdi.h"

namespace scheme_picture {

// Whether a scheme with this face and text colour is dark: its face less
// bright than its text.
bool IsDark(COLORREF face, COLORREF text);
// A drawn colour in a dark scheme: a grey of level g (its channels within a
// few steps of each other) becomes the mix of `text` and `face` at g/255
// (white is the face, black the text); any other colour stays.
COLORREF InScheme(COLORREF drawn, COLORREF face, COLORREF text);

} // namespace scheme_picture

// A copy of `picture` with every pixel mapped by scheme_picture::InScheme;
// empty when the picture cannot be read.
Bitmap RecolouredForScheme(HBITMAP picture, COLORREF face, COLORREF text);
