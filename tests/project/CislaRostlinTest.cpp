// Plant numbers: lookups, the record at its gates, the numbering order and the numbering by
// hand against the sample databank, with the warnings word for word.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CestyBuildu.h"
#include "ZaznamyPomocne.h"
#include "common/ZaznamDialogu.h"
#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/DrevinyProjektu.h"
#include "project/CislaRostlin.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"

namespace {
// The sample databank in a folder of its own, registered for the project as the program does.
class tUkazkovaDatabanka {
public:
    tUkazkovaDatabanka() {
        for (const char *n : {"Dreviny.dat", "Dreviny-CS.dat", "Dreviny-SK.dat", "Poznamky.dat"})
            QFile::copy(QStringLiteral(HORTANA_BINARY_DIR "/sample-data/") + QLatin1String(n), fDir.filePath(n));
        const QString slozka = fDir.path() + QLatin1Char('/');
        db = std::make_unique<tDreviny>(slozka, slozka);
        db->OtevriDatabanku();
        fSluzba = std::make_unique<tDrevinyProjektu>(db.get());
        fPredchozi = SluzbyProjektu::NastavDreviny(fSluzba.get());
    }
    ~tUkazkovaDatabanka() {
        SluzbyProjektu::NastavDreviny(fPredchozi);
        db->ZavriDatabanku();
    }
    // The plant index of a scientific name.
    int16_t Index(const QString &nazev) const {
        for (int i = 0; i < db->PocetPolozekCelkem(); ++i)
            if (DrevinyDat::DejLatinskyNazev(*db->RStrom_P(i)) == nazev) return int16_t(i);
        ADD_FAILURE() << "no plant " << nazev.toStdString();
        return -1;
    }

    std::unique_ptr<tDreviny> db;

private:
    QTemporaryDir fDir;
    std::unique_ptr<tDrevinyProjektu> fSluzba;
    IDrevinyProjektu *fPredchozi = nullptr;
};

class tCislovaniTest : public tCislovaniRostlinZaklad {
public:
    void Put(TStream &) const override {}
    void Get(TStream &) override {}
    bool NejprveViditelne() const override { return nejprveViditelne; }
    bool PoSkupinach() const override { return poSkupinach; }
    bool nejprveViditelne = false;
    bool poSkupinach = false;
};

class tProhlizecTest : public IProhlizecDrevin {
public:
    tProhlizecTest() { fPredchozi = SluzbyProjektu::NastavProhlizecDrevin(this); }
    ~tProhlizecTest() override { SluzbyProjektu::NastavProhlizecDrevin(fPredchozi); }
    int VyberRostlinu(tProjekt *, int, bool trvalky, bool dreviny) override {
        ++volani;
        EXPECT_TRUE(trvalky && dreviny);
        return vyber;
    }
    int vyber = -1;
    int volani = 0;

private:
    IProhlizecDrevin *fPredchozi = nullptr;
};
} // namespace

TEST(CislaRostlin, Lookups) {
    tCislaRostlin c;
    EXPECT_EQ(c.DejNejvyssiCislo(), 0);
    EXPECT_EQ(c.DejZkratkuRostliny(4), QStringLiteral("?"));
    EXPECT_EQ(c.DejCisloRostliny(4), -1);
    c.PridejPolozku(2, 3);
    c.PridejPolozku(5, 7);
    c.PridejPolozku(9, 5);
    c.PridejPolozku(11, -4);
    c.GetItem(1)->Zkratka = QStringLiteral("Ac");
    EXPECT_EQ(c.DejNejvyssiCislo(), 7);
    EXPECT_EQ(c.DejCisloRostliny(9), 5);
    EXPECT_EQ(c.DejZkratkuRostliny(5), QStringLiteral("Ac"));
    EXPECT_EQ(c.DejRostlinuCislo(5), 9);
    EXPECT_EQ(c.DejRostlinuCislo(6), -1);
    EXPECT_EQ(c.NajdiPoradi_Setrideno(11), 3);
    EXPECT_EQ(c.NajdiPoradi_Setrideno(3), -1);
    c.OdstranRostlinu(5);
    c.OdstranRostlinu(77);
    EXPECT_EQ(c.Count(), 3);
    // Unsorted lookups.
    c.PridejPolozku(1, 9);
    EXPECT_EQ(c.NajdiPoradi_Nesetrideno(1), 3);
    c.Serad(tCisloRostlinyObjComparer_1);
    EXPECT_EQ(c.NajdiPoradi_Setrideno(1), 0);
    c.Serad(tCisloRostlinyObjComparer_Cislo);
    EXPECT_EQ(c.GetItem(0)->Rost, 11);
    EXPECT_EQ(tCisloRostlinyObjComparer_1(nullptr, c.GetItem(0)), -1);
    tCislaRostlin k;
    k.CopyFrom(c);
    EXPECT_EQ(Zapis(k), Zapis(c));
    k.PridejKopii(nullptr);
    EXPECT_EQ(k.Count(), 4);
}

TEST(CislaRostlin, RecordAtItsGates) {
    tCislaRostlin c;
    c.PridejPolozku(3, 1);
    c.GetItem(0)->Zkratka = QStringLiteral("Ab");
    c.GetItem(0)->PocetCelkem = 4;
    c.GetItem(0)->PoleProTrideni = QStringLiteral("not stored");
    const QByteArray b = Zapis(c);
    EXPECT_EQ(b, B().i32(1).i16(3).i32(1).i32(0).i32(4).s(QStringLiteral("Ab")).d);
    tCislaRostlin d;
    ASSERT_TRUE(Nacti(d, b, 6270));
    EXPECT_EQ(Zapis(d), b);
    EXPECT_TRUE(d.GetItem(0)->PoleProTrideni.isEmpty());
    // 350.0: no abbreviation.
    ASSERT_TRUE(Nacti(d, B().i32(2).i16(3).i32(1).i32(1).i32(1).i16(8).i32(2).i32(0).i32(3), 3500));
    ASSERT_EQ(d.Count(), 2);
    EXPECT_EQ(d.GetItem(1)->Rost, 8);
    EXPECT_TRUE(d.GetItem(1)->Zkratka.isEmpty());
    // A count beyond the data, and a cut entry.
    EXPECT_THROW(Nacti(d, B().i32(1000).i16(3), 6270), ExStream);
    EXPECT_THROW(Nacti(d, B().i32(1).i16(3).i32(1).i32(0).i32(4).i32(2).i16(65), 6270), ExStream);
    EXPECT_EQ(d.Count(), 0);
}

TEST(CislaRostlin, NumberingOrderAgainstTheSampleDatabank) {
    tUkazkovaDatabanka data;
    tProjekt p;
    auto cislovani = std::make_unique<tCislovaniTest>();
    tCislovaniTest *c = cislovani.get();
    p.Cislovani = std::move(cislovani);
    const int16_t tilia = data.Index(QStringLiteral("Tilia cordata"));
    const int16_t acer = data.Index(QStringLiteral("Acer x freemanii 'Autumn Blaze'"));
    const int16_t acer2 = data.Index(QStringLiteral("Acer platanoides"));
    const int16_t picea = data.Index(QStringLiteral("Picea abies"));
    const int16_t hedera = data.Index(QStringLiteral("Hedera helix"));

    tCislaRostlin l;
    for (int16_t r : {tilia, acer, picea, hedera, acer2}) l.PridejPolozku(r, 0);
    l.GetItem(0)->PocetViditelnych = 2;  // the lime is visible
    const auto poradi = [&] {
        l.SeradCislaRostlin(&p);
        QStringList n;
        for (int i = 0; i < l.Count(); ++i) n << DrevinyDat::DejLatinskyNazev(*data.db->RStrom_P(l.GetItem(i)->Rost));
        return n;
    };
    // By name: the hybrid sign does not count, so "Acer x freemanii" sorts as "Acer freemanii".
    EXPECT_EQ(poradi(), (QStringList{"Acer x freemanii 'Autumn Blaze'", "Acer platanoides", "Hedera helix",
                                      "Picea abies", "Tilia cordata"}));
    c->nejprveViditelne = true;
    EXPECT_EQ(poradi().first(), QStringLiteral("Tilia cordata"));
    // By groups: conifers (63 less the tree bit) before deciduous trees, climbers after trees.
    c->nejprveViditelne = false;
    c->poSkupinach = true;
    EXPECT_EQ(poradi(), (QStringList{"Picea abies", "Acer x freemanii 'Autumn Blaze'", "Acer platanoides",
                                      "Tilia cordata", "Hedera helix"}));
    // An entry without a databank record is ordered consistently, not by guess.
    tCisloRostlinyObj a, b;
    a.Rost = 30000;
    b.Rost = tilia;
    const tCisloRostlinyObjComparer_Vse v(&p);
    EXPECT_EQ(v.Compare(&a, &b), -v.Compare(&b, &a));
    EXPECT_NE(v.Compare(&a, &b), 0);
    EXPECT_EQ(v.Compare(&a, &a), 0);
}

namespace {
// Whole names as abbreviations, from the national names when asked.
class tCislovaniCelychNazvu : public tCislovaniTest {
public:
    tNastaveniCislovani Nastaveni() const override {
        tNastaveniCislovani n = tCislovaniTest::Nastaveni();
        n.ZkratkyNezkracovat = true;
        n.ZkratkyNarodniNazvy = narodni;
        return n;
    }
    bool narodni = false;
};
} // namespace

TEST(CislaRostlin, AbbreviationsFromNationalNamesOfTheRegisteredDatabank) {
    tUkazkovaDatabanka data;
    tProjekt p;
    auto cislovani = std::make_unique<tCislovaniCelychNazvu>();
    tCislovaniCelychNazvu *c = cislovani.get();
    p.Cislovani = std::move(cislovani);
    const int16_t tilia = data.Index(QStringLiteral("Tilia cordata"));
    const QString narodni = DrevinyDat::DejNarodniNazev(*data.db->RStrom_P(tilia));
    ASSERT_FALSE(narodni.isEmpty());
    ASSERT_NE(narodni, QStringLiteral("Tilia cordata"));
    struct tPripad {
        bool narodni;
        QString zkratka;
    } pripady[] = {{false, QStringLiteral("Tilia cordata")}, {true, narodni}};
    for (const tPripad &pr : pripady) {
        c->narodni = pr.narodni;
        tCislaRostlin l;
        l.PridejPolozku(tilia, 1);
        l.PridejPolozku(30000, 2);  // no record anywhere: no abbreviation is made up
        p.PripravZkratkyRostlin(l);
        EXPECT_EQ(l.GetItem(0)->Zkratka, pr.zkratka) << pr.narodni;
        EXPECT_TRUE(l.GetItem(1)->Zkratka.isEmpty()) << pr.narodni;
    }
}

TEST(CislaRostlin, NumberingByHand) {
    tUkazkovaDatabanka data;
    tProjekt p;
    tZaznamDialogu dialogy;
    tProhlizecTest prohlizec;
    const int16_t tilia = data.Index(QStringLiteral("Tilia cordata"));
    const int16_t quercus = data.Index(QStringLiteral("Quercus robur"));
    tCislaRostlin &l = p.CislaVlastni;
    l.PridejPolozku(quercus, 4);

    // The browser is cancelled: nothing asked.
    EXPECT_FALSE(l.RucniPridaniNovePolozky(&p, -1));
    EXPECT_EQ(prohlizec.volani, 1);
    EXPECT_TRUE(dialogy.zaznamy.empty());

    // The plant has its number already.
    EXPECT_THROW(l.RucniPridaniNovePolozky(&p, quercus), ExAbort);
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].text, QStringLiteral("Rostlina Quercus robur již má přidělené číslo 4."));

    // The number is asked with the next free number preset; Cancel adds nothing.
    dialogy.zaznamy.clear();
    EXPECT_FALSE(l.RucniPridaniNovePolozky(&p, tilia));
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].druh, QStringLiteral("ZadejText"));
    EXPECT_EQ(dialogy.zaznamy[0].titulek, QStringLiteral("Zadání čísla rostliny"));
    EXPECT_EQ(dialogy.zaznamy[0].text, QStringLiteral("Zadejte požadované číslo:"));
    EXPECT_EQ(dialogy.zaznamy[0].predvyplneno, QStringLiteral("5"));
    EXPECT_EQ(l.Count(), 1);

    // A number another plant holds.
    dialogy.zaznamy.clear();
    dialogy.zadaneTexty = {QStringLiteral("4")};
    EXPECT_THROW(l.RucniPridaniNovePolozky(&p, tilia), ExAbort);
    ASSERT_EQ(dialogy.zaznamy.size(), 2u);
    EXPECT_EQ(dialogy.zaznamy[1].text, QStringLiteral("Číslo 4 je již použito pro rostlinu Quercus robur."));
    EXPECT_EQ(l.Count(), 1);

    // Text that is no integer.
    dialogy.zadaneTexty = {QStringLiteral("pět")};
    EXPECT_THROW(l.RucniPridaniNovePolozky(&p, tilia), ExChybnaHodnota);
    EXPECT_EQ(l.Count(), 1);

    // Numbers below 1 are no plan numbers: refused with a message, nothing added.
    for (const char *zadano : {"0", "-3"}) {
        dialogy.zaznamy.clear();
        dialogy.zadaneTexty = {QString::fromLatin1(zadano)};
        EXPECT_THROW(l.RucniPridaniNovePolozky(&p, tilia), ExAbort) << zadano;
        ASSERT_EQ(dialogy.zaznamy.size(), 2u) << zadano;
        EXPECT_EQ(dialogy.zaznamy[1].text, QStringLiteral("Číslo rostliny musí být celé číslo větší než nula.")) << zadano;
        EXPECT_EQ(l.Count(), 1) << zadano;
    }

    // Through the browser, a free number: added, and the list is in numbering order.
    prohlizec.vyber = tilia;
    dialogy.zadaneTexty = {QStringLiteral(" 12 ")};
    EXPECT_TRUE(l.RucniPridaniNovePolozky(&p, -1));
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetItem(0)->Rost, quercus);
    EXPECT_EQ(l.GetItem(1)->Rost, tilia);
    EXPECT_EQ(l.GetItem(1)->Cislo, 12);

    // An entry of the plant without a number takes the number instead of a second entry.
    const int16_t picea = data.Index(QStringLiteral("Picea abies"));
    l.PridejPolozku(picea, 0);
    dialogy.zadaneTexty = {QStringLiteral("13")};
    EXPECT_TRUE(l.RucniPridaniNovePolozky(&p, picea));
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l.GetItem(l.NajdiPoradi_Nesetrideno(picea))->Cislo, 13);
}
