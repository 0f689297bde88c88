#pragma once
// "Prostorový model dřeviny": the workbench in which a plant's tree model definition is tuned.
// Every parameter has an edit (most with a track bar); a pause in editing grows a new
// individual, which the preview shows turning. The definition is saved into the plant's model
// file in the user's "Modely01", loaded from there or from the shipped "Modely00", and may be
// parked in ten memory slots shared by every editor window of the run.
#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "core/ui/VzorForm.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/ModelStromu.h"
#include "plantdb/ModelStromuDefinice.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QSlider;
class QTableWidget;
class QTabWidget;
class QTimer;
class tNahledModeluStromu;
class TfrMaterialUkazkaFrame;
class QSpinBox;
class tBarva;
class tMglTexturyCache;
class tObjektOpengl;

// How a track bar's position and its edit's number relate.
enum class tStupniceModelu : uint8_t {
    Zadna,      // no track bar
    Podil,      // v = p / delitel
    Tloustka,   // p > 0: 1 + p/100; p < 0: 1 / (1 + |p|/100)
    Kubicka,    // B (p/B)^3, B = +-100 by the sign
};

// One edited parameter of the definition.
struct tParametrModeluEditoru {
    const char *Edit;      // the edit's object name; the track bar's is "tb" + the rest
    const char *Popis;     // the label
    const char *Napoveda;  // the edit's hint
    const char *Parametr;  // the definition's parameter
    int Strana;            // 0 Geometrie, 1 Atraktory, 2 Růst, 3 Olistění, 4 Textury
    double Nasobek;        // edit text = value x Nasobek
    bool Cele;             // integer edit
    tStupniceModelu Stupnice;
    int TbMin, TbMax;
    double Delitel;        // for Podil
    int CislicZTrackBaru;  // the edit text a track bar writes: 0 shortest, -1 integer, else digits
    bool Rust;             // a change regrows (else only repaints)
};

namespace ModelStromuEditor {
// Every edited parameter in the definition's stream order.
const std::vector<tParametrModeluEditoru> &Parametry();
// The track bar position for an edit's number and back.
int PoziceZHodnoty(const tParametrModeluEditoru &p, double v);
double HodnotaZPozice(const tParametrModeluEditoru &p, int pozice);
// A parameter of the definition by name (0 for an unknown name).
double DejParametr(const tModelStromuDefinice &d, const QString &nazev);
// The ten memory slots, shared by every editor of the run.
std::array<std::unique_ptr<tModelStromuDefinice>, 10> &Pamet();
} // namespace ModelStromuEditor

class TModelStromuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TModelStromuForm(QWidget *parent = nullptr);
    ~TModelStromuForm() override;

    // Fixes the plant (the databank window's way in): "Rostlina..." is then disabled.
    void Nastav(const tDrevina &aDrevinap);
    // The main window's way in: the editor without a plant, modal.
    static void Ukaz(QWidget *parent);
    // The databank window's way in: the editor of one plant, modal.
    static void UkazProRostlinu(QWidget *parent, const tDrevina &rostlina);

    // The definition into the controls (the controls' own events do nothing meanwhile).
    void NaplnOvladace(const tModelStromuDefinice &d);
    // The controls into the definition, in the parameters' order, through the clamping
    // setters. A field that holds no number gets the focus and raises ExChybnaHodnota with
    // its message; the definition is then left as it was.
    void NactiOvladace(tModelStromuDefinice &d);
    // The same without a message or a move of the focus (the preview, the regrowth timer):
    // false, and the definition untouched, while a field holds no number.
    bool NactiOvladaceTise(tModelStromuDefinice &d);
    // "Jiný": a new seed and a new individual of the current controls. Any key or click
    // interrupts the growing. With hlasit false (the timer) a field that is no number keeps
    // the individual shown instead of raising.
    void Jiny(bool hlasit = true);
    bool UlozDoDatabanky();
    // Loads the plant's model file; with ptatSe the user is asked first.
    bool NactiZDatabanky(bool ptatSe);
    void NovyModel();
    void UlozDoPameti();
    void NactiZPameti();
    int VybranySlot() const;
    // "Rostlina...": the plant picker, the saving question, then the new plant grows.
    void JinaRostlina();
    // Before another plant or closing: asks when the growth parameters changed since the
    // last load or save. False when the user cancelled.
    bool ZeptejSeNaUlozeni();
    // The preview as it would be painted, at a size (the background only without OpenGL).
    QImage VykresliNahled(QSize velikost);

    QLineEdit *Edit(const char *nazev) const;
    QSlider *TrackBar(const char *nazevEditu) const;

    QStringList SlozkyDefinic;  // empty: the user's, then the shipped folder
    QString SlozkaUlozeni;      // empty: the user's "Modely01"

    tModelStromuDefinice AktModelDefinice;
    tModelStromuJedinec AktModelJedinec;
    std::unique_ptr<tModelStromuPripravaJedince> AktModelPripravaJedince;
    std::optional<tDrevina> Drevinap;
    bool NesmiZmenitRostlinu = false;
    int32_t Seminko = 0;
    tTvar TvarKoruny{};
    float ZakladniPrumerKmene = 0.1f;
    int16_t MaxVelikostVRoce = 0;
    QByteArray NactenyModelHash;
    bool ProbihaVypocet = false;

    QTabWidget *Stranky;
    QLabel *eNazev, *eInfoRostliny, *eStavModelu, *pUkoncil, *eCasVykresleni;
    QPlainTextEdit *eInfo;
    QProgressBar *ePrubeh;
    QLineEdit *eZobrazitStari, *eZobrazitVelikost, *eKmenMaxPrumer, *eKmenMaxObvod, *eTest;
    QSlider *tbZobrazitStari, *tbZobrazitVelikost;
    QCheckBox *ePouzitMaterialKmene, *eOpravitMaterialKmene, *eOpravitMaterialListu, *eZobrazitPotvrzeni;
    QTableWidget *ePamet;
    QAction *aUlozitDoPameti, *aNacistZPameti, *aUlozitDoDatabanky, *aNacistZDatabanky, *aVynulovat, *aZobrazitKorunu,
        *aZobrazitOlisteni, *aZobrazitUzly, *aOtacetModel, *aJinaRostlina, *aJinyExemplar, *aZvetsit, *aZmensit,
        *aZobrazitAtraktory, *aZobrazitMrizku;
    // Working copies of the trunk and leaf materials, edited in their frames and taken into
    // the definition with the other controls.
    tMaterial mKmen, mList;
    TfrMaterialUkazkaFrame *frKmen, *frListy;
    // The page "Editor": the preview's own colours (palette indexes) and point sizes, not part
    // of the model.
    tBarva *eBarvaPozadi, *eBarvaUzlu, *eBarvaMrizky;
    QSpinBox *eVelikostAtraktoru0, *eVelikostUzlu0;
    QTimer *tmObnov, *tmOtocNahled;
    tNahledModeluStromu *pbNahled;
    double NahledOtoceni = 0, NahledNaklon = 30, NahledZoom = 1;
    // The preview's surface and its texture names, kept from frame to frame.
    std::unique_ptr<tObjektOpengl> fNahledGl;
    std::unique_ptr<tMglTexturyCache> fNahledTextury;

    void reject() override;

protected:
    void OKClick() override;
    void closeEvent(QCloseEvent *e) override;

private:
    void PripravRostlinu();
    void UvolniNahledGl();
    bool CtiOvladace(tModelStromuDefinice &d, bool hlasit);
    void ObnovAkce();
    void ObnovPamet();
    void EditZmenen(const tParametrModeluEditoru &p);
    void TrackBarZmenen(const tParametrModeluEditoru &p, int pozice);
    void StariZmeneno(int vek);
    void ObnovKmen();
    void Prekresli();
    QString CestaUlozeni() const;
    QStringList Slozky() const;

    bool fProgramove = false;
    float fMinulaVelikost = -1;
    bool fZavira = false;
};
