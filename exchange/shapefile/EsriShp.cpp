#include "exchange/shapefile/EsriShp.h"

#include "core/MapovanySoubor.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "core/Stream.h"
#include "exchange/shapefile/EsriDbf.h"

namespace {

int32_t Le32(const unsigned char *p) {
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
int32_t Be32(const unsigned char *p) {
    return int32_t(uint32_t(p[3]) | uint32_t(p[2]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[0]) << 24);
}
double LeD(const unsigned char *p) {
    double d;
    std::memcpy(&d, p, 8);
    return d;
}

QString ZpravaPoskozenyZaznam(int32_t poradi) {
    return QStringLiteral("Záznam č. %1 souboru ESRI je poškozený: počty dílů a bodů "
                          "nesouhlasí s délkou záznamu.")
        .arg(poradi + 1);
}

// One record whose counts passed every check, as the walk over a file hands it on.
struct tZaznamShp {
    const unsigned char *obsah = nullptr;  // the record content from its shape type on
    int32_t typ = 0, poradi = 0;
    int32_t casti = 0, bodu = 0;  // parts and points of the part shapes and multipoints
    bool z = false, m = false;    // whether the Z and the M block are there
};

// Walks the records of a whole ".shp" held in memory (d, n bytes, header included) and hands
// every readable record of a known type to naZaznam. Every count is checked against the
// record's length and against the bytes left before anybody sizes anything by it. index holds
// the byte offsets of the records as the ".shx" beside the file gives them (empty without
// one): a damaged record is then skipped and the walk reads on at the next record's offset,
// as long as the index agrees with the walk about where the damaged record starts (an index
// left from another version of the file is not trusted) and leads forward. Returns the
// message of the first damage (empty when there was none); every record read is handed on.
template <class F>
QString ProjdiZaznamy(const unsigned char *d, int64_t n, int64_t udanaDelka, const std::vector<int64_t> &index,
                      F &&naZaznam) {
    int64_t P = 100;
    int32_t poradi = 0;
    QString prvniChyba;
    bool podleIndexu = false;
    // Notes the damage and moves on to the next record through the index; false: the reading
    // ends here.
    const auto poskozeni = [&](const QString &zprava) {
        if (prvniChyba.isEmpty()) prvniChyba = zprava;
        const size_t dalsi = size_t(poradi) + 1;
        if (dalsi >= index.size() || index[size_t(poradi)] != P) return false;
        const int64_t Q = index[dalsi];
        if (Q <= P || Q > n - 8) return false;
        P = Q;
        ++poradi;
        podleIndexu = true;
        return true;
    };
    const auto konec = [&] {
        if (prvniChyba.isEmpty()) return prvniChyba;
        // A file cut short says so by its own message; there is nothing after the cut to
        // read on from.
        if (!podleIndexu && prvniChyba == EsriChybaKonecSouboru()) return prvniChyba;
        return prvniChyba + (podleIndexu ? QStringLiteral(" Další záznamy byly načteny podle indexu \".shx\".")
                                         : QStringLiteral(" Čtení souboru bylo ukončeno."));
    };
    while (P < n) {
        if (n - P < 8) break;  // a record header cut off: the file ends there
        const int32_t L = Be32(d + P + 4);
        // A negative content length would step back to this record or before it and read
        // the file for ever: the file is damaged there.
        if (L < 0) {
            if (poskozeni(QStringLiteral("Záznam č. %1 souboru ESRI má zápornou délku (%2).").arg(poradi + 1).arg(L)))
                continue;
            break;
        }
        if (n - P < 12) break;  // the shape type cut off
        const unsigned char *obsah = d + P + 8;
        const int64_t delka = int64_t(L) * 2, vProudu = n - (P + 8);
        tZaznamShp z;
        z.obsah = obsah;
        z.typ = Le32(obsah);
        z.poradi = poradi;
        QString chyba;
        switch (z.typ) {
        case kEsriPoint:
            // The fixed block of a record must be in the file; a record cut before it ends
            // the reading.
            if (vProudu < 20) chyba = EsriChybaKonecSouboru();
            break;
        case kEsriPolyLine:
        case kEsriPolygon:
        case kEsriPolyLineZ: {
            if (vProudu < 44) {
                chyba = EsriChybaKonecSouboru();
                break;
            }
            z.casti = Le32(obsah + 36);
            z.bodu = Le32(obsah + 40);
            // The counts must fit into the record: a damaged count never sizes an array.
            int64_t zbyva = delka - 44;
            const int64_t pole = int64_t(z.casti) * 4 + int64_t(z.bodu) * 16;
            if (z.casti < 0 || z.bodu < 0 || pole > zbyva) {
                chyba = ZpravaPoskozenyZaznam(poradi);
                break;
            }
            // The arrays must be in the file too: a content length in the header can claim
            // far more than the file holds.
            int64_t zbyvaProudu = vProudu - 44;
            if (pole > zbyvaProudu) {
                chyba = EsriChybaKonecSouboru();
                break;
            }
            if (z.typ == kEsriPolyLineZ) {
                zbyva -= pole;
                zbyvaProudu -= pole;
                // The Z and M blocks are read only when the record holds them: many writers
                // leave M out.
                const int64_t blok = 16 + int64_t(z.bodu) * 8;
                if (zbyva >= blok) {
                    if (blok > zbyvaProudu) {
                        chyba = EsriChybaKonecSouboru();
                        break;
                    }
                    z.z = true;
                    zbyva -= blok;
                    zbyvaProudu -= blok;
                    if (zbyva >= blok) {
                        if (blok > zbyvaProudu) {
                            chyba = EsriChybaKonecSouboru();
                            break;
                        }
                        z.m = true;
                    }
                }
            }
            break;
        }
        case kEsriMultiPointZ: {
            if (vProudu < 40) {
                chyba = EsriChybaKonecSouboru();
                break;
            }
            z.bodu = Le32(obsah + 36);
            int64_t zbyva = delka - 40;
            if (z.bodu < 0 || int64_t(z.bodu) * 16 > zbyva) {
                chyba = ZpravaPoskozenyZaznam(poradi);
                break;
            }
            int64_t zbyvaProudu = vProudu - 40;
            if (int64_t(z.bodu) * 16 > zbyvaProudu) {
                chyba = EsriChybaKonecSouboru();
                break;
            }
            zbyva -= int64_t(z.bodu) * 16;
            zbyvaProudu -= int64_t(z.bodu) * 16;
            const int64_t blok = 16 + int64_t(z.bodu) * 8;
            if (zbyva >= blok) {
                if (blok > zbyvaProudu) {
                    chyba = EsriChybaKonecSouboru();
                    break;
                }
                z.z = true;
                zbyva -= blok;
                zbyvaProudu -= blok;
                if (zbyva >= blok) {
                    if (blok > zbyvaProudu) {
                        chyba = EsriChybaKonecSouboru();
                        break;
                    }
                    z.m = true;
                }
            }
            break;
        }
        default: break;
        }
        if (!chyba.isEmpty()) {
            if (poskozeni(chyba)) continue;
            break;
        }
        // Records of other types are handed on too (with no counts): they make no shape, but
        // the reader tells which types the file holds that it does not draw.
        naZaznam(z);
        // A record that claims more than the file holds, and more than the header says the
        // file should hold, is damaged (a cut file is told by its header's length): what of
        // it could be read stays, and the damage is named.
        if (delka > vProudu && P + 8 + delka > std::max(udanaDelka, n)) {
            if (poskozeni(QStringLiteral("Záznam č. %1 souboru ESRI je poškozený: udává délku %2 B, do konce souboru "
                                         "zbývá jen %3 B.")
                              .arg(poradi + 1)
                              .arg(delka)
                              .arg(vProudu)))
                continue;
            break;
        }
        P += 8 + delka;
        ++poradi;
    }
    return konec();
}

// The record offsets in bytes that the ".shx" beside a ".shp" gives; empty when there is no
// readable index. Its size bounds the count, and no offset is trusted here: the walk checks
// each against the ".shp" it reads.
std::vector<int64_t> NactiIndexShx(const QString &shpSoubor, int64_t velikostShp) {
    const QFileInfo fi(shpSoubor);
    const QString zaklad = fi.path() + u'/' + fi.completeBaseName();
    QFile f(zaklad + QStringLiteral(".shx"));
    if (!f.exists()) f.setFileName(zaklad + QStringLiteral(".SHX"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Every record of the ".shp" takes at least its 8-byte header, as its entry in the index
    // does: an index longer than the ".shp" itself names records that cannot be there, and no
    // more of it is read.
    const QByteArray data = f.read(std::max<int64_t>(velikostShp, 100));
    const auto *d = reinterpret_cast<const unsigned char *>(data.constData());
    if (data.size() < 100 || Be32(d) != 9994) return {};
    const qsizetype pocet = (data.size() - 100) / 8;
    std::vector<int64_t> r;
    r.reserve(size_t(pocet));
    for (qsizetype i = 0; i < pocet; ++i) r.push_back(int64_t(uint32_t(Be32(d + 100 + 8 * i))) * 2);
    return r;
}

// Blocks from this size on are mapped on their own, with huge pages where the system offers
// them: touching tens of megabytes of fresh memory page by page cost the first read of a large
// file in a fresh process several times what the copying itself does (a page walk per 4 kB).
constexpr size_t kVelkyBlokShp = size_t(2) << 20;

void *AlokujBlokShp(size_t bajtu) {
#if defined(__linux__)
    if (bajtu >= kVelkyBlokShp) {
        void *p = mmap(nullptr, bajtu, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
        madvise(p, bajtu, MADV_HUGEPAGE);
#endif
        return p;
    }
#endif
    void *p = std::malloc(bajtu);
    if (!p) throw std::bad_alloc();
    return p;
}

void UvolniBlokShp(void *p, size_t bajtu) {
    if (!p) return;
#if defined(__linux__)
    if (bajtu >= kVelkyBlokShp) {
        munmap(p, bajtu);
        return;
    }
#endif
    std::free(p);
}

// Raw room for n items that the reader fills completely (no zeroing first), freed with the
// blocks. Counts come from records already checked against the file's bytes.
template <class T>
class tSurovyBlok {
public:
    tSurovyBlok() = default;
    tSurovyBlok(const tSurovyBlok &) = delete;
    tSurovyBlok &operator=(const tSurovyBlok &) = delete;
    ~tSurovyBlok() { UvolniBlokShp(fData, fBajtu); }
    T *Rezervuj(size_t n) {
        if (n == 0) return nullptr;
        fBajtu = n * sizeof(T);
        fData = static_cast<T *>(AlokujBlokShp(fBajtu));
        return fData;
    }

private:
    T *fData = nullptr;
    size_t fBajtu = 0;
};

// Shapes of one class built in place in one block, destroyed with it.
template <class T>
class tBlokTvaru {
public:
    tBlokTvaru() = default;
    tBlokTvaru(const tBlokTvaru &) = delete;
    tBlokTvaru &operator=(const tBlokTvaru &) = delete;
    ~tBlokTvaru() {
        for (size_t i = 0; i < fPocet; ++i) fData[i].~T();
        UvolniBlokShp(fData, fKapacita * sizeof(T));
    }
    void Rezervuj(size_t n) {
        if (n == 0) return;
        fData = static_cast<T *>(AlokujBlokShp(n * sizeof(T)));
        fKapacita = n;
    }
    T *Novy() {
        if (fPocet >= fKapacita) throw std::logic_error("shape block overrun");
        T *t = new (fData + fPocet) T();
        ++fPocet;
        return t;
    }

private:
    T *fData = nullptr;
    size_t fPocet = 0, fKapacita = 0;
};

}  // namespace

QString EsriChybaKonecSouboru() {
    return QStringLiteral("Během načítání dat z formátu ESRI bylo nečekaně dosaženo konce souboru.");
}

QString EsriTypTvaruText(int32_t typ) {
    QString nazev;
    switch (typ) {
    case kEsriNull: nazev = QStringLiteral("nic - Null Shape"); break;
    case kEsriPoint: nazev = QStringLiteral("bod - Point"); break;
    case kEsriPolyLine: nazev = QStringLiteral("čára - PolyLine"); break;
    case kEsriPolygon: nazev = QStringLiteral("polygon - Polygon"); break;
    case kEsriPolyLineZ: nazev = QStringLiteral("čára s výškou a daty - PolyLineZ"); break;
    case kEsriMultiPointZ: nazev = QStringLiteral("body s výškou a daty - MultiPointZ"); break;
    default: nazev = QStringLiteral("neznámý typ - Unknown"); break;
    }
    return nazev + QStringLiteral(" (") + QString::number(typ) + u')';
}

QString EsriNazevNezobrazenehoTypu(int32_t typ) {
    const char *nazev = nullptr;
    switch (typ) {
    case 8: nazev = "MultiPoint"; break;
    case 11: nazev = "PointZ"; break;
    case 15: nazev = "PolygonZ"; break;
    case 21: nazev = "PointM"; break;
    case 23: nazev = "PolyLineM"; break;
    case 25: nazev = "PolygonM"; break;
    case 28: nazev = "MultiPointM"; break;
    case 31: nazev = "MultiPatch"; break;
    default: return EsriTypTvaruText(typ);  // "neznámý typ - Unknown (n)", as the type field says it
    }
    return QStringLiteral("%1 (%2)").arg(QLatin1String(nazev)).arg(typ);
}

bool EsriTypSeZobrazuje(int32_t typ) {
    switch (typ) {
    case kEsriNull:
    case kEsriPoint:
    case kEsriPolyLine:
    case kEsriPolygon:
    case kEsriPolyLineZ:
    case kEsriMultiPointZ: return true;
    default: return false;
    }
}

// ---- matrices -----------------------------------------------------------------------------

tEsriMatrix tEsriMatrix::Posun(double x, double y, double z) {
    tEsriMatrix r;
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

tEsriMatrix tEsriMatrix::Rotace(double t) {
    tEsriMatrix r;
    const double c = std::cos(t), s = std::sin(t);
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

tEsriMatrix tEsriMatrix::operator*(const tEsriMatrix &b) const {
    tEsriMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            long double v = 0;
            for (int k = 0; k < 4; ++k) v += (long double)m[i][k] * b.m[k][j];
            r.m[i][j] = double(v);
        }
    return r;
}

bool operator==(const tEsriMatrix &a, const tEsriMatrix &b) {
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

// ---- receivers ----------------------------------------------------------------------------

void tEsriPoskytnuteBodyZaklad::PridejBodXYZ(double aX, double aY, double aZ) {
    auto b = std::make_unique<tEsriPoskytnutyBod>();
    b->X = aX;
    b->Y = aY;
    b->Z = aZ;
    PridejBod(std::move(b));
}

// ---- shapes -------------------------------------------------------------------------------

void tEsriObject::PridejPolozkuTabulkyProExport(const QString &nazev, const QVariant &hodnota) {
    if (!fPolozkyTabulkyProExport) fPolozkyTabulkyProExport = std::make_unique<QHash<QString, QVariant>>();
    fPolozkyTabulkyProExport->insert(nazev, hodnota);
}

tEsriBodXY tEsriPoint::DejBodCary(int32_t cara, int32_t poradi) const {
    if (cara == 0 && poradi == 0) return {CoordX, CoordY};
    return {};
}

bool tEsriPoint::DejExtremy(double &minX, double &maxX, double &minY, double &maxY) const {
    minX = maxX = CoordX;
    minY = maxY = CoordY;
    return true;
}

int32_t tEsriPolygon::DejPocetCar() const { return std::clamp(NumParts, 0, kEsriNejvicCar); }

int32_t tEsriPolygon::KonecCasti(int32_t cara) const {
    if (cara >= 0 && cara <= NumParts - 2) return PartsStart[size_t(cara) + 1] - 1;
    return NumPoints - 1;
}

int32_t tEsriPolygon::DejPocetBodu(int32_t cara) const {
    if (cara < 0 || cara >= NumParts) return 0;
    return std::max(KonecCasti(cara) - ZacatekCasti(cara) + 1, 0);
}

tEsriBodXY tEsriPolygon::DejBodCary(int32_t cara, int32_t poradi) const {
    if (cara < 0 || cara >= NumParts || poradi < 0) return {};
    const int64_t i = int64_t(ZacatekCasti(cara)) + poradi;
    if (i >= int64_t(Points.size())) return {};
    return {Points[size_t(i)].X, Points[size_t(i)].Y};
}

bool tEsriPolygon::DejExtremy(double &minX, double &maxX, double &minY, double &maxY) const {
    minX = XMin;
    maxX = XMax;
    minY = YMin;
    maxY = YMax;
    return true;
}

void tEsriPolylineZ::PoskytniBody(tEsriPoskytnuteBodyZaklad *cil, const tEsriZobrazeni &par) const {
    if (!cil) return;
    for (size_t i = 0; i < Points.size(); ++i) {
        double x, y, z;
        par.Matrix.Transformuj(Points[i].X, Points[i].Y, i < Zs.size() ? Zs[i] : 0.0, x, y, z);
        cil->PridejBodXYZ(x, y, z);
    }
}

tEsriBodXY tEsriMultiPointZ::DejBodCary(int32_t cara, int32_t poradi) const {
    if (cara == 0 && poradi >= 0 && poradi < int32_t(Points.size())) return {Points[size_t(poradi)].X, Points[size_t(poradi)].Y};
    return {};
}

bool tEsriMultiPointZ::DejExtremy(double &minX, double &maxX, double &minY, double &maxY) const {
    minX = XMin;
    maxX = XMax;
    minY = YMin;
    maxY = YMax;
    return true;
}

// ---- the shapefile ------------------------------------------------------------------------

tEsriShp::tEsriShp(tEsriExport *aEsriExport) : fEsriExport(aEsriExport) {
    if (aEsriExport) fDbfKodovani = kDbfKodovaniBezDiakritiky;
}

tEsriShp::~tEsriShp() = default;

struct tEsriShp::tBlokyCteni {
    tBlokTvaru<tEsriPoint> body;
    tBlokTvaru<tEsriPolygon> polygony;
    tBlokTvaru<tEsriPolyline> linie;
    tBlokTvaru<tEsriPolylineZ> linieZ;
    tBlokTvaru<tEsriMultiPointZ> multibody;
    tSurovyBlok<int32_t> casti;
    tSurovyBlok<tEsriXYPoint> xy;
    tSurovyBlok<double> zm;
    tSurovyBlok<tEsriXYZMPoint> xyzm;
};

void tEsriShp::NactiZeSouboru(const QString &aSoubor) {
    fNactenoZeSouboru = aSoubor;
    // The whole file is read from memory, mapped; another program shortening it meanwhile is
    // noticed, not fatal.
    const tMapovanySoubor mapa(aSoubor);
    const std::vector<int64_t> index = NactiIndexShx(aSoubor, mapa.Size());
    CtiZPameti(mapa.Data(), mapa.Size(), index);
    if (mapa.Zkracen()) {
        // Read past the file's new end as zeros: none of it is kept.
        fShapes.clear();
        fPridaneTvary.clear();
        fNezobrazeneTypy.clear();
        fNeuplnost.clear();
        fCteni.reset();
        fCaryCache.clear();
        fCaryCachePripravena = false;
        fCaryCachePocetCar = 0;
        throw ExHortana(QStringLiteral("Soubor %1 změnil jiný program během načítání (byl zkrácen), podklad nebyl načten.")
                            .arg(aSoubor));
    }
}

void tEsriShp::Get(TStream &s) {
    const int64_t n = std::max<int64_t>(s.Size() - s.Position(), 0);
    if (const unsigned char *p = s.PohledVPameti(n)) {
        CtiZPameti(p, n);
        return;
    }
    QByteArray data(qsizetype(n), Qt::Uninitialized);
    const int64_t precteno = s.Read(data.data(), n);
    CtiZPameti(reinterpret_cast<const unsigned char *>(data.constData()), std::max<int64_t>(precteno, 0));
}

void tEsriShp::CtiZPameti(const unsigned char *d, int64_t n, const std::vector<int64_t> &index) {
    fNezobrazeneTypy.clear();
    fNeuplnost.clear();
    fShapes.clear();
    fPridaneTvary.clear();
    fCteni.reset();
    fCaryCache.clear();
    fCaryCachePripravena = false;
    fCaryCachePocetCar = 0;

    if (n < 100) throw ExHortana(EsriChybaKonecSouboru());
    // The header's type stays the file's type, whatever the records hold.
    ShapeType = Le32(d + 32);
    double *ext[8] = {&XMin, &YMin, &XMax, &YMax, &ZMin, &ZMax, &MMin, &MMax};
    for (int i = 0; i < 8; ++i) *ext[i] = LeD(d + 36 + 8 * i);
    ExtremyVyplneny = true;
    // The header gives the file's length in 16-bit words: a file shorter than that was cut,
    // even where it ends between two records.
    const int64_t udanaDelka = int64_t(uint32_t(Be32(d + 24))) * 2;
    if (udanaDelka > n) fNeuplnost = QStringLiteral("soubor má %1 B, jeho hlavička udává %2 B.").arg(n).arg(udanaDelka);

    // The types that make no shape, counted by the first walk below.
    const auto pocitejNezobrazeny = [this](int32_t typ) {
        if (EsriTypSeZobrazuje(typ)) return;
        for (auto &t : fNezobrazeneTypy)
            if (t.first == typ) {
                ++t.second;
                return;
            }
        fNezobrazeneTypy.emplace_back(typ, 1);
    };
    // The header's type comes first, also when no record holds it.
    if (!EsriTypSeZobrazuje(ShapeType)) fNezobrazeneTypy.emplace_back(ShapeType, 0);

    // First the counts of the checked records, so that every block is allocated once and
    // exactly; then the shapes themselves, built in their blocks with views into the arrays.
    size_t tvaru[5] = {}, zaznamu = 0, casti = 0, xy = 0, zm = 0, xyzm = 0;
    ProjdiZaznamy(d, n, udanaDelka, index, [&](const tZaznamShp &z) {
        pocitejNezobrazeny(z.typ);
        if (!EsriTypSeZobrazuje(z.typ) || z.typ == kEsriNull) return;
        ++zaznamu;
        switch (z.typ) {
        case kEsriPoint: ++tvaru[0]; break;
        case kEsriPolygon: ++tvaru[1]; break;
        case kEsriPolyLine: ++tvaru[2]; break;
        case kEsriPolyLineZ:
            ++tvaru[3];
            zm += 2 * size_t(z.bodu);
            break;
        case kEsriMultiPointZ:
            ++tvaru[4];
            xyzm += size_t(z.bodu);
            break;
        default: break;
        }
        if (z.typ != kEsriPoint && z.typ != kEsriMultiPointZ) {
            casti += size_t(z.casti);
            xy += size_t(z.bodu);
        }
    });
    auto bloky = std::make_unique<tBlokyCteni>();
    bloky->body.Rezervuj(tvaru[0]);
    bloky->polygony.Rezervuj(tvaru[1]);
    bloky->linie.Rezervuj(tvaru[2]);
    bloky->linieZ.Rezervuj(tvaru[3]);
    bloky->multibody.Rezervuj(tvaru[4]);
    int32_t *dalsiCast = bloky->casti.Rezervuj(casti);
    tEsriXYPoint *dalsiXY = bloky->xy.Rezervuj(xy);
    double *dalsiZM = bloky->zm.Rezervuj(zm);
    tEsriXYZMPoint *dalsiXYZM = bloky->xyzm.Rezervuj(xyzm);
    fShapes.reserve(zaznamu);

    const auto nactiCasti = [&](tEsriPolygon &p, const tZaznamShp &z) {
        const unsigned char *o = z.obsah;
        p.XMin = LeD(o + 4);
        p.YMin = LeD(o + 12);
        p.XMax = LeD(o + 20);
        p.YMax = LeD(o + 28);
        p.NumParts = z.casti;
        p.NumPoints = z.bodu;
        int32_t *c = dalsiCast;
        if (z.casti) std::memcpy(c, o + 44, size_t(z.casti) * 4);
        // A part starts where the previous one starts or later, and within the points: a
        // start out of order or out of range would index points that are not there.
        int32_t predchozi = 0;
        for (int32_t i = 0; i < z.casti; ++i) {
            const int32_t zacatek = std::clamp(i == 0 ? 0 : c[i], predchozi, z.bodu);
            c[i] = zacatek;
            predchozi = zacatek;
        }
        p.PartsStart.NastavPohled(c, size_t(z.casti));
        dalsiCast += z.casti;
        if (z.bodu) std::memcpy(static_cast<void *>(dalsiXY), o + 44 + size_t(z.casti) * 4, size_t(z.bodu) * 16);
        p.Points.NastavPohled(dalsiXY, size_t(z.bodu));
        dalsiXY += z.bodu;
        return o + 44 + size_t(z.casti) * 4 + size_t(z.bodu) * 16;
    };
    // Z or M values of n points after their 16-byte range, or zeros where the record has none.
    const auto nactiHodnoty = [&](tEsriPole<double> &cil, const unsigned char *o, bool je, int32_t bodu, double &min,
                                  double &max) {
        if (je) {
            min = LeD(o);
            max = LeD(o + 8);
            if (bodu) std::memcpy(dalsiZM, o + 16, size_t(bodu) * 8);
        } else if (bodu) {
            std::fill(dalsiZM, dalsiZM + bodu, 0.0);
        }
        cil.NastavPohled(dalsiZM, size_t(bodu));
        dalsiZM += bodu;
    };
    const QString chyba = ProjdiZaznamy(d, n, udanaDelka, index, [&](const tZaznamShp &z) {
        const unsigned char *o = z.obsah;
        tEsriObject *tvar = nullptr;
        switch (z.typ) {
        case kEsriPoint: {
            tEsriPoint *b = bloky->body.Novy();
            b->CoordX = LeD(o + 4);
            b->CoordY = LeD(o + 12);
            tvar = b;
            break;
        }
        case kEsriPolygon: {
            tEsriPolygon *p = bloky->polygony.Novy();
            nactiCasti(*p, z);
            tvar = p;
            break;
        }
        case kEsriPolyLine: {
            tEsriPolyline *p = bloky->linie.Novy();
            nactiCasti(*p, z);
            tvar = p;
            break;
        }
        case kEsriPolyLineZ: {
            tEsriPolylineZ *p = bloky->linieZ.Novy();
            const unsigned char *dal = nactiCasti(*p, z);
            nactiHodnoty(p->Zs, dal, z.z, z.bodu, p->ZMin, p->ZMax);
            nactiHodnoty(p->Ms, dal + 16 + size_t(z.bodu) * 8, z.m, z.bodu, p->MMin, p->MMax);
            tvar = p;
            break;
        }
        case kEsriMultiPointZ: {
            tEsriMultiPointZ *m = bloky->multibody.Novy();
            m->XMin = LeD(o + 4);
            m->YMin = LeD(o + 12);
            m->XMax = LeD(o + 20);
            m->YMax = LeD(o + 28);
            m->NumPoints = z.bodu;
            const unsigned char *xyp = o + 40, *zp = xyp + size_t(z.bodu) * 16, *mp = zp + 16 + size_t(z.bodu) * 8;
            if (z.z) {
                m->ZMin = LeD(zp);
                m->ZMax = LeD(zp + 8);
            }
            if (z.m) {
                m->MMin = LeD(mp);
                m->MMax = LeD(mp + 8);
            }
            for (int32_t i = 0; i < z.bodu; ++i)
                dalsiXYZM[i] = {LeD(xyp + 16 * i), LeD(xyp + 16 * i + 8), z.z ? LeD(zp + 16 + 8 * i) : 0.0,
                                z.m ? LeD(mp + 16 + 8 * i) : 0.0};
            m->Points.NastavPohled(dalsiXYZM, size_t(z.bodu));
            dalsiXYZM += z.bodu;
            tvar = m;
            break;
        }
        default: return;
        }
        tvar->fPoradiVSouboru = z.poradi;
        fShapes.push_back(tvar);
    });
    fCteni = std::move(bloky);
    // A header type that no record holds hides nothing once shapes were drawn from the
    // records: only an empty file is told by its header's type.
    if (!fShapes.empty())
        std::erase_if(fNezobrazeneTypy, [](const auto &t) { return t.second == 0; });
    // The shapes before the damage stay, and the damage is reported.
    if (!chyba.isEmpty()) throw ExHortana(chyba);
}

QString tEsriShp::ZpravaONezobrazenychTypech(const QString &aSoubor) const {
    if (fNezobrazeneTypy.empty()) return {};
    QStringList typy;
    for (const auto &t : fNezobrazeneTypy)
        typy << (t.second > 0 ? QStringLiteral("%1, záznamů: %2").arg(EsriNazevNezobrazenehoTypu(t.first)).arg(t.second)
                              : EsriNazevNezobrazenehoTypu(t.first));
    return QStringLiteral("Soubor ESRI \"%1\" obsahuje tvary typu, který program nezobrazuje: %2. Tyto tvary se "
                          "v podkladu neukážou.")
        .arg(aSoubor, typy.join(QStringLiteral("; ")));
}

QString tEsriShp::NeuplnostDbf() const {
    if (fNactenoZeSouboru.isEmpty()) return {};
    return EsriNeuplnostDbf(fNactenoZeSouboru);
}

void tEsriShp::SetShapes(int i, std::unique_ptr<tEsriObject> tvar) {
    tEsriObject *stary = fShapes[size_t(i)];
    fShapes[size_t(i)] = tvar.get();
    if (tvar) fPridaneTvary.push_back(std::move(tvar));
    // A replaced shape that was added one by one goes; one read from a file stays in its block.
    auto it = std::find_if(fPridaneTvary.begin(), fPridaneTvary.end(), [stary](const auto &t) { return t.get() == stary; });
    if (it != fPridaneTvary.end()) fPridaneTvary.erase(it);
    fCaryCachePripravena = false;
}

void tEsriShp::Pridej(std::unique_ptr<tEsriObject> aObject, bool aAktualizovatExtremy) {
    if (!aObject) return;
    double x1, x2, y1, y2;
    const bool maExtremy = aAktualizovatExtremy && aObject->DejExtremy(x1, x2, y1, y2);
    fShapes.push_back(aObject.get());
    fPridaneTvary.push_back(std::move(aObject));
    fCaryCachePripravena = false;
    if (maExtremy) AktualizujExtremy(x1, x2, y1, y2);
}

void tEsriShp::AktualizujExtremy(double aMinX, double aMaxX, double aMinY, double aMaxY) {
    if (!ExtremyVyplneny) {
        XMin = aMinX;
        XMax = aMaxX;
        YMin = aMinY;
        YMax = aMaxY;
        ExtremyVyplneny = true;
        return;
    }
    XMin = std::min(XMin, aMinX);
    YMin = std::min(YMin, aMinY);
    XMax = std::max(XMax, aMaxX);
    YMax = std::max(YMax, aMaxY);
}

void tEsriShp::PripravCaryCache() {
    if (fCaryCachePripravena) return;
    fCaryCache.resize(fShapes.size());
    int64_t soucet = 0;
    for (size_t i = 0; i < fShapes.size(); ++i) {
        fCaryCache[i] = int32_t(std::min<int64_t>(soucet, INT32_MAX));
        soucet += fShapes[i]->DejPocetCar();
    }
    fCaryCachePocetCar = int32_t(std::min<int64_t>(soucet, INT32_MAX));
    fCaryCachePripravena = true;
}

int32_t tEsriShp::DejPocetCar() {
    PripravCaryCache();
    return std::clamp(fCaryCachePocetCar, 0, kEsriNejvicCar);
}

int tEsriShp::NajdiTvarCary(int32_t cara, int32_t &prvniCara) {
    PripravCaryCache();
    prvniCara = 0;
    if (cara < 0 || cara >= fCaryCachePocetCar || fCaryCache.empty()) return -1;
    // The last shape whose first line is not above the line: shapes without lines share the
    // first line number of the next one, and the last of them is the one that holds it.
    auto it = std::upper_bound(fCaryCache.begin(), fCaryCache.end(), cara);
    if (it == fCaryCache.begin()) return -1;
    const int i = int(it - fCaryCache.begin()) - 1;
    prvniCara = fCaryCache[size_t(i)];
    return i;
}

int32_t tEsriShp::DejPocetBodu(int32_t cara) {
    int32_t prvni;
    const int i = NajdiTvarCary(cara, prvni);
    if (i < 0) return 0;
    return fShapes[size_t(i)]->DejPocetBodu(cara - prvni);
}

int32_t tEsriShp::DejTypCary(int32_t cara) {
    int32_t prvni;
    const int i = NajdiTvarCary(cara, prvni);
    if (i < 0) return 2048;
    return fShapes[size_t(i)]->DejTypCary(cara - prvni);
}

tBodCary tEsriShp::DejBodCary(double posunX, double posunY, double posunZ, double rotace, int32_t cara,
                              int32_t poradi) {
    int32_t prvni;
    const int i = NajdiTvarCary(cara, prvni);
    if (i < 0) return {};
    PrepareMatrix(posunX, posunY, posunZ, rotace);
    const tEsriBodXY b = fShapes[size_t(i)]->DejBodCary(cara - prvni, poradi);
    const tBod p = fMatrix.Bod(b.X, b.Y);
    tBodCary r;
    r.v.xx = p.xx;
    r.v.yy = p.yy;
    return r;
}

bool tEsriShp::ProImportPoskytujeBody() const {
    return std::any_of(fShapes.begin(), fShapes.end(), [](const auto &t) { return t->ProImportPoskytujeBody(); });
}

bool tEsriShp::ProImportPoskytujeUsecky() const {
    return std::any_of(fShapes.begin(), fShapes.end(), [](const auto &t) { return t->ProImportPoskytujeUsecky(); });
}

void tEsriShp::PoskytniBody(tEsriPoskytnuteBodyZaklad *aCil, const tEsriZobrazeni &aParametryZobrazeni) const {
    for (const auto &t : fShapes) t->PoskytniBody(aCil, aParametryZobrazeni);
}

bool tEsriShp::OtevriDbf() {
    if (fDbf) return true;
    if (fDbfChybaPriOtevirani) return false;
    if (!fNactenoZeSouboru.isEmpty()) {
        const QFileInfo fi(fNactenoZeSouboru);
        QString cesta = fi.path() + u'/' + fi.completeBaseName() + QStringLiteral(".dbf");
        // Tables written on other systems may carry the upper-case extension.
        if (!QFileInfo::exists(cesta)) {
            const QString velka = fi.path() + u'/' + fi.completeBaseName() + QStringLiteral(".DBF");
            if (QFileInfo::exists(velka)) cesta = velka;
        }
        fDbf = tEsriDbf::Otevri(cesta);
    }
    if (!fDbf) fDbfChybaPriOtevirani = true;
    return bool(fDbf);
}

void tEsriShp::DejDoplnujiciInformace(int32_t cara, int32_t, QStringList &cil) {
    cil.clear();
    int32_t prvni;
    const int i = NajdiTvarCary(cara, prvni);
    if (i < 0) return;
    const int32_t zaznam = fShapes[size_t(i)]->fPoradiVSouboru;
    if (zaznam < 0) return;
    if (!OtevriDbf()) return;
    if (zaznam >= fDbf->PocetZaznamu()) return;
    const int pole = fDbf->PocetPoli();
    for (int p = 0; p < pole; ++p) {
        if (fDbf->JeNull(zaznam, p)) continue;
        const QString text = EsriText::Dekoduj(fDbf->Hodnota(zaznam, p), fDbfKodovani);
        if (text.isEmpty()) continue;
        cil << fDbf->NazevPole(p, fDbfKodovani) + u'\t' + text;
    }
}

// ---- export set ---------------------------------------------------------------------------

tEsriShp *tEsriExport::DejShp(const QString &aKlic, bool aSmiZalozit) {
    for (auto &p : fShapefily)
        if (p.first == aKlic) return p.second.get();
    if (!aSmiZalozit) return nullptr;
    auto shp = std::make_unique<tEsriShp>(this);
    tEsriShp *r = shp.get();
    fShapefily.emplace_back(aKlic, std::move(shp));
    return r;
}

QStringList tEsriExport::Klice() const {
    QStringList l;
    for (const auto &p : fShapefily) l << p.first;
    return l;
}
