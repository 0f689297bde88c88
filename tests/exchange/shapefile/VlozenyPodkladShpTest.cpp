// The shapefile underlay element: its stream record, lazy loading, drawing and texts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ShpBajty.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaznamovyCanvas.h"
#include "core/Barva.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "exchange/shapefile/VlozenyPodkladShp.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "common/Registrovano.h"

using namespace ShpBajty;

namespace {

QString ZapisShp(QTemporaryDir &dir, const QByteArray &data, const char *nazev = "p.shp") {
    const QString c = dir.filePath(QString::fromLatin1(nazev));
    QFile f(c);
    f.open(QIODevice::WriteOnly);
    f.write(data);
    // With its attribute table (no records): a set without one is told as such.
    QFile dbf(c.left(c.size() - 4) + QStringLiteral(".dbf"));
    dbf.open(QIODevice::WriteOnly);
    dbf.write(Dbf({"A"}, {5}, {}));
    return c;
}

template <typename P, typename F> void SkryjGeodata(P &projekt, F zkouska) {
    if constexpr (requires { projekt.PripojeneGisZobrazit; }) {
        projekt.PripojeneGisZobrazit = false;
        zkouska();
        projekt.PripojeneGisZobrazit = true;
    }
}

QByteArray DvaBody() { return Hlavicka(1, {10, 20, 12, 24}) + Zaznam(1, Bod(10, 20)) + Zaznam(2, Bod(12, 24)); }

}  // namespace

TEST(VlozenyPodkladShp, ZaznamVProudu) {
    tVlozenyPodkladShp p(nullptr);
    p.Soubor = QStringLiteral("/data/Záhony.shp");
    p.PoznamkaKPodkladu = QStringLiteral("katastr");
    p.Zobrazit3D = true;
    p.PosunX = -742000;
    p.PosunY = -1043000;
    p.Rotace = -7.5;
    p.Barva2DBgra = 0xFF112233;
    p.SymbolBodu = 4;
    p.KodovaniZnakuVDbf = 1;
    TMemoryStream s;
    p.Put(s);
    TMemoryStream o;
    static_cast<const tPrvekPudorysu &>(p).tPrvekPudorysu::Put(o);
    UNI::ZapisString(o, p.Soubor);
    UNI::ZapisString(o, p.PoznamkaKPodkladu);
    WriteValues(o, uint8_t(1), uint8_t(1), -742000.0, -1043000.0, 0.0, -7.5, uint32_t(0xFF112233),
                uint32_t(Barva::PaletaBgra[0]), uint8_t(4), int32_t(7), 1.0, uint8_t(1));
    EXPECT_EQ(s.Data(), o.Data());
    s.SetPosition(0);
    tVlozenyPodkladShp z(nullptr);
    z.Get(s);
    EXPECT_EQ(z.Soubor, p.Soubor);
    EXPECT_EQ(z.Rotace, -7.5);
    EXPECT_EQ(z.Barva2DBgra, 0xFF112233u);
    EXPECT_EQ(z.KodovaniZnakuVDbf, 1);
    EXPECT_EQ(s.Position(), s.Size());
}

TEST(VlozenyPodkladShp, BarvyPredVerzi5074) {
    struct Pripad {
        uint8_t bajt;
        TAlphaColor barva;
    };
    const Pripad pripady[] = {{255, 0}, {254, 1}, {253, 2}, {5, Barva::PaletaBgra[5]}};
    for (const auto &p : pripady) {
        // An element record of version 507.3 (combined 5073), written out by hand: the base of
        // that version (a spare byte after the layer, the line colour as a palette byte).
        TMemoryStream s;
        WriteValues(s, int32_t(1), int16_t(0), uint8_t(0), 0.0, 0.0, 0.0, uint8_t(0), uint8_t(255), 0.0, 0.0);
        UNI::ZapisString(s, QStringLiteral("a.shp"));
        UNI::ZapisString(s, QString());
        WriteValues(s, uint8_t(1), uint8_t(0), 1.0, 2.0, 3.0, 4.0, p.bajt, uint8_t(253), uint8_t(2), int32_t(9), 2.0,
                    uint8_t(0));
        s.SetPosition(0);
        SetReadVersion(507, 3);
        tVlozenyPodkladShp z(nullptr);
        bool chyba = false;
        try {
            z.Get(s);
        } catch (const ExHortana &) {
            chyba = true;
        }
        SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
        EXPECT_FALSE(chyba);
        EXPECT_EQ(z.Barva2DBgra, p.barva) << int(p.bajt);
        EXPECT_EQ(z.Barva3DBgra, 2u);
        EXPECT_EQ(z.SymbolBodu2DVelikostPx, 9);
        EXPECT_EQ(s.Position(), s.Size());
    }
}

TEST(VlozenyPodkladShp, NacitaniNaPozadaniBezOpakovaniChyby) {
    QTemporaryDir dir;
    tVlozenyPodkladShp p(nullptr);
    // No file name: no shapes, no lines, flags 0x800; a crossed-out square where the file's
    // origin would lie, picked there as a point element is, and on paper nothing.
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    p.PosunX = 3;
    p.PosunY = -2;
    p.Zobraz(&platno, 0, 0, 0);
    EXPECT_TRUE(c->Druhu(QStringLiteral("Point")).empty());
    const auto cary = c->Druhu(QStringLiteral("Line"));
    ASSERT_EQ(cary.size(), 2u);
    // Its two diagonals cross where the shift puts the origin, the same point as with the
    // file there.
    for (const auto &z : cary) ASSERT_EQ(z.Body.size(), 2u);
    const QPointF stred = (cary[0].Body[0] + cary[0].Body[1]) / 2;
    EXPECT_EQ((cary[1].Body[0] + cary[1].Body[1]) / 2, stred);
    EXPECT_NE(cary[0].Body[0], cary[0].Body[1]);
    double sx = 0, sy = 0;
    platno.TransMonXyDouble(3, -2, sx, sy);
    EXPECT_NEAR(stred.x(), sx, 1e-6);
    EXPECT_NEAR(stred.y(), sy, 1e-6);
    EXPECT_EQ(p.DejPocetCar(), 0);
    EXPECT_EQ(p.DejTypCary(0), 0x800);
    EXPECT_EQ(p.HowFar(3, -2), 0);
    EXPECT_EQ(p.HowFar(6, 2), 25);
    p.PripravObalku();
    EXPECT_EQ(p.Obalka.x1, 3);
    EXPECT_EQ(p.Obalka.y2, -2);
    // Selected, the mark shows the handle of its point.
    p.Sel = true;
    c->Vymaz();
    p.Zobraz(&platno, 0, 0, 0);
    EXPECT_EQ(c->Druhu(QStringLiteral("Ellipse")).size(), 2u);
    p.Sel = false;
    c->Vymaz();
    platno.Tisk = true;
    p.Zobraz(&platno, 0, 0, 0);
    EXPECT_TRUE(c->Zaznamy().empty());
    platno.Tisk = false;
    p.PosunX = p.PosunY = 0;
    EXPECT_EQ(p.PocetNacteni(), 0);
    // A file that fails to load is read once, not on every paint.
    p.Soubor = dir.filePath(QStringLiteral("neni.shp"));
    p.Zobraz(&platno, 0, 0, 0);  // still the earlier failure
    EXPECT_EQ(p.PocetNacteni(), 0);
    p.OdstranNactenyPodklad();
    for (int i = 0; i < 3; ++i) p.Zobraz(&platno, 0, 0, 0);
    EXPECT_EQ(p.PocetNacteni(), 1);
    EXPECT_TRUE(p.ChybaPriNacitaniPodkladu());
    // A damaged file behaves the same.
    p.Soubor = ZapisShp(dir, Hlavicka(1) + Zaznam(1, Bod(1, 1)).left(15), "spatny.shp");
    p.OdstranNactenyPodklad();
    c->Vymaz();
    p.Zobraz(&platno, 0, 0, 0);
    p.HowFar(0, 0);
    EXPECT_EQ(p.PocetNacteni(), 2);
    EXPECT_TRUE(c->Druhu(QStringLiteral("Point")).empty());
    EXPECT_EQ(c->Druhu(QStringLiteral("Line")).size(), 2u);
    // A valid file is loaded by the next use after OdstranNactenyPodklad.
    p.Soubor = ZapisShp(dir, DvaBody());
    p.OdstranNactenyPodklad();
    p.PosunX = 10;
    p.PosunY = 20;
    p.SymbolBodu = 0;
    p.Zobraz(&platno, 0, 0, 0);
    EXPECT_EQ(p.PocetNacteni(), 3);
    ASSERT_EQ(c->Druhu(QStringLiteral("Point")).size(), 2u);
    EXPECT_EQ(c->Druhu(QStringLiteral("Point"))[1].Body[0], QPointF(202, 146));
    EXPECT_EQ(p.DejPocetCar(), 2);
    EXPECT_EQ(p.DejBodCary(1, 0).v.xx, 2);
    EXPECT_DOUBLE_EQ(p.HowFar(2, 3), 1);
    p.PripravObalku();
    EXPECT_EQ(p.Obalka.x1, 0);
    EXPECT_EQ(p.Obalka.y2, 4);
}

TEST(VlozenyPodkladShp, NeuplnySouborKresliNactenouCastAVaruje) {
    // Two points of 28 bytes each after the 100-byte header: 156 bytes, 78 words.
    const QByteArray body = Zaznam(1, Bod(10, 20)) + Zaznam(2, Bod(12, 24));
    struct tPripad {
        const char *proc;
        QByteArray data;
        size_t bodu;
        bool varuje;
    } const pripady[] = {
        {"whole, its length as the header says", Hlavicka(1, {10, 20, 12, 24}, 78) + body, 2, false},
        {"a third record cut short", Hlavicka(1, {10, 20, 12, 24}, 92) + body + Zaznam(3, Bod(1, 1)).left(15), 2, true},
        {"cut between records", Hlavicka(1, {10, 20, 12, 24}, 92) + body, 2, true},
        {"cut in the first record", Hlavicka(1, {10, 20, 12, 24}, 64) + body.left(20), 0, true},
    };
    for (const tPripad &pr : pripady) {
        SCOPED_TRACE(pr.proc);
        QCoreApplication::processEvents();  // warnings queued by earlier loads go elsewhere
        QTemporaryDir dir;
        tZaznamDialogu dialogy;
        tVlozenyPodkladShp p(nullptr);
        p.Soubor = ZapisShp(dir, pr.data);
        p.SymbolBodu = 0;
        tPlatno platno;
        tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
        for (int i = 0; i < 3; ++i) {
            p.Zobraz(&platno, 0, 0, 0);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(p.PocetNacteni(), 1);
        EXPECT_EQ(c->Druhu(QStringLiteral("Point")).size(), 3 * pr.bodu);
        EXPECT_EQ(p.ChybaPriNacitaniPodkladu(), pr.bodu == 0);
        if (!pr.varuje) {
            EXPECT_TRUE(dialogy.Texty().isEmpty());
            EXPECT_TRUE(p.Varovani().isEmpty());
            continue;
        }
        ASSERT_EQ(dialogy.Texty().size(), 1) << "the warning comes once";
        EXPECT_EQ(dialogy.Texty()[0], p.Varovani());
        EXPECT_TRUE(p.Varovani().startsWith(QStringLiteral("Soubor ESRI \"%1\" je neúplný nebo poškozený: ").arg(p.Soubor)));
        EXPECT_TRUE(p.Varovani().endsWith(QStringLiteral("(tvarů: %1).").arg(pr.bodu)));
    }
}

TEST(VlozenyPodkladShp, NezobrazenyTypAUriznutaTabulkaSeRiknouJednou) {
    // A file of PolyLineM shapes draws nothing, as it always did, but the plan now says once
    // which type the file holds; an attribute table cut short is told in the same warning.
    QByteArray m;
    Le32(m, 23);
    m.append(36, '\0');
    const QByteArray linieM = Hlavicka(23) + Zaznam(1, m) + Zaznam(2, m);
    const QByteArray tabulka = Dbf({"A"}, {5}, {{"1"}, {"2"}});
    struct tPripad {
        const char *proc;
        QByteArray shp, dbf;
        size_t bodu;
        QStringList casti;  // the parts of the warning, in order
    } const pripady[] = {
        {"PolyLineM only", linieM, tabulka, 0, {QStringLiteral("PolyLineM (23), záznamů: 2")}},
        {"PolyLineM with a table cut after one record", linieM, tabulka.left(65 + 6), 0,
         {QStringLiteral("PolyLineM (23), záznamů: 2"), QStringLiteral("soubor jich celých obsahuje jen 1")}},
        {"points with a table cut short", DvaBody(), tabulka.left(65 + 8), 2,
         {QStringLiteral("soubor jich celých obsahuje jen 1")}},
        {"points with a whole table", DvaBody(), tabulka, 2, {}},
    };
    for (const tPripad &pr : pripady) {
        SCOPED_TRACE(pr.proc);
        QCoreApplication::processEvents();
        QTemporaryDir dir;
        tZaznamDialogu dialogy;
        tVlozenyPodkladShp p(nullptr);
        p.Soubor = ZapisShp(dir, pr.shp);
        QFile dbf(dir.filePath(QStringLiteral("p.dbf")));
        ASSERT_TRUE(dbf.open(QIODevice::WriteOnly));
        dbf.write(pr.dbf);
        dbf.close();
        p.SymbolBodu = 0;
        tPlatno platno;
        tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
        for (int i = 0; i < 3; ++i) {
            p.Zobraz(&platno, 0, 0, 0);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(c->Druhu(QStringLiteral("Point")).size(), 3 * pr.bodu);
        EXPECT_FALSE(p.ChybaPriNacitaniPodkladu()) << "an empty underlay of an undrawn type is no failure";
        if (pr.casti.isEmpty()) {
            EXPECT_TRUE(dialogy.Texty().isEmpty()) << dialogy.Texty().join('|').toStdString();
            EXPECT_TRUE(p.Varovani().isEmpty());
            continue;
        }
        ASSERT_EQ(dialogy.Texty().size(), 1) << "the warning comes once";
        EXPECT_EQ(dialogy.Texty()[0], p.Varovani());
        const QStringList radky = p.Varovani().split(u'\n');
        ASSERT_EQ(radky.size(), pr.casti.size()) << p.Varovani().toStdString();
        for (qsizetype i = 0; i < radky.size(); ++i) EXPECT_TRUE(radky[i].contains(pr.casti[i])) << radky[i].toStdString();
        if (pr.bodu == 0) EXPECT_TRUE(radky[0].startsWith(QStringLiteral("Soubor ESRI \"%1\" obsahuje").arg(p.Soubor)));
    }
}

// A set without its attribute table, or whose projection file gives geographic degrees, is
// drawn as it stands, and the plan says once what is missing and what the coordinates are
// taken as.
TEST(VlozenyPodkladShp, ChybejiciTabulkaAStupneSeRiknouJednou) {
    const QString wgs84 = QStringLiteral(
        "GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\",SPHEROID[\"WGS_1984\",6378137.0,298.257223563]],"
        "PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]]");
    const QString jtsk = QStringLiteral(
        "PROJCS[\"S-JTSK_Krovak_East_North\",GEOGCS[\"GCS_S_JTSK\",DATUM[\"D_S_JTSK\",SPHEROID[\"Bessel_1841\","
        "6377397.155,299.1528128]],PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]],"
        "PROJECTION[\"Krovak\"],UNIT[\"Meter\",1.0]]");
    struct tPripad {
        const char *proc;
        bool tabulka;
        QString prj;
        const char *priponaPrj;
        QStringList casti;  // the parts of the warning, one line each
    } const pripady[] = {
        {"no table", false, {}, "prj", {QStringLiteral("chybí tabulka atributů \"p.dbf\"")}},
        {"degrees", true, wgs84, "prj", {QStringLiteral("zeměpisné stupně (GCS_WGS_1984)")}},
        {"degrees in an upper-case file, no table", false, wgs84, "PRJ",
         {QStringLiteral("chybí tabulka atributů"), QStringLiteral("podle \"p.PRJ\" zeměpisné stupně")}},
        {"national grid", true, jtsk, "prj", {}},
        {"whole set", true, {}, "prj", {}},
    };
    for (const tPripad &pr : pripady) {
        SCOPED_TRACE(pr.proc);
        QCoreApplication::processEvents();
        QTemporaryDir dir;
        tZaznamDialogu dialogy;
        tVlozenyPodkladShp p(nullptr);
        p.Soubor = ZapisShp(dir, DvaBody());
        if (!pr.tabulka) ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("p.dbf"))));
        if (!pr.prj.isEmpty()) {
            QFile prj(dir.filePath(QStringLiteral("p.") + QString::fromLatin1(pr.priponaPrj)));
            ASSERT_TRUE(prj.open(QIODevice::WriteOnly));
            prj.write(pr.prj.toUtf8());
        }
        p.SymbolBodu = 0;
        tPlatno platno;
        tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
        for (int i = 0; i < 3; ++i) {
            p.Zobraz(&platno, 0, 0, 0);
            QCoreApplication::processEvents();
        }
        // Drawn as it stands all the same.
        EXPECT_EQ(c->Druhu(QStringLiteral("Point")).size(), 3 * 2u);
        EXPECT_FALSE(p.ChybaPriNacitaniPodkladu());
        if (pr.casti.isEmpty()) {
            EXPECT_TRUE(dialogy.Texty().isEmpty()) << dialogy.Texty().join('|').toStdString();
            continue;
        }
        ASSERT_EQ(dialogy.Texty().size(), 1) << "the warning comes once";
        const QStringList radky = dialogy.Texty()[0].split(u'\n');
        ASSERT_EQ(radky.size(), pr.casti.size()) << dialogy.Texty()[0].toStdString();
        for (qsizetype i = 0; i < radky.size(); ++i) {
            EXPECT_TRUE(radky[i].contains(pr.casti[i])) << radky[i].toStdString();
            EXPECT_TRUE(radky[i].contains(QStringLiteral("\"p.shp\""))) << radky[i].toStdString();
        }
        if (!pr.prj.isEmpty()) EXPECT_TRUE(radky.last().contains(QStringLiteral("bere je jako metry plánu")));
    }
}

TEST(VlozenyPodkladShp, KresleniBarvouAPrepinacem) {
    QTemporaryDir dir;
    tProjekt projekt;
    tVlozenyPodkladShp p(&projekt);
    p.Soubor = ZapisShp(dir, DvaBody());
    p.Barva2DBgra = 0;
    tPlatno platno;
    platno.Projekt = &projekt;
    platno.Pozadi = 0xFFFFFF;  // on a black background black would turn white
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    p.Zobraz(&platno, 0, 0, 0);
    ASSERT_FALSE(c->Zaznamy().empty());
    for (const auto &z : c->Zaznamy()) EXPECT_EQ(z.Pero & 0xFF000000u, 0xFF000000u) << z.Radek.toStdString();
    EXPECT_EQ(c->Zaznamy()[0].Pero, 0xFF000000u);  // colour 0 draws opaque black
    // The project's switch for attached geodata hides it (where the project keeps one); so
    // does the element's own.
    c->Vymaz();
    SkryjGeodata(projekt, [&] {
        p.Zobraz(&platno, 0, 0, 0);
        EXPECT_TRUE(c->Zaznamy().empty());
    });
    p.Zobrazit2D = false;
    p.Zobraz(&platno, 0, 0, 0);
    EXPECT_TRUE(c->Zaznamy().empty());
    EXPECT_EQ(p.HowFar(10, 20), 1e20);
    // Moving does nothing: only the shift places the underlay.
    p.Move(100, 100);
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
}

TEST(VlozenyPodkladShp, TextyAAtributyAktivnihoBodu) {
    QTemporaryDir dir;
    const QString shp = ZapisShp(dir, DvaBody());
    QFile dbf(dir.filePath(QStringLiteral("p.dbf")));
    ASSERT_TRUE(dbf.open(QIODevice::WriteOnly));
    dbf.write(Dbf({"DRUH", "KS"}, {10, 3}, {{"lipa", "2"}, {"dub", ""}}));
    dbf.close();
    tProjekt projekt;
    tVlozenyPodkladShp p(&projekt);
    p.Soubor = shp;
    p.PoznamkaKPodkladu = QStringLiteral("stromy");
    tWhoAmi k;
    EXPECT_EQ(p.WhoAmI(&k, &projekt), 55);
    EXPECT_EQ(k.Kat, 15);
    EXPECT_EQ(k.KKat, 75);
    EXPECT_EQ(k.Info1, QStringLiteral("Poznámka: stromy, soubor: ") + shp);
    EXPECT_TRUE(k.Info2.isEmpty());
    projekt.BodPrvek = &p;
    projekt.BodCara = 0;
    projekt.BodBod = 0;
    p.WhoAmI(&k, &projekt);
    EXPECT_EQ(k.Info2, QStringLiteral("DRUH = lipa; KS = 2"));
    projekt.BodCara = 1;
    p.WhoAmI(&k, &projekt);
    EXPECT_EQ(k.Info2, QStringLiteral("DRUH = dub"));
    projekt.BodPrvek = nullptr;
    // Assign copies the stored fields and drops the loaded file.
    tVlozenyPodkladShp kopie(&projekt);
    kopie.Assign(&p);
    EXPECT_EQ(kopie.Soubor, shp);
    EXPECT_EQ(kopie.EsriShp(), nullptr);
    const tRegistrovano<tKrokRegistrace::PodkladyShp> registrace;
    std::unique_ptr<tObjektHT> z(VytvorPrvekPodleKodu(kpVlozenyPodkladShp, &projekt));
    EXPECT_TRUE(dynamic_cast<tVlozenyPodkladShp *>(z.get()));
}

namespace {
// The ".shx" of records laid one after another from byte 100: each entry gives the record's
// offset and content length in words, as its header claims it (claim), not as it really is.
QByteArray Index(const std::vector<QByteArray> &zaznamy, int32_t posunPrvnihoSlov = 0) {
    QByteArray b = Hlavicka(1, {}, int32_t(50 + 4 * zaznamy.size()));
    int32_t slovo = 50;
    for (size_t i = 0; i < zaznamy.size(); ++i) {
        Be32(b, slovo + (i == 0 ? posunPrvnihoSlov : 0));
        Be32(b, int32_t(zaznamy[i].size() / 2 - 4));
        slovo += int32_t(zaznamy[i].size() / 2);
    }
    return b;
}
}  // namespace

TEST(VlozenyPodkladShp, PoskozenyZaznamSeObejdePodleIndexu) {
    // A damaged record (a length of 0x7FFFFFFF words, or part counts that do not fit) no longer
    // ends the underlay: the ".shx" beside the file says where the next records start, and
    // the plan draws all the others, as other GIS programs do. Without an index, or with one
    // that disagrees with the file, the reading ends at the damage as before.
    const QByteArray dlouhy = Zaznam(1, Bod(10, 20), 0x7FFFFFFF);
    const QByteArray spatneCasti = Zaznam(2, Casti(3, {0}, {{0, 0}, {1, 1}}, {0, 0, 1, 1}, -1));
    const std::vector<QByteArray> tri = {dlouhy, Zaznam(2, Bod(11, 22)), Zaznam(3, Bod(12, 24))};
    const std::vector<QByteArray> uprostred = {Zaznam(1, Bod(10, 20)), spatneCasti, Zaznam(3, Bod(12, 24))};
    const auto soubor = [](const std::vector<QByteArray> &z) {
        QByteArray d;
        for (const auto &r : z) d += r;
        return Hlavicka(1, {10, 20, 12, 24}, int32_t(50 + d.size() / 2)) + d;
    };
    struct tPripad {
        const char *proc;
        QByteArray shp, shx;
        size_t bodu;
        const char *zprava;
        bool podleIndexu;
    } const pripady[] = {
        {"first record 0x7FFFFFFF words, with an index", soubor(tri), Index(tri), 3,
         "Záznam č. 1 souboru ESRI je poškozený: udává délku 4294967294 B", true},
        {"first record 0x7FFFFFFF words, no index", soubor(tri), {}, 1,
         "Záznam č. 1 souboru ESRI je poškozený: udává délku 4294967294 B", false},
        {"an index of another file", soubor(tri), Index(tri, 2), 1, "Záznam č. 1 souboru ESRI je poškozený", false},
        {"an index cut after its header", soubor(tri), Index(tri).left(100), 1, "Záznam č. 1", false},
        {"a middle record with counts that do not fit", soubor(uprostred), Index(uprostred), 2,
         "Záznam č. 2 souboru ESRI je poškozený: počty dílů a bodů nesouhlasí", true},
    };
    for (const tPripad &pr : pripady) {
        SCOPED_TRACE(pr.proc);
        QCoreApplication::processEvents();
        QTemporaryDir dir;
        tZaznamDialogu dialogy;
        tVlozenyPodkladShp p(nullptr);
        p.Soubor = ZapisShp(dir, pr.shp);
        if (!pr.shx.isEmpty()) ZapisShp(dir, pr.shx, "p.shx");
        p.SymbolBodu = 0;
        tPlatno platno;
        tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
        p.Zobraz(&platno, 0, 0, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(c->Druhu(QStringLiteral("Point")).size(), pr.bodu);
        ASSERT_EQ(dialogy.Texty().size(), 1);
        const QString v = p.Varovani();
        EXPECT_TRUE(v.contains(QString::fromUtf8(pr.zprava))) << v.toStdString();
        EXPECT_EQ(v.contains(QStringLiteral("Další záznamy byly načteny podle indexu \".shx\".")), pr.podleIndexu)
            << v.toStdString();
        EXPECT_EQ(v.contains(QStringLiteral("Čtení souboru bylo ukončeno.")), !pr.podleIndexu) << v.toStdString();
        EXPECT_TRUE(v.endsWith(QStringLiteral("(tvarů: %1).").arg(pr.bodu))) << v.toStdString();
        // GDAL, reading through the same index, finds the same points.
        const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
        if (!pr.podleIndexu || ogrinfo.isEmpty()) continue;
        // GDAL takes as many shapes as the attribute table has records: without the empty one.
        ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("p.dbf"))));
        QProcess ogr;
        ogr.start(ogrinfo, {QStringLiteral("-ro"), QStringLiteral("-al"), p.Soubor});
        ASSERT_TRUE(ogr.waitForFinished(-1));
        const QString info = QString::fromUtf8(ogr.readAllStandardOutput());
        EXPECT_EQ(size_t(info.count(QStringLiteral("POINT ("))), pr.bodu) << info.toStdString();
    }
}
