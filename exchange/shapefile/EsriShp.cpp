#include "exchange/shapefile/EsriShp.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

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

// The fixed block of a record must be in the file; a record cut before it ends the reading.
void CtiPevnyBlok(TStream &s, unsigned char *buf, int n) {
    if (s.Read(buf, n) < n) throw ExHortana(EsriChybaKonecSouboru());
}

[[noreturn]] void PoskozenyZaznam(int32_t poradi) {
    throw ExHortana(QStringLiteral("Záznam č. %1 souboru ESRI je poškozený: počty dílů a bodů "
                                   "nesouhlasí s délkou záznamu.")
                        .arg(poradi + 1));
}

// The arrays a record's counts announce must be in the stream before they are allocated: a
// content length in the header can claim far more than the file holds.
void OverZbytekProudu(TStream &s, int64_t bajtu) {
    if (bajtu > s.Size() - s.Position()) throw ExHortana(EsriChybaKonecSouboru());
}

// Reads an array the record holds; the file ending inside it is a cut record.
void CtiPole(TStream &s, void *cil, int64_t bajtu) {
    if (bajtu <= 0) return;
    if (s.Read(cil, bajtu) < bajtu) throw ExHortana(EsriChybaKonecSouboru());
}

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

void tEsriPoint::Get(TStream &s, int64_t) {
    unsigned char b[20];
    CtiPevnyBlok(s, b, 20);
    CoordX = LeD(b + 4);
    CoordY = LeD(b + 12);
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

int64_t tEsriPolygon::CtiZakladCasti(TStream &s, int64_t delka, std::vector<tEsriXYPoint> &xy) {
    unsigned char b[44];
    CtiPevnyBlok(s, b, 44);
    XMin = LeD(b + 4);
    YMin = LeD(b + 12);
    XMax = LeD(b + 20);
    YMax = LeD(b + 28);
    const int32_t parts = Le32(b + 36), points = Le32(b + 40);
    // The counts must fit into the record: a damaged count never sizes an array.
    const int64_t zbyva = delka - 44;
    if (parts < 0 || points < 0 || int64_t(parts) * 4 + int64_t(points) * 16 > zbyva) PoskozenyZaznam(fPoradiVSouboru);
    OverZbytekProudu(s, int64_t(parts) * 4 + int64_t(points) * 16);
    NumParts = parts;
    NumPoints = points;
    PartsStart.assign(size_t(parts), 0);
    CtiPole(s, PartsStart.data(), int64_t(parts) * 4);
    // A part starts where the previous one starts or later, and within the points: a start
    // out of order or out of range would index points that are not there.
    int32_t predchozi = 0;
    for (int32_t i = 0; i < parts; ++i) {
        int32_t z = i == 0 ? 0 : PartsStart[size_t(i)];
        z = std::clamp(z, predchozi, points);
        PartsStart[size_t(i)] = z;
        predchozi = z;
    }
    xy.resize(size_t(points));
    CtiPole(s, xy.data(), int64_t(points) * 16);
    return zbyva - int64_t(parts) * 4 - int64_t(points) * 16;
}

void tEsriPolygon::Get(TStream &s, int64_t delka) { CtiZakladCasti(s, delka, Points); }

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

void tEsriPolylineZ::Get(TStream &s, int64_t delka) {
    int64_t zbyva = CtiZakladCasti(s, delka, Points);
    const int64_t blok = 16 + int64_t(NumPoints) * 8;
    Zs.assign(size_t(NumPoints), 0.0);
    Ms.assign(size_t(NumPoints), 0.0);
    // The Z and M blocks are read only when the record holds them: many writers leave M out.
    if (zbyva >= blok) {
        unsigned char b[16];
        CtiPole(s, b, 16);
        ZMin = LeD(b);
        ZMax = LeD(b + 8);
        CtiPole(s, Zs.data(), int64_t(NumPoints) * 8);
        zbyva -= blok;
        if (zbyva >= blok) {
            CtiPole(s, b, 16);
            MMin = LeD(b);
            MMax = LeD(b + 8);
            CtiPole(s, Ms.data(), int64_t(NumPoints) * 8);
        }
    }
}

void tEsriPolylineZ::PoskytniBody(tEsriPoskytnuteBodyZaklad *cil, const tEsriZobrazeni &par) const {
    if (!cil) return;
    for (size_t i = 0; i < Points.size(); ++i) {
        double x, y, z;
        par.Matrix.Transformuj(Points[i].X, Points[i].Y, i < Zs.size() ? Zs[i] : 0.0, x, y, z);
        cil->PridejBodXYZ(x, y, z);
    }
}

void tEsriMultiPointZ::Get(TStream &s, int64_t delka) {
    unsigned char b[40];
    CtiPevnyBlok(s, b, 40);
    XMin = LeD(b + 4);
    YMin = LeD(b + 12);
    XMax = LeD(b + 20);
    YMax = LeD(b + 28);
    const int32_t points = Le32(b + 36);
    int64_t zbyva = delka - 40;
    if (points < 0 || int64_t(points) * 16 > zbyva) PoskozenyZaznam(fPoradiVSouboru);
    OverZbytekProudu(s, int64_t(points) * 16);
    NumPoints = points;
    std::vector<tEsriXYPoint> xy(static_cast<size_t>(points));
    CtiPole(s, xy.data(), int64_t(points) * 16);
    zbyva -= int64_t(points) * 16;
    std::vector<double> z(size_t(points), 0.0), m(size_t(points), 0.0);
    const int64_t blok = 16 + int64_t(points) * 8;
    if (zbyva >= blok) {
        unsigned char r[16];
        CtiPole(s, r, 16);
        ZMin = LeD(r);
        ZMax = LeD(r + 8);
        CtiPole(s, z.data(), int64_t(points) * 8);
        zbyva -= blok;
        if (zbyva >= blok) {
            CtiPole(s, r, 16);
            MMin = LeD(r);
            MMax = LeD(r + 8);
            CtiPole(s, m.data(), int64_t(points) * 8);
        }
    }
    Points.resize(size_t(points));
    for (size_t i = 0; i < Points.size(); ++i) Points[i] = {xy[i].X, xy[i].Y, z[i], m[i]};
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

void tEsriShp::NactiZeSouboru(const QString &aSoubor) {
    fNactenoZeSouboru = aSoubor;
    QFile f(aSoubor);
    if (!f.open(QIODevice::ReadOnly)) throw ExStream(QStringLiteral("Nelze otevřít soubor \"%1\".").arg(aSoubor));
    const qint64 velikost = f.size();
    // The whole file is read from memory: mapped where the system allows it.
    if (velikost > 0) {
        if (uchar *p = f.map(0, velikost)) {
            TReadOnlyMemoryStream s(p, velikost);
            Get(s);
            return;
        }
    }
    const QByteArray data = f.readAll();
    TReadOnlyMemoryStream s(data.constData(), data.size());
    Get(s);
}

void tEsriShp::Get(TStream &s) {
    fShapes.clear();
    fCaryCache.clear();
    fCaryCachePripravena = false;
    fCaryCachePocetCar = 0;

    unsigned char h[100];
    if (s.Read(h, 100) < 100) throw ExHortana(EsriChybaKonecSouboru());
    // The header's type stays the file's type, whatever the records hold.
    ShapeType = Le32(h + 32);
    double *ext[8] = {&XMin, &YMin, &XMax, &YMax, &ZMin, &ZMax, &MMin, &MMax};
    for (int i = 0; i < 8; ++i) *ext[i] = LeD(h + 36 + 8 * i);
    ExtremyVyplneny = true;
    fNeuplnost.clear();

    const int64_t velikost = s.Size();
    // The header gives the file's length in 16-bit words: a file shorter than that was cut,
    // even where it ends between two records.
    const int64_t udanaDelka = int64_t(uint32_t(Be32(h + 24))) * 2;
    if (udanaDelka > velikost - s.Position() + 100)
        fNeuplnost = QStringLiteral("soubor má %1 B, jeho hlavička udává %2 B.").arg(velikost - s.Position() + 100).arg(udanaDelka);
    int32_t n = 0;
    while (s.Position() < velikost) {
        const int64_t P = s.Position();
        unsigned char rh[8];
        if (s.Read(rh, 8) < 8) break;
        const int32_t L = Be32(rh + 4);
        // A negative content length would step back to this record or before it and read
        // the file for ever: the file is damaged there, and the reading ends with an error.
        if (L < 0)
            throw ExHortana(QStringLiteral("Záznam č. %1 souboru ESRI má zápornou délku (%2), čtení souboru "
                                           "bylo ukončeno.")
                                .arg(n + 1)
                                .arg(L));
        unsigned char tb[4];
        if (s.Read(tb, 4) < 4) break;
        s.Seek(-4, tSeekOrigin::soCurrent);
        std::unique_ptr<tEsriObject> tvar;
        switch (Le32(tb)) {
        case kEsriPoint: tvar = std::make_unique<tEsriPoint>(); break;
        case kEsriPolyLine: tvar = std::make_unique<tEsriPolyline>(); break;
        case kEsriPolygon: tvar = std::make_unique<tEsriPolygon>(); break;
        case kEsriPolyLineZ: tvar = std::make_unique<tEsriPolylineZ>(); break;
        case kEsriMultiPointZ: tvar = std::make_unique<tEsriMultiPointZ>(); break;
        default: break;
        }
        if (tvar) {
            tvar->fPoradiVSouboru = n;
            tvar->Get(s, int64_t(L) * 2);
            fShapes.push_back(std::move(tvar));
        }
        s.SetPosition(P + 8 + int64_t(L) * 2);
        ++n;
    }
}

void tEsriShp::SetShapes(int i, std::unique_ptr<tEsriObject> tvar) {
    fShapes[size_t(i)] = std::move(tvar);
    fCaryCachePripravena = false;
}

void tEsriShp::Pridej(std::unique_ptr<tEsriObject> aObject, bool aAktualizovatExtremy) {
    if (!aObject) return;
    double x1, x2, y1, y2;
    const bool maExtremy = aAktualizovatExtremy && aObject->DejExtremy(x1, x2, y1, y2);
    fShapes.push_back(std::move(aObject));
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
