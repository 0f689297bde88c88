// Growing every plant's cached tree models in advance on worker threads.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QDirIterator>
#include <gtest/gtest.h>
#include <map>

#include "DrevinyPomocne.h"
#include "common/KontrolaOken.h"
#include "common/ZaznamDialogu.h"
#include "plantdb/ModelyStromuDavka.h"
#include "plantdb/ui/ModelStromuPriprava.h"
#include "common/Cekani.h"

namespace {

tDrevina RostlinaDavky(uint16_t cislo, const QString &nazev, uint8_t typ, int16_t korunaZlom) {
    tDrevina d{};
    DrevinyDat::PripravNovyZaznam(d, typ, cislo);
    d.Zadal = 0;
    DrevinyDat::NastavLatinskyNazev(d, nazev);
    d.Cha.Vyska = 800;
    d.Cha.Sirka = 600;
    d.Cha.KorunaZlom = korunaZlom;
    d.Cha.Koruna = tTvar{2, {60, 100}, {5, 50}};
    d.Cha.Koruna0 = tTvar{2, {80, 100}, {10, 70}};
    return d;
}

struct tDavkaTestu {
    tSlozka slozka;
    QString definice() const { return slozka.Cesta() + "Modely01/"; }
    // Plants 1 and 2 (2 with a young crown) and the perennial 4 have definitions; 3 has none.
    tDavkaTestu(int attraktoru = 150) {
        QDir().mkpath(definice());
        for (uint16_t c : {1, 2, 4}) {
            tModelStromuDefinice d;
            d.SetAtraktoryPocet(attraktoru);
            d.SetPrirustek(0.05f);
            d.SetKmenyPocet(c);
            d.UlozDoSouboru(definice() + tModelStromuDefinice::NazevSouboruSModelem(0, c));
        }
    }
    std::vector<tDrevina> rostliny() const {
        return {RostlinaDavky(1, "Acer campestre", 0, 0), RostlinaDavky(2, "Tilia cordata", 0, 5),
                RostlinaDavky(3, "Betula pendula", 0, 3), RostlinaDavky(4, "Salvia nemorosa", 10, 0)};
    }
    std::unique_ptr<tDavkaModeluStromu> davka(int jader, const QString &modely, int64_t volno = 2000000000) const {
        auto b = std::make_unique<tDavkaModeluStromu>(rostliny(), 77);
        b->PocetJader = [jader] { return jader; };
        b->VolneMisto = [volno](const QString &) { return volno; };
        b->SlozkyDefinic = {definice()};
        b->SlozkaModelu = modely;
        b->SlozkaDat = slozka.Cesta();
        return b;
    }
};

std::map<QString, QByteArray> SouboryDavky(const QString &slozka) {
    std::map<QString, QByteArray> m;
    QDirIterator it(slozka, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        m[f.mid(slozka.size())] = CtiSoubor(f);
    }
    return m;
}

} // namespace

TEST(ModelyStromuDavka, ThreadsPerCores) {
    tDavkaTestu t;
    for (auto [jader, vlaken] : {std::pair{12, 8}, {8, 8}, {3, 3}, {1, 1}, {0, 1}, {-1, 1}})
        EXPECT_EQ(t.davka(jader, t.slozka.Cesta() + "c/")->VlaknaMaxPocet(), vlaken) << jader;
}

// Adult individuals of woody plants with a definition, the young one after it where the plant
// has a young crown; perennials and plants without a definition get no thread. Eight workers
// write the same files as one.
TEST(ModelyStromuDavka, FillsTheCacheTheSameWithAnyThreadCount) {
    tDavkaTestu t;
    const QString osm = t.slozka.Cesta() + "osm/", jedno = t.slozka.Cesta() + "jedno/";
    auto b = t.davka(12, osm);
    b->Start();
    b->Pockej();
    EXPECT_TRUE(b->VezmiHlaseni().isEmpty());
    EXPECT_EQ(b->PocetNovych(), 3);
    QStringList hotovo = b->Dokonceno();
    hotovo.sort();
    EXPECT_EQ(hotovo, QStringList({"Acer campestre (dospělý jedinec)", "Tilia cordata (dospělý jedinec)",
                                   "Tilia cordata (mladý jedinec)"}));
    EXPECT_EQ(b->AktualniPolozka(), 4);
    const auto soubory = SouboryDavky(osm);
    EXPECT_EQ(soubory.size(), 3u);

    auto b1 = t.davka(1, jedno);
    b1->Start();
    b1->Pockej();
    EXPECT_EQ(SouboryDavky(jedno), soubory);
    // A second run finds every model on disk and still counts it.
    b1->Start();
    b1->Pockej();
    EXPECT_EQ(b1->PocetNovych(), 3);
    EXPECT_EQ(SouboryDavky(jedno), soubory);
}

// The definitions the sample data ships: every plant that has one gets its grown model in the
// model folder, at the path the 3D views look it up by, readable, and eight workers write
// the bytes one worker writes.
TEST(ModelyStromuDavka, FillsTheCacheForTheSampleData) {
    const QString vzorky = QStringLiteral(HORTANA_BINARY_DIR "/sample-data/Modely00/");
    const QStringList soubory = QDir(vzorky).entryList({"*.dat"}, QDir::Files);
    ASSERT_GE(soubory.size(), 5);
    std::vector<tDrevina> rostliny;
    for (const QString &s : soubory) {
        tDrevina d = RostlinaDavky(uint16_t(s.mid(4, 4).toUInt(nullptr, 16)), s, 0, 0);
        d.Zadal = uint16_t(s.left(4).toUInt(nullptr, 16));
        rostliny.push_back(d);
    }
    tSlozka slozka;
    std::map<QString, QByteArray> vysledky[2];
    for (int beh = 0; beh < 2; ++beh) {
        const QString modely = slozka.Cesta() + (beh ? "jedno/" : "osm/");
        tDavkaModeluStromu b(rostliny, 77);
        b.PocetJader = [beh] { return beh ? 1 : 12; };
        b.VolneMisto = [](const QString &) { return int64_t(1) << 40; };
        b.SlozkyDefinic = {vzorky};
        b.SlozkaModelu = modely;
        b.SlozkaDat = slozka.Cesta();
        b.Start();
        b.Pockej();
        EXPECT_TRUE(b.VezmiHlaseni().isEmpty());
        EXPECT_EQ(b.PocetNovych(), int(rostliny.size()));
        vysledky[beh] = SouboryDavky(modely);
        tModelyStromuDefiniceCache definice;
        definice.Slozky = {vzorky};
        for (const tDrevina &d : rostliny) {
            SCOPED_TRACE(DrevinyDat::DejLatinskyNazev(d).toStdString());
            tModelyStromuDefiniceCachePolozka *p = definice.DejPolozku(d.Zadal, d.Cislo, true);
            ASSERT_TRUE(p->Definice());
            const QString cesta = ModelyStromu::CestaVypoctenehoModelu(
                modely, p->DefiniceHash(), 77, ModelyStromu::SpocitejPomerStran(d.Cha.Sirka / 100.0f, d.Cha.Vyska / 100.0f),
                d.Cha.Koruna);
            const QByteArray bajty = CtiSoubor(cesta);
            ASSERT_FALSE(bajty.isEmpty()) << cesta.toStdString();
            EXPECT_GT(ModelStromu::DejCelkovyPocetUzlu(ModelyStromu::JedinecZBajtu(bajty, cesta)->Koren), 10);
        }
    }
    EXPECT_EQ(vysledky[0].size(), rostliny.size());
    EXPECT_EQ(vysledky[0], vysledky[1]);
}

TEST(ModelyStromuDavka, LowDiskSpaceStartsNothing) {
    tDavkaTestu t;
    const QString c = t.slozka.Cesta() + "c/";
    auto b = t.davka(4, c, tDavkaModeluStromu::kMinVolneMisto - 1);
    b->Start();
    EXPECT_FALSE(b->Bezi());
    b->Pockej();
    EXPECT_EQ(b->VezmiHlaseni(), QStringList{tDavkaModeluStromu::TextMaloMista(t.slozka.Cesta(), 499999999)});
    EXPECT_TRUE(b->VezmiHlaseni().isEmpty());
    EXPECT_TRUE(b->TextMaloMista("/d/", 499999999).contains("[499 MB]"));
    EXPECT_FALSE(QDir(c).exists());
    EXPECT_EQ(b->PocetNovych(), 0);
}

TEST(ModelyStromuDavka, ClosingWaitsForTheWorkers) {
    tDavkaTestu t(100000);
    const QString c = t.slozka.Cesta() + "c/";
    auto b = t.davka(2, c);
    b->Start();
    EXPECT_FALSE(b->MuzeZavrit());
    b->Prerusit();
    b->Pockej();
    EXPECT_TRUE(b->MuzeZavrit());
    // Cancelled growth writes nothing and counts nothing.
    EXPECT_EQ(b->PocetNovych(), 0);
    EXPECT_TRUE(SouboryDavky(c).empty());
}

// The batch's window, driven through its buttons with the timer's refresh run by hand.
namespace {

std::unique_ptr<TModelStromuPripravaForm> OknoDavky(const tDavkaTestu &t, int jader, const QString &modely,
                                                    int64_t volno = 2000000000) {
    return std::make_unique<TModelStromuPripravaForm>(t.davka(jader, modely, volno), t.rostliny());
}

// Runs the window's refresh until no worker runs.
void DobehniOkno(TModelStromuPripravaForm &f) {
    Cekani::Dockej([&f] {
        f.Obnov();
        return !f.Davka().Bezi();
    });
    f.Obnov();
}

} // namespace

TEST(ModelStromuPripravaForm, CoresThreadsAndGauges) {
    tDavkaTestu t;
    struct {
        int jader;
        const char *textJader;
        int vlaken;
    } const pripady[] = {{12, "12", 8}, {3, "3", 3}, {1, "1", 1}, {0, "?", 1}};
    for (const auto &p : pripady) {
        auto f = OknoDavky(t, p.jader, t.slozka.Cesta() + "c/");
        EXPECT_EQ(f->ePocetJader->text(), p.textJader) << p.jader;
        EXPECT_EQ(f->ePocetVlaken->text(), QString::number(p.vlaken)) << p.jader;
        EXPECT_FALSE(f->ePrubeh[0]->isHidden());
        for (int i = 1; i < 8; ++i) EXPECT_EQ(f->ePrubeh[size_t(i)]->isHidden(), i >= p.vlaken) << p.jader << " " << i;
        EXPECT_EQ(f->ePolozka->text(), "0 / 4");
        EXPECT_TRUE(f->bStart->isEnabled());
        EXPECT_FALSE(f->bPrerusit->isEnabled());
        // With all eight gauges too, the window fits 1280 x 800 and shows its texts whole.
        EXPECT_TRUE(KontrolaOken::NevejdeSe(f.get()).isEmpty()) << KontrolaOken::NevejdeSe(f.get()).join(u'|').toStdString();
        EXPECT_TRUE(KontrolaOken::UrizleTexty(f.get()).isEmpty())
            << KontrolaOken::UrizleTexty(f.get()).join(u'|').toStdString();
    }
}

TEST(ModelStromuPripravaForm, StartFillsTheCacheAndListsWhatIsDone) {
    tDavkaTestu t;
    tZaznamDialogu z;
    const QString c = t.slozka.Cesta() + "c/";
    auto f = OknoDavky(t, 4, c);
    // Three small trees may be done before the window first looks, so the running state is
    // checked where a worker surely runs (below), not here.
    f->bStart->click();
    DobehniOkno(*f);
    QStringList radky = f->eDokonceno->toPlainText().split('\n');
    radky.sort();
    EXPECT_EQ(radky, QStringList({"Acer campestre (dospělý jedinec)", "Tilia cordata (dospělý jedinec)",
                                  "Tilia cordata (mladý jedinec)"}));
    EXPECT_EQ(f->ePocetNovychJedincu->text(), "3");
    EXPECT_EQ(f->ePolozka->text(), "4 / 4");
    EXPECT_EQ(f->ePrubehCelkem->value(), 4);
    EXPECT_EQ(SouboryDavky(c).size(), 3u);
    EXPECT_TRUE(f->bStart->isEnabled() && f->bZavrit->isEnabled());
    EXPECT_FALSE(f->bPrerusit->isEnabled());
    EXPECT_TRUE(f->eProbihaVypocet->isHidden());
    EXPECT_TRUE(z.zaznamy.empty());
    // A second start clears the list and finds every model on disk.
    f->bStart->click();
    DobehniOkno(*f);
    EXPECT_EQ(f->eDokonceno->toPlainText().split('\n').size(), 3);
}

// Too little room: no worker starts and the warning is shown once, from the main thread.
TEST(ModelStromuPripravaForm, LowDiskSpaceWarnsOnce) {
    tDavkaTestu t;
    tZaznamDialogu z;
    const QString c = t.slozka.Cesta() + "c/";
    auto f = OknoDavky(t, 8, c, 123000000);
    f->bStart->click();
    EXPECT_FALSE(f->Davka().Bezi());
    for (int i = 0; i < 5; ++i) f->Obnov();
    ASSERT_EQ(z.zaznamy.size(), 1u);
    EXPECT_EQ(z.zaznamy[0].text, tDavkaModeluStromu::TextMaloMista(t.slozka.Cesta(), 123000000));
    EXPECT_TRUE(z.zaznamy[0].text.contains("[123 MB]"));
    EXPECT_FALSE(QDir(c).exists());
    EXPECT_EQ(f->ePocetNovychJedincu->text(), "0");
}

// Přerušit asks and only Yes stops; the window refuses to close while a worker runs.
TEST(ModelStromuPripravaForm, InterruptAsksAndClosingWaits) {
    tDavkaTestu t(100000);
    tZaznamDialogu z;
    const QString c = t.slozka.Cesta() + "c/";
    auto f = OknoDavky(t, 2, c);
    f->show();
    f->bStart->click();
    ASSERT_TRUE(f->Davka().Bezi());
    f->Obnov();
    EXPECT_TRUE(f->bPrerusit->isEnabled());
    EXPECT_FALSE(f->bZavrit->isEnabled());
    EXPECT_TRUE(f->isVisible() && !f->eProbihaVypocet->isHidden());
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    z.odpovedi = {0, -1};
    f->bPrerusit->click();
    f->bPrerusit->click();
    EXPECT_TRUE(f->Davka().Bezi());
    ASSERT_EQ(z.zaznamy.size(), 2u);
    EXPECT_EQ(z.zaznamy[0].text, "Opravdu chcete přerušit probíhající výpočty?");
    // Esc asks the same question; No goes on.
    z.odpovedi = {0};
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_TRUE(f->Davka().Bezi());
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(z.zaznamy.size(), 3u);
    EXPECT_EQ(z.zaznamy[2].text, "Opravdu chcete přerušit probíhající výpočty?");
    z.odpovedi = {1};
    f->bPrerusit->click();
    DobehniOkno(*f);
    EXPECT_FALSE(f->Davka().Bezi());
    EXPECT_EQ(f->ePocetNovychJedincu->text(), "0");
    EXPECT_TRUE(SouboryDavky(c).empty());
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(f->isVisible());
}

// Models whose files cannot be written are not prepared: the window counts and lists none and
// says why, once a run, and again on the next Start.
TEST(ModelStromuPripravaForm, ModelsThatCannotBeSavedAreNotCounted) {
    tDavkaTestu t;
    tZaznamDialogu z;
    // A file where the models' folder should be: nothing can be written under it.
    const QString zablokovano = t.slozka.Cesta() + "c";
    ZapisSoubor(zablokovano, "not a folder");
    auto f = OknoDavky(t, 2, zablokovano + "/");
    for (int beh = 1; beh <= 2; ++beh) {
        f->bStart->click();
        DobehniOkno(*f);
        EXPECT_EQ(f->ePocetNovychJedincu->text(), "0") << beh;
        EXPECT_TRUE(f->eDokonceno->toPlainText().isEmpty()) << beh;
        ASSERT_EQ(z.zaznamy.size(), size_t(beh));
        EXPECT_TRUE(z.zaznamy.back().text.contains("nepodařilo uložit")) << z.zaznamy.back().text.toStdString();
    }
}
