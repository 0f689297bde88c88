// A 3D view of a print layout printed on a printer (QPrinter into a PDF file, real pixels
// through Mesa): the view is rendered at the printer's own resolution, straight onto the
// page, and shows what the view shows; a view that cannot be rendered ends the job and
// leaves no file.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <stdexcept>

#include "common/Registrovano.h"
#include "common/TestovaciPrvek.h"
#include "common/UkazkovaZahrada.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaznamovyCanvas.h"
#include "core/Chyby.h"
#include "printing/PohledyKamery.h"
#include "printing/Tisk.h"
#include "printing/TiskarnaQt.h"

namespace {

const bool kPlatformaXTisk = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

constexpr double kSirkaMm = 160, kVyskaMm = 120;

// An element whose 3D picture cannot be drawn.
class tNevykreslitelny : public tTestovaciPrvek {
public:
    using tTestovaciPrvek::tTestovaciPrvek;
    void Zobraz_GL(tPlatno *) override { throw std::runtime_error("prvek nelze nakreslit"); }
};

// A layout of one sheet, 160 x 120 mm, filled by one 3D view without a frame.
struct tListSPohledem {
    tListSPohledem(tProjekt *pr, const tPohled *pohled) : rt(pr) {
        rt.Sirka = Currency::ZDouble(kSirkaMm);
        rt.Vyska = Currency::ZDouble(kVyskaMm);
        rt.AzKeKrajum = true;
        polozka = new tPohledVTisku(pr);
        polozka->CisloPohledu = pohled->IdPrvku();
        polozka->Sirka = kSirkaMm;
        polozka->Vyska = kVyskaMm;
        polozka->Ramecek = false;
        // The axonometry spans the same garden whatever the picture's pixels.
        polozka->DodrzetMeritkoAxon = true;
        rt.Prvky.Add(polozka);
        polozka->Move(-kSirkaMm / 2, kVyskaMm / 2);
    }
    // Printed at 300 dpi onto a page as large as the sheet; the layout's own drawing
    // renders at 150 dpi.
    void Vytiskni(tProjekt *pr, const QString &soubor) {
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(soubor);
        tiskarna.setResolution(300);
        tiskarna.setPageSize(QPageSize(QSizeF(kSirkaMm, kVyskaMm), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        tiskarna.setPageOrientation(QPageLayout::Portrait);
        tiskarna.setFullPage(true);
        tiskarna.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        tInfoOStrance s;
        Tisk::NactiInfoOStranceZTiskarny(s, tTiskarnaQt(tiskarna));
        s.PouzitRozliseni = 150;
        ASSERT_TRUE(RozvrzeniTisku::NastavOkrajeAPocty(s, rt));
        ASSERT_EQ(s.PocetX * s.PocetY, 1);
        tSeznamStranek stranky;
        stranky.NastavStranky(QStringLiteral("1"), 1);
        rt.VytiskniNove(s, pr, stranky, tiskarna);
    }
    tRozvrzeniTisku rt;
    tPohledVTisku *polozka = nullptr;
};

// The page at 63.5 dpi: 160 mm are 400 pixels.
QImage Stranka(const QString &pdf, const QString &png) {
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("63.5"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), pdf, png});
    return QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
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

// The pixels of all pictures on the page, as pdfimages lists them.
qint64 PixeluObrazku(const QString &pdf) {
    QProcess l;
    l.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!l.waitForFinished(-1)) return -1;
    qint64 pixelu = 0;
    for (const QString &r : QString::fromUtf8(l.readAllStandardOutput()).split(u'\n').mid(2)) {
        const QStringList s = r.simplified().split(u' ');
        if (s.size() < 5 || s[2] != QStringLiteral("image")) continue;
        pixelu += qint64(s[3].toInt()) * s[4].toInt();
    }
    return pixelu;
}

struct tPrihlaseni {
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                  tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                  tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::OknaPlanu,
                  tKrokRegistrace::Shell, tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        registrace;
    tZaznamDialogu dialogy;
};

}  // namespace

TEST(PohledVTiskuGl, APrintedViewIsRenderedAtThePrintersResolutionAndShowsTheView) {
    tPrihlaseni prihlaseni;
    tUkazkovaZahrada zahrada;
    ASSERT_TRUE(zahrada.Projekt) << "no sample garden in " << kData.toStdString();
    tProjekt *pr = zahrada.Projekt.get();
    int pohledu = 0;
    for (int i = 0; i < pr->VsechnyPrvky.Count(); ++i) {
        auto *pohled = dynamic_cast<tPohled *>(pr->VsechnyPrvky[i]);
        if (!pohled) continue;
        ++pohledu;
        const std::string jak = pohled->DejTypPohledu().toStdString();
        tListSPohledem list(pr, pohled);
        QTemporaryDir d;
        const QString pdf = d.filePath(QStringLiteral("list.pdf"));
        list.Vytiskni(pr, pdf);
        // 160 x 120 mm at 300 dpi are 1890 x 1417 printer pixels; the layout's own 150 dpi
        // would give a quarter of that.
        const qint64 pixelu = PixeluObrazku(pdf);
        EXPECT_GE(pixelu, qint64(1880) * 1400) << jak;
        EXPECT_LE(pixelu, qint64(1900) * 1430) << jak;
        // The page shows the view's own picture at a lower size.
        QImage stranka = Stranka(pdf, d.filePath(QStringLiteral("stranka")));
        ASSERT_LE(std::abs(stranka.width() - 400) + std::abs(stranka.height() - 300), 2) << jak;
        stranka = stranka.copy(0, 0, 400, 300);
        QImage obraz(400, 300, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        pohled->Exportuj(pr, obraz, false, true, kSirkaMm, list.rt.DejViditelneVrstvy());
        // Compared in blocks of 10 x 10 pixels: the foliage's fine texture, rendered finer on
        // paper, averages out, while a picture shifted, scaled or coloured otherwise does not.
        const auto Bloky = [](const QImage &o) {
            return o.scaled(40, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        };
        EXPECT_LT(PrumernaOdchylka(Bloky(stranka), Bloky(obraz)), 6) << jak;
        // Not a blank page that matches a blank picture.
        QImage bila(400, 300, QImage::Format_RGB32);
        bila.fill(Qt::white);
        EXPECT_GT(PrumernaOdchylka(stranka, bila), 30) << jak;
    }
    EXPECT_GE(pohledu, 1) << "the sample garden holds no 3D view";
}

TEST(PohledVTiskuGl, AViewThatCannotBeRenderedEndsTheJobAndLeavesNoFile) {
    tPrihlaseni prihlaseni;
    tUkazkovaZahrada zahrada;
    ASSERT_TRUE(zahrada.Projekt) << "no sample garden in " << kData.toStdString();
    tProjekt *pr = zahrada.Projekt.get();
    tPohled *pohled = nullptr;
    for (int i = 0; i < pr->VsechnyPrvky.Count() && !pohled; ++i) pohled = dynamic_cast<tPohled *>(pr->VsechnyPrvky[i]);
    ASSERT_TRUE(pohled) << "the sample garden holds no 3D view";
    tListSPohledem list(pr, pohled);
    auto *vadny = new tNevykreslitelny(pr);
    pr->VsechnyPrvky.Add(vadny);
    QTemporaryDir d;
    const QString pdf = d.filePath(QStringLiteral("list.pdf"));
    EXPECT_ANY_THROW(list.Vytiskni(pr, pdf));
    EXPECT_FALSE(QFile::exists(pdf));
    // Printed again without it, the job goes through.
    pr->VsechnyPrvky.Remove(vadny);
    delete vadny;
    list.Vytiskni(pr, pdf);
    EXPECT_TRUE(QFile::exists(pdf));
}

// An axonometric view that does not keep its own scale shows, on paper and in pictures of any
// resolution, the part of the garden its screen picture in the layout shows; the screen
// picture follows an edit of the view without "Aktualizovat 3D pohledy".
TEST(PohledVTiskuGl, AnAxonometricViewShowsTheSameGardenAtEveryResolution) {
    tPrihlaseni prihlaseni;
    tUkazkovaZahrada zahrada;
    ASSERT_TRUE(zahrada.Projekt) << "no sample garden in " << kData.toStdString();
    tProjekt *pr = zahrada.Projekt.get();
    tPohledAxonometrie *axon = nullptr;
    for (int i = 0; i < pr->VsechnyPrvky.Count() && !axon; ++i)
        axon = dynamic_cast<tPohledAxonometrie *>(pr->VsechnyPrvky[i]);
    ASSERT_TRUE(axon) << "the sample garden holds no axonometric view";
    tListSPohledem list(pr, axon);
    list.polozka->DodrzetMeritkoAxon = false;
    // The layout on the screen: its item's own picture, 512 pixels across.
    tPlatno obrazovka;
    NastavZaznamovePlatno(obrazovka);
    obrazovka.AktRT = &list.rt;
    list.polozka->Zobraz(&obrazovka, list.polozka->X, list.polozka->Y, 0);
    const QImage naObrazovce = list.polozka->Nahled;
    ASSERT_FALSE(naObrazovce.isNull());
    const auto Bloky = [](const QImage &o) {
        return o.scaled(40, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    };
    QImage bila(400, 300, QImage::Format_RGB32);
    bila.fill(Qt::white);
    // The ground round the garden, at the screen picture's bottom left corner.
    const QRgb pudaNaObrazovce = naObrazovce.pixel(1, naObrazovce.height() - 2);
    const auto PodilZahrady = [](const QImage &o, QRgb puda) {
        const QImage m = o.scaled(400, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        int jine = 0;
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x) {
                const QRgb p = m.pixel(x, y);
                jine += std::abs(qRed(p) - qRed(puda)) + std::abs(qGreen(p) - qGreen(puda)) + std::abs(qBlue(p) - qBlue(puda)) > 40;
            }
        return double(jine) / (m.width() * m.height());
    };
    // The sheet as pictures of about 64 and 254 dpi.
    for (const int sirka : {400, 1600}) {
        SCOPED_TRACE(sirka);
        QImage obraz(sirka, sirka * 3 / 4, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        list.rt.ExportujNove(pr, obraz, true);
        const QImage b = Bloky(obraz);
        EXPECT_LT(PrumernaOdchylka(b, Bloky(naObrazovce)), 8);
        EXPECT_GT(PrumernaOdchylka(b, Bloky(bila)), 20);
        // The garden takes as large a share of the picture as on the screen: three times
        // the garden across would shrink it to a ninth.
        const double zahrada = PodilZahrady(obraz, pudaNaObrazovce), naObrazovceZahrada = PodilZahrady(naObrazovce, pudaNaObrazovce);
        EXPECT_NEAR(zahrada / naObrazovceZahrada, 1.0, 0.25) << zahrada << " " << naObrazovceZahrada;
    }
    // The view turned a quarter round, as its dialog does: the screen picture follows.
    tParAxonometrie0Obj &d = *axon->DataPohledu;
    d.Otoceni = std::fmod(d.Otoceni + 90, 360);
    axon->Changed(chVlastnosti, 0, 0);
    list.polozka->Zobraz(&obrazovka, list.polozka->X, list.polozka->Y, 0);
    ASSERT_FALSE(list.polozka->Nahled.isNull());
    EXPECT_GT(PrumernaOdchylka(Bloky(list.polozka->Nahled), Bloky(naObrazovce)), 3);
}
