#pragma once
// A print layout: one sheet of paper on which the user arranges plan areas, legends, texts
// and the like, with how the sheet is laid onto pages of paper (margins, alignment, overlaps
// and their marks), its own layer visibility and guide lines. Layout coordinates are
// millimetres from the centre of the sheet, x to the right and y upward; sizes are Currency.
#include <QString>
#include <cstdint>
#include <memory>

#include "core/Currency.h"
#include "core/FormatySchranky.h"
#include "project/CastiObrazu.h"
#include "project/Okna.h"
#include "project/PrvekPudorysu.h"
#include "project/Prvky.h"
#include "project/RozhraniPrvku.h"
#include "project/RozvrzeniProAnotace.h"
#include "project/SluzbyProjektu.h"
#include "project/VodiciCary.h"
#include "project/Vrstvy.h"
#include "printing/Tisk.h"

class tDefiniceVlastnichTextur;
class QImage;
class QPainter;
class QPrinter;
class tOblastTiskuVTisku;
class tPlatnoChybyPriVykreslovani;

// The state of one output run, zero at its start.
struct tPodkladyKVystupu {
    int32_t AktStrankaX = 0, AktStrankaY = 0, AktStranka = 0;
    Currency AktPoziceX, AktPoziceY;
    const tViditelnostVrstev *AktualniViditelnostVrstev = nullptr;
    Currency StredPresahuX1, StredPresahuY1, StredPresahuX2, StredPresahuY2;
    Currency VytistenoXMm, VytistenoYMm;
    int32_t CelkovaSirkaPx = 0, CelkovaVyskaPx = 0;
    int32_t MaxVelikostDilku = 0;  // below 1 means 8192
};

// A layout window shows and edits the layout's own element list (IObsahOkna): without it the
// items placed in a layout window would land in the plan's list.
class tRozvrzeniTisku : public tPrvekPudorysu,
                        public IObsahOkna,
                        public IRohyRozvrzeni,
                        public IRozvrzeniProAnotace,
                        public IVlastnikVodicichCar,
                        public IRozvrzeniKresleni,
                        public INazevPrvku {
public:
    explicit tRozvrzeniTisku(tProjekt *pr);
    ~tRozvrzeniTisku() override;

    tPrvky *DejPrvkyObsahu() override { return &Prvky; }
    // The user textures of the elements placed in the layout go with the project as those of
    // the plan do.
    void DejExterniTextury(tExterniTextury *seznam) override { Prvky.DejExterniTextury(seznam); }
    void NastavNazevObsahu(const QString &nazev) override { Nazev = nazev; }

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    // Everything Assign copies but the items: the layout's own settings.
    void PrevezmiNastaveni(const tRozvrzeniTisku &z);
    void Zobraz(tPlatno *, double, double, double) override {}
    double HowFar(double, double) override { return 1e20; }
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Oprav(bool &opraveno, bool &odstranit) override;
    void NahradVrstvu(int16_t stara, int16_t nova) override;
    void AktualizovatSeznamRostlin() override;
    void DejPouziteVlozeneDxf(QStringList &seznam) override;

    Currency MinimalniSirka() const { return AzKeKrajum ? Sirka : Sirka + MinLevy + MinPravy; }
    Currency MinimalniVyska() const { return AzKeKrajum ? Vyska : Vyska + MinHorni + MinDolni; }

    // The layout's own layer visibility when it uses one that holds a layer, else nullptr
    // (the project's visibility applies). The layout window draws by it, as the print does.
    const tViditelnostVrstev *DejViditelneVrstvy() const override;
    void UkazVrstvu(int16_t vrstva, bool ukazat = true) override;
    // The sheet as the layout window draws it, and the name its caption and copies carry.
    double DejSirkuMm() const override { return Sirka.Double(); }
    double DejVyskuMm() const override { return Vyska.Double(); }
    bool ZobrazitHraniceA4() const override { return ZobrazithraniceA4; }
    QString DejNazev() const override { return Nazev; }
    void KopirujDoSchranky();
    // False and nothing changed when the clipboard holds no layout. The user textures that came
    // with it are read first (damaged ones raise ExHortana before anything is read); given a
    // list, they are left there for the caller to take once the layout is the project's,
    // otherwise the project takes them as soon as the layout has been read whole.
    bool VlozZeSchranky(tDefiniceVlastnichTextur *textury = nullptr);
    void VytvorJedinecnyNazev(const tPrvky *nadrazenePrvky, const QString &aTextKopie);
    void DejSouradniceRohu(double &x1, double &y1, double &x2, double &y2) const override;
    // Fits the sheet to its items; aMinOkraj in Currency millimetres.
    void PrizpusobVelikost(Currency aMinOkraj, bool aPrizpusobitVodorovne, bool aPrizpusobitSvisle);

    // The plan area with the largest area in the layout, or nullptr.
    tOblastTiskuVTisku *DejNejvetsiOblastTisku() const;
    double DejMeritkoNejvetsiOblasti() const override;
    QString DejFormatPapiru() const override;
    double DejMeritkoPlanu() const override;
    double DejUhelOtoceniProSeverkuRad() const override;

    // --- page output -----------------------------------------------------------------------
    // Sets the context and the state up for the page at row/column; the state's position
    // says where the page begins, and the step fields say where the next one does.
    void NastavPlatnoProStranku(tPlatno &platno, const tInfoOStrance &s, tProjekt *pr, int32_t radek,
                                int32_t sloupec, tPodkladyKVystupu &podklady) const;
    // Binds the context to a painter (layout line widths).
    void PripravPlatnoProCil(tPlatno &platno, QPainter *painter) const;
    // Draws the page set up in the context directly through its canvas: frame, A4 marks,
    // items clipped to the page, overlap marks. Used for printers, PDF and the preview, so
    // everything stays vector and text stays text.
    void KresliStranku(tPlatno &platno, const tInfoOStrance &s, const tPodkladyKVystupu &podklady,
                       bool povolitZnackyProSkladani) const;
    // Renders the page set up in the context in tiles of QImage and hands each tile with its
    // pixel rectangle to the receiver; false from it stops. Returns false when stopped.
    bool ProvedPainterVystupStranky(tPlatno &platno, const tInfoOStrance &s, const tPodkladyKVystupu &podklady,
                                    bool povolitZnackyProSkladani, bool bilePozadi,
                                    const std::function<bool(const QImage &, const QRect &)> &prevzeti) const;
    // Walks the pages in order; for each page calls the visitor with its number, row and
    // column once it is set up. The visitor returns false to stop.
    void ProjdiStranky(tPlatno &platno, const tInfoOStrance &s, tProjekt *pr, tPodkladyKVystupu &podklady,
                       const std::function<bool(int32_t, int32_t, int32_t)> &navstevnik) const;

    // --- printing and export ------------------------------------------------------------------
    // Prints the listed pages on the printer (full-page mode), each page drawn once as vectors
    // at the render resolution. Raises ExHortana when the sheet has no size or the printer
    // cannot start.
    void VytiskniNove(const tInfoOStrance &s, tProjekt *pr, const tSeznamStranek &tisknoutStranky,
                      QPrinter &tiskarna) const;
    // Draws page aCisloStranky on a painter that someone else began (a PDF page, a preview
    // page); the painter's device resolution may differ from the render resolution. False
    // when there is no such page. What could not be drawn (a missing picture file) is added
    // to chyby when given.
    bool VytiskniJednuStrankuNaPainter(QPainter &painter, int32_t aCisloStranky, const tInfoOStrance &s,
                                       tProjekt *pr, bool aJenNahled,
                                       tPlatnoChybyPriVykreslovani *chyby = nullptr) const;
    // Draws the whole sheet into the picture, scaled to its size, in tiles of at most
    // aMaxDilek pixels (0: 8192); a transparent background keeps untouched pixels at alpha 0.
    void ExportujNove(tProjekt *pr, QImage &aCil, bool aNastavitBilePozadi, int32_t aMaxDilek = 0) const;

    void KresliRamecek(tPlatno &platno) const;
    void KresliHraniceA4(tPlatno &platno) const;
    void KresliZnackyPresahu(tPlatno &platno, const tInfoOStrance &s, const tPodkladyKVystupu &podklady) const;
    void KresliPrvky(tPlatno &platno, const tPodkladyKVystupu &podklady) const;

    QString Nazev;
    Currency Sirka = Currency::ZCelych(200);
    Currency Vyska = Currency::ZCelych(250);
    bool TisknoutRamecek = true;
    TAlphaColor RamecekBarvaBgra = 0xFF000000u;
    bool TisknoutHraniceA4 = true;
    bool ZobrazithraniceA4 = true;
    TAlphaColor HraniceA4BarvaBgra = 0xFF000000u;
    Currency MinHorni = Currency::ZCelych(5), MinDolni = Currency::ZCelych(5);
    Currency MinLevy = Currency::ZCelych(5), MinPravy = Currency::ZCelych(5);
    bool AzKeKrajum = false;
    uint8_t ZarovnaniX = 0, ZarovnaniY = 0;
    Currency PresahX = Currency::ZCelych(5), PresahY = Currency::ZCelych(5);
    bool PresahZnacky = true;
    TAlphaColor PresahZnackyBarvaBgra = 0xFFFF0000u;
    bool ZobrazitPrvkyVykresu = true;
    tPrvky Prvky;
    bool ViditelneVrstvyPouzit = false;
    tViditelnostVrstev ViditelneVrstvy;
    int32_t Poradi = 0;
    bool Oznaceno = false;
    uint8_t BarevneOdliseni = 255;
    std::unique_ptr<tZaznamProjektu> VodiciCary;
    // The layout window adds, draws and snaps to these, in the sheet's millimetres.
    tVodiciCary *DejVodiciCary() override { return dynamic_cast<tVodiciCary *>(VodiciCary.get()); }
};

namespace RozvrzeniTisku {
// The texts of the program that name a new layout and a pasted copy.
QString VychoziNazev();
QString TextKopie();
// The render resolution for a wanted one: 600 for 0 or less, else kept within 10..10000.
int32_t RozliseniVykresleni(int32_t pouzitRozliseni);
// The most pages one layout may take on paper.
inline constexpr int64_t kMaxPocetStranek = 10000;
// Pages across for a sheet dimension W on paper S with the used margins (first O1, others
// O3; all but the last P1, the last P3) and the overlap, in Currency; 0 when an inner page
// adds nothing. 64-bit: a huge sheet on small paper does not overflow.
int64_t PocetStranek(Currency W, Currency S, Currency O1, Currency O3, Currency P1, Currency P3, Currency presah);
// Sets the used margins (the layout's minimum at the outer edges, the printer's elsewhere;
// zero when the layout prints to the paper edge) and the page counts. More than
// kMaxPocetStranek pages leave both counts 0 and return false.
bool NastavOkrajeAPocty(tInfoOStrance &s, const tRozvrzeniTisku &rt, int64_t *celkem = nullptr);
// The bytes a page of that size needs at the resolution (w x h x 4) and the text shown for
// them in megabytes, one decimal.
int64_t PametStranky(double sirkaMm, double vyskaMm, int32_t dpi);
QString PametMBText(int64_t bajty);
}  // namespace RozvrzeniTisku
