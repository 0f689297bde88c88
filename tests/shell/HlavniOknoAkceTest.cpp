// The main window's actions: every code-sending action reaches the active plan window with
// its code and argument, keys and captions are as the program gives them, no key starts two
// actions, nothing is sent without an active window, and every code sent has a handler in
// the plan window or is deliberately inactive.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <set>
#include <QMenuBar>
#include <QMimeData>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <set>

#include "common/KontrolaOken.h"
#include "core/FormatySchranky.h"
#include "FormularOknaZaznam.h"
#include "common/TestovaciPrvek.h"
#include "common/ZaznamDialogu.h"
#include "planview/ui/Prikazy.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/RozhraniPrvku.h"
#include "shell/Akce.h"
#include "shell/Prom.h"
#include "shell/StavAkci.h"
#include "terrain3d/Teren.h"
#include "shell/ui/HlavniOkno.h"
#include "common/Cekani.h"

using namespace Qt::StringLiterals;

namespace {

// A line of vertices whose default shape is a square, registered under its kind's code while
// a test runs (the shape commands try their change on a copy of it).
class tTvarTestu : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniKrivka; }
    void VratitVychoziTvar() override {
        const tVrchol ctverec[4] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        OdstranCary();
        VytvorCaru(4, ctverec, tcObrys | tcMenitVelikost | tcBodObycejny | tcBodKrivky);
    }
    void NakresliJinak() {
        // An open line, corners and arcs in turn past its second vertex: split at vertex 2 each
        // part keeps a segment.
        const tVrchol tvar[6] = {{0, 0, 0}, {2, 1, 1}, {3, 0, 0}, {4, 1, 1}, {5, 0, 0}, {6, 1, 0}};
        OdstranCary();
        VytvorCaru(6, tvar, tcObrys | tcMenitVelikost | tcBodObycejny | tcBodKrivky);
    }
};

class HlavniOknoAkce : public ::testing::Test {
protected:
    void SetUp() override { okno = std::make_unique<THlavniOkno>(); }
    void TearDown() override {
        okno.reset();
        QGuiApplication::clipboard()->clear();
    }

    // A window of the kind whose project has that many selected elements, made active.
    // rostlina: the selected elements stand for a plant that blossoms.
    // teren: the project has a terrain, which the window shows or draws; zpet: it has a step
    // to undo and one to redo.
    // tvar: the selected elements have a shape of vertices, the first one's vertex is active.
    tZaznamovyFormular *Okno(int typ, int vybrano, bool rostlina = false, bool teren = false, bool zpet = false,
                             bool tvar = false) {
        tProjekt *p = okno->PridejProjekt(std::make_unique<tProjekt>());
        if (teren) {
            auto *t = new tTeren(p);
            p->Teren.Add(t);
            p->Vykres.AktTerenIndex = 0;
        }
        if (zpet) {
            // Two steps, one of them undone.
            p->Backup(nullptr, nullptr, true);
            p->Backup(nullptr, nullptr, true);
            p->UndoZaznamy.AktPozice = 1;
        }
        for (int i = 0; i < vybrano; ++i) {
            prvky.push_back(std::make_unique<tTestovaciPrvek>(p));
            prvky.back()->Vrstva = int16_t(i);
            if (rostlina) {
                prvky.back()->Rostlina = 0;
                prvky.back()->BarvaKveteni = 0xFFCC3366;
                prvky.back()->Zaznam = reinterpret_cast<tRostlinaObj *>(&zaznamy[std::min(i, 1)]);
            }
            if (tvar) prvky.back()->Parametry |= parMaCary;
            p->Vyber.Add(prvky.back().get(), false);
        }
        // The commands that change a shape are offered only where they would change it: the
        // selection is a line of vertices, partly arcs, turned from its default shape.
        if (tvar)
            for (int i = 0; i < vybrano; ++i) {
                auto *e = new tTvarTestu(p);
                e->NakresliJinak();
                tvary.emplace_back(e);
                p->Vyber.Add(e, false);
                // The active vertex: a corner (2), or an arc (3) for the command that makes
                // a corner of it.
                if (i == 0) {
                    p->BodPrvek = e;
                    p->BodCara = 0;
                    p->BodBod = bodTvaru;
                }
            }
        formulare.push_back(std::make_unique<tZaznamovyFormular>(p, tTypOkna(typ)));
        tZaznamovyFormular *f = formulare.back().get();
        // A print layout window with a layout (the align action needs one).
        if (typ == 1) f->Okno().Info.fRozvrzeniTisku_RT = prvky.empty() ? nullptr : prvky.front().get();
        if (teren && typ == 2) f->Okno().Info.fTer = p->Teren.GetItem(0);
        okno->NastavAktivniOkno(f);
        return f;
    }

    // The number labels of the planted test elements: a leader label for the first record,
    // one the program places for the second.
    class tStitky : public IUdajeRostliny {
    public:
        explicit tStitky(const int *vynesena) : fVynesena(vynesena) {}
        tStitekRostliny DejStitek(const tRostlinaObj *r) const override {
            tStitekRostliny s;
            if (reinterpret_cast<const int *>(r) == fVynesena) s.Par = 0x40;
            return s;
        }
        void NastavStitek(tRostlinaObj *, const tStitekRostliny &) const override {}

    private:
        const int *fVynesena;
    };
    int zaznamy[2] = {};
    tStitky stitky{&zaznamy[0]};
    IUdajeRostliny *fPredchoziStitky = RozhraniPrvku::NastavUdajeRostliny(&stitky);
    ~HlavniOknoAkce() override {
        RozhraniPrvku::NastavUdajeRostliny(fPredchoziStitky);
        KodyPrvku::RegistrujKonstruktor(kpKresleniKrivka, fPredchoziTvar);
    }

    tZaznamDialogu dialogy;
    std::vector<std::unique_ptr<tTestovaciPrvek>> prvky;
    std::vector<std::unique_ptr<tObjektHT>> tvary;
    std::vector<std::unique_ptr<tZaznamovyFormular>> formulare;
    std::unique_ptr<THlavniOkno> okno;
    int32_t bodTvaru = 2;
    KodyPrvku::tKonstruktor fPredchoziTvar =
        KodyPrvku::RegistrujKonstruktor(kpKresleniKrivka, [](tProjekt *p) -> tObjektHT * { return new tTvarTestu(p); });
};

using tPrikazy = std::vector<std::pair<int32_t, intptr_t>>;

// A state in which the rules enable the action (kinds 0 to 4, selections 0 to 2, of plain
// elements or of blossoming plants): one that names it first, else one that leaves it as it is.
// The window must also be one whose kind the code acts in (Prikazy::PusobiVOkne); teren says
// whether it needs the project's terrain.
bool NajdiStav(const tPopisAkce &pa, int &typ, int &vybrano, bool &rostlina, bool &teren) {
    const QString akce = QString::fromLatin1(pa.Nazev);
    for (bool jmenovana : {true, false})
    for (bool t0 : {false, true})
    for (bool r0 : {false, true})
    for (int v : {2, 1, 0})
        for (int t = 0; t <= 4; ++t) {
            // Only terrain and 3D windows show or draw a terrain.
            if (t0 && t < 2) continue;
            tStavOkna s;
            s.Okno = true;
            s.Typ = t;
            s.Vybrano = v;
            s.VybranaRostlina = s.VybranoKveteni = r0 && v > 0;
            s.VybranoSrafovani = v > 0;  // the test elements have a hatching
            s.SchrankaPrvky = true;
            s.MaRozvrzeni = t == 1 && v > 0;
            s.MaTeren = s.Teren3D = t0;
            s.MuzeZpet = s.MuzeOpakovat = true;
            s.AktivniVrchol = s.VybranoSCarami = s.VybranoNejakeSrafovani = v > 0;
            s.LzeObratitCaru = s.LzeOblouky = s.LzeVrcholy = s.LzePreklopitVodorovne = s.LzePreklopitSvisle =
                s.LzeVychoziTvar = s.LzeBodOblouk = s.LzeBodVrchol = s.LzeOdstranitBod = s.LzeRozdelit = v > 0;
            // Planted elements: the first with a leader label, the second with one the
            // program places.
            s.KotaVynesena = r0 && v > 0;
            s.KotaAutomaticka = r0 && v > 1;
            const tStavAkci r = StavAkci::Spocitej(s);
            if ((!jmenovana || r.Povoleno.contains(akce)) && r.Povoleno.value(akce, true) &&
                r.Viditelne.value(akce, true) && Prikazy::PusobiVOkne(pa.Kod, tTypOkna(t), t0)) {
                typ = t;
                vybrano = v;
                rostlina = s.VybranaRostlina;
                teren = t0;
                return true;
            }
        }
    return false;
}

TEST_F(HlavniOknoAkce, EveryCodeSendingActionSendsItsCodeToTheActiveWindow) {
    // Paste is enabled only with elements on the clipboard.
    auto *m = new QMimeData;
    m->setData(QString::fromLatin1(kFormatSchrankyPrvky), "x");
    QGuiApplication::clipboard()->setMimeData(m);
    int pocet = 0;
    for (const tPopisAkce &p : Akce::Vsechny()) {
        if (p.Druh == tPopisAkce::kNabidka || p.Druh == tPopisAkce::kVlastni) continue;
        const QString nazev = QString::fromLatin1(p.Nazev);
        // The two GPS moves need a known position; the tests have no location source.
        if (nazev == u"aGpsMojePozice"_s || nazev == u"aGpsPresunoutPrvek"_s) continue;
        SCOPED_TRACE(qPrintable(nazev));
        int typ = 0, vybrano = 0;
        bool rostlina = false, teren = false;
        ASSERT_TRUE(NajdiStav(p, typ, vybrano, rostlina, teren));
        bodTvaru = nazev == u"aPrvekBodVrchol"_s ? 3 : 2;
        tZaznamovyFormular *f = Okno(typ, vybrano, rostlina, teren, nazev == u"aUndo"_s || nazev == u"aRedo"_s,
                                     nazev.startsWith(u"aPrvek"_s));
        QAction *a = okno->Akce(nazev);
        ASSERT_TRUE(a);
        ASSERT_TRUE(a->isEnabled());
        if (p.Druh == tPopisAkce::kKod) {
            a->trigger();
            EXPECT_EQ(f->prikazy, (tPrikazy{{p.Kod, p.LParam}}));
        } else if (p.Druh == tPopisAkce::kPrepnoutAKod) {
            // Toggled by the click: from unchecked the click checks it and sends the first
            // code, the next click clears it and sends the second.
            ASSERT_TRUE(a->isCheckable());
            a->setChecked(false);
            a->trigger();
            a->trigger();
            EXPECT_EQ(f->prikazy, (tPrikazy{{p.Kod, 0}, {p.Kod2, 0}}));
        } else {
            // The check is the window's setting: checked (shown, in use) the click sends the
            // first code (hide, end), unchecked the second; the check stays for the window to
            // set, and this window does not answer.
            ASSERT_TRUE(a->isCheckable());
            for (const bool zaskrtnuto : {true, false}) {
                f->prikazy.clear();
                a->setChecked(zaskrtnuto);
                a->trigger();
                EXPECT_EQ(f->prikazy, (tPrikazy{{zaskrtnuto ? p.Kod : p.Kod2, 0}})) << zaskrtnuto;
                EXPECT_EQ(a->isChecked(), zaskrtnuto);
            }
        }
        ++pocet;
    }
    EXPECT_GT(pocet, 220);
}

TEST_F(HlavniOknoAkce, ActionsAndMenuItemsSendTheRightCodes) {
    // Rows checked against the codes as the plan window knows them, not against the table.
    struct {
        const char *akce;
        tPrikazy ocekavano;
    } pripady[] = {
        {"aUlozit", {{pkUlozit, 0}}},
        {"aVlozitOblastDoRozvrzeni", {{pkPrvekOblastTiskuVTisku, 0}}},
        {"aCislovaniRostlinOtocitDolevaHodne", {{pkOtocitTextKoty, 30}}},
        {"aCislovaniRostlinOtocitDolevaMalo", {{pkOtocitTextKoty, 5}}},
        {"aCislovaniRostlinOtocitDopravaHodne", {{pkOtocitTextKoty, -30}}},
        {"aCislovaniRostlinOtocitDopravaMalo", {{pkOtocitTextKoty, -5}}},
        {"aPrichytavaniBodVlozeni", {{pkPrichytavatBodVlozeni, 0}}},
        {"aRTPridat3DPohled", {{pkPrvekPohledVTisku, 0}}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.akce);
        // The label commands act on plants.
        tZaznamovyFormular *f = Okno(0, 1, QString::fromLatin1(c.akce).startsWith(u"aCislovani"_s));
        // The layout's own commands and elements go to a layout window.
        if (QString::fromLatin1(c.akce).startsWith(u"aRT"_s) || c.akce == std::string_view("aVlozitOblastDoRozvrzeni"))
            f = Okno(1, 1);
        okno->Akce(QString::fromLatin1(c.akce))->trigger();
        EXPECT_EQ(f->prikazy, c.ocekavano);
    }
    // "Show plan elements" toggles its check itself: it shows the elements when it becomes checked.
    tZaznamovyFormular *f = Okno(1, 0);
    QAction *a = okno->Akce(u"aRTZobrazitPrvkyPudorysu"_s);
    a->setChecked(false);
    a->trigger();
    a->trigger();
    EXPECT_EQ(f->prikazy, (tPrikazy{{pkRozvrzeniPrvkyVykresuZapnout, 0}, {pkRozvrzeniPrvkyVykresuVypnout, 0}}));

    // The drop-down menus' own items.
    for (const tPolozkaNabidky &p : Akce::PolozkyNabidek()) {
        SCOPED_TRACE(qPrintable(p.Titulek));
        tZaznamovyFormular *g = Okno(0, 0);
        QMenu *m = okno->Nabidka(QString::fromLatin1(p.Nabidka));
        ASSERT_TRUE(m);
        QAction *polozka = nullptr;
        for (QAction *x : m->actions())
            if (x->text() == p.Titulek) polozka = x;
        ASSERT_TRUE(polozka);
        polozka->trigger();
        EXPECT_EQ(g->prikazy, (tPrikazy{{p.Kod, 0}}));
    }
    tZaznamovyFormular *g = Okno(0, 0);
    for (QAction *x : okno->Nabidka(u"qPlot"_s)->actions())
        if (x->text() == u"&Zídka"_s) x->trigger();
    EXPECT_EQ(g->prikazy, (tPrikazy{{pkPrvekZidka, 0}}));
    // A 3D window holds no fences: the items that would make one are disabled there.
    Okno(3, 0);
    for (QAction *x : okno->Nabidka(u"qPlot"_s)->actions()) EXPECT_FALSE(x->isEnabled()) << qPrintable(x->text());
    // Nor is the button that opens them; a plan window has it back.
    EXPECT_FALSE(okno->Akce(u"aOploceni"_s)->isEnabled());
    Okno(0, 0);
    EXPECT_TRUE(okno->Akce(u"aOploceni"_s)->isEnabled());
}

TEST_F(HlavniOknoAkce, CaptionsHintsAndKeysAreExact) {
    struct {
        const char *akce;
        const char *text;
        QStringList klavesy;
    } pripady[] = {
        {"aKonec", "&Konec", {"Alt+X"}},
        {"aUpravitVlastnosti", "Vlastnosti prv&ku...", {"F2", "Alt+Return", "Ctrl+Alt+Return", "Alt+Enter", "Ctrl+Alt+Enter"}},
        {"aDuplikovat", "D&uplikovat", {"Ins", "Ctrl+D"}},
        {"aKopirovat", "&Kopirovat", {"Ctrl+C", "Ctrl+Ins"}},
        {"aVyjmout", "&Vyjmout", {"Ctrl+X", "Shift+Del"}},
        {"aUndo", "&Zpět", {"Backspace", "Ctrl+Z"}},
        {"aRedo", "&Opakovat", {"Alt+Backspace"}},
        {"aPrenestDoPopredi", "Přenést &navrch (do popředí)", {"Ctrl+Shift+Up"}},
        {"aPrichytavaniBodVlozeni", "Přichytávání k bodům, kde je prvek vložený (např. střed rostliny, lavičky apod.)",
         {"Ctrl+1"}},
        {"aSeznamZavlah", "Seznam p&rvků závlah...", {"Ctrl+Shift+Z"}},
        {"aDatabankaZavlahy", "&Zavlažovací systémy...", {}},
        {"aVybratStejneRostliny", "Vybrat &stejné rostliny", {"Ctrl+Shift+R"}},
        {"aDatabankaRostlin", "&Databanka rostlin...", {}},
        {"aPrecislovat", "&Přečíslovat rostliny", {"Shift+F6"}},
        {"aMultimedialniAtlas", "&Složky fotografií atlasu jehličnanů...", {}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.akce);
        QAction *a = okno->Akce(QString::fromLatin1(c.akce));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(), QString::fromUtf8(c.text));
        QList<QKeySequence> k;
        for (const QString &s : c.klavesy) k << QKeySequence::fromString(s, QKeySequence::PortableText);
        EXPECT_EQ(a->shortcuts(), k);
    }
    EXPECT_EQ(okno->Akce(u"aVlozitSeverku"_s)->toolTip(), u"Severka"_s);
}

// Alt with a menu's underlined letter opens that menu and no other; within each menu (its
// submenus too) no two items share a letter.
TEST_F(HlavniOknoAkce, MenuMnemonicsOpenTheirOwnMenu) {
    const QStringList kolize = KontrolaOken::KolizeMnemonik(okno.get());
    EXPECT_TRUE(kolize.isEmpty()) << kolize.join(QLatin1Char('\n')).toStdString();
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    QMenuBar *lista = okno->menuBar();
    for (QAction *a : lista->actions()) {
        const QChar c = KontrolaOken::PismenoMnemoniky(a->text());
        if (!a->isVisible() || c.isNull() || !a->menu()) continue;
        SCOPED_TRACE(qPrintable(a->text()));
        QTest::keyClick(okno.get(), Qt::Key(c.toUpper().unicode()), Qt::AltModifier);
        EXPECT_EVENTUALLY(a->menu()->isVisible());
        for (QAction *jina : lista->actions())
            if (jina != a && jina->menu()) EXPECT_FALSE(jina->menu()->isVisible()) << qPrintable(jina->text());
        a->menu()->close();
        ASSERT_EVENTUALLY(!a->menu()->isVisible());
    }
}

// Every item of the menu bar's menus and of the toolbars' drop-down menus has a letter of its
// own: in the measuring drop-down "P" is the baseline's and "T" the terrain section's.
TEST_F(HlavniOknoAkce, EveryMenuItemHasALetterOfItsOwn) {
    const QStringList bez = KontrolaOken::PolozkyBezPismene(okno.get());
    EXPECT_TRUE(bez.isEmpty()) << bez.join(QLatin1Char('\n')).toStdString();
    QMenu *mereni = okno->Nabidka(u"qMereni"_s);
    ASSERT_TRUE(mereni);
    std::set<QChar> pismena;
    for (QAction *a : mereni->actions()) {
        if (a->isSeparator()) continue;
        const QChar c = KontrolaOken::PismenoMnemoniky(a->text());
        EXPECT_FALSE(c.isNull()) << qPrintable(a->text());
        EXPECT_TRUE(pismena.insert(c).second) << qPrintable(a->text());
    }
    EXPECT_EQ(KontrolaOken::PismenoMnemoniky(okno->Akce(u"aPrvekPrurezTerenem"_s)->text()), u't');
    EXPECT_EQ(KontrolaOken::PismenoMnemoniky(okno->Akce(u"aPrvekMerickaPrimka"_s)->text()), u'p');
}

TEST_F(HlavniOknoAkce, NoTwoActionsShareAKey) {
    QHash<QString, QString> vlastnik;
    for (auto it = okno->VsechnyAkce().begin(); it != okno->VsechnyAkce().end(); ++it)
        for (const QKeySequence &k : it.value()->shortcuts()) {
            const QString t = k.toString(QKeySequence::PortableText);
            EXPECT_FALSE(vlastnik.contains(t)) << qPrintable(t) << " " << qPrintable(vlastnik.value(t)) << " "
                                               << qPrintable(it.key());
            vlastnik.insert(t, it.key());
        }
    EXPECT_EQ(vlastnik.value(u"Ctrl+Shift+Z"_s), u"aSeznamZavlah"_s);
    EXPECT_EQ(vlastnik.value(u"Ctrl+Shift+R"_s), u"aVybratStejneRostliny"_s);
}

TEST_F(HlavniOknoAkce, KeysTheWindowHandlesItself) {
    struct {
        int typ;
        int klavesa;
        Qt::KeyboardModifiers mod;
        tPrikazy ocekavano;
    } pripady[] = {
        {0, Qt::Key_F9, Qt::NoModifier, {{pkZapnout3D, 0}}},
        {2, Qt::Key_F9, Qt::NoModifier, {{pkZapnout3D, 0}}},
        {3, Qt::Key_F9, Qt::NoModifier, {{pkZavritOkno, 0}}},
        {4, Qt::Key_F9, Qt::NoModifier, {{pkZavritOkno, 0}}},
        {1, Qt::Key_F9, Qt::NoModifier, {}},
        {0, Qt::Key_F9, Qt::ShiftModifier, {}},
        {0, Qt::Key_F8, Qt::NoModifier, {{pkNastaveni3D, 0}}},
        {0, Qt::Key_F4, Qt::NoModifier, {{pkPohledy, 0}}},
        {0, Qt::Key_F4, Qt::ControlModifier, {}},
        {0, Qt::Key_Plus, Qt::KeypadModifier, {{pkRokPozdeji, 0}}},
        {0, Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier, {{pkMesicPozdeji, 0}}},
        {0, Qt::Key_Plus, Qt::KeypadModifier | Qt::ShiftModifier, {{pkRokPozdeji, 0}}},
        {0, Qt::Key_Minus, Qt::KeypadModifier, {{pkRokDrive, 0}}},
        {0, Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier, {{pkMesicDrive, 0}}},
        {0, Qt::Key_Plus, Qt::NoModifier, {}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(::testing::Message() << c.typ << " key " << c.klavesa << " mod " << int(c.mod));
        tZaznamovyFormular *f = Okno(c.typ, 0);
        QTest::keyClick(okno.get(), Qt::Key(c.klavesa), c.mod);
        EXPECT_EQ(f->prikazy, c.ocekavano);
    }
}

// Elements copied in a plan are pasted in the windows that copy and cut, the plan, a layout
// and a terrain; the 3D windows take no clipboard commands, so their toolbar button is off and
// neither it nor Ctrl+V sends anything there.
TEST_F(HlavniOknoAkce, PasteWorksOnlyWhereCopyAndCutDo) {
    okno->show();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    tZaznamovyFormular *zdroj = Okno(0, 1);
    zdroj->Okno().Projekt->CopyToClipboard();
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(kFormatSchrankyPrvky)));
    QToolButton *tlacitko = nullptr;
    for (QToolButton *b : okno->findChildren<QToolButton *>())
        if (b->defaultAction() == okno->Akce(u"aVlozit"_s) && b->isVisible()) tlacitko = b;
    ASSERT_NE(tlacitko, nullptr);
    for (int typ = 0; typ <= 4; ++typ) {
        SCOPED_TRACE(typ);
        const bool vlozi = typ <= 2;
        // Turning to the window alone sets the button: nothing else refreshes the toolbar here.
        tZaznamovyFormular *f = Okno(typ, 0);
        EXPECT_EQ(tlacitko->isEnabled(), vlozi);
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        QTest::keyClick(okno.get(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f->prikazy, vlozi ? (tPrikazy{{pkVlozit, 0}, {pkVlozit, 0}}) : tPrikazy{});
    }
}

TEST_F(HlavniOknoAkce, CtrlZUndoesLikeBackspace) {
    // Ctrl+Z is what every other program undoes with; Backspace stays, redo keeps its key.
    okno->show();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    // A project with a step to undo and one to redo: the keys are live.
    tZaznamovyFormular *f = Okno(0, 1, false, false, true);
    okno->UpravMenu();
    struct {
        Qt::Key klavesa;
        Qt::KeyboardModifiers mod;
        int32_t kod;
    } pripady[] = {
        {Qt::Key_Z, Qt::ControlModifier, pkZpet},
        {Qt::Key_Backspace, Qt::NoModifier, pkZpet},
        {Qt::Key_Backspace, Qt::AltModifier, pkOpakovat},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.kod);
        f->prikazy.clear();
        QTest::keyClick(okno.get(), c.klavesa, c.mod);
        EXPECT_EQ(f->prikazy, (tPrikazy{{c.kod, 0}}));
    }
}

TEST_F(HlavniOknoAkce, PropertiesAnswerF2AndAltEnterOnEitherEnterKey) {
    // Alt+Enter is pressed as often on the numeric pad's Enter as on the main one.
    okno->show();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    tZaznamovyFormular *f = Okno(0, 1);
    okno->UpravMenu();
    const struct {
        Qt::Key klavesa;
        Qt::KeyboardModifiers mod;
    } pripady[] = {
        {Qt::Key_F2, Qt::NoModifier},
        {Qt::Key_Return, Qt::AltModifier},
        {Qt::Key_Return, Qt::AltModifier | Qt::ControlModifier},
        {Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier},
        {Qt::Key_Enter, Qt::AltModifier | Qt::ControlModifier | Qt::KeypadModifier},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(::testing::Message() << c.klavesa << " mod " << int(c.mod));
        f->prikazy.clear();
        QTest::keyClick(okno.get(), c.klavesa, c.mod);
        EXPECT_EQ(f->prikazy, (tPrikazy{{pkVlastnostiPrvku, 0}}));
    }
}

TEST_F(HlavniOknoAkce, NothingIsSentWithoutAnActiveWindow) {
    tZaznamovyFormular *f = Okno(0, 1);
    okno->NastavAktivniOkno(nullptr);
    for (QAction *a : okno->VsechnyAkce()) {
        const tPopisAkce *p = Akce::Najdi(a->objectName());
        if (p->Druh != tPopisAkce::kVlastni && p->Druh != tPopisAkce::kNabidka) a->trigger();
    }
    for (int k : {Qt::Key_F9, Qt::Key_F8, Qt::Key_F4}) QTest::keyClick(okno.get(), Qt::Key(k));
    QTest::keyClick(okno.get(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_TRUE(f->prikazy.empty());
    // A window freed by its project is no longer the active one.
    okno->NastavAktivniOkno(f);
    f->Uvolni();
    okno->Akce(u"aPrekreslit"_s)->trigger();
    EXPECT_TRUE(f->prikazy.empty());
}

TEST_F(HlavniOknoAkce, ActionsWithoutTheirTargetStayDisabledInEveryState) {
    for (int typ = 0; typ <= 4; ++typ)
        for (int v = 0; v <= 2; ++v) {
            Okno(typ, v);
            for (const QString &n : Akce::BezCile()) {
                ASSERT_TRUE(okno->Akce(n)) << qPrintable(n);
                EXPECT_FALSE(okno->Akce(n)->isEnabled()) << qPrintable(n);
            }
        }
    for (const char *n : {"aNapovedaObsah", "aNapovedaRejstrik", "aNapovedaJakPouzivat"})
        EXPECT_TRUE(Akce::BezCile().contains(QString::fromLatin1(n)));
}

TEST_F(HlavniOknoAkce, NumberingPickerSendsTheAngle) {
    tZaznamovyFormular *f = Okno(0, 1);
    QList<QToolButton *> tlacitka;
    for (QToolButton *b : okno->PanelCislovani()->findChildren<QToolButton *>())
        if (b->property("uhel").isValid()) tlacitka << b;
    ASSERT_EQ(tlacitka.size(), 24);
    QToolButton *b45 = okno->PanelCislovani()->findChild<QToolButton *>(u"smer45"_s);
    ASSERT_TRUE(b45);
    EXPECT_EQ(b45->toolTip(), u"Nastavit úhel vynášecí čáry 45°."_s);
    b45->click();
    EXPECT_EQ(f->prikazy, (tPrikazy{{pkUhelVynaseciCary, 45}}));
    EXPECT_EQ(b45->text(), u"X"_s);
    okno->PanelCislovani()->findChild<QToolButton *>(u"smer90"_s)->click();
    EXPECT_EQ(b45->text(), QString());
}

// The plant-numbering and GPS panels shown in a main window on a 1280 × 800 screen: each over
// the plan (not over the menu bar or the toolbars, whose layer box the GPS panel would
// hide), whole with its direction picker, on a background of its own, every caption whole
// (the GPS buttons not shortened as on the toolbars), and the numbering commands in the order
// of the action table.
TEST_F(HlavniOknoAkce, FloatingPanelsLieOverThePlanWithTheirCaptionsWhole) {
    okno->resize(1280, 800 - KontrolaOken::kTitulek);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    Okno(0, 1);
    for (const char *n : {"aCislovaniRostlinPanel", "aGpsPanel"}) {
        QAction *a = okno->Akce(QString::fromLatin1(n));
        ASSERT_TRUE(a && a->isEnabled()) << n;
        a->trigger();
    }
    okno->UpravMenu();
    const QRect plocha = okno->centralWidget()->geometry();
    QStringList chyby;
    for (QWidget *panel : {okno->PanelCislovani(), okno->PanelGps()}) {
        ASSERT_TRUE(panel->isVisible()) << qPrintable(panel->objectName());
        const QString kdo = panel->objectName() + u": "_s;
        if (!plocha.contains(panel->geometry()))
            chyby << kdo + u"lies at %1,%2 %3 × %4, the plan at %5,%6 %7 × %8"_s.arg(panel->x()).arg(panel->y())
                               .arg(panel->width()).arg(panel->height()).arg(plocha.x()).arg(plocha.y())
                               .arg(plocha.width()).arg(plocha.height());
        if (!panel->autoFillBackground()) chyby << kdo + u"the plan shows through it"_s;
        for (QWidget *w : panel->findChildren<QWidget *>())
            if (w->isVisibleTo(panel) && !panel->rect().contains(QRect(w->mapTo(panel, QPoint()), w->size())))
                chyby << kdo + w->objectName() + u" lies outside the panel"_s;
        for (const QString &c : KontrolaOken::OrezaneTexty(panel)) chyby << kdo + c;
    }
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
    // The two panels side by side, not one over the other.
    EXPECT_FALSE(okno->PanelCislovani()->geometry().intersects(okno->PanelGps()->geometry()));
    QStringList poradi, ocekavane;
    for (QToolButton *b : okno->PanelCislovani()->findChildren<QToolButton *>())
        if (b->defaultAction()) poradi << b->defaultAction()->objectName();
    for (const tPopisAkce &p : Akce::Vsechny()) {
        const QString n = QString::fromLatin1(p.Nazev);
        if (n.startsWith(u"aCislovaniRostlin"_s) && n != u"aCislovaniRostlinPanel"_s && okno->Akce(n)) ocekavane << n;
    }
    EXPECT_EQ(poradi, ocekavane);
}

} // namespace

// Every code an action or a menu item sends reaches a handler of the plan window (a row of
// its table, or a kind in the new-element table), unless it is listed as deliberately
// inactive; never both. Actions of the main window's own send no code at all.
TEST(AkceAPrikazyOkna, EveryCodeTheActionsSendHasAHandlerOrIsListedInactive) {
    const auto neaktivni = [](tKodPrikazu kod) {
        const auto n = Prikazy::Neaktivni();
        return std::find(n.begin(), n.end(), kod) != n.end();
    };
    const auto zkontroluj = [&](tKodPrikazu kod, const char *odkud) {
        SCOPED_TRACE(::testing::Message() << odkud << " sends " << kod);
        const bool obsluha = Prikazy::Najdi(kod) || (JeKodNovehoPrvku(kod) && Prikazy::MaNovyPrvek(kod));
        EXPECT_NE(obsluha, neaktivni(kod)) << (obsluha ? "handled and listed inactive" : "neither handled nor listed");
    };
    std::set<int32_t> poslane;
    for (const tPopisAkce &a : Akce::Vsechny()) {
        switch (a.Druh) {
        case tPopisAkce::kKod:
            zkontroluj(a.Kod, a.Nazev);
            EXPECT_EQ(a.Kod2, pkZadny) << a.Nazev;
            poslane.insert(a.Kod);
            break;
        case tPopisAkce::kKodPodleZaskrtnuti:
        case tPopisAkce::kPrepnoutAKod:
            zkontroluj(a.Kod, a.Nazev);
            zkontroluj(a.Kod2, a.Nazev);
            poslane.insert({a.Kod, a.Kod2});
            break;
        case tPopisAkce::kNabidka:
        case tPopisAkce::kVlastni:
            EXPECT_EQ(a.Kod, pkZadny) << a.Nazev;
            EXPECT_EQ(a.Kod2, pkZadny) << a.Nazev;
            break;
        }
    }
    for (const tPolozkaNabidky &p : Akce::PolozkyNabidek()) {
        zkontroluj(p.Kod, p.Nabidka);
        poslane.insert(p.Kod);
    }
    // Every code kept inactive is one that some action sends; a code nothing sends any more
    // goes off the list.
    for (const tKodPrikazu kod : Prikazy::Neaktivni()) EXPECT_TRUE(poslane.count(kod)) << kod;
}
