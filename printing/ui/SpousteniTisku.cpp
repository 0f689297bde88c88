#include "printing/ui/SpousteniTisku.h"

#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/ExportPdfForm.h"
#include "printing/ui/RozvrzeniForm.h"
#include "printing/ui/TiskPudorysuForm.h"
#include "project/Projekt.h"

#include <QCoreApplication>
#include <QPrinter>
#include <memory>

namespace SpousteniTisku {

namespace {
std::unique_ptr<QPrinter> gTiskarna;
}

QPrinter &Tiskarna() {
    if (!gTiskarna) {
        gTiskarna = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The print system's connection goes with the application, so the printer goes first.
        qAddPostRoutine([] { gTiskarna.reset(); });
    }
    return *gTiskarna;
}

bool Tisk_RT(tProjekt *pr, IFormularOkna *okno, tRozvrzeniTisku *rt, bool aRovnouNahled) {
    if (pr && okno) pr->Deselect(okno);
    if (!rt) return false;
    if (rt->Prvky.Count() == 0) {
        UNI::ZobrazUpozorneni(QStringLiteral("Rozvržení tisku je prázdné - není co tisknout.\r\rPřidejte prosím nejprve "
                                             "jednotlivé oblasti tisku příkazem Rozvržení tisku, Přidat oblast tisku."));
        return false;
    }
    TTiskPudorysuForm f(nullptr, &Tiskarna());
    {
        tPresypaciHodiny hodiny;
        f.Nastav(rt, pr, aRovnouNahled);
    }
    f.exec();
    return true;
}

void PRACE_RT(tProjekt *pr) {
    if (!pr) return;
    TRozvrzeniForm f;
    {
        tPresypaciHodiny hodiny;
        f.Nastav(pr, false);
    }
    f.exec();
}

ExportPdf::tVysledek Export_Pdf1(tProjekt *pr, tRozvrzeniTisku *rt) {
    tExportPdfUiQt ui;
    return ExportPdf::Export_Pdf1(pr, rt, ui);
}

ExportPdf::tVysledek Export_Pdf2(tProjekt *pr, const tRozvrzeniTiskuSeznamSerazeny *seznam, bool viceSouboru) {
    tExportPdfUiQt ui;
    return ExportPdf::Export_Pdf2(pr, seznam, viceSouboru, ui);
}

}  // namespace SpousteniTisku
