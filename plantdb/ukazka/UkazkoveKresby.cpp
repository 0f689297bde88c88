// Writes the sample plant drawings into texture folders: a few crown shapes ("TVARY.DAT" and
// ".VDF"), perennial drawings (".vd2", one of them reached through a "$" alias) and the new
// raster drawings of woody plants in the four size folders with their parameter files.
//
//   hortana_kresby_ukazka <textures folder>...
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "plantdb/NoveKresby.h"

namespace {

// Appends the raw bytes of v in the machine's byte order. The argument's type sets the field
// width, so the casts at the calls are part of the file format: uint8_t(0) adds one byte, while a
// plain 0.5 adds an eight-byte double.
template <typename T>
void Pridej(QByteArray &b, T v) {
    b.append(reinterpret_cast<const char *>(&v), sizeof v);
}

// Replaces an existing file; a short write counts as a failure, just like a file that cannot be
// opened.
bool Zapis(const QString &soubor, const QByteArray &obsah) {
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(obsah) == obsah.size();
}

// ---- crown shapes

struct tPolygon {
    uint8_t kod;
    std::vector<std::pair<int16_t, int16_t>> body;
};

// Writes a ten-byte file head and then a run of chunks, ended by an empty chunk of type 255.
QByteArray Vdf(int sx, int sy, int stredx, int y1, int y2, const int16_t pasy[12], const std::vector<tPolygon> &polygony,
               const std::vector<std::pair<uint8_t, uint8_t>> &kody) {
    QByteArray b(10, '\0');
    std::memcpy(b.data(), "VDF\x1A", 4);
    // Each chunk head takes five bytes, and delka counts only the data after it. For type 1 that
    // is six 16-bit values and one 32-bit value, 12 + 4 = 16.
    auto hlava = [&](uint8_t typ, uint16_t delka, uint8_t pocet) {
        Pridej(b, typ);
        Pridej(b, delka);
        Pridej(b, pocet);
        Pridej(b, uint8_t(0));
    };
    // The first chunk states the total number of points, so they are counted before any polygon is
    // written.
    int bodu = 0;
    for (const auto &p : polygony) bodu += int(p.body.size());
    hlava(1, 16, 0);
    for (uint16_t v : {uint16_t(sx), uint16_t(sy), uint16_t(stredx), uint16_t(sy / 2), uint16_t(polygony.size()),
                       uint16_t(bodu)})
        Pridej(b, v);
    Pridej(b, uint32_t(0));
    // Seven bytes per entry, two values and five zeros, so the five entries of ZapisTvary give a
    // length of 35.
    hlava(2, uint16_t(kody.size() * 7), uint8_t(kody.size()));
    for (const auto &[fix, barva] : kody) {
        Pridej(b, fix);
        Pridej(b, barva);
        for (int i = 0; i < 5; ++i) Pridej(b, uint8_t(0));
    }
    hlava(3, 24, 0);
    for (int i = 0; i < 12; ++i) Pridej(b, pasy[i]);
    hlava(4, 6, 0);
    Pridej(b, int16_t(y1));
    Pridej(b, int16_t(y2));
    Pridej(b, int16_t(pasy[5]));
    // Polygons, one chunk each.
    for (const auto &p : polygony) {
        // Built apart because the chunk head needs its size: 8 bytes and 5 more per point, so a
        // rectangle takes 28. The 16-bit length limits a polygon to 13105 points.
        QByteArray d;
        Pridej(d, uint16_t(p.body.size()));
        Pridej(d, uint32_t(0));
        Pridej(d, p.kod);
        Pridej(d, uint8_t(0));
        for (const auto &[x, y] : p.body) {
            Pridej(d, uint8_t(0));
            Pridej(d, x);
            Pridej(d, y);
        }
        hlava(5, uint16_t(d.size()), 0);
        b.append(d);
    }
    hlava(255, 0, 0);
    return b;
}

// Spreads n points evenly by angle without repeating the first at the end. For the crown of DUB1
// (centre 100, 160, radii 95 and 140, 40 points), point 0 is (195, 160) and point 10 is (100,
// 300), the lowest crown row.
tPolygon Elipsa(uint8_t kod, int cx, int cy, int rx, int ry, int n) {
    tPolygon p{kod, {}};
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        p.body.push_back({int16_t(std::lround(cx + rx * std::cos(a))), int16_t(std::lround(cy + ry * std::sin(a)))});
    }
    return p;
}

tPolygon Obdelnik(uint8_t kod, int x1, int y1, int x2, int y2) {
    return {kod, {{int16_t(x1), int16_t(y1)}, {int16_t(x2), int16_t(y1)}, {int16_t(x2), int16_t(y2)}, {int16_t(x1), int16_t(y2)}}};
}

void ZapisTvary(const QString &slozka) {
    // A picture 200 x 400: crown rows 20 to 300, trunk below.
    int16_t pasy[12];
    // The conversion cuts off fractions: the values start at 48, peak at 99 for i = 5 and fall to
    // 56 for i = 10. The twelfth value is set separately.
    for (int i = 0; i <= 10; ++i) pasy[i] = int16_t(40 + 60 * std::sin(M_PI * (i + 0.5) / 11.5));
    pasy[11] = 10;
    const std::vector<std::pair<uint8_t, uint8_t>> kody = {{3, 0}, {5, 0}, {1, 0}, {4, 0}, {0, 12}};
    struct {
        const char *jmeno;
        int cislo;
        std::vector<tPolygon> polygony;
    } tvary[] = {
        {"DUB1", 7, {Obdelnik(2, 92, 280, 108, 400), Elipsa(1, 100, 160, 95, 140, 40), Elipsa(3, 70, 200, 40, 50, 16),
                     Elipsa(4, 130, 110, 35, 40, 16)}},
        {"SMRK", 3, {Obdelnik(2, 94, 290, 106, 400), {1, {{100, 20}, {180, 300}, {20, 300}}}, {3, {{100, 60}, {140, 250}, {60, 250}}}}},
        {"KOULE", 12, {Obdelnik(2, 95, 250, 105, 400), Elipsa(1, 100, 160, 98, 140, 48), Elipsa(5, 120, 120, 10, 10, 12)}},
    };
    QByteArray seznam = "; Crown shapes of the sample data: file name, shape number\r\n";
    for (const auto &t : tvary) {
        // The 20 and 300 are the crown's top and bottom rows and 100 the middle column, so they
        // must be changed together with the polygons above.
        Zapis(slozka + QString::fromLatin1(t.jmeno) + QStringLiteral(".VDF"), Vdf(200, 400, 100, 20, 300, pasy, t.polygony, kody));
        // One line per shape, with the file name lacking its extension, as in "DUB1 7 ; sample".
        seznam += QByteArray(t.jmeno) + ' ' + QByteArray::number(t.cislo) + " ; sample\r\n";
    }
    Zapis(slozka + QStringLiteral("TVARY.DAT"), seznam);
}

// ---- perennial drawings

QByteArray Obrazek(const std::vector<std::pair<uint8_t, uint32_t>> &barvy, const std::vector<std::vector<float>> &trojuhelniky) {
    // The order is the colour count, the colour records, four floats, the byte length of the
    // geometry and the geometry itself. A colour record is written field by field without padding
    // and takes 24 bytes.
    QByteArray b;
    Pridej(b, int32_t(barvy.size()));
    for (const auto &[cast, rgb] : barvy) {
        Pridej(b, cast);
        Pridej(b, int32_t(rgb));
        Pridej(b, 0.5);
        Pridej(b, uint8_t(1));
        Pridej(b, uint16_t(0));
        Pridej(b, uint8_t(0));
        Pridej(b, uint8_t(0));
        Pridej(b, uint16_t(cast == 2 ? 2000 : 0));
        Pridej(b, int16_t(0));
        Pridej(b, int16_t(cast == 2 ? -40 : 0));
    }
    for (float v : {-0.5f, 0.0f, 0.5f, 1.0f}) Pridej(b, v);
    // Collected separately because its byte length is written in front of it.
    QByteArray g;
    for (size_t i = 0; i < trojuhelniky.size(); ++i) {
        // Colours are handed out in turn, so three triangles with three colours get one each. The
        // colour list must not be empty when there are triangles, or the remainder divides by
        // zero.
        Pridej(g, int32_t(i % barvy.size()));
        Pridej(g, int32_t(0x0004)); // GL_TRIANGLES
        // Two floats make a point, so six floats give 3.
        Pridej(g, int32_t(trojuhelniky[i].size() / 2));
        for (float v : trojuhelniky[i]) Pridej(g, v);
        Pridej(g, int32_t(-1));
    }
    // A second -1, standing where the next colour index would be, ends the list. Three triangles
    // take 3 * 40 + 4 = 124 bytes.
    Pridej(g, int32_t(-1));
    Pridej(b, int32_t(g.size()));
    b.append(g);
    return b;
}

QByteArray Vd2(const QByteArray &olisteni, const QByteArray &kvet) {
    QByteArray b(10, '\0');
    std::memcpy(b.data(), "VD2\x1A", 4);
    QByteArray adresar(128, '\0');
    // Offsets count from the start of the directory, not of the file, whose first ten bytes come
    // before it. With the 220-byte foliage of ZapisVd2 the flower picture gets 128 + 220 = 348;
    // without one its entry stays 0.
    const int32_t o1 = 128, o3 = kvet.isEmpty() ? 0 : 128 + int32_t(olisteni.size());
    std::memcpy(adresar.data() + 4, &o1, 4);
    std::memcpy(adresar.data() + 12, &o3, 4);
    return b + adresar + olisteni + kvet;
}

void ZapisVd2(const QString &slozka) {
    const std::vector<std::vector<float>> listy = {{-0.4f, 0.0f, 0.0f, 0.0f, -0.2f, 0.6f}, {0.0f, 0.0f, 0.4f, 0.0f, 0.2f, 0.7f},
                                                   {-0.03f, 0.0f, 0.03f, 0.0f, 0.0f, 0.9f}};
    const QByteArray olisteni = Obrazek({{1, 0x00209020u}, {2, 0x00105010u}, {3, 0x00306030u}}, listy);
    // Keeps the first two leaves and replaces the third with a triangle at the top, which takes
    // the third colour.
    const QByteArray kvet = Obrazek({{1, 0x00209020u}, {2, 0x00105010u}, {4, 0x00FF00FFu}},
                                    {listy[0], listy[1], {-0.1f, 0.85f, 0.1f, 0.85f, 0.0f, 1.0f}});
    Zapis(slozka + QStringLiteral("00000001.vd2"), Vd2(olisteni, kvet));
    Zapis(slozka + QStringLiteral("00000002.vd2"), Vd2(olisteni, {}));
    // Drawing 3 is drawing 1 under another number.
    Zapis(slozka + QStringLiteral("00000003$.vd2"), QByteArray("00000001"));
}

// ---- new raster drawings

uint32_t gSemeno = 12345;
// Gives 0 to n - 1 for a positive n. The unsigned product wraps by design, and the upper bits are
// used because the low bits of such a generator repeat quickly.
int Nahodne(int n) {
    gSemeno = gSemeno * 1103515245u + 12345u;
    return int((gSemeno >> 16) % uint32_t(n));
}

// Stacks five square layers in one tall picture, layer k starting at row k * strana. Positions are
// given for a side of 256 and multiplied by s, so s is 2 for a side of 512.
QImage NovaKresba(int id, int strana) {
    QImage obr(strana, strana * 5, QImage::Format_ARGB32);
    obr.fill(Qt::transparent);
    QPainter p(&obr);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = strana / 256.0;
    // Seeding from the number alone gives a drawing the same random layout in all its sizes.
    gSemeno = uint32_t(id) * 7919u;
    // Between 70 and 109 for a non-negative id, for example 83 for 1. Even at 109 the ellipses, 18
    // wide to each side, stay inside the 256 columns.
    const double sirka = 70 + (id * 13) % 40;
    // Layer 0: foliage at the back; layer 2: foliage in front.
    for (int vrstva : {0, 2}) {
        for (int i = 0; i < 40; ++i) {
            const int g = 120 + Nahodne(120);
            p.setBrush(QColor(g, g, g, 255));
            p.setPen(Qt::NoPen);
            const double x = 128 + (Nahodne(200) - 100) * sirka / 100, y = 20 + Nahodne(190);
            p.drawEllipse(QPointF(x * s, (vrstva * 256 + y) * s), 18 * s, 14 * s);
        }
    }
    // Layer 1: trunk and branches.
    p.setBrush(QColor(200, 200, 200));
    // The trunk is centred on column 128 and reaches the layer's bottom edge, matching KmenX 0.5
    // and KmenY 1.0 in ZapisNoveKresby.
    p.drawRect(QRectF(120 * s, (256 + 120) * s, 16 * s, 136 * s));
    p.setPen(QPen(QColor(180, 180, 180), 5 * s));
    p.drawLine(QPointF(128 * s, (256 + 170) * s), QPointF(80 * s, (256 + 90) * s));
    p.drawLine(QPointF(128 * s, (256 + 150) * s), QPointF(180 * s, (256 + 80) * s));
    // Without this the flowers and fruit would be outlined with the branch pen.
    p.setPen(Qt::NoPen);
    // Layers 3 and 4: flowers and fruit.
    for (int vrstva : {3, 4}) {
        p.setBrush(QColor(250, 250, 250));
        for (int i = 0; i < 15; ++i)
            p.drawEllipse(QPointF((60 + Nahodne(136)) * s, (vrstva * 256 + 30 + Nahodne(170)) * s), 5 * s, 5 * s);
    }
    p.end();
    return obr;
}

void ZapisNoveKresby(const QString &slozka) {
    QDir().mkpath(slozka + QStringLiteral("Vdn"));
    for (int velikost : {256, 512, 1024, 2048}) {
        const QString podslozka = slozka + tNoveKresbyCache::SlozkaDleVelikosti(velikost) + QLatin1Char('/');
        QDir().mkpath(podslozka);
        for (int32_t id : tNoveKresbyCache::DefinovanaCisla()) {
            // The largest size only for a few drawings: it is what a powerful machine loads.
            if (velikost == 2048 && id > 3) continue;
            // The number is padded to two digits, so drawing 3 is saved as n03.png.
            NovaKresba(id, velikost).save(podslozka + QStringLiteral("n%1.png").arg(id, 2, 10, QLatin1Char('0')), "png");
        }
    }
    for (int32_t id : tNoveKresbyCache::DefinovanaCisla()) {
        tNovaKresbaParametry p;
        p.KmenX = 0.5f;
        p.KmenY = 1.0f;
        p.KorunaVrsek = 0.06f;
        p.KorunaSpodek = 0.85f;
        p.Polomer = 0.4f;
        // Symmetric about the middle: about 0.21 at both ends and 0.40 at i = 5, equal to Polomer.
        for (int i = 0; i < 11; ++i) p.PasyKoruny[size_t(i)] = float(0.15 + 0.25 * std::sin(M_PI * (i + 1) / 12.0));
        p.ZapisDoSouboru(slozka + QStringLiteral("Vdn/n%1.dat").arg(id, 2, 10, QLatin1Char('0')));
    }
}

// Copies every file under the folder z (ending in '/') into the folder kam (ending in '/'),
// subfolders alike, replacing files of the same name and leaving the folder's other files.
bool KopirujStrom(const QString &z, const QString &kam) {
    QDirIterator it(z, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString zdroj = it.next();
        // The path relative to z keeps the subfolder, so Vdn/n01.dat lands in Vdn under kam.
        const QString cil = kam + QDir(z).relativeFilePath(zdroj);
        QDir().mkpath(QFileInfo(cil).path());
        // QFile::copy does not overwrite, so an existing file has to go first.
        QFile::remove(cil);
        if (!QFile::copy(zdroj, cil)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(cil));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: hortana_kresby_ukazka <textures folder>...\n");
        return 2;
    }
    // The drawings are drawn and compressed once, into a folder of their own, and copied into
    // every folder asked for: drawing and compressing the raster drawings is most of the work.
    QTemporaryDir docasna;
    if (!docasna.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    // The temporary folder is deleted when docasna goes out of scope, on the error returns too.
    const QString zdroj = docasna.path() + QLatin1Char('/');
    try {
        ZapisTvary(zdroj);
        ZapisVd2(zdroj);
        ZapisNoveKresby(zdroj);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        QString slozka = QString::fromLocal8Bit(argv[i]);
        // Paths are joined by plain concatenation, so the closing slash is required.
        if (!slozka.endsWith(QLatin1Char('/'))) slozka += QLatin1Char('/');
        QDir().mkpath(slozka);
        // The first failure ends the run; folders finished earlier keep their files.
        if (!KopirujStrom(zdroj, slozka)) return 1;
    }
    return 0;
}
