// Drawings of the older generation opened as the user opens them, through the project reader:
// each element kind whose record changes with the stored version, built byte by byte on both
// sides of each change, opens with its values; plants of a drawing without its plant table
// keep the records their indices name and a missing one is offered for removal; a path end
// joined to a junction the drawing lacks is joined to nothing.
#include <gtest/gtest.h>

#include <functional>

#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "elements/landscape/IngSite.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/PomocneKrajiny.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Vysadby.h"
#include "elements/structures/TrelazHranice.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/PrevodDrevin.h"
#include "plantdb/ZapisBajtu.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"

namespace {
// The fixed drawing block of an old drawing: zeros but for no zoom (one stored unit is a
// centimetre).
QByteArray StaryVykres(int verze, const QByteArray &zaznamy) {
    tBajty b;
    b.raw("PR\x1A").u16(1088).u16(verze).u8(0).raw(QByteArray(1080, '\0'));
    return b.b + zaznamy + tBajty{}.u16(0xFFFF).b;
}

// The element's common head: id, layer, a spare word, X and Y.
void Hlava(tBajty &b, int id, int x, int y) { b.u16(id).u8(0).u16(0).i16(x).i16(y); }
// A polyline's head after the common one: angle, two shifts, one line, its kind byte, 4 spare.
void HlavaLomenice(tBajty &b, int typ) { b.i16(0).i16(0).i16(0).i16(1).u8(typ).u32(0); }
// The polyline's one line: its head (shifts +-50 units), then its vertices.
void Cara(tBajty &b, std::initializer_list<std::pair<int, int>> body) {
    b.u16(0).u8(0).i16(int(body.size())).i16(50).i16(-50).u32(0);
    b.u16(0);
    for (const auto &[x, y] : body) b.i16(x).i16(y).u8(0);
}
// A record: code, the length the record gives (the reader goes by the fields), the fields.
QByteArray Zaznam(int kod, const tBajty &pole) { return tBajty{}.u16(kod).i16(int(pole.b.size())).b + pole.b; }

QByteArray IngSite(int verze, bool nadzemni, int id = 5) {
    tBajty b;
    Hlava(b, id, 100, 0);
    HlavaLomenice(b, 3);
    if (verze >= 210) b.u8(nadzemni);
    Cara(b, {{0, 0}, {400, 0}});
    return Zaznam(kpIngSite, b);
}

QByteArray Cesta(int verze, int krizovatka = 0) {
    tBajty b;
    Hlava(b, 6, 0, 0);
    HlavaLomenice(b, 1);
    b.i16(krizovatka).i16(0);  // the junctions at the ends
    b.u8(12);                  // material
    if (verze > 140) b.i16(300).i16(400).i16(50).i16(250);  // paving sizes in 1/10000 of a unit
    Cara(b, {{0, 0}, {600, 0}, {600, 300}});
    return Zaznam(kpCesta, b);
}

QByteArray Hranice(int verze) {
    tBajty b;
    Hlava(b, 7, 0, 0);
    HlavaLomenice(b, 0);
    b.shortstr(QStringLiteral("Parcela 12"), 30);
    b.u8(4);  // line colour
    if (verze > 151) b.u8(2).u8(9);  // screen and printer colours
    Cara(b, {{0, 0}, {500, 0}, {500, 500}, {0, 500}});
    return Zaznam(kpHranice, b);
}

QByteArray Strom(int verze, int rostlina, int id) {
    tBajty b;
    Hlava(b, id, 200 * id, 100);
    b.i16(rostlina).i16(20);  // plant, age
    if (verze > 152) b.u16(0);
    else b.u8(0);
    b.u32(0).i16(850).u8(0).u8(0).u8(0);  // spare, height, spec, symbol, price list
    if (verze >= 210) b.u8(3);
    b.u32(0).i16(0).i16(0).i16(0).i16(0);  // the leader
    return Zaznam(kpRostlina, b);
}

QByteArray RadovaVysadba(int verze) {
    tBajty b;
    Hlava(b, 8, 0, 0);
    HlavaLomenice(b, 1);  // the second kind of row
    b.i16(2).i16(15);     // plant, age
    b.i16(100).i16(6);    // spacing, number of plants
    if (verze > 152) b.u16(0);
    else b.u8(0);
    b.u32(0).i16(180).i16(90).u16(0).u8(0).u8(0).u8(0);  // spare, height, width, spare, spec, symbol, price list
    if (verze >= 130) b.u16(0);
    if (verze >= 210) b.u8(4);
    Cara(b, {{0, 0}, {500, 0}});
    b.u32(0).i16(0).i16(0).i16(0).i16(0);  // the leader
    return Zaznam(kpRadovaVysadba, b);
}

template <typename T> T *Prvni(tProjekt &p) {
    for (int i = 0; i < p.VsechnyPrvky.Count(); ++i)
        if (auto *e = dynamic_cast<T *>(p.VsechnyPrvky[i])) return e;
    return nullptr;
}

class StareVykresyTest : public ::testing::Test {
protected:
    // Opens the bytes as a drawing file; an error comes back as its message.
    QString Otevri(tProjekt &p, const QByteArray &data) {
        p.NazevSouboru = QStringLiteral("/neexistuje/stary.prj");
        TMemoryStream m(data);
        try {
            p.Get(m, false);
        } catch (const ExHortana &e) {
            return e.Zprava();
        }
        return {};
    }
    tProstredi prostredi;
    // The program's databank, which the plant table looks plants up in: the same five plants.
    struct tDatabanka {
        tSlozka slozka;
        tDatabanka() {
            ZapisSoubor(slozka.Soubor(QStringLiteral("Dreviny.dat")), Databanka(ZkusebniRostliny()));
            DrevinyGlobalne::Otevri(slozka.Cesta(), slozka.Cesta());
        }
        ~tDatabanka() { DrevinyGlobalne::Zavri(); }
    } databanka;
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::RostlinyProjektu> registrace;
};
} // namespace

TEST_F(StareVykresyTest, EveryKindOpensWithItsValuesOnBothSidesOfEachVersionThatChangesItsRecord) {
    struct tPripad {
        const char *druh;
        int verze;
        QByteArray zaznam;
        std::function<void(tProjekt &)> over;
    };
    const auto site = [](bool nadzemni) {
        return [nadzemni](tProjekt &p) {
            auto *s = Prvni<tIngSite>(p);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->Typ, 3);
            EXPECT_EQ(s->Nadzemni, nadzemni);
            EXPECT_NEAR(s->SpocitejDelku(false), 4, 1e-9);
        };
    };
    const auto cesta = [](bool dlazba) {
        return [dlazba](tProjekt &p) {
            auto *c = Prvni<tCesta>(p);
            ASSERT_NE(c, nullptr);
            ASSERT_EQ(c->DejPocetBodu(0), 3);
            EXPECT_NEAR(c->Sirka, 1, 1e-9);
            if (dlazba) {
                EXPECT_NEAR(c->SlapSirka, 0.0003, 1e-12);
                EXPECT_NEAR(c->SlapRoztec, 0.1, 1e-12);  // below the least pitch: the least
            }
        };
    };
    const auto hranice = [](bool barvy) {
        return [barvy](tProjekt &p) {
            auto *h = Prvni<tHranice>(p);
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->Jmeno, QStringLiteral("Parcela 12"));
            EXPECT_NEAR(h->SpocitejPlochu(), 25, 1e-9);
            if (barvy) {
                EXPECT_EQ(h->BarvaMonitorBgra, Barva::PaletaBgra[2]);
                EXPECT_EQ(h->BarvaTiskarnaBgra, Barva::PaletaBgra[9]);
            }
        };
    };
    const auto strom = [](int sad) {
        return [sad](tProjekt &p) {
            auto *r = Prvni<tRostlina>(p);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->r.Rost, 2);
            EXPECT_EQ(r->r.Vyska, 850);
            EXPECT_EQ(r->r.SadHodnota, sad);
        };
    };
    const auto rada = [](int sad) {
        return [sad](tProjekt &p) {
            auto *r = Prvni<tRadovaVysadba>(p);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->r.Rost, 2);
            EXPECT_EQ(r->r.Vyska, 180);
            EXPECT_EQ(r->r.Sirka, 90);
            EXPECT_EQ(r->PocetRostlin, 6);
            EXPECT_EQ(r->Typ, 2);
            EXPECT_EQ(r->r.SadHodnota, sad);
            EXPECT_NEAR(r->SpocitejDelku(false), 5, 1e-9);
        };
    };
    const tPripad pripady[] = {
        {"row planting", 129, RadovaVysadba(129), rada(0)},
        {"row planting", 130, RadovaVysadba(130), rada(0)},
        {"row planting", 210, RadovaVysadba(210), rada(4)},
        {"utility network", 200, IngSite(200, false), site(false)},
        {"utility network", 210, IngSite(210, true), site(true)},
        {"utility network", 210, IngSite(210, false), site(false)},
        {"path", 140, Cesta(140), cesta(false)},
        {"path", 141, Cesta(141), cesta(true)},
        {"plot boundary", 151, Hranice(151), hranice(false)},
        {"plot boundary", 152, Hranice(152), hranice(true)},
        {"tree", 152, Strom(152, 2, 1), strom(0)},
        {"tree", 153, Strom(153, 2, 1), strom(0)},
        {"tree", 210, Strom(210, 2, 1), strom(3)},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(testing::Message() << c.druh << " of version " << c.verze);
        tProjekt p;
        tZaznamDialogu dialogy;
        // The kind after the element must still be read as a kind of its own.
        const QByteArray data = StaryVykres(c.verze, c.zaznam + IngSite(c.verze, false, 9));
        EXPECT_EQ(Otevri(p, data), QString());
        EXPECT_EQ(dialogy.Texty(), QStringList());
        // A row that lost its elements is reported and the sweep goes on with the next.
        EXPECT_EQ(p.VsechnyPrvky.Count(), 2);
        if (p.VsechnyPrvky.Count() == 2) c.over(p);
    }
}

// Before drawings kept their plant table, a plant was known by its index alone: the index
// that names a record keeps it, one that names none is marked missing and offered for
// removal, as a plant the table cannot find is.
TEST_F(StareVykresyTest, APlantOfADrawingWithoutItsTableNamingNoRecordIsOfferedForRemoval) {
    const struct {
        const char *nazev;
        std::deque<int> odpovedi;
        std::vector<int> rostliny;  // the plants of the trees left
    } pripady[] = {
        {"No keeps the missing plant marked", {0}, {2, kRostlinaChybi}},
        {"Yes removes it", {1}, {2}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tProjekt p;
        tZaznamDialogu dialogy;
        dialogy.odpovedi = c.odpovedi;
        EXPECT_EQ(Otevri(p, StaryVykres(210, Strom(210, 2, 1) + Strom(210, 40, 2))), QString());
        ASSERT_EQ(dialogy.zaznamy.size(), 1u);
        EXPECT_TRUE(dialogy.zaznamy[0].text.contains(QStringLiteral("nejsou ve Vaší databance")))
            << dialogy.zaznamy[0].text.toStdString();
        std::vector<int> rostliny;
        for (int i = 0; i < p.VsechnyPrvky.Count(); ++i)
            if (auto *r = dynamic_cast<tRostlina *>(p.VsechnyPrvky[i])) rostliny.push_back(r->r.Rost);
        EXPECT_EQ(rostliny, c.rostliny);
    }
}

// A path end joined to a junction the drawing does not hold is joined to nothing: the id
// would join it to the next element given that id.
TEST_F(StareVykresyTest, APathEndJoinedToAMissingJunctionIsJoinedToNothing) {
    tProjekt p;
    tZaznamDialogu dialogy;
    EXPECT_EQ(Otevri(p, StaryVykres(200, Cesta(200, 40))), QString());
    auto *c = Prvni<tCesta>(p);
    ASSERT_NE(c, nullptr);
    std::vector<int32_t> odkazy;
    c->DejOdkazy(odkazy);
    EXPECT_TRUE(odkazy.empty()) << odkazy.front();
}
