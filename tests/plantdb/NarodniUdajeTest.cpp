// National names (Czech and Slovak side files) and the user's notes on plants.
#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <gtest/gtest.h>

#include "DrevinyPomocne.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "plantdb/Dreviny.h"
#include "plantdb/NarodniUdaje.h"
#include "plantdb/VlastniUdaje.h"

using namespace DrevinyDat;

namespace {

struct NarodniUdajeTest : ::testing::Test {
    tSlozka slozka;
    tZaznamDialogu dialogy;
    std::unique_ptr<tDreviny> db;
    void Otevri(const std::vector<tDrevina> &v, uint8_t jazyk = 0) {
        db.reset();
        ZapisSoubor(slozka.Soubor(QStringLiteral("Dreviny.dat")), Databanka(v, 6270, jazyk));
        db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
    }
    QString Nazev(int i) const { return DejNarodniNazev(*db->RStrom_P(i)); }
};

// A national names record written out by hand: ids, a short string of 50, 200 reserved bytes.
QByteArray ZaznamNazvu(uint16_t cislo, uint16_t zadal, const QByteArray &nazev1250) {
    QByteArray b(255, '\0');
    std::memcpy(b.data(), &cislo, 2);
    std::memcpy(b.data() + 2, &zadal, 2);
    b[4] = char(nazev1250.size());
    std::memcpy(b.data() + 5, nazev1250.constData(), size_t(nazev1250.size()));
    return b;
}

QByteArray SouborPoznamek(uint16_t verze, uint8_t podverze, int32_t pocet, const QByteArray &polozky,
                          const char *znacka = "VOR\x1A") {
    QByteArray b(10, '\0');
    std::memcpy(b.data(), znacka, 4);
    std::memcpy(b.data() + 4, &verze, 2);
    b[6] = char(podverze);
    b.append(reinterpret_cast<const char *>(&pocet), 4);
    return b + polozky;
}

QByteArray Poznamka(uint8_t skupina, int16_t cislo, int16_t zadal, const QString &text) {
    TMemoryStream s;
    WriteValue<uint8_t>(s, skupina);
    WriteValue<int16_t>(s, cislo);
    WriteValue<int16_t>(s, zadal);
    UNI::ZapisString(s, text);
    return s.Data();
}

} // namespace

TEST_F(NarodniUdajeTest, SwitchingToAMissingLanguageKeepsTheNames) {
    Otevri({Drevina(1, 0, QStringLiteral("Tilia cordata"), QStringLiteral("lípa srdčitá")),
            Drevina(0x8002, 4, QStringLiteral("Betula pendula"), QStringLiteral("bříza bělokorá"))});
    db->ZmenJazykDatabanky(htwSlovenstina);
    EXPECT_EQ(db->AktJazyk(), htwSlovenstina);
    EXPECT_EQ(Nazev(0), QStringLiteral("lípa srdčitá")); // no Slovak entry: the name stays
    EXPECT_EQ(dialogy.hodiny, 0);

    // The Slovak file was created with its header only.
    EXPECT_EQ(CtiSoubor(slozka.Soubor(QStringLiteral("Dreviny-SK.dat"))), Hex("44 33 1A 73 02 FF 00 00 00 00"));
    // The Czech file holds the names, keyed with bit 15 of the number.
    const QByteArray cs = CtiSoubor(slozka.Soubor(QStringLiteral("Dreviny-CS.dat")));
    ASSERT_EQ(cs.size(), 10 + 2 * 255);
    EXPECT_EQ(cs.mid(10 + 255, 255), ZaznamNazvu(0x8002, 4, QByteArray("b\xF8\xEDza b\xEClokor\xE1")));
    // The header says Slovak.
    EXPECT_EQ(CtiSoubor(slozka.Soubor(QStringLiteral("Dreviny.dat"))).at(9), 1);

    // Switching to the language already set does nothing and touches no file.
    QFile::remove(slozka.Soubor(QStringLiteral("Dreviny-CS.dat")));
    db->ZmenJazykDatabanky(htwSlovenstina);
    EXPECT_FALSE(QFileInfo::exists(slozka.Soubor(QStringLiteral("Dreviny-CS.dat"))));
}

TEST_F(NarodniUdajeTest, SwitchingBetweenCzechAndSlovak) {
    // A Slovak file written by hand; the second plant has no Slovak entry.
    QByteArray sk = Hex("44 33 1A 73 02 FF 00 00 00 00");
    sk += ZaznamNazvu(2, 0, QByteArray("lipa malolist\xE1"));
    sk += ZaznamNazvu(9, 9, QByteArray("nikto"));
    ZapisSoubor(slozka.Soubor(QStringLiteral("Dreviny-SK.dat")), sk);
    Otevri({Drevina(2, 0, QStringLiteral("Tilia cordata"), QStringLiteral("lípa srdčitá")),
            Drevina(3, 0, QStringLiteral("Quercus robur"), QStringLiteral("dub letní"))});
    db->ZmenJazykDatabanky(htwSlovenstina);
    EXPECT_EQ(Nazev(0), QStringLiteral("lipa malolistá"));
    EXPECT_EQ(Nazev(1), QStringLiteral("dub letní"));
    db->SetRaditCes(true);
    EXPECT_EQ(db->Polozka(0), 1); // dub before lipa
    db->ZmenJazykDatabanky(htwCestina);
    EXPECT_EQ(Nazev(0), QStringLiteral("lípa srdčitá"));
    // The Slovak name written back in its file, and the file not grown by plants it had.
    tNarodniUdaje nu(slozka.Cesta());
    nu.NastavJazyk(htwSlovenstina);
    EXPECT_EQ(nu.Pocet(), 3);
    tNarodniUdajeRec r;
    nu.DejUdaje(2, 0, r);
    EXPECT_EQ(ShortString(r.Nazev_Win1250, 50), QStringLiteral("lipa malolistá"));
    nu.DejUdaje(77, 0, r);
    EXPECT_EQ(r.Cislo, 0);
    EXPECT_EQ(nu.NajdiIndex(9, 9), 1);
    EXPECT_EQ(nu.DejUdajeP(9, 8), nullptr);
}

TEST_F(NarodniUdajeTest, OpeningRulesOfTheNamesFile) {
    tNarodniUdaje nu(slozka.Cesta());
    try {
        nu.Otevri(); // no language assigned
        FAIL();
    } catch (const ExHortana &e) {
        EXPECT_EQ(e.Zprava(), QStringLiteral("Chyba při práci s národními údaji."));
    }
    EXPECT_THROW(nu.NajdiIndex(1, 1), ExAbort);
    nu.ZajistiJazyk(htwCestina);
    EXPECT_THROW(nu.Otevri(), ExHortana); // already open
    tNarodniUdaje druhy(slozka.Cesta());
    EXPECT_THROW(druhy.NastavJazyk(htwCestina), ExHortana); // held by the first
    nu.Zavri();
    druhy.NastavJazyk(htwCestina);
    EXPECT_EQ(druhy.Pocet(), 0);
}

TEST(VlastniPoznamky, ReadWriteAndReplace) {
    tSlozka slozka;
    tZaznamDialogu dialogy;
    const QString soubor = slozka.Soubor(QStringLiteral("Poznamky.dat"));
    // Two notes written by hand, the second with an ANSI string of an older version.
    ZapisSoubor(soubor, SouborPoznamek(627, 0, 1, Poznamka(10, 5, 3, QStringLiteral("Zalévat v létě"))));
    tVlastniUdajeORostlinach p;
    p.Nacti(soubor);
    EXPECT_TRUE(dialogy.zaznamy.empty());
    EXPECT_FALSE(p.Zmeneno());
    ASSERT_EQ(p.Pocet(), 1);
    ASSERT_NE(p.GetItem(10, 5, 3), nullptr);
    EXPECT_EQ(p.GetItem(10, 5, 3)->Popis, QStringLiteral("Zalévat v létě"));
    EXPECT_EQ(p.GetItem(0, 5, 3), nullptr);

    QByteArray ansi = Hex("00 07 00 03 00 04 00 00 00") + QByteArray("\xE8\x61j!");
    ZapisSoubor(soubor, SouborPoznamek(489, 9, 1, ansi));
    p.Nacti(soubor);
    EXPECT_EQ(p.GetItem(0, 7, 3)->Popis, QStringLiteral("čaj!"));

    auto n = std::make_unique<tVlastniUdajORostline>();
    n->Skupina = 0;
    n->Cislo = 7;
    n->Zadal = 3;
    n->Popis = QStringLiteral("nová");
    p.WriteItem(std::move(n));
    EXPECT_EQ(p.Pocet(), 1);
    EXPECT_EQ(p.GetItem(0, 7, 3)->Popis, QStringLiteral("nová"));
    EXPECT_TRUE(p.Zmeneno());
    p.Zapis(soubor);
    EXPECT_FALSE(p.Zmeneno());
    EXPECT_EQ(CtiSoubor(soubor), SouborPoznamek(627, 0, 1, Poznamka(0, 7, 3, QStringLiteral("nová"))));
    EXPECT_TRUE(QFileInfo::exists(slozka.Soubor(QStringLiteral("Poznamky.bak"))));
    EXPECT_FALSE(QFileInfo::exists(soubor + QStringLiteral(".~tmp")));
    EXPECT_FALSE(QFileInfo::exists(soubor + QStringLiteral(".~tmp-orig")));
    p.DeleteItem(0, 7, 3);
    EXPECT_EQ(p.Pocet(), 0);
    p.DeleteItem(0, 7, 3);

    // The key of a plant's notes has no bit 15.
    const tVlastniUdajORostline k = tVlastniUdajORostline::KlicRostliny(Drevina(0x8005, 0x8002, QStringLiteral("X"), {}, 10));
    EXPECT_EQ(k.Skupina, 10);
    EXPECT_EQ(k.Cislo, 5);
    EXPECT_EQ(k.Zadal, 2);
}

TEST(VlastniPoznamky, AtMostTenThousandAreReadAndKept) {
    tSlozka slozka;
    tZaznamDialogu dialogy;
    const QString soubor = slozka.Soubor(QStringLiteral("Poznamky.dat"));
    QByteArray polozky;
    for (int i = 0; i < 12000; ++i) polozky += Poznamka(0, int16_t(i), 1, QString());
    ZapisSoubor(soubor, SouborPoznamek(627, 0, 12000, polozky));
    tVlastniUdajeORostlinach p;
    p.Nacti(soubor);
    EXPECT_EQ(p.Pocet(), 10000);
    EXPECT_TRUE(dialogy.zaznamy.empty());
    // One more would be lost at the next start: refused.
    auto n = std::make_unique<tVlastniUdajORostline>();
    n->Cislo = 20000;
    EXPECT_THROW(p.WriteItem(std::move(n)), ExHortana);
    EXPECT_EQ(p.Pocet(), 10000);
    // Replacing one is fine.
    auto r = std::make_unique<tVlastniUdajORostline>();
    r->Cislo = 5;
    r->Zadal = 1;
    r->Popis = QStringLiteral("x");
    p.WriteItem(std::move(r));
    EXPECT_EQ(p.Pocet(), 10000);
}

TEST(VlastniPoznamky, AFailedReadIsReportedAndLosesNothingAtTheNextSave) {
    tSlozka slozka;
    tZaznamDialogu dialogy;
    const QString soubor = slozka.Soubor(QStringLiteral("Poznamky.dat"));
    const QString zprava = QStringLiteral(
        "Soubor s vlastními poznámkami o rostlinách nemohl být otevřen (%1). Před ukončením programu bude "
        "automaticky vytvořen nový soubor.");

    // A wrong tag.
    const QByteArray spatny = SouborPoznamek(627, 0, 1, Poznamka(0, 1, 1, QStringLiteral("a")), "XYZ\x1A");
    ZapisSoubor(soubor, spatny);
    tVlastniUdajeORostlinach p;
    p.Nacti(soubor);
    EXPECT_EQ(dialogy.Texty(), QStringList{zprava.arg(QStringLiteral("soubor nemá správnou hlavičku"))});
    EXPECT_EQ(p.Pocet(), 0);
    EXPECT_TRUE(p.Zmeneno());

    // A truncated file: the notes before the damage stay.
    dialogy.zaznamy.clear();
    const QByteArray useknuty =
        SouborPoznamek(627, 0, 3, Poznamka(0, 1, 1, QStringLiteral("první")) + Poznamka(0, 2, 1, QStringLiteral("druhá")).left(9));
    ZapisSoubor(soubor, useknuty);
    p.Nacti(soubor);
    EXPECT_EQ(dialogy.Texty(), QStringList{zprava.arg(QStringLiteral("Poškozená data: počet položek (5) přesahuje konec dat."))});
    ASSERT_EQ(p.Pocet(), 1);
    EXPECT_EQ(p.GetItem(0, 1, 1)->Popis, QStringLiteral("první"));

    // Saving keeps the unreadable file under a name of its own, then writes the new one.
    p.Zapis(soubor);
    QStringList kopie = QDir(slozka.Cesta()).entryList({QStringLiteral("Poznamky.dat.nenacteny-*")});
    ASSERT_EQ(kopie.size(), 1);
    EXPECT_EQ(CtiSoubor(slozka.Soubor(kopie[0])), useknuty);
    p.Nacti(soubor);
    EXPECT_EQ(p.Pocet(), 1);
    EXPECT_FALSE(p.Zmeneno());
    // A later save after a good read keeps no further copy.
    p.Zapis(soubor);
    EXPECT_EQ(QDir(slozka.Cesta()).entryList({QStringLiteral("Poznamky.dat.nenacteny-*")}).size(), 1);

    // A missing file is the first start: no message, the file is made at the end.
    dialogy.zaznamy.clear();
    tVlastniUdajeORostlinach q;
    q.Nacti(slozka.Soubor(QStringLiteral("Nic.dat")));
    EXPECT_TRUE(dialogy.zaznamy.empty());
    EXPECT_TRUE(q.Zmeneno());
}
