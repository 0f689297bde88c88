// Writes a picture for every row of the built-in texture table, in the format its file name
// gives (BMP for the general textures, PNG with transparency for leaves, JPEG for bark), so
// that the material chooser and the drawings have a real file behind every built-in texture.
// The pictures are drawn from the texture's category and name: pavings and tiles as joints
// between tiles, bricks in a running bond, stones as irregular cells, wood as planks with a
// grain, loose materials as grains, water as ripples, leaves as a leaf on transparency.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// FNV-1a hash of the bytes, relying on unsigned arithmetic wrapping at 32 bits. The cast to
// uint8_t makes letters beyond ASCII hash alike whether char is signed or not. The result seeds
// the pictures, so changing this function changes how all of them look.
uint32_t Otisk(const QByteArray &b) {
    uint32_t h = 2166136261u;
    for (const char c : b) h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

// A picture in progress with its random generator and base colour. The methods draw from the one
// generator, so the same seed and the same order of calls give the same picture, and an added call
// shifts what follows. The members are filled in by position where a tKresba is made, so their
// order matters, and zaklad has to be set before a pattern is drawn.
struct tKresba {
    QImage obraz;
    std::mt19937 nahoda;
    QColor zaklad;

    // Gives a whole number from -rozsah to rozsah: for 8 the remainder is 0 to 16, less 8 is -8 to
    // 8.
    int Kolisani(int rozsah) { return int(nahoda() % uint32_t(2 * rozsah + 1)) - rozsah; }
    QColor Odstin(const QColor &c, int rozsah) {
        // One offset for all three channels changes the brightness and, short of clamping, not the
        // tint.
        const int d = Kolisani(rozsah);
        return QColor(std::clamp(c.red() + d, 0, 255), std::clamp(c.green() + d, 0, 255),
                      std::clamp(c.blue() + d, 0, 255));
    }
    // Fine grain over the whole picture (every material has some).
    void Zrnitost(int rozsah) {
        for (int y = 0; y < obraz.height(); ++y) {
            // Reading a row as QRgb needs a 32-bit picture; the canvases made below are RGB32.
            auto *r = reinterpret_cast<QRgb *>(obraz.scanLine(y));
            for (int x = 0; x < obraz.width(); ++x) {
                // Fully transparent pixels keep their colour.
                if (qAlpha(r[x]) == 0) continue;
                const int d = Kolisani(rozsah);
                r[x] = qRgba(std::clamp(qRed(r[x]) + d, 0, 255), std::clamp(qGreen(r[x]) + d, 0, 255),
                             std::clamp(qBlue(r[x]) + d, 0, 255), qAlpha(r[x]));
            }
        }
    }
    // Tiles of nx by ny in rows, every other row shifted by posun of a tile, with joints.
    void Dlazdice(int nx, int ny, double posun, int spara) {
        QPainter p(&obraz);
        // The dark ground is what later shows between the tiles as joints.
        p.fillRect(obraz.rect(), zaklad.darker(170));
        const double w = double(obraz.width()) / nx, h = double(obraz.height()) / ny;
        // One more tile is drawn on each side than fits, because a shifted row begins with part of
        // a tile: with a shift of 0.5 the tile at i = -1 starts half a tile left of the picture
        // and fills the gap there. The painter clips what falls outside.
        for (int j = 0; j < ny; ++j)
            for (int i = -1; i <= nx; ++i) {
                const double x = (i + (j % 2) * posun) * w;
                // Each tile gives up half a joint on every side, so two neighbours leave a full
                // one, and the halves at opposite edges join up when the picture repeats.
                p.fillRect(QRectF(x + spara / 2.0, j * h + spara / 2.0, w - spara, h - spara), Odstin(zaklad, 14));
            }
    }
    // Irregular cells (stones, pebbles) around scattered centres, darker at their borders.
    void Bunky(int pocet, bool oble) {
        // Needs at least one centre, since the colour is looked up by the nearest one. The time
        // grows with pixels times centres times nine, so pocet should stay small; the calls below
        // pass 12 to 33.
        const int w = obraz.width(), h = obraz.height();
        std::vector<QPointF> s;
        std::vector<QColor> b;
        for (int i = 0; i < pocet; ++i) {
            s.emplace_back(nahoda() % uint32_t(w), nahoda() % uint32_t(h));
            b.push_back(Odstin(zaklad, 24));
        }
        for (int y = 0; y < h; ++y) {
            auto *r = reinterpret_cast<QRgb *>(obraz.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // Squared distances to the nearest and second nearest centre, with k the nearest
                // one's index. Roots are taken once the search is done.
                double d1 = 1e9, d2 = 1e9;
                size_t k = 0;
                for (size_t i = 0; i < s.size(); ++i)
                    for (int oy = -1; oy <= 1; ++oy)
                        for (int ox = -1; ox <= 1; ++ox) {
                            // The picture repeats: cells continue across its edges.
                            const double dx = x - s[i].x() - ox * w, dy = y - s[i].y() - oy * h;
                            const double d = dx * dx + dy * dy;
                            if (d < d1) {
                                d2 = d1;
                                d1 = d;
                                k = i;
                            } else if (d < d2) {
                                d2 = d;
                            }
                        }
                // Near 0 where two centres are equally far, that is on the border between cells.
                // Distances of 10 and 11 give 1 and so a joint, 6 and 14 give 8 and so the stone's
                // own colour. Straight between two centres the difference grows by 2 a pixel, so
                // the limit of 3.0 makes a joint about 3 pixels wide.
                const double okraj = std::sqrt(d2) - std::sqrt(d1);
                const QColor c = okraj < (oble ? 3.0 : 1.5) ? zaklad.darker(oble ? 150 : 190) : b[k];
                r[x] = c.rgb();
            }
        }
    }
    // Waves along x: water and the like.
    void Vlny() {
        for (int y = 0; y < obraz.height(); ++y) {
            auto *r = reinterpret_cast<QRgb *>(obraz.scanLine(y));
            for (int x = 0; x < obraz.width(); ++x) {
                // A wave is 12 pixels high and is bent by up to 4 pixels. The bend runs through
                // two whole periods across the width, so the left and right edges meet.
                const double v = std::sin((y + 4 * std::sin(x * 2 * M_PI / obraz.width() * 2)) * 2 * M_PI / 12);
                // The factor runs from 82 to 118, and QColor::lighter darkens below 100, which
                // gives troughs as well as crests.
                r[x] = zaklad.lighter(100 + int(18 * v)).rgb();
            }
        }
    }
    // Planks along y with a grain.
    void Prkna(int pocet) {
        const double w = double(obraz.width()) / pocet;
        for (int i = 0; i < pocet; ++i) {
            const QColor c = Odstin(zaklad, 18);
            const double faze = nahoda() % 100;
            // Both ends are cut down to whole pixels in the same way, so neighbouring planks
            // neither overlap nor leave a gap: five planks on 96 pixels start at 0, 19, 38, 57 and
            // 76.
            for (int x = int(i * w); x < int((i + 1) * w); ++x)
                for (int y = 0; y < obraz.height(); ++y) {
                    // The grain lines run along y and sway by up to 3 pixels. The sway completes
                    // one period over the height, so the top and bottom edges fit together; faze
                    // moves it so that the planks differ.
                    const double v = std::sin((x + 3 * std::sin((y + faze) * 2 * M_PI / obraz.height())) * 1.3);
                    // The first column of a plank is its dark joint.
                    const QColor z = x == int(i * w) ? c.darker(170) : c.lighter(100 + int(10 * v));
                    obraz.setPixel(x, y, z.rgb());
                }
        }
    }
    // Rows of roof tiles, each row's tiles rounded at the bottom.
    void Krytina(int nx, int ny) {
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(obraz.rect(), zaklad.darker(160));
        const double w = double(obraz.width()) / nx, h = double(obraz.height()) / ny;
        // The rows go from top to bottom and each tile is 1.3 rows high, so a row paints over the
        // last part of the one above; another order would change which edges show. For j = -1 the
        // remainder is -1, which shifts that row half a tile to the left, and the extra columns
        // still cover the width.
        for (int j = -1; j <= ny; ++j)
            for (int i = -1; i <= nx; ++i) {
                QPainterPath t;
                const double x = (i + (j % 2) * 0.5) * w, y = j * h;
                t.addRoundedRect(QRectF(x + 1, y, w - 2, h * 1.3), w / 2.5, w / 2.5);
                p.fillPath(t, Odstin(zaklad, 16));
            }
    }
};

QColor ZakladKategorie(const QString &kategorie, const QString &nazev) {
    // The first match wins and words in the name go before the category, so a paving with "beton"
    // in its name gets the concrete grey and not the general colour. The name is compared in lower
    // case, the category exactly as the table spells it.
    const QString n = nazev.toLower();
    if (n.contains(QStringLiteral("voda"))) return {70, 120, 170};
    if (n.contains(QStringLiteral("sníh"))) return {236, 240, 245};
    if (n.contains(QStringLiteral("asfalt"))) return {70, 70, 72};
    if (n.contains(QStringLiteral("beton"))) return {165, 165, 160};
    if (n.contains(QStringLiteral("písek"))) return n.contains(QStringLiteral("tmav")) ? QColor(170, 140, 95) : QColor(220, 200, 150);
    if (n.contains(QStringLiteral("vegeta")) || n.contains(QStringLiteral("tráv"))) return {95, 140, 70};
    if (kategorie.startsWith(QStringLiteral("Cihly"))) return {170, 85, 60};
    if (kategorie == QStringLiteral("Dřevo")) return {150, 105, 65};
    if (kategorie == QStringLiteral("Kov")) return {160, 165, 170};
    if (kategorie == QStringLiteral("Sklo")) return {175, 205, 215};
    if (kategorie == QStringLiteral("Stěna s rostlinami")) return {70, 120, 55};
    if (kategorie == QStringLiteral("Střešní krytina")) return {165, 75, 55};
    if (kategorie.startsWith(QStringLiteral("Omítky"))) return {215, 205, 185};
    if (kategorie == QStringLiteral("Sypké materiály")) return {175, 165, 150};
    return {150, 145, 135};
}

QImage KresliObecnou(const QString &kategorie, const QString &nazev, double sirkaM, double vyskaM, uint32_t otisk) {
    // The width is fixed and the height follows the real size: 1 m by 0.5 m gives 96 by 48 pixels.
    // Very long or flat textures are held to 24 to 192 pixels, and the 0.01 guards against a zero
    // width.
    const int w = 96, h = std::clamp(int(std::lround(96 * vyskaM / std::max(sirkaM, 0.01))), 24, 192);
    tKresba k{QImage(w, h, QImage::Format_RGB32), std::mt19937(otisk), {}};
    // Each texture its own shade of its category's colour.
    const QColor z = ZakladKategorie(kategorie, nazev);
    // A colour without a hue reports -1, for which 0 is taken. Adding 360 keeps the remainder from
    // going negative: a hue of 5 moved by -12 becomes 353. The value stays at 30 or more, so that
    // darker joints can still be told apart.
    k.zaklad = QColor::fromHsv(z.hsvHue() < 0 ? 0 : (z.hsvHue() + k.Kolisani(12) + 360) % 360,
                               std::clamp(z.hsvSaturation() + k.Kolisani(30), 0, 255),
                               std::clamp(z.value() + k.Kolisani(25), 30, 250));
    // Categories without a pattern below, such as plaster or glass, keep this plain fill and get
    // just the grain.
    k.obraz.fill(k.zaklad);
    const QString n = nazev.toLower();
    // Tile counts from 2 to 5, taken from different bits of the hash so that they vary
    // independently: 0x35 gives a = 3 and b = 5.
    const int a = 2 + int(otisk % 4), b = 2 + int((otisk >> 4) % 4);
    // Again the first match decides, with the name's water and pebbles ahead of the category.
    if (n.contains(QStringLiteral("voda"))) k.Vlny();
    else if (n.contains(QStringLiteral("oblázk"))) k.Bunky(18 + a * 3, true);
    else if (kategorie == QStringLiteral("Dlažba")) k.Dlazdice(a, b, (otisk >> 8) % 2 ? 0.5 : 0.0, 2);
    else if (kategorie.startsWith(QStringLiteral("Obklad - dlaždice čtvercové"))) k.Dlazdice(a, a, 0.0, 1);
    else if (kategorie.startsWith(QStringLiteral("Obklad - dlaždice obdélníkové"))) k.Dlazdice(a, 2 * a, 0.5, 1);
    else if (kategorie.startsWith(QStringLiteral("Cihly"))) k.Dlazdice(3, 8, 0.5, 2);
    else if (kategorie.startsWith(QStringLiteral("Kamenné")) || kategorie == QStringLiteral("Kámen")) k.Bunky(8 + a * 2, false);
    else if (kategorie == QStringLiteral("Dřevo")) k.Prkna(a + 2);
    else if (kategorie == QStringLiteral("Střešní krytina")) k.Krytina(a + 2, b + 3);
    else if (kategorie == QStringLiteral("Kov")) k.Prkna(1);
    // Comes last so that the grain covers joints and tiles alike; loose materials and asphalt get
    // it coarser.
    k.Zrnitost(kategorie == QStringLiteral("Sypké materiály") || n.contains(QStringLiteral("asfalt")) ? 30 : 8);
    return k.obraz;
}

// A leaf on transparency: an outline tapering to its tip, its stalk and a midrib.
QImage KresliList(uint32_t otisk) {
    const int h = 128, w = 80;
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Different bits of the hash choose hue 80 to 129, saturation 150 to 229 and value 110 to 189,
    // so the leaves stay green.
    const QColor zelena = QColor::fromHsv(80 + int(otisk % 50), 150 + int((otisk >> 6) % 80), 110 + int((otisk >> 12) % 80));
    // Between 0.55 and 0.84. It places the control points of the curves, which the outline reaches
    // to three quarters, so the leaf is about 33 to 50 pixels wide.
    const double sirka = 0.55 + ((otisk >> 16) % 30) / 100.0;
    QPainterPath list;
    list.moveTo(w / 2.0, 6);
    list.cubicTo(w / 2.0 + w * sirka / 2, h * 0.25, w / 2.0 + w * sirka / 2, h * 0.65, w / 2.0, h * 0.82);
    list.cubicTo(w / 2.0 - w * sirka / 2, h * 0.65, w / 2.0 - w * sirka / 2, h * 0.25, w / 2.0, 6);
    p.fillPath(list, zelena);
    p.setPen(QPen(zelena.darker(150), 2));
    // The blade ends at 0.82 of the height, about y = 105, so one line serves as the midrib above
    // that and as the stalk down to 124.
    p.drawLine(QPointF(w / 2.0, 10), QPointF(w / 2.0, h - 4));
    return img;
}

// Bark: furrows along the trunk.
QImage KresliKuru(uint32_t otisk) {
    tKresba k{QImage(64, 256, QImage::Format_RGB32), std::mt19937(otisk), {}};
    // Hue 20 to 44 with moderate saturation and value keeps the bark between brown and yellowish.
    k.zaklad = QColor::fromHsv(20 + int(otisk % 25), 60 + int((otisk >> 5) % 80), 70 + int((otisk >> 11) % 90));
    k.obraz.fill(k.zaklad);
    // Five to nine narrow planks act as the furrows, their dark first columns as the cracks.
    k.Prkna(5 + int(otisk % 5));
    k.Zrnitost(20);
    return k.obraz;
}

bool Zapis(const QImage &img, const QString &soubor) {
    const QString pripona = soubor.section(QLatin1Char('.'), -1).toLower();
    // An extension other than png or jpg is written as BMP, "jpeg" included.
    const char *format = pripona == QLatin1String("png") ? "PNG" : pripona == QLatin1String("jpg") ? "JPG" : "BMP";
    // The general textures keep no alpha: their BMP files are 24 bits a pixel.
    const QImage vystup = pripona == QLatin1String("png") ? img : img.convertToFormat(QImage::Format_RGB888);
    if (!vystup.save(soubor, format, pripona == QLatin1String("jpg") ? 90 : -1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(soubor));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <texture table> <folder>...\n", argv[0]);
        return 2;
    }
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    struct tRadek {
        QString podslozka, soubor;
        QImage obraz;
    };
    std::vector<tRadek> radky;
    for (const QByteArray &r : f.readAll().split('\n')) {
        // Accepts tables with Windows line ends, where the carriage return would otherwise stay in
        // the last field.
        const QByteArray radek = r.endsWith('\r') ? r.chopped(1) : r;
        if (radek.isEmpty() || radek.startsWith('#')) continue;
        const QList<QByteArray> p = radek.split('\t');
        // The kind and the number of fields have to agree; a row that fits none of the three forms
        // is skipped without a message.
        if (p[0] == "O" && p.size() == 7) {
            // A negative height means a square texture: the width is used for both sides.
            const double sirka = p[5].toDouble(), vyska = p[6].toDouble();
            const QString soubor = QString::fromUtf8(p[4]);
            radky.push_back({QString(), soubor,
                             KresliObecnou(QString::fromUtf8(p[2]), QString::fromUtf8(p[3]), sirka,
                                           vyska < 0 ? sirka : vyska, Otisk(p[4]))});
        } else if (p[0] == "L" && p.size() == 4) {
            // The subfolder ends with a slash because it is joined directly to the file name
            // below.
            radky.push_back({QStringLiteral("List/"), QString::fromUtf8(p[2]), KresliList(Otisk(p[2]))});
        } else if (p[0] == "K" && p.size() == 3) {
            radky.push_back({QStringLiteral("Kura/"), QString::fromUtf8(p[2]), KresliKuru(Otisk(p[2]))});
        }
    }
    if (radky.empty()) {
        std::fprintf(stderr, "the table lists no texture\n");
        return 1;
    }
    // The pictures were drawn once above, so each folder receives the same ones. The first failed
    // write ends the run with 1 and leaves the files already written.
    for (int a = 2; a < argc; ++a) {
        const QString slozka = QString::fromLocal8Bit(argv[a]) + QLatin1Char('/');
        for (const tRadek &r : radky) {
            QDir().mkpath(slozka + r.podslozka);
            if (!Zapis(r.obraz, slozka + r.podslozka + r.soubor)) return 1;
        }
    }
    return 0;
}
