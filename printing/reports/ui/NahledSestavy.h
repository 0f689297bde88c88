#pragma once
// The preview of a laid-out report: its pages, page by page or whole, zoomed to fit the
// screen as the report asks, with printing and the exports to PDF, CSV, HTML, text, a
// workbook, ODF text and spreadsheet and rich text. Its own texts follow the report tool's
// language (FastreportUtil::LokalizaceSestav) as it was when the window opened.
#include <QDialog>
#include <QPrinter>
#include <functional>

class QAction;
class QLabel;
class QPrintPreviewWidget;
class tSestava;

class TNahledSestavyForm : public QDialog {
public:
    // zvetseni is the zoom asked for (1 = natural size); podleDpi scales it by the screen's dpi.
    TNahledSestavyForm(tSestava &sestava, bool podleDpi, double zvetseni, QWidget *parent = nullptr);
    ~TNahledSestavyForm() override;

    // Asks for the file of an export (filter as for a file dialog); empty when the user
    // cancels. Tests install their own; none restores the file dialog.
    using tDialogSouboru = std::function<QString(const QString &titulek, const QString &filtr)>;
    static tDialogSouboru NastavDialogSouboru(tDialogSouboru dialog);
    // Opens a finished PDF in the desktop's viewer; tests install their own, none restores
    // the desktop's.
    using tOtevirac = std::function<void(const QString &soubor)>;
    static tOtevirac NastavOtevirac(tOtevirac otevirac);

    // Runs the export to the file the dialog gives; false when nothing was written (cancelled
    // or failed; a failure shows its message and the preview stays). A PDF opens afterwards.
    enum class tExport { Pdf, Csv, Html, Text, Xlsx, Odt, Ods, Rtf };
    static constexpr int kPocetExportu = 8;
    bool Exportuj(tExport druh);
    // Shows page n (from 1); out of range it stays where it is.
    void PrejdiNaStranu(int n);
    void ZmenZvetseni(int smer);
    int PocetStran() const;
    int AktualniStrana() const;
    // The zoom at 96 screen pixels to the inch (1 = a page millimetre is 3.78 pixels).
    double Zvetseni() const;
    void NastavZvetseni(double z);

    QPrintPreviewWidget *Nahled = nullptr;
    QLabel *xStrana = nullptr;
    QAction *aTisk = nullptr, *aPrvni = nullptr, *aPredchozi = nullptr, *aDalsi = nullptr, *aPosledni = nullptr,
            *aZvetsit = nullptr, *aZmensit = nullptr, *aCelaStranka = nullptr, *aSirkaStranky = nullptr;
    QAction *aExport[kPocetExportu]{};

private:
    void AktualizujStranu();
    QString ZeptejSeNaSoubor(const QString &titulek, const QString &filtr);
    tSestava &fSestava;
    QPrinter fTiskarna;
};
