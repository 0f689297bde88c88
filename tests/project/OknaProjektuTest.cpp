// The project's windows: free numbers, captions, opening through the registered maker, the
// question when the last window closes, and the view switches.
#include <gtest/gtest.h>

#include "PrikazyPomocne.h"

namespace {
// Fixture whose registered maker builds recording forms and keeps ownership of them, so a test can
// still read a form after the project has let it go. The forms are declared after the project and
// so are destroyed before it, while the project they were given still exists.
class OknaProjektu : public ::testing::Test {
public:
    OknaProjektu() {
        // The previous maker is kept for the destructor. The failure flag is copied into a form
        // when it is made, so a test has to set it before it opens a window.
        fStary = Okna::RegistrujTvurceFormulare([this](tProjekt *p, tTypOkna typ) -> IFormularOkna * {
            formulare.push_back(std::make_unique<tFormularZaznam>(p, typ));
            formulare.back()->chybaTitulku = chybaTitulku;
            return formulare.back().get();
        });
    }
    // The lambda holds this fixture's address, so it must not stay registered once the fixture is
    // gone.
    ~OknaProjektu() override { Okna::RegistrujTvurceFormulare(fStary); }

    tHlavniOknoZaznam hlavni;
    tZaznamDialogu dialogy;
    tProjekt p;
    std::vector<std::unique_ptr<tFormularZaznam>> formulare;
    bool chybaTitulku = false;

private:
    tTvurceFormulare fStary;
};

class tProjektUkladani : public tProjekt {
public:
    // Three outcomes: an exception, a save that clears the modified flag, or a plain return with
    // the flag still set, which stands for a cancelled save. The count goes up first, so a failed
    // attempt is counted too, and the exception takes precedence over success.
    void Uloz(bool) override {
        ++ulozeni;
        if (chyba) throw ExHortana(QStringLiteral("Disk je plný."));
        if (uspech) SetZmeneno(false);
    }
    bool uspech = true, chyba = false;
    int ulozeni = 0;
};
} // namespace

TEST_F(OknaProjektu, FreeNumberFillsTheFirstGap) {
    struct {
        std::vector<int32_t> cisla;
        // The order of the numbers does not matter, as 4, 1, 2 still gives 3, and a window
        // numbered 0 does not fill a place: 0, 1 gives 2.
        int32_t volne;
    } const pripady[] = {{{}, 1}, {{1, 2, 4}, 3}, {{2, 3}, 1}, {{4, 1, 2}, 3}, {{1, 2, 3}, 4}, {{0, 1}, 2}};
    for (const auto &c : pripady) {
        std::vector<std::unique_ptr<tFormularZaznam>> okna;
        for (int32_t n : c.cisla) {
            okna.push_back(std::make_unique<tFormularZaznam>(&p, toPudorys));
            okna.back()->Okno().CisloOkna = n;
            p.PridejOkno(okna.back().get());
        }
        EXPECT_EQ(p.VolneCisloOkna(), c.volne) << c.cisla.size();
        // Destroying the forms also takes them off the project's list, so the next case starts
        // with no numbers in use.
        okna.clear();
        EXPECT_TRUE(p.Okna().empty());
    }
}

TEST_F(OknaProjektu, CaptionDropsThePrjExtensionInAnyCase) {
    // The folder is cut off in every case, but another extension such as .bak stays in the
    // caption.
    const struct {
        QString soubor, titulek;
    } pripady[] = {{"/data/Zahrada.PRJ", "Zahrada - půdorys"},
                   {"/data/Zahrada.prj", "Zahrada - půdorys"},
                   {"/data/Zahrada.Prj", "Zahrada - půdorys"},
                   {"/data/Zahrada.bak", "Zahrada.bak - půdorys"}};
    for (const auto &c : pripady) {
        p.NazevSouboru = c.soubor;
        tOkno o;
        EXPECT_EQ(p.TitulekOkna(o), c.titulek);
    }
}

TEST_F(OknaProjektu, NewPlanWindowsAreNumberedMaximisedWhenAloneAndMarkModified) {
    p.NazevSouboru = "Park.prj";
    IFormularOkna *a = p.VytvorNoveOkno_Pudorys();
    IFormularOkna *b = p.VytvorNoveOkno_Pudorys();
    ASSERT_EQ(p.Okna().size(), 2u);
    EXPECT_EQ(a->Okno().CisloOkna, 1);
    EXPECT_EQ(b->Okno().CisloOkna, 2);
    // The window points at the project's own element list and holds no copy.
    EXPECT_EQ(a->Okno().Prvky, &p.VsechnyPrvky);
    EXPECT_EQ(a->Okno().Meritko, 100);
    EXPECT_EQ(formulare[0]->ukazano, 2);  // maximised: the only window
    EXPECT_EQ(formulare[1]->ukazano, 1);
    EXPECT_EQ(formulare[0]->titulek, QStringLiteral("Park - půdorys"));
    EXPECT_TRUE(p.Zmeneno());
    // The first window goes; its number is used again.
    formulare[0]->Uvolni();
    EXPECT_EQ(p.Okna().size(), 1u);
    // The remaining window keeps number 2, so the lowest free number is 1 and not 3.
    EXPECT_EQ(p.VytvorNoveOkno_Pudorys()->Okno().CisloOkna, 1);
}

TEST_F(OknaProjektu, AFormThatFailsWhileBeingSetUpIsNotKeptOnTheList) {
    // The form has already been made when setting its caption fails, so the project has to release
    // it as well as leave it off the list. The fixture still owns it, which is why its released
    // flag can be read afterwards.
    chybaTitulku = true;
    EXPECT_THROW(p.VytvorNoveOkno_Pudorys(), ExHortana);
    EXPECT_TRUE(p.Okna().empty());
    ASSERT_EQ(formulare.size(), 1u);
    EXPECT_TRUE(formulare[0]->uvolneno);
}

TEST_F(OknaProjektu, WithoutAMakerNoWindowOpens) {
    // An empty function takes the place of the fixture's maker, and opening a window then reports
    // an error of the program's own type.
    const tTvurceFormulare stary = Okna::RegistrujTvurceFormulare({});
    EXPECT_THROW(p.VytvorNoveOkno_Pudorys(), ExHortana);
    EXPECT_TRUE(p.Okna().empty());
    Okna::RegistrujTvurceFormulare(stary);
}

TEST_F(OknaProjektu, ClosingTheLastWindowAsksToSave) {
    struct {
        const char *nazev;
        bool zmeneno;
        int okna;
        // Rows that expect no question carry the answer Cancel, so a question asked by mistake
        // would also block the closing and show up in the result.
        int odpoved;  // 1 Yes, 0 No, -1 Cancel
        bool uspech, chyba;
        bool muze;
        int otazek, ulozeni;
        bool neukladat;
    } const pripady[] = {
        {"unmodified", false, 1, -1, true, false, true, 0, 0, true},
        {"one of two", true, 2, -1, true, false, true, 0, 0, false},
        {"cancel", true, 1, -1, true, false, false, 1, 0, false},
        {"no", true, 1, 0, true, false, true, 1, 0, true},
        {"yes, saved", true, 1, 1, true, false, true, 1, 1, false},
        {"yes, save cancelled", true, 1, 1, false, false, false, 1, 1, false},
        {"yes, save failed", true, 1, 1, true, true, false, 1, 1, false},
    };
    for (const auto &c : pripady) {
        // A new project for each row keeps the save count, the flags and the windows from carrying
        // over.
        tProjektUkladani q;
        q.NazevSouboru = "Sad.prj";
        q.uspech = c.uspech;
        q.chyba = c.chyba;
        std::vector<std::unique_ptr<tFormularZaznam>> okna;
        for (int i = 0; i < c.okna; ++i) {
            okna.push_back(std::make_unique<tFormularZaznam>(&q, toPudorys));
            q.PridejOkno(okna.back().get());
        }
        // Set after the windows are added, so the row's value holds whatever adding them did to
        // the flag.
        q.SetZmeneno(c.zmeneno);
        dialogy.zaznamy.clear();
        dialogy.odpovedi = {c.odpoved};
        EXPECT_EQ(q.MOHUZAVRITOKNO(okna[0].get()), c.muze) << c.nazev;
        EXPECT_EQ(q.ulozeni, c.ulozeni) << c.nazev;
        EXPECT_EQ(q.Zaviram_Neukladat, c.neukladat) << c.nazev;
        int otazek = 0;
        for (const auto &z : dialogy.zaznamy)
            if (z.druh == "AnoNeStorno") {
                ++otazek;
                EXPECT_EQ(z.text, QStringLiteral("Projekt »Sad.prj« není uložen. Chcete jej uložit?"));
            }
        EXPECT_EQ(otazek, c.otazek) << c.nazev;
        if (c.chyba) EXPECT_TRUE(dialogy.Texty().contains(QStringLiteral("Disk je plný."))) << c.nazev;
    }
}

TEST_F(OknaProjektu, ViewSwitchesToggleAndRedrawEveryWindow) {
    tFormularZaznam a(&p, toPudorys), b(&p, toTeren);
    p.PridejOkno(&a);
    p.PridejOkno(&b);
    // The value -1 switches to 0 and a value such as 5 switches to -1, so the earlier 5 is not
    // kept for the next switch.
    p.Vykres.ZobrazeneSrafovaniXXX = -1;
    p.ZobrazeniSrafovaniPrepni(&a);
    EXPECT_EQ(p.Vykres.ZobrazeneSrafovaniXXX, 0);
    p.Vykres.ZobrazeneSrafovaniXXX = 5;
    p.ZobrazeniSrafovaniPrepni(&a);
    EXPECT_EQ(p.Vykres.ZobrazeneSrafovaniXXX, -1);
    const bool zony = p.Vykres.ZobrazitBezpecnostniZony;
    p.ZobrazeniBezpecnostnichZonPrepni(&a);
    EXPECT_NE(p.Vykres.ZobrazitBezpecnostniZony, zony);
    // Three switches give three background redraws in both windows, although only the first window
    // was passed in. Nothing is recalculated.
    const std::vector<tCastiObrazu> tri(3, coPozadi);
    EXPECT_EQ(a.prekresleni, tri);
    EXPECT_EQ(b.prekresleni, tri);
    EXPECT_EQ(a.prepocitani, 0);
}

TEST_F(OknaProjektu, ForcedActionTogglesOffWhenAskedTwice) {
    // A different action replaces the forced one at once, while the same action again clears it to
    // aNic. Each of the three calls refreshes the controls once.
    p.VynutTypAkce(nullptr, aPresun);
    EXPECT_EQ(p.VynutitTypAkce, aPresun);
    p.VynutTypAkce(nullptr, aOtoceni);
    EXPECT_EQ(p.VynutitTypAkce, aOtoceni);
    p.VynutTypAkce(nullptr, aOtoceni);
    EXPECT_EQ(p.VynutitTypAkce, aNic);
    EXPECT_EQ(hlavni.zaznam.count("UpravOvladani"), 3);
}
