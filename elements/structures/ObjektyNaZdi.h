#pragma once
// Windows, doors and facade strips on the walls of a building, a gazebo or an other building.
// An object is a framed opening with a reveal and a glazed fill divided by glazing bars,
// repeated over a grid of columns and rows along one side of its owner's first line, with an
// optional door symbol in the plan. The record is also the item of the wall-object archive
// and of the clipboard of openings.
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "canvas/textury/Material.h"
#include "core/SpolecneTypy.h"

class TStream;
class tPlatno;
class tObjektHT;
class tExterniTextury;
class tMglDynAxyz_D_List;

// The plan-symbol, door-direction and door-kind codes are the shared ones of core/SpolecneTypy.h.

class tObjektNaZdi {
public:
    // The dialog's limits; stored values beyond them are drawn as if clamped to these.
    static constexpr int32_t kMaxOpakovani = 100;
    static constexpr int32_t kMaxPricek = 20;

    tObjektNaZdi();
    virtual ~tObjektNaZdi() = default;
    tObjektNaZdi(const tObjektNaZdi &) = default;
    tObjektNaZdi &operator=(const tObjektNaZdi &) = default;

    virtual void Get(TStream &s);
    virtual void Put(TStream &s) const;

    double SirkaObjektuCelkem() const { return RamSirkaVlevo + Sirka + RamSirkaVpravo; }
    double VyskaObjektuCelkem() const { return RamSirkaDole + Vyska + RamSirkaNahore; }

    QString PrickyPoziceSvisleText() const { return PoziceNaText(PrickyPoziceSvisle); }
    QString PrickyPoziceVodorovneText() const { return PoziceNaText(PrickyPoziceVodorovne); }
    void SetPrickyPoziceSvisleText(const QString &t) { PrickyPoziceSvisle = TextNaPozice(t); }
    void SetPrickyPoziceVodorovneText(const QString &t) { PrickyPoziceVodorovne = TextNaPozice(t); }

    bool JePruhledny() const;
    void DejExterniTextury(tExterniTextury *pouzite) const;
    std::vector<const tMaterial *> Materialy() const;

    // The plan symbol on the owner's side Bod; the heights pick the rows the plan cut meets.
    void Zobraz(tPlatno *kde, const tObjektHT *vlastnik, bool vybrany, double dolni, double horni) const;
    // The same, leaving the pen's style, width and caps as the symbol left them: for the list,
    // which puts them back once after all its objects.
    void ZobrazBezObnovyPera(tPlatno *kde, const tObjektHT *vlastnik, bool vybrany, double dolni, double horni) const;
    // The outline of the object (and of its panes) at an origin on the canvas, for previews.
    void ZobrazNahled(tPlatno *kde, double x, double y, bool vsechnyKopie) const;

    // The copy in column c and row r on a side of length delka whose wall runs from dolni up
    // to horni: its lower left corner (along the side, absolute height), or false when it
    // sticks out of the wall by more than 5 mm. Copies that do not fit are neither cut out
    // nor drawn.
    bool KopieNaStrane(int32_t c, int32_t r, double delka, double horni, double dolni, double zakladni, double &x0,
                       double &y0) const;
    // One hole (OpenGL points, plan y as -z) per fitting copy, frame included, on the side from
    // zacatek (the owner's vertex k+1) to konec (vertex k).
    void PripravOtvory(tMglDynAxyz_D_List &diry, const tBod &zacatek, const tBod &konec, double horni, double dolni,
                       double zakladni) const;
    // Frames, reveals, fill margins, glazing bars and panes of every fitting copy in the side's
    // frame: x along the side from vertex k+1 toward vertex k, y the height, z out of the wall.
    void Zobraz_GL(tPlatno *kde, const tMaterial *materialSten, double horni, double dolni, double delka,
                   double zakladni) const;
    // The object's side is now walked the other way (its owner's outline was turned round): it
    // moves to the side's new number and keeps its place on the wall, its left and right parts
    // exchanged, as positions along a side run from the other end now.
    void PoObraceniStrany(int32_t novaStrana, double delkaStrany);

    // Repetition counts as drawing uses them: never beyond the dialog's limits.
    int32_t PocetXKresleni() const;
    int32_t PocetYKresleni() const;

    // The list separator of position texts (the locale's: ';' where the comma is decimal).
    static QChar OddelovacSeznamu();
    static QString PoziceNaText(const std::vector<double> &pozice);
    static std::vector<double> TextNaPozice(const QString &text);

    // What the plan symbol reads comes first: a plan of thousands of buildings then touches
    // one or two cache lines of each object rather than five of its near kilobyte.
    int32_t Bod = 0;
    uint8_t Tvar = 0;
    uint8_t PudorysZnazornit = zopAutomaticky;
    uint8_t PudorysSmerOteviraniDveri = sodDovnitr;
    uint8_t PudorysZpusobOteviraniDveri = zodZadne;
    double Sirka = 1.2;
    double Vyska = 1.4;
    double LevyDolniX = 1.0;
    double LevyDolniY = 0.8;
    double KrokX = 2.0;
    double KrokY = 2.5;
    int32_t PocetX = 1;
    int32_t PocetY = 1;
    double RamSirkaVlevo = 0;
    QString Nazev;
    tMaterial VyplnMaterial;
    double RamSirkaVpravo = 0;
    double RamSirkaNahore = 0;
    double RamSirkaDole = 0;
    double RamTloustka = 0.01;
    tMaterial RamMaterialVlevo, RamMaterialVpravo, RamMaterialNahore, RamMaterialDole;
    double VnitrekHloubka = 0.15;
    uint8_t VnitrekDleStavbyVlevo = 0, VnitrekDleStavbyVpravo = 0, VnitrekDleStavbyNahore = 0,
            VnitrekDleStavbyDole = 0;
    tMaterial VnitrekMaterialVlevo, VnitrekMaterialVpravo, VnitrekMaterialNahore, VnitrekMaterialDole;
    double PrickyTloustkaVlevo = 0.08;
    double PrickyTloustkaVpravo = 0.08;
    double PrickyTloustkaSvisle = 0.05;
    int32_t PrickyPocetSvislych = 1;
    double PrickyTloustkaNahore = 0.08;
    double PrickyTloustkaDole = 0.08;
    double PrickyTloustkaVodorovne = 0.05;
    int32_t PrickyPocetVodorovnych = 0;
    tMaterial PrickyMaterialVnejsi;
    tMaterial PrickyMaterialVnitrni;
    std::vector<double> PrickyPoziceSvisle;
    std::vector<double> PrickyPoziceVodorovne;
};

namespace ObjektyNaZdi {
// Starts of n glazing bars of width w in a free length F (positions in percent where given,
// equal panes otherwise), with F appended and all sorted ascending. n is clamped to the
// dialog's 0..20.
std::vector<double> PoziceProcek(int32_t n, double w, double F, const std::vector<double> &pozice);
// The end points of the owner's side k (from vertex k to k+1) in plan coordinates; false
// when the side does not exist (any more) or either end is a curve point.
bool StranaVlastnika(const tObjektHT &vlastnik, int32_t k, tBod &pk, tBod &pk1);
} // namespace ObjektyNaZdi

// The owning list of an element's objects on walls.
class tObjektyNaZdi {
public:
    tObjektyNaZdi() = default;
    tObjektyNaZdi(const tObjektyNaZdi &) = delete;
    tObjektyNaZdi &operator=(const tObjektyNaZdi &) = delete;

    void Put(TStream &s) const;
    // Appends the objects of the record (the list is not cleared first).
    void Get(TStream &s);
    void KopirujOd(const tObjektyNaZdi &zdroj);
    // Names an unnamed object by its kind (0 window, 1 door, 2 strip, else object), appends it
    // and takes it over.
    void Pridej(std::unique_ptr<tObjektNaZdi> objekt, int druh);
    void ZmenNazevPodleDruhu(tObjektNaZdi &objekt, int druh) const;
    void Serad();
    bool JePruhledny() const;
    void DejExterniTextury(tExterniTextury *pouzite) const;
    void Zobraz(tPlatno *kde, const tObjektHT *vlastnik, bool vybrany, double dolni, double horni) const;
    // Ask the memory ahead for what Zobraz will read: first the list, then (once the list has
    // come) its objects. An owner calls them before its own drawing, so that a plan of
    // thousands of buildings does not wait for both at every building.
    void PrednactiSeznam() const {
        if (!fData.empty()) __builtin_prefetch(fData.data());
    }
    void PrednactiObjekty() const {
        for (const auto &o : fData) {
            // The plan fields fill the first 80 bytes: two cache lines at most.
            const char *p = reinterpret_cast<const char *>(o.get());
            __builtin_prefetch(p);
            __builtin_prefetch(p + 79);
        }
    }
    // The owner's outline (its vertices given as they are now) was turned round: every object
    // moves with its wall to the wall's new side number and keeps its place on it.
    void PoObraceniObrysu(std::span<const tVrchol> vrcholy);
    // A vertex came in at index kam of the owner's outline (given as it is now): every object
    // keeps its wall. The side the vertex split keeps, from its far end, what lies within its
    // new last part; the rest moves to the part before the new vertex.
    void PoVlozeniVrcholu(int32_t kam, std::span<const tVrchol> vrcholy);
    // Vertex r went (the outline given as it is now); delkaStrany is the length its outgoing
    // side had. The objects of its two sides go to the side that joins them, measured from the
    // same far end; the others keep their walls.
    void PoOdebraniVrcholu(int32_t r, std::span<const tVrchol> vrcholy, double delkaStrany);
    // The holes of the objects on side strana, in list order.
    void PripravOtvory(tMglDynAxyz_D_List &diry, int32_t strana, double horni, double dolni, double zakladni,
                       const tBod &zacatek, const tBod &konec) const;
    // Every object in its opening, in the 3D and shadow passes; the caller has moved to the
    // owner's position. An object whose side is gone or curved is left out.
    void Zobraz_GL(tPlatno *kde, const tObjektHT *vlastnik, bool obeStrany, double posunSvisle, double vyskaStrany,
                   double dolni, double zakladni, const tMaterial *materialSten) const;

    int Count() const { return int(fData.size()); }
    tObjektNaZdi &operator[](int i) { return *fData[size_t(i)]; }
    const tObjektNaZdi &operator[](int i) const { return *fData[size_t(i)]; }
    void Clear() { fData.clear(); }
    void Smaz(int i) { fData.erase(fData.begin() + i); }

private:
    std::vector<std::unique_ptr<tObjektNaZdi>> fData;
};

// The catalogue of ready-made wall objects the user places from the wall-object editor, kept
// in the data folder's file "Onz1.dat": the 10-byte header ("OnZ", version, sub-version), an
// Int32 count, and per item its order number and the object's record read at the header's
// version.
class tObjektyNaZdiArchiv {
public:
    struct tPolozka {
        int32_t Poradi = 0;
        tObjektNaZdi Objekt;
    };

    // Reads the file into an emptied archive. A missing file or another tag leaves it empty
    // silently; a damaged file warns and keeps the items read before the damage.
    void NactiZeSouboru(const QString &soubor);
    // The file's content from a stream: another tag leaves the archive empty; a stream shorter
    // than the header or a damage raises
    // ExHortana after the items read whole (the read version is the program's own again).
    void NactiZeStreamu(TStream &s);
    // Writes the whole archive through the safe replace (the old file kept as ".bak").
    void ZapisDoSouboru(const QString &soubor) const;
    void Get(TStream &s);
    void Put(TStream &s) const;
    int32_t DejNejvyssiPoradi() const;
    void SeradPodlePoradi();

    std::vector<tPolozka> Polozky;
};

// The program's one archive, filled at start-up and read by the wall-object editor.
tObjektyNaZdiArchiv &ArchivObjektuNaZdi();
