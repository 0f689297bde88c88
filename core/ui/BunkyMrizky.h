#pragma once
// One look for the grid cells that the list windows paint themselves: cell colours by state,
// an icon centred in a cell, an icon square followed by a text, a yes/no cell, a colour
// swatch cell, text aligned in a cell, and two-colour glyphs recoloured to any colour.
// Cell rectangles follow the grid's convention: right and bottom are exclusive
// (left + width, top + height); integer halves truncate toward zero.
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

#include "core/Barva.h"

class QLabel;
class QPainter;
class QWidget;

namespace UNI {

// The program's image lists as the cell helpers take them: pictures in order, none may be
// missing (nullptr means no list).
using tObrazkyBunek = std::vector<QImage>;

// The colour that means "draw the icon as it is" in KresliBunkuSIkonou.
inline constexpr TColor kBezPrebarveni = TColor(0x6FFFFFFF);
// The key colours of recoloured glyphs: the background becomes the first, or the second when
// the wanted colour is the first itself, so that the glyph never vanishes.
inline constexpr TColor kKlicGlyphu = 0x110000;
inline constexpr TColor kNahradniKlicGlyphu = 0xEE0000;

// The right and bottom edges of a cell in the exclusive convention.
inline int Vpravo(const QRect &r) { return r.x() + r.width(); }
inline int Dole(const QRect &r) { return r.y() + r.height(); }

// Prepares the painter for a cell: the grid's font, a solid brush, and the colours of the
// state: a selected cell the highlight with its text colour, a fixed cell the grid's button
// colour with the readable contrast text, any other the window colour and window text.
void NastavBarvyBunky(QPainter &p, const QWidget *mrizka, bool vybrana, bool pevna);

// An icon centred in the cell, shifted by posunX. A shift of kVyplnitBunku fills the cell
// with the current brush first and counts as 0.
inline constexpr int kVyplnitBunku = -99999;
void KresliIkonuVeStredu(QPainter &p, const QRect &bunka, const tObrazkyBunek *obrazky, int index, bool kreslit,
                         int posunX);

// Fills the cell; an icon square from the left edge (the cell's height plus the gap wide)
// holds the icon, as it is (kBezPrebarveni) or recoloured to the colour; the text follows
// at the square's right edge plus the gap, vertically centred.
void KresliBunkuSIkonou(QPainter &p, const QRect &bunka, const tObrazkyBunek *obrazky, TColor barva, int mezera,
                        const QString &text, int index);
// "Ano" or "Ne" with the matching image, never recoloured.
void KresliBunkuAnoNe(QPainter &p, const QRect &bunka, const tObrazkyBunek *obrazky, int mezera, bool hodnota,
                      int obrazekNe, int obrazekAno);
// Fills the cell; with ctverec a square of 4/5 of the shorter side, centred, filled with the
// colour and outlined in the contrast colour of the cell's background. The painter's brush
// and pen are as before afterwards.
void KresliBunkuBarvy(QPainter &p, const QRect &bunka, TColor barva, bool ctverec);
// Where KresliTextVBunce puts the text's top-left corner for a text of that size.
QPoint PoziceTextuVBunce(const QRect &bunka, int zarovnani, int sirkaTextu, int vyskaTextu);
// The text in the painter's font: 0 left, 1 right, 2 centred, other values at the left
// edge; clipped to the cell.
void KresliTextVBunce(QPainter &p, const QRect &bunka, int zarovnani, const QString &text);
// Every edge moves inward by the margin (a negative margin enlarges the rectangle).
void ZmensiObdelnik(QRect &r, int okraj);

// A recoloured glyph: a 24-bit picture whose key-coloured pixels are transparent.
struct tGlyph {
    QImage Obrazek;  // RGB32
    TColor Klic = kKlicGlyphu;
    // The picture with the key's pixels transparent, ready to draw.
    QImage SPruhlednosti() const;
};
// The background is the colour of the bottom-left pixel (system colours resolved): it
// becomes the key, every other pixel the wanted colour. An empty picture stays empty.
tGlyph PrebarviGlyph(const QImage &glyph, TColor barva);

// The label shows the list's image (as a transparent picture), or nothing with no list or a
// negative index; nothing happens without a label.
void IkonaDoObrazku(const tObrazkyBunek *obrazky, int index, QLabel *obrazek);

}  // namespace UNI
