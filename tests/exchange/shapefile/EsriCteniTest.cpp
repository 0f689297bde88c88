// The shapefile reader on bytes written out by hand from the format tables.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ShpBajty.h"
#include "core/Stream.h"
#include "exchange/shapefile/EsriShp.h"

using namespace ShpBajty;

namespace {

void Nacti(tEsriShp &shp, const QByteArray &data) {
    TMemoryStream s(data);
    shp.Get(s);
}

QString Chyba(tEsriShp &shp, const QByteArray &data) {
    try {
        Nacti(shp, data);
    } catch (const ExHortana &e) {
        return e.Zprava();
    }
    return {};
}

}  // namespace

TEST(EsriCteni, KazdyDruhTvaru) {
    QByteArray d = Hlavicka(1, {1, 2, 3, 4, 5, 6, 7, 8});
    d += Zaznam(1, Bod(10.5, -20.25));
    d += Zaznam(2, Casti(3, {0}, {{0, 0}, {1, 1}}, {0, 0, 1, 1}));
    d += Zaznam(3, Casti(5, {0}, {{0, 0}, {2, 0}, {2, 2}, {0, 0}}, {0, 0, 2, 2}));
    d += Zaznam(4, Casti(13, {0}, {{5, 5}, {6, 6}, {7, 7}}, {5, 5, 7, 7}) + ZBloky({100, 101, 102}, true, {1, 2, 3}));
    {
        QByteArray m;
        Le32(m, 18);
        for (double v : {1.0, 2.0, 3.0, 4.0}) LeD(m, v);
        Le32(m, 2);
        LeD(m, 1), LeD(m, 2), LeD(m, 3), LeD(m, 4);
        m += ZBloky({7, 8}, true);
        d += Zaznam(5, m);
    }
    tEsriShp shp;
    Nacti(shp, d);
    ASSERT_EQ(shp.Count(), 5);
    const int32_t typy[] = {1, 3, 5, 13, 18};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shp.GetShapes(i)->ShapeType(), typy[i]);
        EXPECT_EQ(shp.GetShapes(i)->fPoradiVSouboru, i);
    }
    auto *bod = dynamic_cast<tEsriPoint *>(shp.GetShapes(0));
    ASSERT_TRUE(bod);
    EXPECT_EQ(bod->CoordX, 10.5);
    EXPECT_EQ(bod->CoordY, -20.25);
    EXPECT_EQ(bod->DejTypCary(0), 30720);
    EXPECT_EQ(shp.GetShapes(1)->DejTypCary(0), 28680);
    auto *z = dynamic_cast<tEsriPolylineZ *>(shp.GetShapes(3));
    ASSERT_TRUE(z);
    EXPECT_EQ(z->NumPoints, 3);
    EXPECT_EQ(z->Zs, (std::vector<double>{100, 101, 102}));
    EXPECT_EQ(z->Ms, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(z->ZMin, 100);
    EXPECT_EQ(z->ZMax, 102);
    auto *mp = dynamic_cast<tEsriMultiPointZ *>(shp.GetShapes(4));
    ASSERT_TRUE(mp);
    ASSERT_EQ(mp->NumPoints, 2);
    EXPECT_EQ(mp->Points[1].X, 3);
    EXPECT_EQ(mp->Points[1].Z, 8);
    EXPECT_EQ(mp->DejPocetBodu(0), 2);
    EXPECT_EQ(mp->DejBodCary(0, 1).Y, 4);
    EXPECT_EQ(mp->DejBodCary(0, 2).X, 0);  // beyond the points: the zero point
    // Lines of the file: 1 + 1 + 1 + 1 + 1.
    EXPECT_EQ(shp.DejPocetCar(), 5);
    EXPECT_EQ(shp.DejPocetBodu(2), 4);
    // The Z shapes hand out their points for an import, the others do not.
    EXPECT_TRUE(shp.ProImportPoskytujeBody());
    EXPECT_FALSE(shp.GetShapes(2)->ProImportPoskytujeBody());
}

TEST(EsriCteni, CastiARozsahCar) {
    std::vector<tXY> body;
    for (int i = 0; i < 12; ++i) body.push_back({double(i), double(-i)});
    QByteArray d = Hlavicka(3);
    d += Zaznam(1, Casti(3, {0, 5, 9}, body));
    d += Zaznam(2, Casti(3, {0}, {{50, 50}, {60, 60}}));
    tEsriShp shp;
    Nacti(shp, d);
    auto *t = shp.GetShapes(0);
    EXPECT_EQ(t->DejPocetCar(), 3);
    EXPECT_EQ(t->DejPocetBodu(0), 5);
    EXPECT_EQ(t->DejPocetBodu(1), 4);
    EXPECT_EQ(t->DejPocetBodu(2), 3);
    EXPECT_EQ(t->DejPocetBodu(3), 0);
    EXPECT_EQ(t->DejBodCary(1, 0).X, 5);
    EXPECT_EQ(t->DejBodCary(2, 2).X, 11);
    EXPECT_EQ(t->DejBodCary(-1, 0).X, 0);
    // Global line 1 is the second part of the first shape; line 3 the second shape.
    int32_t prvni = -1;
    EXPECT_EQ(shp.NajdiTvarCary(1, prvni), 0);
    EXPECT_EQ(prvni, 0);
    EXPECT_EQ(shp.DejPocetBodu(1), 4);
    EXPECT_EQ(shp.NajdiTvarCary(3, prvni), 1);
    EXPECT_EQ(prvni, 3);
    const tBodCary b = shp.DejBodCary(0, 0, 0, 0, 1, 2);
    EXPECT_EQ(b.v.xx, 7);
    EXPECT_EQ(b.v.yy, -7);
    // No shape holds line 4: no points, flags 2048, the zero point.
    EXPECT_EQ(shp.DejPocetBodu(4), 0);
    EXPECT_EQ(shp.DejTypCary(4), 2048);
    EXPECT_EQ(shp.DejBodCary(0, 0, 0, 0, 4, 0), tBodCary{});
    EXPECT_EQ(shp.DejBodCary(0, 0, 0, 0, -1, 0), tBodCary{});
}

TEST(EsriCteni, ZaznamyBezTvaruSePocitaji) {
    QByteArray d = Hlavicka(1);
    d += Zaznam(1, Bod(1, 1));
    d += Zaznam(2, Null());
    QByteArray jiny;  // a MultiPoint (8), a type the program does not draw
    Le32(jiny, 8);
    jiny.append(36, '\0');
    d += Zaznam(3, jiny);
    d += Zaznam(4, Bod(2, 2));
    tEsriShp shp;
    Nacti(shp, d);
    ASSERT_EQ(shp.Count(), 2);
    EXPECT_EQ(shp.GetShapes(0)->fPoradiVSouboru, 0);
    EXPECT_EQ(shp.GetShapes(1)->fPoradiVSouboru, 3);
}

TEST(EsriCteni, TypSouboruZHlavicky) {
    struct Pripad {
        const char *nazev;
        int32_t typHlavicky;
        std::vector<QByteArray> zaznamy;
        int pocet;
    };
    const Pripad pripady[] = {
        {"a file ending in a null record keeps its type", 1, {Bod(1, 1), Null()}, 1},
        {"only null records", 0, {Null(), Null()}, 0},
        {"no records", 5, {}, 0},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        QByteArray d = Hlavicka(p.typHlavicky);
        int n = 1;
        for (const auto &z : p.zaznamy) d += Zaznam(n++, z);
        tEsriShp shp;
        Nacti(shp, d);
        EXPECT_EQ(shp.ShapeType, p.typHlavicky);
        EXPECT_EQ(shp.Count(), p.pocet);
    }
    tEsriShp prazdny;
    Nacti(prazdny, Hlavicka(0) + Zaznam(1, Null()));
    EXPECT_EQ(EsriTypTvaruText(prazdny.ShapeType), QStringLiteral("nic - Null Shape (0)"));
}

TEST(EsriCteni, ExtremyJakJsouUlozene) {
    // The header disagrees with the only point: the header wins.
    tEsriShp shp;
    Nacti(shp, Hlavicka(1, {-1, -2, 3, 4, 5, 6, 7, 8}) + Zaznam(1, Bod(100, 100)));
    EXPECT_TRUE(shp.ExtremyVyplneny);
    EXPECT_EQ(shp.XMin, -1);
    EXPECT_EQ(shp.YMin, -2);
    EXPECT_EQ(shp.XMax, 3);
    EXPECT_EQ(shp.YMax, 4);
    EXPECT_EQ(shp.ZMin, 5);
    EXPECT_EQ(shp.ZMax, 6);
    EXPECT_EQ(shp.MMin, 7);
    EXPECT_EQ(shp.MMax, 8);
}

TEST(EsriCteni, NejvyseMaximumCar) {
    std::vector<int32_t> casti(40000);
    std::vector<tXY> body(40000);
    for (int i = 0; i < 40000; ++i) casti[size_t(i)] = i, body[size_t(i)] = {double(i), 0};
    tEsriShp shp;
    Nacti(shp, Hlavicka(3) + Zaznam(1, Casti(3, casti, body)));
    EXPECT_EQ(shp.GetShapes(0)->DejPocetCar(), 32752);
    EXPECT_EQ(shp.DejPocetCar(), 32752);
}

TEST(EsriCteni, TypyTvaruTextem) {
    const std::pair<int32_t, const char *> pripady[] = {
        {0, "nic - Null Shape (0)"},
        {1, "bod - Point (1)"},
        {3, "čára - PolyLine (3)"},
        {5, "polygon - Polygon (5)"},
        {13, "čára s výškou a daty - PolyLineZ (13)"},
        {18, "body s výškou a daty - MultiPointZ (18)"},
        {8, "neznámý typ - Unknown (8)"},
        {-7, "neznámý typ - Unknown (-7)"},
    };
    for (const auto &[typ, text] : pripady) EXPECT_EQ(EsriTypTvaruText(typ), QString::fromUtf8(text));
}

TEST(EsriCteni, PoskozenaData) {
    const QString konec = EsriChybaKonecSouboru();
    const QByteArray dva = Hlavicka(1) + Zaznam(1, Bod(1, 1)) + Zaznam(2, Bod(2, 2));
    struct Pripad {
        const char *nazev;
        QByteArray data;
        bool chyba;       // a message is expected
        bool konecSouboru;  // ... and it is the end-of-file one
        int tvaru;        // shapes kept
    };
    const std::vector<Pripad> pripady = {
        {"a point cut inside its coordinates", dva + Zaznam(3, Bod(3, 3)).left(8 + 10), true, true, 2},
        {"a polyline cut inside its points", dva + Zaznam(3, Casti(3, {0}, {{0, 0}, {1, 1}})).chopped(8), true, true, 2},
        {"a polyline cut in its fixed block", dva + Zaznam(3, Casti(3, {0}, {{0, 0}, {1, 1}})).left(30), true, true, 2},
        {"a header cut short", Hlavicka(1).left(60), true, true, 0},
        {"a point count far beyond the record",
         dva + Zaznam(3, Casti(3, {0}, {{0, 0}, {1, 1}}, {0, 0, 0, 0}, 1, 0x7FFFFFFF)), true, false, 2},
        {"a negative part count", dva + Zaznam(3, Casti(3, {}, {{0, 0}}, {0, 0, 0, 0}, -5, 1)), true, false, 2},
        {"a multipoint count beyond the record",
         [&] {
             QByteArray m;
             Le32(m, 18);
             m.append(32, '\0');
             Le32(m, 100000000);
             return dva + Zaznam(3, m);
         }(),
         true, false, 2},
        // A content length claiming far more than the file holds, with counts that fit that
        // claim: the arrays are never sized from the counts, the record is simply cut.
        {"a polyline whose record claims gigabytes",
         dva + Zaznam(3, Casti(3, {0}, {{0, 0}, {1, 1}}, {0, 0, 0, 0}, 1, 200000000), 0x7FFFFFFF), true, true, 2},
        {"a multipoint whose record claims gigabytes",
         [&] {
             QByteArray m;
             Le32(m, 18);
             m.append(32, '\0');
             Le32(m, 200000000);
             return dva + Zaznam(3, m, 0x7FFFFFFF);
         }(),
         true, true, 2},
        {"a negative content length", dva + Zaznam(3, Bod(3, 3), -4) + Zaznam(4, Bod(4, 4)), true, false, 2},
        {"a record header cut short ends quietly", dva + QByteArray("\0\0\0\3\0", 5), false, false, 2},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tEsriShp shp;
        const QString zprava = Chyba(shp, p.data);
        EXPECT_EQ(!zprava.isEmpty(), p.chyba) << zprava.toStdString();
        if (p.konecSouboru) EXPECT_EQ(zprava, konec);
        EXPECT_EQ(shp.Count(), p.tvaru);
    }
}

TEST(EsriCteni, ZacatkyCastiMimoBody) {
    // Starts beyond the points and out of order must not index points that are not there.
    tEsriShp shp;
    Nacti(shp, Hlavicka(3) + Zaznam(1, Casti(3, {7, 100, 1, -3}, {{0, 0}, {1, 1}, {2, 2}})));
    auto *t = shp.GetShapes(0);
    int soucet = 0;
    for (int c = 0; c < t->DejPocetCar(); ++c) {
        const int n = t->DejPocetBodu(c);
        EXPECT_GE(n, 0);
        soucet += n;
        for (int i = 0; i < n; ++i) t->DejBodCary(c, i);
    }
    EXPECT_EQ(soucet, 3);
    EXPECT_EQ(t->DejPocetBodu(0), 3);  // part 0 starts at 0 whatever the file says
}

TEST(EsriCteni, CaraZBezMBloku) {
    // A PolyLineZ without the M block (common in files of other programs) reads its Z values.
    tEsriShp shp;
    Nacti(shp, Hlavicka(13) + Zaznam(1, Casti(13, {0}, {{0, 0}, {1, 1}}) + ZBloky({3, 4}, false)) +
                   Zaznam(2, Casti(13, {0}, {{5, 5}, {6, 6}}) + ZBloky({7, 8}, false)));
    ASSERT_EQ(shp.Count(), 2);
    auto *z = dynamic_cast<tEsriPolylineZ *>(shp.GetShapes(1));
    ASSERT_TRUE(z);
    EXPECT_EQ(z->Zs, (std::vector<double>{7, 8}));
    EXPECT_EQ(z->Ms, (std::vector<double>{0, 0}));
}

TEST(EsriCteni, SouborZDisku) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("body.shp"));
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Hlavicka(1) + Zaznam(1, Bod(1, 2)) + Zaznam(2, Bod(3, 4)));
    f.close();
    tEsriShp shp;
    shp.NactiZeSouboru(cesta);
    EXPECT_EQ(shp.Count(), 2);
    EXPECT_EQ(shp.NactenoZeSouboru(), cesta);
    tEsriShp chybi;
    EXPECT_THROW(chybi.NactiZeSouboru(dir.filePath(QStringLiteral("neni.shp"))), ExHortana);
}

// The shapes of a read file keep their arrays in blocks shared by the whole file: changing one
// shape (a read set extended before it is written) must not touch its neighbours, and the
// writer must write the read shapes as they are.
TEST(EsriCteni, CteneTvarySdilejiBlokyBezvadne) {
    const QByteArray d = Hlavicka(13) + Zaznam(1, Casti(13, {0}, {{0, 0}, {1, 1}}) + ZBloky({3, 4}, true, {5, 6})) +
                         Zaznam(2, Casti(13, {0, 1}, {{7, 7}, {8, 8}, {9, 9}}) + ZBloky({10, 11, 12}, false));
    tEsriShp shp;
    Nacti(shp, d);
    ASSERT_EQ(shp.Count(), 2);
    auto *a = dynamic_cast<tEsriPolylineZ *>(shp.GetShapes(0));
    auto *b = dynamic_cast<tEsriPolylineZ *>(shp.GetShapes(1));
    ASSERT_TRUE(a && b);
    a->PridejBody({{20, 21, 22, 23}, {24, 25, 26, 27}});
    EXPECT_EQ(a->NumParts, 2);
    EXPECT_EQ(a->PartsStart, (std::vector<int32_t>{0, 2}));
    ASSERT_EQ(a->Points.size(), 4u);
    EXPECT_EQ(a->Points[2].X, 20);
    EXPECT_EQ(a->Zs, (std::vector<double>{3, 4, 22, 26}));
    EXPECT_EQ(a->Ms, (std::vector<double>{5, 6, 23, 27}));
    // The neighbour's part starts, points and heights are untouched.
    EXPECT_EQ(b->PartsStart, (std::vector<int32_t>{0, 1}));
    ASSERT_EQ(b->Points.size(), 3u);
    EXPECT_EQ(b->Points[0].X, 7);
    EXPECT_EQ(b->Points[2].Y, 9);
    EXPECT_EQ(b->Zs, (std::vector<double>{10, 11, 12}));
    EXPECT_EQ(b->Ms, (std::vector<double>{0, 0, 0}));

    // Written and read again: the same shapes.
    TMemoryStream m, x;
    shp.Put(m, x, nullptr);
    tEsriShp zpet;
    Nacti(zpet, m.Data());
    ASSERT_EQ(zpet.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto *p = dynamic_cast<tEsriPolylineZ *>(shp.GetShapes(i));
        const auto *q = dynamic_cast<tEsriPolylineZ *>(zpet.GetShapes(i));
        ASSERT_TRUE(q);
        EXPECT_EQ(q->PartsStart, p->PartsStart);
        EXPECT_EQ(q->Zs, p->Zs);
        EXPECT_EQ(q->Ms, p->Ms);
        ASSERT_EQ(q->Points.size(), p->Points.size());
        for (size_t k = 0; k < p->Points.size(); ++k) {
            EXPECT_EQ(q->Points[k].X, p->Points[k].X);
            EXPECT_EQ(q->Points[k].Y, p->Points[k].Y);
        }
    }
}

// A stream that keeps no memory of its own (a file stream) reads as the memory does, damage
// included; and a shapefile read again holds the second file's shapes only.
TEST(EsriCteni, ProudBezPametiAOpakovaneCteni) {
    const QByteArray cely = Hlavicka(3) + Zaznam(1, Casti(3, {0}, {{1, 2}, {3, 4}})) +
                            Zaznam(2, Casti(3, {0}, {{5, 6}, {7, 8}, {9, 10}}));
    const QByteArray uriznuty = cely + Zaznam(3, Casti(3, {0}, {{0, 0}, {1, 1}})).chopped(8);
    QTemporaryDir dir;
    struct Pripad {
        const char *nazev;
        QByteArray data;
        bool chyba;
    };
    const Pripad pripady[] = {{"a whole file", cely, false}, {"a file cut inside its third record", uriznuty, true}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QString cesta = dir.filePath(QStringLiteral("proud.shp"));
        {
            QFile f(cesta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(p.data);
        }
        tEsriShp zPameti, zProudu;
        const QString chybaPameti = Chyba(zPameti, p.data);
        QString chybaProudu;
        try {
            TFileStream s(cesta, tFileMode::fmOpenRead);
            zProudu.Get(s);
        } catch (const ExHortana &e) {
            chybaProudu = e.Zprava();
        }
        EXPECT_EQ(!chybaProudu.isEmpty(), p.chyba);
        EXPECT_EQ(chybaProudu, chybaPameti);
        ASSERT_EQ(zProudu.Count(), 2);
        ASSERT_EQ(zProudu.DejPocetCar(), zPameti.DejPocetCar());
        for (int32_t c = 0; c < zPameti.DejPocetCar(); ++c)
            for (int32_t i = 0; i < zPameti.DejPocetBodu(c); ++i)
                EXPECT_EQ(zProudu.DejBodCary(0, 0, 0, 0, c, i), zPameti.DejBodCary(0, 0, 0, 0, c, i));
        EXPECT_EQ(zProudu.DejBodCary(0, 0, 0, 0, 1, 2).v.xx, 9);
    }

    // Read again over shapes of an earlier file and an added one: only the new file's stay.
    tEsriShp shp;
    Nacti(shp, cely);
    auto pridany = std::make_unique<tEsriPoint>();
    pridany->CoordX = 50;
    shp.Pridej(std::move(pridany), false);
    ASSERT_EQ(shp.Count(), 3);
    Nacti(shp, Hlavicka(1) + Zaznam(1, Bod(-1, -2)));
    ASSERT_EQ(shp.Count(), 1);
    EXPECT_EQ(shp.DejPocetCar(), 1);
    EXPECT_EQ(shp.DejBodCary(0, 0, 0, 0, 0, 0).v.yy, -2);
}

// The arrays of a shape: a view into a file's block turns into the shape's own array at the
// first change, whatever the change, and never writes into the block.
TEST(EsriCteni, PoleTvaruPohledAVlastni) {
    const std::vector<double> blok = {1, 2, 3, 4};
    struct Pripad {
        const char *nazev;
        void (*zmena)(tEsriPole<double> &);
        std::vector<double> ocekavane;
    };
    const Pripad pripady[] = {
        {"push_back", [](tEsriPole<double> &p) { p.push_back(9); }, {1, 2, 3, 4, 9}},
        {"push_back of its own item", [](tEsriPole<double> &p) { p.push_back(p[1]); }, {1, 2, 3, 4, 2}},
        {"insert in the middle",
         [](tEsriPole<double> &p) {
             const std::vector<double> v = {7, 8};
             p.insert(p.begin() + 1, v.begin(), v.end());
         },
         {1, 7, 8, 2, 3, 4}},
        {"resize smaller", [](tEsriPole<double> &p) { p.resize(2); }, {1, 2}},
        {"resize larger", [](tEsriPole<double> &p) { p.resize(6, 5.0); }, {1, 2, 3, 4, 5, 5}},
        {"assign", [](tEsriPole<double> &p) { p.assign(3, 0.5); }, {0.5, 0.5, 0.5}},
        {"clear", [](tEsriPole<double> &p) { p.clear(); }, {}},
        {"copy", [](tEsriPole<double> &p) { p = tEsriPole<double>(p); }, {1, 2, 3, 4}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tEsriPole<double> pole;
        pole.NastavPohled(blok.data(), blok.size());
        ASSERT_TRUE(pole.JePohled());
        p.zmena(pole);
        EXPECT_EQ(pole, p.ocekavane);
        EXPECT_FALSE(pole.JePohled());
        EXPECT_NE(pole.data(), blok.data());
        EXPECT_EQ(blok, (std::vector<double>{1, 2, 3, 4}));
        // Growing further after the change keeps the items.
        pole.push_back(-1);
        std::vector<double> dal = p.ocekavane;
        dal.push_back(-1);
        EXPECT_EQ(pole, dal);
    }
}

TEST(EsriCteni, TypyKtereSeNezobrazujiSeHlasi) {
    // Records of a type the underlay does not draw make no shape, as before, but the reader
    // names each such type with its record count, the header's type first.
    const auto obsah = [](int32_t typ) {
        QByteArray b;  // the type and a box, as every such record starts; its rest is never read
        Le32(b, typ);
        b.append(36, '\0');
        return b;
    };
    struct Pripad {
        const char *nazev;
        int32_t typHlavicky;
        std::vector<QByteArray> zaznamy;
        int tvaru;
        std::vector<std::pair<int32_t, int32_t>> nezobrazene;
        const char *vZprave;
    };
    const Pripad pripady[] = {
        {"MultiPoint", 8, {obsah(8), obsah(8)}, 0, {{8, 2}}, "MultiPoint (8), záznamů: 2"},
        {"PointZ", 11, {obsah(11)}, 0, {{11, 1}}, "PointZ (11), záznamů: 1"},
        {"PolygonZ", 15, {Casti(15, {0}, {{0, 0}, {1, 0}, {0, 1}, {0, 0}}), obsah(15), obsah(15)}, 0, {{15, 3}},
         "PolygonZ (15), záznamů: 3"},
        {"PolyLineM", 23, {obsah(23)}, 0, {{23, 1}}, "PolyLineM (23), záznamů: 1"},
        {"MultiPatch without records", 31, {}, 0, {{31, 0}}, "MultiPatch (31). Tyto"},
        {"points with one PolygonM among them", 1, {Bod(1, 1), obsah(25), Bod(2, 2)}, 2, {{25, 1}},
         "PolygonM (25), záznamů: 1"},
        {"a header of PointM over records of MultiPointM", 21, {obsah(28)}, 0, {{21, 0}, {28, 1}},
         "PointM (21); MultiPointM (28), záznamů: 1"},
        {"drawn types and null records only", 3, {Casti(3, {0}, {{0, 0}, {1, 1}}), Null()}, 1, {}, nullptr},
        // A header type nobody knows over records that are drawn: nothing is hidden, nothing is said.
        {"an unknown header type over points", 65025, {Bod(1, 1), Bod(2, 2), Bod(3, 3)}, 3, {}, nullptr},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        QByteArray d = Hlavicka(p.typHlavicky);
        int n = 1;
        for (const auto &z : p.zaznamy) d += Zaznam(n++, z);
        tEsriShp shp;
        EXPECT_EQ(Chyba(shp, d), QString()) << "not a damaged file";
        EXPECT_EQ(shp.ShapeType, p.typHlavicky);
        EXPECT_EQ(shp.Count(), p.tvaru);
        EXPECT_EQ(shp.NezobrazeneTypy(), p.nezobrazene);
        const QString zprava = shp.ZpravaONezobrazenychTypech(QStringLiteral("parcely.shp"));
        if (!p.vZprave) {
            EXPECT_TRUE(zprava.isEmpty()) << zprava.toStdString();
            continue;
        }
        EXPECT_TRUE(zprava.startsWith(QStringLiteral("Soubor ESRI \"parcely.shp\" obsahuje tvary typu, který program "
                                                     "nezobrazuje: ")))
            << zprava.toStdString();
        EXPECT_TRUE(zprava.contains(QString::fromUtf8(p.vZprave))) << zprava.toStdString();
        EXPECT_TRUE(zprava.endsWith(QStringLiteral(" Tyto tvary se v podkladu neukážou.")));
    }
    // A second read forgets the first file's types.
    tEsriShp shp;
    Nacti(shp, Hlavicka(8) + Zaznam(1, obsah(8)));
    Nacti(shp, Hlavicka(1) + Zaznam(1, Bod(1, 1)));
    EXPECT_TRUE(shp.NezobrazeneTypy().empty());
}

TEST(EsriCteni, NesmyslnaDelkaZaznamuJePoskozeni) {
    // A record whose content length reaches past the end of the file, and past the length the
    // header gives, is damage: the reading ends with a message instead of quietly after it.
    // A record that reaches past the end of a file shorter than its header says is a cut
    // file, which the header's length already tells.
    const auto obsah8 = [] {
        QByteArray b;
        Le32(b, 8);
        b.append(36, '\0');
        return b;
    }();
    const QByteArray dalsi = Zaznam(2, Bod(2, 2));
    struct Pripad {
        const char *nazev;
        QByteArray data;
        int tvaru;
        const char *zprava;  // the start of the message; nullptr: none
        bool neuplny;        // the header's length tells a cut file
    };
    const int32_t cely = (100 + 28 + 28) / 2;
    const Pripad pripady[] = {
        {"a first point claiming 0x7FFFFFFF words", Hlavicka(1, {}, cely) + Zaznam(1, Bod(1, 1), 0x7FFFFFFF) + dalsi, 1,
         "Záznam č. 1 souboru ESRI je poškozený: udává délku 4294967294 B, do konce souboru zbývá jen 48 B.", false},
        {"a first MultiPoint claiming 0x7FFFFFFF words", Hlavicka(8, {}, cely) + Zaznam(1, obsah8, 0x7FFFFFFF) + dalsi, 0,
         "Záznam č. 1 souboru ESRI je poškozený: udává délku 4294967294 B", false},
        {"the header's own length left at the header", Hlavicka(1) + Zaznam(1, Bod(1, 1), 0x7FFFFFFF) + dalsi, 1,
         "Záznam č. 1 souboru ESRI je poškozený", false},
        {"a second record a few bytes too long", Hlavicka(1, {}, cely) + Zaznam(1, Bod(1, 1)) + Zaznam(2, Bod(2, 2), 14), 2,
         "Záznam č. 2 souboru ESRI je poškozený: udává délku 28 B, do konce souboru zbývá jen 20 B.", false},
        {"the last record of a cut file", Hlavicka(1, {}, cely + 4) + Zaznam(1, Bod(1, 1)) + Zaznam(2, Bod(2, 2), 14), 2,
         nullptr, true},
        {"a whole file", Hlavicka(1, {}, cely) + Zaznam(1, Bod(1, 1)) + dalsi, 2, nullptr, false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tEsriShp shp;
        const QString zprava = Chyba(shp, p.data);
        if (p.zprava)
            EXPECT_TRUE(zprava.startsWith(QString::fromUtf8(p.zprava))) << zprava.toStdString();
        else
            EXPECT_EQ(zprava, QString());
        EXPECT_EQ(shp.Count(), p.tvaru);
        EXPECT_EQ(!shp.Neuplnost().isEmpty(), p.neuplny) << shp.Neuplnost().toStdString();
    }
}
