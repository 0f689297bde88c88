// Elements that a printed plan leaves out on the user's choice: the plan symbol of a 3D picture
// (left out by default) and a manufacturer's catalogue item whose "print in the plan" switch is
// off. Checked on the pixels of the exported PDF page against the same page without them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "PomocneTisku.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "elements/landscape/Obrazek3D.h"
#include "exchange/dxf/VlozenyPrvekDxf.h"
#include "printing/ExportPdf.h"
#include "printing/ui/ExportPdfForm.h"
#include "printing/ui/SpousteniTisku.h"

namespace {

// The page of the project's layout as a reader sees it at 50 dpi, exported as the user does it:
// the export dialog's Export button pressed with the pointer, the file named in the save
// dialog. A null image when the export or the rendering failed.
QImage StrankaPdf(tProjektSOblasti &p, const QTemporaryDir &adresar, const QString &nazev) {
    tZaznamDialogu dialogy;
    const QString pdf = adresar.filePath(nazev + QStringLiteral(".pdf"));
    dialogy.zvoleneSoubory.push_back(pdf);
    bool stisknuto = false;
    std::function<void()> stiskni = [&] {
        auto *f = qobject_cast<TExportPdfForm *>(QApplication::activeModalWidget());
        if (!f) {
            QTimer::singleShot(10, stiskni);
            return;
        }
        // No viewer is wanted here: the page is read below.
        if (f->ePoExportuOtevrit->isChecked())
            QTest::mouseClick(f->ePoExportuOtevrit, Qt::LeftButton, {}, QPoint(8, f->ePoExportuOtevrit->height() / 2));
        stisknuto = !f->ePoExportuOtevrit->isChecked();
        QTest::mouseClick(f->btnExport, Qt::LeftButton);
    };
    QTimer::singleShot(0, stiskni);
    if (!SpousteniTisku::Export_Pdf1(&p.pr, p.rt).Provedeno || !stisknuto) return {};
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), pdf, adresar.filePath(nazev)});
    if (!pdftoppm.waitForFinished(20000)) return {};
    return QImage(adresar.filePath(nazev + QStringLiteral(".png")));
}

// Pixels that differ clearly between two renderings of the same page.
int RozdilnychPixelu(const QImage &a, const QImage &b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 40) ++n;
    return n;
}

} // namespace

TEST(TiskVynechanychPrvku, PlanSymbolsLeftOutOfThePrintedPageOnlyWhenTheElementSaysSo) {
    struct tPripad {
        const char *popis;
        std::function<tPrvekPudorysu *(tProjekt *)> prvek;
        bool natisknout;
    };
    const auto obrazek = [](bool potlacit, bool kPozorovateli) {
        return [=](tProjekt *pr) -> tPrvekPudorysu * {
            auto *o = new tVlozenyObrazek3D(pr);
            o->Sirka = 4;
            o->Vyska = 2;
            o->OtacetKPozorovateli = kPozorovateli;
            if (!potlacit) o->PotlacitPudorysPriTisku = false;
            return o;
        };
    };
    const auto polozka = [](bool tisknout) {
        return [=](tProjekt *pr) -> tPrvekPudorysu * {
            // A product the catalogue does not know: its cross stands in for the drawing.
            auto *o = new tVlozenyPrvekDxf_Saternus(pr);
            o->IdVyrobku = QStringLiteral("NEZNAMY-1");
            o->TisknoutVPudorysu = tisknout;
            return o;
        };
    };
    const tPripad pripady[] = {
        {"3D picture, as new", [](tProjekt *pr) -> tPrvekPudorysu * {
             auto *o = new tVlozenyObrazek3D(pr);
             o->Sirka = 4;
             o->Vyska = 2;
             return o;
         }, false},
        {"3D picture facing the viewer, symbol printed", obrazek(false, true), true},
        {"3D picture with its own direction, symbol printed", obrazek(false, false), true},
        {"3D picture with its own direction, symbol left out", obrazek(true, false), false},
        {"catalogue item printed", polozka(true), true},
        {"catalogue item left out", polozka(false), false},
    };
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Tisk, tKrokRegistrace::PodkladyDxf> registrace;
    QTemporaryDir adresar;
    ASSERT_TRUE(adresar.isValid());
    QImage prazdna;
    {
        tProjektSOblasti p;
        prazdna = StrankaPdf(p, adresar, QStringLiteral("prazdna"));
        ASSERT_FALSE(prazdna.isNull());
    }
    int i = 0;
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        tProjektSOblasti p;
        tPrvekPudorysu *prvek = p.PridejDoPlanu(c.prvek(&p.pr));
        prvek->X = 5;
        prvek->Y = 5;
        const QImage stranka = StrankaPdf(p, adresar, QStringLiteral("s%1").arg(i++));
        ASSERT_FALSE(stranka.isNull());
        const int rozdil = RozdilnychPixelu(prazdna, stranka);
        if (c.natisknout) EXPECT_GT(rozdil, 20);
        else EXPECT_EQ(rozdil, 0);
    }
}
