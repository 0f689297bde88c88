// Drawings of the older format, built byte by byte: the block length by the flag and the
// size, the settings of the drawing block, the kinds that share a code, dropped free texts,
// terrain points gathered into a new terrain, the line settings and the skipped records, the
// converted name, and every damaged length refused with a clear error.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "TestovaciPrvky.h"
#include "ZaznamyPomocne.h"
#include "common/ZaznamDialogu.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/Kodovani.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"

namespace {
// An element of the old format: the placed element's fields, then whatever the stored length
// says is left of the record. It keeps what the import handed it.
class tStaryPrvek : public tTestBod {
public:
    using tTestBod::tTestBod;
    // The base call takes the fixed fields, and the skip then takes the rest of the record. The 9
    // matches what prvek() writes after the length: id 2, layer 1, two more bytes, X 2 and Y 2.
    // With a length of 20 that leaves 11 bytes, and the stream then stands on the next code.
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override {
        tTestBod::ImportZeStareVerze_Get(s, info);
        UNI::PreskocBajty(s, info.si - 9);
        mul = info.mul;
        meritko = info.HlavniMer;
        verze = info.OpeningVer;
        texty = info.TextyPopisovehoPole;
    }
    // Records that the finishing call reached this element; the tests check it for elements of the
    // drawing and for points inside a terrain.
    void ImportZeStareVerze_Loading() override { dokonceno = true; }
    double mul = 0;
    int32_t meritko = 0;
    uint16_t verze = 0;
    std::array<QString, 18> texty;
    bool dokonceno = false;
};

// A terrain with its own list.
class tTestTeren : public tTestObjekt {
public:
    using tTestObjekt::tTestObjekt;
    // The terrain owns its points, so they must be freed here and must not be owned by another
    // list as well.
    ~tTestTeren() override { prvky.FreeObjectsAndClear(); }
    tPrvky *JakoSeznamPrvku() override { return &prvky; }
    tPrvky prvky;
};

// The codes the tests read, registered for the test's lifetime.
class tRegistraceStarych {
public:
    // Registering a constructor returns the one it replaces. That one is kept in fStare so that
    // the destructor can put it back, and the replacement does not leak into other tests in the
    // same process.
    tRegistraceStarych() {
        for (int16_t kod : {int16_t(kpKasna), int16_t(kpBazen), int16_t(kpPlot), int16_t(kpZidka),
                            int16_t(kpVolnyText), int16_t(kpBodTerenu), int16_t(kpKresleniUsecka)})
            fStare[kod] = KodyPrvku::RegistrujKonstruktor(kod, [kod](tProjekt *p) {
                auto *o = new tStaryPrvek(p);
                // One class stands in for several kinds, so the code is stamped on the object. It
                // shows which registered constructor the import picked.
                o->kod = uint16_t(kod);
                return o;
            });
        fStare[kpTeren] = KodyPrvku::RegistrujKonstruktor(kpTeren, [](tProjekt *p) { return new tTestTeren(p); });
    }
    ~tRegistraceStarych() {
        for (auto &[kod, k] : fStare) KodyPrvku::RegistrujKonstruktor(kod, k);
    }

private:
    std::map<int16_t, KodyPrvku::tKonstruktor> fStare;
};

// An old drawing: header, block and records.
struct tStaryVykres {
    // The default fits priznaky 0, where the size includes the 8 header bytes: 8 + 1080 = 1088.
    uint16_t velikost = 1088;
    uint16_t verze = 200;
    uint8_t priznaky = 0;
    QByteArray blok = QByteArray(1080, '\0');
    QByteArray zaznamy;

    tStaryVykres() {
        i16(716, 0);  // no zoom given
    }
    void u8(int o, int v) { blok[o] = char(v); }
    // Stores the low byte first. Negative values work too: -45 becomes D3 FF.
    void i16(int o, int v) {
        blok[o] = char(v & 0xFF);
        blok[o + 1] = char((v >> 8) & 0xFF);
    }
    // Writes a length byte and then the text. The length counts encoded bytes, so the text must be
    // converted before it is measured.
    void text(int o, const QString &t) {
        const QByteArray k = Kodovani::NaKamenicky(t);
        blok[o] = char(k.size());
        // Replaces as many bytes as it inserts, so the block keeps its length and later offsets do
        // not move, provided the text fits inside the block.
        blok.replace(o + 1, k.size(), k);
    }
    // An element record of the test class: code, length, id, layer, 2 bytes, X, Y and filler
    // up to the length; bajt19 stands 19 bytes after the end of the code.
    tStaryVykres &prvek(int kod, int id, int x, int y, int bajt19 = 0, int delka = 20) {
        // These fields take 13 bytes: the code and the length 2 each, then the 9 bytes that
        // already count towards delka.
        QByteArray r = B().i16(kod).i16(delka).i16(id).u8(0).i16(0).i16(x).i16(y);
        r.append(QByteArray(delka - 9, '\0'));
        // Index 21 must lie inside the record. The record is delka + 4 bytes long, so delka has to
        // be at least 18; the default 20 gives 24 bytes.
        r[2 + 19] = char(bajt19);
        zaznamy.append(r);
        return *this;
    }
    tStaryVykres &pridej(const QByteArray &b) {
        zaznamy.append(b);
        return *this;
    }
    // The header is 3 + 2 + 2 + 1 = 8 bytes. The size written there is independent of the real
    // length of blok, which lets a test declare a size that does not match the data.
    QByteArray Data() const {
        QByteArray d = B().add("PR\x1A").i16(velikost).i16(verze).u8(priznaky);
        d.append(blok);
        return d + zaznamy;
    }
};

class ImportStareVerzeTest : public ::testing::Test {
protected:
    // Runs the import alone. Tests that check the new file name or the dialog go through p.Get
    // instead.
    void Importuj(tProjekt &p, const QByteArray &data) {
        TMemoryStream m(data);
        p.ImportStareVerze(m);
    }
    // Gives null when the element is not of class T, so T must match the class registered for that
    // code.
    template <typename T = tStaryPrvek> T *Prvek(tProjekt &p, int i) { return dynamic_cast<T *>(p.VsechnyPrvky[i]); }
    // The fixture is built anew for each test, so the constructors are swapped before the test
    // body and restored after it.
    tRegistraceStarych registrace;
    // Collects the dialogs raised during a test so that their text can be checked.
    tZaznamDialogu dialogy;
};
} // namespace

TEST_F(ImportStareVerzeTest, BlockLengthFollowsTheFlagAndTheSize) {
    const struct {
        uint16_t velikost;
        uint8_t priznaky;
        int delkaBloku;
    } pripady[] = {
        {1088, 0, 1080},  // size counts the header
        {1080, 2, 1080},  // size is the block alone
        {2000, 0, 1992},  // longer than the known block: 1080 read, the rest skipped
        {2000, 2, 2000},
        {500, 0, 492},    // shorter: the settings beyond it read as zero
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.velikost);
        tStaryVykres v;
        v.velikost = c.velikost;
        v.priznaky = c.priznaky;
        v.i16(813, 37);  // north angle
        // The bytes between the known block and the records would read as an unknown kind.
        QByteArray blok = v.blok.left(std::min(c.delkaBloku, 1080));
        // For size 2000 this adds 912 bytes without the flag (1992 - 1080) and 920 with it. For
        // the short block it adds nothing.
        blok.append(QByteArray(std::max(0, c.delkaBloku - 1080), char(0x77)));
        v.blok = blok;
        // The record can only be found if the import consumed exactly the declared block. The code
        // -1 ends the run, so the 0x7777 behind it must not be read as a kind.
        v.prvek(kpKresleniUsecka, 5, 100, 200).pridej(B().i16(-1).i16(0x7777));
        tProjekt p;
        Importuj(p, v.Data());
        ASSERT_EQ(p.VsechnyPrvky.Count(), 1);
        EXPECT_EQ(p.VsechnyPrvky[0]->IdPrvku(), 5);
        // The angle sits at offset 813, so it survives in blocks of 1080 bytes or more. The
        // 492-byte block ends before it and gives 0.
        EXPECT_EQ(p.Vykres.Sever, c.delkaBloku > 813 ? 37 : 0);
        EXPECT_EQ(p.AktVerze, 200);
    }
}

TEST_F(ImportStareVerzeTest, DrawingBlockSettings) {
    tStaryVykres v;
    v.u8(716, 1);
    // Stored in hundredths: 250 gives a multiplier of 2.5, which applies to element coordinates
    // and to the grid offset.
    v.i16(721, 250);  // zoom: 2.5 per unit
    v.i16(25, 500);
    v.text(27, QStringLiteral("Zahrada"));
    v.text(328, QStringLiteral("Projektant Žluťoučký"));
    v.text(257, QStringLiteral("Text13"));
    v.text(301, QStringLiteral("Text17"));
    // The spaces around the name must be trimmed on import. A layer entry takes 22 bytes: a length
    // byte, 20 bytes for the name and the visibility byte at +21, so the second layer starts at
    // 362 + 22.
    v.text(362, QStringLiteral("  Stromy  "));
    v.u8(362 + 21, 0);
    v.text(362 + 22, QStringLiteral("Keře"));
    v.u8(362 + 22 + 21, 1);
    // A negative angle shows that the value is read as signed.
    v.i16(813, -45);
    v.u8(860, 1);
    // The grid size is in hundredths as well, so 150 becomes 1.5.
    v.i16(861, 150);
    v.u8(863, 12);
    v.u8(864, 14);
    v.u8(865, 2);
    v.u8(867, 4);
    // The offset is scaled by the zoom and its Y changes sign: 10 * 2.5 = 25 and 20 * 2.5 = 50,
    // stored as -50.
    v.i16(868, 10);
    v.i16(870, 20);
    v.u8(877, 0x41);
    v.i16(972, 14);
    v.u8(974, 8);
    v.u8(976, 0);
    v.u8(977, 1);
    v.u8(980, 1);
    v.u8(983, 2);
    v.i16(984, 7);
    v.u8(987, 71);
    v.u8(988, 72);
    v.u8(989, 73);
    v.u8(990, 1);
    v.u8(1019, 1);
    // The colours stand in every other byte, 1021 to 1029, and go to the odd entries 1, 3, 5, 7
    // and 9 of BarvyCary.
    for (int k = 0; k < 5; ++k) v.u8(1021 + 2 * k, 100 + k);
    // With the zoom of 2.5, X 4 becomes 10. Y -8 becomes -20 and then 20, because the Y axis is
    // turned over.
    v.prvek(kpKresleniUsecka, 1, 4, -8);
    tProjekt p;
    // Taken before the import, to prove that an even entry keeps the value the project started
    // with.
    const auto sudaBarva = p.SadHodnotyObj.BarvyCary[2].BarvaBgra;
    Importuj(p, v.Data());

    ASSERT_EQ(p.VsechnyPrvky.Count(), 1);
    tStaryPrvek *e = Prvek(p, 0);
    EXPECT_DOUBLE_EQ(e->mul, 2.5);
    EXPECT_DOUBLE_EQ(e->X, 10);
    EXPECT_DOUBLE_EQ(e->Y, 20);
    EXPECT_EQ(e->meritko, 500);
    EXPECT_EQ(e->verze, 200);
    EXPECT_EQ(e->texty[0], QStringLiteral("Zahrada"));
    EXPECT_EQ(e->texty[10], QStringLiteral("Projektant Žluťoučký"));
    EXPECT_EQ(e->texty[13], QStringLiteral("Text13"));
    EXPECT_EQ(e->texty[17], QStringLiteral("Text17"));
    // No text was written for this entry; it is made from the scale 500 at offset 25.
    EXPECT_EQ(e->texty[16], QStringLiteral("1 : 500"));
    EXPECT_TRUE(e->dokonceno);

    ASSERT_GE(p.Vrstvy.Count(), 16);
    EXPECT_EQ(p.Vrstvy[0]->Nazev, QStringLiteral("Stromy"));
    EXPECT_FALSE(p.Vrstvy[0]->Vis);
    EXPECT_EQ(p.Vrstvy[1]->Nazev, QStringLiteral("Keře"));
    EXPECT_TRUE(p.Vrstvy[1]->Vis);

    EXPECT_EQ(p.Vykres.Sever, -45);
    EXPECT_EQ(p.Vykres.AktDen, 14);
    EXPECT_EQ(p.Vykres.AktMesic, 8);
    EXPECT_FALSE(p.Vykres.ZobrazitKvety);
    EXPECT_TRUE(p.Vykres.ZobrazitPlody);
    EXPECT_TRUE(p.Vykres.Realna);
    EXPECT_EQ(p.Vykres.Vykacene, 2);
    EXPECT_EQ(p.Vykres.Stari, 7);
    EXPECT_EQ(p.Vykres.PodkladLetoBarvaBgra, Barva::PaletaBgra[71]);
    EXPECT_EQ(p.Vykres.PodkladZimaBarvaBgra, Barva::PaletaBgra[72]);
    EXPECT_EQ(p.Vykres.OblohaBarvaBgra, Barva::PaletaBgra[73]);
    EXPECT_TRUE(p.Vykres.VybarvitHranicePozemku);

    EXPECT_TRUE(p.SadHodnotyObj.Zobrazit);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(p.SadHodnotyObj.BarvyCary[size_t(2 * k + 1)].BarvaBgra, Barva::PaletaBgra[100 + k]);
    EXPECT_EQ(p.SadHodnotyObj.BarvyCary[2].BarvaBgra, sudaBarva);

    EXPECT_EQ(p.Rastr.Zobr, 2);
    EXPECT_TRUE(p.Rastr.Prichyt);
    EXPECT_DOUBLE_EQ(p.Rastr.Velikost, 1.5);
    EXPECT_EQ(p.Rastr.BarvaBgra, Barva::PaletaBgra[12]);
    EXPECT_EQ(p.Rastr.Barva2Bgra, Barva::PaletaBgra[14]);
    EXPECT_EQ(p.Rastr.Odlisit, 4);
    EXPECT_DOUBLE_EQ(p.Rastr.PlusX, 25);
    EXPECT_DOUBLE_EQ(p.Rastr.PlusY, -50);
}

TEST_F(ImportStareVerzeTest, GridDisplayByStyleAndOldVersionsMoveTheirDate) {
    const struct {
        int zobrazena, styl, zobr;
    } mrizky[] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 2}, {1, 3, 3}, {1, 9, 0}};
    for (const auto &c : mrizky) {
        tStaryVykres v;
        v.u8(860, c.zobrazena);
        v.u8(865, c.styl);
        tProjekt p;
        // Cleared first so that the rows expecting 0 do not depend on the default of a new
        // project.
        p.Rastr.Zobr = 0;
        Importuj(p, v.Data());
        EXPECT_EQ(p.Rastr.Zobr, c.zobr) << c.styl;
    }

    // Below version 156 the date and display bytes stood at block offset 8; the ground, sky
    // and boundary colours take fixed values.
    for (const int verze : {155, 156}) {
        SCOPED_TRACE(verze);
        tStaryVykres v;
        v.verze = uint16_t(verze);
        v.i16(8 + 2, 21);  // day, at 972 once copied
        v.u8(8 + 4, 3);    // month
        // Both places hold a date, with different values, so the result tells which one was used:
        // 21 and 3 for version 155, 9 and 11 for version 156.
        v.i16(972, 9);
        v.u8(974, 11);
        v.u8(987, 50);
        tProjekt p;
        Importuj(p, v.Data());
        EXPECT_EQ(p.Vykres.AktDen, verze < 156 ? 21 : 9);
        EXPECT_EQ(p.Vykres.AktMesic, verze < 156 ? 3 : 11);
        EXPECT_EQ(p.Vykres.PodkladLetoBarvaBgra, Barva::PaletaBgra[verze < 156 ? 2 : 50]);
        // Byte 988 was left at zero, so version 156 takes palette entry 0, while version 155 takes
        // the fixed entry 245.
        EXPECT_EQ(p.Vykres.PodkladZimaBarvaBgra, Barva::PaletaBgra[verze < 156 ? 245 : 0]);
        EXPECT_EQ(p.Vykres.VybarvitHranicePozemku, verze < 156);
    }
}

// The deciding byte is the one prvek() puts 19 bytes after the code. Value 3 turns kpKasna into
// kpBazen and value 2 turns kpPlot into kpZidka; the last row shows that a code with no such twin
// ignores it.
TEST_F(ImportStareVerzeTest, KindsSharingACodeAreToldApartByTheByteAfterIt) {
    const struct {
        int kod, bajt, druh;
    } pripady[] = {
        {kpKasna, 3, kpBazen}, {kpKasna, 2, kpKasna}, {kpPlot, 2, kpZidka}, {kpPlot, 3, kpPlot},
        {kpKresleniUsecka, 3, kpKresleniUsecka},
    };
    for (const auto &c : pripady) {
        tStaryVykres v;
        v.prvek(c.kod, 1, 0, 0, c.bajt);
        tProjekt p;
        Importuj(p, v.Data());
        ASSERT_EQ(p.VsechnyPrvky.Count(), 1);
        EXPECT_EQ(Prvek(p, 0)->kod, c.druh) << c.kod << " " << c.bajt;
    }
}

TEST_F(ImportStareVerzeTest, FreeTextsAreDroppedAndTerrainPointsGoIntoANewTerrain) {
    tStaryVykres v;
    // Ids 1, 4 and 6 are texts to drop, 2 and 7 stay in the drawing, and 3 and 5 are terrain
    // points. The empty code between them is two bytes with no length. The data ends without the
    // code -1, which is allowed.
    v.prvek(kpVolnyText, 1, 0, 0)
        .prvek(kpKresleniUsecka, 2, 1, 1)
        .prvek(kpBodTerenu, 3, 5, 5)
        .prvek(kpVolnyText, 4, 0, 0)
        .pridej(B().i16(0))  // empty code
        .prvek(kpBodTerenu, 5, 6, 6)
        .prvek(kpVolnyText, 6, 0, 0)
        .prvek(kpKresleniUsecka, 7, 2, 2);
    tProjekt p;
    p.NazevSouboru = QStringLiteral("/zahrady/stare/ZAHRADA.PRJ");
    p.ZadalNazevSouboru = true;
    TMemoryStream m(v.Data());
    p.Get(m, false);

    ASSERT_EQ(p.VsechnyPrvky.Count(), 2);
    EXPECT_EQ(p.VsechnyPrvky[0]->IdPrvku(), 2);
    EXPECT_EQ(p.VsechnyPrvky[1]->IdPrvku(), 7);
    // Both points must share one terrain, although a text and an empty code lie between them.
    ASSERT_EQ(p.Teren.Count(), 1);
    tPrvky *body = p.Teren[0]->JakoSeznamPrvku();
    ASSERT_EQ(body->Count(), 2);
    EXPECT_EQ(body->GetItem(0)->IdPrvku(), 3);
    EXPECT_EQ(body->GetItem(1)->IdPrvku(), 5);
    EXPECT_TRUE(dynamic_cast<tStaryPrvek *>(body->GetItem(1))->dokonceno);

    // The three dropped texts are reported together in a single dialog that gives their count.
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].text,
              QStringLiteral("Výkres obsahuje několik prvků, se kterými nelze v této verzi Hortany pracovat.\r\r"
                             "Tyto prvky (celkem 3) budou z výkresu odstraněny."));
    // The prefix goes before the file name only; the folder stays as it was.
    EXPECT_EQ(p.NazevSouboru, QStringLiteral("/zahrady/stare/Převedený ZAHRADA.PRJ"));
    EXPECT_TRUE(p.ZadalNazevSouboru);
    EXPECT_EQ(p.Stiny.AnimaceKrok, 30);
    // The read version is not held in the project, so a value left from the old drawing would
    // affect whatever is read next.
    EXPECT_EQ(ReadVersion(), kAktualniVerze);
}

// Converting the same old drawing again must not take the name of the project the first
// conversion became (the user may have worked on it since): the next save would overwrite it.
TEST_F(ImportStareVerzeTest, AConversionNeverTakesTheNameOfAnEarlierOne) {
    QTemporaryDir dir;
    const struct {
        QStringList existuji;
        const char *ocekavany;
    } pripady[] = {
        {{}, "Převedený ZAHRADA.PRJ"},
        {{"Převedený ZAHRADA.PRJ"}, "Převedený ZAHRADA (2).PRJ"},
        {{"Převedený ZAHRADA.PRJ", "Převedený ZAHRADA (2).PRJ"}, "Převedený ZAHRADA (3).PRJ"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.ocekavany);
        // Empties the folder so that files from the previous row cannot change which number is
        // free.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        for (const QString &n : c.existuji) {
            QFile f(dir.filePath(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // Known content, read back after the conversion to show that the existing files were
            // left untouched.
            f.write("upravený projekt");
        }
        tStaryVykres v;
        v.prvek(kpKresleniUsecka, 1, 1, 1);
        tProjekt p;
        p.NazevSouboru = dir.filePath("ZAHRADA.PRJ");
        p.ZadalNazevSouboru = true;
        TMemoryStream m(v.Data());
        p.Get(m, false);
        EXPECT_EQ(p.NazevSouboru, dir.filePath(QString::fromUtf8(c.ocekavany)));
        for (const QString &n : c.existuji) {
            QFile f(dir.filePath(n));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), "upravený projekt");
        }
    }
    // A name without an extension gets the number at its end.
    QFile f(dir.filePath("Převedený ZAHRADA"));
    // The files of the last row are still in the folder, but they end in .PRJ and do not clash
    // with this name. Only the file created here does, which gives (2).
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    tStaryVykres v;
    v.prvek(kpKresleniUsecka, 1, 1, 1);
    tProjekt p;
    p.NazevSouboru = dir.filePath("ZAHRADA");
    TMemoryStream m(v.Data());
    p.Get(m, false);
    EXPECT_EQ(p.NazevSouboru, dir.filePath("Převedený ZAHRADA (2)"));
}

TEST_F(ImportStareVerzeTest, LineSettingsAndSkippedRecords) {
    // The length is 21 + 2 * 46 = 113: 21 leading bytes, then a thickness and a colour for each of
    // 46 categories. Category k starts at 21 + 2 * (k - 1), so category 46 takes the last two
    // bytes, 111 and 112.
    QByteArray cary(113, '\0');
    cary[4] = 2;  // thick lines in print only
    cary[21] = 5;
    cary[22] = 12;                    // category 1
    cary[21 + 2 * 45] = 7;
    cary[22 + 2 * 45] = 40;           // category 46
    tStaryVykres v;
    // The filler would read as the unknown code 0x7777 if the skip did not follow the stored
    // length. The next record has length 0, where nothing may be skipped.
    v.pridej(B().i16(902).i16(3).n(3, 0x77))
        .pridej(B().i16(907).i16(0))
        .pridej(B().i16(903).i16(8).n(8, 0x55))  // the plant table, skipped without a databank
        .pridej(B().i16(908).i16(cary.size()).add(cary))
        .prvek(kpKresleniUsecka, 9, 0, 0)
        .pridej(B().i16(-1))
        .prvek(kpKresleniUsecka, 10, 0, 0);  // after the end code: not read
    tProjekt p;
    // Category 47 lies beyond the 46 stored ones, so it must come out of the import unchanged.
    const tCaraBgra kat47 = p.CaryObj.Cary[47];
    Importuj(p, v.Data());
    ASSERT_EQ(p.VsechnyPrvky.Count(), 1);
    EXPECT_EQ(p.VsechnyPrvky[0]->IdPrvku(), 9);
    EXPECT_FALSE(p.Vykres.SilneCaryObr);
    EXPECT_TRUE(p.Vykres.SilneCaryPrn);
    EXPECT_EQ(p.CaryObj.Cary[1].Tloustka, 5);
    EXPECT_EQ(p.CaryObj.Cary[1].BarvaBgra, Barva::PaletaBgra[12]);
    EXPECT_EQ(p.CaryObj.Cary[46].Tloustka, 7);
    EXPECT_EQ(p.CaryObj.Cary[46].BarvaBgra, Barva::PaletaBgra[40]);
    // Category 2 is zero in the table, and that zero is taken as a real value: thickness 0 and
    // palette colour 0 replace the defaults.
    EXPECT_EQ(p.CaryObj.Cary[2].Tloustka, 0);
    EXPECT_EQ(p.CaryObj.Cary[2].BarvaBgra, Barva::PaletaBgra[0]);
    EXPECT_EQ(p.CaryObj.Cary[47].Tloustka, kat47.Tloustka);
    EXPECT_EQ(p.CaryObj.Cary[47].BarvaBgra, kat47.BarvaBgra);

    // A stream that ends inside a code ends the run there.
    tStaryVykres w;
    // One byte is only half of a code. It ends the run without an error, and the element before it
    // is kept.
    w.prvek(kpKresleniUsecka, 3, 0, 0).pridej(QByteArray(1, '\x01'));
    tProjekt q;
    Importuj(q, w.Data());
    EXPECT_EQ(q.VsechnyPrvky.Count(), 1);
}

TEST_F(ImportStareVerzeTest, DamagedLengthsAndSizesRaiseAClearError) {
    const struct {
        const char *nazev;
        std::function<void(tStaryVykres &)> poskodit;
        // A fragment the message must contain. The empty one matches every message, so that row
        // checks only the type of the exception.
        const char *zprava;
    } pripady[] = {
        {"902 past the end", [](tStaryVykres &v) { v.pridej(B().i16(902).i16(50).n(10)); }, "délku 50"},
        {"907 backwards", [](tStaryVykres &v) { v.pridej(B().i16(907).i16(-4).n(10)); }, "délku -4"},
        {"908 past the end", [](tStaryVykres &v) { v.pridej(B().i16(908).i16(200).n(113)); }, "délku 200"},
        {"size below 8", [](tStaryVykres &v) { v.velikost = 7; }, "velikost bloku 7"},
        {"size below 8, block flag", [](tStaryVykres &v) {
             v.velikost = 5;
             v.priznaky = 2;
         }, "velikost bloku 5"},
        {"block past the end", [](tStaryVykres &v) { v.velikost = 1500; }, "zkrácen"},
        {"unknown kind", [](tStaryVykres &v) { v.prvek(777, 1, 0, 0); }, "Neznámý prvek (kód: 777)"},
        {"element cut short", [](tStaryVykres &v) { v.pridej(B().i16(kpKresleniUsecka).i16(20).i16(1)); }, ""},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tStaryVykres v;
        // A good element comes first, so a damaged record is met in the middle of a run and not at
        // its start.
        v.prvek(kpKresleniUsecka, 1, 0, 0);
        // Either appends a bad record or changes the header. Size 1500, for example, asks for a
        // block of 1492 bytes when only 1080 + 24 follow the header.
        c.poskodit(v);
        tProjekt p;
        // An exception of any other type passes both handlers and fails the test through gtest.
        try {
            Importuj(p, v.Data());
            ADD_FAILURE() << "no error";
        } catch (const ExAbort &) {
            ADD_FAILURE() << "a damaged file is an error, not a silent end";
        } catch (const ExHortana &e) {
            EXPECT_TRUE(e.Zprava().contains(QString::fromUtf8(c.zprava))) << e.Zprava().toStdString();
        }
    }
}
