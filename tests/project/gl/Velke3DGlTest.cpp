// Large 3D pictures on real pixels (Mesa): tiles put together give the picture drawn in one
// piece, the progress counts the tiles, and huge or flat sizes still give a picture; a 3D
// view of a print layout goes into a PDF as one picture of its own pixels.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/ObjektOpengl.h"
#include "common/TestovaciPrvek.h"
#include "plantdb/Koruna3D.h"
#include "printing/ExportPdf.h"
#include "printing/PohledyKamery.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/Velke3D.h"

namespace {
// A plain green cone standing at its position.
class tKuzelTest : public tTestovaciPrvek {
public:
    using tTestovaciPrvek::tTestovaciPrvek;
    void Zobraz_GL(tPlatno *Kde) override {
        if (!(Kde->Co & ((1u << zc3D) | (1u << zcStin)))) return;
        glPushMatrix();
        glTranslated(X, 0, -Y);
        tDrevina d{};
        for (auto &m : d.Cha.kListy) m = 57;
        tTvar t{};
        t.Pocet = 2;
        t.x[0] = 0, t.y[0] = 0, t.x[1] = 100, t.y[1] = 100;
        DrevinyDat::tParametryKoruny par;
        par.Texturovat = false;
        DrevinyDat::GlKresliKorunu(Kde, t, &d, par, 6, 2);
        glPopMatrix();
    }
};

struct tScena {
    tScena() {
        for (int i = 0; i < 5; ++i) {
            auto *k = new tKuzelTest(&p);
            k->X = i * 4 - 8;
            k->Y = 15 + i * 3;
            p.VsechnyPrvky.Add(k);
        }
        par.VyskaDleTerenu = false;
        par.SetSklonPohledu(8);
        p.Stiny.Akt = true;
        p.Stiny.ZSirka = {50, 0};
        p.Stiny.Cas = {15, 0};
    }
    ~tScena() { p.VsechnyPrvky.FreeObjectsAndClear(); }
    tProjekt p;
    tParPerspektivaObj par;
};

int Rozdil(const QImage &a, const QImage &b) {
    int nejvic = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor c = a.pixelColor(x, y), d = b.pixelColor(x, y);
            nejvic = std::max({nejvic, std::abs(c.red() - d.red()), std::abs(c.green() - d.green()),
                               std::abs(c.blue() - d.blue())});
        }
    return nejvic;
}
} // namespace

TEST(Velke3DGl, TilesMakeTheSamePictureAsOnePiece) {
    constexpr int W = 240, H = 160;
    tScena s;
    QImage cely;
    {
        tObjektOpengl gl(W, H, true, true, false);
        ASSERT_TRUE(gl.Pripraveno());
        tPlatno Kde;
        Kde.Projekt = &s.p;
        Kde.Perspektiva = true;
        Kde.Par3D = &s.par;
        bool prerusil = false;
        const QRect r(0, 0, W, H);
        s.p.Prekresli_GL_Persp(&Kde, r, r, r, &s.par, false, prerusil, 24, nullptr, false);
        QImage o;
        gl.StahniVysledekRgba(o, false);
        cely = o.mirrored().convertToFormat(QImage::Format_RGB32);
    }
    // The fewest tiles the largest one allows, shared out evenly; every tile counted, no seam
    // left unpainted (magenta) or drawn out of place.
    const struct {
        QSize nejvic;
        int dlazdic;
    } pripady[] = {
        {{64, 48}, 16},   // 4 x 4 of 60 x 40
        {{100, 100}, 6},  // 3 x 2 of 80 x 80
        {{239, 160}, 2},  // two of 120 rather than 239 and 1
        {{240, 160}, 1},
        // Small tiles again: the surface kept from the last picture is larger than they are.
        {{64, 48}, 16},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(testing::Message() << c.nejvic.width() << " x " << c.nejvic.height());
        QImage dlazdice(W, H, QImage::Format_RGB32);
        dlazdice.fill(Qt::magenta);
        int posledni = -1, celkem = -1;
        Velke3D::Export_GL(s.p, &s.par, dlazdice, false, [&](int a, int b) { posledni = a, celkem = b; }, nullptr,
                           c.nejvic);
        EXPECT_EQ(celkem, c.dlazdic);
        EXPECT_EQ(posledni, c.dlazdic);
        EXPECT_LE(Rozdil(cely, dlazdice), 3);
    }
}

TEST(Velke3DGl, HugeAndFlatBitmapsStillGetAPicture) {
    tScena s;
    s.p.Stiny.Akt = false;
    struct {
        int w, h;
    } pripady[] = {{9000, 2}, {2, 4500}, {8001, 30}};
    for (const auto &c : pripady) {
        QImage o(c.w, c.h, QImage::Format_RGB32);
        o.fill(Qt::magenta);
        Velke3D::Export_GL(s.p, &s.par, o, false, {}, nullptr, QSize(1024, 1024));
        int magenta = 0;
        for (int y = 0; y < o.height(); y += std::max(1, o.height() / 10))
            for (int x = 0; x < o.width(); x += std::max(1, o.width() / 50))
                if (o.pixelColor(x, y) == QColor(Qt::magenta)) ++magenta;
        EXPECT_EQ(magenta, 0) << c.w << "x" << c.h;
    }
}

namespace {
QString SpustNastroj(const QString &program, const QStringList &argumenty) {
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(-1)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

TEST(Velke3DGl, LayoutViewInPdfIsOnePictureAtTheExportResolution) {
    // A perspective view of the cones on a 100 x 80 mm sheet, shown 60 x 40 mm at 300 dpi:
    // the PDF holds that one picture at 709 x 472 pixels, and its pixels are the view's own.
    tScena s;
    auto *pohled = new tPohledPerspektiva(&s.p);
    pohled->DataPohledu->Assign(&s.par);
    pohled->SetIdPrvku(s.p.VsechnyPrvky.DejVolneIdPrvku());
    s.p.VsechnyPrvky.Add(pohled);
    auto *rt = new tRozvrzeniTisku(&s.p);
    rt->Sirka = Currency::ZCelych(100);
    rt->Vyska = Currency::ZCelych(80);
    rt->SetIdPrvku(s.p.Rozvrzeni.DejVolneIdPrvku());
    s.p.Rozvrzeni.Add(rt);
    auto *polozka = new tPohledVTisku(&s.p);
    polozka->X = -30;
    polozka->Y = 20;
    polozka->Sirka = 60;
    polozka->Vyska = 40;
    polozka->Ramecek = false;
    polozka->CisloPohledu = pohled->IdPrvku();
    rt->Prvky.Add(polozka);

    tNastaveniExportuPdf n;
    n.PouzitRozliseni = 300;
    n.PdfA = false;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("pohled.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ExportPdf::VytvorPdf(&s.p, {rt}, n));
    }
    // "page num type width height ..." after two heading lines.
    QStringList radky = SpustNastroj(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 3) << radky.join(QLatin1Char('\n')).toStdString();
    const QStringList pole = radky[2].simplified().split(QLatin1Char(' '));
    ASSERT_GE(pole.size(), 5);
    const int w = pole[3].toInt(), h = pole[4].toInt();
    EXPECT_NEAR(w, 709, 1);
    EXPECT_NEAR(h, 472, 1);

    SpustNastroj(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("obr"))});
    const QImage zPdf = QImage(dir.filePath(QStringLiteral("obr-000.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(zPdf.size(), QSize(w, h));
    QImage primo(w, h, QImage::Format_RGB32);
    primo.fill(Qt::white);
    Velke3D::Export_GL(s.p, &s.par, primo, false, {}, nullptr);
    // The view shows sky, ground and cones, not one plain colour.
    QSet<QRgb> barvy;
    for (int y = 0; y < h; y += 8)
        for (int x = 0; x < w; x += 8) barvy.insert(primo.pixel(x, y));
    EXPECT_GT(barvy.size(), 20);
    double soucet = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QColor a = zPdf.pixelColor(x, y), b = primo.pixelColor(x, y);
            soucet += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        }
    EXPECT_LE(soucet / (3.0 * w * h), 2.0);
}
