// The start-up and shutdown of the databank and the notes on the sample data.
#include <QFileInfo>
#include <gtest/gtest.h>

#include "CestyBuildu.h"
#include "DrevinyPomocne.h"
#include "common/ZaznamDialogu.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/VlastniUdaje.h"

// The first session stores a note and switches the language, and the second must find both again.
// What it reads can come only from the files, since closing drops the open databank.
TEST(DrevinyGlobalne, SampleDataOpensAndNotesSurviveARestart) {
    tSlozka slozka;
    tZaznamDialogu dialogy;
    // The sample files are copied to a temporary folder because the test writes a note and changes
    // the language there.
    for (const char *n : {"Dreviny.dat", "Dreviny-CS.dat", "Dreviny-SK.dat", "Poznamky.dat"}) {
        const QByteArray obsah = CtiSoubor(QStringLiteral(HORTANA_BINARY_DIR "/sample-data/") + QLatin1String(n));
        ASSERT_FALSE(obsah.isEmpty()) << n;
        ZapisSoubor(slozka.Soubor(QLatin1String(n)), obsah);
    }
    DrevinyGlobalne::Otevri(slozka.Cesta(), slozka.Cesta());
    ASSERT_NE(DrevinyGlobalne::Databanka(), nullptr);
    EXPECT_TRUE(dialogy.zaznamy.empty());
    EXPECT_EQ(DrevinyGlobalne::Poznamky()->Pocet(), 0);
    tDreviny &db = *DrevinyGlobalne::Databanka();
    // The plant's number is kept, not its position, so that Najdi2 can look it up again in the
    // reopened databank.
    const int lipa = db.RStrom_P(db.Polozka(db.NajdiObecny(QStringLiteral("ti co"), false)))->Cislo;

    // A note on the lime tree, and the Slovak names.
    tDrevina d;
    db.RStrom(db.Najdi2(0, uint16_t(lipa)), d);
    // The key of the note is taken from the plant itself. The second session builds it the same
    // way from the reread plant, so both must give the same three parts.
    auto n = std::make_unique<tVlastniUdajORostline>(tVlastniUdajORostline::KlicRostliny(d));
    n->Popis = QStringLiteral("Kvete v červenci, voní.");
    DrevinyGlobalne::Poznamky()->WriteItem(std::move(n));
    db.ZmenJazykDatabanky(htwSlovenstina);
    // The reference db must not be used after this call.
    DrevinyGlobalne::Zavri();
    EXPECT_EQ(DrevinyGlobalne::Databanka(), nullptr);

    DrevinyGlobalne::Otevri(slozka.Cesta(), slozka.Cesta());
    tDreviny &znovu = *DrevinyGlobalne::Databanka();
    EXPECT_EQ(znovu.AktJazyk(), htwSlovenstina);
    const tDrevina *l = znovu.RStrom_P(znovu.Najdi2(0, uint16_t(lipa)));
    EXPECT_EQ(DrevinyDat::DejNarodniNazev(*l), QStringLiteral("lipa malolistá"));
    const tVlastniUdajORostline k = tVlastniUdajORostline::KlicRostliny(*l);
    ASSERT_NE(DrevinyGlobalne::Poznamky()->GetItem(k.Skupina, k.Cislo, k.Zadal), nullptr);
    EXPECT_EQ(DrevinyGlobalne::Poznamky()->GetItem(k.Skupina, k.Cislo, k.Zadal)->Popis,
              QStringLiteral("Kvete v červenci, voní."));
    // Switching back proves that the Czech name was still available beside the Slovak one.
    znovu.ZmenJazykDatabanky(htwCestina);
    EXPECT_EQ(DrevinyDat::DejNarodniNazev(*znovu.RStrom_P(znovu.Najdi2(0, uint16_t(lipa)))), QStringLiteral("lípa srdčitá"));
    DrevinyGlobalne::Zavri();
    EXPECT_TRUE(dialogy.zaznamy.empty());
}
