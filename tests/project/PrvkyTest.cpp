#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

#include "TestovaciPrvky.h"
#include "common/Fixtures.h"
#include "common/ZaznamDialogu.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"

namespace {

struct tSeznamy : ::testing::Test {
    ~tSeznamy() override {
        for (tPrvky *l : {&plain, static_cast<tPrvky *>(&opt)}) l->FreeObjectsAndClear();
    }
    tTestBod *Bod(tPrvky &l, int32_t id, double x = 0, double y = 0, int16_t vrstva = 0) {
        auto *b = new tTestBod(&projekt);
        b->SetIdPrvku(id);
        b->X = x;
        b->Y = y;
        b->Vrstva = vrstva;
        l.Add(b);
        return b;
    }
    tRegistraceTestu registrace;
    tProjekt projekt;
    tPrvky plain{&projekt};
    tPrvkyOptimalizovane opt{&projekt};
};

// The element-list stream of points with the given ids (each record of the current form).
QByteArray StreamBodu(std::initializer_list<int32_t> ids) {
    TMemoryStream s;
    WriteValue<int32_t>(s, int32_t(ids.size()));
    for (int32_t id : ids) {
        WriteValue<int16_t>(s, kpKresleniUsecka);
        tTestBod b(nullptr);
        b.SetIdPrvku(id);
        b.Put(s);
    }
    return s.Data();
}

} // namespace

TEST_F(tSeznamy, StreamRoundTripsByteForByte) {
    Bod(opt, 3, 1, 2, 0);
    auto *l = new tTestLomenice(&projekt);
    l->SetIdPrvku(8);
    l->X = 10;
    const auto sq = Ctverec(2, true);
    l->VytvorCaru(4, sq.data(), 0xF00B);
    const tVrchol krivka[] = {{0, 0, 0}, {1, 1, 1}, {2, 0, 0}};
    l->VytvorCaru(3, krivka, 0xF003);
    opt.Add(l);
    opt.Insert(1, nullptr);  // an empty entry is written as code 0
    TMemoryStream s;
    opt.Put(s);
    const QByteArray prvni = s.Data();
    EXPECT_EQ(prvni.left(4), Hex("03 00 00 00"));

    s.SetPosition(0);
    tPrvkyOptimalizovane r(&projekt);
    r.Get(s);
    EXPECT_EQ(s.Remaining(), 0);
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r.NajdiPrvek(8)->DejPocetCar(), 2);
    EXPECT_EQ(r[1]->Rodic(), &r);
    TMemoryStream s2;
    r.Put(s2);
    // The empty entry is gone; the rest is the same bytes.
    QByteArray bezPrazdneho = Hex("02 00 00 00") + prvni.mid(4);
    const int prazdny = 4 + 2 + 6 + 24 + 13 + 16 + 4;
    bezPrazdneho.remove(prazdny, 2);
    EXPECT_EQ(s2.Data(), bezPrazdneho);

    tPrvky kopie(&projekt);
    kopie.Assign(&r);
    TMemoryStream s3;
    kopie.Put(s3);
    EXPECT_EQ(s3.Data(), s2.Data());
    kopie.FreeObjectsAndClear();
    // A copy made while an older file is being read is still read in the current form, and
    // the older version holds again afterwards.
    {
        tVerzeCteni v(600, 3);
        kopie.Assign(&r);
        EXPECT_EQ(ReadVersion(), 6003);
    }
    TMemoryStream s4;
    kopie.Put(s4);
    EXPECT_EQ(s4.Data(), s2.Data());
    kopie.FreeObjectsAndClear();
    r.FreeObjectsAndClear();
}

TEST_F(tSeznamy, ProtectedElementsStayOffTheClipboard) {
    auto *o = new tTestObjekt(&projekt);
    o->kod = kpKresleniUsecka;
    o->chraneny = true;
    plain.Add(o);
    Bod(plain, 4);
    TMemoryStream s;
    plain.Put(s, false);
    EXPECT_EQ(s.Data(), StreamBodu({4}));
    TMemoryStream v;
    plain.Put(v, true);
    EXPECT_EQ(v.Data().left(4), Hex("02 00 00 00"));
}

TEST_F(tSeznamy, ReadingHandBuiltStreams) {
    // Three entries, the middle one empty.
    {
        QByteArray b = StreamBodu({1, 2});
        b[0] = 3;
        b.insert(4 + 2 + 63, Hex("00 00"));
        TMemoryStream s(b);
        plain.Get(s);
        EXPECT_EQ(plain.Count(), 2);
        EXPECT_EQ(s.Remaining(), 0);
        plain.FreeObjectsAndClear();
    }
    // Stored ids 0, 5, 0 give 6, 5, 7.
    {
        TMemoryStream s(StreamBodu({0, 5, 0}));
        opt.Get(s);
        ASSERT_EQ(opt.Count(), 3);
        EXPECT_EQ(opt[0]->IdPrvku(), 6);
        EXPECT_EQ(opt[1]->IdPrvku(), 5);
        EXPECT_EQ(opt[2]->IdPrvku(), 7);
        EXPECT_EQ(opt.NajdiPrvek(7), opt[2]);
        EXPECT_EQ(opt.NajdiPrvek(kPrvniDocasneId), nullptr);
        EXPECT_EQ(opt.DejVolneIdPrvku(), 8);
        opt.FreeObjectsAndClear();
    }
    // Two elements with id 4: the optimised list keeps the first, the plain one the last.
    {
        TMemoryStream s(StreamBodu({4, 4}));
        tPrvkyOptimalizovane o(&projekt);
        o.Get(s);
        EXPECT_EQ(o[0]->IdPrvku(), 4);
        EXPECT_EQ(o[1]->IdPrvku(), 5);
        EXPECT_EQ(o.NajdiPrvek(5), o[1]);
        EXPECT_EQ(o.NajdiPrvek(4), o[0]);
        o.FreeObjectsAndClear();
        s.SetPosition(0);
        tPrvky p(&projekt);
        p.Get(s);
        EXPECT_EQ(p[0]->IdPrvku(), 5);
        EXPECT_EQ(p[1]->IdPrvku(), 4);
        p.FreeObjectsAndClear();
    }
}

TEST_F(tSeznamy, IdsAtTheTopOfTheRangeGetTheLowestFreeId) {
    // Two elements sharing the highest id there is: counting on would overflow.
    for (tPrvky *l : {&plain, static_cast<tPrvky *>(&opt)}) {
        TMemoryStream s(StreamBodu({2147483647, 1, 2147483647, 3}));
        l->Get(s);
        ASSERT_EQ(l->Count(), 4);
        std::vector<int32_t> ids;
        for (int i = 0; i < l->Count(); ++i) ids.push_back((*l)[i]->IdPrvku());
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 2147483647}));
        EXPECT_EQ(l->DejVolneIdPrvku(), 4);
        l->FreeObjectsAndClear();
    }
}

TEST_F(tSeznamy, UnknownCodesAndDamagedStreamsStopTheRead) {
    struct {
        const char *popis;
        QByteArray bajty;
        QString zprava;
    } pripady[] = {
        {"unknown code after one element", StreamBodu({1}).replace(0, 1, Hex("02")) + Hex("3F 00 01 02 03"),
         QStringLiteral("Neznámý prvek (kód: 63)")},
        // A negative code names itself as the unsigned number the file holds.
        {"unknown negative code after one element", StreamBodu({1}).replace(0, 1, Hex("02")) + Hex("FF FF 01 02"),
         QStringLiteral("Neznámý prvek (kód: 65535)")},
        {"count beyond the data", Hex("10 27 00 00 00 00"), QString()},
        {"record cut short", StreamBodu({1, 2}).left(4 + 2 + 63 + 2 + 20), QString()},
        {"vertex count beyond the data", QByteArray(), QString()},
    };
    // A polyline whose vertex count promises more than is left.
    {
        TMemoryStream s;
        WriteValue<int32_t>(s, 1);
        WriteValue<int16_t>(s, kpKresleniKrivka);
        tTestLomenice l(nullptr);
        l.SetIdPrvku(1);
        const auto sq = Ctverec(1, true);
        l.VytvorCaru(4, sq.data(), 0xF00B);
        l.Put(s);
        QByteArray b = s.Data();
        b.resize(b.size() - 17);
        pripady[3].bajty = b;
    }
    for (auto &p : pripady) {
        TMemoryStream s(p.bajty);
        tPrvkyOptimalizovane l(&projekt);
        try {
            l.Get(s);
            ADD_FAILURE() << p.popis;
        } catch (const ExHortana &e) {
            if (!p.zprava.isEmpty()) EXPECT_EQ(e.Zprava(), p.zprava) << p.popis;
        }
        if (QByteArray(p.popis).startsWith("unknown")) {
            EXPECT_EQ(l.Count(), 1);  // what was read stays
        }
        l.FreeObjectsAndClear();
    }
}

TEST_F(tSeznamy, OlderElementListsAtTheirGates) {
    // Version 600.3: the base record has its extra byte, the line style its palette form,
    // heights up to NadTerenem, no opacity.
    tVerzeCteni v(600, 3);
    TMemoryStream s;
    WriteValue<int32_t>(s, 1);
    WriteValue<int16_t>(s, kpKresleniUsecka);
    WriteValue<int32_t>(s, 12);
    WriteValue<int16_t>(s, 1);
    WriteValue<uint8_t>(s, 0);
    for (double d : {3.0, 4.0, 0.0}) WriteValue<double>(s, d);
    WriteValue<uint8_t>(s, 2);
    WriteValue<uint32_t>(s, 0xFF00FF00u);  // colour as Int32 from 5089 on; no line kind
    WriteValue<double>(s, 1.0);
    WriteValue<double>(s, 2.0);
    s.SetPosition(0);
    plain.Get(s);
    EXPECT_EQ(s.Remaining(), 0);
    ASSERT_EQ(plain.Count(), 1);
    auto *b = static_cast<tTestBod *>(plain[0]);
    EXPECT_EQ(b->IdPrvku(), 12);
    EXPECT_EQ(b->X, 3.0);
    EXPECT_EQ(b->CaraBgra.BarvaBgra, 0xFF00FF00u);
    EXPECT_EQ(b->CaraBgra.TypCary, kTypCaryDlePrvku);
    EXPECT_EQ(b->NadTerenem, 2.0);
    EXPECT_EQ(b->Kryti, 1.0f);
}

TEST_F(tSeznamy, ListOperations) {
    Bod(plain, 1);
    Bod(plain, 2);
    auto *mapa1 = new tTestBod(&projekt);
    mapa1->kod = kpPripojenaMapa;
    auto *mapa2 = new tTestBod(&projekt);
    mapa2->kod = kpPripojenaMapa;
    auto *mapa3 = new tTestBod(&projekt);
    mapa3->kod = kpPripojenaMapa;
    EXPECT_EQ(plain.Add(mapa1), 0);
    EXPECT_EQ(plain.Add(mapa2), 1);
    EXPECT_EQ(plain.Add(mapa3), 2);  // before all other elements
    EXPECT_EQ(plain.Add(nullptr), -1);

    const auto poradi = [&] {
        std::vector<tObjektHT *> v;
        for (int i = 0; i < plain.Count(); ++i) v.push_back(plain[i]);
        return v;
    };
    const auto pred = poradi();
    plain.Move(3, 3);
    plain.Move(-1, 2);
    plain.Move(2, 5);
    EXPECT_EQ(poradi(), pred);
    plain.Move(4, 0);
    EXPECT_EQ(plain[0], pred[4]);
    EXPECT_THROW(plain.GetItem(5), ExHortana);

    tPrvky prazdny(&projekt);
    EXPECT_EQ(prazdny.DejCisloSpolecneVrstvy(), -1);
    EXPECT_EQ(plain.DejCisloSpolecneVrstvy(), 0);
    plain[1]->Vrstva = 2;
    EXPECT_EQ(plain.DejCisloSpolecneVrstvy(), -1);
    EXPECT_EQ(plain.PocetPrvkuVeVrstve(2), 1);
    tVrstvyPocetPrvku pocty;
    plain.SpocitejPrvkyPodleVrstev(&pocty);
    EXPECT_EQ(pocty[0], 4);
    EXPECT_EQ(pocty[2], 1);
    tSeznamKategoriiPrvku kat;
    plain.DejSeznamKategoriiPrvku(&kat, &projekt, false, nullptr, false);
    EXPECT_EQ(kat[kpPripojenaMapa], 3);
    EXPECT_EQ(kat[kpKresleniUsecka], 2);
    EXPECT_EQ(tSeznamKategoriiPrvku().PrvniKategorie(), 65535);
}

namespace {
// A point that belongs to an irrigation section.
class tTestSekce : public tTestBod, public ISekceZavlah {
public:
    tTestSekce(tProjekt *p, QString sekce) : tTestBod(p), fSekce(std::move(sekce)) {}
    ISekceZavlah *JakoSekceZavlah() override { return this; }
    QString DejNazevSekce() const override { return fSekce; }
    QString fSekce;
};
} // namespace

TEST_F(tSeznamy, IrrigationSectionNamesOnceEach) {
    plain.Add(new tTestSekce(&projekt, QStringLiteral("Trávník")));
    Bod(plain, 2);
    plain.Add(new tTestSekce(&projekt, QStringLiteral("Záhony")));
    plain.Add(new tTestSekce(&projekt, QStringLiteral("Trávník")));
    // Differing in case only: the same section (its colour is found either way).
    plain.Add(new tTestSekce(&projekt, QStringLiteral("TRÁVNÍK")));
    plain.Add(new tTestSekce(&projekt, QStringLiteral("záhony")));
    QStringList sekce{QStringLiteral("Záhony")};
    plain.DejNazvySekciZavlah(sekce);
    EXPECT_EQ(sekce, (QStringList{QStringLiteral("Záhony"), QStringLiteral("Trávník")}));
}

TEST_F(tSeznamy, IndexOfOfTheOptimisedListIsAPositionInTheList) {
    // Drawing order and id order differ: the id index holds 10, 20, 30, the list 30, 10, 20.
    auto *c = Bod(opt, 30);
    auto *a = Bod(opt, 10);
    Bod(opt, 20);
    EXPECT_EQ(opt.IndexOf(a), 1);
    EXPECT_EQ(opt.IndexOf(c), 0);
    tTestBod cizi(&projekt);
    cizi.SetIdPrvku(20);  // same id, a different object: found by its id
    EXPECT_EQ(opt.IndexOf(&cizi), 2);
    cizi.SetIdPrvku(40);
    EXPECT_EQ(opt.IndexOf(&cizi), -1);
    EXPECT_EQ(opt.IndexOf(nullptr), -1);
    EXPECT_EQ(opt.Remove(nullptr), -1);
    EXPECT_EQ(opt.Remove(c), 0);
    EXPECT_EQ(opt.NajdiPrvek(30), nullptr);
    EXPECT_EQ(opt.IndexOf(c), -1);
    opt.Delete(opt.IndexOf(a));
    EXPECT_EQ(opt.NajdiPrvek(10), nullptr);
    EXPECT_EQ(opt.NajdiPrvek(20), opt[0]);
    // Replacing an entry in place replaces it in the id index too.
    auto *d = new tTestBod(&projekt);
    d->SetIdPrvku(50);
    tObjektHT *b = opt[0];
    opt.SetItem(0, d);
    EXPECT_EQ(opt.NajdiPrvek(20), nullptr);
    EXPECT_EQ(opt.NajdiPrvek(50), d);
    EXPECT_EQ(opt.IndexOf(d), 0);
    delete b;
    delete c;
    delete a;
    plain.Add(d);  // the remaining one is freed through the plain list
    opt.Clear();
}

TEST_F(tSeznamy, Searches) {
    Bod(plain, 1, 0, 0);
    auto *b = Bod(plain, 2, 1, 0);
    auto *c = Bod(plain, 3, 1, 0);  // at the same place as b
    Bod(plain, 4, 5, 5);
    double d = 0;
    int pozice = -1;
    ASSERT_TRUE(plain.NajdiNejblizsi(0, false, nullptr, d, pozice, &projekt, false, nullptr, 4, 1.1, 0));
    EXPECT_EQ(pozice, 1);
    EXPECT_NEAR(d, 0.01, 1e-12);
    // With the last found as the reference the search steps on to the next at that distance.
    ASSERT_TRUE(plain.NajdiNejblizsi(0, false, b, d, pozice, &projekt, false, nullptr, 4, 1.1, 0));
    EXPECT_EQ(pozice, 2);
    ASSERT_TRUE(plain.NajdiNejblizsi(0, false, c, d, pozice, &projekt, false, nullptr, 4, 1.1, 0));
    EXPECT_EQ(pozice, 0);
    EXPECT_FALSE(plain.NajdiNejblizsi(0, false, nullptr, d, pozice, &projekt, false, nullptr, 0.001, 3, 3));
    EXPECT_EQ(d, 0.01);

    ASSERT_TRUE(plain.NajdiNejblizsiWho(kpKresleniUsecka, 2, d, pozice, &projekt, 100, 0, 0));
    EXPECT_EQ(pozice, 2);

    tPrvky nalezene(&projekt);
    plain.NajdiPrvkyVOblasti(false, nullptr, &nalezene, false, &projekt, false, 2, -1, -1, 1);
    EXPECT_EQ(nalezene.Count(), 3);
    EXPECT_EQ(nalezene[0]->Rodic(), &plain);
    nalezene.Clear();

    auto *l = new tTestLomenice(&projekt);
    const tVrchol usecka[] = {{0, 10, 0}, {4, 10, 0}};
    l->VytvorCaru(2, usecka, 0xF003);
    plain.Add(l);
    int32_t bod = -1;
    int16_t cara = -1;
    double ctverec = 0;
    EXPECT_TRUE(plain.NAJDINEJBLIZSICARU(0, pozice, false, bod, cara, ctverec, 0.25, 2, 10.4));
    EXPECT_EQ(pozice, 4);
    EXPECT_EQ(cara, 0);
    EXPECT_EQ(bod, 0);
    EXPECT_NEAR(ctverec, 0.16, 1e-6);
    EXPECT_FALSE(plain.NAJDINEJBLIZSICARU(0, pozice, false, bod, cara, ctverec, 0.25, 2, 10.6));
    EXPECT_TRUE(plain.NAJDINEJBLIZSISUB(0, pozice, false, bod, cara, 1, 3.9, 10));
    EXPECT_EQ(pozice, 4);
    EXPECT_EQ(bod, 1);
}

TEST_F(tSeznamy, SortByLayersAndRepairPasses) {
    for (int i = 1; i < 3; ++i) projekt.Vrstvy.Add(std::make_unique<tVrstvaObj>());
    projekt.Vrstvy[0]->Poradi = 2;
    projekt.Vrstvy[1]->Poradi = 0;
    projekt.Vrstvy[2]->Poradi = 1;
    auto *a = Bod(plain, 1, 0, 0, 0);
    auto *b = Bod(plain, 2, 0, 0, 9);  // missing from the layer list
    auto *c = Bod(plain, 3, 0, 0, 1);
    auto *d = Bod(plain, 4, 0, 0, 2);
    auto *e = Bod(plain, 5, 0, 0, 1);
    plain.SeradPodleVrstev(projekt.Vrstvy, false);
    std::vector<tObjektHT *> ocekavane = {c, e, d, a, b};
    for (int i = 0; i < plain.Count(); ++i) EXPECT_EQ(plain[i], ocekavane[size_t(i)]) << i;

    double x, y;
    plain.NajdiStredPrvku(x, y);
    EXPECT_EQ(x, 0);
    tZaznamDialogu dialogy;
    plain.OdstranNeplatneRostliny();  // no plant missing: no question
    EXPECT_TRUE(dialogy.zaznamy.empty());
}

namespace {
// A polyline that draws its lines open, vertex to vertex, at the insertion point it is given.
class tKreslenaLomenice : public tTestLomenice {
public:
    using tTestLomenice::tTestLomenice;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override {
        if (!kde || !kde->UniCanvas) return;
        const double c = std::cos(Uhel + au), s = std::sin(Uhel + au);
        for (int16_t k = 0; k < DejPocetCar(); ++k) {
            const auto &v = Cara(k).Vrcholy;
            for (size_t i = 1; i < v.size(); ++i)
                kde->UniCanvas->Line(v[i - 1].xx * c - v[i - 1].yy * s + ax, v[i - 1].xx * s + v[i - 1].yy * c + ay,
                                     v[i].xx * c - v[i].yy * s + ax, v[i].xx * s + v[i].yy * c + ay);
        }
    }
};
} // namespace

TEST_F(tSeznamy, PartlyCoveredElementsAreFoundByTheirDrawing) {
    // A diagonal from (100,50) to (110,60): its box is the square between them.
    auto *l = new tKreslenaLomenice(&projekt);
    l->SetIdPrvku(1);
    l->X = 100;
    l->Y = 50;
    const tVrchol diagonala[] = {{0, 0, 0}, {10, 10, 0}};
    l->VytvorCaru(2, diagonala, 0xF003);
    plain.Add(l);
    struct Pripad {
        const char *nazev;
        bool castecne;
        double x1, y1, x2, y2;
        bool nalezen;
    } pripady[] = {
        {"box overlaps, line passes by", true, 107, 50, 110, 53, false},
        {"the same corner, corners given in reverse", true, 110, 53, 107, 50, false},
        {"line crosses the rectangle", true, 104, 50, 106, 60, true},
        {"line ends inside the rectangle", true, 109, 59, 115, 65, true},
        {"rectangle wholly inside the box, off the line", true, 101, 55, 104, 59, false},
        {"rectangle beside the box", true, 120, 50, 130, 60, false},
        {"box wholly inside the rectangle", false, 99, 49, 111, 61, true},
        {"box partly inside, whole cover asked", false, 104, 50, 106, 60, false},
    };
    for (const auto &p : pripady) {
        tPrvky nalezene(&projekt);
        plain.NajdiPrvkyVOblasti(false, nullptr, &nalezene, p.castecne, &projekt, false, p.x1, p.y1, p.x2, p.y2);
        ASSERT_EQ(nalezene.Count(), p.nalezen ? 1 : 0) << p.nazev;
        if (p.nalezen) EXPECT_EQ(nalezene[0], l) << p.nazev;
        nalezene.Clear();
    }
    // A rotated element is tested where it is drawn: turned by a right angle the diagonal runs
    // from (100,50) to (90,60), and the rectangle that the unrotated line crossed is empty.
    l->Uhel = M_PI / 2;
    tPrvky nalezene(&projekt);
    plain.NajdiPrvkyVOblasti(false, nullptr, &nalezene, true, &projekt, false, 94, 54, 96, 56);
    EXPECT_EQ(nalezene.Count(), 1);
    nalezene.Clear();
    plain.NajdiPrvkyVOblasti(false, nullptr, &nalezene, true, &projekt, false, 104, 54, 106, 56);
    EXPECT_EQ(nalezene.Count(), 0);
}

TEST_F(tSeznamy, PuttingManyInAtTheirPlacesIsInsertingOneAfterAnother) {
    // The one-pass insertion against Insert called in turn, on both kinds of list: equal
    // places, places beyond the end, negative places, and ids shared with elements already
    // in the list or among the new ones (the id index keeps the first).
    std::mt19937 nahoda(15);
    std::vector<std::unique_ptr<tTestBod>> vlastnene;
    const auto novy = [&](int32_t id) {
        vlastnene.push_back(std::make_unique<tTestBod>(&projekt));
        vlastnene.back()->SetIdPrvku(id);
        return vlastnene.back().get();
    };
    struct tPripad {
        int puvodne;
        std::vector<int> mista;
    };
    std::vector<tPripad> pripady = {
        {20, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}},
        {5, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {5, {3, 3, 4, 1, -1, 50, 50, -1, 0, 0, 7, 6}},
        {0, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    };
    for (int i = 0; i < 300; ++i) {
        tPripad c{int(nahoda() % 30), {}};
        const int k = 9 + int(nahoda() % 25);
        for (int j = 0; j < k; ++j) c.mista.push_back(int(nahoda() % uint32_t(c.puvodne + k + 6)) - 2);
        pripady.push_back(c);
    }
    for (size_t n = 0; n < pripady.size(); ++n) {
        const tPripad &c = pripady[n];
        SCOPED_TRACE(n);
        for (const bool optimalizovany : {false, true}) {
            std::unique_ptr<tPrvky> hromadne, postupne;
            if (optimalizovany) {
                hromadne = std::make_unique<tPrvkyOptimalizovane>(&projekt);
                postupne = std::make_unique<tPrvkyOptimalizovane>(&projekt);
            } else {
                hromadne = std::make_unique<tPrvky>(&projekt);
                postupne = std::make_unique<tPrvky>(&projekt);
            }
            for (int i = 0; i < c.puvodne; ++i) {
                tTestBod *b = novy(2 * i + 1);
                hromadne->Add(b, false);
                postupne->Add(b, false);
            }
            std::vector<std::pair<int, tObjektHT *>> vkladane;
            for (size_t j = 0; j < c.mista.size(); ++j) vkladane.emplace_back(c.mista[j], novy(int32_t(nahoda() % 80)));
            hromadne->VlozNaMista(vkladane);
            std::vector<size_t> poradi(vkladane.size());
            std::iota(poradi.begin(), poradi.end(), size_t(0));
            const auto klic = [&](size_t j) { return vkladane[j].first < 0 ? INT32_MAX : vkladane[j].first; };
            std::stable_sort(poradi.begin(), poradi.end(), [&](size_t a, size_t b) { return klic(a) < klic(b); });
            for (size_t j : poradi) postupne->Insert(std::min(klic(j), postupne->Count()), vkladane[j].second);

            ASSERT_EQ(hromadne->Count(), postupne->Count());
            for (int i = 0; i < postupne->Count(); ++i) ASSERT_EQ(hromadne->GetItem(i), postupne->GetItem(i)) << i;
            for (int32_t id = 0; id < 80; ++id) ASSERT_EQ(hromadne->NajdiPrvek(id), postupne->NajdiPrvek(id)) << id;
        }
        vlastnene.clear();
    }
}

TEST_F(tSeznamy, LongRunsOfRemovalsKeepTheIdIndexTrue) {
    // Removals leave empty entries in the id index; ids that come back, renumbering and
    // duplicate repair must still see the index as it is.
    std::vector<tTestBod *> vsechny;
    for (int32_t id = 1; id <= 300; ++id) vsechny.push_back(Bod(opt, id));
    for (int i = 0; i < 300; ++i)
        if (i % 5 != 0) opt.SetItem(i, nullptr);
    opt.OdeberPrazdne();
    ASSERT_EQ(opt.Count(), 60);
    for (int i = 0; i < 300; ++i) {
        const int32_t id = i + 1;
        EXPECT_EQ(opt.NajdiPrvek(id), i % 5 == 0 ? vsechny[size_t(i)] : nullptr) << id;
        if (i % 5 != 0) plain.Add(vsechny[size_t(i)], false);  // freed through the plain list
    }
    for (int i = 0; i < opt.Count(); ++i) EXPECT_EQ(opt.IndexOf(opt[i]), i);
    // An id that was removed comes back; one kept is renumbered and found under its new id.
    tTestBod *zpet = Bod(opt, 2);
    EXPECT_EQ(opt.NajdiPrvek(2), zpet);
    tObjektHT *prvni = opt[0];
    prvni->SetIdPrvku(7);
    EXPECT_EQ(opt.NajdiPrvek(7), prvni);
    EXPECT_EQ(opt.NajdiPrvek(1), nullptr);
    // A second element under a kept id is given a free one by the repair.
    tTestBod *dvojnik = Bod(opt, 6);
    opt.OpravDuplicitniId();
    EXPECT_NE(dvojnik->IdPrvku(), 6);
    EXPECT_EQ(opt.NajdiPrvek(dvojnik->IdPrvku()), dvojnik);
    EXPECT_EQ(opt.NajdiPrvek(6), vsechny[5]);
}

namespace {
// The first place in list order whose element holds the id, read off the list entry by entry.
int PrvniSId(const tPrvky &l, int32_t id) {
    for (int i = 0; i < l.Count(); ++i)
        if (l[i] && l[i]->IdPrvku() == id) return i;
    return -1;
}
} // namespace

TEST_F(tSeznamy, PlacesByIdAgreeWithTheScanAfterMixedOperations) {
    // The optimised list answers places from its id index; after every kind of change, with
    // ids shared, empty entries and ids changed behind its back, it must name the same place
    // as reading the list from the front.
    struct tPripad {
        const char *nazev;
        uint32_t seminko;
        int sdilenychId;   // chance in 100 that a new element takes an id already in the list
        bool bezVlastnika; // elements put in without the list as their owner
    };
    const tPripad pripady[] = {
        {"unique ids", 1, 0, false},
        {"some ids shared", 2, 10, false},
        {"many ids shared", 3, 50, false},
        {"elements without the list as owner", 4, 5, true},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        std::mt19937 nahoda(c.seminko);
        opt.FreeObjectsAndClear();
        int32_t dalsiId = 1;
        const auto novy = [&]() {
            auto *b = new tTestBod(&projekt);
            const tObjektHT *jiny = opt.Count() > 0 && int(nahoda() % 100) < c.sdilenychId
                                        ? opt[int(nahoda() % uint32_t(opt.Count()))]
                                        : nullptr;
            b->SetIdPrvku(jiny ? jiny->IdPrvku() : dalsiId++);
            return b;
        };
        const auto pryc = [&](tObjektHT *p) { plain.Add(p, false); };  // freed with the plain list
        for (int i = 0; i < 200; ++i) opt.Add(novy(), !c.bezVlastnika);
        for (int krok = 0; krok < 600; ++krok) {
            const int n = opt.Count();
            const int i = n ? int(nahoda() % uint32_t(n)) : 0, j = n ? int(nahoda() % uint32_t(n)) : 0;
            switch (nahoda() % 9) {
            case 0: opt.Insert(int(nahoda() % uint32_t(n + 1)), novy()); break;
            case 1:
                if (n) {
                    pryc(opt[i]);
                    opt.Delete(i);
                }
                break;
            case 2:
                if (n) {
                    tObjektHT *p = opt[i];
                    opt.Remove(p);
                    pryc(p);
                }
                break;
            case 3:
                if (n) opt.Exchange(i, j);
                break;
            case 4: opt.Move(i, j); break;
            case 5:
                // An empty entry left for a while, as an undo step does.
                if (n) {
                    pryc(opt[i]);
                    opt.SetItem(i, nullptr);
                    if (nahoda() % 2) opt.OdeberPrazdne();
                }
                break;
            case 6:
                // Renumbered. The list learns of it only when it owns the element; one it does
                // not own may only be given a new id (as a new element is numbered once it is in),
                // since an id taken from another element behind the list's back is past
                // knowing without reading every element.
                if (n && opt[i]) {
                    const bool vlastni = opt[i]->Rodic() == &opt;
                    opt[i]->SetIdPrvku(!vlastni || nahoda() % 4 ? dalsiId++ : int32_t(nahoda() % uint32_t(dalsiId)) + 1);
                }
                break;
            case 7: {
                std::vector<std::pair<int, tObjektHT *>> vkladane;
                const int k = 1 + int(nahoda() % 12);
                for (int m = 0; m < k; ++m) vkladane.emplace_back(int(nahoda() % uint32_t(n + 3)) - 1, novy());
                opt.VlozNaMista(vkladane);
                break;
            }
            case 8:
                if (krok % 50 == 0) opt.Sort([](const tObjektHT *a, const tObjektHT *b) { return a && b && a->GetX() < b->GetX(); });
                break;
            }
            if (krok % 7 != 0) continue;
            std::vector<int32_t> ids;
            for (int32_t id = 0; id <= dalsiId; ++id) {
                ASSERT_EQ(opt.NajdiPoradiPrvku(id), PrvniSId(opt, id)) << "step " << krok << " id " << id;
                ids.push_back(id);
            }
            std::shuffle(ids.begin(), ids.end(), nahoda);
            const std::vector<int> mista = opt.NajdiPoradiPrvku(ids);
            for (size_t k = 0; k < ids.size(); ++k) ASSERT_EQ(mista[k], PrvniSId(opt, ids[k])) << "step " << krok;
        }
        // After the repair of shared ids (which builds an index it could no longer trust anew).
        opt.OdeberPrazdne();
        opt.OpravDuplicitniId();
        for (int i = 0; i < opt.Count(); ++i)
            EXPECT_EQ(opt.NajdiPoradiPrvku(opt[i]->IdPrvku()), PrvniSId(opt, opt[i]->IdPrvku()));
    }
}

TEST_F(tSeznamy, SharedIdsAreFoundFirstInListOrder) {
    // The index keeps the element that came first; the place asked for is the first in the
    // list, also when the second came in before it or the first was removed.
    tTestBod *a = Bod(opt, 5);
    Bod(opt, 6);
    tTestBod *b = Bod(opt, 5);
    EXPECT_EQ(opt.NajdiPoradiPrvku(5), 0);
    opt.Move(2, 0);
    EXPECT_EQ(opt[0], b);
    EXPECT_EQ(opt.NajdiPoradiPrvku(5), 0);
    EXPECT_EQ(opt.NajdiPoradiPrvku(std::vector<int32_t>{6, 5, 5, 6, 7, 5, 5, 5, 5, 6}),
              (std::vector<int>{2, 0, 0, 2, -1, 0, 0, 0, 0, 2}));
    opt.Remove(b);
    plain.Add(b, false);
    EXPECT_EQ(opt.NajdiPoradiPrvku(5), 0);
    EXPECT_EQ(opt[0], a);
}

TEST_F(tSeznamy, AnIdGivenAfterInsertionIsFoundAndRemovedByIt) {
    // Elements put in the project's list before they had an id: the first is indexed under 0,
    // the second not at all. Both must be found, placed and taken out by the id they get.
    tTestBod *prvni = Bod(opt, 0);
    Bod(opt, 3);
    tTestBod *druhy = Bod(opt, 0);
    prvni->SetIdPrvku(opt.DejVolneIdPrvku());
    druhy->SetIdPrvku(opt.DejVolneIdPrvku());
    ASSERT_NE(prvni->IdPrvku(), druhy->IdPrvku());
    for (auto [prvek, misto] : {std::pair{prvni, 0}, std::pair{druhy, 2}}) {
        SCOPED_TRACE(misto);
        EXPECT_EQ(opt.NajdiPrvek(prvek->IdPrvku()), prvek);
        EXPECT_EQ(opt.NajdiPoradiPrvku(prvek->IdPrvku()), misto);
        EXPECT_EQ(opt.IndexOf(prvek), misto);
    }
    EXPECT_EQ(opt.NajdiPrvek(0), nullptr);
    // Removing by the new id takes the element out of the list, not just out of the index.
    EXPECT_EQ(opt.Remove(druhy), 2);
    EXPECT_EQ(opt.Count(), 2);
    EXPECT_EQ(opt.NajdiPrvek(druhy->IdPrvku()), nullptr);
    // One taken out keeps its owner: an id given to it now does not bring it back.
    druhy->SetIdPrvku(40);
    EXPECT_EQ(opt.NajdiPrvek(40), nullptr);
    EXPECT_EQ(opt.IndexOf(druhy), -1);
    plain.Add(druhy, false);
    // Ids handed out later lie above every id the list holds, also one that came in with an
    // id of its own or was renumbered after the counter had started.
    Bod(opt, 50);
    EXPECT_GT(opt.DejVolneIdPrvku(), 50);
    prvni->SetIdPrvku(90);
    EXPECT_EQ(opt.NajdiPrvek(90), prvni);
    EXPECT_GT(opt.DejVolneIdPrvku(), 90);
    Bod(plain, 1);
    plain.DejVolneIdPrvku();
    Bod(plain, 70);
    EXPECT_GT(plain.DejVolneIdPrvku(), 70);
}

TEST_F(tSeznamy, DroppingEmptyEntriesKeepsTheOrderOfTheRest) {
    // Empty entries made anywhere, then moved by insertions, removals and swaps before they
    // are dropped: what stays keeps its order, and nothing empty is left.
    struct tPripad {
        const char *nazev;
        std::function<void(tPrvky &)> operace;
    };
    const tPripad pripady[] = {
        {"one in the middle", [](tPrvky &l) { l.SetItem(5, nullptr); }},
        {"first and last",
         [](tPrvky &l) {
             l.SetItem(0, nullptr);
             l.SetItem(l.Count() - 1, nullptr);
         }},
        {"moved to the front by a removal before it",
         [](tPrvky &l) {
             l.SetItem(6, nullptr);
             l.Delete(2);
         }},
        {"swapped to the front",
         [](tPrvky &l) {
             l.SetItem(8, nullptr);
             l.Exchange(8, 1);
         }},
        {"moved to the front",
         [](tPrvky &l) {
             l.SetItem(7, nullptr);
             l.Move(7, 0);
         }},
        {"inserted empty", [](tPrvky &l) { l.Insert(3, nullptr); }},
        {"dropped twice",
         [](tPrvky &l) {
             l.SetItem(4, nullptr);
             l.OdeberPrazdne();
             l.SetItem(1, nullptr);
         }},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        for (tPrvky *l : {&plain, static_cast<tPrvky *>(&opt)}) {
            std::vector<std::unique_ptr<tTestBod>> body;
            l->Clear();
            for (int32_t id = 1; id <= 10; ++id) {
                body.push_back(std::make_unique<tTestBod>(&projekt));
                body.back()->SetIdPrvku(id);
                l->Add(body.back().get(), false);
            }
            c.operace(*l);
            std::vector<tObjektHT *> ocekavane;
            for (int i = 0; i < l->Count(); ++i)
                if ((*l)[i]) ocekavane.push_back((*l)[i]);
            l->OdeberPrazdne();
            std::vector<tObjektHT *> zbyle;
            for (int i = 0; i < l->Count(); ++i) zbyle.push_back((*l)[i]);
            EXPECT_EQ(zbyle, ocekavane);
            for (int i = 0; i < l->Count(); ++i) EXPECT_EQ(l->NajdiPoradiPrvku((*l)[i]->IdPrvku()), i);
            l->Clear();
        }
    }
}

TEST_F(tSeznamy, TakingManyOutAtOnceIsRemovingOneAfterAnother) {
    // The one-pass removal against Remove called in turn, on both kinds of list: elements
    // listed twice in the list (only the first entry goes), asked for twice, not in the list
    // at all, null, and shared ids (the id index must still answer as after single removals).
    std::mt19937 nahoda(27);
    std::vector<std::unique_ptr<tTestBod>> vlastnene;
    const auto novy = [&](int32_t id) {
        vlastnene.push_back(std::make_unique<tTestBod>(&projekt));
        vlastnene.back()->SetIdPrvku(id);
        return vlastnene.back().get();
    };
    for (int n = 0; n < 200; ++n) {
        SCOPED_TRACE(n);
        const int pocet = int(nahoda() % 40);
        for (const bool optimalizovany : {false, true}) {
            std::unique_ptr<tPrvky> hromadne, postupne;
            if (optimalizovany) {
                hromadne = std::make_unique<tPrvkyOptimalizovane>(&projekt);
                postupne = std::make_unique<tPrvkyOptimalizovane>(&projekt);
            } else {
                hromadne = std::make_unique<tPrvky>(&projekt);
                postupne = std::make_unique<tPrvky>(&projekt);
            }
            std::vector<tObjektHT *> vseho;
            for (int i = 0; i < pocet; ++i) {
                // Now and then the same element twice, or an id another element has.
                tObjektHT *b = (!vseho.empty() && nahoda() % 8 == 0) ? vseho[nahoda() % vseho.size()]
                                                                       : novy(int32_t(nahoda() % 60));
                vseho.push_back(b);
                hromadne->Add(b, false);
                postupne->Add(b, false);
            }
            std::vector<tObjektHT *> mazane;
            for (tObjektHT *b : vseho)
                if (nahoda() % 3 == 0) mazane.push_back(b);
            if (!mazane.empty() && nahoda() % 2) mazane.push_back(mazane.front());
            mazane.push_back(novy(int32_t(nahoda() % 60)));  // not in either list
            mazane.push_back(nullptr);
            std::shuffle(mazane.begin(), mazane.end(), nahoda);

            hromadne->OdeberHromadne(mazane);
            std::vector<tObjektHT *> jednou;
            for (tObjektHT *b : mazane)
                if (b && std::find(jednou.begin(), jednou.end(), b) == jednou.end()) jednou.push_back(b);
            for (tObjektHT *b : jednou) postupne->Remove(b);

            ASSERT_EQ(hromadne->Count(), postupne->Count());
            for (int i = 0; i < postupne->Count(); ++i) ASSERT_EQ(hromadne->GetItem(i), postupne->GetItem(i)) << i;
            for (int32_t id = 0; id < 60; ++id) ASSERT_EQ(hromadne->NajdiPrvek(id), postupne->NajdiPrvek(id)) << id;
            for (tObjektHT *b : vseho) ASSERT_EQ(hromadne->IndexOf(b), postupne->IndexOf(b));
        }
        vlastnene.clear();
    }
}
