// Importing plants from the merge files of the program folder.
#include <QFileInfo>
#include <gtest/gtest.h>

#include "DrevinyPomocne.h"
#include "common/PlnyDisk.h"
#include "common/ZaznamDialogu.h"
#include "plantdb/Dreviny.h"

namespace {

// The record size goes into the header and also cuts each record, so the file agrees with itself
// even when the size is one the databank does not accept. The defaults give a file that can be
// imported.
QByteArray SouborImportu(const std::vector<tDrevina> &v, uint16_t velikost = 305, const char *znacka = "D2\x1A") {
    QByteArray b = HlavickaDatabanky(6270, velikost, 0, znacka);
    for (const auto &d : v) b += Bajty(d).left(velikost);
    return b;
}

struct ImportTest : ::testing::Test {
    tSlozka data, program;
    tZaznamDialogu dialogy;
    // Members are destroyed in reverse order, so the databank closes first, while the dialogue
    // recorder and both folders still exist.
    std::unique_ptr<tDreviny> db;
    void Otevri(const std::vector<tDrevina> &v, uint16_t verze = 6270) {
        // The old databank has to be closed before its file is replaced, so that two of them never
        // work on the same file.
        db.reset();
        ZapisSoubor(data.Soubor(QStringLiteral("Dreviny.dat")), Databanka(v, verze));
        db = std::make_unique<tDreviny>(data.Cesta(), program.Cesta());
    }
};

} // namespace

TEST_F(ImportTest, AddsNewPlantsOnce) {
    Otevri({Drevina(1, 0, QStringLiteral("Abies alba")), Drevina(2, 5, QStringLiteral("Vlastni"))});
    const QString soubor = program.Soubor(QStringLiteral("nove.dat"));
    // Plant (1, 0) exists; (2, 5) exists by its low 15 bits; (3, 0) and (2, 6) are new.
    ZapisSoubor(soubor, SouborImportu({Drevina(1, 0, QStringLiteral("Abies alba")), Drevina(0x8002, 0x8005, QStringLiteral("Dup")),
                                       Drevina(3, 0, QStringLiteral("Zelkova serrata")), Drevina(2, 6, QStringLiteral("Cizi"))}));
    // Starting from -1 shows that the import sets both counters itself.
    int pridano = -1, existujici = -1;
    db->PridejRostlinyZeSouboru(soubor, pridano, existujici);
    EXPECT_EQ(pridano, 2);
    EXPECT_EQ(existujici, 2);
    ASSERT_EQ(db->PocetPolozekCelkem(), 4);
    // New plants are appended in the order of the import file: the databank held positions 0 and
    // 1, so the first new plant gets 2.
    EXPECT_EQ(DrevinyDat::DejLatinskyNazev(*db->RStrom_P(2)), QStringLiteral("Zelkova serrata"));
    // The file is checked while the databank is still open, so the import must have written it
    // already: 10 bytes of header and four records of 305 make 1230.
    EXPECT_EQ(QFileInfo(data.Soubor(QStringLiteral("Dreviny.dat"))).size(), 10 + 4 * 305);
    // The searches see the new plants.
    EXPECT_EQ(db->NajdiPrvni(QStringLiteral("Zel"), false), 3);

    // The same file again adds nothing. All four of its plants now count as existing, the two that
    // were there before and the two just added.
    db->PridejRostlinyZeSouboru(soubor, pridano, existujici);
    EXPECT_EQ(pridano, 0);
    EXPECT_EQ(existujici, 4);
    EXPECT_EQ(db->PocetPolozekCelkem(), 4);
    EXPECT_TRUE(dialogy.zaznamy.empty());

    db->PridejRostlinyZeSouboru(program.Soubor(QStringLiteral("chybi.dat")), pridano, existujici);
    EXPECT_EQ(pridano + existujici, 0);
}

TEST_F(ImportTest, WrongHeadersAreRefused) {
    Otevri({});
    const QString soubor = program.Soubor(QStringLiteral("Dreviny2.dat"));
    const QString zprava = QStringLiteral(
        "Soubor %1 pro import nových rostlin do databanky je poškozený nebo v nekompatibilním formátu (např. jiná "
        "velikost položky).").arg(soubor);
    // The first file has records of 304 bytes and says so in its header, the second has the right
    // size but another mark, and the third ends after four bytes, inside the header.
    const std::vector<QByteArray> spatne = {SouborImportu(MnohoDrevin(2), 304), SouborImportu(MnohoDrevin(2), 305, "D1\x1A"),
                                            Hex("44 32 1A 00")};
    for (const QByteArray &obsah : spatne) {
        // The recorder is emptied for each file, so exactly one message is expected per refusal.
        dialogy.zaznamy.clear();
        ZapisSoubor(soubor, obsah);
        int pridano = -1, existujici = -1;
        db->PridejRostlinyZeSouboru(soubor, pridano, existujici);
        EXPECT_EQ(pridano, 0);
        EXPECT_EQ(existujici, 0);
        EXPECT_EQ(dialogy.Texty(), QStringList{zprava});
        EXPECT_EQ(db->PocetPolozekCelkem(), 0);
    }
}

TEST_F(ImportTest, StopsAtTwoThousand) {
    Otevri(MnohoDrevin(1999));
    const QString soubor = program.Soubor(QStringLiteral("nove.dat"));
    std::vector<tDrevina> nove;
    // Three new plants meet a databank with a single free place: 1999 + 1 reaches the limit of
    // 2000.
    for (int i = 0; i < 3; ++i) nove.push_back(Drevina(uint16_t(5000 + i), 9, QStringLiteral("Nova %1").arg(i)));
    ZapisSoubor(soubor, SouborImportu(nove));
    int pridano = -1, existujici = -1;
    db->PridejRostlinyZeSouboru(soubor, pridano, existujici);
    EXPECT_EQ(pridano, 1);
    EXPECT_EQ(existujici, 0); // the rest is neither read nor counted
    EXPECT_EQ(db->PocetPolozekCelkem(), 2000);
}

TEST_F(ImportTest, OldDatabanksAreOfferedTheMerge) {
    ZapisSoubor(program.Soubor(QStringLiteral("Dreviny2.dat")),
                SouborImportu({Drevina(1, 0, QStringLiteral("Abies alba")), Drevina(7, 0, QStringLiteral("Taxus baccata"))}));
    const QString otazka = QStringLiteral(
        "V souboru %1 jsou uloženy další rostliny, které můžete nyní nechat doplnit do Vaší databanky. Má se "
        "doplnění provést (doporučeno)?").arg(program.Soubor(QStringLiteral("Dreviny2.dat")));

    // The constructor asks the question, so the answer has to be ready before the databank is
    // opened. Answer 0 declines the merge and 1 accepts it.
    dialogy.odpovedi = {0};
    Otevri({Drevina(1, 0, QStringLiteral("Abies alba"))}, 340);
    EXPECT_EQ(dialogy.Texty(), QStringList{otazka});
    EXPECT_EQ(db->PocetPolozekCelkem(), 1);

    dialogy.zaznamy.clear();
    dialogy.odpovedi = {1};
    // The databank file is written anew with the old version 340, otherwise the question would not
    // come again.
    Otevri({Drevina(1, 0, QStringLiteral("Abies alba"))}, 340);
    EXPECT_EQ(dialogy.Texty(),
              QStringList({otazka, QStringLiteral("Doplnění dokončeno.\rPočet přidaných rostlin: 1.\rPočet přeskočených, "
                                                  "již existujících rostlin: 1")}));
    EXPECT_EQ(db->PocetPolozekCelkem(), 2);
    // Taxus baccata was appended behind the single existing plant, so it stands at position 1.
    EXPECT_EQ(db->NajdiPrvni(QStringLiteral("Taxus"), false), 1);

    // The version written back means no second offer.
    dialogy.zaznamy.clear();
    // The databank is opened directly, not by Otevri, which would overwrite the file and bring the
    // old version back.
    db.reset();
    db = std::make_unique<tDreviny>(data.Cesta(), program.Cesta());
    EXPECT_TRUE(dialogy.zaznamy.empty());

    // A damaged file offered at the merge is reported as such, never as a finished merge, and
    // the databank opens as it was.
    ZapisSoubor(program.Soubor(QStringLiteral("Dreviny2.dat")), Hex("44 32 1A 00"));
    dialogy.zaznamy.clear();
    dialogy.odpovedi = {1};
    Otevri({Drevina(1, 0, QStringLiteral("Abies alba"))}, 340);
    EXPECT_EQ(dialogy.Texty(),
              QStringList({otazka, QStringLiteral("Soubor %1 pro import nových rostlin do databanky je poškozený nebo v "
                                                  "nekompatibilním formátu (např. jiná velikost položky).")
                                       .arg(program.Soubor(QStringLiteral("Dreviny2.dat")))}));
    EXPECT_EQ(db->PocetPolozekCelkem(), 1);

    // A disk that fills during the merge adds none of the plants, says so, and the databank
    // file keeps its one plant.
    ZapisSoubor(program.Soubor(QStringLiteral("Dreviny2.dat")),
                SouborImportu({Drevina(7, 0, QStringLiteral("Taxus baccata")), Drevina(8, 0, QStringLiteral("Tilia cordata"))}));
    dialogy.zaznamy.clear();
    dialogy.odpovedi = {1};
    {
        // The databank file is written before the disk limit starts, so the limit meets only what
        // opening and merging write. The whole result would need 10 + 3 * 305 = 925 bytes, more
        // than the 500 allowed. The limit ends with this block.
        const QByteArray databanka = Databanka({Drevina(1, 0, QStringLiteral("Abies alba"))}, 340);
        db.reset();
        ZapisSoubor(data.Soubor(QStringLiteral("Dreviny.dat")), databanka);
        tPlnyDisk plny(500);  // the three plants would take 925 bytes
        db = std::make_unique<tDreviny>(data.Cesta(), program.Cesta());
    }
    // The question comes first and the failure second. A wrong count stops the test here, before
    // index 1 is read.
    ASSERT_EQ(dialogy.Texty().size(), 2);
    EXPECT_TRUE(dialogy.Texty()[1].startsWith(
        QStringLiteral("Rostliny ze souboru %1 nelze doplnit, databanka zůstává beze změny: ")
            .arg(program.Soubor(QStringLiteral("Dreviny2.dat")))))
        << dialogy.Texty()[1].toStdString();
    EXPECT_TRUE(dialogy.Texty()[1].endsWith(QStringLiteral("\r\nPočet přidaných rostlin: 0.")));
    EXPECT_EQ(db->PocetPolozekCelkem(), 1);
    // The databank is closed before its file is measured, so anything written on closing counts
    // too.
    db.reset();
    EXPECT_EQ(CtiSoubor(data.Soubor(QStringLiteral("Dreviny.dat"))).size(), 10 + 305);
}
