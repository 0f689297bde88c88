#pragma once
// The terrain model: a triangulated irregular network of terrain points, the edges that join
// them and the triangles the edges close. The whole model is one plan object (tTeren) with
// its own element list; points, edges and triangles are elements of that list and refer to
// each other only by element id, resolved through the list. Resolved references, sorted
// edge lists, planes and neighbour states are derived data, rebuilt on demand.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/SeznamIDs.h"
#include "core/Vzorce.h"
#include "project/ObjektHT.h"
#include "project/Okna.h"
#include "project/Prvky.h"
#include "project/RozhraniPrvku.h"
#include "project/VyskaTerenu.h"
#include "terrain3d/SluzbyTerenu.h"
#include "terrain3d/Triangulace.h"

class tTeren;
class tTerenProD3;
class tTerenD3;
class tBodTerenu;
class tUseckaTerenu;
class tTrojuhelnikTerenu;
class tOkno;
class tIndexTrojuhelniku;
class tTerenVykopy;
class tTerenKresleniCache;
class tPlochyTerenuGL;
class tmglDynAxyz_D;
class QObject;

// The base of the three terrain elements: always visible, never locked, layer 0, inserted
// only in a terrain window.
class tPrvekTerenu : public tObjektHT {
public:
    explicit tPrvekTerenu(tProjekt *projekt);
    bool JeVlozeniPovoleno(tTypOkna typ) const override { return typ == toTeren; }
    bool JeViditelny(const tProjekt *, const tViditelnostVrstev *) const override { return true; }
    bool JeZamceny(const tProjekt *) const override { return false; }
    // Old two-letter format: UInt16 id, a layer byte (terrain elements take layer 0), two
    // bytes not used.
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    // The terrain whose list holds the element, or nullptr.
    tTeren *DejTeren() const;
    tPrvky *Seznam() const { return Rodic(); }
    // Edges and triangles name their points by id: undo swaps a terrain element for its copy
    // without the cascade that would take them away.
    bool VymenaKopiiBezKaskady() const override { return true; }
    void PoVymeneKopii(const std::vector<tObjektHT *> &vymenene) override;

protected:
    // Redraws the unselected elements of every window of the project, when it has one.
    void PrekresliNevybrane() const;
    // Removes an element from the owning list and the selection and frees it.
    void OdstranAZrus(tObjektHT *prvek) const;
};

// A terrain point's height. Whatever was worked out from the heights (the sorted triangles
// with their planes, the drawing cache, cut and fill) is kept until the terrain's list records
// a change, so a height cannot change without the list hearing of it: every assignment that
// changes the value records the point as changed in place. Reads are a plain double.
class tVyskaBodu {
public:
    explicit tVyskaBodu(tBodTerenu *bod) : fBod(bod) {}
    tVyskaBodu(const tVyskaBodu &) = delete;
    tVyskaBodu &operator=(const tVyskaBodu &jina) { return *this = jina.fZ; }
    tVyskaBodu &operator=(double z);
    tVyskaBodu &operator+=(double d) { return *this = fZ + d; }
    tVyskaBodu &operator-=(double d) { return *this = fZ - d; }
    operator double() const { return fZ; }
    double Hodnota() const { return fZ; }

private:
    double fZ = 0;
    tBodTerenu *fBod;
};

class tBodTerenu : public tPrvekTerenu {
public:
    explicit tBodTerenu(tProjekt *projekt);

    double GetX() const override { return X; }
    double GetY() const override { return Y; }
    void SetX(double x) override { X = x; }
    void SetY(double y) override { Y = y; }
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Inicializace(tProjekt *projekt) override;
    void Assign(const tObjektHT *zdroj) override;
    bool JeViditelny(const tProjekt *projekt, const tViditelnostVrstev *vid) const override;
    // In a terrain window: a circle (a cross for an auxiliary point) with its labels.
    void Zobraz(tPlatno *Kde, double, double, double) override;
    // In a plan window: the same mark and labels, always.
    void ZobrazVPudoryse(tPlatno *Kde);
    double HowFar(double ax, double ay) override;
    void Move(double kamX, double kamY) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Loading() override { SeradHrany(); }
    void Oprav(bool &opraveno, bool &odstranit) override;

    void PridejUseckuDoSeznamu(int32_t id, bool seradit);
    // Sorts SeznamHran by the direction to the far end, descending: the next position is the
    // next edge clockwise.
    void SeradHrany();
    int32_t DEJIDUSECKY(int32_t idDruhehoBodu) const;
    int DEJINDEXUSECKY(int32_t idUsecky) const;
    int32_t DEJIDUSECKYVLEVO(int pozice) const;
    double DejUhelNejblizsiUsecky(int32_t ignorovana, double x, double y, int32_t &nejblizsi) const;
    tBod Bod() const { return {X, Y}; }

    tSeznamIDs SeznamHran;
    int32_t CisloBodu = 0;
    double X = 0, Y = 0;
    tVyskaBodu Z{this};
    bool Pomocny = false;
    QString Poznamka;
    bool JeOdstranovan = false;  // run time: the point is being deleted

private:
    void ZmenaPolohy(bool vlozeni);
    // Splits every edge of the list that passes through this point (not at its ends) into two
    // edges that meet here; answers whether one was split.
    bool RozdelUseckyPodBodem(tPrvky &l);
};

class tUseckaTerenu : public tPrvekTerenu {
public:
    explicit tUseckaTerenu(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    bool OchranaProtiKopirovani() const override { return true; }
    void Inicializace(tProjekt *projekt) override;
    void Assign(const tObjektHT *zdroj) override;
    bool JeViditelny(const tProjekt *projekt, const tViditelnostVrstev *vid) const override;
    void Zobraz(tPlatno *Kde, double, double, double) override;
    void ZobrazVPudoryse(tPlatno *Kde);
    // In 3D: a boundary edge stands as a side wall from just below the lowest height up to
    // its points, facing away from its triangle.
    void Zobraz_GL(tPlatno *Kde) override;
    // The squared distance from the segment; near an end the end point is preferred.
    double HowFar(double ax, double ay) override;
    void Move(double, double) override {}
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Loading() override { DohledejBody(); }
    void PripravObalku() override;
    void Oprav(bool &opraveno, bool &odstranit) override;
    // The edge has no position of its own: it lies between its points. Its coordinates are
    // its middle, its boundary its two points.
    void DejSouradnicePrvku(const IVystupSouradnic *okno, QStringList *cil) override;
    void DejSouradniceHranicPrvku(const IVystupSouradnic *okno, QStringList *cil) override;
    bool DejStredPrvku(double &x, double &y) override;

    void DohledejBody();
    bool JsemToJa(int32_t p, int32_t q) const { return (b1 == p && b2 == q) || (b1 == q && b2 == p); }
    bool ObsahujeBod(int32_t p) const { return b1 == p || b2 == p; }
    int32_t DejDruhyBod(int32_t p) const { return b1 == p ? b2 : (b2 == p ? b1 : -1); }
    tBodTerenu *DejDruhyBodp(int32_t p) const;
    double Delka2() const;
    bool ProtinaSeS(double x1, double y1, double x2, double y2) const;
    bool ProtinaSeSJinou() const;
    int32_t TER_UZAVREN(int32_t p, int32_t q) const;
    bool TrojuhelnikExistuje(int32_t p, int32_t q, int32_t r) const;
    bool TrojuhelnikJePrazdny(int32_t p, int32_t q, int32_t r) const;
    tTrojuhelnikTerenu *NovyTroj(int32_t p, int32_t q, int32_t r);
    bool DoplnTrojuhelniky();
    void SpocitejSousedy();
    tTrojuhelnikTerenu *DejDruhySousedniTrojuhelnik(const tTrojuhelnikTerenu *t) const;

    int32_t b1 = 0, b2 = 0;
    tBodTerenu *Bod1 = nullptr, *Bod2 = nullptr;
    bool Vyhladit = false;
    uint8_t Sousedi = 0;
    // The neighbours as the 3D drawing last counted them; never stored, so that drawing the
    // terrain leaves the stored neighbour byte (the triangulation's state) as the file has it.
    uint8_t SousediVeScene = 0;
    std::array<tTrojuhelnikTerenu *, 2> SousedniTrojuhelniky{};

    // Completion with an index of the existing triangles (nullptr: the list is searched).
    bool DoplnTrojuhelniky(tIndexTrojuhelniku *index);
};

// The up to three edges of a triangle, filled by the neighbour count.
class tUseckyTrojuhelnika {
public:
    int GetCount() const;
    tUseckaTerenu *GetItem(int i) const { return i >= 0 && i < 3 ? fUsecky[size_t(i)] : nullptr; }
    void SetItem(int i, tUseckaTerenu *u) {
        if (i >= 0 && i < 3) fUsecky[size_t(i)] = u;
    }
    int IndexUsecky(const tUseckaTerenu *u) const;
    int PridejUsecku(tUseckaTerenu *u);
    void OdstranUsecku(const tUseckaTerenu *u);
    void Clear() { fUsecky = {}; }
    tUseckaTerenu *DejUseckuProBody(int32_t p, int32_t q) const;
    tUseckaTerenu *DejDruhouUseckuZBodu(int32_t p, int32_t q) const;
    bool Vyhladit() const;

private:
    std::array<tUseckaTerenu *, 3> fUsecky{};
};

class tTrojuhelnikTerenu : public tPrvekTerenu {
public:
    explicit tTrojuhelnikTerenu(tProjekt *projekt);
    ~tTrojuhelnikTerenu() override;

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    bool OchranaProtiKopirovani() const override { return true; }
    void Inicializace(tProjekt *projekt) override;
    void Assign(const tObjektHT *zdroj) override;
    // Colour transition, cross lines, grid and contours as the terrain's 2D settings ask.
    void Zobraz(tPlatno *Kde, double, double, double) override;
    // In a plan window: the contours alone, with the active terrain's step and emphasis.
    void ZobrazVPudoryse(tPlatno *Kde);
    // In 3D: the face 2 cm below the surface (so that elements 1 cm above it show) textured by
    // height, smooth across smooth edges; grid, contours, edges and the cut face of a section.
    void Zobraz_GL(tPlatno *Kde) override;
    // The corners' normals in OpenGL axes: the triangle's own, or at a corner with smooth
    // edges the angle-weighted mean of the triangles around it up to the first sharp edge.
    void NormalyRohu(std::array<std::array<float, 3>, 3> &normaly);
    // The face's three vertices (normals, height coordinates, points) inside a GL_TRIANGLES
    // primitive the caller began in the faces' state; false without corners.
    bool VrcholyPlochy_GL();
    double HowFar(double, double) override { return 1e20; }
    void Move(double, double) override {}
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void ImportZeStareVerze_Loading() override { DohledejBody(); }
    void PripravObalku() override;
    void Oprav(bool &opraveno, bool &odstranit) override;
    // The triangle has no position of its own: its coordinates are its centroid, its
    // boundary its three corners.
    void DejSouradnicePrvku(const IVystupSouradnic *okno, QStringList *cil) override;
    void DejSouradniceHranicPrvku(const IVystupSouradnic *okno, QStringList *cil) override;
    bool DejStredPrvku(double &x, double &y) override;

    // Appends each contour segment of the triangle (the terrain's step) as two points at the
    // level's height.
    void PripravVrstevnice(const tTeren &teren, std::vector<tBod3> &body);
    // The three corners with their heights; false when a corner does not resolve. The points
    // are looked up again only when the list has changed since the last time.
    bool DejRohy(std::array<tBod3, 3> &rohy);

    void MakeNew(int32_t p0, int32_t p1, int32_t p2);
    // Resolves Bodyp from Body; false when a vertex does not resolve to a point.
    bool DohledejBody();
    bool JsemToJa2(int32_t p, int32_t q) const { return ObsahujeVrchol(p) && ObsahujeVrchol(q); }
    bool JsemToJa3(int32_t p, int32_t q, int32_t r) const { return JsemToJa2(p, q) && ObsahujeVrchol(r); }
    bool ObsahujeVrchol(int32_t p) const { return Body[0] == p || Body[1] == p || Body[2] == p; }
    bool BodJeUvnitr(double x, double y) const;
    bool JePrazdny() const;
    void OpravOrientaci();
    void PripravRovniciRoviny();
    void VynulujRovniciRoviny() { Rovina.Clear(); }
    double ZjistiVysku(bool &chyba, double x, double y);
    void VyplnTriBodyTrojuhelnika(std::array<tBod3, 3> &body) const;
    bool ZasahujeDoObdelnika(double x1, double y1, double x2, double y2) const;
    // The unit normal in OpenGL axes (x, height, -y), computed on first use.
    std::array<float, 3> GetNormala();
    double DejRovinnyUhelUBodu(int32_t idBodu) const;
    void VymazCache();

    tUseckyTrojuhelnika fUseckyTrojuhelnika;
    std::array<float, 3> fNormala{};
    bool fNormalaPripravena = false;
    std::array<int32_t, 3> Body{};
    std::array<tBodTerenu *, 3> Bodyp{};
    tRovinaD Rovina;
    std::array<tBod3, 3> BodyCache{};
    // The list's change record (its number and moment) when DejRohy last resolved Bodyp:
    // while the list has taken nothing in or out since, the pointers still hold (0: never).
    uint64_t fRohyCislo = 0, fRohyOkamzik = 0;
};

// The triangles of a terrain sorted by the lower-left corner of their envelopes, with a
// dictionary from id to triangle. It does not own the triangles; a triangle that is freed
// leaves an empty slot behind (found through the dictionary) until the next rebuild.
class tTrojuhelnikySerazene {
public:
    struct tPolozka {
        double y1 = 0, x1 = 0;
        tTrojuhelnikTerenu *t = nullptr;
    };
    int Count() const { return int(fPolozky.size()); }
    const std::vector<tPolozka> &Polozky() const { return fPolozky; }
    void Clear();
    void Pridej(tTrojuhelnikTerenu *t);
    void VytvorIndex();
    tTrojuhelnikTerenu *NajdiID(int32_t id) const;
    // Sorts by (y1, x1); the dictionary is rebuilt.
    void Serad();
    void Odeber(const tTrojuhelnikTerenu *t);
    // A grid over the box of all envelopes: every cell lists, by ascending position, the
    // items whose envelopes reach into it. Built after sorting.
    void PostavMrizku(const tObalka &obalka);
    // The item of the highest position below konec whose envelope holds the point and that
    // holds it by the inside test: the first the backward walk from konec - 1 would meet.
    tTrojuhelnikTerenu *NajdiVMrizce(int konec, double x, double y) const;
    bool MaMrizku() const { return !fBunky.empty(); }

private:
    std::vector<tPolozka> fPolozky;
    std::unordered_map<int32_t, size_t> fIndexId;
    std::vector<std::vector<int32_t>> fBunky;
    double fX = 0, fY = 0, fKrok = 1;
    int fNx = 0, fNy = 0;
};

// The display switches for 2D and 3D, 11 bytes in this order.
struct tTerenZobrazit {
    bool ZobrazitPrvkyVykresu = true;
    bool ZobrazitBody = true;
    bool ZobrazitUsecky = true;
    bool ZobrazitPricky = false;
    bool ZobrazitPrechody = true;
    bool ZobrazitVrstevnice = false;
    bool ZobrazitMrizku = false;
    bool ZobrazitVykopy = false;
    uint8_t Rezerva = 0;
    bool ZobrazitVyskuBodu = false;
    bool ZobrazitPoznamkuBodu = false;

    static tTerenZobrazit Vychozi3D();
    void Put(TStream &s) const;
    void Get(TStream &s);
    friend bool operator==(const tTerenZobrazit &, const tTerenZobrazit &) = default;
};

// One colour band of the height scale: the index on the scale and the colour as red, green,
// blue and a zero byte.
struct tBarvaListy {
    uint8_t Index = 0;
    uint8_t R = 0, G = 0, B = 0, Rezerva = 0;
    friend bool operator==(const tBarvaListy &, const tBarvaListy &) = default;
};
using tBarvyListy = std::array<tBarvaListy, 8>;
tBarvyListy VychoziBarvyListy();

class tTeren : public tObjektHT, public IVyskaTerenu, public IObsahOkna, public ITerenCely, public INazevPrvku {
public:
    explicit tTeren(tProjekt *projekt);
    ~tTeren() override;

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Inicializace(tProjekt *projekt) override;
    void Zobraz(tPlatno *, double, double, double) override {}
    // The whole terrain in 3D (cut and fill first when the 3D settings show it), textured
    // through a one-dimensional colour scale. Raises ExKresleniPreruseno when HandlePreruseni
    // has input waiting; the 1D texturing is off and HandlePreruseni cleared either way.
    void Zobraz_GL(tPlatno *Kde) override;
    // Drapes a flat area onto this terrain (see D3::PridejPlochuNaTeren_GL in canvas/gl/D3Teren.h,
    // which element kinds call with the drawing context's terrain); Prvek is the element that
    // draws and changes nothing.
    bool PridejPlochuNaTeren_GL(const tPlatno *Kde, const tmglDynAxyz_D &Co,
                                const std::vector<const tmglDynAxyz_D *> &Otvory, double PosunY,
                                const tObjektHT *Prvek) const;
    double HowFar(double, double) override { return 1e20; }
    void Move(double, double) override {}
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    // Removes edges and triangles whose points are missing and edge ids that do not resolve,
    // in one pass over the list.
    void Oprav(bool &opraveno, bool &odstranit) override;
    tPrvky *JakoSeznamPrvku() override { return &Prvky; }
    void PoVymeneObsahu() override;
    // After undo swapped elements for their copies: edges and triangles find their points
    // again, with sousedi the neighbour links too, and the derived data is made anew.
    void SpojPoVymene(bool sousedi);
    // A terrain window shows and edits the terrain's own elements.
    tPrvky *DejPrvkyObsahu() override { return &Prvky; }
    bool ZobrazitPrvkyVykresu() const override { return Zobrazit2D.ZobrazitPrvkyVykresu; }
    void SetZobrazitPrvkyVykresu(bool zobrazit) override { Zobrazit2D.ZobrazitPrvkyVykresu = zobrazit; }

    // --- colour scales (TerenKresleni.cpp)
    // From the bands: the palette (indices 0..254, when given), the gradients (when given) and
    // the 256-entry texture; colours as values with byte 0 red.
    void PripravPaletuTerenu(const tBarvyListy &barvy, std::array<TColor, 256> *Kam, tGradient *gradientVykopu,
                             tGradient *gradientVysek, std::array<TColor, 256> &textura) const;
    // The palette (when given) and the texture of bands alone.
    static void PripravPaletuZPasu(const tBarvyListy &barvy, std::array<TColor, 256> *Kam,
                                   std::array<TColor, 256> &textura);
    void PripravPaletuVykopu();
    // A range that is empty or inverted becomes -0.1 .. 0.1.
    void VykopNastavMinMaxZ(double minZ, double maxZ);
    float Vyska2Textura(double z) const;
    float Vykop2Textura(double c) const;
    int Vykop2Barva(double c) const;
    TColor Vykop2BarvaCary(double c) const;

    // --- the project's altitude and the height range
    double DejNulovyBod() const;
    void ZjistiMezePodleBodu(double &minVyska, double &maxVyska) const;
    bool ZjistiMeze();

    // --- neighbours and the sorted triangles
    // With ulozit, the edges' stored neighbour bytes take the count too; without, only what
    // the drawing reads (the links and each edge's SousediVeScene).
    void SpocitejSousedy(bool ulozit);
    // As above, storing nothing, only when the list recorded a change since the last count:
    // the 3D drawing asks before every frame.
    void SpocitejSousedyPriZmene();
    // Moves on with every count of the neighbours: the smooth corners' normals follow them.
    uint64_t CisloSousedu() const { return fCisloSousedu; }
    void SeradTrojuhelniky();
    // Sorts as above only when the list recorded a change since the last sorting (every edit
    // of a point, edge or triangle is recorded, heights included), or the sorted list was
    // emptied: an analysis run after every operation, and every 3D frame, need not sort
    // terrains that were left alone.
    void SeradTrojuhelnikyPriZmene();
    // A number that no other sorting of any terrain had: what is worked out from the sorted
    // triangles stays current while the number stays.
    uint64_t CisloSerazeni() const { return fCisloSerazeni; }
    tTrojuhelnikTerenu *VeKteremTrojuhelnikuLezi(bool uzitSeznam, double x, double y) const;
    tTrojuhelnikTerenu *ZjistiTrojuhelnik(int32_t *troj, bool uzitSeznam, bool &chyba, double x, double y) const;
    double ZjistiVysku(int32_t *troj, bool uzitSeznam, bool &chyba, double x, double y) const;
    double ZjistiSklon(int32_t *troj, bool uzitSeznam, bool &chyba, double x, double y) const;
    // The project's queries (IVyskaTerenu): a plain search, the sorted list may be stale.
    double ZjistiVyskuVBode(int32_t *troj, bool &chyba, double x, double y) const override {
        return ZjistiVysku(troj, false, chyba, x, y);
    }
    double ZjistiSklonVBode(int32_t *troj, bool &chyba, double x, double y) const override {
        return ZjistiSklon(troj, false, chyba, x, y);
    }
    double NejnizsiVyska() override {
        ZjistiMeze();
        return MinZ;
    }
    int32_t NajdiBod(tBodTerenu *&bod, double &vzdalenost, double x, double y) const;
    bool MuzeUsecku(const tBodTerenu *bod1, const tBodTerenu *bod2) const;

    // --- triangle completion over the whole list
    // Every edge tries to complete its triangles (one index of the existing triangles serves
    // the whole pass).
    bool DoplnVsechnyTrojuhelniky();

    // --- commands of a terrain window
    void PropojVsechnyBody(tOkno *okno);
    // The triangulation after its dialog: computes on a worker thread over arrays of its own
    // while the main thread waits through the installed dialogs (which may stop it), then
    // adds the edges and triangles in the order they were made, as one undo step.
    Triangulace::tVysledek PropojBody(const tNastaveniPropojeni &nastaveni, tOkno *okno);
    void HromadnaZmenaVysky(tOkno *okno);
    void OtocCelyTeren(tOkno *okno);
    // The whole terrain with the plan: the move, rotate and resize commands of the plan take
    // it along when the user asks for it.
    void OtocCelyTeren0(double uhel, double stredX, double stredY) override;
    void PosunCelyTeren(tOkno *okno);
    void PosunCelyTeren0(double dx, double dy) override;
    void ZmenaVelikostiCelyTeren0(double faktor) override;
    std::vector<double> PolohyBodu() const override;
    void NastavPolohyBodu(const std::vector<double> &polohy) override;
    QByteArray PametProNoveBody() const override;
    void NastavPametProNoveBody(const QByteArray &pamet) override;
    void PomocneBodyNaPlatne(tOkno *okno);
    // After the points moved as a whole: height range, planes, normals, sorted triangles.
    void ObnovPoZmeneBodu();

    // Run-time state that the cascades and queries share.
    tTrojuhelnikySerazene &Serazene() { return TrojuhelnikySerazene; }
    // What the 3D drawing reads of the terrain: its lowest height and its triangles as the
    // last sorting left them (none before the first).
    const tTerenD3 *ProD3() const;

    // The terrain window's caption names it.
    QString DejNazev() const override { return Nazev; }

    // Stored fields.
    QString Nazev = QStringLiteral("Modelace terénu");
    double ChceMinZ = -1, ChceMaxZ = 1;
    double MinZ = -1, MaxZ = 1;
    double LastZ = 0;
    double KrokVrstevnic = 0.5;
    int32_t ZvyrazneniVrstevnicPo = 10;
    uint8_t TloustkaVrstevnicZakladni = 3, TloustkaVrstevnicZvyraznena = 6;
    double KrokMrizky = 1.0;
    tBarvyListy BarvyListy = VychoziBarvyListy();
    tPrvkyOptimalizovane Prvky;
    bool PrvkyPrevadetBarvy = true;
    TAlphaColor PrvkyBarvaNejtmavsiBgra, PrvkyBarvaNejsvetlejsiBgra;
    tTerenZobrazit Zobrazit2D, Zobrazit3D;
    // Colour transitions and cut and fill colour the same triangles, one at a time: the switch
    // that turning the other one on put off, per record, so that turning that one off again
    // gives the user's choice back. Run-time only (nullptr: none put off).
    bool tTerenZobrazit::*OdsunutoZobrazit2D = nullptr;
    bool tTerenZobrazit::*OdsunutoZobrazit3D = nullptr;
    TAlphaColor BarvaVrstevniceBgra, BarvaVrstevniceZvyraznenaBgra, BarvaMrizkaBgra, BarvaUsecky3DBgra,
        BarvaDulUsecky3DBgra, BarvaOdkopBgra, BarvaNasypBgra, BarvaTerenBezeZmenyBgra;
    double KrokCarVykopu = 0.05;
    QString VyskyPismo;
    double VyskyVelikost = 1.0;
    bool VyskyTucne = false, VyskyKurziva = false, VyskyPodtrzene = false, VyskySkrtnute = false,
         VyskyVsechnaVelka = false;
    QString PoznamkyPismo;
    double PoznamkyVelikost = 0.7;
    bool PoznamkyTucne = false, PoznamkyKurziva = false, PoznamkyPodtrzene = false, PoznamkySkrtnute = false,
         PoznamkyVsechnaVelka = false;

    // Run-time state.
    // The window whose input stops the 3D drawing (set by the scene for one drawing).
    QObject *HandlePreruseni = nullptr;
    double fVykopMinZ = -0.1, fVykopMaxZ = 0.1;
    tZadavaniTerenu Zadavani = ztNic;
    bool PtatNaVysku = true;
    bool AutoPropojit = false;
    bool AutoPropojitVyhladit = false;
    int32_t MinulyBod = 0;
    tObalka CelkovaObalkaTrojuhelniku;
    double StaryNulovyBod = -1;
    // Set when StaryNulovyBod came from an old file: the project's zero-level altitude is
    // then taken from the first terrain once the project has been read, as old files kept
    // it nowhere else. Cleared once taken, so nothing later overwrites the user's value.
    bool StaryNulovyBodNacten = false;
    // Set when the terrain came from a file of version 2.40 or before, whose triangles keep
    // no corners: the repair after reading builds them again from the edges.
    bool TrojuhelnikyBezRohu = false;
    tTrojuhelnikySerazene TrojuhelnikySerazene;
    std::array<TColor, 256> TexturaTerenu{}, PaletaVykopu{}, TexturaVykopu{};
    tGradient GradientVysek, GradientVykopu;
    // The cut and fill model (TerenVykopy::Model makes it on first use).
    std::shared_ptr<tTerenVykopy> Vykopy;
    // The triangles worked out for drawing in the terrain window (made on first use there).
    std::shared_ptr<tTerenKresleniCache> KresleniCache;
    // The faces as vertex arrays for the 3D views (made there on first use).
    std::shared_ptr<tPlochyTerenuGL> PlochyGL;

private:
    std::unique_ptr<tTerenProD3> fProD3;
    // The points of the list, in list order, as found at the list's change record (number and
    // moment): every repaint asks for the height range, and the list holds far more edges and
    // triangles than points. The heights themselves are read anew each time.
    mutable std::vector<const tBodTerenu *> fBodyProMeze;
    mutable uint64_t fBodyProMezeCislo = 0, fBodyProMezeOkamzik = 0;
    // The list's change record as the last sorting of the triangles found it.
    uint64_t fSerazenoCislo = 0, fSerazenoOkamzik = 0;
    uint64_t fCisloSerazeni = 0;
    // The list's change record as the last count of the neighbours found it, and that count.
    uint64_t fSousedeCislo = 0, fSousedeOkamzik = 0;
    uint64_t fCisloSousedu = 0;
    tProjekt *ProjektTerenu() const;
    std::vector<tBodTerenu *> VsechnyBody() const;
};

// The default font of point heights and notes of new terrains (the configuration's text font,
// set by the shell at start-up).
void NastavVychoziPismoTerenu(const QString &pismo);
