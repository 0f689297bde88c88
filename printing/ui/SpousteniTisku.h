#pragma once
// The project's commands that open the printing dialogs for a layout: printing (with or
// without going straight to the preview) and the PDF export of one or several layouts.
#include "printing/ExportPdf.h"

class QPrinter;
class tProjekt;
class tRozvrzeniTisku;
class IFormularOkna;

namespace SpousteniTisku {
// The printer the program prints layouts with: one for the whole session, so that what the
// user chose in "Nastavení tiskárny..." (printer, paper, orientation) is what the next print
// uses. Made on first use and released with the application.
QPrinter &Tiskarna();
// The print dialog for the layout; an empty layout only gets its warning. Returns whether the
// dialog was shown. The selection of the window printed from (none from the list of layouts)
// is cleared first, as it is before a PDF export. What the dialog changes in the layout is one
// undo step in that window.
bool Tisk_RT(tProjekt *pr, IFormularOkna *okno, tRozvrzeniTisku *rt, bool aRovnouNahled);
// The list of the project's print layouts (management mode); what the list changes in the
// layouts (their settings, order, highlight, deleted, pasted or new ones) is one undo step in
// the window given.
void PRACE_RT(tProjekt *pr, IFormularOkna *okno = nullptr);
// The PDF export through the program's dialogs; what its dialog changes in the layout is one
// undo step in the window given.
ExportPdf::tVysledek Export_Pdf1(tProjekt *pr, tRozvrzeniTisku *rt, IFormularOkna *okno = nullptr);
ExportPdf::tVysledek Export_Pdf2(tProjekt *pr, const tRozvrzeniTiskuSeznamSerazeny *seznam, bool viceSouboru);
}  // namespace SpousteniTisku
