#pragma once
// The plain value types that every unit passes around: plan points, vertices, 3D points,
// point runs, the shared enumerations and two small records carried by commands.
//
// Records keep their natural in-memory alignment; their stored form is packed, field after
// field, and is written and read only through Put and Get (a vertex is 17 bytes on file,
// although sizeof(tVrchol) is 24). Never write a run of vertices as one memory block.
#include <QString>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <functional>
#include <memory>
#include <vector>

#include "core/MatrixSupp.h"

class TStream;

// A plan point in metres.
struct tBod {
    double xx = 0;
    double yy = 0;

    friend bool operator==(const tBod &, const tBod &) = default;
    void Put(TStream &s) const;  // 16 bytes: xx, yy
    void Get(TStream &s);
};
using tBodp = tBod *;

// A point in single precision.
struct tBodFlt {
    float xx = 0;
    float yy = 0;

    friend bool operator==(const tBodFlt &, const tBodFlt &) = default;
    void Put(TStream &s) const;  // 8 bytes: xx, yy
    void Get(TStream &s);
};

struct tBod3 {
    double xx = 0;
    double yy = 0;
    double zz = 0;

    friend bool operator==(const tBod3 &, const tBod3 &) = default;
    void Put(TStream &s) const;  // 24 bytes: xx, yy, zz
    void Get(TStream &s);
};

// A polyline vertex; zp is the vertex kind (1 marks a curve point).
struct tVrchol {
    double xx = 0;
    double yy = 0;
    uint8_t zp = 0;

    static constexpr int kVelikostVSouboru = 17;
    friend bool operator==(const tVrchol &, const tVrchol &) = default;
    void Put(TStream &s) const;  // 17 bytes: xx, yy, zp
    void Get(TStream &s);
};

// A vertex followed by one more byte.
struct tBodCary {
    tVrchol v;
    uint8_t kat = 0;

    static constexpr int kVelikostVSouboru = 18;
    friend bool operator==(const tBodCary &, const tBodCary &) = default;
    void Put(TStream &s) const;  // 18 bytes: v, kat
    void Get(TStream &s);
};

// The per-axis result of classifying points against a box: -1, 0 or +1 on each axis.
// Celkova is the two halves seen as one 32-bit value (X in the low half); it is 0 exactly
// when both are 0.
struct tKlasifikaceBodu {
    int16_t X = 0;
    int16_t Y = 0;

    int32_t Celkova() const {
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(X)) |
                                    (static_cast<uint32_t>(static_cast<uint16_t>(Y)) << 16));
    }
    void SetCelkova(int32_t v) {
        X = static_cast<int16_t>(static_cast<uint32_t>(v) & 0xFFFF);
        Y = static_cast<int16_t>(static_cast<uint32_t>(v) >> 16);
    }
};

// The quick rejection test of a point run against the box x1..x2, y1..y2, shared by the plan
// boxes of both precisions: on each axis -1 when every point lies below the box, +1 when every
// point lies above it, else 0. The coordinates are compared as T; the scan stops as soon as
// nothing can be concluded on either axis. No points leave both classes 0.
template <typename T, typename tVysledek, typename tBodRady>
void KlasifikujBodyVuciObdelniku(const tBodRady *body, int pocet, T x1, T y1, T x2, T y2, tVysledek &vysledek) {
    using tTrida = decltype(vysledek.X);
    const auto trida = [](T v, T lo, T hi) -> tTrida { return v < lo ? -1 : (v > hi ? 1 : 0); };
    vysledek.X = vysledek.Y = 0;
    if (pocet <= 0) return;
    vysledek.X = trida(T(body[0].xx), x1, x2);
    vysledek.Y = trida(T(body[0].yy), y1, y2);
    for (int i = 1; i < pocet && (vysledek.X != 0 || vysledek.Y != 0); ++i) {
        if (vysledek.X != 0 && trida(T(body[i].xx), x1, x2) != vysledek.X) vysledek.X = 0;
        if (vysledek.Y != 0 && trida(T(body[i].yy), y1, y2) != vysledek.Y) vysledek.Y = 0;
    }
}

// Collections of points. The runs are buffers handed from routine to routine with a separate
// count; their capacity is part of their meaning.
using tArrayOfBod = std::vector<tBod>;
using tArray4OfBod = tBod[4];  // the corners of a rectangle
using tRez = tBod[2];           // a cut line, from and to
using tBounds3D = tBod3[4];
inline constexpr int tBody_Kapacita = 100001;
using tBodyp = tBod *;
inline constexpr int tBodyFlt_Kapacita = 100001;
using tBodyFltp = tBodFlt *;
inline constexpr int tVrcholy_Kapacita = 10001;
using tVrcholyp = tVrchol *;
inline constexpr int tDoublePoints_Kapacita = 100000;
using tDoublePointsp = tVectorD2 *;
using pDoublePoint = tVectorD2 *;
using tDoublePoints4 = tVectorD2[4];
using tArrayOfDoublePoint = std::vector<tVectorD2>;
using tWideTabSingle = float[12];
// The tag of the program's file header: three letters and the byte 0x1A.
using tSign4 = char[4];

// Runs of vertices in their stored form (17 bytes each).
void PutVrcholy(TStream &s, const tVrchol *vrcholy, int count);
// Reads count vertices; a negative count or one that does not fit into what is left of the
// stream raises the program's error before anything is allocated.
std::vector<tVrchol> GetVrcholy(TStream &s, int32_t count);
// The same into a vector the caller owns (its capacity is reused), whatever its allocator.
template <typename A> void GetVrcholy(TStream &s, int32_t count, std::vector<tVrchol, A> &vrcholy);

// Walks stored vertices as tVrchol values: a vector filled from it is allocated once and
// each vertex is built where it belongs, instead of zeroed first and overwritten.
struct tCtecVrcholu {
    using iterator_category = std::forward_iterator_tag;
    using value_type = tVrchol;
    using difference_type = std::ptrdiff_t;
    using pointer = const tVrchol *;
    using reference = tVrchol;

    const unsigned char *p;

    tVrchol operator*() const {
        tVrchol v;
        std::memcpy(&v.xx, p, 8);
        std::memcpy(&v.yy, p + 8, 8);
        v.zp = p[16];
        return v;
    }
    tCtecVrcholu &operator++() {
        p += tVrchol::kVelikostVSouboru;
        return *this;
    }
    tCtecVrcholu operator++(int) {
        tCtecVrcholu r = *this;
        ++*this;
        return r;
    }
    difference_type operator-(const tCtecVrcholu &o) const { return (p - o.p) / tVrchol::kVelikostVSouboru; }
    bool operator==(const tCtecVrcholu &o) const { return p == o.p; }
};
// Checks count against what is left and, where the stream holds its bytes in memory, returns
// the stored run and moves past it; nullptr for a stream that must be read piece by piece.
const unsigned char *VrcholyVPameti(TStream &s, int32_t count);
// Reads count vertices (checked already) into room for them, piece by piece.
void CtiVrcholy(TStream &s, int32_t count, tVrchol *cil);

template <typename A> void GetVrcholy(TStream &s, int32_t count, std::vector<tVrchol, A> &vrcholy) {
    if (const unsigned char *p = VrcholyVPameti(s, count)) {
        vrcholy.assign(tCtecVrcholu{p}, tCtecVrcholu{p + int64_t(count) * tVrchol::kVelikostVSouboru});
        return;
    }
    vrcholy.resize(size_t(count));
    CtiVrcholy(s, count, vrcholy.data());
}

// Shared enumerations; stored as one byte where records hold them.
enum tTypOkna : uint8_t { toPudorys, toRozvrzeniTisku, toTeren, toAxonometrie, toPerspektiva };
enum tZobrazitCast : uint8_t { zcPovrch, zc3D, zcStin };
// A set of tZobrazitCast: bit (1 << value).
using tZobrazitCasti = uint8_t;
enum tRezimBarev0 : uint8_t { trbStandardni, trbSeda, trbBila };
enum tZadavaniTerenu : uint8_t { ztNic, ztBod, ztUseckaHrana, ztUseckaOblouk };
enum tTypAkce : uint8_t { aNic, aVyber, aPresun, aOtoceni, aBodPresun, aBodNovy };
enum tTypVlozenehoObrazku : uint8_t { tvoZadny, tvoRastr, tvoMetafile };
enum tTypMeritka : uint8_t { tmZadane, tmAutomatickyZaokrouhlene, tmAutomatickyMaximalni };
enum tTypyFotek : uint8_t { tfRuzne, tfHabitus, tfVetve, tfPupeny, tfJehlice, tfKvety, tfSistice, tfKura, tfPuvod };
// A set of tTypyFotek: bit (1 << value).
using tTypyFotekSet = uint16_t;
enum tKresleniRostlin : uint8_t { kr_DleNastaveni, kr_Stinovane, kr_StareKresby, kr_3dModely, kr_NoveKresby, kr_Nezadano };
enum tZobrazeniOtvoruVPudorysu : uint8_t { zopAutomaticky, zopZobrazit, zopNezobrazit };
enum tSmerOteviraniDveri : uint8_t { sodDovnitr, sodVen };
enum tZpusobOteviraniDveri : uint8_t { zodZadne, zodOtocneDvereLeve, zodOtocneDverePrave, zodPosuvneDoleva, zodPosuvneDoprava };

// Converts national-grid coordinates to plan coordinates; false when it cannot.
using tPrevodSouradnicZJtskNaLokalni =
    std::function<bool(double VstupVodorovne, double VstupSvisle, double &VystupX, double &VystupY)>;

// Extra parameters of an element being created by a command.
struct tDalsiParametryPrvku {
    bool VlozitZeSchranky = false;   // the element comes from the clipboard
    std::shared_ptr<void> TmpObject;  // owned, e.g. a picture to be inserted
    double PuvodniSirkaMm = 0;        // size of TmpObject as it came, in millimetres
    double PuvodniVyskaMm = 0;
    bool NenastavovatSouradnice = false;  // do not place the element at the given coordinates

    void Init();
    // Frees TmpObject, then Init.
    void Clear();
};
using tDalsiParametryPrvkup = tDalsiParametryPrvku *;

// A text search over the elements.
struct tNajitTextData {
    QString HledanyText;
    QString HledanyTextPripraveny;
    bool RozlisovatMalaAVelka = false;
    bool HledatText = true;
    bool HledatInventarizacniKody = true;

    // Empty text, case-insensitive, both switches on; the prepared text stays as it was.
    void Init();
    void PripravNaHledani();
    // True when the prepared text occurs in the text; an empty prepared text matches nothing.
    bool VyhovujeHledani(const QString &text) const;
};

// The common base of the parameter objects of the axonometric and perspective views.
class tPar3D0Obj {
public:
    virtual ~tPar3D0Obj() = default;
};
