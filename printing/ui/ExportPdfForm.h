#pragma once
// The PDF export dialog: margins added round each layout, the render resolution with its
// memory estimate, the document information and whether the files open afterwards.
#include <QString>

#include "core/ui/VzorForm.h"
#include "printing/ExportPdf.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TExportPdfForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TExportPdfForm(QWidget *parent = nullptr);

    // Why the two font boxes cannot be changed (their tooltip).
    static QString TextPismaPevne() {
        return QStringLiteral("Zapisovač PDF tohoto programu vkládá vždy jen použité znaky každého písma; "
                              "písma vynechat ani vložit celá neumí.");
    }

    void Nastav(const tRozvrzeniTiskuSeznamSerazeny &aSeznamRozvrzeni, tProjekt *aProjekt,
                bool aViceRozvrzeniJednotlive);
    // The result, written by the export button only.
    tNastaveniExportuPdf Vysledek() const { return fVysledek; }

    // Reads the margins and the resolution; a bad margin raises ExChybnaHodnota.
    // Reads the four margins; false when one is not a number yet (only while typing: the
    // export reports it).
    bool NactiOkraje(tNastaveniExportuPdf &n, bool behemPsani);
    int32_t NactiRozliseni() const;
    // Recomputes the memory estimate; a bad margin raises.
    void SpocitejPamet();
    void AktualizujStav();
    // The export button: reads everything and closes with OK; a bad margin keeps it open.
    void aExportExecute();

    QGroupBox *gVybraneRozvrzeni;
    QLabel *eRozvrzeni, *eVelikost, *eMinOkrajeX, *eMinOkrajeY, *ePoradi, *ePametMB, *lPredmet;
    QPushButton *btnParametry, *btnPredchozi, *btnNasledujici, *btnExport;
    QLineEdit *eOkrajHorni, *eOkrajLevy, *eOkrajPravy, *eOkrajDolni;
    QCheckBox *eVlozitPisma, *eVlozitPismaJenPouzite, *ePdfA, *ePoExportuOtevrit, *eJpgPouzit;
    QLineEdit *eTitul, *eAutor, *ePredmet, *eJpgKvalita;
    QPlainTextEdit *eKlicovaSlova;
    QComboBox *ePouzitRozliseni;
    int32_t AktualniRozvrzeni = 0;

private:
    void ZobrazRozvrzeni();
    tRozvrzeniTiskuSeznamSerazeny fSeznam;
    tProjekt *fProjekt = nullptr;
    bool fVice = false;
    QString fPuvodniTitulekSkupiny;
    tNastaveniExportuPdf fVysledek;
};

// The export's questions answered by the program's dialogs.
class tExportPdfUiQt : public IExportPdfUi {
public:
    bool Nastaveni(const tRozvrzeniTiskuSeznamSerazeny &seznam, tProjekt *pr, bool viceSouboru,
                   tNastaveniExportuPdf &nastaveni) override;
    bool UlozitJako(QString &soubor) override;
    void Otevri(const QString &soubor) override;
};

namespace ExportPdfForm {
// The subject: the names joined by ", " while shorter than 249 characters, ", ..." when any
// was left out.
QString Predmet(const tRozvrzeniTiskuSeznamSerazeny &seznam);
}  // namespace ExportPdfForm
