// The plan leaves out every unselected element whose box misses the view, so a box that is too
// small makes a part of an element vanish when the plan is scrolled. For the kinds drawn along
// an outline or about a point: every pixel painted lies in the box, whether the element is
// turned, its outline walked either way round, its rim or posts wide, or it stands far from
// the origin (where the box's floats are coarse).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "KresbaNaObraz.h"
#include "elements/landscape/IngSite.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/Kresleni.h"
#include "elements/landscape/ZnackyKonceCary.h"
#include "elements/structures/ObjektyNaZdi.h"
#include "elements/landscape/ObloukProRostliny.h"
#include "elements/landscape/Obrazek3D.h"
#include "elements/landscape/ObrazekVProjektu.h"
#include "elements/structures/Oploceni.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "elements/landscape/SeverkaMeritko.h"
#include "elements/structures/Stavby.h"
#include "elements/structures/TrelazHranice.h"
#include "elements/landscape/Zahon.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "elements/landscape/Zavlahy.h"
#include "elements/structures/Zidky.h"
#include "project/Lomenice.h"
#include "project/Projekt.h"

namespace {

// A closed outline (flags 0xF009) or an open line (0xF001) through the points, in metres.
void BkObrys(tLomenice &l, std::vector<tVrchol> body, bool uzavrena = true) {
    l.OdstranCary();
    l.VytvorCaru(int32_t(body.size()), body.data(), uzavrena ? 0xF009 : 0xF001);
}

// A 4 x 3 m rectangle, clockwise or the other way round.
std::vector<tVrchol> BkObdelnik(bool poSmeru) {
    std::vector<tVrchol> v = {{-2, -1.5, 0}, {-2, 1.5, 0}, {2, 1.5, 0}, {2, -1.5, 0}};
    if (!poSmeru) std::reverse(v.begin(), v.end());
    return v;
}

struct tBkPripad {
    const char *nazev;
    std::function<std::unique_ptr<tPrvekPudorysu>()> vytvor;
    // How far the box may reach beyond the drawing, in metres: a curve lies well inside the
    // box of its control points.
    double volnost = 1;
};

template <typename T> std::unique_ptr<tPrvekPudorysu> BkNovy(const std::function<void(T &)> &nastav) {
    auto p = std::make_unique<T>(nullptr);
    nastav(*p);
    return p;
}

// A left-hinged door on a wall, shown in plan, opening the given way.
std::unique_ptr<tObjektNaZdi> BkDvere(int strana, double levyDolniX, double sirka, tSmerOteviraniDveri smer) {
    auto o = std::make_unique<tObjektNaZdi>();
    o->Bod = strana;
    o->LevyDolniX = levyDolniX;
    o->Sirka = sirka;
    o->Vyska = 2;
    o->PudorysZnazornit = zopZobrazit;
    o->PudorysZpusobOteviraniDveri = zodOtocneDvereLeve;
    o->PudorysSmerOteviraniDveri = smer;
    return o;
}
}  // namespace

TEST(BoxyKresby, KazdyNakreslenyBodLeziVBoxu) {
    std::vector<tBkPripad> pripady = {
        {"pool, clockwise", [] { return BkNovy<tBazen>([](tBazen &b) { BkObrys(b, BkObdelnik(true)); }); }},
        // The rim's inner edge is offset to the right of the walk: outside this outline.
        {"pool walked the other way, wide rim",
         [] {
             return BkNovy<tBazen>([](tBazen &b) {
                 BkObrys(b, BkObdelnik(false));
                 b.SirkaOkraje = 0.8;
             });
         }},
        {"fountain walked the other way",
         [] {
             return BkNovy<tKasna>([](tKasna &k) {
                 BkObrys(k, BkObdelnik(false));
                 k.SirkaOkraje = 0.6;
             });
         }},
        {"sandpit walked the other way, rounded",
         [] {
             return BkNovy<tPiskoviste>([](tPiskoviste &p) {
                 BkObrys(p, {{-2, -1.5, 0}, {2, -1.5, 1}, {2, 1.5, 0}, {-2, 1.5, 1}});
                 p.SirkaOkraje = 0.5;
             });
         },
         2},
        {"gazebo", [] { return BkNovy<tAltan>([](tAltan &) {}); }},
        {"pergola", [] { return BkNovy<tPergola>([](tPergola &p) { BkObrys(p, BkObdelnik(true)); }); }},
        {"building", [] { return BkNovy<tStavba>([](tStavba &) {}); }},
        // A door opening outwards swings out of the wall as far as it is wide.
        {"building with doors opening out",
         [] {
             return BkNovy<tStavba>([](tStavba &s) {
                 for (const auto &[strana, smer] : {std::pair{0, sodVen}, std::pair{2, sodDovnitr}})
                     s.ObjektyNaZdi.Pridej(BkDvere(strana, 0.4, 1.4, smer), 1);
             });
         },
         2},
        {"gazebo with a door opening out",
         [] {
             return BkNovy<tAltan>([](tAltan &a) { a.ObjektyNaZdi.Pridej(BkDvere(1, 1.2, 1.6, sodVen), 1); });
         },
         2},
        {"rectangular building with overhangs",
         [] {
             return BkNovy<tJinaStavba>([](tJinaStavba &j) {
                 j.Sirka = 3;
                 j.Delka = 5;
                 j.Presah1 = 0.6;
                 j.Presah2 = 0.3;
                 j.PresahPodelny1 = 0.8;
                 j.PresahPodelny2 = -0.4;
             });
         }},
        {"rectangular building without a roof", [] { return BkNovy<tJinaStavba>([](tJinaStavba &j) { j.Typ = 2; }); }},
        {"picture without its file",
         [] {
             return BkNovy<tObrazekVProjektu>([](tObrazekVProjektu &o) {
                 o.Sirka = 5;
                 o.Vyska = 2;
             });
         }},
        {"fence with thick posts",
         [] {
             return BkNovy<tPlot>([](tPlot &p) {
                 BkObrys(p, {{-3, 0, 0}, {0, 2, 0}, {3, 0, 0}}, false);
                 p.PrumerSloupku = 0.5;
             });
         }},
        {"fence of mesh",
         [] {
             return BkNovy<tPlot>([](tPlot &p) {
                 BkObrys(p, {{-3, 0, 0}, {3, 0, 0}}, false);
                 p.MaterialPole = tPlot::mpPletivo;
             });
         }},
        {"palisade of thick stakes",
         [] {
             return BkNovy<tPalisada>([](tPalisada &p) {
                 BkObrys(p, {{-3, -1, 0}, {0, 1, 0}, {3, -1, 0}}, false);
                 p.Prumer = 0.6;
             });
         }},
        // A sharp corner mitres the sides far beyond half the width.
        {"wall with a sharp corner",
         [] {
             return BkNovy<tZidka>([](tZidka &z) {
                 BkObrys(z, {{-4, -1, 0}, {4, 0, 0}, {-4, 1, 0}}, false);
                 z.Sirka = 0.5;
             });
         }},
        {"path", [] { return BkNovy<tCesta>([](tCesta &) {}); }},
        {"wide path with a sharp bend",
         [] {
             return BkNovy<tCesta>([](tCesta &c) {
                 BkObrys(c, {{-4, -1, 0}, {4, 0, 0}, {-4, 1.5, 0}}, false);
                 c.Sirka = 1.2;
             });
         }},
        {"stream", [] { return BkNovy<tPotok>([](tPotok &) {}); }},
        {"junction alone", [] { return BkNovy<tKrizovatka>([](tKrizovatka &) {}); }},
        {"junction with its lines",
         [] {
             return BkNovy<tKrizovatka>([](tKrizovatka &k) {
                 BkObrys(k, {{-3, -1, 0}, {0, 2, 0}, {3, -1, 0}}, false);
                 std::vector<tVrchol> druha = {{-2, -3, 0}, {2, -3.5, 0}};
                 k.VytvorCaru(int32_t(druha.size()), druha.data(), 0xF001);
             });
         }},
        {"path of two edges",
         [] {
             return BkNovy<tCesta>([](tCesta &c) {
                 c.ZMENASTRAN(true);
                 c.Sirka = 2;
             });
         }},
        {"walled fence", [] { return BkNovy<tPodezdenyPlot>([](tPodezdenyPlot &) {}); }},
        // Posts in acute corners stand out of the line by their extents.
        {"walled fence with sharp corners and thick posts",
         [] {
             return BkNovy<tPodezdenyPlot>([](tPodezdenyPlot &p) {
                 BkObrys(p, {{-4, -1, 0}, {3, 0, 0}, {-4, 1.2, 0}, {-1, 3, 0}}, false);
                 p.SirkaSloupku = 0.5;
                 p.SlVnejsi = 0.3;
                 p.SlVnitrni = 0.2;
                 p.SirkaPodezdivky = 0.35;
             });
         }},
        {"trellis", [] { return BkNovy<tTrelaz>([](tTrelaz &t) { BkObrys(t, {{-3, 0, 0}, {3, 1, 0}}, false); }); }},
        {"plot boundary", [] { return BkNovy<tHranice>([](tHranice &) {}); }},
        {"bed with single plants marked",
         [] {
             return BkNovy<tZahon>([](tZahon &z) {
                 BkObrys(z, BkObdelnik(false));
                 z.JednotliveRostliny = 2;
                 z.KsNaM2 = 4;
             });
         }},
        {"plant arch", [] { return BkNovy<tObloukProRostliny>([](tObloukProRostliny &) {}); }},
        {"wide flat plant arch",
         [] {
             return BkNovy<tObloukProRostliny>([](tObloukProRostliny &o) {
                 o.Sirka = 4;
                 o.Hloubka = 1.5;
                 o.VyskaOblouku = 0;
             });
         }},
        {"drawn circle", [] { return BkNovy<tKresleniKruznice>([](tKresleniKruznice &k) { k.Polomer = 2.5; }); }},
        {"round litter bin", [] { return BkNovy<tKos>([](tKos &k) { k.Sirka = 1.2; }); }},
        {"square litter bin",
         [] {
             return BkNovy<tKos>([](tKos &k) {
                 k.Kulaty = false;
                 k.Sirka = 1.5;
                 k.Delka = 0.6;
             });
         }},
        {"lamp", [] { return BkNovy<tLampa>([](tLampa &l) { l.Prumer = 1.4; }); }},
        {"bench", [] { return BkNovy<tLavicka>([](tLavicka &) {}); }},
        {"carousel of seven sides", [] { return BkNovy<tKolotoc>([](tKolotoc &k) { k.PocetStran = 7; }); }},
        {"round carousel", [] { return BkNovy<tKolotoc>([](tKolotoc &k) { k.PocetStran = 0; }); }},
        {"seesaw", [] { return BkNovy<tHoupacka>([](tHoupacka &) {}); }},
        {"climbing frame", [] { return BkNovy<tProlezacka>([](tProlezacka &) {}); }},
        // The flag's free end lies a whole flag's width out from the pole.
        {"flag on a thick pole",
         [] {
             return BkNovy<tPraporek>([](tPraporek &f) {
                 f.PrumerTyce = 0.3;
                 f.SirkaPraporku = 2;
             });
         }},
        {"3D picture facing its own way",
         [] {
             return BkNovy<tVlozenyObrazek3D>([](tVlozenyObrazek3D &o) {
                 o.Sirka = 3;
                 o.OtacetKPozorovateli = false;
             });
         }},
        {"3D picture turning to the viewer",
         [] { return BkNovy<tVlozenyObrazek3D>([](tVlozenyObrazek3D &o) { o.Sirka = 3; }); }},
        // The long arrow's tip reaches a whole diameter out, the others' half of it, wherever north lies.
        {"north arrow, long", [] { return BkNovy<tSeverka>([](tSeverka &s) { s.Typ = 1; }); }},
        {"north arrow, star", [] { return BkNovy<tSeverka>([](tSeverka &s) { s.Typ = 3; }); }},
        // A narrow arrow: its box is the disc it may point across.
        {"north arrow, small circle", [] { return BkNovy<tSeverka>([](tSeverka &s) { s.Typ = 5; }); }, 1.5},
        {"irrigation coupling", [] { return BkNovy<tZavlahaSpojka>([](tZavlahaSpojka &) {}); }},
    };
    // Utility networks of every kind: a sharp corner, a segment shorter than one symbol (its
    // piece is the whole segment) and a long one; symbols stand beside the line and beyond it.
    static const char *const kSite[] = {"", "network 1", "network 2", "network 3", "network 4",
                                        "network 5", "network 6", "network 7"};
    for (int typ = 1; typ <= 7; ++typ)
        for (const bool nadzemni : {false, true})
            pripady.push_back({kSite[typ], [typ, nadzemni] {
                                   return BkNovy<tIngSite>([typ, nadzemni](tIngSite &s) {
                                       BkObrys(s, {{-4, 0, 0}, {4, 0, 0}, {3.1, 0.5, 0}, {-4, 2, 0}}, false);
                                       s.Typ = uint8_t(typ);
                                       s.Nadzemni = nadzemni;
                                   });
                               }});
    // Symbols scaled up stand farther out. Far from the origin the dashes of this buried line
    // fall one piece later (rounding where a piece ends on a corner), so a corner's dash may be
    // left out of the drawing while the box still holds it: the box is let reach further.
    pripady.push_back({"network 3 of large symbols",
                       [] {
                           return BkNovy<tIngSite>([](tIngSite &s) {
                               BkObrys(s, {{-4, -2, 0}, {1, 2.5, 0}, {4, -2, 0}}, false);
                               s.Typ = 3;
                               s.MeritkoCar = 2.5;
                           });
                       },
                       2.5});
    for (const tBkPripad &p : pripady)
        for (const tMistoKresby &m : kMistaKresby) {
            SCOPED_TRACE(std::string(p.nazev) + ", turned " + std::to_string(m.uhel) + " at " + std::to_string(m.x));
            std::unique_ptr<tPrvekPudorysu> prvek = p.vytvor();
            prvek->Uhel = m.uhel;
            prvek->Move(m.x, m.y);
            // 40 px per metre: a few metres' drawing well inside the 800 px picture.
            const tKresbaNaObraz k = NakresliNaObraz(*prvek, 40, 800, m.x, m.y);
            ASSERT_FALSE(k.Nakresleno.isEmpty());
            ASSERT_TRUE(QRect(1, 1, 798, 798).contains(k.Nakresleno));
            ASSERT_FALSE(k.Box.isEmpty());
            // Pens a few pixels wide reach beyond the geometry at their joins; the plan's view
            // reaches a whole plan unit beyond itself.
            EXPECT_TRUE(BoxDrziKresbu(k, 3)) << "drawn " << k.Nakresleno.left() << ".." << k.Nakresleno.right() << " x "
                                             << k.Nakresleno.top() << ".." << k.Nakresleno.bottom() << ", box "
                                             << k.Box.left() << ".." << k.Box.right() << " x " << k.Box.top() << ".."
                                             << k.Box.bottom();
            // Tight: not much beyond the drawing on any side.
            EXPECT_LT(k.Box.width(), k.Nakresleno.width() + 2 * 40 * p.volnost + 4);
            EXPECT_LT(k.Box.height(), k.Nakresleno.height() + 2 * 40 * p.volnost + 4);
        }
}

// The marks at the ends of a drawn segment or an open curve reach beyond its end points, every
// kind of them.
TEST(BoxyKresby, ZnackyNaKoncichCar) {
    for (int znacka = 1; znacka < kPocetZnacekKonceCary; ++znacka)
        for (const bool krivka : {false, true})
            for (const double uhel : {0.0, 0.45, 1.9}) {
                SCOPED_TRACE(std::to_string(znacka) + (krivka ? " curve" : " segment") + " turned " +
                             std::to_string(uhel));
                std::unique_ptr<tPrvekPudorysu> prvek;
                if (krivka) {
                    auto k = std::make_unique<tKresleniKrivka>(nullptr);
                    BkObrys(*k, {{-3, 0.5, 0}, {0, 1, 0}, {3, -0.5, 0}}, false);
                    k->ZnackaNaKonciCary1 = k->ZnackaNaKonciCary2 = uint8_t(znacka);
                    k->ZnackaNaKonciVelikost = 1.5;
                    prvek = std::move(k);
                } else {
                    auto u = std::make_unique<tKresleniUsecka>(nullptr);
                    u->ZacatekX = -3;
                    u->ZacatekY = 0.5;
                    u->KonecX = 3;
                    u->KonecY = -0.5;
                    u->ZnackaNaKonciCary1 = u->ZnackaNaKonciCary2 = uint8_t(znacka);
                    u->ZnackaNaKonciVelikost = 1.5;
                    prvek = std::move(u);
                }
                prvek->Uhel = uhel;
                const tKresbaNaObraz k = NakresliNaObraz(*prvek, 40);
                ASSERT_FALSE(k.Nakresleno.isEmpty());
                ASSERT_TRUE(QRect(1, 1, 798, 798).contains(k.Nakresleno));
                EXPECT_TRUE(BoxDrziKresbu(k, 3)) << "drawn " << k.Nakresleno.left() << ".." << k.Nakresleno.right()
                                                 << " x " << k.Nakresleno.top() << ".." << k.Nakresleno.bottom()
                                                 << ", box " << k.Box.left() << ".." << k.Box.right() << " x "
                                                 << k.Box.top() << ".." << k.Box.bottom();
            }
}

// A size that is no number leaves the element without a box, drawn always; an edit drops the
// box, and the next one holds the new size.
TEST(BoxyKresby, NeplatnaVelikostAZmena) {
    tBazen b(nullptr);
    b.SirkaOkraje = std::nan("");
    b.PripravBBox2D();
    EXPECT_EQ(b.BBox2DState, bbsUnableToCompute);
    b.SirkaOkraje = 0.3;
    b.PripravBBox2D();
    ASSERT_EQ(b.BBox2DState, bbsReady);
    const float pred = b.BBox2D.x2;
    b.ZmenVelikost(2, false);
    EXPECT_EQ(b.BBox2DState, bbsNull);
    b.PripravBBox2D();
    EXPECT_GT(b.BBox2D.x2, pred + 1);

    // A path attached to an area or a junction is drawn on into it, and a path of stepping
    // stones lays them in rows about its axis: neither is culled.
    tCesta c(nullptr);
    c.PripravBBox2D();
    EXPECT_EQ(c.BBox2DState, bbsReady);
    c.kr[1] = 7;
    c.PripravBBox2D();
    EXPECT_EQ(c.BBox2DState, bbsUnableToCompute);
    c.kr[1] = 0;
    c.Typ = 1;
    c.PripravBBox2D();
    EXPECT_EQ(c.BBox2DState, bbsUnableToCompute);

    tLampa l(nullptr);
    l.Prumer = std::numeric_limits<double>::infinity();
    l.PripravBBox2D();
    EXPECT_EQ(l.BBox2DState, bbsUnableToCompute);

    // The letter of north stands beyond the arrow at the font's width: with it the arrow is
    // always drawn; without it, the arrow of any size has its box.
    tSeverka s(nullptr);
    s.ZobrazitOznaceniSeveru = true;
    s.PripravBBox2D();
    EXPECT_EQ(s.BBox2DState, bbsUnableToCompute);
    s.ZobrazitOznaceniSeveru = false;
    s.Prumer = std::nan("");
    s.PripravBBox2D();
    EXPECT_EQ(s.BBox2DState, bbsUnableToCompute);
    s.Prumer = 2;
    s.PripravBBox2D();
    EXPECT_EQ(s.BBox2DState, bbsReady);
}

// A network's protection zone is drawn as two offset lines whose mitred corners reach far out
// at a sharp corner: the box holds them while the project shows zones, and a change of the
// zones' settings drops the boxes that were made without them.
TEST(BoxyKresby, OchrannePasmoSite) {
    tRostlinyVProjektu &nastaveni = RostlinyVProjektu::Vychozi();
    const tRostlinyVProjektu puvodni = nastaveni;
    struct tObnovNastaveni {
        tRostlinyVProjektu &kam;
        const tRostlinyVProjektu &co;
        ~tObnovNastaveni() { kam = co; }
    } obnov{nastaveni, puvodni};
    nastaveni.OchrannaPasma[4] = 1.2;
    for (const tMistoKresby &m : kMistaKresby) {
        SCOPED_TRACE("turned " + std::to_string(m.uhel) + " at " + std::to_string(m.x));
        tIngSite s(nullptr);
        BkObrys(s, {{-4, -3, 0}, {4, 0, 0}, {-4, 3, 0}}, false);
        s.Typ = 4;
        s.Uhel = m.uhel;
        s.Move(m.x, m.y);
        nastaveni.ZobrazitOchrannaPasma = false;
        const tKresbaNaObraz bez = NakresliNaObraz(s, 40, 800, m.x, m.y);
        ASSERT_TRUE(BoxDrziKresbu(bez, 3));
        nastaveni.ZobrazitOchrannaPasma = true;
        const tKresbaNaObraz s_pasmem = NakresliNaObraz(s, 40, 800, m.x, m.y);
        ASSERT_TRUE(QRect(1, 1, 798, 798).contains(s_pasmem.Nakresleno));
        // The zone's mitre reaches well beyond the line's own drawing.
        EXPECT_GT(s_pasmem.Nakresleno.width(), bez.Nakresleno.width() + 40);
        EXPECT_TRUE(BoxDrziKresbu(s_pasmem, 3))
            << "drawn " << s_pasmem.Nakresleno.left() << ".." << s_pasmem.Nakresleno.right() << ", box "
            << s_pasmem.Box.left() << ".." << s_pasmem.Box.right();
    }

    // A box made while zones were hidden is dropped when the project's zones change.
    tProjekt projekt;
    auto *s = new tIngSite(&projekt);
    projekt.VsechnyPrvky.Add(s);
    s->PripravBBox2D();
    ASSERT_EQ(s->BBox2DState, bbsReady);
    tIngSite::ZrusBoxy(projekt);
    EXPECT_EQ(s->BBox2DState, bbsNull);
}
