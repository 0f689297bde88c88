// Drawings of the older generation opened as the user opens them, through the project reader:
// each element kind whose record changes with the stored version, built byte by byte on both
// sides of each change, opens with its values; plants of a drawing without its plant table
// keep the records their indices name and a missing one is offered for removal; a path end
// joined to a junction the drawing lacks is joined to nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "elements/landscape/IngSite.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/PomocneKrajiny.h"
#include "elements/landscape/PopisovePole.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Vysadby.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "elements/structures/Oploceni.h"
#include "elements/structures/Stavby.h"
#include "elements/structures/Zidky.h"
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
// A polyline's head after the common one: angle, the two sizes, one line, its kind byte, 4 spare.
void HlavaLomenice(tBajty &b, int typ, int sx = 0, int sy = 0) { b.i16(0).i16(sx).i16(sy).i16(1).u8(typ).u32(0); }
// The polyline's one line: its head (shifts +-posun units), then its vertices.
void Cara(tBajty &b, std::initializer_list<std::pair<int, int>> body, int posun = 50) {
    b.u16(0).u8(0).i16(int(body.size())).i16(posun).i16(-posun).u32(0);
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
    if (verze > 140) b.i16(30).i16(40).i16(5).i16(5);  // paving: width, length, offset, pitch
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

// Lengths below are stored in the units of the coordinates: centimetres without a zoom.
QByteArray Plot(int verze) {
    tBajty b;
    Hlava(b, 10, 0, 0);
    HlavaLomenice(b, 1);
    b.u8(3).u8(0).i16(0).i16(250);  // the infill plus 1, a byte and a word skipped, the field width
    b.i16(0).i16(0).u8(0).u8(6);    // two words and a byte skipped, the colour
    if (verze >= 130) b.i16(0);
    Cara(b, {{0, 0}, {600, 0}});
    return Zaznam(kpPlot, b);
}

QByteArray Palisada(int verze) {
    tBajty b;
    Hlava(b, 11, 0, 0);
    HlavaLomenice(b, 0, 10, 150);  // the stakes' diameter and, up to version 150, their height
    b.u8(5);                       // colour
    if (verze > 150) b.i16(7).i16(120).i16(80);  // count, the two heights
    Cara(b, {{0, 0}, {100, 0}});
    return Zaznam(kpPalisada, b);
}

// A low wall shares the fence's code: its kind byte 2 tells it apart.
QByteArray Zidka(int verze) {
    tBajty b;
    Hlava(b, 12, 0, 0);
    HlavaLomenice(b, 2, 20, 80);  // width, height
    b.u8(4).u8(9).i16(60);        // top and wall textures, the faces' slope
    b.i16(0).i16(0).i16(0).u8(0).u8(0);
    if (verze >= 130) b.i16(30);  // base
    Cara(b, {{0, 0}, {300, 0}});
    return Zaznam(kpPlot, b);
}

QByteArray Stavba(int verze) {
    tBajty b;
    Hlava(b, 13, 0, 0);
    HlavaLomenice(b, 0);
    b.i16(280).u8(3).i16(40).u8(5).u8(6);  // wall height, roof kind, slope, wall and roof colours
    if (verze >= 130) b.i16(40);           // base
    Cara(b, {{0, 0}, {800, 0}, {800, 600}, {0, 600}});
    return Zaznam(kpStavba, b);
}

QByteArray Altan(int verze) {
    tBajty b;
    Hlava(b, 14, 0, 0);
    HlavaLomenice(b, 0, 200, 320);  // wall height, height
    b.u8(6).u8(7).u8(11);           // roof and wall colours, floor texture
    if (verze >= 130) b.i16(15);    // base
    Cara(b, {{0, 0}, {300, 0}, {300, 300}, {0, 300}});
    return Zaznam(kpAltan, b);
}

QByteArray Pergola(int verze) {
    tBajty b;
    Hlava(b, 15, 0, 0);
    HlavaLomenice(b, 0);
    b.u8(0).u8(9);  // a byte skipped, the roof colour
    if (verze >= 130) b.i16(20);
    Cara(b, {{0, 0}, {400, 0}, {400, 300}, {0, 300}});
    return Zaznam(kpPergola, b);
}

// A pool shares the fountain's code: its kind byte 3 tells it apart. Its rim is as wide as the
// line's first shift.
QByteArray Bazen(int verze) {
    tBajty b;
    Hlava(b, 16, 0, 0);
    HlavaLomenice(b, 3);
    if (verze >= 130) b.u8(12).u8(0).i16(0).i16(0);  // rim texture, a byte and two words skipped
    Cara(b, {{0, 0}, {500, 0}, {500, 300}, {0, 300}}, 40);
    return Zaznam(kpKasna, b);
}

QByteArray Kasna(int verze) {
    tBajty b;
    Hlava(b, 17, 0, 0);
    HlavaLomenice(b, 0, 0, 90);                    // height
    if (verze >= 130) b.i16(0).i16(15).i16(25);    // skipped, from the rim, base
    Cara(b, {{0, 0}, {200, 0}, {200, 200}, {0, 200}});
    return Zaznam(kpKasna, b);
}

QByteArray JinaStavba(int verze) {
    tBajty b;
    Hlava(b, 18, 0, 0);
    b.i16(30).i16(0).i16(0);                                   // angle, two words skipped
    b.i16(200).i16(300).i16(40).i16(70).i16(100);              // width, length, two heights, window
    b.u8(5).u8(6).u8(3);                                       // wall and roof colours, kind
    if (verze >= 130) b.i16(0);
    return Zaznam(kpJinaStavba, b);
}

// A group of plant 2 with the flag of a height limit, so that its plant block holds one.
QByteArray Skupina(int verze) {
    tBajty b;
    Hlava(b, 19, 0, 0);
    HlavaLomenice(b, 0);
    b.i16(2).i16(12).i16(150).i16(9).i32(60000);  // plant, age, spacing, count, area
    if (verze > 152) b.u16(0x20);
    else b.u8(0x20);
    b.u8(1).u32(0).i16(60).u8(1);  // triangular, skipped, height, cover
    b.u8(0).u8(0).u8(0);           // spec, symbol, price list
    if (verze >= 210) b.u8(5);
    Cara(b, {{0, 0}, {300, 0}, {300, 200}, {0, 200}});
    b.u32(0).i16(45);  // the plant block: skipped, the height limit
    return Zaznam(kpSkupina, b);
}

QByteArray PopisovePole(int verze) {
    tBajty b;
    Hlava(b, 20, 1000, 500);
    b.i16(18000).i16(5400).i16(350).u8(2);  // width, height, letter size in hundredths, kind plus 1
    if (verze > 211) b.u8(1);                // opaque
    if (verze > 212) b.u16(0);
    return Zaznam(kpPopisovePole, b);
}

QByteArray Kos(int verze) {
    tBajty b;
    Hlava(b, 21, 100, 100);
    if (verze >= 155) b.i16(90).i16(50).i16(30).i16(80).u8(0).u8(11);  // angle, sizes, round, colour
    return Zaznam(kpKos, b);
}

QByteArray Lavicka(int verze) {
    tBajty b;
    Hlava(b, 22, 100, 100);
    b.i16(-30).i16(90).i16(25).u8(0).u8(6);  // angle, half the length and width, backrest, colour
    if (verze >= 130) b.i16(50);             // height
    return Zaznam(kpLavicka, b);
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
                EXPECT_NEAR(c->SlapSirka, 0.3, 1e-12);
                EXPECT_NEAR(c->SlapDelka, 0.4, 1e-12);
                EXPECT_NEAR(c->SlapVyoseni, 0.05, 1e-12);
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
    // Each check of a kind with the version's side: the value from the record or, before the
    // version that brought it, the new element's own.
    const auto plot = [](tProjekt &p) {
        auto *e = Prvni<tPlot>(p);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->MaterialPole, 2);
        EXPECT_NEAR(e->SirkaPole, 2.5, 1e-12);
        EXPECT_EQ(e->Barva, 6);
        EXPECT_NEAR(e->SpocitejDelku(false), 6, 1e-9);
    };
    const auto palisada = [](bool nova) {
        return [nova](tProjekt &p) {
            auto *e = Prvni<tPalisada>(p);
            ASSERT_NE(e, nullptr);
            EXPECT_NEAR(e->Prumer, 0.1, 1e-12);
            EXPECT_EQ(e->Material.Barva1Bgra, Barva::PaletaBgra[5]);
            EXPECT_NEAR(e->Vyska1, nova ? 1.2 : 1.5, 1e-12);
            EXPECT_NEAR(e->Vyska2, nova ? 0.8 : 1.5, 1e-12);
            EXPECT_EQ(e->Pocet, 11);  // the stakes along its metre
        };
    };
    const auto zidka = [](bool nova) {
        return [nova](tProjekt &p) {
            auto *e = Prvni<tZidka>(p);
            ASSERT_NE(e, nullptr);
            const tZidka novy(nullptr);
            EXPECT_NEAR(e->VyskaNaZacatku, 0.8, 1e-12);
            EXPECT_NEAR(e->VyskaNaKonci, 0.8, 1e-12);
            EXPECT_NEAR(e->Sirka, 0.2, 1e-12);
            EXPECT_EQ(e->MaterialVrsku.TextInt, 4);
            EXPECT_EQ(e->MaterialZidky.TextInt, 9);
            EXPECT_EQ(e->SklonL, 60);
            EXPECT_NEAR(e->Base, nova ? 0.3 : novy.Base, 1e-12);
            EXPECT_NEAR(e->BaseNaKonci, nova ? 0.3 : novy.BaseNaKonci, 1e-12);
        };
    };
    const auto stavba = [](bool nova) {
        return [nova](tProjekt &p) {
            auto *e = Prvni<tStavba>(p);
            ASSERT_NE(e, nullptr);
            EXPECT_NEAR(e->Vyska, 2.8, 1e-12);
            EXPECT_EQ(e->TypStrechy, 2);
            EXPECT_EQ(e->SklonStrechy, 40);
            EXPECT_EQ(e->MaterialSten.Barva1Bgra, Barva::PaletaBgra[5]);
            EXPECT_EQ(e->MaterialStrechy.Barva1Bgra, Barva::PaletaBgra[6]);
            EXPECT_NEAR(e->Base, nova ? 0.4 : tStavba(nullptr).Base, 1e-12);
            EXPECT_NEAR(e->SpocitejPlochu(), 48, 1e-9);
        };
    };
    const auto altan = [](bool nova) {
        return [nova](tProjekt &p) {
            auto *e = Prvni<tAltan>(p);
            ASSERT_NE(e, nullptr);
            EXPECT_NEAR(e->VyskaSten, 2, 1e-12);
            EXPECT_NEAR(e->Vyska, 3.2, 1e-12);
            EXPECT_EQ(e->MaterialStrechy.Barva1Bgra, Barva::PaletaBgra[6]);
            EXPECT_EQ(e->MaterialSten.Barva1Bgra, Barva::PaletaBgra[7]);
            EXPECT_EQ(e->MaterialPodlahy.TextInt, 11);
            EXPECT_NEAR(e->Base, nova ? 0.15 : tAltan(nullptr).Base, 1e-12);
        };
    };
    const auto pergola = [](bool nova) {
        return [nova](tProjekt &p) {
            auto *e = Prvni<tPergola>(p);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->BarvaStrechy, 9);
            EXPECT_NEAR(e->Base, nova ? 0.2 : tPergola(nullptr).Base, 1e-12);
        };
    };
    const auto bazen = [](bool nova) {
        return [nova](tProjekt &p) {
            auto *e = Prvni<tBazen>(p);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->MaterialOkraje.TextInt, nova ? 12 : tBazen(nullptr).MaterialOkraje.TextInt);
            EXPECT_NEAR(e->SirkaOkraje, 0.4, 1e-12);
            EXPECT_NEAR(e->SpocitejPlochu(), 15, 1e-9);
        };
    };
    const auto kasna = [](int verze) {
        return [verze](tProjekt &p) {
            auto *e = Prvni<tKasna>(p);
            ASSERT_NE(e, nullptr);
            // The oldest drawings kept no height: fountains were 0.8 m high.
            EXPECT_NEAR(e->Vyska, verze <= 123 ? 0.8 : 0.9, 1e-12);
            EXPECT_NEAR(e->OdKraje, verze >= 130 ? 0.15 : tKasna(nullptr).OdKraje, 1e-12);
            EXPECT_NEAR(e->Base, verze >= 130 ? 0.25 : tKasna(nullptr).Base, 1e-12);
        };
    };
    const auto jinaStavba = [](tProjekt &p) {
        auto *e = Prvni<tJinaStavba>(p);
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->Uhel, -M_PI / 6, 1e-12);
        EXPECT_NEAR(e->Sirka, 2, 1e-12);
        EXPECT_NEAR(e->Delka, 3, 1e-12);
        EXPECT_NEAR(e->Vyska1, 0.4, 1e-12);
        EXPECT_NEAR(e->Vyska2, 0.7, 1e-12);
        EXPECT_NEAR(e->SirkaOkna, 1, 1e-12);
        EXPECT_EQ(e->MaterialSten.Barva1Bgra, Barva::PaletaBgra[5]);
        EXPECT_EQ(e->Typ, 3);
    };
    const auto skupina = [](int sad) {
        return [sad](tProjekt &p) {
            auto *e = Prvni<tSkupina>(p);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->r.Rost, 2);
            EXPECT_EQ(e->r.Vek, 12);
            EXPECT_EQ(e->Spon, 150);
            EXPECT_EQ(e->TrojSpon, 1);
            EXPECT_EQ(e->Pokryv, 1);
            EXPECT_EQ(e->r.Vyska, 60);
            EXPECT_EQ(e->r.OmezenaVyska, 45);
            EXPECT_EQ(e->r.SadHodnota, sad);
            // The stored area in square centimetres: the 6 m² of its outline.
            EXPECT_NEAR(e->PlochaSkupiny, 6, 1e-9);
            EXPECT_NEAR(e->SpocitejPlochu(), 6, 1e-9);
        };
    };
    const auto popisovePole = [](int verze) {
        return [verze](tProjekt &p) {
            auto *e = Prvni<tPopisovePole>(p);
            ASSERT_NE(e, nullptr);
            EXPECT_NEAR(e->Sirka, 180, 1e-9);
            EXPECT_NEAR(e->Vyska, 54, 1e-9);
            EXPECT_NEAR(e->StdVelikost, 3.5, 1e-9);
            EXPECT_EQ(e->Typ, 1);
            EXPECT_EQ(e->PozadiBarvaBgra, verze > 211 ? 0xFFFFFFFFu : tPopisovePole(nullptr).PozadiBarvaBgra);
        };
    };
    const auto kos = [](bool nova) {
        return [nova](tProjekt &p) {
            auto *e = Prvni<tKos>(p);
            ASSERT_NE(e, nullptr);
            const tKos n(nullptr);
            EXPECT_NEAR(e->Sirka, nova ? 0.5 : n.Sirka, 1e-12);
            EXPECT_NEAR(e->Delka, nova ? 0.3 : n.Delka, 1e-12);
            EXPECT_NEAR(e->Vyska, nova ? 0.8 : n.Vyska, 1e-12);
            EXPECT_EQ(e->Kulaty, nova ? false : n.Kulaty);
            if (nova) EXPECT_EQ(e->Material.Barva1Bgra, Barva::PaletaBgra[11]);
        };
    };
    const auto lavicka = [](bool nova) {
        return [nova](tProjekt &p) {
            auto *e = Prvni<tLavicka>(p);
            ASSERT_NE(e, nullptr);
            EXPECT_NEAR(e->Delka, 1.8, 1e-12);
            EXPECT_NEAR(e->Sirka, 0.5, 1e-12);
            EXPECT_FALSE(e->Operatko);
            EXPECT_EQ(e->MaterialSedatko.Barva1Bgra, Barva::PaletaBgra[6]);
            EXPECT_NEAR(e->Vyska, nova ? 0.5 : tLavicka(nullptr).Vyska, 1e-12);
        };
    };
    const tPripad pripady[] = {
        {"fence", 129, Plot(129), plot},
        {"fence", 130, Plot(130), plot},
        {"palisade", 150, Palisada(150), palisada(false)},
        {"palisade", 151, Palisada(151), palisada(true)},
        {"low wall", 129, Zidka(129), zidka(false)},
        {"low wall", 130, Zidka(130), zidka(true)},
        {"building", 129, Stavba(129), stavba(false)},
        {"building", 130, Stavba(130), stavba(true)},
        {"gazebo", 129, Altan(129), altan(false)},
        {"gazebo", 130, Altan(130), altan(true)},
        {"pergola", 129, Pergola(129), pergola(false)},
        {"pergola", 130, Pergola(130), pergola(true)},
        {"pool", 129, Bazen(129), bazen(false)},
        {"pool", 130, Bazen(130), bazen(true)},
        {"fountain", 123, Kasna(123), kasna(123)},
        {"fountain", 124, Kasna(124), kasna(124)},
        {"fountain", 129, Kasna(129), kasna(129)},
        {"fountain", 130, Kasna(130), kasna(130)},
        {"other building", 129, JinaStavba(129), jinaStavba},
        {"other building", 130, JinaStavba(130), jinaStavba},
        {"group planting", 152, Skupina(152), skupina(0)},
        {"group planting", 153, Skupina(153), skupina(0)},
        {"group planting", 209, Skupina(209), skupina(0)},
        {"group planting", 210, Skupina(210), skupina(5)},
        {"title block", 211, PopisovePole(211), popisovePole(211)},
        {"title block", 212, PopisovePole(212), popisovePole(212)},
        {"title block", 213, PopisovePole(213), popisovePole(213)},
        {"litter bin", 154, Kos(154), kos(false)},
        {"litter bin", 155, Kos(155), kos(true)},
        {"bench", 129, Lavicka(129), lavicka(false)},
        {"bench", 130, Lavicka(130), lavicka(true)},
        {"row planting", 129, RadovaVysadba(129), rada(0)},
        {"row planting", 130, RadovaVysadba(130), rada(0)},
        {"row planting", 152, RadovaVysadba(152), rada(0)},
        {"row planting", 153, RadovaVysadba(153), rada(0)},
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
