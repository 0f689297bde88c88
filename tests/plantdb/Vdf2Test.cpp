// VD2 perennial drawings: the reader, the file names with their alias, and the cache.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "DrevinyPomocne.h"
#include "KresbyPomocne.h"
#include "core/HsvUtil.h"
#include "plantdb/Dreviny.h"
#include "plantdb/Vdf2.h"

using namespace KresbyPomocne;

namespace {

const QString kZprava = QStringLiteral("Soubor ve formátu .vd2, který by měl obsahovat kresbu, je zřejmě poškozen.");

QByteArray Olisteni() {
    return Vd2Obrazek({{1, 0x00208020}, {2, 0x00105010}, {7, 0x000000FF}},
                      {{0, {0, 0, 1, 0, 0, 1}}, {2, {0, 0, -1, 0, 0, 1}}});
}

QString Chyba(const QByteArray &b) {
    tVdf2Kresba k;
    try {
        k.LoadFromBytes(b);
    } catch (const eChybaVdf2 &e) {
        return e.Zprava();
    }
    return {};
}

// A plant list of a project: the records given.
struct tSeznam : tRostlinyProjektu {
    std::vector<tDrevina> d;
    const tDrevina *DejRostlinuP(int index) const override {
        const int i = index - kPrvniRostlinaProjektu;
        return i >= 0 && i < int(d.size()) ? &d[size_t(i)] : nullptr;
    }
};

} // namespace

TEST(Vd2, CteniAVyberObrazku) {
    tVdf2Kresba k;
    k.LoadFromBytes(Vd2(Olisteni()));
    ASSERT_NE(k.TvarOlisteni, nullptr);
    EXPECT_EQ(k.TvarKvet, nullptr);
    EXPECT_EQ(k.TvarOlisteni->Barvy.size(), 3u);
    EXPECT_EQ(k.TvarOlisteni->Barvy[2].SvgCast, 7);
    EXPECT_EQ(k.TvarOlisteni->MaxY, 1.0f);
    // Composition 3 without a flower picture shows the foliage; 0 shows nothing.
    EXPECT_EQ(k.Vyber(SvgSlozeneOlisteniLodyhaKvet), k.TvarOlisteni.get());
    EXPECT_EQ(k.Vyber(SvgSlozeneOlisteniLodyhaPlod), k.TvarOlisteni.get());
    EXPECT_EQ(k.Vyber(SvgSlozeneNic), nullptr);
    tVdf2Kresba s;
    s.LoadFromBytes(Vd2(Olisteni(), {}, Olisteni()));
    EXPECT_EQ(s.Vyber(SvgSlozeneOlisteniLodyhaKvet), s.TvarKvet.get());
}

TEST(Vd2, PoskozeneSoubory) {
    const QByteArray dobry = Vd2(Olisteni());
    QByteArray spatnyPodpis = dobry;
    spatnyPodpis[3] = 'x';
    QByteArray velkyPocet = dobry;
    const int32_t moc = 100000000;
    std::memcpy(velkyPocet.data() + 10 + 128, &moc, 4);
    QByteArray zaporny = dobry;
    const int32_t minus = -5;
    std::memcpy(zaporny.data() + 10 + 128, &minus, 4);
    QByteArray dlouhaGeometrie = dobry;
    std::memcpy(dlouhaGeometrie.data() + 10 + 128 + 4 + 3 * 24 + 16, &moc, 4);
    QByteArray ofsetZa = dobry;
    const int32_t daleko = 1 << 30;
    std::memcpy(ofsetZa.data() + 10 + 12, &daleko, 4);
    const struct {
        const char *nazev;
        QByteArray b;
    } pripady[] = {
        {"9 bajtu", QByteArray("VD2\x1A\0\0\0\0\0", 9)},
        {"spatny podpis", spatnyPodpis},
        {"kratky adresar", dobry.left(10 + 127)},
        {"pocet barev nad data", velkyPocet},
        {"zaporny pocet", zaporny},
        {"geometrie nad data", dlouhaGeometrie},
        {"ofset za koncem", ofsetZa},
        {"useknuty obrazek", dobry.left(dobry.size() - 5)},
    };
    for (const auto &p : pripady) EXPECT_EQ(Chyba(p.b), kZprava) << p.nazev;
    EXPECT_EQ(Chyba(dobry), QString());
}

TEST(Vd2, PrebarveniCasti) {
    tVdf2Kresba k;
    k.LoadFromBytes(Vd2(Vd2Obrazek({{1, 0x00208020}, {4, 0x00FF00FF}, {7, 0x00123456}}, {}, 0x1000, 20)));
    const TColor list = Barva::RGB(0, 160, 0), kvet = Barva::RGB(255, 255, 0);
    const auto b = k.TvarOlisteni->UpraveneBarvy(list, kvet);
    const tHsvPixel hl = HsvUtil::RgbNaHsv(list), hk = HsvUtil::RgbNaHsv(kvet);
    tHsvPixel ol = hl, ok = hk;
    ol.H = uint16_t(ol.H + 0x1000), ol.V = uint8_t(std::min(255, ol.V + 20));
    ok.H = uint16_t(ok.H + 0x1000), ok.V = uint8_t(std::min(255, ok.V + 20));
    EXPECT_EQ(b[0].Barva, HsvUtil::HsvNaRgb(ol));
    EXPECT_EQ(b[1].Barva, HsvUtil::HsvNaRgb(ok));
    EXPECT_EQ(b[2].Barva, 0x00123456); // other parts keep their colour
    EXPECT_EQ(k.TvarOlisteni->Barvy[0].Barva, 0x00208020); // the stored table is untouched
}

TEST(Vd2Nazvy, JmenaSouboru) {
    EXPECT_EQ(tVdf2Cache::NazevSouboru(uint32_t(6699)), QStringLiteral("00001A2B.vd2"));
    EXPECT_EQ(tVdf2Cache::NazevSouboru(uint32_t(1)), QStringLiteral("00000001.vd2"));
    EXPECT_EQ(tVdf2Cache::NazevSouboru(uint16_t(3), uint16_t(32789)), QStringLiteral("00030015.vd2"));
    EXPECT_EQ(tVdf2Cache::NazevSouboru(uint16_t(0x8003), uint16_t(0xFFFF)), QStringLiteral("00037FFF.vd2"));
}

TEST(Vd2Nazvy, AliasJenJednou) {
    QTemporaryDir dir;
    const QString s = dir.path() + QLatin1Char('/');
    Soubor(s + QStringLiteral("000102XY.vd2"), Vd2(Olisteni()));
    Soubor(s + QStringLiteral("00000001$.vd2"), "00a1-2XY");
    EXPECT_EQ(tVdf2Cache::NactiAlias(s + QStringLiteral("00000001.vd2")), s + QStringLiteral("000102XY.vd2"));
    // A short alias fills with "0"; a target that is missing gives nothing.
    Soubor(s + QStringLiteral("00000002$.vd2"), "0001");
    EXPECT_EQ(tVdf2Cache::NactiAlias(s + QStringLiteral("00000002.vd2")), QString());
    Soubor(s + QStringLiteral("00010000.vd2"), Vd2(Olisteni()));
    EXPECT_EQ(tVdf2Cache::NactiAlias(s + QStringLiteral("00000002.vd2")), s + QStringLiteral("00010000.vd2"));
    // An alias naming another alias is not followed further.
    Soubor(s + QStringLiteral("00000005$.vd2"), "00000006");
    Soubor(s + QStringLiteral("00000006$.vd2"), "000102XY");
    EXPECT_EQ(tVdf2Cache::NactiAlias(s + QStringLiteral("00000005.vd2")), QString());
    tVdf2Cache &c = Vdf2Cache();
    const QString stara = c.Slozka();
    c.NastavSlozku(dir.path());
    EXPECT_NE(c.DejKresbuPrimo(1), nullptr);
    EXPECT_EQ(c.DejKresbuPrimo(5), nullptr);
    EXPECT_EQ(c.DejKresbuPrimo(77), nullptr);
    c.NastavSlozku(stara);
}

TEST(Vd2Cache, HledaniPodleIdJmenaASlozkyProjektu) {
    // The drawings' folder inside a temporary one, which holds the file beside it that plant
    // 3's name leads to.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kresby")));
    const QString s = dir.filePath(QStringLiteral("kresby/"));
    // Plant 0 names drawing 6699; plant 1 has no id and is found by its stable id; plant 2
    // by its scientific name; plant 3's name would leave the folder; plant 4 has a damaged file.
    Soubor(s + QStringLiteral("00001A2B.vd2"), Vd2(Olisteni()));
    Soubor(s + QStringLiteral("00030015.vd2"), Vd2(Olisteni()));
    Soubor(s + QStringLiteral("Salvia nemorosa.vd2"), Vd2(Olisteni()));
    Soubor(dir.filePath(QStringLiteral("utek.vd2")), Vd2(Olisteni()));
    Soubor(s + QStringLiteral("00040004.vd2"), QByteArray(9, 'x'));
    std::vector<tDrevina> d(5);
    for (int i = 0; i < 5; ++i) {
        DrevinyDat::PripravNovyZaznam(d[size_t(i)], 10, uint16_t(100 + i));
        d[size_t(i)].Zadal = 9;
    }
    d[0].TrvKresba.IdKresby = 6699;
    d[1].Zadal = 3;
    d[1].Cislo = 32789;
    DrevinyDat::NastavLatinskyNazev(d[2], QStringLiteral("Salvia nemorosa"));
    DrevinyDat::NastavLatinskyNazev(d[3], QStringLiteral("../utek"));
    d[4].Zadal = 4;
    d[4].Cislo = 4;
    tSlozka dbDir;
    ZapisSoubor(dbDir.Soubor(QStringLiteral("Dreviny.dat")), Databanka(d));
    auto db = std::make_unique<tDreviny>(dbDir.Cesta(), dbDir.Cesta());
    // The databank keeps its records in its own order: each plant by its ids.
    int ix[5];
    for (int i = 0; i < 5; ++i) {
        ix[i] = db->Najdi2(d[size_t(i)].Zadal, d[size_t(i)].Cislo);
        ASSERT_GE(ix[i], 0) << i;
    }
    tVdf2Cache c;
    c.NastavSlozku(s);
    c.NastavDatabanku(db.get());
    EXPECT_NE(c.DejKresbu(ix[0], nullptr), nullptr);
    EXPECT_NE(c.DejKresbu(ix[1], nullptr), nullptr);
    EXPECT_NE(c.DejKresbu(ix[2], nullptr), nullptr);
    EXPECT_EQ(c.DejKresbu(ix[3], nullptr), nullptr);
    EXPECT_EQ(c.DejKresbu(ix[4], nullptr), nullptr);
    EXPECT_EQ(c.DejKresbu(-1, nullptr), nullptr);
    const int cteni = c.PocetCteni();
    EXPECT_EQ(cteni, 4); // the name that would leave the folder is never tried
    // Asking again reads nothing; a database plant asked with a project shares the entry.
    tSeznam projekt;
    EXPECT_NE(c.DejKresbu(ix[0], &projekt), nullptr);
    EXPECT_NE(c.DejKresbu(ix[1], nullptr), nullptr);
    EXPECT_EQ(c.DejKresbu(ix[4], nullptr), nullptr);
    EXPECT_EQ(c.PocetCteni(), cteni);
    EXPECT_EQ(c.Count(), 5);
    // A plant in neither list is a remembered miss.
    EXPECT_EQ(c.DejKresbu(50, &projekt), nullptr);
    EXPECT_EQ(c.Count(), 6);
    // Removing a plant's entries makes the next look-up read again.
    c.OdstranPolozkyProRostlinu(ix[0]);
    EXPECT_EQ(c.Count(), 5);
    EXPECT_NE(c.DejKresbu(ix[0], nullptr), nullptr);
    EXPECT_EQ(c.PocetCteni(), cteni + 1);
}

TEST(Vd2Cache, ProjektPoZavreniNicNezanecha) {
    QTemporaryDir dir;
    const QString s = dir.path() + QLatin1Char('/');
    Soubor(s + QStringLiteral("00001A2B.vd2"), Vd2(Olisteni()));
    tSlozka dbDir;
    ZapisSoubor(dbDir.Soubor(QStringLiteral("Dreviny.dat")), Databanka({}));
    auto db = std::make_unique<tDreviny>(dbDir.Cesta(), dbDir.Cesta());
    tVdf2Cache &c = Vdf2Cache();
    const QString stara = c.Slozka();
    c.Clear();
    c.NastavSlozku(s);
    c.NastavDatabanku(db.get());
    {
        auto projekt = std::make_unique<tSeznam>();
        projekt->d.resize(1);
        DrevinyDat::PripravNovyZaznam(projekt->d[0], 10, 1);
        projekt->d[0].TrvKresba.IdKresby = 6699;
        EXPECT_NE(c.DejKresbu(kPrvniRostlinaProjektu, projekt.get()), nullptr);
        EXPECT_EQ(c.Count(), 1);
    }
    // The project's list is gone: its entry went with it, so a later project at the same
    // address cannot inherit the drawing.
    EXPECT_EQ(c.Count(), 0);
    auto dalsi = std::make_unique<tSeznam>();
    dalsi->d.resize(1);
    DrevinyDat::PripravNovyZaznam(dalsi->d[0], 10, 1);
    EXPECT_EQ(c.DejKresbu(kPrvniRostlinaProjektu, dalsi.get()), nullptr);
    dalsi.reset();
    EXPECT_EQ(c.Count(), 0);
    c.NastavDatabanku(nullptr);
    c.NastavSlozku(stara);
}
