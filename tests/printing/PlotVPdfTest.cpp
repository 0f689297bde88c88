// A clipped hedge on a layout's plan area exported to PDF stands on the page as wide as it was
// given: measured across its band on the page's picture, at 1:100.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "PomocneTisku.h"
#include "common/KontrolaPdf.h"
#include "common/ZaznamDialogu.h"
#include "elements/landscape/PomocneKrajiny.h"
#include "printing/ExportPdf.h"

TEST(PlotVPdf, ClippedHedgeAtItsWidthOnThePage) {
    tProstredi prostredi;  // record 0: a broadleaved tree 8 m wide
    tZaznamDialogu dialogy;
    tProjektSOblasti p;
    // A bent hedge inside the 10 x 10 m frame, as a user draws one along a path.
    auto *plot = p.PridejDoPlanu(new tRadovaVysadba(&p.pr));
    plot->OdstranCary();
    const tVrchol v[4] = {{3.25, -2.38, 0}, {0.24, -1.87, 0}, {-1.75, 0.13, 0}, {-1.75, 4.13, 0}};
    plot->VytvorCaru(4, v, 0xF003);
    plot->X = 5;
    plot->Y = 4;
    plot->Spon = 30;
    plot->Typ = 3;
    plot->OmezSirka = 84;
    plot->r.Rost = 0;
    plot->r.Vek = 30;
    plot->Changed(chVlastnosti, 0, 0);

    tNastaveniExportuPdf n;
    n.OkrajLevyMm = n.OkrajHorniMm = n.OkrajPravyMm = n.OkrajDolniMm = Currency();
    const QByteArray data = ExportPdf::VytvorPdf(&p.pr, {p.rt}, n);
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString pdf = slozka.filePath(QStringLiteral("plot.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QString protokol;
    const QString chyba = KontrolaPdf::ZkontrolujSirkuPlotu(pdf, *p.rt, *plot, 0.84, &protokol);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    std::printf("%s\n", qPrintable(protokol));
    // Nothing else stands on this sheet: the check tells the width from others near it, and
    // from the plants' own width.
    for (const double jina : {0.5, 1.3, 8.0 * 0.67}) {
        SCOPED_TRACE(jina);
        QString p2;
        EXPECT_FALSE(KontrolaPdf::ZkontrolujSirkuPlotu(pdf, *p.rt, *plot, jina, &p2).isEmpty()) << p2.toStdString();
        std::printf("%s\n", qPrintable(p2));
    }
}
