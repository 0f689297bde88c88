// The plant legend on a print layout: its record at every version gate from hand-written
// bytes, the table flowing through its parts on the recording canvas and on pixels, the
// parts and handles, and the plant list kept until the project changes.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "PomocneSeznamu.h"
#include "common/ZaznamovyCanvas.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "printing/ExportPdf.h"
#include "printing/PomocneTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/reports/VlozenaLegenda.h"
#include "project/KodyPrvku.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"

namespace {

// The counts a record states, which may differ from the entries written.
struct tPoctyZaznamu {
    int32_t casti = 2, sloupcu = 6, kategorii = 7;
};

// The legend record after the element base, with the given version's fields: two parts,
// `sloupcu` column entries and `kategorii` category bytes written.
tBajtyTisku ZaznamLegendy(int32_t verze, int32_t sloupcu = 6, int32_t kategorii = 7, bool pozadiStare = true,
                     const tPoctyZaznamu *pocty = nullptr) {
    const tPoctyZaznamu uvedene = pocty ? *pocty : tPoctyZaznamu{2, sloupcu, kategorii};
    tBajtyTisku b;
    if (verze >= 6090) {
        b.Zaklad(7, 0, 10, 20, 0);
    } else {
        // The element base of those versions: a spare byte up to 6003, the line style without
        // its kind, the opacity from 6054.
        b.I32(7).I16(0);
        if (verze <= 6003) b.U8(0);
        b.F64(10).F64(20).F64(0).U8(3).U32(0xFF112233u).F64(0).F64(0);
        if (verze > 6053) b.F32(1.0f);
    }
    b.I32(uvedene.casti).F64(150).F64(0).F64(0).F64(90).F64(215).F64(-5);
    b.Text(QStringLiteral("DejaVu Sans")).F64(3).F64(150);
    b.Text(QStringLiteral("Rostliny")).Text(QStringLiteral("DejaVu Serif")).F64(8).F64(4);
    if (verze >= 6001) b.U32(0xFF00FF00u).U32(0x800000FFu).F64(2.5);
    else b.U8(pozadiStare ? 1 : 0);
    b.U8(0);  // turn
    b.I32(uvedene.sloupcu);
    for (int i = 0; i < sloupcu; ++i) b.F64(10 + i);
    for (int i = 0; i < sloupcu; ++i) b.Text(QStringLiteral("S%1").arg(i + 1));
    for (int i = 0; i < sloupcu; ++i) b.U8(uint8_t(i % 3));
    for (int i = 0; i < sloupcu; ++i) b.U8(i == 1 ? 0 : 1);
    for (int i = 0; i < sloupcu; ++i) b.I32(i < 6 ? int32_t(6 - i) : 1);  // 6, 5, ..., 1, then extras
    b.U8(2).U8(1);
    b.I32(uvedene.kategorii);
    for (int i = 0; i < kategorii; ++i) b.U8(i == 3 ? 0 : 1);
    b.U8(0).U8(1).U8(0).U8(1);
    b.Text(QStringLiteral("kus"));
    if (verze >= 6074) b.U8(0);
    return b;
}

class VlozenaLegendaZaznam : public ::testing::Test {
protected:
    void TearDown() override { SetReadVersion(kVerzeProgramu, kPodverzeProgramu); }
};

TEST_F(VlozenaLegendaZaznam, CteRucneZapsaneBajtyNaKazdeHranici) {
    struct Pripad {
        uint16_t verze;
        uint8_t podverze;
        int32_t kombinovana;
        bool staryBajtPozadi;
        TAlphaColor pozadi, okraj;
        bool potlacit;
    };
    const Pripad pripady[] = {
        {600, 0, 6000, true, 0xFFFFFFFFu, 0, true},    // one byte set: opaque white, no band
        {600, 0, 6000, false, 0, 0, true},             // one byte clear: no background
        {600, 1, 6001, true, 0xFF00FF00u, 0x800000FFu, true},
        {607, 3, 6073, true, 0xFF00FF00u, 0x800000FFu, true},  // the hide-zero flag is not stored yet
        {607, 4, 6074, true, 0xFF00FF00u, 0x800000FFu, false},
    };
    for (const auto &c : pripady) {
        SetReadVersion(c.verze, c.podverze);
        ASSERT_EQ(ReadVersion(), c.kombinovana);
        SCOPED_TRACE(c.kombinovana);
        const QByteArray data = ZaznamLegendy(c.kombinovana, 6, 7, c.staryBajtPozadi).Data();
        tProjekt pr;
        tVlozenaLegenda l(&pr);
        TMemoryStream m(data);
        ASSERT_NO_THROW(l.Get(m));
        EXPECT_EQ(m.Position(), m.Size());
        ASSERT_EQ(l.PocetCasti(), 2);
        EXPECT_EQ(l.Casti[1].PoziceX, 215);
        EXPECT_EQ(l.Casti[1].SpocitanaVyska, -1);
        EXPECT_EQ(l.HlavniNadpisText, QStringLiteral("Rostliny"));
        EXPECT_EQ(l.HlavniNadpisPismo, QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(l.PozadiBarvaBgra, c.pozadi);
        EXPECT_EQ(l.VnejsiOkrajBarvaBgra, c.okraj);
        EXPECT_EQ(l.PotlacitNulove, c.potlacit);
        EXPECT_EQ(l.SirkySloupcu[5], 15);
        EXPECT_EQ(l.NadpisySloupcu[0], QStringLiteral("S1"));
        EXPECT_EQ(l.RostlinyVLegende, rvlPracovni);
        EXPECT_TRUE(l.ZahrnoutIVykacene);
        EXPECT_FALSE(l.ZahrnoutKategorie[3]);
        EXPECT_EQ(l.ZkratkaKusu, QStringLiteral("kus"));
        // Order 6..1, column 2 off: shown 6, 5, 4, 3, 1.
        EXPECT_EQ(l.PocetSloupcu, 5);
        EXPECT_EQ(l.ObsahSloupcu[0], 6);
        EXPECT_EQ(l.ObsahSloupcu[4], 1);
    }
}

TEST_F(VlozenaLegendaZaznam, NadbytecneSloupceAKategorieSeCtouAZahodi) {
    const QByteArray data = ZaznamLegendy(kAktualniVerze, 8, 9).Data();
    tProjekt pr;
    tVlozenaLegenda l(&pr);
    TMemoryStream m(data);
    l.Get(m);
    EXPECT_EQ(m.Position(), m.Size());
    EXPECT_EQ(l.SirkySloupcu[5], 15);
    EXPECT_EQ(l.NadpisySloupcu[5], QStringLiteral("S6"));
    EXPECT_FALSE(l.ZahrnoutKategorie[3]);
    EXPECT_FALSE(l.PotlacitNulove);  // the fields after the extra entries are in place
    EXPECT_EQ(l.ZkratkaKusu, QStringLiteral("kus"));

    // Written back: six columns, seven categories; read again equal.
    TMemoryStream w;
    l.Put(w);
    tVlozenaLegenda l2(&pr);
    w.SetPosition(0);
    l2.Get(w);
    TMemoryStream w2;
    l2.Put(w2);
    EXPECT_EQ(w.Data(), w2.Data());
}

TEST_F(VlozenaLegendaZaznam, ChybnePoctyJsouChybou) {
    // A negative count is an error that names the legend and what was counted; a count larger
    // than the bytes left fails before anything is allocated.
    struct Pripad {
        tPoctyZaznamu pocty;
        const char *co;  // nullptr: the stream's own count message
    };
    const Pripad pripady[] = {{{-1, 6, 7}, "části"},
                              {{2, -1, 7}, "sloupce"},
                              {{2, 6, -3}, "kategorie"},
                              {{2, 2000000000, 7}, nullptr},
                              {{2000000000, 6, 7}, nullptr}};
    for (const auto &c : pripady) {
        const QByteArray data = ZaznamLegendy(kAktualniVerze, 6, 7, true, &c.pocty).Data();
        tProjekt pr;
        tVlozenaLegenda l(&pr);
        TMemoryStream m(data);
        try {
            l.Get(m);
            ADD_FAILURE() << "no error for " << c.pocty.casti << " " << c.pocty.sloupcu << " " << c.pocty.kategorii;
        } catch (const ExHortana &e) {
            if (c.co) {
                EXPECT_TRUE(e.Zprava().contains(QStringLiteral("Seznam rostlin"))) << e.Zprava().toStdString();
                EXPECT_TRUE(e.Zprava().contains(QString::fromUtf8(c.co))) << e.Zprava().toStdString();
            }
        }
    }
    // Every truncation of a valid record fails cleanly.
    const QByteArray cely = ZaznamLegendy(kAktualniVerze).Data();
    for (int n = 0; n < cely.size(); n += 7) {
        tProjekt pr;
        tVlozenaLegenda l(&pr);
        TMemoryStream m(cely.left(n));
        EXPECT_THROW(l.Get(m), ExHortana) << n;
    }
}

// A project with five numbered plants (1 Tilia 3 new, 2 Picea 2 existing, 3 Cornus 10 new,
// 4 Hedera 1 new, 5 Salvia 4 new), a layout and a legend on it at (-90, 90) that lists all
// five (the default columns: number, names, new pieces).
struct tLegendaVRozvrzeni : tProjektSeznamu {
    tRozvrzeniTisku *rt;
    tVlozenaLegenda *leg;
    tPlatno platno;
    tZaznamovyCanvas *c;

    explicit tLegendaVRozvrzeni(bool rostliny = true) {
        for (int16_t i = 0; i < 5; ++i) Cislo(i, i + 1);
        if (rostliny) {
            for (int i = 0; i < 3; ++i) Strom(0, true);
            Strom(1, false);
            Strom(1, false);
            Rada(2, true, 10);
            Strom(3, true);
            Rada(4, true, 4);
        }
        rt = new tRozvrzeniTisku(&projekt);
        rt->SetIdPrvku(projekt.Rozvrzeni.DejVolneIdPrvku());
        projekt.Rozvrzeni.Add(rt);
        leg = new tVlozenaLegenda(&projekt);
        leg->X = -90;
        leg->Y = 90;
        leg->PolozkyPismo = leg->HlavniNadpisPismo = QStringLiteral("DejaVu Sans");
        // Picea has no new pieces: listed all the same, so that every plant has its row.
        leg->PotlacitNulove = !rostliny;
        Cislovani().PoSkupinach = false;
        leg->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
        rt->Prvky.Add(leg);
        c = NastavZaznamovePlatno(platno);
        platno.AktRT = rt;
    }
    ~tLegendaVRozvrzeni() { projekt.Rozvrzeni.FreeObjectsAndClear(); }
    std::vector<tZaznamovyCanvas::tZaznam> Texty() {
        c->Vymaz();
        leg->Zobraz(&platno, leg->X, leg->Y, 0);
        return c->Druhu(QStringLiteral("Text"));
    }
};

// Layout point of a device point of the recording canvas.
QPointF BodVRozvrzeni(const QPointF &d) { return {d.x() - 200, 150 - d.y()}; }

int PocetTextu(const std::vector<tZaznamovyCanvas::tZaznam> &t, const QString &text) {
    return int(std::count_if(t.begin(), t.end(), [&](const auto &z) { return z.Text == text; }));
}

const tZaznamovyCanvas::tZaznam *NajdiText(const std::vector<tZaznamovyCanvas::tZaznam> &t, const QString &text) {
    for (const auto &z : t)
        if (z.Text == text) return &z;
    return nullptr;
}

TEST(VlozenaLegendaTabulka, RadkyTecouDoDalsiCastiSOpakovanymiNadpisySloupcu) {
    tLegendaVRozvrzeni f;
    f.leg->SetPocetCasti(2);
    // heading 6.4 + 2.5, caption row and rows 4.8 each: part 1 holds two plant rows.
    f.leg->Casti[0].Vyska = 8.9 + 4.8 * 3 + 1;
    const auto t = f.Texty();
    EXPECT_EQ(PocetTextu(t, QStringLiteral("Seznam rostlin")), 1);
    EXPECT_EQ(PocetTextu(t, QStringLiteral("Číslo")), 2);
    EXPECT_EQ(PocetTextu(t, QStringLiteral("10 ks")), 1);
    const auto *tilia = NajdiText(t, QStringLiteral("Tilia cordata"));
    const auto *cornus = NajdiText(t, QStringLiteral("Cornus alba"));
    ASSERT_TRUE(tilia && cornus);
    // Tilia in part 1 below heading and captions; Cornus at the top of part 2 below its captions.
    const double pad = 2 * std::max(0.4, 0.4);
    EXPECT_NEAR(BodVRozvrzeni(tilia->Body[0]).x(), -90 + 20 + pad, 1e-6);
    EXPECT_NEAR(BodVRozvrzeni(tilia->Body[0]).y(), 90 - 8.9 - 4.8 - 0.4, 1e-6);
    EXPECT_NEAR(BodVRozvrzeni(cornus->Body[0]).x(), -90 + 210 + 20 + pad, 1e-6);
    EXPECT_NEAR(BodVRozvrzeni(cornus->Body[0]).y(), 90 - 4.8 - 0.4, 1e-6);
    // The part heights filled.
    EXPECT_NEAR(f.leg->Casti[0].SpocitanaVyska, 8.9 + 3 * 4.8, 1e-9);
    EXPECT_NEAR(f.leg->Casti[1].SpocitanaVyska, 4 * 4.8, 1e-9);
    // Columns 5 and 6 are off by default: no existing or total counts.
    EXPECT_EQ(PocetTextu(t, QStringLiteral("Stávající")), 0);
    EXPECT_EQ(PocetTextu(t, QStringLiteral("2 ks")), 0);
}

TEST(VlozenaLegendaTabulka, PosledniCastPretece) {
    tLegendaVRozvrzeni f;
    f.leg->Casti[0].Vyska = 5;  // the only part takes every row whatever its height
    const auto t = f.Texty();
    EXPECT_EQ(PocetTextu(t, QStringLiteral("Salvia nemorosa")), 1);
    EXPECT_NEAR(f.leg->Casti[0].SpocitanaVyska, 8.9 + 6 * 4.8, 1e-9);
}

TEST(VlozenaLegendaTabulka, VypnuteKategorieVypadnouIsRadkyKategorii) {
    tLegendaVRozvrzeni f;
    f.Cislovani().PoSkupinach = true;
    auto t = f.Texty();
    EXPECT_EQ(PocetTextu(t, QStringLiteral("Popínavé rostliny")), 1);
    EXPECT_EQ(PocetTextu(t, QStringLiteral("Hedera helix")), 1);
    const double salviaPred = BodVRozvrzeni(NajdiText(t, QStringLiteral("Salvia nemorosa"))->Body[0]).y();
    f.leg->ZahrnoutKategorie[4] = false;
    f.leg->ZahrnoutKategorie[5] = false;
    f.leg->VymazSpocitaneHodnoty();
    t = f.Texty();
    EXPECT_EQ(PocetTextu(t, QStringLiteral("Popínavé rostliny")), 0);
    EXPECT_EQ(PocetTextu(t, QStringLiteral("Hedera helix")), 0);
    EXPECT_EQ(PocetTextu(t, QStringLiteral("Listnaté stromy")), 1);
    // The plant row and its category row are gone: the next rows moved up by two rows.
    const double salviaPo = BodVRozvrzeni(NajdiText(t, QStringLiteral("Salvia nemorosa"))->Body[0]).y();
    EXPECT_NEAR(salviaPo - salviaPred, 2 * 4.8, 1e-9);
}

TEST(VlozenaLegendaTabulka, NeznamaRostlinaNemaKategorii) {
    // A plant the databank does not know (index 7, number 6) stands in the list without a
    // category row of its own and is never left out by the category switches.
    tLegendaVRozvrzeni f;
    f.Cislovani().PoSkupinach = true;
    f.Cislo(7, 6);
    f.Strom(7, true);
    f.leg->ZahrnoutKategorie[0] = false;
    const auto t = f.Texty();
    int kategorii = 0;
    for (const auto &z : t) kategorii += z.Tucne ? 1 : 0;
    EXPECT_EQ(kategorii, 4);  // categories 2, 1, 4, 6; category 0 switched off
    EXPECT_EQ(PocetTextu(t, QStringLiteral("Listnaté stromy")), 0);
    EXPECT_EQ(PocetTextu(t, QStringLiteral("6")), 1);
    EXPECT_EQ(PocetTextu(t, QStringLiteral("1 ks")), 2);  // Hedera and the unknown plant
}

TEST(VlozenaLegendaTabulka, PrazdnySeznamKresliJenNadpis) {
    tLegendaVRozvrzeni f(false);
    f.leg->TisknoutRamecky = true;
    const auto t = f.Texty();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Text, QStringLiteral("Seznam rostlin"));
    // and its line
    EXPECT_EQ(f.c->Druhu(QStringLiteral("Line")).size(), 1u);
}

TEST(VlozenaLegendaTabulka, NulovaVelikostPismaNekresliTexty) {
    struct Pripad {
        double velikost, radkovani;
    };
    const Pripad pripady[] = {{0, 120}, {-4, 120}, {4, 0}, {4, -50}, {std::nan(""), 120}};
    for (const auto &p : pripady) {
        tLegendaVRozvrzeni f;
        f.leg->PolozkyVelikostPisma = p.velikost;
        f.leg->PolozkyRadkovaniProcent = p.radkovani;
        f.leg->HlavniNadpisText.clear();
        f.leg->SetPocetCasti(3);
        EXPECT_TRUE(f.Texty().empty()) << p.velikost << " " << p.radkovani;
    }
}

TEST(VlozenaLegendaTabulka, RameckyUzavirajiBloky) {
    tLegendaVRozvrzeni f;
    f.leg->TisknoutRamecky = true;
    f.Texty();
    const auto cary = f.c->Druhu(QStringLiteral("Line"));
    // Horizontal lines: below the heading, below the captions and below each of 5 rows; the
    // block of the table closes with 5 vertical lines (left, 3 column edges, right).
    int vodorovne = 0, svisle = 0;
    for (const auto &l : cary) (l.Body[0].y() == l.Body[1].y() ? vodorovne : svisle)++;
    EXPECT_EQ(vodorovne, 7);
    EXPECT_EQ(svisle, 5);
}

TEST(VlozenaLegendaCasti, PocetCastiAMeze) {
    tProjekt pr;
    tVlozenaLegenda l(&pr);
    l.Casti[0].Vyska = 150;
    l.Casti[0].PoziceY = -3;
    l.SetPocetCasti(3);
    ASSERT_EQ(l.PocetCasti(), 3);
    EXPECT_EQ(l.Casti[1].PoziceX, 210);
    EXPECT_EQ(l.Casti[2].PoziceX, 420);
    EXPECT_EQ(l.Casti[2].PoziceY, -3);
    EXPECT_EQ(l.Casti[2].Vyska, 150);
    l.SetPocetCasti(60);
    EXPECT_EQ(l.PocetCasti(), 50);
    l.SetPocetCasti(0);
    EXPECT_EQ(l.PocetCasti(), 1);
}

TEST(VlozenaLegendaCasti, UchytyZastaviNaMilimetruAPrvniCastSeVratiDoPocatku) {
    tProjekt pr;
    tVlozenaLegenda l(&pr);
    l.X = 10;
    l.Y = 20;
    l.SetPocetCasti(2);
    EXPECT_EQ(l.DejPocetCar(), 2);
    EXPECT_EQ(l.DejPocetBodu(0), 4 + 2);
    // column handles below the heading in part 0, at the top in part 1
    EXPECT_EQ(l.DejBodCary(0, 2).v.xx, 20);
    EXPECT_NEAR(l.DejBodCary(0, 2).v.yy, -8.9, 1e-9);
    EXPECT_EQ(l.DejBodCary(1, 3).v.xx, 210 + 90);
    EXPECT_EQ(l.DejBodCary(1, 3).v.yy, 0);

    tVrchol v;
    v.xx = 0;
    v.yy = 500;  // above the top: the height stops at 1 mm
    l.ZmenBodCary(0, 1, 0, v);
    EXPECT_EQ(l.Casti[0].Vyska, 1);
    v.xx = 15;   // left of the second column's left edge (20)
    l.ZmenBodCary(0, 3, 0, v);
    EXPECT_EQ(l.SirkySloupcu[1], 1);
    v.xx = 50;
    l.ZmenBodCary(0, 2, 0, v);
    EXPECT_EQ(l.SirkySloupcu[0], 50);

    // Moving part 0 by its corner: after the change the part stands at (0, 0) again and the
    // legend (and every other part) moved by the same shift.
    v.xx = 5;
    v.yy = -7;
    l.ZmenBodCary(0, 0, 0, v);
    l.Changed(chPresunBodu, 0, 0);
    EXPECT_EQ(l.Casti[0].PoziceX, 0);
    EXPECT_EQ(l.Casti[0].PoziceY, 0);
    EXPECT_EQ(l.X, 15);
    EXPECT_EQ(l.Y, 13);
    EXPECT_EQ(l.Casti[1].PoziceX, 205);
    EXPECT_EQ(l.Casti[1].PoziceY, 7);
}

TEST(VlozenaLegendaCasti, PrekresleniBezZmenySeznamNestavi) {
    tLegendaVRozvrzeni f;
    f.Texty();
    EXPECT_EQ(f.leg->PocetSestaveni(), 1);
    f.Texty();
    f.Texty();
    EXPECT_EQ(f.leg->PocetSestaveni(), 1);
    f.projekt.EndOp();
    f.Texty();
    EXPECT_EQ(f.leg->PocetSestaveni(), 2);
    f.leg->AktualizovatSeznamRostlin();
    EXPECT_EQ(f.leg->PripravenaLegenda(), nullptr);
}

// Once drawn, a legend is picked at the edges of what it shows, not in the empty room its
// part may still fill below the last row (a click there is meant for what lies there).
TEST(VlozenaLegendaTabulka, AClickBelowTheLastRowDoesNotPickTheLegend) {
    tLegendaVRozvrzeni f;
    f.Texty();
    const double vyplneno = f.leg->Casti[0].SpocitanaVyska;
    ASSERT_GT(vyplneno, 10);
    ASSERT_LT(vyplneno + 50, f.leg->Casti[0].Vyska);
    const double x = f.leg->X, y = f.leg->Y;
    struct tPripad {
        const char *kde;
        double dx, dy, vzdalenost;
    } pripady[] = {
        {"left edge beside the rows", 0, -vyplneno / 2, 0},
        {"the bottom edge under the last row", 30, -vyplneno, 0},
        {"left edge 40 mm below the last row", 0, -vyplneno - 40, 40},
        {"where the part's room ends", 30, -f.leg->Casti[0].Vyska, f.leg->Casti[0].Vyska - vyplneno},
    };
    for (const auto &p : pripady)
        EXPECT_NEAR(std::sqrt(f.leg->HowFar(x + p.dx, y + p.dy)), p.vzdalenost, 1e-9) << p.kde;
}

TEST(VlozenaLegendaCasti, ObalkaAVzdalenost) {
    tProjekt pr;
    tVlozenaLegenda l(&pr);
    l.X = 10;
    l.Y = 20;
    l.SetPocetCasti(2);
    l.PripravObalku();
    EXPECT_EQ(l.Obalka.x1, 10);
    EXPECT_EQ(l.Obalka.x2, 10 + 210 + 180);
    EXPECT_EQ(l.Obalka.y1, 20 - 200);
    EXPECT_EQ(l.Obalka.y2, 20);
    EXPECT_EQ(l.HowFar(10, 0), 0);           // on the left edge of part 0
    EXPECT_EQ(l.HowFar(200, 0), 10.0 * 10);  // 10 mm right of part 0, 20 left of part 1
    l.Casti.clear();
    EXPECT_EQ(l.HowFar(0, 0), 1e40);
    tWhoAmi k;
    EXPECT_EQ(l.WhoAmI(&k, &pr), kpVlozenaLegenda);
    EXPECT_EQ(k.Info1, QStringLiteral("Seznam rostlin"));
    EXPECT_FALSE(l.JeVlozeniPovoleno(toPudorys));
    EXPECT_TRUE(l.JeVlozeniPovoleno(toRozvrzeniTisku));
}

TEST(VlozenaLegendaPixely, PozadiCastiNaPixelech) {
    // A layout 200 x 200 mm at 1 pixel per mm: layout (x, y) is pixel (x + 100, 100 - y).
    tLegendaVRozvrzeni f;
    f.rt->Sirka = Currency::ZCelych(200);
    f.rt->Vyska = Currency::ZCelych(200);
    f.rt->TisknoutRamecek = false;
    f.rt->TisknoutHraniceA4 = false;
    f.leg->PozadiBarvaBgra = 0xFF00FF00u;
    f.leg->SetPocetCasti(2);
    f.leg->Casti[0].Vyska = 8.9 + 4.8 * 3 + 1;
    f.leg->Casti[1].PoziceX = 0;
    f.leg->Casti[1].PoziceY = -60;
    QImage obr(200, 200, QImage::Format_ARGB32_Premultiplied);
    obr.fill(Qt::transparent);
    f.rt->ExportujNove(&f.projekt, obr, true);
    const auto zelena = [](QRgb p) { return qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60; };
    // Column x = 11 lies in the number column's padding. Part 1 (pixels 10..33.3 down) is
    // filled to its computed height 23.3 mm, part 2 (60 mm lower: 70..89.2) to 19.2 mm.
    struct Pripad {
        int y;
        bool zelene;
    };
    const Pripad pripady[] = {{20, true}, {32, true}, {35, false}, {72, true}, {88, true}, {91, false}};
    for (const auto &p : pripady) EXPECT_EQ(zelena(obr.pixel(11, p.y)), p.zelene) << p.y;
    // Text pixels (dark) stand inside the first part.
    int tmave = 0;
    for (int y = 10; y < 34; ++y)
        for (int x = 10; x < 100; ++x)
            if (qGray(obr.pixel(x, y)) < 80) ++tmave;
    EXPECT_GT(tmave, 20);
}

TEST(VlozenaLegendaPdf, RozvrzeniSLegendouDoPdfAZpet) {
    // The legend in two parts on a layout exported to PDF: its texts are text in the PDF; the
    // whole project saved and reopened writes the same bytes and keeps the legend on its layout.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk> tisk;
    tZaznamDialogu dialogy;
    tLegendaVRozvrzeni f;
    f.leg->X = -200;
    f.leg->Y = 140;
    f.leg->SetPocetCasti(2);
    f.leg->Casti[0].Vyska = 8.9 + 4.8 * 3 + 1;
    f.rt->Sirka = Currency::ZCelych(420);
    f.rt->Vyska = Currency::ZCelych(297);
    tNastaveniExportuPdf n;
    n.PouzitRozliseni = 150;
    n.PdfA = false;
    const QByteArray pdf = ExportPdf::VytvorPdf(&f.projekt, {f.rt}, n);
    ASSERT_FALSE(pdf.isEmpty());
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("legenda.pdf"));
    {
        QFile soubor(cesta);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(pdf);
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {cesta, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char *hledat : {"Seznam rostlin", "Číslo", "Vědecký název rostliny", "Národní název rostliny", "Nové",
                               "Tilia cordata", "lípa srdčitá", "Cornus alba", "Salvia nemorosa", "10 ks"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(hledat))) << hledat << "\n" << text.toStdString();

    // Written and read back, the layout's items write the same bytes again.
    TMemoryStream m;
    f.rt->Put(m);
    tRozvrzeniTisku znovu(&f.projekt);
    m.SetPosition(0);
    znovu.Get(m);
    EXPECT_EQ(m.Position(), m.Size());
    ASSERT_EQ(znovu.Prvky.Count(), 1);
    auto *leg = dynamic_cast<tVlozenaLegenda *>(znovu.Prvky[0]);
    ASSERT_NE(leg, nullptr);
    EXPECT_EQ(leg->PocetCasti(), 2);
    TMemoryStream m2;
    znovu.Put(m2);
    EXPECT_EQ(m.Data(), m2.Data());
    znovu.Prvky.FreeObjectsAndClear();

    // The fixture's plants joined the list without ids; the program gives every element its id
    // as it adds it, and a file holds them so.
    for (int i = 0; i < f.projekt.VsechnyPrvky.Count(); ++i)
        if (f.projekt.VsechnyPrvky[i]->IdPrvku() < 1) f.projekt.VsechnyPrvky[i]->SetIdPrvku(i + 1);
    TMemoryStream soubor;
    f.projekt.Put(soubor);
    soubor.SetPosition(0);
    tProjekt otevreny;
    otevreny.Get(soubor, false);
    EXPECT_TRUE(dialogy.Texty().isEmpty()) << dialogy.Texty().join(u'|').toStdString();
    EXPECT_EQ(otevreny.VsechnyPrvky.Count(), f.projekt.VsechnyPrvky.Count());
    ASSERT_EQ(otevreny.Rozvrzeni.Count(), 1);
    auto *rt = dynamic_cast<tRozvrzeniTisku *>(otevreny.Rozvrzeni[0]);
    ASSERT_NE(rt, nullptr);
    ASSERT_EQ(rt->Prvky.Count(), 1);
    auto *legOtevrena = dynamic_cast<tVlozenaLegenda *>(rt->Prvky[0]);
    ASSERT_NE(legOtevrena, nullptr);
    EXPECT_EQ(legOtevrena->PocetCasti(), 2);
    TMemoryStream soubor2;
    otevreny.Put(soubor2);
    qsizetype rozdil = 0;
    const QByteArray b1 = soubor.Data(), b2 = soubor2.Data();
    while (rozdil < std::min(b1.size(), b2.size()) && b1[rozdil] == b2[rozdil]) ++rozdil;
    EXPECT_EQ(b2.size(), b1.size());
    EXPECT_EQ(rozdil, b1.size()) << "the bytes differ from offset " << rozdil << ": "
                                 << b1.mid(std::max<qsizetype>(0, rozdil - 40), 80).toHex().toStdString() << " / "
                                 << b2.mid(std::max<qsizetype>(0, rozdil - 40), 80).toHex().toStdString();
    TMemoryStream seznam1, seznam2;
    f.rt->Prvky.Put(seznam1);
    rt->Prvky.Put(seznam2);
    EXPECT_EQ(seznam1.Data(), seznam2.Data());
    otevreny.Rozvrzeni.FreeObjectsAndClear();
    otevreny.VsechnyPrvky.FreeObjectsAndClear();
}

}  // namespace

namespace {
// The export's dialogs answered: the settings given and one path.
class tUiExportu : public IExportPdfUi {
public:
    QString Cesta;
    bool Nastaveni(const tRozvrzeniTiskuSeznamSerazeny &, tProjekt *, bool, tNastaveniExportuPdf &n) override {
        n.PouzitRozliseni = 150;
        n.PdfA = false;
        return true;
    }
    bool UlozitJako(QString &soubor) override {
        soubor = Cesta;
        return true;
    }
};

int32_t CisloRostliny(const tProjekt &p, int16_t rost) {
    for (int i = 0; i < p.Cisla.Count(); ++i)
        if (p.Cisla[i]->Rost == rost) return p.Cisla[i]->Cislo;
    return 0;
}
} // namespace

TEST(VlozenaLegendaPdf, ExportNumbersAPlantAddedSinceTheLastNumbering) {
    // Two trees numbered, then a third species planted: the PDF lists every plant with the
    // number the project gives it now, also those whose number the new one pushed on.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk> tisk;
    tZaznamDialogu dialogy;
    tLegendaVRozvrzeni f(false);
    f.rt->Sirka = Currency::ZCelych(420);
    f.rt->Vyska = Currency::ZCelych(297);
    f.leg->X = -200;
    f.leg->Y = 140;
    f.Strom(0, true);  // Tilia cordata
    f.Strom(2, true);  // Cornus alba
    f.projekt.PrepocitejCislaRostlin();
    ASSERT_EQ(CisloRostliny(f.projekt, 3), 0);
    f.Strom(3, true);  // Hedera helix, after the numbering
    QTemporaryDir slozka;
    tUiExportu ui;
    ui.Cesta = slozka.filePath(QStringLiteral("cisla.pdf"));
    ASSERT_TRUE(ExportPdf::Export_Pdf1(&f.projekt, f.rt, ui).Provedeno);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ui.Cesta, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const struct {
        int16_t rost;
        const char *nazev;
    } rostliny[] = {{0, "Tilia cordata"}, {2, "Cornus alba"}, {3, "Hedera helix"}};
    QSet<int32_t> cisla;
    for (const auto &r : rostliny) {
        const int32_t cislo = CisloRostliny(f.projekt, r.rost);
        EXPECT_GT(cislo, 0) << r.nazev;
        cisla.insert(cislo);
        const QRegularExpression radek(QStringLiteral("(^|\\n)\\s*%1\\s+%2").arg(cislo).arg(QString::fromUtf8(r.nazev)));
        EXPECT_TRUE(text.contains(radek)) << r.nazev << " " << cislo << "\n" << text.toStdString();
    }
    EXPECT_EQ(cisla.size(), 3);
}

TEST(VlozenaLegendaPdf, PlantLabelsInThePlanAreaShowTheFreshNumbers) {
    // A layout with only a plan area over three trees: its texts are the trees' labels, and
    // the tree planted after the last numbering is labelled with its number, not "?".
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk> tisk;
    tZaznamDialogu dialogy;
    tLegendaVRozvrzeni f(false);
    f.Cislovani().DruhCislovani = 1;
    f.Cislovani().PovolitZobrazeni = true;
    auto *ramec = new tRamec(&f.projekt);
    ramec->X = 0;
    ramec->Y = 10;
    ramec->SetIdPrvku(f.projekt.VsechnyPrvky.DejVolneIdPrvku());
    f.projekt.VsechnyPrvky.Add(ramec);
    auto *rt = new tRozvrzeniTisku(&f.projekt);
    rt->Sirka = Currency::ZCelych(200);
    rt->Vyska = Currency::ZCelych(200);
    rt->SetIdPrvku(f.projekt.Rozvrzeni.DejVolneIdPrvku());
    f.projekt.Rozvrzeni.Add(rt);
    auto *oblast = new tOblastTiskuVTisku(&f.projekt);
    oblast->X = -50;
    oblast->Y = 50;
    oblast->CisloRamce = ramec->IdPrvku();
    rt->Prvky.Add(oblast);
    const auto strom = [&](int16_t rost, double x) {
        tRostlina *s = f.Strom(rost, true);
        s->X = x;
        s->Y = 5;
        s->SetIdPrvku(f.projekt.VsechnyPrvky.DejVolneIdPrvku());
    };
    strom(0, 2);  // Tilia cordata
    strom(2, 5);  // Cornus alba
    f.projekt.PrepocitejCislaRostlin();
    strom(3, 8);  // Hedera helix, after the numbering
    QTemporaryDir slozka;
    tUiExportu ui;
    ui.Cesta = slozka.filePath(QStringLiteral("popisky.pdf"));
    ASSERT_TRUE(ExportPdf::Export_Pdf1(&f.projekt, rt, ui).Provedeno);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {ui.Cesta, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(-1));
    const QStringList slova = QString::fromUtf8(p.readAllStandardOutput()).simplified().split(u' ', Qt::SkipEmptyParts);
    QStringList ocekavana;
    for (int16_t rost : {0, 2, 3}) ocekavana << QString::number(CisloRostliny(f.projekt, rost));
    ocekavana.sort();
    QStringList nalezena = slova;
    nalezena.sort();
    EXPECT_EQ(nalezena, ocekavana) << slova.join(u' ').toStdString();
}
