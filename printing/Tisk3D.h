#pragma once
// A 3D view printed as one page: rendered tile by tile at the printer's own pixel size (an
// integer part of it above 10,000 pixels, scaled back up), placed on the paper where asked.
#include <QSize>
#include <functional>

class QPainter;
class QPrinter;
class QRect;
class tViditelnostVrstev;
class tProjekt;
class tParAxonometrieObj;
class tParPerspektivaObj;

namespace Tisk3D {

// The largest picture 3D printing renders along either side; a larger page renders at
// 1 / (side div kNejvetsiStrana + 1) of its size.
inline constexpr int kNejvetsiStrana = 10000;
// The reduction factor of a page of w x h printer pixels.
int Zmenseni(int w, int h);

// Prints the view (a perspective when persp is given, else the axonometry axon) as one page
// on the printer the caller set up: a picture sirkaMm x vyskaMm whose top-left corner lies
// vlevoMm, nahoreMm from the paper's top-left corner. For an axonometry meritko is the
// scale (metres of garden per metre of paper); a perspective always uses 100. A failure
// aborts the job (a PDF file being printed into is removed) and passes on.
void Vytiskni_GL(tProjekt &p, QPrinter &tiskarna, tParPerspektivaObj *persp, tParAxonometrieObj *axon,
                 double sirkaMm, double vyskaMm, double vlevoMm, double nahoreMm, double meritko, bool bezPozadi,
                 const std::function<void(int, int)> &prubeh = {}, const QSize &maxDlazdice = QSize(2048, 2048));

// Draws the view onto a page being printed: into cil, a rectangle in the device pixels of the
// painter's printer (dpi dots per inch), whatever the painter's transformation. The picture
// renders at that pixel size, reduced as above, tile by tile. meritko as for Vytiskni_GL.
// A rendering failure passes on; ending the job is the caller's.
void VykresliNaStranku(tProjekt &p, QPainter &malir, int dpi, tParPerspektivaObj *persp, tParAxonometrieObj *axon,
                       const QRect &cil, double meritko, bool bezPozadi, const tViditelnostVrstev *vrstvy,
                       const std::function<void(int, int)> &prubeh = {},
                       const QSize &maxDlazdice = QSize(2048, 2048));

// Ends a print job that failed: the print system takes it back where it can, and a PDF file
// being printed into is removed, so that no half page stays behind. The painter, when still
// active, is ended.
void ZrusTisk(QPrinter &tiskarna, QPainter &malir);

// What a 3D window prints: its picture (okno pixels, spanning sirkaZahradyM metres of the
// garden for an axonometry) as large as the printable area allows at the window's
// proportions, centred on it.
void VytiskniOkno(tProjekt &p, QPrinter &tiskarna, tParPerspektivaObj *persp, tParAxonometrieObj *axon,
                  const QSize &okno, double sirkaZahradyM, const QSize &maxDlazdice = QSize(2048, 2048));

}  // namespace Tisk3D
