// Alt with the underlined letter of a caption reaches its check box or radio button in the
// dialogs of the plant databank, plant numbering, printing, shadows, moving elements and the
// colour picker, as a keyboard user works them: the dialog open and active, the key pressed,
// the box changed.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "common/Cekani.h"
#include "common/KontrolaOken.h"
#include "common/Registrovano.h"
#include "common/UkazkovaZahrada.h"
#include "common/ZaznamDialogu.h"
#include "canvas/textury/Material.h"
#include "canvas/ui/MaterialVyber.h"
#include "core/ui/VyberBarvy.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/ui/DrevinyEditor.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/ui/CislovaniRostlinForm.h"
#include "plantdb/ui/DrevinyFiltrForm.h"
#include "planview/ui/PosunPrvkuForm.h"
#include "printing/RozvrzeniSerazene.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/reports/Legenda.h"
#include "printing/reports/ui/LegendaZobraz.h"
#include "printing/reports/ui/PrehledKveteni.h"
#include "printing/reports/ui/SeznamVsechPrvku.h"
#include "printing/ui/ExportPdfForm.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "survey/ui/DbfZavlahy.h"
#include "survey/zkouseni/ui/ZkouseniTaxonyForm.h"
#include "terrain3d/ui/StinyForm.h"
#include "terrain3d/ui/TerenDialogy.h"
#include "terrain3d/ui/TerenForm.h"

namespace {

using RegistraceAltPismen =
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                  tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                  tKrokRegistrace::FormulareShp, tKrokRegistrace::FormulareGeodezie, tKrokRegistrace::FormularePrvku,
                  tKrokRegistrace::InformaceOVyrobcich, tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms,
                  tKrokRegistrace::OknaPlanu, tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>;

// The check box or radio button of the dialog showing the caption (its letter not counted).
QAbstractButton *TlacitkoSPopiskem(QWidget *okno, const QString &popisek) {
    // findChildren goes through nested widgets too, and the visibility test skips buttons on pages
    // not currently shown. The first visible match wins, so a caption shown twice in one dialog
    // needs the object name instead.
    for (QAbstractButton *b : okno->findChildren<QAbstractButton *>())
        if (b->isVisible() && KontrolaOken::BezMnemoniky(b->text()) == popisek) return b;
    // Null tells the caller that no visible button bears the caption; its assertion then names the
    // caption.
    return nullptr;
}

} // namespace

// One table row per box: the dialog is built, shown and made active, the button is found,
// Alt+letter is sent to the window, and the button must go down, take the focus, come up and end
// in the other state.
TEST(AltPismenaDialogu, AltWithTheLetterOfACaptionTogglesItsBox) {
    // Stands first so that it is in place before any dialog is built; the last line of the test
    // compares what it collected with an empty list.
    tZaznamDialogu zpravy;
    RegistraceAltPismen registrace;
    tProjekt p;
    // The layout is made through the element factory by its code. The cast gives null if the code
    // yields another type, and the test stops there.
    auto *rt = dynamic_cast<tRozvrzeniTisku *>(VytvorPrvekPodleKodu(kpRozvrzeniTisku, &p));
    ASSERT_TRUE(rt);
    // The free number is asked for before the layout joins the list it is numbered in.
    rt->SetIdPrvku(p.Rozvrzeni.DejVolneIdPrvku());
    p.Rozvrzeni.Add(rt);
    tRozvrzeniTiskuSeznamSerazeny rozvrzeni;
    // Holds the same pointer as the project's list, which is the one that frees it.
    rozvrzeni.push_back(rt);
    // Declared outside the table because the filter dialog gets its address; it has to outlive
    // that dialog.
    tDrevinaFiltr filtr{};

    // The dialog is stored as a function, so each one is built only when its turn comes and no two
    // are open together. The caption is written without its letter mark, so the key has to be
    // given separately.
    struct tPripad {
        const char *dialog;
        std::function<std::unique_ptr<QWidget>()> otevri;
        const char *popisek;
        Qt::Key klavesa;
        const char *jmeno = "";  // the box's object name, where two groups show one caption
    };
    // The terrain's label page: its two font groups show the same captions.
    const auto popiskyTerenu = [] {
        // The page is switched before the window is shown: index 1 is the second page, and buttons
        // on a page not in front would fail the visibility check.
        auto f = std::make_unique<TTerenForm>();
        f->eStranky->setCurrentIndex(1);
        return std::unique_ptr<QWidget>(std::move(f));
    };
    // The builders capture the project, the filter and the layouts by reference and run inside the
    // loop below, while all of these still exist.
    const tPripad pripady[] = {
        {"Číslování rostlin",
         [&p] {
             auto f = std::make_unique<TCislovaniRostlinForm>();
             f->Nastav(&p);
             f->Napln();
             return std::unique_ptr<QWidget>(std::move(f));
         },
         "Zobrazovat čísla/zkratky", Qt::Key_B},
        {"Nastavení filtru v databance rostlin",
         [&filtr] {
             auto f = std::make_unique<TDrevinyFiltrForm>();
             f->Nastav(&filtr, false, true);
             return std::unique_ptr<QWidget>(std::move(f));
         },
         "Vybrat i nejisté", Qt::Key_N},
        {"Export do PDF",
         [&p, &rozvrzeni] {
             auto f = std::make_unique<TExportPdfForm>();
             f->Nastav(rozvrzeni, &p, false);
             return std::unique_ptr<QWidget>(std::move(f));
         },
         "Použít JPG kompresi", Qt::Key_G},
        {"Nastavení stínů",
         [&p] {
             auto f = std::make_unique<TStinyForm>();
             f->Nastav(&p);
             return std::unique_ptr<QWidget>(std::move(f));
         },
         "letní čas vypnut", Qt::Key_V},
        {"Posun prvků",
         [&p] {
             auto f = std::make_unique<TPosunPrvkuForm>();
             f->Nastav(&p.Vyber);
             return std::unique_ptr<QWidget>(std::move(f));
         },
         "Posunout všechny terénní modelace", Qt::Key_T},
        {"Seznam rostlin - Vlastnosti",
         [&p] {
             auto f = std::make_unique<TLegendaForm>();
             f->Nastav2(Legenda::DejLegendu(&p), false);
             return std::unique_ptr<QWidget>(std::move(f));
         },
         "počet stávajících rostlin", Qt::Key_S},
        {"Výběr barvy", [] { return std::unique_ptr<QWidget>(std::make_unique<TVyberBarvyForm>()); }, "B", Qt::Key_B},
        {"Vlastnosti modelace terénu", popiskyTerenu, "Tučné", Qt::Key_T, "eVyskyTucne"},
        {"Vlastnosti modelace terénu", popiskyTerenu, "Kurzíva", Qt::Key_Z, "ePoznamkyKurziva"},
        {"Vlastnosti modelace terénu", popiskyTerenu, "Všechna velká", Qt::Key_C, "ePoznamkyVsechnaVelka"},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.dialog);
        // Owned by this turn of the loop, so the dialog is destroyed on every way out, also after
        // the early continue.
        std::unique_ptr<QWidget> okno = c.otevri();
        okno->show();
        okno->activateWindow();
        // Activation arrives through the event loop, and Qt matches shortcuts only for the active
        // window, so the key must wait for it.
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        // An empty object name means a search by caption. "Tučné" comes with "eVyskyTucne", since
        // the caption alone could pick the other font group's box.
        QAbstractButton *b = *c.jmeno ? okno->findChild<QAbstractButton *>(QLatin1String(c.jmeno))
                                      : TlacitkoSPopiskem(okno.get(), QString::fromUtf8(c.popisek));
        // Matters most for a button found by name, as findChild also returns hidden ones.
        ASSERT_TRUE(b && b->isVisible()) << c.popisek << " is not shown";
        // Confirms that a button found by name bears the expected caption; one found by caption
        // matches already.
        EXPECT_EQ(KontrolaOken::BezMnemoniky(b->text()), QString::fromUtf8(c.popisek));
        // A disabled button ignores its shortcut, which would look like a wrong letter below.
        ASSERT_TRUE(b->isEnabled()) << c.popisek;
        // A radio button off before the key, a check box either way.
        const bool predtim = b->isChecked();
        // Pressing a radio button that is already on leaves it on, so no change could be seen.
        if (qobject_cast<QRadioButton *>(b)) ASSERT_FALSE(predtim) << c.popisek;
        // Sent to the window and not to the button, so only the shortcut can bring it there.
        QTest::keyClick(okno.get(), c.klavesa, Qt::AltModifier);
        // The key presses the button at once (it shows pressed) and lets it go a moment later.
        const std::string klavesa = QKeySequence(c.klavesa | Qt::AltModifier).toString().toStdString();
        // Without a press there is no release to wait for. The failure is noted and the next
        // dialog still gets its turn, while a failed ASSERT ends the whole test.
        if (!b->isDown()) {
            ADD_FAILURE() << klavesa << " did not press \"" << c.popisek << "\"";
            continue;
        }
        EXPECT_TRUE(b->hasFocus()) << klavesa << " did not move to \"" << c.popisek << "\"";
        // Both conditions are needed, because the state flips only on release: a box that was on
        // must be up again and off.
        EXPECT_TRUE(Cekani::Dockej([&] { return !b->isDown() && b->isChecked() != predtim; }))
            << klavesa << " left \"" << c.popisek << "\" as it was";
        okno->hide();
    }
    // Frees the layout only after the loop, when the dialogs that were given it are gone.
    p.Rozvrzeni.FreeObjectsAndClear();
    // An empty list means that no dialog raised a message along the way.
    EXPECT_EQ(zpravy.Texty(), QStringList());
}

// The dialogs of the plant databank, the sprinkler catalogue, the terrain, the material, the
// colour picker and the reports that no other sweep opens alone: on every page each button has
// its letter and no two controls share one.
TEST(AltPismenaDialogu, EveryPageShowsEachButtonWithALetterOfItsOwn) {
    tZaznamDialogu zpravy;
    RegistraceAltPismen registrace;
    // The sample databank open, as the program opens it, for the plant editor's pages.
    tUkazkovaZahrada zahrada;
    tProjekt p;
    tDrevinaFiltr filtr{};
    tZavlahyDbPostrikovac postrikovac{};
    tMaterial material;
    tNastaveniPropojeni propojeni;
    tDrevina drevina{}, trvalka{};
    // -1 means not found yet; it keeps the search going and later decides whether the editor is
    // opened for that kind.
    int poradiDreviny = -1, poradiTrvalky = -1;
    // With no databank both positions stay -1, and the two expectations below report it.
    if (tDreviny *db = DrevinyGlobalne::Databanka())
        for (int i = 0; i < db->PocetPolozekCelkem() && (poradiDreviny < 0 || poradiTrvalky < 0); ++i) {
            // A fresh zeroed record for each entry, so nothing carries over from the one read
            // before.
            tDrevina d{};
            db->RStrom(i, d);
            // Only the first entry of each kind is kept, with its position, because the editor is
            // given both.
            if (d.JeDrevina() && poradiDreviny < 0) drevina = d, poradiDreviny = i;
            if (d.JeTrvalka() && poradiTrvalky < 0) trvalka = d, poradiTrvalky = i;
        }
    struct tOkno {
        const char *nazev;
        std::function<std::unique_ptr<QWidget>()> otevri;
    };
    // Turns a pointer to any form into one to QWidget, passing the ownership on, so that all
    // builders return one type.
    const auto okno = [](auto f) { return std::unique_ptr<QWidget>(std::move(f)); };
    // A vector, since the plant editor's rows are added only when an entry was found. The two
    // filter rows differ just in the last argument. "Acer & Co" carries an ampersand, which Qt
    // reads as the letter mark in captions.
    std::vector<tOkno> okna = {
        {"filtr dřevin", [&] { auto f = std::make_unique<TDrevinyFiltrForm>(); f->Nastav(&filtr, false, true); return okno(std::move(f)); }},
        {"filtr trvalek", [&] { auto f = std::make_unique<TDrevinyFiltrForm>(); f->Nastav(&filtr, false, false); return okno(std::move(f)); }},
        {"přidání položky", [&] { auto f = std::make_unique<TDrevinyVyberTypuPolozkyForm>(); f->Nastav(QStringLiteral("Acer & Co")); return okno(std::move(f)); }},
        {"taxony zkoušení", [&] { return okno(std::make_unique<TZkouseniTaxonyForm>()); }},
        {"katalog postřikovačů", [&] { return okno(std::make_unique<TDbfZavlahyForm>()); }},
        {"postřikovač katalogu", [&] { auto f = std::make_unique<TDbfZavlahyPostrikovacForm>(); f->Nastav(&postrikovac); return okno(std::move(f)); }},
        {"barvy terénu", [&] { return okno(std::make_unique<TNastaveniBarevTerenuForm>()); }},
        {"změna výšky terénu", [&] { auto f = std::make_unique<TTerenZmenaVyskyForm>(); f->Nastav(true); return okno(std::move(f)); }},
        {"propojení terénu", [&] { auto f = std::make_unique<TPropojeniTerenuForm>(); f->Nastav(&propojeni, 0, 0); return okno(std::move(f)); }},
        {"výběr barvy", [&] { return okno(std::make_unique<TVyberBarvyForm>()); }},
        {"materiál", [&] { auto f = std::make_unique<TMaterialVyberForm>(); f->Nastav(&material); return okno(std::move(f)); }},
        {"přehled kvetení", [&] { auto f = std::make_unique<TPrehledKveteniForm>(); f->Nastav(&p); return okno(std::move(f)); }},
        {"seznam všech prvků", [&] { auto f = std::make_unique<TSeznamVsechPrvkuForm>(); f->Nastav(&p); return okno(std::move(f)); }},
    };
    if (poradiDreviny >= 0)
        okna.push_back({"vlastnosti dřeviny", [&] { auto f = std::make_unique<TDreviny1Form>(); f->Nastav(&drevina, poradiDreviny, -1, false); return okno(std::move(f)); }});
    if (poradiTrvalky >= 0)
        okna.push_back({"vlastnosti trvalky", [&] { auto f = std::make_unique<TDreviny1Form>(); f->Nastav(&trvalka, poradiTrvalky, -1, false); return okno(std::move(f)); }});
    // Expectations, not assertions, so the other windows are still gone through when a kind is
    // missing.
    EXPECT_GE(poradiDreviny, 0) << "the databank holds no woody plant to open";
    EXPECT_GE(poradiTrvalky, 0) << "the databank holds no perennial to open";
    // Gathers the faults of all windows, each with its window's name in front, so one run reports
    // them together.
    QStringList chyby;
    for (const tOkno &o : okna) {
        std::unique_ptr<QWidget> w = o.otevri();
        w->show();
        // A window that did not appear is listed as a fault and its pages are left out, as the
        // buttons there would not be visible.
        if (!Cekani::Ukazano(w.get())) {
            chyby << QString::fromUtf8(o.nazev) + QStringLiteral(": not shown");
            continue;
        }
        for (const QString &c : KontrolaOken::PismenaNaStrankach(w.get())) chyby << QString::fromUtf8(o.nazev) + QStringLiteral(": ") + c;
        w->hide();
    }
    // Prints one fault per line.
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}
