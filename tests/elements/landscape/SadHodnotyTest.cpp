// The ornamental value's line style on every planted element: when it is forced, when the
// element keeps its own style.
#include <gtest/gtest.h>

#include <functional>

#include "PomocneKrajiny.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Vysadby.h"
#include "elements/landscape/Zahon.h"
#include "project/CaraBgra.h"

namespace {

// Two different opaque colours, so a pen shows which grade's entry was used. Neither is 0, which
// the case table keeps for "not forced".
constexpr TAlphaColor kBarvaStupne0 = 0xFF2060A0u, kBarvaStupne3 = 0xFFA04010u;

// Holds a factory rather than an element, so each case below draws a fresh one and no selection or
// grade carries over.
struct tDruh {
    const char *nazev;
    std::function<std::unique_ptr<tObjektHT>(uint8_t sadHodnota)> vytvor;
};

// Works for any element whose record r has Rost and SadHodnota; the element is built with a null
// constructor argument.
template <typename T> std::unique_ptr<tObjektHT> Prvek(int16_t rost, uint8_t sad) {
    auto p = std::make_unique<T>(nullptr);
    p->r.Rost = rost;
    p->r.SadHodnota = sad;
    return p;
}

} // namespace

TEST(OrnamentalValue, ForcesTheLineStyleOfEveryPlantedElement) {
    tProstredi prostredi;
    tSadHodnotyObj sad;
    sad.BarvyCary[0].BarvaBgra = kBarvaStupne0;
    sad.BarvyCary[3].BarvaBgra = kBarvaStupne3;
    // The environment holds a pointer to this local, so the switches set in the loop below apply
    // to the next drawing without registering it again.
    prostredi.P().SadHodnoty = &sad;
    const tDruh druhy[] = {
        {"tree", [](uint8_t s) { return Prvek<tRostlina>(0, s); }},
        {"flower", [](uint8_t s) { return Prvek<tKvetina>(4, s); }},
        {"row", [](uint8_t s) { return Prvek<tRadovaVysadba>(1, s); }},
        {"group", [](uint8_t s) { return Prvek<tSkupina>(0, s); }},
        {"bed", [](uint8_t s) { return Prvek<tZahon>(4, s); }},
    };
    struct tPripad {
        const char *nazev;
        bool zobrazit, iBezStupne;
        uint8_t stupen;
        bool vybrany;
        TAlphaColor ocekavana;  // 0: the element's own style
    };
    const tPripad pripady[] = {
        {"display off", false, true, 3, false, 0},
        {"grade 3", true, false, 3, false, kBarvaStupne3},
        {"no grade, left alone", true, false, 0, false, 0},
        {"no grade, coloured too", true, true, 0, false, kBarvaStupne0},
        {"selected", true, true, 3, true, 0},
        {"grade beyond the table", true, true, 12, false, 0},
    };
    for (const tDruh &d : druhy) {
        for (const tPripad &p : pripady) {
            SCOPED_TRACE(std::string(d.nazev) + ": " + p.nazev);
            sad.Zobrazit = p.zobrazit;
            sad.ZobrazitIProNezadanyStupen = p.iBezStupne;
            auto prvek = d.vytvor(p.stupen);
            prvek->Sel = p.vybrany;
            tKontext k(50);
            // The selection colour differs from both grade colours, so a selected element drawn
            // with it still passes the checks for an unforced style.
            k.kde.Vybrane = 0x00FF00;
            prvek->Zobraz(&k.kde, 0, 0, 0);
            int kresby = 0;
            for (const auto &z : k.canvas->Zaznamy()) {
                // Texts and clipping are neither checked for the pen nor counted as drawing.
                if (z.Druh == QStringLiteral("Text") || z.Druh.startsWith(QStringLiteral("Clip"))) continue;
                ++kresby;
                // Filling in the alpha byte makes the comparison depend on RGB alone: 0x00A04010
                // and 0xFFA04010 both match grade 3.
                if (p.ocekavana) EXPECT_EQ(z.Pero | 0xFF000000u, p.ocekavana) << z.Radek.toStdString();
                else EXPECT_NE(z.Pero & 0xFFFFFFu, kBarvaStupne0 & 0xFFFFFFu) << z.Radek.toStdString();
                if (!p.ocekavana) EXPECT_NE(z.Pero & 0xFFFFFFu, kBarvaStupne3 & 0xFFFFFFu) << z.Radek.toStdString();
            }
            // Without this count an element that drew nothing would pass, as the pen checks above
            // would never run.
            EXPECT_GT(kresby, 0);
        }
    }
}
