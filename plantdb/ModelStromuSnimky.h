#pragma once
// The keys of tree snapshots: a 3D view may draw a tree as a picture of its model, and the
// key quantises the view angle, height, growth size and aspect ratio so that many planted
// elements share one picture (kept under the data folder's "Snimky-c").
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "plantdb/DrevinyDat.h"

namespace ModelStromuSnimky {

// View angle in degrees down from the horizontal: 26, 47, 60, 73 or 85.
int16_t SjednotNadhled(double uhel);
// Height in cm: the largest power of two not above it times the square root of two (200 and
// 250 give 181); 0 for no height.
int16_t SjednotVysku(int32_t vyskaCm);
// Growth size in per cent: 5, 10, 20, ... 100.
int16_t SjednotVelikostProcent(int32_t velikost);
// Aspect ratio in per cent; the species' standard ratio is kept exactly.
int32_t SjednotPomerStran(int32_t pomer, int32_t standardni);

struct tKlicSnimku {
    const QByteArray *HashDefinice = nullptr;  // none: left out of the key
    int32_t Seminko = 0;
    tTvar Tvar{};
    double Nadhled = 0;
    int32_t VelikostProcent = 100;
    int32_t Pomer = 100, StandardniPomer = 100;
    uint8_t BarvaListu = 0, BarvaKvetu = 0, BarvaPlodu = 0, BarvaKury = 0;
};
// The key's bytes with every value quantised; flower and fruit colours never enter it.
QByteArray Klic(const tKlicSnimku &k);
// "<folder><first two characters of the key's SHA-1 as text>/<the SHA-1 as text>.dat".
QString CestaSnimku(const QString &slozka, const QByteArray &klic);

} // namespace ModelStromuSnimky

#include <QImage>
#include <QSet>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "core/Barva.h"
#include "core/VectorTypes.h"

class TStream;
class tPlatno;
class tModelStromuDefinice;
class tModelStromuJedinec;

// One snapshot: a 256 x 256 picture of a tree model with alpha, and where the tree stands in
// it, all as fractions of the picture (y from the bottom).
class tModelStromuSnimek {
public:
    static constexpr int kVelikost = 256;

    float fBazeKmeneX = 0, fBazeKmeneY = 0, fSirkaVObrazku = 0, fVyskaVObrazku = 0;
    QByteArray fHash;  // the key
    QImage fObrazek;   // ARGB32, top row first; null when none

    // The record after the file's header: Int32 1, the key (Int32 length and bytes), the four
    // placement values, then the picture as a 32-bit bitmap. Get replaces the picture; every
    // count is checked against the bytes left.
    void Put(TStream &s) const;
    void Get(TStream &s);
    // A whole "MCC" file.
    QByteArray BajtySouboru() const;
    // False, with no picture, for a foreign or damaged file or a picture not 256 x 256: the
    // snapshot is then rendered again.
    bool NactiZBajtu(const QByteArray &bajty);
    bool NactiZeSouboru(const QString &cesta);
    // Through the safe replace; false when the disk refused it (the file written before stays
    // whole, and the picture is rendered again next time).
    bool ZapisDoSouboru(const QString &cesta) const;

    // Renders the individual at a growth size (per cent), height (cm), aspect ratio (per
    // cent) and view angle (degrees down): alpha from the stencil, so only the tree is
    // opaque. The trunk in the definition's material when it asks for it (a texture going
    // round the trunk), else in the bark colour; leaves only with a leaf colour, in the leaf
    // material turned to that colour. False when no OpenGL surface could be had.
    bool Vykresli(const tModelStromuDefinice &d, tModelStromuJedinec &j, int velikostProcent, int vyskaCm, int pomer,
                  double nadhled, TColor barvaKury, TColor barvaListu, bool listy);

    // The billboard's corners for the requested ratio, exact view angle and height in metres,
    // in the element's space (y up, the element's position at the origin): bottom right,
    // top right, top left, bottom left, with texture (0,0) (0,1) (1,1) (1,0).
    std::array<TVector3f, 4> RohyBillboardu(int pomer, double uhel, double vyska) const;
    // Draws the billboard through the texture cache's snapshot slots, alpha-tested.
    void GlZobraz(tPlatno *kde, int pomer, double uhel, double vyska) const;
};

// The program's snapshots by key, rendered once and kept under the data folder's
// "Snimky-c" so that later runs only load them.
class tModelStromuSnimkyCache {
public:
    struct tPozadavek {
        const tModelStromuDefinice *Definice = nullptr;
        const QByteArray *HashDefinice = nullptr;
        int32_t Seminko = 0;
        TColor BarvaKury = 0, BarvaListu = 0;  // the colours drawn
        uint8_t IndexKury = 0, IndexListu = 0;  // their palette indexes, for the key (0: no leaves)
        int32_t StandardniPomer = 100, Pomer = 100, VelikostProcent = 100;
        double Nadhled = 0;
        tTvar Tvar{};
        int32_t VyskaCm = 0;
    };
    // The snapshot of the request, loaded or rendered (and written); nullptr when it cannot be
    // had, and the view then falls back to the drawing's other plant style. In a frame that
    // must not wait (ModelyStromu::tKresleniBezCekani) a snapshot not yet rendered is rendered
    // after the frame (its individual grown on a worker first) and nullptr comes back meanwhile.
    const tModelStromuSnimek *DejSnimek(const tPozadavek &p);
    int Pocet() const { return int(fPolozky.size()); }
    // Renderings still queued are dropped.
    void Vyprazdni();

    QString Slozka;  // empty: "<data folder>Snimky-c/"
    // The individual of a request; empty: the program's individual cache.
    std::function<tModelStromuJedinec *(const tPozadavek &p, int32_t pomer)> Jedinec;

private:
    QString CestaKlice(const QByteArray &klic) const;
    tModelStromuJedinec *DejJedince(const tPozadavek &p, bool bezCekani, bool &pripravuje);
    const tModelStromuSnimek *Vyrob(const tPozadavek &p, const QByteArray &klic, tModelStromuJedinec *j);
    const tModelStromuSnimek *Uloz(const QByteArray &klic, std::unique_ptr<tModelStromuSnimek> s);

    std::map<QByteArray, std::unique_ptr<tModelStromuSnimek>> fPolozky;
    QSet<QByteArray> fVeFronte;
    uint64_t fGenerace = 0;
};

namespace ModelStromuSnimky {
tModelStromuSnimkyCache &SnimkyCache();
}
