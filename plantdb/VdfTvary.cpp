/*
 * Turns chunked picture files of trees into flat shapes that OpenGL can draw at the size of a
 * given plant. Loading fills a shape's fields, checks its polygons, expands the band widths and
 * then tessellates, in that order, because the conversion reads both the widths and the colour
 * codes. The GLU callbacks append to one byte stream, a 4-byte head per primitive and 9 bytes per
 * vertex, and the drawing code walks the same layout. Each drawing also writes its colour table
 * and band widths into the shape, so these hold the values of the last drawing.
 */
#include "plantdb/VdfTvary.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cmath>
#include <deque>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/GlCanvas.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "plantdb/KresbySoubory.h"
#include "plantdb/ProfilKoruny.h"

namespace {

QString ZpravaPoskozeni(const QString &n) {
    return QStringLiteral("Soubor s tvarem dřeviny %1 je zřejmě poškozen.").arg(n);
}

// Reads a record of fixed size from a body of any length: a longer body is cut, a shorter
// one leaves the rest of the record zero.
template <typename T>
void CtiTolerantne(KresbySoubory::tCtecka &c, int delka, T &zaznam) {
    // A 20-byte body for a 16-byte record gives n = 16 and skips 4; a 10-byte body gives n = 10
    // and skips nothing. The bytes are copied raw, so T must be a packed plain record.
    zaznam = T{};
    const int n = std::min<int>(delka, int(sizeof(T)));
    c.Cti(&zaznam, n);
    c.Preskoc(delka - n);
}

// The tessellator's state during one conversion: the shape, its polygon's colour code, the
// start of the record being written and the vertices the tessellator made up.
struct tPrevod {
    tVDFtvar *tvar = nullptr;
    uint8_t kod = 0;
    qsizetype zacatekZaznamu = 0;
    int pocetVrcholu = 0;
    // A deque, because push_back leaves earlier elements where they are: the tessellator holds
    // pointers into them until its polygon ends.
    std::deque<std::array<double, 3>> pomocne;
};

void ZapisBajty(QByteArray &kam, const void *co, int n) { kam.append(static_cast<const char *>(co), n); }

// The vertex count is not known yet, so a zero holds its place until PrevodKonec fills it in. The
// start is kept as an offset, since glData may move as it grows.
void GLAPIENTRY PrevodZacatek(GLenum typ, void *data) {
    auto *p = static_cast<tPrevod *>(data);
    p->zacatekZaznamu = p->tvar->glData.size();
    p->pocetVrcholu = 0;
    const uint8_t t = uint8_t(typ);
    const uint16_t nula = 0;
    ZapisBajty(p->tvar->glData, &t, 1);
    ZapisBajty(p->tvar->glData, &nula, 2);
    ZapisBajty(p->tvar->glData, &p->kod, 1);
}

// Stores picture coordinates for now, with band 0 as a filler; PrevodKonec rewrites all 9 bytes in
// place.
void GLAPIENTRY PrevodVrchol(void *vrchol, void *data) {
    auto *p = static_cast<tPrevod *>(data);
    const double *v = static_cast<const double *>(vrchol);
    const uint8_t pas = 0;
    const float x = float(v[0]), y = float(v[1]);
    ZapisBajty(p->tvar->glData, &pas, 1);
    ZapisBajty(p->tvar->glData, &x, 4);
    ZapisBajty(p->tvar->glData, &y, 4);
    ++p->pocetVrcholu;
}

void GLAPIENTRY PrevodKonec(void *data) {
    auto *p = static_cast<tPrevod *>(data);
    tVDFtvar &t = *p->tvar;
    const uint16_t n = uint16_t(p->pocetVrcholu);
    // The pointer is taken only now that the primitive's last append is done.
    char *d = t.glData.data() + p->zacatekZaznamu;
    std::memcpy(d + 1, &n, 2);
    const bool kmen = t.JeKodKmene(p->kod);
    const int y1 = t.koruna.y1, y2 = t.koruna.y2;
    for (int i = 0; i < p->pocetVrcholu; ++i) {
        char *v = d + 4 + 9 * i;
        float x, y;
        std::memcpy(&x, v + 1, 4);
        std::memcpy(&y, v + 5, 4);
        int pas;
        // Rows count downwards. With y1 = 10 and y2 = 129 the divisor is 120, so each row is a
        // band: row 10 gives 0 and row 69 gives 59. Rows from y2 down lie below the crown and take
        // 121 for trunk codes, 120 for foliage.
        if (y < y1)
            pas = 0;
        else if (y < y2)
            pas = std::clamp(int(std::trunc((double(y) - y1) * 120.0 / (y2 - y1 + 1))), 0, 119);
        else
            pas = kmen ? 121 : 120;
        const int32_t sirka = t.TrPasy[size_t(pas)];
        // A band of no width holds the picture on its axis rather than dividing by zero.
        const float xn = sirka != 0 ? float((double(x) - t.Hlavicka.stredx) / sirka) : 0.0f;
        // Flips the axis: row 0 becomes 1 at the top and row sy becomes 0 at the ground.
        const float yn = float(1.0 - double(y) / t.Hlavicka.sy);
        const uint8_t b = uint8_t(pas);
        std::memcpy(v, &b, 1);
        std::memcpy(v + 1, &xn, 4);
        std::memcpy(v + 5, &yn, 4);
    }
    // Counts primitives, not source polygons: the tessellator may split one polygon into several.
    ++t.glPocetPolygonu;
}

// Called where edges cross and a new vertex is needed. Vertices carry nothing but a position, so
// the neighbours and weights are ignored.
void GLAPIENTRY PrevodKombinace(GLdouble coords[3], void *[4], GLfloat[4], void **out, void *data) {
    auto *p = static_cast<tPrevod *>(data);
    p->pomocne.push_back({coords[0], coords[1], coords[2]});
    *out = p->pomocne.back().data();
}

} // namespace

void tVDFtvar::LOADFROMFILE(const QString &n) {
    QByteArray obsah;
    if (!KresbySoubory::NactiCely(n, obsah, 64 << 20))
        throw ExHortana(QStringLiteral("Nemohu otevřít soubor %1").arg(n));
    NactiZDat(obsah, n);
}

// Clears the fields first, so a reused object keeps no chunk of an earlier file. An exception
// leaves the shape partly filled; tVDFtvary::Nacti then drops it.
void tVDFtvar::NactiZDat(const QByteArray &obsah, const QString &n) {
    const QString chyba = ZpravaPoskozeni(n);
    KresbySoubory::tCtecka c(obsah, chyba);
    c.Preskoc(10);
    Kody = {};
    PocetKodu = 0;
    Hlavicka = {};
    koruna = {};
    Pasy = {};
    Data.clear();
    bool hlavicka = false;
    qsizetype velikostBloku = 0;
    for (;;) {
        // A file that ends before its end chunk is damaged.
        const uint8_t typ = c.Hodnota<uint8_t>();
        // A chunk head is 5 bytes: type, 16-bit length, count and a byte that is not used. The end
        // chunk is recognised only after its whole head has been read.
        const uint16_t delka = c.Hodnota<uint16_t>();
        const uint8_t pocet = c.Hodnota<uint8_t>();
        c.Hodnota<uint8_t>();
        if (typ == 255) break;
        switch (typ) {
        case 1:
            CtiTolerantne(c, delka, Hlavicka);
            // The height is a divisor both in the conversion and in drawing.
            if (Hlavicka.sy == 0) c.Chyba();
            // A polygon takes an 8-byte head and 5 bytes per point: 3 polygons with 40 points make
            // 24 + 200 = 224 bytes.
            velikostBloku = qsizetype(Hlavicka.PocetPolygonu) * 8 + qsizetype(Hlavicka.PocetBodu) * 5;
            Data.clear();
            Data.reserve(velikostBloku);
            hlavicka = true;
            break;
        case 2: {
            PocetKodu = pocet;
            // At most 30 codes of 7 bytes, 210 in all, fit into Kody; the rest of a longer body is
            // skipped.
            const int n7 = std::min<int>(delka, kMaxKodu * int(sizeof(tVDF_kod)));
            c.Cti(Kody.data(), n7);
            c.Preskoc(delka - n7);
            break;
        }
        case 3: CtiTolerantne(c, delka, Pasy); break;
        case 4: CtiTolerantne(c, delka, koruna); break;
        case 5:
            // The polygon block may be spread over several chunks, which are joined here. The
            // header must come first because it sets the size that their sum may not exceed.
            if (!hlavicka || Data.size() + delka > velikostBloku) c.Chyba();
            // The append below copies from a raw pointer, so the remaining length has to be
            // checked beforehand.
            if (delka > c.Zbyva()) c.Chyba();
            Data.append(c.Ukazatel(), delka);
            c.Preskoc(delka);
            break;
        default: break; // a bare head
        }
    }
    // Equal rows are allowed; the check keeps the divisor y2 - y1 + 1 in PrevodKonec at 1 or more.
    if (koruna.y2 < koruna.y1) c.Chyba();
    // Every polygon must lie within the block, hold at most 1,000 points and name one of
    // the 30 colour codes.
    if (Data.size() < velikostBloku) c.Chyba();
    int64_t pos = 0;
    for (int i = 0; i < Hlavicka.PocetPolygonu; ++i) {
        if (pos + 8 > Data.size()) c.Chyba();
        uint16_t body;
        std::memcpy(&body, Data.constData() + pos, 2);
        const uint8_t kod = uint8_t(Data[qsizetype(pos + 6)]);
        // Codes count from 1 and index Kody at code - 1, so 0 has no entry.
        if (body > kMaxBoduPolygonu || kod == 0 || kod > kMaxKodu) c.Chyba();
        pos += 8 + int64_t(body) * 5;
        if (pos > Data.size()) c.Chyba();
    }
    EXPANDPASY();
    PrevedNaGl();
}

// Spreads the first 11 stored widths over 120 bands, 12 steps between neighbours, in integer
// arithmetic. From 0 to 30 the step k = 1 gives 2, k = 6 gives 15 and k = 11 gives 27; the 30
// itself opens the next ten-part interval.
void tVDFtvar::EXPANDPASY() {
    for (int j = 0; j < 10; ++j)
        for (int k = 0; k < 12; ++k)
            TrPasy[size_t(12 * j + k)] = Pasy[size_t(j)] + ((Pasy[size_t(j + 1)] - Pasy[size_t(j)]) * k) / 12;
    // The last two bands are not interpolated: 120 is the width where the tenth interval ends,
    // used for foliage below the crown, and 121 is the trunk's.
    TrPasy[120] = Pasy[10];
    TrPasy[121] = Pasy[11];
}

void tVDFtvar::PrevedNaGl() {
    glPocetPolygonu = 0;
    glData.clear();
    if (Hlavicka.sy == 0) return;
    tPrevod prevod;
    prevod.tvar = this;
    GLUtesselator *t = gluNewTess();
    if (!t) return;
    // GLU takes every callback as one generic function pointer. The _DATA variants also receive
    // the pointer given to gluTessBeginPolygon, here &prevod.
    gluTessCallback(t, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&PrevodZacatek));
    gluTessCallback(t, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&PrevodVrchol));
    gluTessCallback(t, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(&PrevodKonec));
    gluTessCallback(t, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&PrevodKombinace));
    std::vector<std::array<double, 3>> body;
    int64_t pos = 0;
    for (int i = 0; i < Hlavicka.PocetPolygonu && pos + 8 <= Data.size(); ++i) {
        uint16_t n;
        std::memcpy(&n, Data.constData() + pos, 2);
        prevod.kod = uint8_t(Data[qsizetype(pos + 6)]);
        pos += 8;
        if (pos + int64_t(n) * 5 > Data.size()) break;
        // Sized before any address is handed out: the tessellator keeps the pointers until
        // gluTessEndPolygon, so body must not change in between.
        body.resize(n);
        for (int k = 0; k < n; ++k) {
            int16_t x, y;
            // A point is 5 bytes: one that is skipped, then x and y as 16-bit numbers.
            std::memcpy(&x, Data.constData() + pos + 1, 2);
            std::memcpy(&y, Data.constData() + pos + 3, 2);
            body[size_t(k)] = {double(x), double(y), 0.0};
            pos += 5;
        }
        gluTessBeginPolygon(t, &prevod);
        gluTessBeginContour(t);
        // The same address serves as the coordinates and as the handle that comes back to
        // PrevodVrchol.
        for (auto &b : body) gluTessVertex(t, b.data(), b.data());
        gluTessEndContour(t);
        gluTessEndPolygon(t);
    }
    gluDeleteTess(t);
}

// ---------------------------------------------------------------------------------------

void tVDFtvary::Nacti(const QString &slozkaTextur) {
    // Destroys the shapes loaded before, so pointers obtained from DejTvar are no longer valid
    // after this call.
    Clear();
    const QString nalezeny = KresbySoubory::Najdi(slozkaTextur, QStringLiteral("TVARY.DAT"));
    const QString plne = nalezeny.isEmpty() ? slozkaTextur + QStringLiteral("TVARY.DAT") : nalezeny;
    QByteArray obsah;
    if (nalezeny.isEmpty() || !KresbySoubory::NactiCely(plne, obsah, 16 << 20)) {
        UNI::ZobrazUpozorneni(
            QStringLiteral("Nemohu otevřít soubor %1 - tvary dřevin pro 3D zobrazení nebudou načteny.").arg(plne));
        return;
    }
    const QStringList radky = QString::fromLatin1(obsah).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // A line holds a name and a number, with a remark after a semicolon: "dub 12 ; x" loads
    // DUB.VDF as shape 12.
    for (QString radek : radky) {
        const qsizetype strednik = radek.indexOf(QLatin1Char(';'));
        if (strednik >= 0) radek.truncate(strednik);
        radek = radek.trimmed().toUpper();
        if (radek.isEmpty()) continue;
        const QStringList slova = radek.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        const QString jmeno = slova.value(0);
        bool ok = false;
        qlonglong cislo = slova.value(1).toLongLong(&ok);
        // A missing or unreadable number is reported and the shape is still loaded, under number
        // 0.
        if (!ok) {
            UNI::ZobrazUpozorneni(QStringLiteral("'%1' není platná celočíselná hodnota").arg(slova.value(1)));
            cislo = 0;
        }
        const QString soubor = jmeno + QStringLiteral(".VDF");
        // A number beyond the 16-bit shape numbers would grow the list to it.
        if (cislo < 0 || cislo > 0xFFFF) {
            UNI::ZobrazUpozorneni(ZpravaPoskozeni(soubor));
            continue;
        }
        auto tvar = std::make_unique<tVDFtvar>();
        try {
            const QString cesta = KresbySoubory::Najdi(slozkaTextur, soubor);
            // When the search finds nothing, the expected path is tried anyway, so that the
            // warning can name it.
            tvar->LOADFROMFILE(cesta.isEmpty() ? slozkaTextur + soubor : cesta);
            Pridej(int(cislo), std::move(tvar));
        } catch (const ExHortana &e) {
            UNI::ZobrazUpozorneni(e.Zprava());
        }
    }
}

// Takes ownership; co must not be null. A shape already under the number is destroyed, and gaps
// stay null: adding 5 to an empty list makes 6 places, 0 to 4 empty.
void tVDFtvary::Pridej(int i, std::unique_ptr<tVDFtvar> co) {
    if (i < 0 || i > 0xFFFF) return;
    co->id = uint16_t(i);
    if (size_t(i) >= fTvary.size()) fTvary.resize(size_t(i) + 1);
    fTvary[size_t(i)] = std::move(co);
}

tVDFtvar *tVDFtvary::DejTvar(int i) const {
    if (i < 0 || size_t(i) >= fTvary.size()) return nullptr;
    return fTvary[size_t(i)].get();
}

tVDFtvary &VdfTvary() {
    static tVDFtvary tvary;
    return tvary;
}

// ---------------------------------------------------------------------------------------

namespace VDF {

// Reduces each channel to 0 to 5 and picks darker and lighter shades from a 6×6×6 colour cube that
// starts at palette index 16. Channels 100, 180, 60 become 2, 4, 1: the shades are 22 (0, 1, 0),
// 71 (1, 3, 1) and, brightened by half and capped at 5, 155 (3, 5, 1). The order matters, since a
// code's fix from 1 to 6 selects the entry.
tColorTable VytvorCTab(uint8_t barvaListu, uint8_t barvaKmene) {
    const TColor c = Barva::Paleta[barvaListu];
    const int R = Barva::Cervena(c) * 6 / 256, G = Barva::Zelena(c) * 6 / 256, B = Barva::Modra(c) * 6 / 256;
    auto kostka = [](int a, int b, int d) { return uint8_t(16 + 36 * a + 6 * b + d); };
    auto ctvrta = [](int x) { return std::min(5, int(std::trunc(1.5 * x))); };
    return {kostka(R / 3, G / 3, B / 3), kostka((2 * R + 1) / 3, (2 * G + 1) / 3, (2 * B + 1) / 3), barvaListu,
            kostka(ctvrta(R), ctvrta(G), ctvrta(B)), barvaKmene, 8};
}

void GlVykresliTvar(tPlatno *Kde, tVDFtvar *tvar, const tTvar &obrys, float W, float H, uint8_t barvaListu,
                    uint8_t barvaKmene, int) {
    if (!tvar || tvar->Hlavicka.sy == 0) return;
    const int yF = DrevinyDat::PrvniUrovenObrysu(obrys), yL = DrevinyDat::PosledniUrovenObrysu(obrys);
    // An outline whose last level is not below its first has no crown to fit the picture to.
    if (yL <= yF || yF >= 100) return;
    tvar->glTrPasy = DrevinyDat::SirkyPasuKoruny(obrys, W);
    tvar->glVyska = H;
    // C is the crown's height and T the trunk's; together they make H. With H = 10, yF = 0 and yL
    // = 60 they are 6 and 4.
    const double C = double(H) * (yL - yF) / (100 - yF);
    const double T = double(H) * (100 - yL) / (100 - yF);
    const double sy = tvar->Hlavicka.sy, y2 = tvar->koruna.y2;
    // Scales from normalised picture height to metres. If the crown takes 150 of 200 rows, P0 = 6
    // / 0.75 = 8 above its lower edge and P1 = 4 / 0.25 = 16 below it. Without rows below the
    // crown P1 falls back to P0, which avoids a division by zero.
    const double P0 = y2 > 0 ? C / (y2 / sy) : 0;
    const double P1 = y2 >= sy ? P0 : T / ((sy - y2) / sy);
    // Foliage hanging below the crown takes the smaller scale, so it is not stretched along with a
    // long trunk.
    const double P3 = std::min(P0, P1);
    const double r = 1 - y2 / sy;
    tvar->CTab = VytvorCTab(barvaListu, barvaKmene);

    const bool obrysy = Kde && Kde->Dratene3D_obrysy;
    glPushMatrix();
    glPushAttrib(GL_DEPTH_BUFFER_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    // Each primitive moves a little closer in z than the one before, 0.2 in total, so that later
    // ones cover earlier ones under GL_LEQUAL. The steps add up in the matrix until glPopMatrix.
    const double posun = tvar->glPocetPolygonu > 0 ? 0.2 / tvar->glPocetPolygonu : 0;
    if (obrysy) {
        glDepthFunc(GL_LESS);
        glTranslated(0, 0, -0.05);
    } else {
        glDepthFunc(GL_LEQUAL);
    }
    const QByteArray &d = tvar->glData;
    int64_t pos = 0;
    // No palette index is -1, so the first primitive always sets its colour.
    int posledniBarva = -1;
    for (int i = 0; i < tvar->glPocetPolygonu && pos + 4 <= d.size(); ++i) {
        const uint8_t typ = uint8_t(d[qsizetype(pos)]);
        uint16_t n;
        std::memcpy(&n, d.constData() + pos + 1, 2);
        const uint8_t kod = uint8_t(d[qsizetype(pos + 3)]);
        pos += 4;
        if (pos + int64_t(n) * 9 > d.size()) break;
        const bool kmen = tvar->JeKodKmene(kod);
        if (!obrysy) {
            glTranslated(0, 0, posun);
            const tVDF_kod &k = tvar->Kody[size_t(std::clamp<int>(kod, 1, tVDFtvar::kMaxKodu) - 1)];
            const int barva = k.fix == 0 ? k.barva : tvar->CTab[size_t(std::min<int>(k.fix, 6) - 1)];
            if (barva != posledniBarva) {
                D3::NastavBarvu(Kde, Barva::Paleta[size_t(barva)]);
                posledniBarva = barva;
            }
        }
        glBegin(typ);
        for (int v = 0; v < n; ++v) {
            const char *p = d.constData() + pos + 9 * v;
            const uint8_t pas = std::min<uint8_t>(uint8_t(p[0]), 121);
            float xn, yn;
            std::memcpy(&xn, p + 1, 4);
            std::memcpy(&yn, p + 5, 4);
            const double X = xn * tvar->glTrPasy[pas];
            // Both branches meet at H - C when yn = r. In the example above that is 4; at yn = 0
            // the trunk reaches 4 - 0.25 * 16 = 0, the ground, while foliage stops at 2.
            const double Y = yn > r ? H - P0 * (1 - yn) : (H - C) + (yn - r) * (kmen ? P1 : P3);
            glVertex2d(X, Y);
        }
        glEnd();
        pos += int64_t(n) * 9;
    }
    glPopAttrib();
    glPopMatrix();
}

} // namespace VDF

// ---------------------------------------------------------------------------------------

QImage tDrevinaVdfNahledDataObj::Obrazek(const QSize &velikost, std::unique_ptr<tGlCanvas> &platno,
                                         QSize &velikostPlatna, TAlphaColor pozadi) {
    QImage obr(velikost, QImage::Format_RGB32);
    obr.fill(QColor::fromRgba(pozadi));
    if (velikost.isEmpty()) return obr;
    QPainter p(&obr);
    ZobrazNahled(&p, QRect(QPoint(0, 0), velikost), platno, velikostPlatna, pozadi);
    return obr;
}

void tDrevinaVdfNahledDataObj::ZobrazNahled(QPainter *kam, const QRect &cil, std::unique_ptr<tGlCanvas> &platno,
                                            QSize &velikostPlatna, TAlphaColor pozadi) {
    if (!kam || cil.isEmpty()) return;
    BarvaPozadi = pozadi;
    GlRect = QRect(0, 0, cil.width(), cil.height());
    // The caller keeps the canvas and its size between calls and must pass them as a pair, since
    // the size alone tells whether the canvas still fits.
    if (!platno || velikostPlatna != cil.size()) {
        tPresypaciHodiny hodiny;
        platno.reset();
        platno = std::make_unique<tGlCanvas>(GlRect, 0);
        velikostPlatna = cil.size();
    }
    const int w = cil.width(), h = cil.height();
    // Metres per pixel, the larger of the two ratios so that the whole plant fits. A plant 10 high
    // and 4 wide in 100×50 pixels gives 0.2, a view 20 wide and 10 high.
    const double a = std::max(double(Vyska) / h, double(Sirka) / w);
    auto kresli = [this, w, h, a](void *) {
        glViewport(0, 0, w, h);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-w * a / 2, w * a / 2, 0, a * h, -5, 5);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Without the depth test the primitives cover each other simply in the order of the
        // stream.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glClearColor(((BarvaPozadi >> 16) & 0xFF) / 255.0f, ((BarvaPozadi >> 8) & 0xFF) / 255.0f,
                     (BarvaPozadi & 0xFF) / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        tPlatno kde;
        // The drawing takes half the width, hence Sirka / 2.
        VDF::GlVykresliTvar(&kde, VdfTvar, TvarKoruny, Sirka / 2, Vyska, BarvaListu, BarvaKury, 1);
    };
    platno->Vykresli(kam, cil.left(), cil.top(), 1.0, GlRect, {}, kresli, nullptr);
}
