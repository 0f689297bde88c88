#pragma once
// The print dialog of a print layout: the layout's sheet, the printer's paper and margins,
// how many pages the sheet takes, which of them to print, the render resolution with its
// memory estimate, and a preview of the pages.
#include <QString>
#include <memory>

#include "core/ui/VzorForm.h"
#include "printing/Tisk.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;
class QTimer;
class QWidget;
class tProjekt;
class tRozvrzeniTisku;

namespace TiskPudorysu {
// The resolution rule: the combo's value after a refresh, or -1 when it stays. d is the
// printer's resolution, v the combo's value (-1 when it is no number), minule the printer
// resolution of the previous refresh.
int32_t UpravRozliseni(int32_t d, int32_t v, int32_t minule, int32_t preferovane, bool zmensovat);
}  // namespace TiskPudorysu

class TTiskPudorysuForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    // Prints on the printer given (the dialog's own default printer when none).
    explicit TTiskPudorysuForm(QWidget *parent = nullptr, QPrinter *tiskarna = nullptr);
    ~TTiskPudorysuForm() override;

    void Nastav(tRozvrzeniTisku *aRT, tProjekt *aProjekt, bool aRovnouNahled);
    // Refreshes the page data from the printer (labels, resolution rule, sheets, range).
    void ObnovStranku();
    void SpocitejPamet();
    // Prints the pages of the range; a bad range shows its message and prints nothing.
    bool aTiskExecute();
    void aNahledExecute();
    void AktualizujAkce();
    // The preview's view: all sheets, one whole sheet, the sheet's width, a fixed scale.
    enum class tPohled { ViceStranek, CelaStranka, SirkaStranky, Skalovani };
    void NastavPohled(tPohled pohled);
    // Zooms in (1) or out (-1) by a tenth in the fixed-scale view.
    void ZmenMeritko(int smer);
    // The preview's scale in percent.
    int MeritkoNahledu() const;
    bool NahledPlny() const { return fNahledPlny; }

    const tInfoOStrance &Stranka() const { return fStranka; }
    QPrinter *Tiskarna() const { return fTiskarna; }
    // What "Výstupní zařízení:" names: the printer, the PDF file, or the PDF file the print
    // asks for when no printer is installed.
    static QString PopisVystupu(const QPrinter &tiskarna);

    QLabel *xRozvrzeni, *xVelikost, *xMinOkrajeX, *xMinOkrajeY;
    QLabel *xVystup, *xPlocha, *xMinOkrajeTiskarnaX, *xMinOkrajeTiskarnaY, *xPapir, *xRozliseni, *xBitsPerPixel;
    QLabel *xVodorovne, *xSvisle, *xCelkem, *ePametMB;
    QLineEdit *eStranky;
    QComboBox *ePouzitRozliseni;
    QWidget *pPouzitRozliseni;
    QPushButton *btnTisk, *btnNahled, *btnTiskarna, *btnParametry;
    QPrintPreviewWidget *JvNahled;
    // The all-sheets view: the layout's sheets in its own columns and rows.
    QWidget *MrizkaNahledu = nullptr;
    QAction *aNahledViceStranek, *aNahledCelaStranka, *aNahledSirkaStranky, *aNahledSkalovani, *aZobrazitOkraje,
        *aZobrazitCisla, *aZvetsit, *aZmensit;
    int32_t MinuleRozliseniTiskarny = 0;

private:
    void ZobrazRozvrzeni();
    int32_t CtiRozliseni() const;
    void NastavRozliseni(int32_t hodnota);

    tRozvrzeniTisku *rt = nullptr;
    tProjekt *projekt = nullptr;
    bool RovnouNahled = false;
    tInfoOStrance fStranka;
    std::unique_ptr<QPrinter> fVlastniTiskarna;
    QPrinter *fTiskarna = nullptr;
    // The preview draws its sheets on a printer of this dialog's own, set as the one printed
    // on: the sheets a preview holds belong to the printer it drew them on, and the printer
    // printed on is shared by every print dialog of the program.
    std::unique_ptr<QPrinter> fTiskarnaNahledu;
    void NastavTiskarnuNahledu();
    QTimer *tmZmenaRozliseni = nullptr;
    int fBliknuti = 0;
    bool fNahledPlny = false;  // the preview shows the sheets (only after the preview action)
};
