/*
 * Draws tree models into small pictures, keeps them in memory and on disk, and shows them as
 * billboards. A request becomes a key of quantised values; DejSnimek looks for that key in memory,
 * then on disk, and then has Vyrob draw, write and store the picture. Inside a frame that must not
 * wait, drawing is queued for after the frame and the caller gets nullptr until a later request.
 * The placement values measured while drawing travel with the picture, because the billboard is
 * sized from them. A generation counter ties queued work to the cache contents it was started for.
 */
#include "plantdb/ModelStromuSnimky.h"

#include <algorithm>

#include "core/Stream.h"
#include "core/UNIBajty.h"

// The tests run upwards except the last, which takes the steep end first, so 73 covers what is
// left: 66.5 and 79.9 give 73, 80 gives 85.
int16_t ModelStromuSnimky::SjednotNadhled(double a) {
    if (a <= 37) return 26;
    if (a <= 53) return 47;
    if (a <= 66) return 60;
    if (a >= 80) return 85;
    return 73;
}

// The power is kept in 64 bits so doubling it past a large height cannot overflow. The cap starts
// at 32768, where 46340 would not fit; 16384 still gives 23170.
int16_t ModelStromuSnimky::SjednotVysku(int32_t h) {
    if (h <= 0) return 0;
    int64_t mocnina = 1;
    while (mocnina * 2 <= h) mocnina *= 2;
    // A height beyond the Int16 of the key is no plant; the top class holds it.
    return int16_t(std::min<int64_t>(mocnina * 14142 / 10000, 32767));
}

// Rounds to the nearest ten with halves going up: 14 gives 10, 15 gives 20, 94 gives 90 and 95
// gives 100.
int16_t ModelStromuSnimky::SjednotVelikostProcent(int32_t s) {
    if (s <= 5) return 5;
    if (s >= 100) return 100;
    return int16_t((s - 5) / 10 * 10 + 10);
}

// The standard ratio is tested first, so it escapes both the rounding and the lower limit. Steps
// are 10 up to 100 and 20 above it: 94 gives 90, 109 gives 100, 110 gives 120 and 130 gives 140.
int32_t ModelStromuSnimky::SjednotPomerStran(int32_t p, int32_t q) {
    if (p == q) return p;
    if (p <= 5) return 5;
    if (p > 100) return (p - 10) / 20 * 20 + 20;
    return (p - 5) / 10 * 10 + 10;
}

// The order and width of the fields are part of the format: the SHA-1 of these bytes names the
// file and the bytes are compared after loading, so any change here makes stored pictures
// unreachable.
QByteArray ModelStromuSnimky::Klic(const tKlicSnimku &k) {
    TMemoryStream m;
    if (k.HashDefinice) {
        // The length goes before the bytes so that a hash of another size cannot run into the
        // fields that follow it.
        WriteValue(m, int32_t(k.HashDefinice->size()));
        m.WriteBuffer(k.HashDefinice->constData(), k.HashDefinice->size());
    }
    WriteValue(m, k.Seminko);
    m.WriteBuffer(&k.Tvar, sizeof k.Tvar);
    WriteValues(m, SjednotNadhled(k.Nadhled), SjednotVelikostProcent(k.VelikostProcent),
                SjednotPomerStran(k.Pomer, k.StandardniPomer));
    // Flower and fruit do not show on a model, so they never split a picture.
    WriteValues(m, k.BarvaListu, uint8_t(0), uint8_t(0), k.BarvaKury);
    return m.Data();
}

// The folder is joined as plain text, so it must already end with a separator.
QString ModelStromuSnimky::CestaSnimku(const QString &slozka, const QByteArray &klic) {
    const QString text = UNI::BajtyNaHexSkupiny(UNI::Sha1Bajtu(klic));
    return slozka + text.left(2) + QLatin1Char('/') + text + QStringLiteral(".dat");
}

// ---- the snapshot file ----

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <GL/gl.h>
#include <cmath>
#include <cstring>

#include "canvas/gl/D3.h"
#include "canvas/gl/GeneralizedCylinders.h"
#include "canvas/gl/ObjektOpengl.h"
#include "canvas/textury/TexturyCache.h"
#include "core/Chyby.h"
#include "plantdb/ModelStromu.h"
#include "plantdb/ModelStromuDefinice.h"
#include "plantdb/ModelStromuKresleni.h"
#include "plantdb/ModelyStromuCache.h"

namespace {

// Ten bytes, with 6270 stored low byte first. Loading compares only the first four and skips the
// rest.
constexpr char kHlavickaSnimku[10] = {'M', 'C', 'C', 0x1A, char(6270 & 0xFF), char(6270 >> 8), 0, 0, 0, 0};

// A 32 bits per pixel bitmap as a BMP stream: file and info header, rows bottom-up, BGRA.
void ZapisBitmapu32(TStream &s, const QImage &obraz) {
    const QImage o = obraz.convertToFormat(QImage::Format_ARGB32);
    const int32_t w = o.width(), h = o.height(), radek = w * 4;
    // Rows of four-byte pixels need no padding. For 256 x 256 this is 262144 bytes, and with the
    // 54 bytes of headers the file size field is 262198.
    const uint32_t data = uint32_t(radek) * uint32_t(h);
    s.WriteBuffer("BM", 2);
    WriteValues(s, uint32_t(54 + data), uint32_t(0), uint32_t(54));
    WriteValues(s, uint32_t(40), w, h, uint16_t(1), uint16_t(32), uint32_t(0), data, int32_t(2835), int32_t(2835), uint32_t(0),
                uint32_t(0));
    for (int y = h - 1; y >= 0; --y) s.WriteBuffer(o.constScanLine(y), radek);
}

// Reads the layout ZapisBitmapu32 writes, but also accepts a longer info header and a negative
// height, which means rows stored from the top. Throws ExStream when the headers do not fit or
// pixels are missing.
QImage CtiBitmapu32(TStream &s) {
    char bm[2];
    s.ReadBuffer(bm, 2);
    uint32_t velikost = 0, rezerva = 0, posun = 0, info = 0;
    ReadValuesStrict(s, velikost, rezerva, posun, info);
    int32_t w = 0, h = 0;
    uint16_t roviny = 0, bitu = 0;
    ReadValuesStrict(s, w, h, roviny, bitu);
    if (bm[0] != 'B' || bm[1] != 'M' || info < 40 || bitu != 32 || w <= 0 || h == 0 || h == INT32_MIN)
        throw ExStream(QStringLiteral("Chybný obrázek."));
    // Sixteen bytes of the info header have been read by now: its size, width, height, planes and
    // depth. With a size of 40 this skips 24, and the pixels are taken from right behind the
    // header.
    s.Seek(int64_t(info) - 16, tSeekOrigin::soCurrent);
    const bool odspodu = h > 0;
    const int64_t vyska = std::llabs(int64_t(h)), radek = int64_t(w) * 4;
    // Checked against the bytes left before anything is allocated.
    if (radek * vyska > s.Remaining()) throw ExStream(QStringLiteral("Obrázek je neúplný."));
    QImage o(w, int(vyska), QImage::Format_ARGB32);
    for (int64_t i = 0; i < vyska; ++i) s.ReadBuffer(o.scanLine(int(odspodu ? vyska - 1 - i : i)), radek);
    return o;
}

} // namespace

void tModelStromuSnimek::Put(TStream &s) const {
    WriteValues(s, int32_t(1), int32_t(fHash.size()));
    s.WriteBuffer(fHash.constData(), fHash.size());
    WriteValues(s, fBazeKmeneX, fBazeKmeneY, fSirkaVObrazku, fVyskaVObrazku);
    ZapisBitmapu32(s, fObrazek.isNull() ? QImage(kVelikost, kVelikost, QImage::Format_ARGB32) : fObrazek);
}

// Everything is read into locals and assigned at the end, so an exception midway leaves the old
// key and placement in place but no picture.
void tModelStromuSnimek::Get(TStream &s) {
    fObrazek = QImage();
    ReadValueStrict<int32_t>(s);
    const int32_t n = ReadValueStrict<int32_t>(s);
    // The length comes from the file, so it is checked before a buffer of that size is made.
    CheckCount(s, n, 1);
    QByteArray hash(n, Qt::Uninitialized);
    s.ReadBuffer(hash.data(), n);
    float bx, by, sw, vh;
    ReadValuesStrict(s, bx, by, sw, vh);
    QImage o = CtiBitmapu32(s);
    fHash = hash;
    fBazeKmeneX = bx, fBazeKmeneY = by, fSirkaVObrazku = sw, fVyskaVObrazku = vh;
    fObrazek = std::move(o);
}

QByteArray tModelStromuSnimek::BajtySouboru() const {
    TMemoryStream m;
    m.WriteBuffer(kHlavickaSnimku, sizeof kHlavickaSnimku);
    Put(m);
    return m.Data();
}

bool tModelStromuSnimek::NactiZBajtu(const QByteArray &bajty) {
    fObrazek = QImage();
    if (bajty.size() < 10 || std::memcmp(bajty.constData(), kHlavickaSnimku, 4) != 0) return false;
    try {
        TMemoryStream m(bajty);
        m.SetPosition(10);
        Get(m);
    } catch (const ExHortana &) {
        fObrazek = QImage();
    } catch (const std::bad_alloc &) {
        fObrazek = QImage();
    }
    // Also covers the failed reads above, since a null image has width 0.
    if (fObrazek.width() != kVelikost || fObrazek.height() != kVelikost) fObrazek = QImage();
    return !fObrazek.isNull();
}

bool tModelStromuSnimek::NactiZeSouboru(const QString &cesta) {
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return NactiZBajtu(f.readAll());
}

bool tModelStromuSnimek::ZapisDoSouboru(const QString &cesta) const {
    if (fObrazek.isNull()) return false;
    // ZapisSouborCache makes its temporary file in the target's own folder, so that folder has to
    // exist first.
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    return ModelyStromu::ZapisSouborCache(cesta, BajtySouboru());
}

// Sets the individual to the wanted size, draws it in a context of its own, scaled to fill the
// picture, and then records where base, top and side landed. The individual is changed by this, so
// its cached size fields matter to the next call.
bool tModelStromuSnimek::Vykresli(const tModelStromuDefinice &d, tModelStromuJedinec &j, int velikostProcent, int vyskaCm,
                                  int pomer, double nadhled, TColor barvaKury, TColor barvaListu, bool listy) {
    const double s = std::clamp(velikostProcent, 0, 100), H = vyskaCm / 100.0, p = pomer;
    const double R = d.OpravdovyRust();
    double m = s, f = 1, k = 1;
    // Below the definition's own growth size the tree is drawn at the midpoint and the divisor
    // makes up the difference: R 80 and s 40 give m 60 and f 0.667.
    if (R > s) {
        m = (R + s) / 2;
        f = s / m;
    }
    if (p > 100) {
        f *= p / 100;
        k = p / 100;
    }
    // Metres times per cent gives centimetres: 1.81 m at 40 % is 72 cm high, and with a ratio of
    // 50 it is 36 cm wide.
    const float prumer = DrevinyDat::OdhadniPrumerKmene(int(std::lround(H * s)), int(std::lround(p * H * s / 100)));
    const float delitel = float(H * f);
    // NastavVelikost is skipped when the size is unchanged. A new divisor also needs it, so the
    // remembered size is made one that cannot match.
    if (j.AktualniDelitelVelikosti != delitel) j.MinulaVelikost = -1;
    j.AktualniDelitelVelikosti = delitel;
    if (j.MinulaVelikost != float(m)) j.NastavVelikost(float(m), d.SpojovaniVetviKoeficient(), prumer * d.KmenyTloustka());

    tObjektOpengl gl(kVelikost, kVelikost, true, true, false);
    if (!gl.Pripraveno()) return false;
    // The picture has its own context, so its own texture names; the view that asked for it
    // keeps its textures and its current material.
    tVlastniMglTexturyCache textury;
    // Locals are destroyed in reverse order, so this and the texture cache go before gl, while the
    // picture's context still exists.
    tUschovaStavuTextur stavTextur;
    D3::TexturyPotlaceny = false;
    glViewport(0, 0, kVelikost, kVelikost);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    // Every drawn pixel marks the stencil: the picture's alpha.
    glEnable(GL_STENCIL_TEST);
    // The reference value is clamped to what the stencil can hold, 255 for eight bits. A pixel
    // hidden by depth keeps the mark of the one in front, and untouched pixels stay 0.
    glStencilFunc(GL_ALWAYS, 0xFFFFFFF, 0xFFFFFFFF);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_REPLACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_BLEND);
    glDisable(GL_FOG);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat smer[4] = {0.7f, 0.7f, 0.7f, 0}, difuzni[4] = {0.6f, 0.6f, 0.6f, 1}, okolni[4] = {0.4f, 0.4f, 0.4f, 1};
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // OpenGL transforms the light's position by the current model view, so it is set under the
    // identity; set after the tilt below, the light would turn with the tree. The zero w makes it
    // a direction.
    glLightfv(GL_LIGHT0, GL_POSITION, smer);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, difuzni);
    glLightfv(GL_LIGHT0, GL_AMBIENT, okolni);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_NORMALIZE);

    // Measuring: where the drawn nodes land in the picture at the view angle.
    const double hloubka = p == 0 ? 2 : 200 / p;
    const double uhel = ModelStromuSnimky::SjednotNadhled(nadhled) * M_PI / 180;
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    std::vector<const tModelStromuUzel *> zasobnik;
    for (const auto &u : j.Koren) zasobnik.push_back(u.get());
    auto pridejBod = [&](double x, double y, double z) {
        // The model's (x, y, z) is OpenGL's (x, z, y), turned about x by the angle.
        const double py = z * std::cos(uhel) - y * std::sin(uhel);
        const double px = x;
        minX = std::min(minX, px), maxX = std::max(maxX, px), minY = std::min(minY, py), maxY = std::max(maxY, py);
    };
    // The trunk base always counts, so the limits are real numbers even when no node is small
    // enough to be drawn.
    pridejBod(0, 0, 0);
    while (!zasobnik.empty()) {
        const tModelStromuUzel *u = zasobnik.back();
        zasobnik.pop_back();
        // Skips the whole branch, as its children are not pushed. The limit is the same m that is
        // given to the drawing as MaxVelikost.
        if (u->Velikost > m) continue;
        pridejBod(u->PoziceX, u->PoziceY, u->PoziceZ);
        for (const auto &c : u->Potomci) zasobnik.push_back(c.get());
    }
    // Model units to pixels: the projection's -10..10 spans the picture.
    const double naPixel = kVelikost / 20.0;
    // A margin in per cent. Leaves reach beyond the measured nodes, so with them it grows by a
    // leaf on both sides: a 2 m tree with 0.1 m leaves gets 1 - 2 / 2.2, about 9 %.
    double okraj = 5;
    if (listy && barvaListu != 0) {
        const double v = std::max(p * H, std::cos(uhel) * H * 100) / 100;
        okraj = (1 - v / (v + 2 * d.VelikostListuMetry())) * 100;
    }
    const double cx = (minX + maxX) / 2 * naPixel + kVelikost / 2.0, cy = (minY + maxY) / 2 * naPixel + kVelikost / 2.0;
    double ex = (maxX - minX) * naPixel, ey = (maxY - minY) * naPixel;
    if (ex <= 0) ex = 1;
    if (ey <= 0) ey = 1;
    // One factor for both axes keeps the proportions. A tree 64 by 128 pixels could grow 4 or 2
    // times; the smaller wins, and the 5 % margin makes it 1.9.
    const double g = (1 - okraj / 100) * std::min(kVelikost / ey, kVelikost / ex);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Matrices apply last to first: glOrtho, then the scaling, then this shift. The shift is
    // therefore multiplied by g as well, which brings the measured centre to the middle of the
    // picture.
    glTranslated(g * (kVelikost / 2.0 - cx) / (kVelikost / 2.0), g * (kVelikost / 2.0 - cy) / (kVelikost / 2.0), 0);
    glScaled(g, g, 1);
    // Narrow trees get a deeper range, since they are tall for their width: a ratio of 50 gives 4
    // and a depth of 40 either way. A ratio of 0 takes 2 and avoids the division.
    glOrtho(-10, 10, -10, 10, -10 * hloubka, 10 * hloubka);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Has to be the same quantised angle as in the measuring above, or the tree would not fit the
    // computed frame.
    glRotated(ModelStromuSnimky::SjednotNadhled(nadhled), 1, 0, 0);

    tGeneralizedCylinders3D trubky(true);
    // The trunk in the definition's own material when it asks for it, else in the bark colour.
    ModelStromuKresleni::PripravKmen(nullptr, d.PouzitMaterialKmene ? &d.MaterialKmene : nullptr, barvaKury,
                                     prumer * d.KmenyTloustka(), d.TexturuKmeneOpakovatMax(), trubky);
    tModelStromuVykreslovani v;
    v.Cylindry = &trubky;
    v.MaxVelikost = float(m);
    ModelStromuKresleni::GlVykresli(j, v);
    D3::ZapniTextury(false);
    if (listy && barvaListu != 0) {
        d.NastavVykreslovaniListu(v, delitel);
        ModelStromuKresleni::PripravListy(nullptr, d.MaterialListu, barvaListu);
        ModelStromuKresleni::GlVykresliOlisteniStabilne(j, v);
        D3::ZapniTextury(false);
    }
    // Where the trunk base, the top and the crown's side landed.
    tOpenglTransformace t;
    // Above a ratio of 100 the height is divided by k, so the width stays m / 100: with m 60 and
    // ratio 150 the top is at 0.4 and the side at 0.3, half of 0.6.
    TVector3d baze, vrchol, bok;
    t.Transformuj(TVector3d{0, 0, 0}, baze);
    t.Transformuj(TVector3d{0, m / 100 / k, 0}, vrchol);
    t.Transformuj(TVector3d{p / 200 * m / 100 / k, 0, 0}, bok);
    fBazeKmeneX = float(baze.X / kVelikost);
    fBazeKmeneY = float(baze.Y / kVelikost);
    fVyskaVObrazku = float((vrchol.Y - baze.Y) / kVelikost);
    fSirkaVObrazku = float(2 * (bok.X - baze.X) / kVelikost);
    QImage rgba;
    gl.StahniVysledekRgba(rgba, true);
    // OpenGL's rows bottom-up and RGBA bytes into a top-down ARGB32 picture.
    fObrazek = rgba.convertToFormat(QImage::Format_ARGB32).mirrored();
    return true;
}

// Finds how many metres the whole picture spans, from the share of it the tree fills, and hangs
// the quad so that the middle of the tree's height sits at H / 2. The exact angle is used here,
// not the quantised one.
std::array<TVector3f, 4> tModelStromuSnimek::RohyBillboardu(int pomer, double uhel, double vyska) const {
    const double r = pomer, H = vyska;
    double S, w = H / 2;
    // Seen steeply or with little height in the picture, the height is a poor measure, so the
    // width sets the scale: ratio 50 and H 4 make 2 m, and a share of 0.5 gives a side of 4 m.
    if (4 * fVyskaVObrazku <= fSirkaVObrazku || uhel > 76) {
        S = fSirkaVObrazku != 0 ? (r * H / 100) / fSirkaVObrazku : 0;
        w = S / 2;
    } else {
        // Otherwise the foreshortened height sets it: H 4 at 60 degrees shows as 2 m, and a share
        // of 0.5 gives S 4. The half width w is corrected separately to the requested ratio.
        S = std::cos(uhel * M_PI / 180) * H;
        if (std::fabs(fVyskaVObrazku) > 1e-5) {
            S /= fVyskaVObrazku;
            w /= fVyskaVObrazku;
            const double q = fSirkaVObrazku / fVyskaVObrazku;
            if (std::fabs(q) > 1e-5) w = w * (r / 100) / q;
        }
    }
    // The share of the picture below the tree's middle. With base 0.1 and height 0.5 it is 0.35,
    // so for S 4 the quad reaches 1.4 down (horni) and 2.6 up (dolni).
    const double b = fVyskaVObrazku / 2 + fBazeKmeneY;
    const double horni = S * b, dolni = (1 - b) * S;
    // Translated to half the height, turned by -angle about x.
    const double c = std::cos(-uhel * M_PI / 180), sn = std::sin(-uhel * M_PI / 180);
    auto bod = [&](double x, double y) {
        return TVector3f{float(x), float(H / 2 + y * c), float(y * sn)};
    };
    return {bod(w, -horni), bod(w, dolni), bod(-w, dolni), bod(-w, -horni)};
}

void tModelStromuSnimek::GlZobraz(tPlatno *kde, int pomer, double uhel, double vyska) const {
    if (fObrazek.isNull()) return;
    const auto rohy = RohyBillboardu(pomer, uhel, vyska);
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT);
    glEnable(GL_TEXTURE_2D);
    // Must come before the glTexParameteri calls, which act on the bound texture.
    MglTexturyCache().PouzijTexturu_ModelStromuSnimky(kde, fHash, fObrazek);
    glColor3ub(255, 255, 255);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Nearest filtering keeps each pixel's alpha as stored, so the alpha test cuts a clean outline
    // and background pixels write neither colour nor depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
    // The light is already in the picture, so lighting it again would shade it twice.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    const float tex[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    glBegin(GL_TRIANGLE_FAN);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2fv(tex[i]);
        glVertex3f(rohy[size_t(i)].X, rohy[size_t(i)].Y, rohy[size_t(i)].Z);
    }
    glEnd();
    glPopMatrix();
    // The matrix mode is not among the saved attributes, so it is set by hand; the caller
    // continues in model view.
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

// ---- the snapshot cache ----

#include "core/Slozky.h"
#include "plantdb/ModelyStromuCache.h"

namespace {
// Colours enter the key as palette indexes, while the drawing uses the colours themselves. The
// hash is only borrowed for the call.
QByteArray KlicPozadavkuSnimku(const tModelStromuSnimkyCache::tPozadavek &p) {
    ModelStromuSnimky::tKlicSnimku k;
    k.HashDefinice = p.HashDefinice;
    k.Seminko = p.Seminko;
    k.Tvar = p.Tvar;
    k.Nadhled = p.Nadhled;
    k.VelikostProcent = p.VelikostProcent;
    k.Pomer = p.Pomer;
    k.StandardniPomer = p.StandardniPomer;
    k.BarvaListu = p.IndexListu;
    k.BarvaKury = p.IndexKury;
    return ModelStromuSnimky::Klic(k);
}
} // namespace

QString tModelStromuSnimkyCache::CestaKlice(const QByteArray &klic) const {
    return ModelStromuSnimky::CestaSnimku(Slozka.isEmpty() ? SlozkaDat + QStringLiteral("Snimky-c/") : Slozka, klic);
}

// A null result has two meanings: with pripravuje set the individual is still being made and
// should be asked for again, without it there is none to be had. The Jedinec function, when set,
// replaces the program's cache.
tModelStromuJedinec *tModelStromuSnimkyCache::DejJedince(const tPozadavek &p, bool bezCekani, bool &pripravuje) {
    pripravuje = false;
    // The picture is drawn for the class, so every element of the class gets the same one.
    const int32_t pomer = ModelStromuSnimky::SjednotPomerStran(p.Pomer, p.StandardniPomer);
    try {
        if (Jedinec) return Jedinec(p, pomer);
        if (!p.HashDefinice) return nullptr;
        auto &c = ModelyStromu::JedinecCache();
        // Vykresli sets the growth size on the individual, so the cache's const pointer has to be
        // made writable.
        return const_cast<tModelStromuJedinec *>(
            bezCekani ? c.DejPolozkuBezCekani(*p.Definice, *p.HashDefinice, p.Tvar, pomer, p.Seminko, pripravuje)
                      : c.DejPolozku(*p.Definice, *p.HashDefinice, true, p.Tvar, pomer, p.Seminko));
    } catch (const ExHortana &) {
        return nullptr;
    }
}

// Takes ownership. The returned pointer stays good while other snapshots are added, until this key
// is stored again or the cache is emptied.
const tModelStromuSnimek *tModelStromuSnimkyCache::Uloz(const QByteArray &klic, std::unique_ptr<tModelStromuSnimek> s) {
    const tModelStromuSnimek *v = s->fObrazek.isNull() ? nullptr : s.get();
    // A failed snapshot stays, so the same request does not render again on every frame.
    fPolozky[klic] = std::move(s);
    return v;
}

// Without an individual, or when drawing fails, an empty snapshot is stored under the key. A
// failed write is ignored here: the picture is still served from memory.
const tModelStromuSnimek *tModelStromuSnimkyCache::Vyrob(const tPozadavek &p, const QByteArray &klic, tModelStromuJedinec *j) {
    auto s = std::make_unique<tModelStromuSnimek>();
    s->fHash = klic;
    const QString cesta = CestaKlice(klic);
    s->fObrazek = QImage();
    const int32_t pomer = ModelStromuSnimky::SjednotPomerStran(p.Pomer, p.StandardniPomer);
    if (j && s->Vykresli(*p.Definice, *j, ModelStromuSnimky::SjednotVelikostProcent(p.VelikostProcent),
                         ModelStromuSnimky::SjednotVysku(p.VyskaCm), pomer, p.Nadhled, p.BarvaKury, p.BarvaListu,
                         p.IndexListu != 0))
        s->ZapisDoSouboru(cesta);
    return Uloz(klic, std::move(s));
}

const tModelStromuSnimek *tModelStromuSnimkyCache::DejSnimek(const tPozadavek &p) {
    if (!p.Definice) return nullptr;
    const QByteArray klic = KlicPozadavkuSnimku(p);
    if (auto it = fPolozky.find(klic); it != fPolozky.end()) return it->second->fObrazek.isNull() ? nullptr : it->second.get();
    const bool bezCekani = ModelyStromu::KresliBezCekani();
    if (bezCekani && fVeFronte.contains(klic)) {
        ModelyStromu::CekejNaPripravu();
        return nullptr;
    }
    // A snapshot rendered before is only loaded, even inside a frame.
    {
        auto s = std::make_unique<tModelStromuSnimek>();
        // The stored key must match as well, so a file holding another request's picture is drawn
        // anew.
        if (s->NactiZeSouboru(CestaKlice(klic)) && s->fHash == klic) return Uloz(klic, std::move(s));
    }
    bool pripravuje = false;
    tModelStromuJedinec *j = DejJedince(p, bezCekani, pripravuje);
    // Nothing is stored, so a later frame asks again once the individual has grown.
    if (pripravuje) return nullptr;
    // A missing individual also goes this way, to be remembered as a failure instead of being
    // queued.
    if (!bezCekani || !j) return Vyrob(p, klic, j);
    // Rendered after the frame, in its own context, from copies: the definition cache may load
    // a new definition before then.
    fVeFronte.insert(klic);
    ModelyStromu::CekejNaPripravu();
    auto definice = std::make_shared<const tModelStromuDefinice>(*p.Definice);
    auto hash = std::make_shared<const QByteArray>(p.HashDefinice ? *p.HashDefinice : QByteArray());
    // A missing hash must stay missing in the copy, because DejJedince returns no individual for
    // it.
    const bool sHashem = p.HashDefinice != nullptr;
    const uint64_t generace = fGenerace;
    ModelyStromu::PoKresleni([this, p, klic, definice, hash, sHashem, generace] {
        // The cache was emptied since, so the result is dropped without touching the new queue.
        // The waiting views are still told, so that they can ask again.
        if (generace != fGenerace) {
            ModelyStromu::OznamPripraveno();
            return;
        }
        fVeFronte.remove(klic);
        // The captured request still holds the caller's pointers, which may no longer be valid, so
        // both are replaced by the copies.
        tPozadavek q = p;
        q.Definice = definice.get();
        q.HashDefinice = sHashem ? hash.get() : nullptr;
        bool ceka = false;
        // The individual was in when the frame asked; should the cache have been emptied since,
        // it is made here, outside any frame.
        Vyrob(q, klic, DejJedince(q, false, ceka));
        // Told only after Vyrob has stored the result, so the repaint finds it.
        ModelyStromu::OznamPripraveno();
    });
    return nullptr;
}

// Invalidates every pointer DejSnimek returned. The files stay, so the next request loads them;
// the new generation makes jobs already queued give up.
void tModelStromuSnimkyCache::Vyprazdni() {
    fPolozky.clear();
    fVeFronte.clear();
    ++fGenerace;
}

tModelStromuSnimkyCache &ModelStromuSnimky::SnimkyCache() {
    static tModelStromuSnimkyCache cache;
    return cache;
}
