// The start-up's loading on a copy of the sample data: what a missing or damaged file does,
// that nothing is rewritten at start, the built-in catalogues, and the user files at exit.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QTest>

#include "core/Verze.h"
#include "elements/structures/ObjektyNaZdi.h"
#include "elements/landscape/UzivatelskeZnacky.h"
#include "elements/landscape/VlozeneObrazkyDat.h"
#include "canvas/obrazky/Obrazek.h"
#include "CestyBuildu.h"
#include "../plantdb/DrevinyPomocne.h"
#include "core/Kodovani.h"
#include "canvas/textury/Material.h"
#include "canvas/ui/MaterialVyber.h"
#include "canvas/ui/frMaterial.h"
#include "core/Barva.h"
#include "core/ui/Barva.h"
#include "core/ui/DrawGrid.h"
#include "core/Stream.h"
#include "canvas/textury/TexturyDat.h"
#include "canvas/textury/VlastniTextury.h"
#include "canvas/patterns/SrafovaniDat.h"
#include "common/ZaznamDialogu.h"
#include "core/PouziteBarvyUtil.h"
#include "core/Slozky.h"
#include "core/ui/Kurzory.h"
#include "exchange/webcache/WmsServery.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/NoveKresby.h"
#include "plantdb/Vdf2.h"
#include "plantdb/VdfTvary.h"
#include "printing/reports/PripojeneFotky.h"
#include "shell/Prom.h"
#include "shell/UzivatelskeSoubory.h"
#include "shell/VestaveneTextury.h"
#include "shell/ui/Start.h"
#include "common/Cekani.h"

using namespace Qt::StringLiterals;

namespace {

void Kopiruj(const QString &z, const QString &kam) {
    QDir().mkpath(kam);
    for (const QFileInfo &fi : QDir(z).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (fi.isDir()) Kopiruj(fi.filePath(), kam + "/" + fi.fileName());
        else QFile::copy(fi.filePath(), kam + "/" + fi.fileName());
    }
}

// Every file of the folder with a hash of its bytes.
QMap<QString, QByteArray> Otisk(const QString &slozka) {
    QMap<QString, QByteArray> m;
    QDirIterator it(slozka, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile s(f);
        if (s.open(QIODevice::ReadOnly)) m.insert(f, QCryptographicHash::hash(s.readAll(), QCryptographicHash::Sha1));
    }
    return m;
}

class Start : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString vzorek = QStringLiteral(HORTANA_BINARY_DIR) + "/sample-data";
        if (!QFile::exists(vzorek + "/Dreviny.dat")) GTEST_SKIP() << "the build's sample data is missing";
        Kopiruj(vzorek, dir.path() + "/data");
        puvodniDat = SlozkaDat;
        puvodniTextur = SlozkaTextur;
        SlozkaDat = dir.path() + "/data/";
        SlozkaTextur = SlozkaDat + "Textury/";
    }
    void TearDown() override {
        ::Start::Uvolni();
        SlozkaDat = puvodniDat;
        SlozkaTextur = puvodniTextur;
    }
    QTemporaryDir dir;
    QString puvodniDat, puvodniTextur;
    tZaznamDialogu dialogy;
};

TEST_F(Start, StartsOnTheSampleDataAndRewritesNothing) {
    for (const char *f : {"Poznamky.dat", "Srafy.dat", "Barvy.dat", "Materialy.dat", "Znacky.dat"})
        QFile::remove(SlozkaDat + f);
    const auto pred = Otisk(SlozkaDat);
    QStringList kroky;
    ASSERT_TRUE(::Start::NactiData(&kroky));
    EXPECT_TRUE(dialogy.zaznamy.empty()) << qPrintable(dialogy.Texty().join("\n"));
    EXPECT_EQ(kroky.first(), u"Databanka rostlin"_s);
    EXPECT_LT(kroky.indexOf(u"Textury"_s), kroky.indexOf(u"Vlastní textury"_s));
    EXPECT_LT(kroky.indexOf(u"Kurzory"_s), kroky.indexOf(u"Šrafy"_s));
    EXPECT_LT(kroky.indexOf(u"Šrafy"_s), kroky.indexOf(u"Druhy čar"_s));
    // The wall-object archive the build writes, read after the sprinkler catalogue.
    EXPECT_LT(kroky.indexOf(u"Katalog postřikovačů"_s), kroky.indexOf(u"Archiv objektů na zdi"_s));
    ASSERT_GE(ArchivObjektuNaZdi().Polozky.size(), 5u);
    EXPECT_EQ(ArchivObjektuNaZdi().Polozky.front().Objekt.Nazev, u"Okno jednokřídlé"_s);
    {
        // Its header: the tag, the program's version and sub-version 0, as the format says.
        QFile archiv(SlozkaDat + u"Onz1.dat"_s);
        ASSERT_TRUE(archiv.open(QIODevice::ReadOnly));
        const QByteArray h = archiv.read(10);
        ASSERT_EQ(h.size(), 10);
        EXPECT_EQ(h.left(4), QByteArray("OnZ\x1A"));
        EXPECT_EQ(uint8_t(h[4]) | uint8_t(h[5]) << 8, kVerzeProgramu);
        EXPECT_EQ(uint8_t(h[6]), 0);
    }
    // The 3D picture catalogue: every built-in picture, each file drawn by the build and
    // readable, the ids in their categories.
    EXPECT_LT(kroky.indexOf(u"Textury"_s), kroky.indexOf(u"Obrázky"_s));
    ASSERT_EQ(VlozeneObrazkyDat::Katalog().Count(), 55);
    for (int id = 1; id <= 55; ++id) {
        const tVlozenyObrazekKatalogu *o = VlozeneObrazkyDat::Katalog().NajdiPodleID(id);
        ASSERT_NE(o, nullptr) << id;
        const tObrazek obrazek(o->fSoubor, false, false, 0, 255, false, 0);
        EXPECT_TRUE(obrazek.JePlatny() && obrazek.Pruhlednost()) << qPrintable(o->fSoubor);
    }
    EXPECT_EQ(VlozeneObrazkyDat::Katalog().NajdiPodleID(0), nullptr);
    EXPECT_EQ(VlozeneObrazkyDat::Katalog().NajdiPodleID(56), nullptr);
    EXPECT_EQ(VlozeneObrazkyDat::Katalog().NajdiPodleID(10)->fDoporucenaVelikostM, 18000);
    EXPECT_EQ(VlozeneObrazkyDat::Katalog().NajdiPodleID(29)->fKategorie, u"Zvířata"_s);
    EXPECT_TRUE(VlozeneObrazkyDat::Katalog().NajdiPodleID(36)->fSoubor.endsWith(u"/Obrazky/AJ_001.png"_s));
    EXPECT_NE(DrevinyGlobalne::Databanka(), nullptr);
    EXPECT_EQ(Otisk(SlozkaDat), pred);
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(Kurzory::Ma(i)) << i;
    EXPECT_GT(SrafovaniSeznam().Count(), 0);
    // The plant drawings of the texture folder: the sample's crown shapes 3, 7 and 12, the
    // VD2 folder and the 24 new drawing numbers at the configured size.
    for (int tvar : {3, 7, 12}) EXPECT_NE(VdfTvary().DejTvar(tvar), nullptr) << tvar;
    EXPECT_EQ(Vdf2Cache().Slozka(), SlozkaTextur);
    EXPECT_NE(Vdf2Cache().DejKresbuPrimo(3), nullptr); // through the sample's alias
    EXPECT_EQ(NoveKresbyCache().Count(), 24);
    EXPECT_NE(NoveKresbyCache().DejKresbu(7, true), nullptr);
    // The photo albums come before the textures and hold the sample photos.
    EXPECT_LT(kroky.indexOf(u"Fotoalba"_s), kroky.indexOf(u"Textury"_s));
    ASSERT_NE(PripojeneFotky::FotkyProgramu, nullptr);
    EXPECT_FALSE(PripojeneFotky::FotkyProgramu->fUlozit);  // read from its file, not made anew
    ASSERT_NE(PripojeneFotky::FotkyVlastni, nullptr);
    ::Start::Uvolni();
    EXPECT_EQ(PripojeneFotky::FotkyProgramu, nullptr);
}

// The texture folder of the settings points nowhere (the start falls back to a folder
// without hatches): the start goes on, and the hatches are missed in one warning that names
// their folder, not in a warning for each of their files.
TEST_F(Start, MissingHatchFolderIsOneWarning) {
    SlozkaTextur = dir.path() + "/neni/";
    // The list is filled once per process: emptied for this start, given back afterwards.
    auto drivejsi = std::move(SrafovaniSeznam().fSeznam);
    SrafovaniSeznam().fSeznam.clear();
    struct tVrat {
        decltype(drivejsi) &d;
        ~tVrat() { SrafovaniSeznam().fSeznam = std::move(d); }
    } vrat{drivejsi};
    QStringList kroky;
    ASSERT_TRUE(::Start::NactiData(&kroky));
    EXPECT_TRUE(kroky.contains(u"Šrafy"_s));
    QStringList srafy;
    for (const QString &t : dialogy.Texty())
        if (t.contains(u"šraf"_s, Qt::CaseInsensitive)) srafy << t;
    ASSERT_EQ(srafy.size(), 1) << qPrintable(dialogy.Texty().join("\n"));
    EXPECT_TRUE(srafy.front().contains(dir.path() + "/neni/Srafy/")) << qPrintable(srafy.front());
    EXPECT_LT(dialogy.zaznamy.size(), 10u) << qPrintable(dialogy.Texty().join("\n"));
    EXPECT_EQ(SrafovaniSeznam().Count(), 0);
}

TEST_F(Start, MissingDatabankEndsTheStartWithItsMessage) {
    QFile::remove(SlozkaDat + "Dreviny.dat");
    QStringList kroky;
    EXPECT_FALSE(::Start::NactiData(&kroky));
    EXPECT_TRUE(kroky.isEmpty());
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_TRUE(dialogy.Texty().front().startsWith(u"Nepodařilo se otevřít databanku rostlin"_s))
        << qPrintable(dialogy.Texty().front());
    EXPECT_TRUE(dialogy.Texty().front().endsWith(u"program bude ukončen."_s));
}

TEST_F(Start, ADamagedUserTextureFileIsReportedAndLeftAlone) {
    QDir().mkpath(SlozkaDat + "Textury2");
    const QString soubor = SlozkaDat + "Textury2/Textury2.dat";
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("XYZ\x1a\x00\x00\x00\x00\x00\x00garbage", 17);
    f.close();
    QStringList kroky;
    ASSERT_TRUE(::Start::NactiData(&kroky)) << qPrintable(dialogy.Texty().join("\n"));
    EXPECT_TRUE(kroky.contains(u"Druhy čar"_s));
    EXPECT_EQ(dialogy.Texty(), QStringList{u"Soubor %1 neobsahuje popis vlastních textur."_s.arg(soubor)});
    QFile g(soubor);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.size(), 17);
}

// A new data folder has no recently used materials yet: the material chooser's recent grid
// offers the palette's colours from the first start, each one a click away.
TEST_F(Start, WithoutRecentMaterialsTheChooserOffersThePaletteColours) {
    QFile::remove(SlozkaDat + "Materialy.dat");
    Material::PouziteMaterialy().Clear();
    ASSERT_TRUE(::Start::NactiData()) << qPrintable(dialogy.Texty().join("\n"));
    EXPECT_EQ(Material::PouziteMaterialy().Count(), tPouziteMaterialy::kPocet);
    tMaterial m;
    m.SetBarvaBgra(0xFF123456u, 0, 0);
    TMaterialVyberForm d;
    d.Nastav(&m);
    d.resize(1000, 700);
    d.show();
    ASSERT_TRUE(Cekani::Ukazano(&d));
    tDrawGrid *g = d.MatFrame->grMinule;
    ASSERT_GT(g->ColCount(), 1);
    for (int sloupec : {0, 1, g->ColCount() - 1}) {
        SCOPED_TRACE(sloupec);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->CellRect(sloupec, 0).center());
        QCoreApplication::processEvents();
        EXPECT_TRUE(d.MatFrame->MatBarva->isChecked());
        EXPECT_EQ(d.MatFrame->tBarva1->GetBarvaBgra(), Barva::PaletaBgra[size_t(sloupec + 1)]);
    }
    d.reject();
}

TEST_F(Start, DamagedRecentlyUsedFilesGiveWayWithoutBeingRewritten) {
    for (const char *n : {"Barvy.dat", "Srafy.dat", "Materialy.dat"}) {
        QFile f(SlozkaDat + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SBa\x1a\x6b\x02\x00\x00\x00\x00\xff\xff\xff\x7f", 14);  // a huge count and nothing behind it
    }
    const auto pred = Otisk(SlozkaDat);
    EXPECT_TRUE(::Start::NactiData()) << qPrintable(dialogy.Texty().join("\n"));
    EXPECT_EQ(Otisk(SlozkaDat), pred);
}

TEST_F(Start, ADamagedSymbolLibraryIsReportedAndTheStartGoesOn) {
    // A library cut inside its second symbol: the first is kept, the file stays as it is.
    QByteArray b("ZNW\x1a\x73\x02\x00\x00\x00\x00", 10);
    const char zaznam[] = "\x02\x00\x00\x00"                      // two symbols
                          "\x02\x02\x07\x00\x1f\x00\x01\x00"      // a fractal, id 7
                          "\x00\x00\x00\x00"                      // no description
                          "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                          "\x50\x00\x46\x00\x18\x00\x04\x00\x07\x00\x32\x00\x64\x00\x5a\x00\x22\x00"
                          "\x00\x00\x00\x00\x00\x00\xf0\x3f\x01"     // own scale 1, rotation
                          "\x01\x01\x08";                         // a vector symbol cut short
    b.append(zaznam, sizeof zaznam - 1);
    QFile f(SlozkaDat + "Znacky.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    f.close();
    const auto pred = Otisk(SlozkaDat);
    QStringList kroky;
    ASSERT_TRUE(::Start::NactiData(&kroky)) << qPrintable(dialogy.Texty().join("\n"));
    EXPECT_TRUE(kroky.contains(u"Uživatelské značky"_s));
    EXPECT_TRUE(kroky.contains(u"Druhy čar"_s));
    EXPECT_EQ(dialogy.Texty().count(
                  u"Soubor s uživatelskými značkami dřevin (%1) je zřejmě poškozen. Značky se nepodařilo načíst."_s.arg(
                      QDir::toNativeSeparators(SlozkaDat + "Znacky.dat"))),
              1)
        << qPrintable(dialogy.Texty().join("\n"));
    ASSERT_EQ(UzivatelskeZnacky().Count(), 1);
    EXPECT_EQ(Prvky1::NajdiZnacku(7), UzivatelskeZnacky()[0]);
    EXPECT_EQ(Otisk(SlozkaDat), pred);
}

TEST(VestaveneTextury, TheBuiltInLibrary) {
    const QString puvodni = SlozkaTextur;
    SlozkaTextur = u"/textury/"_s;
    tTextury t;
    VestaveneTextury::Registruj(t);
    ASSERT_GE(t.Count(), 909);
    for (int i : {0, 16, 17, 18, 19}) EXPECT_EQ(t.Najdi(i), nullptr) << i;
    EXPECT_EQ(t.Dej(1)->Nazev(), u"Písek tmavý"_s);
    EXPECT_EQ(t.Dej(908)->Nazev(), u"Zem"_s);
    // Registered under its file name (the library shows such names without the extension).
    EXPECT_TRUE(t.Dej(618)->Nazev().startsWith(u"Stěna - Plech 03"_s));
    EXPECT_EQ(t.Dej(618)->Kategorie(), u"Kov"_s);
    EXPECT_DOUBLE_EQ(t.Dej(1)->SirkaM(), 0.64);
    EXPECT_DOUBLE_EQ(t.Dej(1)->VyskaM(), 0.64);
    EXPECT_DOUBLE_EQ(t.Dej(887)->SirkaM(), 6.4);
    EXPECT_DOUBLE_EQ(t.Dej(887)->VyskaM(), 3.2);
    EXPECT_NEAR(t.Dej(202)->SirkaM(), 0.1592, 0.0001);
    EXPECT_DOUBLE_EQ(t.Dej(264)->SirkaM(), 0.25);
    EXPECT_DOUBLE_EQ(t.Dej(264)->VyskaM(), 1.0);
    EXPECT_EQ(t.Dej(736)->Nazev(), u"Diton - Kombi 6 přírodní"_s);
    EXPECT_EQ(t.Dej(736)->Kategorie(), u"Diton - Dlažby skladebné"_s);
    // Every number up to 908 but 0 and 16 to 19 is taken, so a user texture lands above.
    int prazdne = 0;
    for (int i = 1; i <= 908; ++i) prazdne += t.Najdi(i) == nullptr;
    EXPECT_EQ(prazdne, 4);
    auto vlastni = std::make_unique<tTextura>(QByteArray("uid-1"), u"moje.png"_s, u"Vlastní"_s, u"Moje"_s, 1.0, 1.0);
    EXPECT_GT(t.PridejVlastni(std::move(vlastni)), 908);
    SlozkaTextur = puvodni;
}

TEST(VestaveneTextury, HandBuiltTableLinesThatDoNotParseAreSkipped) {
    tTextury t;
    VestaveneTextury::Registruj(t, "# comment\r\nO\t5\tDla\xc5\xbe" "ba\tA\ta.bmp\t0.5\t-1\r\nO\tx\tB\tB\tb.bmp\t1\t1\n"
                                   "O\t6\tC\tC\tc.bmp\tnic\t1\nO\t2000000000\tD\tD\td.bmp\t1\t1\nL\t202\tlist.png\t0\nK\t264\tkura.jpg\nQ\t7\n");
    EXPECT_EQ(t.Dej(5)->Nazev(), u"A"_s);
    EXPECT_EQ(t.Dej(5)->Kategorie(), u"Dlažba"_s);
    EXPECT_EQ(t.Najdi(6), nullptr);
    EXPECT_EQ(t.Najdi(202), nullptr);
    EXPECT_NE(t.Najdi(264), nullptr);
    EXPECT_EQ(t.Najdi(7), nullptr);
    EXPECT_LT(t.Count(), 10000);
}

TEST(Prom, NetworkNamesAndClipboardFormats) {
    EXPECT_EQ(NazvySiti()[0], u"Vodovod"_s);
    EXPECT_EQ(NazvySiti()[6], u"Drenážní potrubí"_s);
    EXPECT_EQ(NazvySiti()[10], u"Popínavé rostliny"_s);
    const QStringList formaty = {kFormatSchrankyPrvky, kFormatSchrankyOkna, kFormatSchrankyRozvrzeni,
                                 kFormatSchrankyCislovani, kFormatSchrankyPodkladDxf, kFormatSchrankyTextury};
    EXPECT_EQ(QSet<QString>(formaty.begin(), formaty.end()).size(), 6);
    for (const QString &f : formaty) EXPECT_TRUE(f.startsWith(u"application/x-hortana-"_s));
}

TEST(UzivatelskeSoubory, OneFailingFileDoesNotStopTheOthers) {
    QTemporaryDir d;
    const QString slozka = d.path() + "/";
    // The colours' old file stays as it was; a blocked temporary file makes its save fail.
    QFile stary(slozka + "Barvy.dat");
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stara data");
    stary.close();
    ASSERT_TRUE(QDir().mkpath(slozka + "Barvy.dat.~tmp/obsah"));
    tZaznamDialogu z;
    const QStringList chyby = UzivatelskeSoubory::UlozVse(slozka);
    ASSERT_EQ(chyby.size(), 1);
    EXPECT_TRUE(chyby.front().startsWith(u"Soubor %1Barvy.dat se nepodařilo uložit"_s.arg(slozka)));
    for (const char *n : {"Materialy.dat", "Srafy.dat"}) {
        QFile f(slozka + n);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << n;
        EXPECT_EQ(f.read(4).at(3), '\x1a') << n;
    }
    ASSERT_TRUE(stary.open(QIODevice::ReadOnly));
    EXPECT_EQ(stary.readAll(), QByteArray("stara data"));
    stary.close();
    // What was written reads back.
    PouziteBarvy().PridejBarvuRgb(0x123456);
    QDir(slozka + "Barvy.dat.~tmp").removeRecursively();
    EXPECT_TRUE(UzivatelskeSoubory::UlozVse(slozka).isEmpty());
    tPouziteBarvy zpet;
    zpet.TryToRead(slozka + "Barvy.dat");
    EXPECT_GE(zpet.NajdiBarvu(PouziteBarvy().Dej(0)), 0);
}

// Without the fixture: the step needs no sample data, only its own data folder.
TEST(StartWms, KnownWebMapServersAreReadAtTheStartAndWrittenBackAtTheEndOnlyWhenWhole) {
    QTemporaryDir dir;
    tZaznamDialogu dialogy;
    const QString puvodniDat = SlozkaDat;
    SlozkaDat = dir.path() + "/";
    // One server in the current form: read, then written back the same with the old file kept.
    QByteArray cely("WMS\x1a\x7e\x18\x00\x00\x00\x00\x01\x00\x00\x00", 14);
    for (const QString &t : {u"Ortofoto"_s, u"http://a/wms"_s, QString()}) {
        const int32_t n = int32_t(t.size());
        cely.append(reinterpret_cast<const char *>(&n), 4).append(reinterpret_cast<const char *>(t.utf16()), n * 2);
    }
    const QString soubor = SlozkaDat + u"WmsSrvrs.dat"_s;
    for (const QByteArray &data : {cely, cely.left(cely.size() - 3)}) {
        const bool whole = data.size() == cely.size();
        SCOPED_TRACE(whole);
        QFile::remove(soubor);
        QFile::remove(SlozkaDat + u"WmsSrvrs.bak"_s);
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        f.close();
        // The step alone: the rest of the start (the databank above all) is not needed here.
        bool provedeno = false;
        for (const auto &k : ::Start::KrokyNacitani())
            if (k.Nazev == u"WMS servery"_s && k.Proved) k.Proved(), provedeno = true;
        ASSERT_TRUE(provedeno);
        ASSERT_NE(WmsServeryGlobalne::Servery(), nullptr);
        EXPECT_EQ(WmsServeryGlobalne::Servery()->Count(), whole ? 1 : 0);
        ::Start::Uvolni();
        EXPECT_EQ(WmsServeryGlobalne::Servery(), nullptr);
        QFile g(soubor);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll(), data) << "written back unchanged, or a damaged file left alone";
        EXPECT_EQ(QFile::exists(SlozkaDat + u"WmsSrvrs.bak"_s), whole);
    }
    EXPECT_TRUE(dialogy.zaznamy.empty());
    SlozkaDat = puvodniDat;
}

} // namespace

// An old databank gets the new plant drawings of the program folder while it opens at start;
// what was added goes into the event log of the data folder, where a support person looks,
// in the log's 8-bit code page and with its tab-separated fields.
TEST(StartDatabanky, NewPlantDrawingsAddedAtStartAreWrittenToTheEventLog) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct tVratSlozky {
        QString dat = SlozkaDat, programu = SlozkaProgramu;
        ~tVratSlozky() {
            ::Start::Uvolni();
            SlozkaDat = dat;
            SlozkaProgramu = programu;
        }
    } vratSlozky;
    SlozkaDat = dir.path() + "/data/";
    SlozkaProgramu = dir.path() + "/program/";
    QDir().mkpath(SlozkaDat);
    QDir().mkpath(SlozkaProgramu);
    tZaznamDialogu dialogy;
    // A databank of a version before the drawings were added, and the drawings file with one
    // drawing for its plant and one for a plant it does not hold.
    ZapisSoubor(SlozkaDat + "Dreviny.dat", Databanka({Drevina(1334, 0, u"Acer campestre"_s)}, 4701));
    QByteArray kresby = Hex("44 42 33 1A 00 00 28 00 00 00");
    QByteArray polozka(40, '\0');
    polozka[0] = char(1334 & 0xFF);
    polozka[1] = char(1334 >> 8);
    polozka[4] = 17;
    kresby += polozka;
    polozka[0] = 99;
    kresby += polozka;
    ZapisSoubor(SlozkaProgramu + "Dreviny3.dat", kresby);

    const auto kroky = ::Start::KrokyNacitani();
    ASSERT_FALSE(kroky.empty());
    ASSERT_EQ(kroky.front().Nazev, u"Databanka rostlin"_s);
    kroky.front().Proved();
    ASSERT_NE(DrevinyGlobalne::Databanka(), nullptr);
    EXPECT_EQ(DrevinyGlobalne::Databanka()->RStrom_P(0)->Tva.NovyLetni3D, 17);

    QFile log(SlozkaDat + "Hlaseni.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "no event log was written";
    const QByteArray obsah = log.readAll();
    EXPECT_TRUE(obsah.contains(u"\tDatabanka rostlin byla doplněna o nové kresby (počet: 1)."_s.toUtf8()))
        << obsah.toStdString();
    EXPECT_TRUE(obsah.endsWith("\r\n"));
    EXPECT_TRUE(dialogy.zaznamy.empty()) << qPrintable(dialogy.Texty().join("\n"));
}
