// The plant list record in the project file, the building of its rows and its text forms.
#include <gtest/gtest.h>

#include "PomocneSeznamu.h"
#include "core/Chyby.h"
#include "common/ZaznamDialogu.h"
#include "core/Kodovani.h"
#include "plantdb/ZapisBajtu.h"
#include "project/Vrstvy.h"

namespace {

// The record of a file of version v as the format table gives it, every stored field holding
// a value other than its default.
QByteArray RucniZaznam(int v) {
    // The gates follow each field's place in the record, not the order of versions:
    // PotlacitNulove, stored from 6073 on, lies between two fields stored from 4121 on. A version
    // 3000 record is ten bytes, the seven leading ones and three flags.
    tBajty b;
    // No field is checked against these seven bytes, but the reader has to step over them: left
    // unread, the first would be taken for Rostliny and the values after it would shift.
    if (v < 4612) b.i32(0x11223344).u8(7).u8(8).u8(9);
    b.u8(1).u8(0).u8(1);                      // rvlViditelne, not felled, nlCeske
    if (v >= 3304) b.u8(0);                   // Popisy
    if (v >= 3364) b.u8(0);                   // Nazev
    if (v >= 4121) b.u8(0).u8(1).u8(0);       // new, existing, total
    if (v >= 6073) b.u8(0);                   // PotlacitNulove
    if (v >= 4121) b.u8(0);                   // NazevProjektuBezCesty
    if (v >= 4673) {
        b.u8(1).u8(0).u8(0).u8(1);            // photos printed; own off, program's off, atlas on
        // Sets photo types 1, 3, 5 and 7. Taken as bits that is 0xAA, which DejPovoleneTypyFotek
        // is checked against below.
        for (int i = 0; i < 9; ++i) b.u8(i % 2);
        b.u8(1).i32(9).i32(3).f64(42.5);
    }
    // A list is its count followed by its items. The plant indexes stand as 4 and then 2, so the
    // check that item 0 is 4 also shows that reading does not sort them.
    if (v >= 4691) b.i32(2).i16(4).i16(2);
    if (v >= 4692) {
        // From 4900 on the file name is stored by str, before that by ansi. The Czech letters come
        // back whole from an older record only if the reader picks the decoding by version.
        b.i32(1).i16(1);
        if (v >= 4900) b.str(QStringLiteral("čí.jpg"));
        else b.ansi(QStringLiteral("čí.jpg"));
    }
    if (v >= 5030) b.str(QStringLiteral("Ďáblík Sans"));
    return b.b;
}

} // namespace

// The expected bytes are written out by hand, so a change of order or width in the writer shows
// even if the reader changes along with it. With empty lists and no font the record has 52 bytes:
// 24 single ones, two 32-bit limits, the height as a double and three zero counts, two for the
// lists and one for the font's text.
TEST(PlantListRecord, WritesEveryFieldInItsOrder) {
    tLegenda leg;
    const QByteArray vychozi = tBajty{}
                                   .u8(0).u8(1).u8(2).u8(1).u8(1)
                                   .u8(1).u8(1).u8(1).u8(1).u8(1)
                                   .u8(0).u8(1).u8(1).u8(1)
                                   .u8(1).u8(1).u8(1).u8(1).u8(1).u8(1).u8(1).u8(1).u8(1)
                                   .u8(2).i32(5).i32(1).f64(20.0)
                                   .i32(0).i32(0).i32(0)
                                   .b;
    EXPECT_EQ(Zapis(leg), vychozi);

    leg.Rostliny = rvlPracovni;
    leg.Nazvoslovi = nlVedecke;
    leg.PotlacitNulove = false;
    leg.FotoTyp[8] = false;
    leg.FotoTypLimitu = 0;
    leg.FotoVyskaMm = 35.25;
    leg.FotoPotlacitTaxony.Add(3);
    leg.FotoPotlacitFotky.Add(2, QStringLiteral("a/b.jpg"));
    leg.Pismo = QStringLiteral("Ďáblík");
    const QByteArray zmenene = tBajty{}
                                   .u8(2).u8(1).u8(0).u8(1).u8(1)
                                   .u8(1).u8(1).u8(1).u8(0).u8(1)
                                   .u8(0).u8(1).u8(1).u8(1)
                                   .u8(1).u8(1).u8(1).u8(1).u8(1).u8(1).u8(1).u8(1).u8(0)
                                   .u8(0).i32(5).i32(1).f64(35.25)
                                   .i32(1).i16(3)
                                   .i32(1).i16(2).str(QStringLiteral("a/b.jpg"))
                                   .str(QStringLiteral("Ďáblík"))
                                   .b;
    EXPECT_EQ(Zapis(leg), zmenene);
    // Reading and writing again has to give the same bytes, which covers the stored fields without
    // comparing them one by one.
    tLegenda zpet;
    Precti(zpet, zmenene);
    EXPECT_EQ(Zapis(zpet), zmenene);
}

TEST(PlantListRecord, ReadsEachVersionWithItsGates) {
    // Each flag says whether a record of that version stores the field. Where it does not, the
    // field keeps the value of a new tLegenda: the height is 20.0 below 4673 and the stored 42.5
    // from there on.
    struct tPripad {
        int verze;
        bool nazevBezCesty, potlacitNulove, foto, taxony, fotky, pismo;
    };
    // The versions lie around the gates: 4611 is the last with the seven leading bytes, 4673,
    // 4691, 4692, 5030 and 6073 are the first with a further field, and 5000 has the file name
    // stored by str but no font yet.
    const tPripad pripady[] = {
        {3000, false, false, false, false, false, false},
        {4611, true, false, false, false, false, false},
        {4673, true, false, true, false, false, false},
        {4691, true, false, true, true, false, false},
        {4692, true, false, true, true, true, false},
        {5000, true, false, true, true, true, false},
        {5030, true, false, true, true, true, true},
        {6073, true, true, true, true, true, true},
        {6270, true, true, true, true, true, true},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.verze);
        tLegenda leg;
        ASSERT_NO_THROW(Precti(leg, RucniZaznam(p.verze), p.verze));
        EXPECT_EQ(leg.Rostliny, rvlViditelne);
        EXPECT_FALSE(leg.Vykacene);
        EXPECT_EQ(leg.Nazvoslovi, nlCeske);
        EXPECT_EQ(leg.Popisy, p.verze < 3304);
        EXPECT_EQ(leg.TisknoutNove, p.verze < 4121);
        EXPECT_TRUE(leg.TisknoutStavajici);
        EXPECT_EQ(leg.NazevProjektuBezCesty, !p.nazevBezCesty);
        EXPECT_EQ(leg.PotlacitNulove, !p.potlacitNulove);
        EXPECT_EQ(leg.TisknoutFotky, p.foto);
        EXPECT_EQ(leg.FotoVlastni, !p.foto);
        EXPECT_EQ(leg.FotoJehlicnany, true);
        EXPECT_EQ(leg.FotoTypLimitu, p.foto ? 1 : 2);
        EXPECT_EQ(leg.FotoMaxPocetFotek, p.foto ? 9 : 5);
        EXPECT_EQ(leg.FotoMaxPocetRadku, p.foto ? 3 : 1);
        EXPECT_DOUBLE_EQ(leg.FotoVyskaMm, p.foto ? 42.5 : 20.0);
        // Bit i stands for photo type i: the record's alternating flags give 0xAA, and a record
        // without photo fields leaves all nine types on, 0x1FF.
        EXPECT_EQ(leg.DejPovoleneTypyFotek(), p.foto ? 0xAA : 0x1FF);
        ASSERT_EQ(leg.FotoPotlacitTaxony.Count(), p.taxony ? 2 : 0);
        if (p.taxony) EXPECT_EQ(leg.FotoPotlacitTaxony.GetItem(0), 4);
        ASSERT_EQ(leg.FotoPotlacitFotky.Count(), p.fotky ? 1 : 0);
        if (p.fotky) EXPECT_EQ(leg.FotoPotlacitFotky[0].fSouborSFotografii, QStringLiteral("čí.jpg"));
        EXPECT_EQ(leg.Pismo, p.pismo ? QStringLiteral("Ďáblík Sans") : QString());
    }
}

TEST(PlantListRecord, TruncatedRecordRaisesTheStreamError) {
    const QByteArray cely = RucniZaznam(6270);
    // The loop ends one byte short of the whole record, which would be read without error. Every
    // shorter length has to throw, the empty stream and cuts between two fields among them.
    for (qsizetype n = 0; n < cely.size(); ++n) {
        tLegenda leg;
        tCtiVerzi v(6270);
        TMemoryStream m(cely.left(n));
        try {
            leg.Get(m);
            ADD_FAILURE() << "read " << n << " bytes without error";
        } catch (const ExHortana &e) {
            // Either the stream ends inside a value, or a list's count is refused before it is read.
            EXPECT_TRUE(e.Zprava() == QStringLiteral("Poškozená data: soubor končí dříve, než by měl.") ||
                        e.Zprava().startsWith(QStringLiteral("Poškozená data: počet položek")))
                << n << ": " << e.what();
        }
    }
}

TEST(PlantListRecord, IsTheProjectsLegendOnceRegistered) {
    tRegistraceLegendy r;
    tProjekt projekt;
    tLegenda *leg = Legenda::DejLegendu(&projekt);
    ASSERT_NE(leg, nullptr);
    leg->Pismo = QStringLiteral("Serif");
    leg->FotoPotlacitTaxony.Add(7);
    tLegenda kopie;
    kopie.Assign(leg);
    EXPECT_EQ(Zapis(kopie), Zapis(*leg));
}

TEST(PlantListRows, CountsNewAndExistingPlantsInNumberOrder) {
    tProjektSeznamu p;
    // Numbers run out of step with plant indexes: plant 1 has number 1 and plant 0 number 2, so
    // the first row has to be Picea abies. Plant 3 has a number but is never planted, and gets no
    // row.
    p.Cislo(0, 2);
    p.Cislo(1, 1);
    p.Cislo(2, 3);
    p.Cislo(3, 4);
    p.Strom(0, true);
    p.Strom(0, false);
    // A row counts by its plants: the single new tree and these four make the 5 new ones of plant
    // 0.
    p.Rada(0, true, 4);
    p.Strom(1, false);
    p.Strom(2, true, 0, rpMimoSeznamy);   // left out of every list
    // With hiding of zero rows off, plants 2 and 3 are missing for other reasons: one is kept out
    // of the lists, the other not planted.
    p.Leg().PotlacitNulove = false;
    p.Leg().Sestav(&p.projekt);
    ASSERT_EQ(p.Leg().Radky.size(), 2u);
    const auto &a = *p.Leg().Radky[0];
    const auto &b = *p.Leg().Radky[1];
    EXPECT_EQ(a.Cislo, 1);
    EXPECT_EQ(a.Rost, 1);
    EXPECT_EQ(a.Lat, QStringLiteral("Picea abies"));
    EXPECT_EQ(a.Ces, QStringLiteral("smrk ztepilý"));
    EXPECT_EQ(a.Nove, 0);
    EXPECT_EQ(a.Stavajici, 1);
    EXPECT_EQ(b.Cislo, 2);
    EXPECT_EQ(b.Nove, 5);
    EXPECT_EQ(b.Stavajici, 1);
}

TEST(PlantListRows, FiltersByLayerAndHidesZeroRows) {
    tProjektSeznamu p;
    auto v = std::make_unique<tVrstvaObj>();
    v->Vis = false;
    const int skryta = p.projekt.Vrstvy.Add(std::move(v));
    p.Cislo(0, 1);
    p.Cislo(1, 2);
    p.Cislo(2, 3);
    p.Strom(0, false, int16_t(skryta));   // a tree in a hidden layer
    p.Strom(1, false);                    // only existing plants
    p.Strom(2, true);                     // a new plant
    tLegenda &leg = p.Leg();

    const auto cisla = [&] {
        std::vector<int> c;
        for (const auto &r : leg.Radky) c.push_back(r->Cislo);
        return c;
    };
    leg.Rostliny = rvlVsechny;
    leg.Sestav(&p.projekt);
    EXPECT_EQ(cisla(), (std::vector<int>{1, 2, 3}));
    leg.Rostliny = rvlViditelne;
    leg.Sestav(&p.projekt);
    EXPECT_EQ(cisla(), (std::vector<int>{2, 3}));
    // A layer visibility given by a print layout overrides the project's.
    tViditelnostVrstev vid;
    // Only this layer is set in vid. Layer 0, not named there, counts as hidden, so numbers 2 and
    // 3 drop out and the result turns from {2, 3} to {1}.
    vid.NastavViditelnost(skryta, true);
    leg.Sestav(&p.projekt, &vid);
    EXPECT_EQ(cisla(), (std::vector<int>{1}));
    // The working layer is listed even while it is not visible, as no vid is passed here to show
    // it.
    p.projekt.PracovniVrstva = int16_t(skryta);
    leg.Rostliny = rvlPracovni;
    leg.Sestav(&p.projekt);
    EXPECT_EQ(cisla(), (std::vector<int>{1}));

    // Only new plants printed: a plant with only existing ones is hidden.
    p.projekt.PracovniVrstva = 0;
    leg.Rostliny = rvlVsechny;
    // Only the printed columns decide whether a row is zero: numbers 1 and 2 have 0 new and 1
    // existing plant, and with the existing and total columns off they are hidden.
    leg.PotlacitNulove = true;
    leg.TisknoutNove = true;
    leg.TisknoutStavajici = false;
    leg.TisknoutCelkem = false;
    leg.Sestav(&p.projekt);
    EXPECT_EQ(cisla(), (std::vector<int>{3}));
}

TEST(PlantListRows, AnUnknownPlantIndexGetsNoOtherPlantsNames) {
    tProjektSeznamu p;
    p.databanka.Poznamka(0, QStringLiteral("poznámka lípy"));
    p.Cislo(0, 1);
    p.Cislo(300, 2);   // beyond the five plants of the databank
    p.Strom(0, true);
    p.Strom(300, true);
    p.Strom(300, false);
    p.Leg().Sestav(&p.projekt);
    // The row of plant 300 stays, with its number and counts, since the plants are in the project;
    // only the names and the note are empty.
    ASSERT_EQ(p.Leg().Radky.size(), 2u);
    const auto &r = *p.Leg().Radky[1];
    EXPECT_EQ(r.Rost, 300);
    EXPECT_TRUE(r.Lat.isEmpty());
    EXPECT_TRUE(r.Ces.isEmpty());
    EXPECT_EQ(r.Nove, 1);
    EXPECT_EQ(r.Stavajici, 1);
    EXPECT_TRUE(p.Leg().DejPoznamku(&p.projekt, 300).isEmpty());
    EXPECT_EQ(p.Leg().DejPoznamku(&p.projekt, 0), QStringLiteral("poznámka lípy"));
}

TEST(PlantListText, FormsOfTheList) {
    tProjektSeznamu p;
    // One line break of each kind. Each becomes a single space in the list, the pair \r\n too,
    // because a break left in the note would split the row.
    p.databanka.Poznamka(1, QStringLiteral("první\r\ndruhá\rtřetí\nčtvrtá"));
    // Numbers 7 and 12 tell ordering by value from ordering as text, where 12 would come first.
    p.Cislo(0, 7, QStringLiteral("Tc"));
    p.Cislo(1, 12, QStringLiteral("Pa"));
    p.Strom(0, true);
    p.Strom(0, true);
    p.Strom(1, false);
    tLegenda &leg = p.Leg();
    leg.Popisy = false;
    leg.Sestav(&p.projekt);

    struct tPripad {
        int typ;
        tNazvosloviLegendy nazvy;
        bool popisy;
        bool slovensky;
        QString text;
    };
    const auto L = [](const QString &t, int n) { return t.leftJustified(n, u' '); };
    // Type 1 separates the columns by tabs. Type 2 pads them: the number to 5, a space, each name
    // to 45 and each count to 10, so a line with both names has 5 + 1 + 45 + 1 + 45 + 30 = 127
    // characters. Type 3 gives the scientific name, even with nlCeske, and the note indented under
    // it; without Popisy the second line stays but is empty.
    const tPripad pripady[] = {
        {1, nlOboji, false, false,
         QStringLiteral("Číslo\tVědecký název rostliny\tNárodní název rostliny\tNové\tStávající\tCelkem\r\n"
                        "7\tTilia cordata\tlípa srdčitá\t2\t0\t2\r\n"
                        "12\tPicea abies\tsmrk ztepilý\t0\t1\t1\r\n")},
        {1, nlVedecke, true, false,
         QStringLiteral("Číslo\tVědecký název rostliny\tNové\tStávající\tCelkem\tPoznámka\r\n"
                        "7\tTilia cordata\t2\t0\t2\t\r\n"
                        "12\tPicea abies\t0\t1\t1\tprvní druhá třetí čtvrtá\r\n")},
        {1, nlCeske, false, true,
         QStringLiteral("Číslo\tNárodný názov rastliny\tNové\tPôvodné\tCelkom\r\n"
                        "7\tlípa srdčitá\t2\t0\t2\r\n"
                        "12\tsmrk ztepilý\t0\t1\t1\r\n")},
        {2, nlOboji, false, false,
         QStringLiteral("Číslo ") + L(QStringLiteral("Vědecký název rostliny"), 45) + u' ' +
             L(QStringLiteral("Národní název rostliny"), 45) + QStringLiteral("      Nové Stávající    Celkem\r\n") +
             QStringLiteral("    7 ") + L(QStringLiteral("Tilia cordata"), 45) + u' ' + L(QStringLiteral("lípa srdčitá"), 45) +
             QStringLiteral("         2         0         2\r\n") + QStringLiteral("   12 ") +
             L(QStringLiteral("Picea abies"), 45) + u' ' + L(QStringLiteral("smrk ztepilý"), 45) +
             QStringLiteral("         0         1         1\r\n")},
        {2, nlVedecke, false, false,
         QStringLiteral("Číslo ") + L(QStringLiteral("Vědecký název rostliny"), 45) +
             QStringLiteral("      Nové Stávající    Celkem\r\n") + QStringLiteral("    7 ") +
             L(QStringLiteral("Tilia cordata"), 45) + QStringLiteral("         2         0         2\r\n") +
             QStringLiteral("   12 ") + L(QStringLiteral("Picea abies"), 45) +
             QStringLiteral("         0         1         1\r\n")},
        {3, nlOboji, true, false,
         QStringLiteral("Vědecký název rostliny\r\n\tPoznámka\r\n"
                        "Tilia cordata\r\n\t\r\n"
                        "Picea abies\r\n\tprvní druhá třetí čtvrtá\r\n")},
        {3, nlCeske, false, true,
         QStringLiteral("Vedecký názov rastliny\r\n\r\n"
                        "Tilia cordata\r\n\r\n"
                        "Picea abies\r\n\r\n")},
    };
    // Sestav ran once, before the loop: nomenclature, notes and language take effect when the text
    // is made, not when the rows are built.
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.typ);
        leg.Nazvoslovi = c.nazvy;
        leg.Popisy = c.popisy;
        ConfigDat::Config().JazykSestavy = c.slovensky ? 1 : 0;
        EXPECT_EQ(leg.GetAsString(&p.projekt, c.typ), c.text);
    }
    ConfigDat::Config().JazykSestavy = 0;

    // Abbreviations stand for the numbers when the numbering uses them; longer texts are not cut.
    p.Cislovani().PouzivatZkratky = true;
    leg.Nazvoslovi = nlVedecke;
    leg.Popisy = false;
    EXPECT_TRUE(leg.GetAsString(&p.projekt, 1).contains(QStringLiteral("\r\nTc\tTilia cordata\t2\t0\t2\r\nPa\t")));
    p.Cislovani().PouzivatZkratky = false;
    // The name is changed in the built row, which GetAsString prints as it stands. With 50
    // characters it is 5 over its column, and the counts move right by as much.
    leg.Radky[0]->Lat = QString(50, u'x');
    const QString dlouhy = leg.GetAsString(&p.projekt, 2);
    EXPECT_TRUE(dlouhy.contains(QStringLiteral("    7 ") + QString(50, u'x') + QStringLiteral("         2")));
}

TEST(PlantListText, AnEmptyListIsTheHeaderOnly) {
    tProjektSeznamu p;
    p.Leg().Popisy = false;
    p.Leg().Sestav(&p.projekt);
    EXPECT_TRUE(p.Leg().Radky.empty());
    EXPECT_EQ(p.Leg().GetAsString(&p.projekt, 1),
              QStringLiteral("Číslo\tVědecký název rostliny\tNárodní název rostliny\tNové\tStávající\tCelkem\r\n"));
}

TEST(PlantListRecord, TravelsThroughAWholeProjectFile) {
    tProjektSeznamu p;
    // Made before the project is written and read, so that a message raised on the way is recorded
    // and fails the check below.
    tZaznamDialogu dialogy;
    tLegenda &leg = p.Leg();
    leg.Nazvoslovi = nlCeske;
    leg.TisknoutFotky = true;
    leg.FotoVyskaMm = 33.0;
    leg.FotoPotlacitFotky.Add(2, QStringLiteral("/fotky/a.jpg"));
    leg.Pismo = QStringLiteral("DejaVu Serif");
    TMemoryStream m;
    p.projekt.Put(m);
    m.SetPosition(0);
    tProjekt znovu;
    znovu.Get(m, false);
    EXPECT_TRUE(dialogy.Texty().isEmpty()) << dialogy.Texty().join(u'|').toStdString();
    const tLegenda *precteno = Legenda::DejLegendu(&znovu);
    ASSERT_NE(precteno, nullptr);
    EXPECT_EQ(Zapis(*precteno), Zapis(leg));
    EXPECT_EQ(precteno->Pismo, QStringLiteral("DejaVu Serif"));
}

TEST(PlantListRecord, AStoredPhotoHeightIsKeptWithinTheDialogsRange) {
    // Finite heights are limited to 2 to 150. Those that are not finite take the default of 20:
    // NaN compares false with both limits, so plain limiting would let it through, and infinity
    // does not become 150.
    const std::pair<double, double> pripady[] = {{35.0, 35.0}, {500.0, 150.0}, {1.0, 2.0}, {-7.5, 2.0},
                                                 {std::numeric_limits<double>::quiet_NaN(), 20.0},
                                                 {std::numeric_limits<double>::infinity(), 20.0}};
    for (const auto &[ulozeno, ocekavano] : pripady) {
        tLegenda leg;
        leg.FotoVyskaMm = 44.0;
        QByteArray b = Zapis(leg);
        // FotoVyskaMm lies after 14 flag bytes and the two limits.
        const int pozice = 5 + 5 + 4 + 9 + 1 + 4 + 4;
        // The height takes bytes 32 to 39; the fields before it have fixed sizes, so the place
        // does not depend on their values. The number goes into the bytes and not into leg, so the
        // limit checked is the reader's.
        std::memcpy(b.data() + pozice, &ulozeno, sizeof ulozeno);
        tLegenda zpet;
        Precti(zpet, b);
        EXPECT_DOUBLE_EQ(zpet.FotoVyskaMm, ocekavano) << ulozeno;
    }
}
