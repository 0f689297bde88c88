// A 3D window printed as one page, through QPrinter into a PDF file, on real pixels (Mesa):
// the page's picture, rendered at the printer's resolution in tiles, shows what the window
// shows; a view that cannot be rendered ends the job and leaves no file.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <stdexcept>

#include "canvas/PlatnoDat.h"
#include "common/Registrovano.h"
#include "common/TestovaciPrvek.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "printing/Tisk3D.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "common/Cekani.h"

namespace {

const bool kPlatformaXTisk = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

constexpr int kSirkaOkna = 400, kVyskaOkna = 300;

// A red block standing in the garden, 2 m wide and 1.5 m high; it refuses to draw on request.
class tBlok : public tTestovaciPrvek {
public:
    explicit tBlok(tProjekt *p) : tTestovaciPrvek(p) {}
    bool vyhodit = false;
    void Zobraz_GL(tPlatno *Kde) override {
        if (vyhodit) throw std::runtime_error("blok nelze nakreslit");
        if (!(Kde->Co & (1u << zc3D))) return;
        glDisable(GL_LIGHTING);
        glColor3ub(220, 30, 30);
        const double x0 = X - 1, x1 = X + 1, y0 = Y - 1, y1 = Y + 1, h = 1.5;
        glBegin(GL_QUADS);
        // Faces as OpenGL takes a plan point (x, y) at height h: (x, h, -y).
        const double v[6][4][3] = {
            {{x0, 0, -y0}, {x1, 0, -y0}, {x1, h, -y0}, {x0, h, -y0}}, {{x0, 0, -y1}, {x1, 0, -y1}, {x1, h, -y1}, {x0, h, -y1}},
            {{x0, 0, -y0}, {x0, 0, -y1}, {x0, h, -y1}, {x0, h, -y0}}, {{x1, 0, -y0}, {x1, 0, -y1}, {x1, h, -y1}, {x1, h, -y0}},
            {{x0, h, -y0}, {x1, h, -y0}, {x1, h, -y1}, {x0, h, -y1}}, {{x0, 0, -y0}, {x1, 0, -y0}, {x1, 0, -y1}, {x0, 0, -y1}}};
        for (const auto &f : v)
            for (const auto &b : f) glVertex3d(b[0], b[1], b[2]);
        glEnd();
        glEnable(GL_LIGHTING);
    }
};

struct tOkno3D {
    explicit tOkno3D(tKodPrikazu kod) {
        blok = new tBlok(&p);
        p.VsechnyPrvky.Add(blok);
        plan = ZobrazeniForm::VytvorOkno(&p);
        PosliPrikaz(plan, kod);
        f = dynamic_cast<TZobrazeniForm *>(p.Okna().back());
        if (f && f != plan) {
            f->resize(kSirkaOkna + 19, kVyskaOkna + 18);
            f->show();
            EXPECT_TRUE(Cekani::Ukazano(f));
        }
    }
    ~tOkno3D() {
        if (f != plan) delete f;
        delete plan;
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
    QOpenGLWidget *Plocha() const {
        if (auto *o = dynamic_cast<TZobrazeniPerspForm *>(f)) return ZobrazeniPerspForm::Plocha(o);
        if (auto *o = dynamic_cast<TZobrazeniAxonForm *>(f)) return ZobrazeniAxonForm::Plocha(o);
        return nullptr;
    }
    // Prints the window's view onto a 160 x 120 mm page (the window's proportions) at 300 dpi,
    // in tiles of 512 pixels.
    void Vytiskni(const QString &soubor) {
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(soubor);
        tiskarna.setResolution(300);
        tiskarna.setFullPage(true);
        tiskarna.setPageSize(QPageSize(QSizeF(160, 120), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        tiskarna.setPageOrientation(QPageLayout::Portrait);
        tiskarna.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        const QSize okno = Plocha()->size();
        if (auto *o = dynamic_cast<TZobrazeniPerspForm *>(f))
            Tisk3D::VytiskniOkno(p, tiskarna, o->Parametry(), nullptr, okno, 0, QSize(512, 512));
        else if (auto *o = dynamic_cast<TZobrazeniAxonForm *>(f))
            Tisk3D::VytiskniOkno(p, tiskarna, nullptr, o->Parametry(), okno, okno.width() * o->MetruNaPixel(),
                                 QSize(512, 512));
    }
    tRegistrovano<tKrokRegistrace::OknaPlanu> registrace;
    tProjekt p;
    tBlok *blok = nullptr;
    TZobrazeniForm *plan = nullptr;
    TZobrazeniForm *f = nullptr;
};

// The page at 63.5 dpi: 160 mm are 400 pixels, the window's width.
QImage Stranka(const QString &pdf, const QString &png) {
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("63.5"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), pdf, png});
    return QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

bool JeCervena(QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; }

// The red block's pixels: how many and their centre.
QPointF StredCervene(const QImage &o, int &pocet) {
    double sx = 0, sy = 0;
    pocet = 0;
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x)
            if (JeCervena(o.pixel(x, y))) {
                sx += x;
                sy += y;
                ++pocet;
            }
    return pocet ? QPointF(sx / pocet, sy / pocet) : QPointF(-1, -1);
}

double PrumernaOdchylka(const QImage &a, const QImage &b) {
    double s = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            s += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return s / (3.0 * a.width() * a.height());
}

} // namespace

TEST(Tisk3DGl, ThePrintedPageShowsTheWindowsPicture) {
    struct {
        const char *jak;
        tKodPrikazu kod;
    } pripady[] = {{"perspective", pkNoveOknoPerspektiva}, {"axonometry", pkNoveOknoAxonometrie}};
    for (const auto &c : pripady) {
        tOkno3D o(c.kod);
        ASSERT_NE(o.Plocha(), nullptr) << c.jak;
        ASSERT_EQ(o.Plocha()->size(), QSize(kSirkaOkna, kVyskaOkna)) << c.jak;
        // The block in view: straight ahead of the eye, or at the axonometry's centre.
        if (auto *f = dynamic_cast<TZobrazeniPerspForm *>(o.f)) {
            tParPerspektivaObj &par = *f->Parametry();
            o.blok->X = par.StredX + 8 * std::sin(par.Otoceni * M_PI / 180);
            o.blok->Y = par.StredY + 8 * std::cos(par.Otoceni * M_PI / 180);
        } else {
            auto *a = dynamic_cast<TZobrazeniAxonForm *>(o.f);
            o.blok->X = a->Parametry()->StredX;
            o.blok->Y = a->Parametry()->StredY;
        }
        o.f->VyvolejPrekresleni(coPozadi);
        const QImage okno = o.Plocha()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        int vOkne = 0;
        const QPointF stredOkna = StredCervene(okno, vOkne);
        ASSERT_GT(vOkne, 30) << c.jak << ": the block is not in view";

        QTemporaryDir d;
        const QString pdf = d.filePath(QStringLiteral("pohled.pdf"));
        o.Vytiskni(pdf);
        QImage stranka = Stranka(pdf, d.filePath(QStringLiteral("stranka")));
        // The page's points round up to a pixel more at most.
        ASSERT_LE(std::abs(stranka.width() - okno.width()) + std::abs(stranka.height() - okno.height()), 2) << c.jak;
        stranka = stranka.copy(QRect(QPoint(0, 0), okno.size()));
        int naStrance = 0;
        const QPointF stredStranky = StredCervene(stranka, naStrance);
        EXPECT_NEAR(naStrance, vOkne, vOkne / 5 + 20) << c.jak;
        EXPECT_NEAR(stredStranky.x(), stredOkna.x(), 3) << c.jak;
        EXPECT_NEAR(stredStranky.y(), stredOkna.y(), 3) << c.jak;
        // Ground and sky where the window has them; edges differ by a pixel's sampling.
        EXPECT_LT(PrumernaOdchylka(stranka, okno), 8) << c.jak;
        // The page is the picture at full printer resolution: 1890 pixels across, in tiles.
        QProcess l;
        l.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        ASSERT_TRUE(l.waitForFinished(-1));
        int sirka = 0, dlazdic = 0;
        for (const QString &r : QString::fromUtf8(l.readAllStandardOutput()).split(u'\n').mid(2)) {
            const QStringList s = r.simplified().split(u' ');
            if (s.size() < 5 || s[2] != QStringLiteral("image")) continue;
            ++dlazdic;
            sirka = std::max(sirka, s[3].toInt());
        }
        EXPECT_GE(dlazdic, 12) << c.jak << ": 1890 x 1417 pixels in tiles of at most 512";
        EXPECT_LE(sirka, 512) << c.jak;
    }
}

TEST(Tisk3DGl, AViewThatCannotBeRenderedEndsTheJobAndLeavesNoFile) {
    tOkno3D o(pkNoveOknoPerspektiva);
    ASSERT_NE(o.Plocha(), nullptr);
    o.blok->vyhodit = true;
    QTemporaryDir d;
    const QString pdf = d.filePath(QStringLiteral("chyba.pdf"));
    EXPECT_ANY_THROW(o.Vytiskni(pdf));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(Tisk3DGl, LargePagesRenderReducedByAWholeFactor) {
    struct {
        int w, h, k;
    } pripady[] = {{10000, 7000, 1}, {10001, 100, 2}, {19999, 14000, 2}, {20000, 100, 3}, {300, 39732, 4}};
    for (const auto &c : pripady) EXPECT_EQ(Tisk3D::Zmenseni(c.w, c.h), c.k) << c.w << "x" << c.h;
}
