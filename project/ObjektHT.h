#pragma once
// The root of every object that a project's element lists hold: plan elements, print layouts
// and their items, terrain models and their parts, attached maps. Lists, tools, commands,
// drawing, file and clipboard code use objects only through the fixed set of virtual
// operations declared here, in their fixed order, and never need the concrete class; the
// concrete class comes from the kind code (project/KodyPrvku.h).
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/Barva.h"
#include "core/BoundingBox.h"
#include "core/Obalky.h"
#include "core/SpolecneTypy.h"
#include "project/CaraBgra.h"
#include "project/PametPrvku.h"
#include "project/TabulkaVrstev.h"

class TStream;
class TMemoryStream;
class tPlatno;
class tProjekt;
class tPrvky;
class tViditelnostVrstev;
class tOkno;
class tRostlinaObj;
class tPrevodDrevin;
class tPrehledKveteni;
class tSrafovaniVPudoryseObj;
class tFotografieKPrvkuSeznam;
class tExterniTextury;
class tCilExportuEsri;
class tPrichytavani;

// What WhoAmI tells about an object.
struct tWhoAmi {
    uint8_t Kat = 0;      // category for line styles and legends
    int16_t KKat = 0;     // a finer category
    uint8_t SadHodn = 0;  // ornamental value grade 0 to 9
    QString Info1;
    QString Info2;
};

// Key and mouse-button state handed to the drag and handle operations.
using TShiftState = uint32_t;
enum : TShiftState { ssShift = 0x1, ssAlt = 0x2, ssCtrl = 0x4, ssLeft = 0x8, ssRight = 0x10, ssMiddle = 0x20 };

// Change kinds passed to Changed before and after every edit.
enum tTypZmeny : uint8_t {
    chPresun, chRotace, chPresunBodu, chZmenaBodu, chVlastnosti, chMazani, chZacinaMenit, chVlozil, chNovy
};

// Bits of Param.
enum : int32_t {
    parMaCary = 0x01,          // lines of vertices: handles, vertex picking and snapping
    parPridavaBody = 0x02,     // the new-point action appends to the last selected object
    parBezUhlu = 0x04,         // no angle: rotation and SetU leave it alone
    parBodVlozeni = 0x08,      // an insertion point that snapping and dragging use
    parNelzePreklopit = 0x10,  // cannot be flipped
    parVlastniPosunPopisu = 0x20,
};

// Line flags of polyline lines.
enum : int32_t {
    tcBodObycejny = 0x0001,
    tcBodKrivky = 0x0002,
    tcUzavrena = 0x0008,
    tcNeotacet = 0x0200,
    tcBezDelek = 0x0800,
    tcObrys = 0x1000,
    tcOtacetSmer = 0x2000,
    tcMenitVelikost = 0x4000,
    tcSlucovatBody = 0x8000,
    tcEditovatelna = tcObrys | tcOtacetSmer | tcMenitVelikost,
};

// Values of the import of the older drawing format, handed to every element's old reader.
struct tImportInfo {
    int32_t ZoomF = 1;          // the drawing's zoom Z
    double mul = 1;             // metres per stored unit: Z / 100
    uint16_t OpeningVer = 0;    // the file's version
    int16_t sx = 0;
    int16_t sy = 0;
    uint8_t typ = 0;
    std::array<QString, 18> TextyPopisovehoPole;  // the title-block texts
    bool DispHraniceA4 = false;
    bool PrintCross = false;
    bool PrintFrame = false;
    int32_t si = 0;             // the length stored before the element's record
    tProjekt *Projekt = nullptr;
    int32_t HlavniMer = 0;      // the main scale denominator M

    // A stored length in metres. Lengths are kept in the units of the coordinates: the
    // factor mul is the fixed-point Z / 100 whose raw value over 10000 the stored number is
    // multiplied by, for a wall's height as for a vertex.
    double Delka(int32_t hodnota) const { return hodnota * mul; }
};

// Per-object temporary data that some classes attach while they work.
class tObjektHtTmpData {
public:
    virtual ~tObjektHtTmpData() = default;
};

// A window that hands out coordinates in the user's chosen output form.
class IVystupSouradnic {
public:
    virtual ~IVystupSouradnic() = default;
    virtual tProjekt *DejProjekt() const = 0;
    // Converts a plan point to the three numbers written for the user.
    virtual void PrevedNaVystup(double x, double y, double &a, double &b, double &c) const = 0;
};

// The basic interface query: print frames, irrigation sections and windows are asked for this.
class IRamecProTisk;

// The irrigation elements (sprinkler, coupling, pipe) name the irrigation section they belong to.
class ISekceZavlah {
public:
    virtual ~ISekceZavlah() = default;
    virtual QString DejNazevSekce() const = 0;
};

class tObjektHT {
public:
    explicit tObjektHT(tProjekt *projekt);
    virtual ~tObjektHT();
    tObjektHT(const tObjektHT &) = delete;
    tObjektHT &operator=(const tObjektHT &) = delete;

    // Elements live in the element pools (PametPrvku.h). Deleting through any base with a
    // virtual destructor hands back the full size of the element's own class.
    static void *operator new(std::size_t velikost) { return PametPrvku::Alokuj(velikost); }
    static void operator delete(void *blok, std::size_t velikost) noexcept { PametPrvku::Uvolni(blok, velikost); }
    // Over-aligned kinds and placement stay with the ordinary forms.
    static void *operator new(std::size_t velikost, std::align_val_t z) { return ::operator new(velikost, z); }
    // The unsized global form: compilers without sized deallocation (clang before 19 by
    // default) do not declare the sized one.
    static void operator delete(void *blok, std::size_t, std::align_val_t z) noexcept { ::operator delete(blok, z); }
    static void *operator new(std::size_t, void *misto) noexcept { return misto; }
    static void operator delete(void *, void *) noexcept {}

    // --- the fixed virtual operations, in their order --------------------------------
    virtual double GetX() const { return 0; }                                           // 0
    virtual double GetY() const { return 0; }                                           // 1
    virtual double GetU() const { return 0; }                                           // 2
    virtual void SetX(double) {}                                                        // 3
    virtual void SetY(double) {}                                                        // 4
    virtual void SetU(double) {}                                                        // 5
    virtual void Put(TStream &s) const;                                                 // 6
    virtual void Get(TStream &s);                                                       // 7
    virtual bool OchranaProtiKopirovani() const { return false; }                       // 8
    virtual bool JeVlozeniPovoleno(tTypOkna) const { return true; }                     // 9
    virtual void Inicializace(tProjekt *projekt);                                       // 10
    virtual void Assign(const tObjektHT *zdroj);                                        // 11
    virtual bool JeViditelny(const tProjekt *projekt, const tViditelnostVrstev *vid) const;  // 12
    virtual bool JeZamceny(const tProjekt *projekt) const;                              // 13
    virtual void Zobraz(tPlatno *kde, double ax, double ay, double au) = 0;             // 14
    virtual void DejCaru(tCaraBgra &cara) const;                                        // 15
    virtual double HowFar(double ax, double ay) = 0;                                    // 16
    virtual double HOWFARBOD(int16_t cara, int32_t bod, double ax, double ay);          // 17
    virtual double HOWFARSUB(double ax, double ay, int16_t &cara, int32_t &bod, bool jenEditovatelne);  // 18
    virtual double HowFarCary(double ax, double ay, int16_t &cara, int32_t &bod, int16_t vynechat,
                              bool jenEditovatelne);                                    // 19
    virtual int16_t DejPocetCar() const { return 0; }                                   // 20
    virtual int32_t DejPocetBodu(int16_t) const { return 0; }                           // 21
    virtual tBodCary DejBodCary(int16_t, int32_t) const { return {}; }                  // 22
    virtual void ZmenBodCary(int16_t, int32_t, uint32_t /*shift*/, const tVrchol &) {}  // 23
    virtual int32_t DejTypCary(int16_t) const { return 0; }                             // 24
    virtual bool PovolenoOrto(int16_t, int32_t) const { return true; }                  // 25
    virtual void ZobrazBodCary(tPlatno *kde, int16_t cara, int32_t bod, double ax, double ay, double au);  // 26
    virtual void AktivujBod(int16_t cara, int32_t bod, tOkno *okno, bool aktivovat);    // 27
    virtual void PridejBod(double, double, int16_t &, int32_t &) {}                     // 28
    virtual void OdstranBod(int16_t, int32_t, int16_t &, int32_t &) {}                  // 29
    virtual bool ZmenilBod(tPlatno *, int16_t, int32_t) { return false; }               // 30
    virtual void PreklopPrvekVodorovne(double stredX, double stredY);                   // 31
    virtual void PreklopPrvekSvisle(double stredX, double stredY);                      // 32
    virtual void VratitVychoziTvar() {}                                                 // 33
    virtual void ZmenVelikost(double faktor, bool iPosunout);                           // 34
    virtual void DejPopisStrany(int16_t cara, int32_t bod, TMemoryStream &vystup, double posunNahoru,
                                double spodek, bool vcetneZakladu);                     // 35
    virtual void Move(double kamX, double kamY) = 0;                                    // 36
    virtual void XXRotate(double, double, double, bool) {}                              // 37
    virtual void ZarovnejPrvekVRozvrzeni(bool vlevo, bool naStred, bool vpravo, bool nahore, bool uprostred,
                                         bool dole, double okrajH, double okrajV, double x1, double y1,
                                         double x2, double y2) {}                       // 38
    virtual uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const = 0;           // 39
    virtual int32_t Param() const { return parBodVlozeni; }                             // 40
    virtual void Changed(tTypZmeny zmena, double dx, double dy);                        // 41
    virtual void UkazFoto(tProjekt *) {}                                                // 42
    virtual void Precisluj(int32_t stare, int32_t nove);                                // 43
    virtual void Zobraz_GL(tPlatno *) {}                                                // 44
    virtual void ImportZeStareVerze_Get(TStream &, tImportInfo &) {}                    // 45
    virtual void ImportZeStareVerze_Get2(TStream &, tImportInfo &) {}                   // 46
    virtual void ImportZeStareVerze_Loading() {}                                        // 47
    virtual void DejRostlinyKPrevodu(tPrevodDrevin *) {}                               // 48
    virtual void PrevedRostliny(tPrevodDrevin *) {}                                    // 49
    virtual void DejExterniTextury(tExterniTextury *) {}                                // 50
    virtual int32_t DejRostlinu(tRostlinaObj *&rostlina, int32_t &pocet);               // 51
    virtual int32_t DejRostlinu();                                                      // 52
    virtual void ZapisBarvyKveteni(tPrehledKveteni *, bool, bool) {}                    // 53
    virtual TAlphaColor DejHlavniBarvuKveteniBgra(const tProjekt *) const { return 0; } // 54
    virtual void DejVlastnostiMulce(QString &material, double &plocha, double &objem) const;  // 55
    virtual tSrafovaniVPudoryseObj *DejSrafovani() { return nullptr; }                  // 56
    virtual double SpocitejPlochu() { return 0; }                                       // 57
    virtual double SpocitejDelku(bool /*jenDelka*/) { return 0; }                       // 58
    virtual void PripravObalku();                                                       // 59
    virtual void PripravObalkuZBodu();                                                  // 60
    virtual void PrichytKPrvku(const tPrichytavani *volby, const tBod &bod, tBod &prichyceny,
                               double &minimum, int32_t &druhCile);                     // 61
    virtual void Oprav(bool &opraveno, bool &odstranit) {}                              // 62
    virtual void Zkontroluj(tProjekt *, tPrvky *, bool &chybaPred, bool &chybaTed);     // 63
    virtual void NahradVrstvu(int16_t stara, int16_t nova);                             // 64
    virtual void AktualizovatSeznamRostlin() {}                                         // 65
    virtual void DejPouziteVlozeneDxf(QStringList &) {}                                 // 66
    virtual void DejSouradniceHranicPrvku(const IVystupSouradnic *okno, QStringList *cil);  // 67
    virtual void DejSouradnicePrvku(const IVystupSouradnic *okno, QStringList *cil);    // 68
    virtual QString DejNazevProEsri() const;                                            // 69
    virtual void ExportujDoEsri(tCilExportuEsri *, tProjekt *) {}                       // 70
    virtual void PripravBBox2D() { BBox2DState = bbsUnableToCompute; }                  // 71
    virtual void VymazBBox2D() { BBox2DState = bbsNull; }                               // 72
    virtual bool VyhovujeHledani(const tNajitTextData &) const { return false; }        // 73
    virtual int32_t DejPocetOdkazuNaFotografiiKPrvku(const QString &, bool) const { return 0; }  // 74
    virtual tFotografieKPrvkuSeznam *DejFotografieKPrvkuSeznam() { return nullptr; }    // 75

    // The basic interface query: the object, seen as a print frame or an irrigation section
    // when its class is one (nullptr otherwise).
    virtual IRamecProTisk *JakoRamecProTisk() { return nullptr; }
    virtual ISekceZavlah *JakoSekceZavlah() { return nullptr; }
    // The object's own element list when it holds one (a terrain), else nullptr.
    virtual tPrvky *JakoSeznamPrvku() { return nullptr; }
    // The lowest combined version a project file must be written at to keep all of the object
    // (0 when any will do). The writer looks at it before it writes, so as to write only once.
    virtual int32_t VerzeKZapisu() const { return 0; }
    // Where the element stands when a command needs one point of it (the grid's origin moved
    // or turned to the selection): its insertion point, or for an element without one of its
    // own (a terrain edge or triangle, which lie between their points) the middle of what it
    // joins. False when it has no such point.
    virtual bool DejStredPrvku(double &x, double &y) {
        x = GetX();
        y = GetY();
        return true;
    }

    // Undo and redo put an element's stored copy (same id) in the element's stead. An element
    // that others find by its id and that cascades on deletion says so here: the swap then
    // takes the old one out without the deletion cascade and puts the copy in without the
    // insertion's, so that what refers to it by id stays.
    virtual bool VymenaKopiiBezKaskady() const { return false; }
    // Called once, on the first of such copies, with all copies one undo step swapped into a
    // list: elements that keep one another's addresses find them again here.
    virtual void PoVymeneKopii(const std::vector<tObjektHT *> &) {}
    // The owner of an element list (a terrain) whose elements an undo step swapped for their
    // stored copies, every one it changed without cascades: the elements find one another's
    // addresses again and what is worked out from them is made anew.
    virtual void PoVymeneObsahu() {}
    // The ids of the elements this one stores a link to (a path's junctions, a junction's
    // paths). Undo puts a copy back as it was stored, without joining it up anew, when every
    // such partner comes back with it or still links back to it.
    virtual void DejOdkazy(std::vector<int32_t> &) const {}

    // Every old id of the map becomes its new id at once, in the element's own id and in
    // every reference it holds (a paste renumbers a whole list in one pass this way). A class
    // that holds references overrides this together with Precisluj.
    virtual void PrecislujPodleMapy(const std::unordered_map<int32_t, int32_t> &mapa);

    // A project's elements are finished in a walk after the whole file is read: each converts
    // its plants (the plant table comes after the elements), initialises and is repaired.
    // Where that cannot turn out otherwise than in the walk (nothing of it depends on the
    // rest of the project, and there are no plants to convert and nothing to repair), an
    // element may do it right after its record, while it is still in the cache, and return
    // true: the walk then passes it by. Doing it twice must change nothing either.
    virtual bool DokonciPriCteni(tProjekt *) { return false; }

    // Whether the element's 3D picture follows from its own record and the drawing settings
    // alone (not from the camera, from other elements or from plant data), so that the 3D
    // scene may catch its faces once and draw them from arrays until one of these changes.
    // What the arrays cannot hold (lines, draping on the terrain) it still draws face by face.
    virtual bool Model3DZeZaznamu() const { return false; }

    // --- own operations ---------------------------------------------------------------
    int32_t IdPrvku() const { return fIdPrvku; }
    // Stores the id; the owning list learns of the change so that its id index follows.
    void SetIdPrvku(int32_t id);
    tPrvky *Rodic() const { return fRodic; }
    // A list of a project takes the element's layer number into that project's table.
    void SetRodic(tPrvky *rodic);
    tProjekt *DejProjekt() const;
    virtual void Select(tPlatno *kde, bool vybrat);

    // Element coordinates to plan coordinates: rotated by GetU, shifted by the insertion point.
    tBod DejAbsBodCary(int16_t cara, int32_t bod) const;
    tBod DejAbsSouradnice(const tBod &b) const;
    tBod DejAbsSouradnice(double x, double y) const { return DejAbsSouradnice(tBod{x, y}); }
    void DejBodyCaryD(int16_t cara, int32_t prvniBod, int32_t pocetBodu, tBod *cil) const;
    void DejBodyCaryF(int16_t cara, int32_t prvniBod, int32_t pocetBodu, tBodFlt *cil) const;
    void DejAbsBodyCaryF(int16_t cara, int32_t prvniBod, int32_t pocetBodu, tBodFlt *cil) const;

    // Prepares pen and brush of the context's canvas for drawing the object.
    void UniBarvaBgra(tPlatno *kde, int kategorie, const tCaraBgra *vynucena, int zesvetleni);
    // The effective style of the object: by layer and by category resolved (steps 3 to 6
    // of drawing; selection not applied).
    tCaraBgra EfektivniCara(const tProjekt *projekt, int kategorie, const tCaraBgra *vynucena) const;
    void PripravBBoxZCar2D(bool reset);
    // The box of the lines and of further points in the element's own frame (an offset edge
    // the drawing adds), grown by how far the drawing reaches beyond them (posts, a rim) and
    // by the floats' rounding far from the origin; a reach or a point that is no number leaves
    // the element without a box, always drawn.
    void PripravBBoxZCar2DSPresahem(double presah, std::span<const tVrchol> dalsiBody = {});
    // Ends a box gathered in BBox2D: grown by a reach and by a float's step at its largest
    // coordinate (a box kept in floats far from the origin may round inwards), or left unmade,
    // the element always drawn, when a coordinate is no finite number.
    void DokonciBBox2D(double presah = 0);
    QString InformaceOMulci() const;
    void PrichytKPrvku_BodVlozeni(const tBod &bod, tBod &prichyceny, double &minimum, int32_t &druhCile) const;
    // The start that every element's snapping shares: the insertion point where the options ask
    // for it; true when the element has lines and the options snap to lines, vertices or arcs.
    bool PrichytKBoduVlozeni(const tPrichytavani *volby, const tBod &bod, tBod &prichyceny, double &minimum,
                             int32_t &druhCile) const;
    // The point in element coordinates: minus the insertion point, turned by minus GetU.
    tBod BodDoSouradnicPrvku(const tBod &bod) const;
    static void ZapisSouradniceNaVystup(QStringList &cil, double a, double b, double c);

    // The layer number the project would use for this object: an out-of-range number
    // counts as layer 0 (the stored number is left alone).
    int16_t PlatnaVrstva(const tProjekt *projekt) const;

    std::unique_ptr<tObjektHtTmpData> DocasnaData;
    tVrstvaPrvku Vrstva;
    uint8_t Sel = 0;
    tObalka Obalka;
    tBoundingBox BBox2D;
    tBoundingBoxState BBox2DState = bbsNull;

protected:
    // The mirror of both flips: about the vertical line x = stred (vodorovne) or the
    // horizontal line y = stred.
    void Preklop(bool vodorovne, double stred);

    int32_t fIdPrvku = 0;
    tPrvky *fRodic = nullptr;
    tProjekt *fProjektVytvoreni = nullptr;  // the project given at creation (lists may be absent)
};

// Base record size in the current form: Int32 id, Int16 layer.
inline constexpr int kVelikostZakladnihoZaznamu = 6;
