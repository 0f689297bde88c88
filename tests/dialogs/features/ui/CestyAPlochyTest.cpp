// The dialogs of paths, junctions, streams, ponds and paved areas: merged values over one and
// several elements, typed values and a chosen hatching written back, wrong numbers refused
// with the dialog left open, Storno, the project's default surface taken from a new path,
// junction or paved area, the mulch name rules and the dialogs' place in the kind-code factory.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

#include "canvas/ui/frMaterialUkazka.h"
#include "common/ZaznamDialogu.h"
#include "core/ui/VzorForm.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/CestaForm.h"
#include "dialogs/features/ui/ZpevnenaPlochaForm.h"
#include "elements/landscape/Komunikace.h"
#include "shell/ui/DialogyPlanu.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/SluzbyProjektu.h"
#include "project/VodiciCary.h"
#include "common/Registrovano.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

// The junction test and the paved area test both type "abc" into eDosah and expect this exact
// text, so a change of the wording or of the range has to hold for both dialogs.
const QString kSpatnyDosah =
    QStringLiteral("Vzdálenost pro připojování cest: hodnota „abc“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000.");

// Works through focus, selection and key events instead of setText, so the edit receives the same
// input and signals as from a user. The old text is deleted first, which means an empty text
// leaves the field cleared. Several tests rely on that to say "no value entered".
void Napis(QLineEdit *e, const QString &text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    if (!text.isEmpty()) QTest::keyClicks(e, text);
}

// A failed ASSERT returns only from this helper, not from the test that called it, so the caller
// goes on even when the dialog did not appear. The checks on focus and visibility later in the
// tests depend on the dialog having been shown here.
template <class F> void Ukaz(F &f) {
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
}

// The user picks a named pattern in the hatching picker.
void VyberVzor(TfrSrafovaniFrame *fr, const char *nazev) {
    // Replaces the way the frame shows its picker: the lambda receives the picker, fills it in and
    // answers mrOk, so no second modal dialog has to be operated. The lambda keeps the bare
    // pointer and stays set on the frame after the click, so pass a string literal. The name goes
    // through fromLatin1, which rules out Czech letters outside that set.
    fr->Zobraz = [nazev](TVyberSrafovaniForm &d) {
        d.eSrafovani1->setChecked(true);
        d.fNazevSrafy = QString::fromLatin1(nazev);
        return ModalniVysledek::mrOk;
    };
    fr->aUpravit->click();
}

// Paths of one project, selected together.
struct Cesty {
    // The order of the members matters. The project comes first because the paths and the
    // selection are built with its address, and since destruction runs backwards, the selection
    // goes first, then the paths, then the project. The unique_ptr elements keep each path at one
    // address while the vector grows, so the pointers handed to the selection stay valid.
    tProjekt projekt;
    std::vector<std::unique_ptr<tCesta>> c;
    tVyber v;
    explicit Cesty(int pocet) : v(&projekt) {
        for (int i = 0; i < pocet; ++i) {
            c.push_back(std::make_unique<tCesta>(&projekt));
            v.Add(c.back().get(), false);
        }
    }
};

} // namespace

TEST(CestaForm, SlouceniHodnot) {
    // Each case changes fresh paths through priprav, loads them with Nastav and lets over inspect
    // the widgets. The dialog is never shown here, so everything checked must already be in place
    // when Nastav returns.
    struct Pripad {
        const char *popis;
        int pocet;
        std::function<void(Cesty &)> priprav;
        std::function<void(TCestaForm &)> over;
    };
    const Pripad pripady[] = {
        {"one continuous path", 1, [](Cesty &d) { d.c[0]->Sirka = 2.5; },
         [](TCestaForm &f) {
             EXPECT_EQ(f.eSirka->text(), QStringLiteral("2.5"));
             EXPECT_TRUE(f.eTyp0->isChecked());
             EXPECT_TRUE(f.pSouvisla->isEnabled());
             EXPECT_TRUE(f.eStrany1->isChecked());
             EXPECT_EQ(f.eSlapPocetRad->text(), QStringLiteral("1"));
             EXPECT_EQ(f.eNeprichytavat0->checkState(), Qt::Unchecked);
             EXPECT_FALSE(f.eNeprichytavat0->isTristate());
             EXPECT_NE(f.Material->Typ, tmNezadany);
             EXPECT_EQ(f.windowTitle(), QStringLiteral("Cesta"));
         }},
        {"round stones disable the width panel", 1, [](Cesty &d) { d.c[0]->Typ = 2; },
         [](TCestaForm &f) {
             EXPECT_TRUE(f.eTyp2->isChecked());
             EXPECT_FALSE(f.eTyp0->isChecked());
             EXPECT_FALSE(f.pSouvisla->isEnabled());
         }},
        {"a continuous path and one of round stones", 2,
         [](Cesty &d) {
             d.c[1]->Typ = 2;
             d.c[1]->Sirka = 3;
             d.c[1]->SlapPocetRad = 4;
             d.c[1]->Neprichytavat[1] = true;
             d.c[1]->ZMENASTRAN(true);
             d.c[1]->Material->SetTextInt(74);
         },
         [](TCestaForm &f) {
             // The two types and the two side settings disagree, so no radio button may be checked
             // in either group. A button left checked would be written to both paths on OK.
             for (QRadioButton *r : {f.eTyp0, f.eTyp1, f.eTyp2, f.eTyp3, f.eStrany1, f.eStrany2})
                 EXPECT_FALSE(r->isChecked()) << r->objectName().toStdString();
             // One of the two paths is of type 2, which alone would disable this panel. With no
             // type common to both, the panel stays enabled so that a width can still be entered.
             EXPECT_TRUE(f.pSouvisla->isEnabled());
             EXPECT_TRUE(f.eSirka->text().isEmpty());
             EXPECT_TRUE(f.eSlapPocetRad->text().isEmpty());
             EXPECT_EQ(f.eSlapRoztec->text(), QStringLiteral("0.65"));  // still common
             EXPECT_EQ(f.eNeprichytavat0->checkState(), Qt::Unchecked);
             EXPECT_EQ(f.eNeprichytavat1->checkState(), Qt::PartiallyChecked);
             // Both paths agree on this flag, yet the box is tristate: that follows from several
             // paths being selected, not from a difference. With a single path the first case
             // expects a box of two states.
             EXPECT_TRUE(f.eNeprichytavat0->isTristate());
             EXPECT_EQ(f.Material->Typ, tmNezadany);
             EXPECT_EQ(f.windowTitle(), QStringLiteral("Cesta [2]"));
         }},
        {"the third of three differs", 3, [](Cesty &d) { d.c[2]->Vyska = 0.2; },
         [](TCestaForm &f) {
             // The first two paths are equal and only the last one differs, so a merge that
             // stopped after comparing the first pair would wrongly show a common height here.
             EXPECT_TRUE(f.eVyska->text().isEmpty());
             EXPECT_EQ(f.eSirka->text(), QStringLiteral("1"));
             EXPECT_TRUE(f.eTyp0->isChecked());
         }},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Cesty d(p.pocet);
        p.priprav(d);
        TCestaForm f;
        f.Nastav(&d.v, nullptr, false);
        p.over(f);
    }
}

// The two paths start with different type, width and step size. Fields filled in must reach both
// paths, while fields that opened empty and stay empty must leave each path its own number.
TEST(CestaForm, ZapisVyplnenychHodnotASrafovani) {
    Cesty d(2);
    d.c[1]->Typ = 2;
    d.c[1]->Sirka = 3;
    // The other path keeps 0.5, so eSlapDelka opens empty. It is never typed into, and the end of
    // the test expects 0.4 and 0.5 unchanged.
    d.c[0]->SlapDelka = 0.4;
    d.c[0]->Srafovani.Typ = 0;
    TCestaForm f;
    f.Nastav(&d.v, nullptr, false);
    Ukaz(f);
    // Stones typed, the type chosen, the width left empty, a named hatching picked.
    f.eTyp3->click();
    EXPECT_FALSE(f.pSouvisla->isEnabled());
    f.eTyp1->click();
    EXPECT_TRUE(f.eTyp1->isChecked());
    EXPECT_FALSE(f.eTyp3->isChecked());
    Napis(f.eSlapSirka, QStringLiteral("0.35"));
    Napis(f.eSlapRoztec, QStringLiteral("0.7"));
    Napis(f.eSlapPocetRad, QStringLiteral("2"));
    // Set directly because a click on a tristate box steps through the states: from unchecked it
    // would land on partially checked, which means "leave each path as it is" and would write
    // nothing.
    f.eNeprichytavat0->setCheckState(Qt::Checked);
    VyberVzor(f.frSrafovani, "CIHLY");
    f.OK->click();
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.c[i]->Typ, 1);
        EXPECT_DOUBLE_EQ(d.c[i]->SlapSirka, 0.35);
        EXPECT_DOUBLE_EQ(d.c[i]->SlapRoztec, 0.7);
        EXPECT_EQ(d.c[i]->SlapPocetRad, 2);
        EXPECT_TRUE(d.c[i]->Neprichytavat[0]);
        EXPECT_FALSE(d.c[i]->Neprichytavat[1]);
        EXPECT_EQ(d.c[i]->Srafovani.Typ, tSrafovaniVPudoryseObj::tsVzor);
        EXPECT_EQ(d.c[i]->Srafovani.NazevSrafy, QStringLiteral("CIHLY"));
        EXPECT_FALSE(d.c[i]->DveStrany);
    }
    // What was left empty keeps each path's own.
    EXPECT_DOUBLE_EQ(d.c[0]->Sirka, 1.0);
    // The width field opened empty because 1 and 3 differ. Writing the empty field as a number
    // would have flattened both paths to one width.
    EXPECT_DOUBLE_EQ(d.c[1]->Sirka, 3.0);
    EXPECT_DOUBLE_EQ(d.c[0]->SlapDelka, 0.4);
    EXPECT_DOUBLE_EQ(d.c[1]->SlapDelka, 0.5);
}

// Confirms the dialog without touching anything. Type, number of sides and surface all differ
// between the two paths, so each of them is shown as undecided, and OK must not turn any of these
// undecided states into a value.
TEST(CestaForm, BezVolbyTypuAZadaniZustavaKazdemuSvuj) {
    Cesty d(2);
    d.c[1]->Typ = 2;
    d.c[1]->ZMENASTRAN(true);
    d.c[0]->Material->SetTextInt(105);
    TCestaForm f;
    f.Nastav(&d.v, nullptr, false);
    Ukaz(f);
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(d.c[0]->Typ, 0);
    EXPECT_EQ(d.c[1]->Typ, 2);
    EXPECT_FALSE(d.c[0]->DveStrany);
    EXPECT_TRUE(d.c[1]->DveStrany);
    // The line count is checked beside the flag, because a path with two sides has two lines and
    // the flag alone would not show that the geometry survived the OK.
    EXPECT_EQ(d.c[1]->DejPocetCar(), 2);
    EXPECT_EQ(d.c[0]->Material->TextInt, 105);  // differing surfaces stay
    EXPECT_EQ(d.c[1]->Material->Typ, tmBarva);
}

// Out-of-range numbers in these two fields are moved to the nearest limit without a message, and
// the dialog closes. Rows are held to 1 to 100, so 0 becomes 1 and 250 becomes 100; the row
// spacing has a lower limit of 0.01, so both 0 and -3 end there. The step length in the next test
// behaves differently: there 0 and -1 are refused.
TEST(CestaForm, MezeRadASirkyKroku) {
    struct Pripad {
        const char *rady, *roztecRad;
        int32_t ocekavanoRady0, ocekavanoRady1;
        double ocekavanoRoztecRad;
    };
    const Pripad pripady[] = {
        {"0", "0", 1, 1, 0.01},
        {"250", "0.5", 100, 100, 0.5},
        {"", "-3", 3, 7, 0.01},  // empty keeps each path's count
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.rady);
        Cesty d(2);
        // Different counts make the rows field open empty. In the last case it is left empty, so 3
        // and 7 must both survive, while the spacing typed beside it is still written.
        d.c[0]->SlapPocetRad = 3;
        d.c[1]->SlapPocetRad = 7;
        TCestaForm f;
        f.Nastav(&d.v, nullptr, false);
        Ukaz(f);
        Napis(f.eSlapPocetRad, QString::fromLatin1(p.rady));
        Napis(f.eSlapRoztecRad, QString::fromLatin1(p.roztecRad));
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(d.c[0]->SlapPocetRad, p.ocekavanoRady0);
        EXPECT_EQ(d.c[1]->SlapPocetRad, p.ocekavanoRady1);
        EXPECT_DOUBLE_EQ(d.c[0]->SlapRoztecRad, p.ocekavanoRoztecRad);
    }
}

// Each case types one wrong value beside a correct height. A refusal must cover the whole dialog:
// one message, focus in the field at fault, and not even the correct height stored.
TEST(CestaForm, ChybneHodnotyNechajiDialogOtevrenyANicNezapisou) {
    struct Pripad {
        const char *popis;
        std::function<void(TCestaForm &)> zadej;
        QString zprava;
        QString fokus;
    };
    const Pripad pripady[] = {
        {"step length below zero", [](TCestaForm &f) { Napis(f.eSlapRoztec, QStringLiteral("-1")); },
         QStringLiteral("Rozteč šlapáků musí být větší než 0."), QStringLiteral("eSlapRoztec")},
        {"step length of zero", [](TCestaForm &f) { Napis(f.eSlapRoztec, QStringLiteral("0")); },
         QStringLiteral("Rozteč šlapáků musí být větší než 0."), QStringLiteral("eSlapRoztec")},
        {"width not a number", [](TCestaForm &f) { Napis(f.eSirka, QStringLiteral("abc")); },
         QStringLiteral("Šířka cesty: hodnota „abc“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000."),
         QStringLiteral("eSirka")},
        {"rows not an integer", [](TCestaForm &f) { Napis(f.eSlapPocetRad, QStringLiteral("2,5x")); },
         QStringLiteral("Počet řad vedle sebe: hodnota „2,5x“ (celé číslo) je chybně zadána."), QStringLiteral("eSlapPocetRad")},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        // Created before the dialog and anew in each case, so it catches the message of this OK
        // alone and the expected count of one does not depend on earlier cases.
        tZaznamDialogu zaznam;
        Cesty d(1);
        TCestaForm f;
        f.Nastav(&d.v, nullptr, false);
        Ukaz(f);
        // This value is valid and is typed before the wrong one. The path's height must still be 0
        // afterwards, which proves that checking all the fields comes before writing any of them.
        Napis(f.eVyska, QStringLiteral("0.3"));
        p.zadej(f);
        f.OK->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_NE(f.result(), ModalniVysledek::mrOk);
        // ASSERT rather than EXPECT, since the next line reads the first record and there may be
        // none.
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_EQ(zaznam.zaznamy[0].text, p.zprava);
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), p.fokus);
        EXPECT_DOUBLE_EQ(d.c[0]->Vyska, 0.0);  // nothing written
        EXPECT_DOUBLE_EQ(d.c[0]->SlapRoztec, 0.65);
    }
    // An empty step length is accepted and not written.
    Cesty d(1);
    TCestaForm f;
    f.Nastav(&d.v, nullptr, false);
    Ukaz(f);
    // Unlike 0 or -1, an empty field passes the check even with a single path selected. It means
    // that no new length was given, so the path keeps 0.65.
    Napis(f.eSlapRoztec, QString());
    f.OK->click();
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_DOUBLE_EQ(d.c[0]->SlapRoztec, 0.65);
}

// The path is opened as a new one, the mode in which OK would also change the project's default
// surface. Storno therefore has two things to leave alone: the element and the project.
TEST(CestaForm, StornoNicNemeni) {
    Cesty d(1);
    TCestaForm f;
    f.Nastav(&d.v, nullptr, true);
    Ukaz(f);
    Napis(f.eSirka, QStringLiteral("4"));
    f.eTyp2->click();
    // The dialog edits a surface of its own. This changes f.Material at once, yet the path still
    // has its plain colour after Storno, so the surface may be copied to the elements only on OK.
    f.Material->SetTextInt(74);
    VyberVzor(f.frSrafovani, "CIHLY");
    f.Storno->click();
    EXPECT_EQ(f.result(), ModalniVysledek::mrCancel);
    EXPECT_DOUBLE_EQ(d.c[0]->Sirka, 1.0);
    EXPECT_EQ(d.c[0]->Typ, 0);
    EXPECT_NE(d.c[0]->Srafovani.NazevSrafy, QStringLiteral("CIHLY"));
    EXPECT_EQ(d.c[0]->Material->Typ, tmBarva);
    ASSERT_TRUE(d.projekt.Cesta_Material);
    EXPECT_EQ(d.projekt.Cesta_Material->Typ, tmBarva);
}

// A new path, junction or paved area confirmed with a chosen surface makes it the surface
// of the next new one; editing an existing element or a new stream leaves the default.
TEST(CestaForm, PovrchNovehoPrvkuJeVychozimProDalsi) {
    struct Pripad {
        const char *popis;
        int16_t kod;
        bool novy;
        bool meniVychozi;
    };
    const Pripad pripady[] = {
        {"new path", kpCesta, true, true},         {"edited path", kpCesta, false, false},
        {"new junction", kpKrizovatka, true, true}, {"new paved area", kpZpevnenaPlocha, true, true},
        {"edited paved area", kpZpevnenaPlocha, false, false}, {"new stream", kpPotok, true, false},
    };
    // RegistrujFormular puts in the given creator and returns the one it replaces. Passing an
    // empty creator therefore clears the kind and saves its old dialog in one step. The pond has
    // no case in this test but is saved as well, because the registration below covers all five
    // kinds.
    auto predchozi = std::make_tuple(KodyPrvku::RegistrujFormular(kpCesta, {}),
                                     KodyPrvku::RegistrujFormular(kpKrizovatka, {}),
                                     KodyPrvku::RegistrujFormular(kpZpevnenaPlocha, {}),
                                     KodyPrvku::RegistrujFormular(kpPotok, {}),
                                     KodyPrvku::RegistrujFormular(kpJezirko, {}));
    std::optional<tRegistrovano<tKrokRegistrace::FormularePrvku>> registrace(std::in_place);
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        // A new project for every case, so a default surface set by one case cannot make the next
        // one look right.
        tProjekt projekt;
        std::unique_ptr<tObjektHT> prvek;
        switch (p.kod) {
        case kpCesta: prvek = std::make_unique<tCesta>(&projekt); break;
        case kpKrizovatka: prvek = std::make_unique<tKrizovatka>(&projekt); break;
        case kpZpevnenaPlocha: prvek = std::make_unique<tZpevnenaPlocha>(&projekt); break;
        default: prvek = std::make_unique<tPotok>(&projekt); break;
        }
        tVyber v(&projekt);
        v.Add(prvek.get(), false);
        std::unique_ptr<QDialog> d(VytvorFormularPrvku(p.kod));
        auto *f = dynamic_cast<TVecForm *>(d.get());
        ASSERT_TRUE(f);
        // The last argument says whether the element is new. It is the only thing that differs
        // between the "new path" and "edited path" cases, and it decides whether OK may touch the
        // default surface.
        f->Nastav(&v, nullptr, p.novy);
        tMaterial *m = nullptr;
        // The dialogs are handled through TVecForm here, so the surface is fetched from the
        // concrete dialog type. If none of the four types fits, m stays null and the ASSERT below
        // stops the test.
        if (auto *c = dynamic_cast<TCestaForm *>(f)) m = c->Material.get();
        if (auto *k = dynamic_cast<TKrizovatkaForm *>(f)) m = k->Material.get();
        if (auto *z = dynamic_cast<TZpevnenaPlochaForm *>(f)) m = z->Material.get();
        if (auto *s = dynamic_cast<TPotokForm *>(f)) m = s->Material.get();
        ASSERT_TRUE(m);
        m->SetTextInt(101);  // as the material chooser leaves it
        Ukaz(*f);
        f->OK->click();
        ASSERT_EQ(f->result(), ModalniVysledek::mrOk);
        ASSERT_TRUE(projekt.Cesta_Material);
        // The whole comparison is matched against the flag, so the cases without a change are
        // checked too: for an edited path the default must not be texture 101.
        EXPECT_EQ(projekt.Cesta_Material->Typ == tmTextInt && projekt.Cesta_Material->TextInt == 101, p.meniVychozi);
        // The next new path of the project starts with that surface.
        tCesta dalsi(&projekt);
        EXPECT_EQ(dalsi.Material->Typ == tmTextInt && dalsi.Material->TextInt == 101, p.meniVychozi);
    }
    // The registration has to end before the saved creators go back. In the opposite order, its
    // end could act on creators that had just been restored.
    registrace.reset();
    KodyPrvku::RegistrujFormular(kpCesta, std::get<0>(predchozi));
    KodyPrvku::RegistrujFormular(kpKrizovatka, std::get<1>(predchozi));
    KodyPrvku::RegistrujFormular(kpZpevnenaPlocha, std::get<2>(predchozi));
    KodyPrvku::RegistrujFormular(kpPotok, std::get<3>(predchozi));
    KodyPrvku::RegistrujFormular(kpJezirko, std::get<4>(predchozi));
}

// With all five kinds cleared, the factory must return null for each of them. After the
// registration each kind must give a dialog with its own title. The first half proves that the
// dialogs found later come from this registration and not from one left over.
TEST(RegistraceFormularuCest, KazdyKodMaSvujDialog) {
    struct Pripad {
        int16_t kod;
        const char *titulek;
    };
    const Pripad pripady[] = {{kpCesta, "Cesta"},
                              {kpKrizovatka, "Křižovatka"},
                              {kpPotok, "Potok"},
                              {kpJezirko, "Jezírko"},
                              {kpZpevnenaPlocha, "Zpevněná plocha"}};
    std::vector<KodyPrvku::tTvorbaFormulare> predchozi;
    for (const Pripad &p : pripady) predchozi.push_back(KodyPrvku::RegistrujFormular(p.kod, {}));
    for (const Pripad &p : pripady) EXPECT_EQ(VytvorFormularPrvku(p.kod), nullptr);
    std::optional<tRegistrovano<tKrokRegistrace::FormularePrvku>> registrace(std::in_place);
    for (const Pripad &p : pripady) {
        // The factory returns a bare pointer that the caller owns. Nastav has not run yet, so the
        // title is the plain name without the count that a larger selection adds, as in "Cesta
        // [2]".
        std::unique_ptr<QDialog> d(VytvorFormularPrvku(p.kod));
        ASSERT_TRUE(dynamic_cast<TVecForm *>(d.get())) << p.titulek;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(p.titulek));
    }
    registrace.reset();
    // The saved creators were pushed in the order of the table, so the same index pairs each kind
    // with its own creator.
    for (size_t i = 0; i < std::size(pripady); ++i) KodyPrvku::RegistrujFormular(pripady[i].kod, predchozi[i]);
}

TEST(PotokForm, PrepnutiNaDveStranyAPriznaky) {
    tProjekt projekt;
    tPotok a(&projekt), b(&projekt);
    // Only a gets this width; b keeps its default. The width field therefore opens empty and stays
    // so, and each stream must later be laid out from its own width.
    a.Sirka = 2;
    b.Neprichytavat[0] = true;
    tVyber v(&projekt);
    v.Add(&a, false);
    v.Add(&b, false);
    TPotokForm f;
    f.Nastav(&v, nullptr, false);
    EXPECT_TRUE(f.eSirka->text().isEmpty());
    EXPECT_TRUE(f.eStrany1->isChecked());
    EXPECT_EQ(f.eNeprichytavat0->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f.Mat->btnMaterial->text(), QStringLiteral("&Hladina..."));
    Ukaz(f);
    f.eStrany2->click();
    f.eNeprichytavat1->setCheckState(Qt::Checked);
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(a.Neprichytavat[1]);
    EXPECT_TRUE(b.Neprichytavat[1]);
    EXPECT_FALSE(a.Neprichytavat[0]);  // grayed: each keeps its own
    EXPECT_TRUE(b.Neprichytavat[0]);
    // Two sides at plus and minus half the width of the straight centre line x = 0.
    for (tPotok *p : {&a, &b}) {
        ASSERT_TRUE(p->DveStrany);
        ASSERT_EQ(p->DejPocetCar(), 2);
        // Taken from each stream's own width: for a it is 2 / 2 = 1, so its sides must lie at x =
        // -1 and x = 1. A width shared by mistake would show up here as wrong positions.
        const double polovina = p->Sirka / 2;
        double xs[2];
        for (int16_t cara = 0; cara < 2; ++cara) {
            xs[cara] = p->DejBodCary(cara, 0).v.xx;
            // Both points of a line must have the same x, which shows that the side runs parallel
            // to the centre line and not merely starts at the right distance.
            EXPECT_DOUBLE_EQ(p->DejBodCary(cara, 1).v.xx, xs[cara]);
        }
        // Compared as minimum and maximum because it does not matter which of the two lines lies
        // on which side.
        EXPECT_NEAR(std::min(xs[0], xs[1]), -polovina, 1e-9);
        EXPECT_NEAR(std::max(xs[0], xs[1]), polovina, 1e-9);
    }
    ASSERT_TRUE(projekt.Cesta_Material);
    EXPECT_EQ(projekt.Cesta_Material->Typ, tmBarva);
}

// Follows one dialog through a refused OK and then an accepted one, to show that the refusal
// neither closes it nor loses what was typed.
TEST(KrizovatkaForm, ZapisAChybnaVzdalenost) {
    tZaznamDialogu zaznam;
    tProjekt projekt;
    tKrizovatka a(&projekt), b(&projekt);
    b.Dosah = 3;
    tVyber v(&projekt);
    v.Add(&a, false);
    v.Add(&b, false);
    TKrizovatkaForm f;
    f.Nastav(&v, nullptr, false);
    EXPECT_TRUE(f.eDosah->text().isEmpty());
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("0"));
    Ukaz(f);
    // Focus is expected in this field as soon as the dialog appears, before the test has touched
    // anything.
    EXPECT_EQ(QApplication::focusWidget(), f.eDosah);
    Napis(f.eDosah, QStringLiteral("abc"));
    Napis(f.eVyska, QStringLiteral("0.1"));
    f.OK->click();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text, kSpatnyDosah);
    EXPECT_DOUBLE_EQ(a.Vyska, 0.0);
    // Clearing the field is enough to put the mistake right. The distances 5 and 3 differ, so an
    // empty field means that each junction keeps its own.
    Napis(f.eDosah, QString());
    VyberVzor(f.frSrafovani, "DLAZBA");
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_DOUBLE_EQ(a.Dosah, 5.0);
    EXPECT_DOUBLE_EQ(b.Dosah, 3.0);
    EXPECT_DOUBLE_EQ(a.Vyska, 0.1);
    // The height was typed before the refused OK and not again afterwards, so 0.1 here shows that
    // the open dialog kept it for the second attempt.
    EXPECT_DOUBLE_EQ(b.Vyska, 0.1);
    EXPECT_EQ(b.Srafovani.NazevSrafy, QStringLiteral("DLAZBA"));
}

TEST(JezirkoForm, RozdilneHladinyZustanou) {
    tProjekt projekt;
    tJezirko a(&projekt), b(&projekt);
    b.Material->SetTextInt(105);
    tVyber v(&projekt);
    v.Add(&a, false);
    v.Add(&b, false);
    {
        TJezirkoForm f;
        f.Nastav(&v, nullptr, false);
        // One pond has texture 2 and the other 105, so the dialog holds an unset surface. As long
        // as it stays unset, OK leaves both ponds alone; the hatching picked in the same dialog is
        // still written to both.
        EXPECT_EQ(f.MaterialPlochy->Typ, tmNezadany);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Jezírko [2]"));
        Ukaz(f);
        VyberVzor(f.frSrafovani, "CIHLY");
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    }
    EXPECT_EQ(a.Material->TextInt, 2);
    EXPECT_EQ(b.Material->TextInt, 105);
    EXPECT_EQ(a.Srafovani.NazevSrafy, QStringLiteral("CIHLY"));
    EXPECT_EQ(b.Srafovani.NazevSrafy, QStringLiteral("CIHLY"));
    // A surface set in the dialog reaches both.
    TJezirkoForm f;
    // The first dialog is gone and the ponds still differ, so this one starts with an unset
    // surface too. Setting texture 7 turns it into a real choice, which OK then writes to both.
    f.Nastav(&v, nullptr, false);
    f.MaterialPlochy->SetTextInt(7);
    Ukaz(f);
    f.OK->click();
    EXPECT_EQ(a.Material->TextInt, 7);
    EXPECT_EQ(b.Material->TextInt, 7);
}

// --- paved area -----------------------------------------------------------------------------

namespace {
struct Plochy {
    // Same layout as Cesty and for the same reason: the project must outlive the areas and the
    // selection that refer to it, and the selection must go before the areas it points to.
    tProjekt projekt;
    std::vector<std::unique_ptr<tZpevnenaPlocha>> z;
    tVyber v;
    explicit Plochy(int pocet) : v(&projekt) {
        for (int i = 0; i < pocet; ++i) {
            z.push_back(std::make_unique<tZpevnenaPlocha>(&projekt));
            v.Add(z.back().get(), false);
        }
    }
};
} // namespace

// Two areas that differ in height, mulching and name fill the merged view. Afterwards the mulching
// box is taken through its three states to see which controls follow it.
TEST(ZpevnenaPlochaForm, SlouceniAPovoleniMulcovani) {
    Plochy d(2);
    d.z[0]->Mulcovani = true;
    d.z[0]->MulcovaniNazevMaterialu = QStringLiteral("štěrk");
    d.z[1]->MulcovaniNazevMaterialu = QStringLiteral("Štěrk");  // names differ by case
    d.z[1]->Vyska = 0.05;
    d.projekt.MinulyMulcovaciMaterial = QStringLiteral("listí");
    TZpevnenaPlochaForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_EQ(f.eDosah->text(), QStringLiteral("5"));
    EXPECT_TRUE(f.eVyska->text().isEmpty());
    EXPECT_EQ(f.eMulcovani->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(f.eMulcovani->isTristate());
    // The comparison is case sensitive: "štěrk" and "Štěrk" count as two names, so the box stays
    // empty instead of offering either one for both areas.
    EXPECT_TRUE(f.eMulcovaniNazevMaterialu->currentText().isEmpty());
    EXPECT_EQ(f.eMulcovaniNazevMaterialu->count(), 14);
    EXPECT_EQ(f.eMulcovaniNazevMaterialu->itemText(0), QStringLiteral("fólie"));
    Ukaz(f);
    struct Stav {
        Qt::CheckState mulc;
        bool akce, minule;
    };
    // Grayed counts as on; unchecked disables all three.
    for (const Stav &s : {Stav{Qt::PartiallyChecked, true, true}, Stav{Qt::Unchecked, false, false},
                          Stav{Qt::Checked, true, true}}) {
        while (f.eMulcovani->checkState() != s.mulc) f.eMulcovani->click();
        EXPECT_EQ(f.aTexturaMulcovani->isEnabled(), s.akce) << s.mulc;
        EXPECT_EQ(f.eMulcovaniNazevMaterialu->isEnabled(), s.akce) << s.mulc;
        EXPECT_EQ(f.aPouzitMinuleMulcovani->isEnabled(), s.minule) << s.mulc;
    }
    // Without a last used name the last-material action stays off.
    Plochy jedna(1);
    // This project has no last used mulch name, so mulching can be on and the texture action
    // available while the action for the last name stays disabled.
    jedna.z[0]->Mulcovani = true;
    TZpevnenaPlochaForm g;
    g.Nastav(&jedna.v, nullptr, false);
    Ukaz(g);
    EXPECT_FALSE(g.eMulcovani->isTristate());
    EXPECT_TRUE(g.aTexturaMulcovani->isEnabled());
    EXPECT_FALSE(g.aPouzitMinuleMulcovani->isEnabled());
}

// An empty name means two things. With one area it is an answer and clears the name; with two
// areas of different names it means no common value, so both names stay. A typed name loses its
// outer blanks, goes to every selected area and becomes the project's last used name, while an
// empty one leaves that last name at "kůra".
TEST(ZpevnenaPlochaForm, NazevMulceJedneAVicePloch) {
    struct Pripad {
        const char *popis;
        int pocet;
        const char *napsano;
        const char *ocekavano0, *ocekavano1;
        const char *minuly;
    };
    const Pripad pripady[] = {
        {"one area, name cleared", 1, "", "", "", "kůra"},
        {"one area, name typed with blanks", 1, "  písek ", "písek", "", "písek"},
        {"two areas, different names, empty box", 2, "", "kůra", "listí", "kůra"},
        {"two areas, a name typed", 2, "štěpka", "štěpka", "štěpka", "štěpka"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Plochy d(p.pocet);
        d.z[0]->MulcovaniNazevMaterialu = QStringLiteral("kůra");
        if (p.pocet > 1) d.z[1]->MulcovaniNazevMaterialu = QStringLiteral("listí");
        d.projekt.MinulyMulcovaciMaterial = QStringLiteral("kůra");
        TZpevnenaPlochaForm f;
        f.Nastav(&d.v, nullptr, false);
        Ukaz(f);
        f.eMulcovani->setCheckState(Qt::Checked);
        // Changing the state in code emits no clicked signal, so the controls that depend on the
        // box are brought up to date by a direct call.
        f.PovolMulcovani();
        f.eMulcovaniNazevMaterialu->setEditText(QString::fromUtf8(p.napsano));
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(d.z[0]->MulcovaniNazevMaterialu, QString::fromUtf8(p.ocekavano0));
        if (p.pocet > 1) EXPECT_EQ(d.z[1]->MulcovaniNazevMaterialu, QString::fromUtf8(p.ocekavano1));
        EXPECT_TRUE(d.z[0]->Mulcovani);
        EXPECT_EQ(d.projekt.MinulyMulcovaciMaterial, QString::fromUtf8(p.minuly));
    }
}

TEST(ZpevnenaPlochaForm, TexturyMulcovani) {
    Plochy d(1);
    d.z[0]->Mulcovani = true;
    d.projekt.MinulyMulcovaciMaterial = QStringLiteral("štěpka");
    TZpevnenaPlochaForm f;
    f.Nastav(&d.v, nullptr, false);
    Ukaz(f);
    // Adjustments left from an earlier surface. The mulching texture must clear them, otherwise
    // texture 74 would appear scaled, turned and tinted by values meant for something else.
    f.Material->SetUpravyTextury(3, 90, 10, 5, 5);
    f.aTexturaMulcovani->click();
    EXPECT_EQ(f.Material->Typ, tmTextInt);
    EXPECT_EQ(f.Material->TextInt, 74);
    EXPECT_EQ(f.Material->Meritko, 0);
    EXPECT_EQ(f.Material->Natoceni, 0);
    EXPECT_EQ(f.Material->Odstin, 0);
    // The last used name is selected and brings its fill.
    f.aPouzitMinuleMulcovani->click();
    EXPECT_EQ(f.eMulcovaniNazevMaterialu->currentText(), QStringLiteral("štěpka"));
    EXPECT_EQ(f.Material->TextInt, 121);
    EXPECT_EQ(f.Material->Odstin, 302);
    EXPECT_EQ(f.Material->Jas, 19);
    EXPECT_EQ(f.Material->Sytost, 29);
    // Choosing a listed name applies its fill; a name of one's own leaves the material.
    const int folie = f.eMulcovaniNazevMaterialu->findText(QStringLiteral("fólie"));
    ASSERT_GE(folie, 0);
    f.eMulcovaniNazevMaterialu->setCurrentIndex(folie);
    // setCurrentIndex emits no activated signal, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand to reach the code that applies the fill.
    emit f.eMulcovaniNazevMaterialu->activated(folie);
    EXPECT_EQ(f.Material->Typ, tmBarva);
    f.eMulcovaniNazevMaterialu->setEditText(QStringLiteral("kokosová vlákna"));
    f.DoplnTexturuPodleNazvuMulcovani();
    // The name is not in the list, so there is no fill to apply. The surface must keep the plain
    // colour that "fólie" brought, and OK stores this colour together with the new name.
    EXPECT_EQ(f.Material->Typ, tmBarva);
    f.OK->click();
    EXPECT_EQ(d.z[0]->Material->Typ, tmBarva);
    EXPECT_EQ(d.z[0]->MulcovaniNazevMaterialu, QStringLiteral("kokosová vlákna"));
}

TEST(ZpevnenaPlochaForm, ZapisHodnotSrafovaniAChyba) {
    tZaznamDialogu zaznam;
    Plochy d(2);
    // The other area keeps 5, so the distance field opens empty. After the wrong "abc" is cleared,
    // the two distances must come through the second OK as 5 and 2.
    d.z[1]->Dosah = 2;
    TZpevnenaPlochaForm f;
    f.Nastav(&d.v, nullptr, false);
    Ukaz(f);
    Napis(f.eVyska, QStringLiteral("0.08"));
    Napis(f.eDosah, QStringLiteral("abc"));
    f.OK->click();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text, kSpatnyDosah);
    EXPECT_DOUBLE_EQ(d.z[0]->Vyska, 0.0);
    Napis(f.eDosah, QString());
    VyberVzor(f.frSrafovani, "DLAZBA");
    f.eMulcovani->setCheckState(Qt::Checked);
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    for (auto &z : d.z) {
        EXPECT_DOUBLE_EQ(z->Vyska, 0.08);
        EXPECT_TRUE(z->Mulcovani);
        EXPECT_EQ(z->Srafovani.Typ, tSrafovaniVPudoryseObj::tsVzor);
        EXPECT_EQ(z->Srafovani.NazevSrafy, QStringLiteral("DLAZBA"));
    }
    EXPECT_DOUBLE_EQ(d.z[0]->Dosah, 5.0);
    EXPECT_DOUBLE_EQ(d.z[1]->Dosah, 2.0);
}

// --- through the plan window -----------------------------------------------------------------

namespace {
// Answers the next modal dialog of type F once it shows.
template <class F> void OdpovezDialogu(const std::function<void(F &)> &uzivatel, bool &odpovezeno) {
    // Must be called before the code that opens the dialog, because that call blocks until the
    // dialog closes; the timer then fires inside the dialog's own event loop. The action is copied
    // into the lambda, but odpovezeno is held by reference and has to outlive the wait. The
    // context object ties the timer to its lifetime: once it is destroyed, the lambda no longer
    // runs.
    QTimer::singleShot(0, ZaPripadu::Kontext(), [uzivatel, &odpovezeno] {
        auto *f = dynamic_cast<F *>(QApplication::activeModalWidget());
        if (!f) {
            // Not up yet: look again on the next turn of the event loop.
            OdpovezDialogu<F>(uzivatel, odpovezeno);
            return;
        }
        uzivatel(*f);
        // Set after the action returns, still inside the dialog's event loop, so the flag is
        // already true when the call that opened the dialog comes back. A flag still false there
        // means that no such dialog was ever answered.
        odpovezeno = true;
    });
}

// Gives the five kinds their dialogs for the life of one object. As the old creators are put back
// in the destructor, this also happens when a failed ASSERT leaves the test early.
struct RegistraceDialogu {
    std::vector<std::pair<int16_t, KodyPrvku::tTvorbaFormulare>> predchozi;
    std::optional<tRegistrovano<tKrokRegistrace::FormularePrvku>> registrace;
    RegistraceDialogu() {
        for (int16_t k : {kpCesta, kpKrizovatka, kpPotok, kpJezirko, kpZpevnenaPlocha})
            predchozi.emplace_back(k, KodyPrvku::RegistrujFormular(k, {}));
        registrace.emplace();
    }
    ~RegistraceDialogu() {
        // Ended by hand, because as a member it would otherwise be destroyed only after the
        // destructor body, and so after the old creators had already been put back.
        registrace.reset();
        for (auto &[k, t] : predchozi) KodyPrvku::RegistrujFormular(k, t);
    }
};
} // namespace

TEST(FormulareCestVOknePlanu, NovaPlochaACestaAEditaceVybranych) {
    RegistraceDialogu registrace;
    // The earlier factory is kept and put back at the end. The inner block closes first, so the
    // project and its window are gone before this record type changes hands again.
    auto stary = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary,
                                                 [](tProjekt *) { return std::make_unique<tVodiciCary>(); });
    {
        tProjekt projekt;
        TZobrazeniForm okno;
        okno.NastavProjekt(&projekt, 1);
        projekt.PridejOkno(&okno);
        okno.resize(420, 320);

        // A new paved area opens its dialog; the typed height and a named hatching stay on it.
        bool odpovezeno = false;
        OdpovezDialogu<TZpevnenaPlochaForm>([](TZpevnenaPlochaForm &f) {
            Napis(f.eVyska, QStringLiteral("0.12"));
            VyberVzor(f.frSrafovani, "DLAZBA");
            f.Material->SetTextInt(104);
            f.OK->click();
        }, odpovezeno);
        auto *plocha = static_cast<tZpevnenaPlocha *>(
            ZobrazeniForm::PridejNovyPrvek(okno.Okno(), new tZpevnenaPlocha(&projekt), true, nullptr, true, true));
        // Checked before the element is used: without an answered dialog the values below would
        // say nothing about what the user entered.
        ASSERT_TRUE(odpovezeno);
        ASSERT_TRUE(plocha);
        EXPECT_DOUBLE_EQ(plocha->Vyska, 0.12);
        EXPECT_EQ(plocha->Srafovani.NazevSrafy, QStringLiteral("DLAZBA"));
        EXPECT_EQ(projekt.VsechnyPrvky.Count(), 1);

        // The next new path starts with that surface; Storno takes it away again.
        odpovezeno = false;
        OdpovezDialogu<TCestaForm>([](TCestaForm &f) {
            EXPECT_EQ(f.Material->TextInt, 104);
            f.Storno->click();
        }, odpovezeno);
        // The path is constructed in this call, after the paved area was confirmed, so it already
        // takes texture 104 from the project's default. After Storno the call returns null and the
        // count stays at 1, which shows that the cancelled path did not remain in the project.
        EXPECT_EQ(ZobrazeniForm::PridejNovyPrvek(okno.Okno(), new tCesta(&projekt), true, nullptr, true, true), nullptr);
        EXPECT_TRUE(odpovezeno);
        EXPECT_EQ(projekt.VsechnyPrvky.Count(), 1);

        // Editing the selected area opens the same dialog on it.
        tDialogyPlanu dialogy;
        tPrvky vybrane(&projekt);
        vybrane.Add(plocha, false);
        odpovezeno = false;
        OdpovezDialogu<TZpevnenaPlochaForm>([](TZpevnenaPlochaForm &f) {
            // The height typed into the first dialog is read back from the element, which ties
            // both ways of opening the dialog to the same stored value.
            EXPECT_EQ(f.eVyska->text(), QStringLiteral("0.12"));
            Napis(f.eDosah, QStringLiteral("2"));
            f.OK->click();
        }, odpovezeno);
        EXPECT_EQ(dialogy.VlastnostiPrvku(kpZpevnenaPlocha, vybrane, &okno), 1);
        EXPECT_TRUE(odpovezeno);
        EXPECT_DOUBLE_EQ(plocha->Dosah, 2.0);
        // The window is declared after the project and is therefore destroyed first, so the
        // project must let go of its pointer while the window still exists.
        projekt.OdeberOkno(&okno);
    }
    SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::VodiciCary, stary);
}

// Looks up a name in the filled box, takes the number stored with that item and has the fill for
// this number put into a material. The name is thus only the way to the number, and the lookup of
// the fill never sees the text.
TEST(MulcovaciMaterialy, VyplnPodleCislaNazvu) {
    QComboBox c;
    MulcovaciMaterialy::VyplnNazvyMulcovani(&c);
    struct Pripad {
        const char *nazev;
        // The rows of the table follow this order of fields, with brightness before saturation and
        // the hue last: "sláma" has texture 301, jas 54, sytost -23 and odstin 10.
        int16_t textura;
        int8_t meritko, jas, sytost;
        int16_t odstin;
    };
    const Pripad pripady[] = {
        {"kačírek", 105, -10, 0, 0, 0},   {"kůra jemná", 74, 0, 0, 0, 0},
        {"netkaná textilie", 185, 0, -47, 0, 0}, {"sláma", 301, 0, 54, -23, 10},
        {"štěrk", 104, 0, 0, 0, 0},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        const int i = c.findText(QString::fromUtf8(p.nazev));
        ASSERT_GE(i, 0);
        tMaterial m;
        // Starts from a plain colour with every adjustment set, so a fill that forgot to write the
        // type or one of the adjustments would leave a visible remainder.
        m.SetBarva(3, 0, 0);
        m.SetUpravyTextury(5, 45, 7, 7, 7);  // leftovers of an earlier fill go
        ASSERT_TRUE(MulcovaciMaterialy::NastavTexturuMulce(c.itemData(i).toInt(), m));
        EXPECT_EQ(m.Typ, tmTextInt);
        EXPECT_EQ(m.TextInt, p.textura);
        EXPECT_EQ(m.Meritko, p.meritko);
        EXPECT_EQ(m.Natoceni, 0);
        EXPECT_EQ(m.Jas, p.jas);
        EXPECT_EQ(m.Sytost, p.sytost);
        EXPECT_EQ(m.Odstin, p.odstin);
    }
    // Numbers outside the list leave the material.
    tMaterial m;
    m.SetTextInt(9);
    // A refused number is reported by the false result. Texture 9, set beforehand, shows that m
    // was not partly changed on the way.
    for (int cislo : {0, 15, -1}) EXPECT_FALSE(MulcovaciMaterialy::NastavTexturuMulce(cislo, m));
    EXPECT_EQ(m.TextInt, 9);
    EXPECT_EQ(c.count(), 14);
}
