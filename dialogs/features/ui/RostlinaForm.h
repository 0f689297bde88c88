#pragma once
// The property dialog of a tree or shrub, and the parts the plant dialogs share: the taxon
// picker, the 3D drawing mode list, the single-plant symbols list and the mulch frame.
//
// The dialog edits one or several elements; a control shows a value only where every edited
// element has it, and OK writes only the controls the user filled. The plant data
// (tRostlinaObj) are filled and written by operations that the planting dialogs reuse.
#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>

#include "dialogs/zaklad/ui/VecForm.h"
#include "core/ui/VzorForm.h"
#include "canvas/textury/Material.h"
#include "plantdb/DrevinyDat.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TfrCislovaniUPrvkuFrame;
class tBarva;
class TfrFotografieKPrvkuFrame;
class TfrGpsFrame;
class TfrKodInventarizace;
class TfrZasahyFrame;
class TfrKotyFrame;
class TfrMaterialUkazkaFrame;
class TfrSrafovaniFrame;
class TZnackaRostlinyFrame;
class tDreviny;
class tFotografieKPrvkuSeznam;
class IProhlizecDrevin;
class tProjekt;
class tRostlinaObj;
class tSpendlikyProjektu;
class tSrafovaniVPudoryseObj;

// The 3D drawing mode of plants as a drop-down list; kr_Nezadano (5) stands for no choice.
class TfrKreslitVe3dVyberFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrKreslitVe3dVyberFrame(QWidget *parent = nullptr);
    uint8_t GetHodnota() const;
    // Selects the item of the value; none when the value is not offered.
    void SetHodnota(uint8_t hodnota);
    bool JeNastaveno() const;
    void ZrusitNastaveni();
    // Whether the first item "- dle nastavení -" is offered; the chosen value survives.
    void SetSmiDleNastaveni(bool smi);
    bool SmiDleNastaveni() const { return fSmiDleNastaveni; }

    QComboBox *eKreslit;

private:
    void Napln();
    bool fSmiDleNastaveni = true;
};

// The plan symbols of the single plants of a planting: the item index, -1 for none chosen.
class TfrJednotliveRostlinyFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrJednotliveRostlinyFrame(QWidget *parent = nullptr);
    int GetHodnota() const;
    void SetHodnota(int hodnota);

    QComboBox *eZnacka;
};

// Mulch thickness, radius and material name, with the fixed names and the project's ones.
class TfrMulcovaniFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrMulcovaniFrame(QWidget *parent = nullptr);
    // Adds the mulch names the project's elements use and takes its last used name.
    void Init(tProjekt *projekt);
    // A fixed name chosen from the list gives the working material its fill; a name of the
    // user's own leaves the material as it was.
    void NastavTexturuPodleNazvu();
    // The spin buttons: thickness by 0.01 m within 0..1, radius by 0.1 m within 0..100; an
    // unreadable value counts as 0.
    void PosunTloustku(bool nahoru);
    void PosunPolomer(bool nahoru);
    // The radius row whole: its label, the edit and both spin buttons.
    void PovolPolomer(bool povolit);

    QLabel *lMulcovaniPolomer;
    QPushButton *bPolomer[2];  // spin buttons of the radius: down, up
    QLineEdit *eMulcovaniTloustka, *eMulcovaniPolomer;
    QComboBox *eMulcovaniNazevMaterialu;
    QPushButton *bMulc0, *bMulc5, *bMulc7, *bMulc10, *bPouzitMinulyMaterial;
    QString MinulyMulcovaciMaterial;
    tMaterial mMulcovaciMaterial;
    TfrMaterialUkazkaFrame *MatMulcovani;
};

// Picks a plant of the databank from a list narrowed by a search text: the plain picker that
// serves as the project's databank browser until a richer browser is installed.
class TVyberTaxonuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TVyberTaxonuForm(QWidget *parent = nullptr);
    // Fills the list from the databank (perennials and/or trees and shrubs) and selects the
    // start plant.
    void Nastav(const tDreviny *databanka, int start, bool trvalky = false, bool dreviny = true);
    // The chosen databank index, -1 when none.
    int Vybrana = -1;

    QLineEdit *eHledat;
    QListWidget *Seznam;

protected:
    void OKClick() override;

private:
    void Filtruj();
};

namespace VyberTaxonu {
// The plain picker as the project's databank browser, for the start-up to install where no
// other browser is registered.
IProhlizecDrevin *ProhlizecSeznamem();
} // namespace VyberTaxonu

class TRostlinaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TRostlinaForm(QWidget *parent = nullptr);
    ~TRostlinaForm() override;

    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    // Fills every plant-data control from the merged copies A and B.
    void NastavUdajeRostliny(const tRostlinaObj &A, const tRostlinaObj &B);
    // Parses the plant-data controls into the plant data; raises on bad input.
    void NactiUdajeRostliny(tRostlinaObj &kam);
    // Writes the filled plant-data controls into one element's plant data.
    void ZapisUdajeRostliny(tRostlinaObj &prvek, const tRostlinaObj &nactena);
    // Shows the working taxon's names and database values (a derived dialog adds its own).
    virtual void ZobrazTaxon();
    // After a plant was picked: a derived dialog proposes its values from the record.
    virtual void PoVyberuTaxonu() {}
    // The colour that "Šrafování podle barvy květů" fills with.
    virtual TAlphaColor BarvaProSrafovani() const;
    // Runs once when the dialog for a new element has been shown: the taxon picker; a new
    // plant left without a taxon ends the dialog with Storno.
    virtual void PoZobrazeniNovehoPrvku();
    // Enables what works for one element only.
    virtual void PovolAkcePodlePoctu();
    // Binds the photo page to the edited element's photos (one element only).
    void NastavFotografie();
    void InvKodJenProCteni(bool jenProCteni);
    tFotografieKPrvkuSeznam *fVazaneFotografie = nullptr;
    tProjekt *fVazanyProjekt = nullptr;
    // The other elements of the window that carry the survey code; the warning line follows.
    int PocetDuplicitInvKodu() const;
    void ZobrazDuplicituInvKodu();
    // Asks about a survey code used elsewhere; false when the user wants to correct it.
    bool KontrolaDuplicityInvKodu();
    // The taxon picker; true when a plant was chosen.
    bool VyberTaxon();
    // The size panel and the crown outline work only where every edited plant has one taxon
    // (their growth curves and outlines differ): set from that state after the fill and after
    // a taxon pick alike.
    virtual void PovolPodleTaxonu();
    bool fJedenTaxon = true;
    // The picker offers perennials (flowers, beds) instead of trees and shrubs.
    virtual bool VybiraTrvalky() const { return false; }

    // The picker the dialog opens (replaceable, for the places that must not show a window).
    // Without one the project's databank browser (SluzbyProjektu::ProhlizecDrevin) is asked.
    using tVyberTaxonu = std::function<int(QWidget *rodic, const tDreviny *databanka, int start)>;
    static tVyberTaxonu NastavVyberTaxonu(tVyberTaxonu vyber);

    const tDreviny *Databanka() const;
    tProjekt *Projekt() const;
    tSpendlikyProjektu *SpendlikyProjektu() const;

    std::unique_ptr<tRostlinaObj> RostlinaPracovni;
    tDrevina dr{};
    bool MaDr = false;
    bool Nastavuji = false;
    bool Programove = false;

    QTabWidget *Pages;
    QWidget *pObecne, *pUpresneni, *pCislovani, *pMulcovani, *pSrafovani, *pInventarizace1, *pInventarizace2,
        *pOsetreni, *pFotografie;
    QFormLayout *fObecne, *fUpresneni;
    // Page "Obecné údaje"
    QPushButton *bTaxon;
    QLabel *eLat, *eCes;
    QCheckBox *ePlanovana, *eKontrolovat, *eZahrnDoLeg;
    QWidget *eRozmery;
    QLineEdit *eVek, *eVyska, *eSirka, *eKoef;
    QCheckBox *eSvazat;
    // Under the growth link: which values the link has just computed, and from what, so that
    // a number the user did not type says why it changed; empty otherwise.
    QLabel *lRustPoznamka;
    TfrKreslitVe3dVyberFrame *frKreslit;
    QCheckBox *eJednoduchyObrys;
    QLabel *lJednotliveRostliny;
    TfrJednotliveRostlinyFrame *frJednotliveRostliny;
    // Page "Upřesnění"
    QLineEdit *eKacet, *eMaxVyska, *eNadTerenem;
    QLabel *eStdVyska;
    QCheckBox *eVlastniTvar;
    // "Vlastní tvar:": the working crown outline and the button of the outline editor.
    QGroupBox *pTvar;
    QWidget *pxTvar;
    QPushButton *bUpravitTvar;
    // The crown-shape editor "Tvar koruny" on the working outline, with the databank's outline
    // as the reset copy and its width and height for the preview; true on OK. The databank
    // windows connect it at start-up; without it the outline cannot be edited by hand.
    using tEditorTvaru =
        std::function<bool(QWidget *rodic, tTvar &tvar, const tTvar &vychozi, int sirkaCm, int vyskaCm)>;
    static tEditorTvaru NastavEditorTvaru(tEditorTvaru editor);
    void UpravitTvar();
    // The outline the box stands for: the working one, else the taxon's crown; none unticked.
    const tTvar *ZobrazenyTvar() const;
    void PovolTvar();
    QCheckBox *eNeuvadetMnozstvi;
    TZnackaRostlinyFrame *frZnacka;
    // Page "Číslování"
    TfrKotyFrame *frKoty;
    TfrCislovaniUPrvkuFrame *frKotaUpresneni;
    QCheckBox *eKotaPresKmen, *eKotaVzdyDovnitr;
    // Page "Mulčování"
    TfrMulcovaniFrame *frMulc;
    // Page "Šrafování"
    TfrSrafovaniFrame *frSrafovani;
    QPushButton *bSrafovaniPodleBarvyKvetu;
    // Gives the hatching frame a solid fill in the taxon's flower colour (one element).
    void SrafovaniPodleBarvyKvetu();
    // The picker's last answer, kept here until OK stores it in the project as the next proposal.
    bool fSrafovaniZvoleno = false;
    float fSrafovaniKryti = 0.6f, fSrafovaniPomerBile = 0.6f;
    // Pages of the tree survey
    QLineEdit *eInvKod, *eObvodKmene, *ePrumerKmene, *eNasazeniKoruny, *ePrumerKorunyM, *ePoznamkaKInventarizaci;
    QLabel *pInvKodDuplicita;
    QLabel *pInvKodFotografie;  // why the code cannot be changed now
    QComboBox *eSadHodnota, *eDidaktickaHodnota;
    TfrKodInventarizace *frFyziologickeStari, *frFunkcniVyznam, *frEstetickyVyznam, *frZdravotniStav;
    QLineEdit *eZdravotniStav, *eProvozniBezpecnost, *eDoporucenyZasah;
    QCheckBox *ePoskozeniKorenu, *ePoskozeniKmene, *ePoskozeniKoruny, *eGpsPoziceAutomaticky;
    TfrGpsFrame *frGpsSouradnice;
    QLineEdit *eGpsSirka, *eGpsDelka;
    TfrZasahyFrame *frZasahy;
    TfrFotografieKPrvkuFrame *frFotografie;

    bool JednaRostlina() const;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void OKClick() override;
    void done(int r) override;

    // The shared part of OK for every plant dialog: survey code check, the plant data parsed,
    // the mulch question (when asked for), and the write into every element, which the
    // caller's zapis completes with the element's own fields.
    void ZapisRostliny(const QString &otazkaMulc, const std::function<void()> &nactiVlastni,
                       const std::function<void(tObjektHT *, const tRostlinaObj &)> &zapis);
    // The merged 3D mode, height above terrain and hatching of A and B into the controls.
    void NastavSpolecne(double nadTerenemA, double nadTerenemB, uint8_t kreslitA, uint8_t kreslitB,
                        const tSrafovaniVPudoryseObj &srA, const tSrafovaniVPudoryseObj &srB);
    double fNadTerenem = 0;
    // The perennials' dialogs (a bed, a single flower) call their first page "Obecné", the
    // dialogs of trees, shrubs and their plantings "Obecné údaje".
    void StrankaObecneTrvalky();
    // No colour is no choice to write: a swatch set to it keeps each element's own colour, as
    // one standing for differing colours does.
    static void ZapisBarvu(const tBarva *e, TAlphaColor &kam);

private:
    void ZmenaVeku();
    void ZmenaVysky();
    void ZmenaSirky();
    // The growth link's fields as they stood when the user began typing into one of them (the
    // coefficient among them): a text OK would refuse puts the others back to those, so that
    // a wrong number changes nothing else.
    void ZacatekUpravyRustu(QLineEdit *zdroj);
    void VratRust();
    QLineEdit *fRustZdroj = nullptr;
    QString fRustPred[3];
    void ZmenaObvodu();
    void ZmenaPrumeru();
    bool fSpendlikyPripojeny = false;
    bool fVlastniTvarZmenen = false;
    // The survey codes of the window's other elements (case-folded) with their counts.
    mutable std::unique_ptr<QHash<QString, int>> fKodyJinych;
};
