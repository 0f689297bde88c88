#pragma once
// Export of print layouts to PDF: one page per layout, each as large as its layout plus
// the chosen margins, all into one file or one file per layout. Pages are drawn as
// vectors through the painter canvas onto QPdfWriter, which writes each page into the file
// as it is made. Every file is written beside its target and replaces it only when complete,
// so a failed or cancelled export never spoils a file that was there before.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "core/Currency.h"
#include "printing/RozvrzeniSerazene.h"

class QIODevice;
class tPlatnoChybyPriVykreslovani;
class tProjekt;
class tRozvrzeniTisku;

// The options chosen in the export dialog.
struct tNastaveniExportuPdf {
    Currency OkrajLevyMm, OkrajHorniMm, OkrajPravyMm, OkrajDolniMm;
    // Pictures as JPEG at this quality (clamped to 1..100); without it they stay lossless.
    bool JpgPouzit = false;
    int32_t JpgKvalita = 85;
    // Qt's writer always embeds the glyphs used of every font and nothing else; the two
    // stay as that, for what the document holds.
    bool VlozitPisma = true;
    bool VlozitPismaJenPouzite = true;
    bool PdfA = true;
    QString Titul, Autor, Predmet, KlicovaSlova;
    bool PoExportuOtevrit = false;
    int32_t PouzitRozliseni = 600;
};

// What the export asks of the user interface; the program's dialogs implement it, tests
// give prepared answers.
class IExportPdfUi {
public:
    virtual ~IExportPdfUi() = default;
    // The export dialog; false on cancel.
    virtual bool Nastaveni(const tRozvrzeniTiskuSeznamSerazeny &seznam, tProjekt *pr, bool viceSouboru,
                           tNastaveniExportuPdf &nastaveni) = 0;
    // The save dialog on the proposed path (its folder is the initial folder); false on cancel.
    virtual bool UlozitJako(QString &soubor) = 0;
    // Opens a finished file in the desktop's viewer.
    virtual void Otevri(const QString &soubor) {}
};

namespace ExportPdf {

inline constexpr const char *kCreator = "Hortana 6.27";

// The summary of a finished export.
struct tVysledek {
    bool Provedeno = false;  // false when the user cancelled somewhere
    int32_t PocetRozvrzeni = 0;
    int32_t PocetSouboru = 0;
    QStringList Soubory;
};

// The base of the file names: the project file's name without folder and extension, or
// "projekt".
QString ZakladNazvu(const tProjekt *pr);
// The file name for the layout at index i (file name only, with ".pdf").
QString NazevSouboru(const tProjekt *pr, const tRozvrzeniTiskuSeznamSerazeny &seznam, size_t i,
                     bool viceSouboru, const QString &predmet);
// The XMP packet of the document: title, author, subject, keywords, creator and the PDF/A-1b
// identification when asked.
QByteArray XmpMetadata(const tNastaveniExportuPdf &n, bool pdfA);

// Writes the layouts as the pages of one PDF into an open device, each page as soon as it is
// drawn. Before each page predStrankou is called with its index (when given); what could not
// be drawn is added to chyby (when given); postup (when given) hears the share of the document
// done (0 to 1) every few hundred elements drawn and after each page, and may throw to stop
// (ExAbort). Raises ExHortana when the writer cannot start, a layout has no size or the
// device refuses the bytes.
void ZapisPdf(QIODevice &cil, tProjekt *pr, const std::vector<tRozvrzeniTisku *> &rozvrzeni,
              const tNastaveniExportuPdf &n, const std::function<void(size_t)> &predStrankou = {},
              tPlatnoChybyPriVykreslovani *chyby = nullptr, const std::function<void(double)> &postup = {});
// The same into bytes in memory, with the progress note.
QByteArray VytvorPdf(tProjekt *pr, const std::vector<tRozvrzeniTisku *> &rozvrzeni, const tNastaveniExportuPdf &n);

// The whole command: dialog, names, existing-file questions, fresh plant numbers, writing
// (with a retry question when a file cannot be created), summary message.
tVysledek Export_Pdf2(tProjekt *pr, const tRozvrzeniTiskuSeznamSerazeny *seznam, bool viceSouboru,
                      IExportPdfUi &ui);
tVysledek Export_Pdf1(tProjekt *pr, tRozvrzeniTisku *rt, IExportPdfUi &ui);

}  // namespace ExportPdf
