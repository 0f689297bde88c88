// A print frame of zero or negative size (stored as the user typed it) never gives its plan
// area a scale that is no number: the area draws nothing of the plan and the layout still
// exports to PDF.
#include <gtest/gtest.h>

#include <cmath>

#include "PomocneTisku.h"
#include "common/Registrovano.h"
#include "printing/ExportPdf.h"

TEST(RamecBezVelikosti, OblastNedostaneNekonecneMeritko) {
    const tRegistrovano<tKrokRegistrace::Tisk> registrace;
    struct Pripad {
        double sirka, vyska;
        tTypMeritka typ;
    };
    const Pripad pripady[] = {{0, 0, tmAutomatickyMaximalni}, {-3, 5, tmAutomatickyZaokrouhlene},
                              {0, 0, tmZadane},                 {-10, -10, tmZadane}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(::testing::Message() << c.sirka << " x " << c.vyska << " typ " << int(c.typ));
        tProjektSOblasti f;
        f.ramec->Sirka = c.sirka;
        f.ramec->Vyska = c.vyska;
        f.oblast->TypMeritka = c.typ;
        auto *box = f.PridejDoPlanu(new tTestovaciBox(&f.pr, 1, -1, 3, -3, 0x0000FF));
        double meritko = -1, w = -1, h = -1;
        f.oblast->DejMeritkoVRozvrzeni(meritko);
        f.oblast->DejRozmeryVRozvrzeniMm(w, h);
        EXPECT_TRUE(std::isfinite(meritko));
        EXPECT_TRUE(std::isfinite(w) && std::isfinite(h));
        f.oblast->PripravObalku();
        EXPECT_TRUE(std::isfinite(f.oblast->Obalka.x1) && std::isfinite(f.oblast->Obalka.y2));
        tNastaveniExportuPdf n;
        n.PouzitRozliseni = 100;
        n.PdfA = false;
        const QByteArray pdf = ExportPdf::VytvorPdf(&f.pr, {f.rt}, n);
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        // Without an area to show, the plan element is not drawn.
        if (c.typ != tmZadane) EXPECT_EQ(box->PocetKresleni, 0);
    }
}
