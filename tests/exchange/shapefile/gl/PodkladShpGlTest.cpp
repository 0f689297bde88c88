// The shapefile underlay in the 3D views: lines and point symbols rendered through Mesa,
// looked at from above (plan point (x, y) at the pixel (x + 50, y + 50)).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "canvas/PlatnoDat.h"
#include "common/GlPlocha.h"
#include "exchange/shapefile/ShpBajty.h"
#include "exchange/shapefile/VlozenyPodkladShp.h"

using namespace ShpBajty;

namespace {

// Draws a shapefile underlay into a 100 by 100 picture and probes chosen plan points for its
// colour. Each test writes a shapefile built from bytes into a temporary folder, gives its path to
// an overlay, sets shift, turn, symbol or switches on it and draws. The overlay can be drawn again
// after a setting changes, so one file serves several pictures, each judged by a list of points
// where a line must or must not be.
const QColor kCervena(255, 0, 0);
// The same opaque red as kCervena, packed as 0xAARRGGBB: alpha and red FF, green and blue 00.
constexpr TAlphaColor kCervenaBgra = 0xFFFF0000u;

struct tMisto {
    double x, y;
    bool cara;  // a line passes within a pixel; else nothing of the colour there
};

class PodkladShpGl : public ::testing::Test {
protected:
    tGlPlocha plocha{100, 100};
    tPlatno kde;
    QTemporaryDir dir;
    void SetUp() override { kde.Co = 1u << zc3D; }

    QString Zapis(const QByteArray &data, const char *nazev) {
        const QString c = dir.filePath(QString::fromLatin1(nazev));
        QFile f(c);
        // EXPECT, because ASSERT returns without a value and this function has to return the path.
        // The file closes on leaving, so the bytes are written out before an overlay opens it.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return c;
    }
    std::unique_ptr<tVlozenyPodkladShp> Podklad(const QString &soubor) {
        auto p = std::make_unique<tVlozenyPodkladShp>(nullptr);
        p->Soubor = soubor;
        p->Zobrazit3D = true;
        p->Barva3DBgra = kCervenaBgra;
        return p;
    }
    QImage Kresli(tVlozenyPodkladShp &p) {
        // One surface serves all pictures of a test; without clearing, lines of the previous
        // drawing would stay and break the probes that expect nothing.
        plocha.Vymaz();
        p.Zobraz_GL(&kde);
        return plocha.Obraz();
    }
    void Over(const QImage &o, const std::vector<tMisto> &body, const QColor &barva = kCervena) {
        for (const tMisto &b : body)
            EXPECT_EQ(plocha.Blizko(o, b.x, b.y, barva), b.cara) << "(" << b.x << ", " << b.y << ")";
    }
    // A square ring of side 40 around (120, 220) in file coordinates.
    QString Ctverec() {
        const std::vector<tXY> body = {{100, 200}, {140, 200}, {140, 240}, {100, 240}, {100, 200}};
        return Zapis(Hlavicka(5, {100, 200, 140, 240}) + Zaznam(1, Casti(5, {0}, body, {100, 200, 140, 240})),
                     "ctverec.shp");
    }
};

} // namespace

TEST_F(PodkladShpGl, RingPlacedByItsShiftAndDrawnAsLines) {
    auto p = Podklad(Ctverec());
    // The shift is taken off the file coordinates: corner (100, 200) less (120, 220) lands at
    // (-20, -20), so the sides lie 20 from the origin.
    p->PosunX = 120;
    p->PosunY = 220;
    Over(Kresli(*p), {{-20, 0, true}, {20, 0, true}, {0, -20, true}, {0, 20, true}, {0, 0, false}, {10, 10, false}});
    p->Rotace = 45;
    // Turned by 45 degrees the corners lie on the axes, 28.28 from the centre.
    Over(Kresli(*p), {{0, 28, true}, {28, 0, true}, {-14.14, 14.14, true}, {20, 20, false}, {-20, 0, false}});
}

TEST_F(PodkladShpGl, PointSymbols) {
    auto p = Podklad(Zapis(Hlavicka(1, {5, 5, 5, 5}) + Zaznam(1, Bod(5, 5)), "bod.shp"));
    p->PosunX = 5;
    p->PosunY = 5;
    // Size 20 reaches 10 from the centre. The triangle has its tip at (0, 10) and its base at y =
    // -5; with a corner at (8.66, -5), the middle of its right side is (4.33, 2.5).
    p->SymbolBodu3DVelikostM = 20;
    struct tPripad {
        uint8_t symbol;
        const char *nazev;
        std::vector<tMisto> body;
    };
    const tPripad pripady[] = {
        {0, "tečka: a short upright line, nothing around it", {{10, 0, false}, {0, 10, false}, {7, 7, false}}},
        {1, "kolečko", {{0, 10, true}, {10, 0, true}, {0, -10, true}, {-10, 0, true}, {0, 0, false}, {9, 9, false}}},
        {2, "rovný křížek", {{10, 0, true}, {-10, 0, true}, {0, 10, true}, {0, -10, true}, {7, 7, false}}},
        {3, "šikmý křížek", {{7, 7, true}, {-7, 7, true}, {7, -7, true}, {10, 0, false}, {0, 10, false}}},
        {4, "trojúhelník", {{0, 10, true}, {0, -5, true}, {4.33, 2.5, true}, {0, 0, false}, {-9, 9, false}}},
        {5, "čtverec", {{10, 0, true}, {0, 10, true}, {-10, 0, true}, {0, -10, true}, {0, 0, false}}},
        {6, "an unknown symbol draws nothing", {{0, 0, false}, {10, 0, false}, {7, 7, false}, {0, 10, false}}},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        p->SymbolBodu = c.symbol;
        Over(Kresli(*p), c.body);
    }
    p->SymbolBodu = 2;
    p->SymbolBodu3DVelikostM = 0;
    SCOPED_TRACE("size 0: no symbols in 3D");
    Over(Kresli(*p), {{5, 0, false}, {0, 5, false}});
}

TEST_F(PodkladShpGl, ColourSwitchesAndPasses) {
    auto p = Podklad(Ctverec());
    p->PosunX = 120;
    p->PosunY = 220;
    // A colour value of 0 is drawn as black, although its alpha byte is 0 too.
    p->Barva3DBgra = 0;
    const std::vector<tMisto> obrys = {{-20, 0, true}, {0, 20, true}};
    Over(Kresli(*p), obrys, QColor(0, 0, 0));
    p->Barva3DBgra = 0xFF00FF00u;
    // Stands for state left on by earlier drawing: the lines must still come out plain green.
    glEnable(GL_TEXTURE_2D);
    Over(Kresli(*p), obrys, QColor(0, 255, 0));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << "texturing is off afterwards";
    // Lines are drawn in the zcStin pass as in zc3D, but not in zcPovrch.
    kde.Co = 1u << zcStin;
    Over(Kresli(*p), obrys, QColor(0, 255, 0));
    const std::vector<tMisto> nic = {{-20, 0, false}, {0, 20, false}};
    kde.Co = 1u << zcPovrch;
    Over(Kresli(*p), nic, QColor(0, 255, 0));
    kde.Co = 1u << zc3D;
    p->Zobrazit3D = false;
    Over(Kresli(*p), nic, QColor(0, 255, 0));
    p->Zobrazit3D = true;
    // A file that cannot be read draws nothing and is not read again on the next picture.
    auto chybny = Podklad(Zapis(Hlavicka(1) + Zaznam(1, Bod(1, 1)).left(15), "chybny.shp"));
    Over(Kresli(*chybny), {{0, 0, false}});
    Over(Kresli(*chybny), {{0, 0, false}});
    EXPECT_EQ(chybny->PocetNacteni(), 1);
}
