#pragma once
#include <limits>
// OpenGL drawing shared by every 3D picture: the surface format, projecting points, the
// renderer description, the colour modes that turn a view grey or pale, texture switches
// and planes, built-in pattern textures (this file's first part); the fixed set of solids
// and faces that elements build their 3D pictures from; and hip roofs, the convex split
// of outlines and surfaces and lines laid over the terrain.
//
// Everything works on the current OpenGL context (OpenGL 1.x with GLU, compatibility
// profile) and on the 3D fields of the drawing context. A plan point (x, y) at height h is
// the OpenGL vertex (x, h, -y). Main thread only.
#include <QString>
#include <QSurfaceFormat>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Barva.h"
#include "core/SpolecneTypy.h"
#include "core/VectorTypes.h"
#include "core/Vzorce.h"

class tPlatno;
class tProjekt;
class tmglDynAxyz_D;
class tMglDynAxyz_D_List;
class QImage;

// The colour setting of a drawing (plants, other elements, terrain): mode and range.
struct tRezimBarevD3 {
    tRezimBarev0 Rezim = trbStandardni;
    uint8_t Min = 0;
    uint8_t Max = 255;
};

// What an OpenGL context is: the format it was made with and the driver's strings.
struct tOpenGlInfo {
    QSurfaceFormat UsedPfd;
    QString Verze;
    int32_t VerzeMajor = 0, VerzeMinor = 0;
    QString Vendor, Renderer, GlslVerze, GlslSeznam;

    // Copies the vendor and the renderer's nature into the context: D3_OpenGlAktSw when the
    // renderer is a software rasteriser (Mesa chooses that for the whole process, so the
    // renderer string tells it), D3_HwGenerovaniNpotMipmap for NVIDIA drivers only.
    static void ZapisDoPlatna(const tOpenGlInfo &info, tPlatno *Kde);
};

// A cone, cylinder or sphere standing on the ground (38 bytes on file).
struct tKuzel3D {
    double NadZemi = 0;  // height of the base above the ground
    double Vyska = 0;
    double rHorni = 0;   // negative: a sphere of radius rDolni
    double rDolni = 0;
    uint8_t Barva = 0;   // palette index
    uint8_t c1 = 0, c2 = 0, c3 = 0, c4 = 0, k = 0;
};
using tKuzele3D = std::vector<tKuzel3D>;

// ---- What the 3D drawing reads of the terrain and the project.
// The terrain and the project register these at start-up; without them the drawing has no
// terrain and the default colour settings.

struct tTrojuhelnikD3 {
    double BodyCache[3][3] = {};  // corners: x, y, height
    tRovinaD Rovina;              // aa x + bb y + cc z + dd = 0, z the height
};

class tTerenD3 {
public:
    virtual ~tTerenD3() = default;
    virtual double MinZ() const = 0;
    // The sorted triangle list.
    virtual int PocetTrojuhelniku() const = 0;
    virtual const tTrojuhelnikD3 &Trojuhelnik(int i) const = 0;
    // Replaces kam by the indices, ascending, of the triangles whose plan boxes reach the box
    // x1..x2, y1..y2 (touching counts; a box with a NaN side reaches every triangle). This
    // tests every triangle; a terrain of many triangles answers from an index.
    virtual void TrojuhelnikyVObdelniku(double x1, double y1, double x2, double y2, std::vector<int> &kam) const;
    // A number that changes whenever the triangles do, so that what is worked out from them
    // can be kept while it stays; 0 when the terrain gives none.
    virtual uint64_t Verze() const { return 0; }
};

// Whether the plan box of the triangle reaches the box x1..x2, y1..y2 (touching counts: a piece
// along a shared edge must not be lost).
bool TrojuhelnikZasahujeD3(const tTrojuhelnikD3 &t, double x1, double y1, double x2, double y2);

// An index of a terrain's triangles by their plan boxes in a grid of cells, each listing the
// triangles whose boxes reach into it. Built from the triangles as they are; whoever owns it
// builds it again when they change.
class tMrizkaTrojuhelnikuD3 {
public:
    void Postav(const tTerenD3 &teren);
    // As tTerenD3::TrojuhelnikyVObdelniku for the terrain it was built from.
    void Najdi(const tTerenD3 &teren, double x1, double y1, double x2, double y2, std::vector<int> &kam) const;

private:
    double fX = 0, fY = 0, fKrokX = 1, fKrokY = 1;
    int fNx = 0, fNy = 0;
    std::vector<int> fZacatky;  // cell c lists fPolozky[fZacatky[c] .. fZacatky[c + 1])
    std::vector<int> fPolozky;
    // Triangles every search tests: boxes that are not finite or that would fill too many
    // cells.
    std::vector<int> fVzdy;
    int fPocet = 0;
};

struct tZdrojProjektuD3 {
    // The colour setting of a kind: 0 plants, 1 terrain, 2 other elements.
    std::function<tRezimBarevD3(const tProjekt *projekt, int druh)> Barvy;
    // The drawing's north direction in degrees.
    std::function<double(const tProjekt *projekt)> Sever;
    // The sun azimuth of the context's current view record, radians.
    std::function<double(const tPlatno &Kde)> SlunceHorUhel;
};

// A list owned by each terrain triangle for the surfaces laid onto it; each item owns one
// further block. Nothing fills it here; the terrain creates, clears and frees it.
class tPlochyNaTrojuhelniku {
public:
    struct tPolozka {
        std::unique_ptr<uint8_t[]> blok;
    };
    int Count() const { return int(fPolozky.size()); }
    void Add(std::unique_ptr<tPolozka> p) { fPolozky.push_back(std::move(p)); }
    // Frees every item with its block, then empties the list.
    void Clear();

private:
    std::vector<std::unique_ptr<tPolozka>> fPolozky;
};

// A piece of a line over one terrain triangle, with whether each end is an end point of
// the whole segment.
struct tUsekCary {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool ZacatekJeKoncem = false, KonecJeKoncem = false;
};

using tGluVrcholProc = void (*)(void *vertexData, void *polygonData);
using tGluKombinaceProc = void (*)(double coords[3], void *vertexData[4], float weight[4], void **outData,
                                   void *polygonData);
using tStrechaPlochaProc = std::function<void(tPlatno *Kde, tmglDynAxyz_D &plocha, bool priznak, const float normala[3])>;
using tKonvexniCastProc = std::function<void(tPlatno *Kde, int pocet, tBod3D *body, void *data, bool priznak)>;
using tUsekCaryProc = std::function<void(const tUsekCary &usek, void *data)>;
// A piece of a line with the terrain triangle it lies over (none beside the terrain).
using tUsekNaTerenuProc = std::function<void(const tUsekCary &usek, const tTrojuhelnikD3 *pod)>;

namespace D3 {

// Turns face culling off for the lifetime of a scope when asked and it is on, and back on at
// the end. It changes nothing when culling is already in the wanted state: a saved and
// restored attribute group makes the driver flush every face drawn so far, which with many
// small faces costs far more than the faces themselves.
class tBezCullingu {
public:
    explicit tBezCullingu(bool vypnout);
    ~tBezCullingu();
    tBezCullingu(const tBezCullingu &) = delete;
    tBezCullingu &operator=(const tBezCullingu &) = delete;

private:
    bool fVypnuto = false;
};

// ---- Shared texture state
inline double TexturaMeritko = 1.0;
inline double TexturaMeritkoSvisle = 1.0;
inline int32_t TexturaOtoceni = 0;
inline bool TexturyZapnuty = false;
inline bool TexturyPotlaceny = false;

void NastavZdrojTerenu(std::function<const tTerenD3 *(const void *aktTeren)> zdroj);
const tTerenD3 *AktTeren(const tPlatno *Kde);
// The terrain of a terrain object of the project (as a drawing context holds it); none for
// none or for another kind of object.
const tTerenD3 *TerenObjektu(const void *teren);
void NastavZdrojProjektu(tZdrojProjektuD3 zdroj);
// The same setters for start-up registrations: each returns the source it replaced, which the
// registration's undoing puts back.
std::function<const tTerenD3 *(const void *aktTeren)> VymenZdrojTerenu(std::function<const tTerenD3 *(const void *aktTeren)> zdroj);
tZdrojProjektuD3 VymenZdrojProjektu(tZdrojProjektuD3 zdroj);

// ---- Context and renderer
// The surface format of every OpenGL surface of the program, windows and off-screen alike:
// compatibility profile, RGBA 8 bits each, depth 24, stencil 8.
QSurfaceFormat FormatPovrchu(bool dvojityBuffer);
// True for the names Mesa gives its software rasterisers.
bool JeSoftwarovyRenderer(const QString &renderer);
void PromitniBod(double x, double y, double z, double &wx, double &wy, double &wz);
void ZjistiOpenGlInfo(tOpenGlInfo &info);
bool JeVerzeOpenGlAlespon(int major, int minor);

// ---- Colour mode
void NastavRezimBarev(tPlatno *Kde, int druh, bool standard);
// The colour mode as given by a setting (kind 3 and the standard switch as in NastavRezimBarev).
void NastavRezimBarevZNastaveni(tPlatno *Kde, const tRezimBarevD3 &nastaveni, bool standard, bool sedy);
TAlphaColor PrevedBarvu(const tPlatno *Kde, TAlphaColor barva);
// Sets the colour bias and scale of the pixel transfer to identity (for reading a picture back).
void NeutralniPrenosPixelu();
void NastavBarvuRGB(const tPlatno *Kde, uint8_t r, uint8_t g, uint8_t b);
void NastavBarvu(const tPlatno *Kde, TColor barva);
void NastavBarvuBgra(const tPlatno *Kde, TAlphaColor barva);
// The RGBA bytes NastavBarvuBgra sets for the colour.
void BarvaBgraNaRgba(const tPlatno *Kde, TAlphaColor barva, uint8_t rgba[4]);

// ---- Textures
void ZapniTextury(bool zapnout);
// The lit material takes the current colour at once. Drivers move the colour material only
// when a colour call changes the colour, so a colour set again after someone popped it would
// leave lit faces in whatever material came before.
void SladMaterialSBarvou();
void NastavTexturuSvisle(double otoceni, double dx, double dy, double meritko);
void NastavTexturuVodorovne(double otoceni, double dx, double dy, double meritko);
void NastavTexturuObecne(const float P0[3], const float P1[3], const float P2[3], double meritko);
void NastavTexturuObecneD(const double P0[3], const double P1[3], const double P2[3], double meritko);
void NastavTexturuOkoXZ(double meritko);
void NastavTexturuOkoXY(double meritko);
void NastavMaticiTextury(bool reset, double uhel, double ox = 0, double oy = 0, double oz = 1);
void ZmenMeritkoTextury(double faktor);
void NastavMaticiTexturyValce(double otoceni, double prumer, double vyska, double meritko);
void NastavMaticiTexturyKruhu(double otoceni, double prumer, double meritko);
void NahrajTexturuKresby(tPlatno *Kde, int sirka, int vyska, const uint8_t *rgba, double meritko);
// The picture of a drawing texture (RGBA bytes) into the texture bound now, as the context's
// colour mode shows it: grey in the grey mode, none in the white one (the faces then show
// their plain white), transformed by hand where the driver's pixel transfer is not trusted.
void NahrajObrazKresby(const tPlatno *Kde, int sirka, int vyska, const uint8_t *rgba);
void PripravVestavenouTexturu(tPlatno *Kde, int druh, double meritko);
// Fills the shared 16 x 16 pattern texture (RGBA bytes) from the hatch table; the colours
// are BGRA.
void PripravVzorekTextury(int druh, TAlphaColor barvaNastavene, TAlphaColor barvaNenastavene);
// The shared pattern texture: 16 x 16 pixels, RGBA bytes, first row first.
const uint8_t *VzorekTextury();
// Row r (0..15) of hatch pattern kind druh; the most significant bit is the leftmost pixel.
uint16_t RadekSrafy(int druh, int r);
// Pixel of built-in fence texture kind 0..2: opaque white or transparent black.
bool PixelPlotu(int druh, int x, int y);

// ---- Normals and points
TVector3f SpocitejNormalu(const float A[3], const float B[3], const float C[3]);
TVector3f SpocitejNormaluD(const double A[3], const double B[3], const double C[3]);
void PosunBodVyskove(const double zdroj[3], double cil[3], double o);
void OtocPodleSlunce(const tPlatno *Kde);

// ---- Faces
void VykresliPolygon(const tPlatno *Kde, int pocet, const float *body, bool zachovatCulling);
void VykresliPolygonPole(const tPlatno *Kde, const std::vector<float> &body, bool zachovatCulling);
void VykresliPolygonD(const tPlatno *Kde, int pocet, const double *body, const float *normala, bool zachovatCulling);
void VykresliPolygonOdkazy(const tPlatno *Kde, const std::vector<const double *> &body, const float *normala,
                           bool zachovatCulling);
void VykresliVejir(const tPlatno *Kde, const float vrchol[3], int pocet, const float *kruh, bool zachovatCulling);
void VykresliCaru(const tPlatno *Kde, const tmglDynAxyz_D &body, bool uzavrena);

// ---- Tessellated faces
void VyplnPolygonGlu(const tPlatno *Kde, const tmglDynAxyz_D &obrys, const float normala[3],
                     const std::vector<const tmglDynAxyz_D *> &diry, bool absGeqTwo, tGluVrcholProc vrcholProc,
                     tGluKombinaceProc kombinaceProc, void *data);
void VyplnPolygonSDirami(const tPlatno *Kde, const tmglDynAxyz_D &obrys, const float normala[3],
                         const tMglDynAxyz_D_List *diry, bool obeStrany, bool absGeqTwo, tGluVrcholProc vrcholProc,
                         tGluKombinaceProc kombinaceProc, void *data);
void VyplnPolygonSingle(const tPlatno *Kde, int pocet, const float *body, const float normala[3]);
void VrcholZKombinace(double coords[3], void *vertexData[4], float weight[4], void **outData, void *polygonData);
// A new vertex kept in the shared list until the next tessellation.
double *NovyPomocnyVrchol(double x, double y, double z);
void UvolniPomocneVrcholy();
int PocetPomocnychVrcholu();

// ---- Solids
void VykresliValec(const tPlatno *Kde, bool otevreny, bool texturovany, double rDolni, double rHorni, double vyska,
                   int slices, int stacks);
void VykresliValce(const tPlatno *Kde, const tKuzele3D &kuzele, bool texturovany);
void VykresliKvadr(const tPlatno *Kde, bool pouzitZakladnu, double x1, double y1, double x2, double y2, double x3,
                   double y3, double x4, double y4, double zakladna, double vyska14, double vyska23, double otoceni,
                   int barvaHorni, int barvaBocni, int barvaDolni, uint8_t steny, bool texturovany,
                   double otoceniTextury, bool obeStrany);
void VykresliTram(const tPlatno *Kde, int barvaHorni, int barvaBocni, double x1, double y1, double x2, double y2,
                  double zakladna, double vyska, double sirka, int barvaDolni, uint8_t steny, bool texturovany,
                  bool obeStrany);
void VykresliHranol(const tPlatno *Kde, tBod P1, tBod P2, tBod P3, tBod P4, double otoceni, double dole14,
                    double dole23, double tloustka14, double tloustka23, bool strana34, bool strana12, bool konec14,
                    bool konec23, bool horni, bool dolni, bool texturovany);
// The insets actually used by VykresliBlokSHrebenem (a sliver of ridge always remains).
// VykresliBlokSHrebenem's foot lies at `pata`, or when that is NaN at the active terrain's lowest
// height (0 without a terrain).
void UpravOdsazeniHrebene(double sirka, double &odsazeni34, double &odsazeni12, bool obeStrany, bool konce);
void VykresliBlokSHrebenem(const tPlatno *Kde, tBod P1, tBod P2, tBod P3, tBod P4, double otoceni,
                           double vyskaSvahu, double hreben14, double hreben23, double odsazeni34, double odsazeni12,
                           double sirka, bool svah12, bool svah34, bool konec14, bool konec23, bool horni,
                           int32_t barvaHorni, int32_t barvaSvahu, int32_t barvaKonce, bool texturovany,
                           double pata = std::numeric_limits<double>::quiet_NaN());

// ---- Roofs, convex split and draping
void VytvorStrechuZKostry(tPlatno *Kde, int pocet, const tBod3D *body, double zakladna, double sklonStupne,
                          const tStrechaPlochaProc &plochaProc, bool priznak, bool texturovany);
void VykresliPlochuStrechy(tPlatno *Kde, tmglDynAxyz_D &plocha, bool obeStrany, const float normala[3]);
// Splits the outline (inside on the right of its direction of travel) into convex pieces;
// the points are working storage and change.
void RozdelNaKonvexniCasti(tPlatno *Kde, int pocet, tBod3D *body, const tKonvexniCastProc &castProc, void *data,
                           bool priznak);
void VykresliKonvexniCast(tPlatno *Kde, int pocet, tBod3D *body, void *data, bool obeStrany);
void VykresliPrunikSTrojuhelnikem(const tPlatno *Kde, const tmglDynAxyz_D &obrys, const float normala[3],
                                  const double rohy[3][3], const tRovinaD &rovina, double posun,
                                  const std::vector<const tmglDynAxyz_D *> &diry);
void RozdelCaruTrojuhelnikem(int pocet, const tBod *body, const double rohy[3][3], const tUsekCaryProc &proc,
                             void *data);
// The pieces of the line over the terrain's triangles, then those beside them (with a terrain);
// the line whole without one.
void RozdelCaruPodleTerenu(const tPlatno *Kde, int pocet, const tBod *body, const tUsekCaryProc &proc, void *data);
// The pieces of the line that no triangle of the terrain covers.
void RozdelCaruMimoTeren(const tTerenD3 &teren, int pocet, const tBod *body, const tUsekCaryProc &proc, void *data);
// The pieces of the line over the terrain, each with its triangle, and those beside it, in one
// walk along the line: a segment is cut only at the triangles its plan box reaches (which the
// terrain finds in its index), each of them once.
void RozdelCaruNaTerenu(const tTerenD3 &teren, int pocet, const tBod *body, const tUsekNaTerenuProc &proc);

}  // namespace D3
