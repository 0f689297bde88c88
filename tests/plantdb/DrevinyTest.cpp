// The databank file and store: opening, damaged files, duplicates, reading and writing
// records, exclusive access and the upgrade steps of older files.
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <cstring>
#include <gtest/gtest.h>

#include "DrevinyPomocne.h"
#include "common/PlnyDisk.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "plantdb/Dreviny.h"

namespace {

const QString kOtevreni = QStringLiteral("Nepodařilo se otevřít databanku rostlin (%1), program bude ukončen.");

class tProjektoveRostliny : public tRostlinyProjektu {
public:
    std::vector<tDrevina> rostliny;
    const tDrevina *DejRostlinuP(int index) const override {
        const int k = index - kPrvniRostlinaProjektu;
        return k >= 0 && k < int(rostliny.size()) ? &rostliny[size_t(k)] : nullptr;
    }
};

struct DrevinyTest : ::testing::Test {
    tSlozka slozka;
    tZaznamDialogu dialogy;
    QString Soubor() const { return slozka.Soubor(QStringLiteral("Dreviny.dat")); }
    std::unique_ptr<tDreviny> Otevri() { return std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta()); }
};

} // namespace

TEST_F(DrevinyTest, OpensEmptyAndSmallDatabanks) {
    for (int n : {0, 3}) {
        ZapisSoubor(Soubor(), Databanka(MnohoDrevin(n)));
        auto db = Otevri();
        EXPECT_EQ(db->PocetPolozekCelkem(), n);
        EXPECT_EQ(db->PocetPolozekAkt(), n);
        if (n == 3) {
            tDrevina d;
            db->RStrom(2, d);
            EXPECT_EQ(DrevinyDat::DejLatinskyNazev(d), QStringLiteral("Planta 0002"));
            EXPECT_EQ(d.Cislo, 3);
        }
    }
    EXPECT_TRUE(dialogy.zaznamy.empty());
}

TEST_F(DrevinyTest, TwoThousandRecordsOpenWithoutAQuestion) {
    ZapisSoubor(Soubor(), Databanka(MnohoDrevin(2000)));
    auto db = Otevri();
    EXPECT_EQ(db->PocetPolozekCelkem(), 2000);
    EXPECT_FALSE(db->JenProCteni());
    EXPECT_TRUE(dialogy.zaznamy.empty());
    // The databank is full: one more plant is refused and the file keeps its size.
    EXPECT_THROW(db->WStrom(2000, Drevina(5000, 1, QStringLiteral("Navic"))), eMnohoDrevin);
    EXPECT_EQ(QFileInfo(Soubor()).size(), 10 + 2000 * 305);
}

TEST_F(DrevinyTest, MoreThanTwoThousandIsRefusedUnlessReadOnly) {
    const QByteArray obsah = Databanka(MnohoDrevin(2001));
    ZapisSoubor(Soubor(), obsah);
    const QString otazka = QStringLiteral(
        "Databanka může obsahovat nejvýše 2000 rostlin, při načítání jich však bylo nalezeno 2001. Chcete načíst "
        "alespoň povolený počet a pokračovat?\r\n\r\nDatabanka bude otevřena jen pro čtení, soubor zůstane beze změny. "
        "Aby ji bylo možné upravovat, přesuňte rostliny navíc do jiné databanky nebo je ze souboru odstraňte "
        "(nejprve si jej zazálohujte); do té doby se tato otázka objeví při každém spuštění.");

    for (int odpoved : {0, -1}) {
        dialogy.zaznamy.clear();
        dialogy.odpovedi = {odpoved};
        EXPECT_THROW(Otevri(), eMnohoDrevin);
        ASSERT_EQ(dialogy.zaznamy.size(), 2u);
        EXPECT_EQ(dialogy.zaznamy[0].druh, QStringLiteral("AnoNeStorno"));
        EXPECT_EQ(dialogy.zaznamy[0].text, otazka);
        EXPECT_EQ(dialogy.zaznamy[1].text,
                  kOtevreni.arg(QStringLiteral("Databanka obsahuje příliš mnoho rostlin (více než 2000).")));
        EXPECT_EQ(CtiSoubor(Soubor()), obsah);
    }

    dialogy.zaznamy.clear();
    dialogy.odpovedi = {1};
    {
        auto db = Otevri();
        EXPECT_EQ(db->PocetPolozekCelkem(), 2000);
        EXPECT_TRUE(db->JenProCteni());
        EXPECT_THROW(db->WStrom(0, Drevina(1, 0, QStringLiteral("X"))), eSpatnaDrevina);
        EXPECT_THROW(db->ZmenJazykDatabanky(htwSlovenstina), eSpatnaDrevina);
    }
    EXPECT_EQ(CtiSoubor(Soubor()), obsah); // no plant lost, nothing written
}

TEST_F(DrevinyTest, DamagedFilesAreRefusedAndLeftAlone) {
    struct tPripad {
        const char *popis;
        QByteArray obsah;
        QString duvod;
    };
    const std::vector<tPripad> pripady = {
        {"short header", Hex("44 31 1A 00 00 6E"), QStringLiteral("soubor %1 je poškozený: chybí jeho hlavička")},
        {"zero record size", HlavickaDatabanky(6270, 0) + QByteArray(700, 'x'),
         QStringLiteral("soubor %1 je poškozený: nulová velikost záznamu")},
    };
    for (const auto &p : pripady) {
        dialogy.zaznamy.clear();
        ZapisSoubor(Soubor(), p.obsah);
        EXPECT_THROW(Otevri(), ExHortana) << p.popis;
        ASSERT_EQ(dialogy.Texty().size(), 1) << p.popis;
        EXPECT_EQ(dialogy.Texty()[0], kOtevreni.arg(p.duvod.arg(Soubor()))) << p.popis;
        EXPECT_EQ(CtiSoubor(Soubor()), p.obsah) << p.popis;
    }
    dialogy.zaznamy.clear();
    QFile::remove(Soubor());
    EXPECT_THROW(Otevri(), ExHortana);
    EXPECT_EQ(dialogy.Texty(), QStringList{kOtevreni.arg(QStringLiteral("soubor %1 neexistuje").arg(Soubor()))});
    EXPECT_FALSE(QFileInfo::exists(Soubor()));
}

TEST_F(DrevinyTest, ARecordSizeOtherThan305IsReadAtItsStepAndNeverWritten) {
    QByteArray obsah = HlavickaDatabanky(6270, 304);
    for (const auto &d : MnohoDrevin(3)) obsah += Bajty(d).left(304);
    obsah += QByteArray(100, 'z'); // a partial record at the end is not a record
    ZapisSoubor(Soubor(), obsah);
    {
        auto db = Otevri();
        ASSERT_EQ(db->PocetPolozekCelkem(), 3);
        EXPECT_TRUE(db->JenProCteni());
        EXPECT_EQ(DrevinyDat::DejLatinskyNazev(*db->RStrom_P(2)), QStringLiteral("Planta 0002"));
        EXPECT_EQ(db->RStrom_P(2)->Tva.Zimni3D, 0); // the missing last byte
    }
    EXPECT_EQ(CtiSoubor(Soubor()), obsah);

    // A larger stored record is read in part and the surplus skipped.
    QByteArray vetsi = HlavickaDatabanky(6270, 310);
    for (const auto &d : MnohoDrevin(2)) vetsi += Bajty(d) + QByteArray(5, 'q');
    ZapisSoubor(Soubor(), vetsi);
    auto db = Otevri();
    ASSERT_EQ(db->PocetPolozekCelkem(), 2);
    EXPECT_EQ(db->RStrom_P(1)->Cislo, 2);
}

TEST_F(DrevinyTest, DuplicateIdsAreRenumbered) {
    std::vector<tDrevina> v = {Drevina(0x8005, 0, QStringLiteral("A")), Drevina(900, 0, QStringLiteral("B")),
                               Drevina(0x0005, 0, QStringLiteral("C")), Drevina(5, 3, QStringLiteral("D"))};
    ZapisSoubor(Soubor(), Databanka(v));
    {
        auto db = Otevri();
        EXPECT_EQ(db->RStrom_P(0)->Cislo, 0x8000 | 901); // the earlier one, keeping bit 15
        EXPECT_EQ(db->RStrom_P(2)->Cislo, 5);
        EXPECT_EQ(db->RStrom_P(3)->Cislo, 5); // another author
        EXPECT_EQ(dialogy.Texty(),
                  QStringList{QStringLiteral(
                      "V databance rostlin byly nalezeny duplicitní záznamy (se stejným identifikačním číslem), k "
                      "jejich vzniku nejspíše došlo chybou některé ze starších verzí HTW. (Nepříznivým projevem "
                      "duplicitních položek mohla být záměna taxonu při otevření projektu.) Duplicity (celkem 1) byly "
                      "nyní odstraněny.\r\n\r\nPokud se toto hlášení zobrazí ještě v budoucnu, prosím informujte nás.")});
    }
    // Written back: the next opening finds nothing to mend.
    const QByteArray ulozeno = CtiSoubor(Soubor());
    uint16_t cislo;
    std::memcpy(&cislo, ulozeno.constData() + 10, 2);
    EXPECT_EQ(cislo, 0x8000 | 901);
    dialogy.zaznamy.clear();
    Otevri();
    EXPECT_TRUE(dialogy.zaznamy.empty());
}

TEST_F(DrevinyTest, ReadingRecordsInAndOutOfRange) {
    ZapisSoubor(Soubor(), Databanka({}));
    tProjektoveRostliny projekt;
    projekt.rostliny = MnohoDrevin(4);
    {
        // An empty databank: nothing to fall back on, the destination is cleared.
        auto db = Otevri();
        tDrevina d;
        std::memset(&d, 0x5A, sizeof d);
        db->RStrom(7, d);
        EXPECT_EQ(d.Cislo, 0);
        EXPECT_EQ(d.Lat_Win1250[0], 0);
        EXPECT_EQ(db->RStrom_P(0), nullptr);
    }
    ZapisSoubor(Soubor(), Databanka({Drevina(11, 0, QStringLiteral("Nula")), Drevina(12, 0, QStringLiteral("Jedna"))}));
    auto db = Otevri();
    tDrevina d;
    db->RStrom(20003, d, &projekt);
    EXPECT_EQ(DrevinyDat::DejLatinskyNazev(d), QStringLiteral("Planta 0003"));
    db->RStrom(20009, d, &projekt); // the project does not hold it
    EXPECT_EQ(d.Cislo, 0);
    db->RStrom(20003, d);
    EXPECT_EQ(DrevinyDat::DejLatinskyNazev(d), QStringLiteral("Nula"));
    db->RStrom(-5, d, &projekt);
    EXPECT_EQ(DrevinyDat::DejLatinskyNazev(d), QStringLiteral("Nula"));
    EXPECT_EQ(db->RStrom_P(-1), nullptr);
    EXPECT_EQ(db->RStrom_P(20001, &projekt), &projekt.rostliny[1]);
    EXPECT_EQ(db->RStrom_P(20001), nullptr);
    EXPECT_EQ(db->Najdi2(0, 12), 1);
    EXPECT_EQ(db->Najdi2(0, 13), -1);
}

TEST_F(DrevinyTest, WritingStampsStoresAndGrows) {
    ZapisSoubor(Soubor(), Databanka(MnohoDrevin(2), 6000));
    tConfig &c = ConfigDat::Config();
    const uint16_t predtim = c.usernr;
    c.usernr = 0x8009;
    {
        auto db = Otevri();
        tDrevina d = Drevina(77, 3, QStringLiteral("Nova"));
        db->WStrom(2, d);
        EXPECT_EQ(db->RStrom_P(2)->Zmenil, 9);
        EXPECT_EQ(db->RStrom_P(2)->Zadal, 3);
        EXPECT_EQ(db->PocetPolozekCelkem(), 3);
        EXPECT_EQ(QFileInfo(Soubor()).size(), 10 + 3 * 305);
        EXPECT_NE(db->RStrom_P(2)->ZmenilDne, 0);

        dialogy.zaznamy.clear();
        try {
            db->WStrom(4, d);
            FAIL() << "writing past the end must fail";
        } catch (const eSpatnaDrevina &e) {
            EXPECT_EQ(e.Zprava(), QStringLiteral("Chybný pokus o zápis rostliny."));
        }
        EXPECT_THROW(db->WStrom(-1, d), eSpatnaDrevina);
        EXPECT_EQ(db->PocetPolozekCelkem(), 3);

        d.Cha.Vek = 33;
        db->WStrom(0, d);
    }
    c.usernr = predtim;
    const QByteArray b = CtiSoubor(Soubor());
    ASSERT_EQ(b.size(), 10 + 3 * 305);
    tDrevina prvni, treti;
    std::memcpy(&prvni, b.constData() + 10, 305);
    std::memcpy(&treti, b.constData() + 10 + 2 * 305, 305);
    EXPECT_EQ(prvni.Cha.Vek, 33);
    EXPECT_EQ(DrevinyDat::DejLatinskyNazev(treti), QStringLiteral("Nova"));
    uint16_t verze;
    std::memcpy(&verze, b.constData() + 5, 2);
    EXPECT_EQ(verze, 6270); // the header is written at closing after a change
}

TEST_F(DrevinyTest, NewRecordNumbersAreFreeForTheirAuthor) {
    // Three records; the author 4 already has the number 3 (the count).
    ZapisSoubor(Soubor(), Databanka({Drevina(1, 4, QStringLiteral("A")), Drevina(3, 4, QStringLiteral("B")),
                                     Drevina(9, 4, QStringLiteral("C"))}));
    auto db = Otevri();
    EXPECT_EQ(db->NoveCisloZaznamu(4), 10);
    EXPECT_EQ(db->NoveCisloZaznamu(0x8004), 10);
    EXPECT_EQ(db->NoveCisloZaznamu(5), 3);
    // The current user 4 gets a number that none of the user's records has.
    tConfig &c = ConfigDat::Config();
    const uint16_t predtim = c.usernr;
    c.usernr = 4;
    tDrevina d;
    db->PripravNovyZaznam(d, 0);
    c.usernr = predtim;
    EXPECT_EQ(d.Zadal, 4);
    EXPECT_EQ(d.Cislo, 10);
    EXPECT_EQ(db->Najdi2(d.Zadal, d.Cislo), -1);

    // An author whose numbers reach the top of the 15 bits gets the lowest free number, not
    // a wrapped one that is taken.
    db.reset();
    ZapisSoubor(Soubor(), Databanka({Drevina(0, 6, QStringLiteral("A")), Drevina(3, 6, QStringLiteral("B")),
                                     Drevina(0x7FFF, 6, QStringLiteral("C"))}));
    db = Otevri();
    EXPECT_EQ(db->NoveCisloZaznamu(6), 1);
    db->WStrom(3, Drevina(1, 6, QStringLiteral("D")));
    EXPECT_EQ(db->NoveCisloZaznamu(6), 4); // the count is free again
}

TEST_F(DrevinyTest, TheFileIsHeldExclusively) {
    ZapisSoubor(Soubor(), Databanka(MnohoDrevin(3)));
    auto db = Otevri();
    // Another process cannot open it for writing while this one holds it: this test program
    // runs itself with only the case below, which must be refused.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HORTANA_DRUHY_PROCES"), slozka.Cesta());
    // CTest runs this program in shards; the second run must see its one case whatever shard
    // this one is.
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    QProcess druhy;
    druhy.setProcessEnvironment(env);
    druhy.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=DrevinyDruhyProces.*"), QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(druhy.waitForFinished(-1));
    EXPECT_EQ(druhy.exitCode(), 0) << druhy.readAllStandardOutput().toStdString();
    EXPECT_TRUE(druhy.readAllStandardOutput().contains("[  PASSED  ] 1 test"));

    // Nor a second databank in this process; it says so.
    EXPECT_THROW(Otevri(), ExHortana);
    EXPECT_EQ(dialogy.Texty().back(),
              kOtevreni.arg(QStringLiteral("soubor %1 má otevřený jiný spuštěný program").arg(Soubor())));
    EXPECT_EQ(db->PocetPolozekCelkem(), 3);
    db.reset();
    EXPECT_EQ(Otevri()->PocetPolozekCelkem(), 3); // released at closing
}

// Runs only as the second process of the test above.
TEST(DrevinyDruhyProces, IsRefusedWhileTheFileIsHeld) {
    const QString slozka = qEnvironmentVariable("HORTANA_DRUHY_PROCES");
    if (slozka.isEmpty()) GTEST_SKIP() << "started by TheFileIsHeldExclusively";
    tZaznamDialogu dialogy;
    try {
        tDreviny druha(slozka, slozka);
        FAIL() << "the second process opened the databank";
    } catch (const ExHortana &e) {
        EXPECT_EQ(e.Zprava(), QStringLiteral("soubor %1Dreviny.dat má otevřený jiný spuštěný program").arg(slozka));
    }
}

TEST_F(DrevinyTest, OldVersionsAreUpgraded) {
    tDrevina a = Drevina(1327, 0, QStringLiteral("A"));
    tDrevina b = Drevina(1334, 0, QStringLiteral("B"));
    tDrevina c = Drevina(1143, 0, QStringLiteral("C"));
    c.Cha.Vek = 3000;
    tDrevina e = Drevina(372, 0, QStringLiteral("E"));
    e.Cha.Vek = 20; // already set: left alone
    tDrevina f = Drevina(1327, 5, QStringLiteral("F")); // a user's record: not a supplied one
    ZapisSoubor(Soubor(), Databanka({a, b, c, e, f}, 440));

    // The drawings file of the program folder: tag, version, item size 40, two items.
    QByteArray kresby = Hex("44 42 33 1A 00 00 28 00 00 00");
    QByteArray polozka(40, '\0');
    polozka[0] = char(1334 & 0xFF);
    polozka[1] = char(1334 >> 8);
    polozka[4] = 17;
    kresby += polozka;
    polozka[0] = 99; // no such plant
    kresby += polozka;
    ZapisSoubor(slozka.Soubor(QStringLiteral("Dreviny3.dat")), kresby);

    QStringList log;
    {
        tDreviny db(slozka.Cesta(), slozka.Cesta());
        EXPECT_EQ(db.RStrom_P(0)->Cha.Vek, 50);
        EXPECT_EQ(db.RStrom_P(1)->Cha.Vek, 100);
        EXPECT_EQ(db.RStrom_P(2)->Cha.Vek, 50);
        EXPECT_EQ(db.RStrom_P(3)->Cha.Vek, 20);
        EXPECT_EQ(db.RStrom_P(4)->Cha.Vek, 0);
        EXPECT_EQ(db.RStrom_P(1)->Tva.NovyLetni3D, 17);
    }
    const QByteArray h = CtiSoubor(Soubor()).left(10);
    uint16_t verze;
    std::memcpy(&verze, h.constData() + 5, 2);
    EXPECT_EQ(verze, 6270);
    EXPECT_TRUE(dialogy.zaznamy.empty());
}

// A damaged drawings file in the program folder, met while an old databank is upgraded: it is
// reported once, the databank opens with its other upgrades made and every plant kept.
TEST_F(DrevinyTest, ADamagedDrawingsFileIsReportedAndTheDatabankStillOpens) {
    const struct {
        const char *popis;
        QByteArray obsah;
    } pripady[] = {
        {"wrong tag", Hex("44 42 34 1A 01 00 20 00 00 00")},
        {"zero item size", Hex("44 42 33 1A 01 00 00 00 00 00")},
        {"cut header", Hex("44 42 33")},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.popis);
        tDrevina a = Drevina(1327, 0, QStringLiteral("A"));
        tDrevina b = Drevina(1334, 0, QStringLiteral("B"));
        ZapisSoubor(Soubor(), Databanka({a, b}, 440));
        const QString kresby = slozka.Soubor(QStringLiteral("Dreviny3.dat"));
        ZapisSoubor(kresby, c.obsah);
        dialogy.zaznamy.clear();
        {
            tDreviny db(slozka.Cesta(), slozka.Cesta());
            ASSERT_EQ(db.PocetPolozekCelkem(), 2);
            EXPECT_EQ(db.RStrom_P(0)->Cha.Vek, 50);  // the step before the drawings was made
            EXPECT_EQ(db.RStrom_P(1)->Tva.NovyLetni3D, 0);
            EXPECT_FALSE(db.JenProCteni());
        }
        ASSERT_EQ(dialogy.zaznamy.size(), 1u) << dialogy.Texty().join(u'|').toStdString();
        EXPECT_EQ(dialogy.zaznamy[0].text,
                  QStringLiteral("Soubor %1 pro doplnění nových kreseb do databanky rostlin je poškozený.\r\n\r\n"
                                 "Nové kresby rostlin nebyly doplněny, databanka se otevře bez nich.")
                      .arg(kresby));
        EXPECT_EQ(CtiSoubor(kresby), c.obsah);
    }
}

TEST_F(DrevinyTest, DrawingsFileCountsOnlyNewDrawings) {
    tDrevina a = Drevina(10, 2, QStringLiteral("A"));
    tDrevina b = Drevina(11, 2, QStringLiteral("B"));
    b.Tva.NovyLetni3D = 3;
    ZapisSoubor(Soubor(), Databanka({a, b}));
    auto db = Otevri();
    QStringList log;
    db->ZapisDoLogu = [&](const QString &t) { log << t; };

    // Item size 40: 32 bytes read, 8 skipped.
    QByteArray kresby = Hex("44 42 33 1A 01 00 28 00 00 00");
    for (uint16_t cislo : {10, 11}) {
        QByteArray p(40, '\0');
        std::memcpy(p.data(), &cislo, 2);
        p[2] = 2;
        p[4] = 21;
        p[32] = 10; // in the skipped part: would be read as the next item's number if not skipped
        kresby += p;
    }
    const QString soubor = slozka.Soubor(QStringLiteral("kresby.dat"));
    ZapisSoubor(soubor, kresby);
    db->DoplnKresby(soubor);
    EXPECT_EQ(db->RStrom_P(0)->Tva.NovyLetni3D, 21);
    EXPECT_EQ(db->RStrom_P(1)->Tva.NovyLetni3D, 3);
    EXPECT_EQ(log, QStringList{QStringLiteral("Databanka rostlin byla doplněna o nové kresby (počet: 1).")});
    // Written through to the file: a reopened databank has the new number.
    db.reset();
    db = Otevri();
    db->ZapisDoLogu = [&](const QString &t) { log << t; };
    EXPECT_EQ(db->RStrom_P(0)->Tva.NovyLetni3D, 21);

    // A full disk adds no number, in the file or in memory, and the failure is reported.
    tDrevina c = Drevina(12, 2, QStringLiteral("C"));
    db->WStrom(2, c);
    QByteArray jedna = Hex("44 42 33 1A 01 00 20 00 00 00") + QByteArray(32, '\0');
    jedna[10] = 12;
    jedna[12] = 2;
    jedna[14] = 9;
    ZapisSoubor(soubor, jedna);
    const QByteArray pred = CtiSoubor(Soubor());
    {
        tPlnyDisk plny(900);  // the three plants take 925 bytes
        EXPECT_THROW(db->DoplnKresby(soubor), ExHortana);
    }
    EXPECT_EQ(db->RStrom_P(2)->Tva.NovyLetni3D, 0);
    EXPECT_EQ(CtiSoubor(Soubor()), pred);

    ZapisSoubor(soubor, Hex("44 42 33 1A 01 00 00 00 00 00"));
    try {
        db->DoplnKresby(soubor);
        FAIL() << "a zero item size must be refused";
    } catch (const ExHortana &e) {
        EXPECT_EQ(e.Zprava(),
                  QStringLiteral("Soubor %1 pro doplnění nových kreseb do databanky rostlin je poškozený.").arg(soubor));
    }
    ZapisSoubor(soubor, Hex("44 42 34 1A 01 00 20 00 00 00"));
    EXPECT_THROW(db->DoplnKresby(soubor), ExHortana);
    db->DoplnKresby(slozka.Soubor(QStringLiteral("chybi.dat"))); // a missing file does nothing
}

TEST_F(DrevinyTest, KamenickyNamesOfTheOldestFilesAreConverted) {
    tDrevina d = Drevina(1, 0, QStringLiteral("X"));
    d.Ces_Win1250[0] = 3;
    d.Ces_Win1250[1] = char(0x87); // č in Kamenický
    d.Ces_Win1250[2] = 'a';
    d.Ces_Win1250[3] = char(0x9F); // ť
    ZapisSoubor(Soubor(), Databanka({d}, 200));
    auto db = Otevri();
    EXPECT_EQ(DrevinyDat::DejNarodniNazev(*db->RStrom_P(0)), QStringLiteral("čať"));
}
