// The dialogs of fences, low walls, fences on a wall base, plot boundaries, palisades,
// trellises, utility networks and plant arches: merged values, clamping on write, refused
// entries with nothing written, untouched controls that write nothing, and a new low wall made
// through its command whose materials the next new wall takes.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaPripadu.h"
#include "core/ui/Barva.h"
#include "core/ui/VzorForm.h"
#include "dialogs/features/ui/ObloukProRostlinyForm.h"
#include "dialogs/features/ui/OploceniForm.h"
#include "elements/landscape/IngSite.h"
#include "elements/landscape/ObloukProRostliny.h"
#include "elements/structures/Oploceni.h"
#include "elements/structures/TrelazHranice.h"
#include "elements/structures/Zidky.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrikazu.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

// setText replaces the whole content and sends no key events. The tests that depend on a real
// edit, such as emptying a name, press keys instead.
void NapisText(QLineEdit *e, const QString &text) {
    e->setText(text);
}

// Elements of one kind in one project, selected together.
template <class T> struct tVybraneKonstrukce {
    // The order of the members matters. The elements are built on &projekt and the selection holds
    // their raw pointers, so on destruction the selection goes first, then the elements, and the
    // project last.
    tProjekt projekt;
    std::vector<std::unique_ptr<T>> p;
    tVyber v;
    // Builds pocet elements with the defaults of their class. A test then changes fields of single
    // elements, before Nastav, to make the merged values differ.
    explicit tVybraneKonstrukce(int pocet) : v(&projekt) {
        for (int i = 0; i < pocet; ++i) {
            p.push_back(std::make_unique<T>(&projekt));
            v.Add(p.back().get(), false);
        }
    }
};

} // namespace

// Two fences differ in colour and infill but share the post colour. The two sizes typed into the
// dialog must reach both fences within the range 0 to 1, while the differing values must survive
// OK.
TEST(PlotForm, PostSizesAreClampedAndSwatchesMerged) {
    struct tPripad {
        const char *text;
        double ocekavany;
    };
    // One case above the range (1.5 becomes 1), one below it (-0.2 becomes 0) and one inside it,
    // which must come through unchanged.
    for (const tPripad c : {tPripad{"1.5", 1}, tPripad{"-0.2", 0}, tPripad{"0.08", 0.08}}) {
        SCOPED_TRACE(c.text);
        tZaznamDialogu zaznam;
        tVybraneKonstrukce<tPlot> d(2);
        // Only the second fence is changed. The first keeps its defaults, colour 4 and infill 0,
        // which the checks after OK rely on.
        d.p[1]->Barva = 9;
        d.p[1]->MaterialPole = 2;
        TPlotForm f;
        f.Nastav(&d.v, nullptr, false);
        // The fields' colours differ: no swatch colour, and no infill chosen.
        EXPECT_EQ(f.eBarva->GetBarva(), Barva::kIndexBezBarvy);
        // Both fences still have the default post colour, so the merged swatch shows it rather
        // than the index for no colour.
        EXPECT_EQ(f.eBarvaSloupku->GetBarva(), 8);
        for (QRadioButton *r : f.eMaterialPole) EXPECT_FALSE(r->isChecked());
        NapisText(f.ePrumerSloupku, QString::fromLatin1(c.text));
        NapisText(f.ePoleOdSloupku, QString::fromLatin1(c.text));
        f.OK->click();
        // An out-of-range size does not stop OK here: it is clamped and the dialog closes, unlike
        // the low wall's sizes, which are refused.
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        for (auto &p : d.p) {
            EXPECT_DOUBLE_EQ(p->PrumerSloupku, c.ocekavany);
            EXPECT_DOUBLE_EQ(p->PoleOdSloupku, c.ocekavany);
        }
        // What was left as the elements had it stays each element's own.
        EXPECT_EQ(d.p[0]->Barva, 4);
        EXPECT_EQ(d.p[1]->Barva, 9);
        EXPECT_EQ(d.p[0]->MaterialPole, 0);
        EXPECT_EQ(d.p[1]->MaterialPole, 2);
    }
}

// A low wall's heights and width are sizes: a negative one, or one no garden wall has, is
// refused on OK with a message that names the field and its range; letters too. The field
// gets the focus, the dialog stays open and the wall is untouched. The relative heights of the
// top are levels and may lie below the terrain.
TEST(ZidkaForm, SizesOutsideTheirRangeAreRefusedNamingTheField) {
    struct tPripad {
        const char *pole, *text;
        const char *zprava;  // none: accepted
    };
    // The first four cases are refused and the last three accepted. The accepted 0 shows that the
    // lower bound belongs to the range, and -1.5 for eBase that a level may be negative.
    const tPripad pripady[] = {
        {"eVyskaNaZacatku", "-5", "Výška zídky na začátku: vámi zadaná hodnota (-5 m) je mimo povolený rozsah (od 0 do 100 m)."},
        {"eVyskaNaKonci", "99999", "Výška zídky na konci: vámi zadaná hodnota (99999 m) je mimo povolený rozsah (od 0 do 100 m)."},
        {"eSirka", "-0.25", "Šířka zídky: vámi zadaná hodnota (-0.25 m) je mimo povolený rozsah (od 0 do 100 m)."},
        {"eVyskaNaZacatku", "abc",
         "Výška zídky na začátku: hodnota „abc“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100 m."},
        {"eVyskaNaZacatku", "2.5", nullptr},
        {"eVyskaNaKonci", "0", nullptr},
        {"eBase", "-1.5", nullptr},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(std::string(c.pole) + " " + c.text);
        // Records the messages raised during this case: an accepted entry must leave the record
        // empty, a refused one must leave exactly one message.
        tZaznamDialogu zaznam;
        tVybraneKonstrukce<tZidka> d(1);
        // Both heights start at 0.6, a value none of the cases types, so a height written in spite
        // of the refusal would show. The width stays at its default of 0.2.
        d.p[0]->VyskaNaZacatku = 0.6;
        d.p[0]->VyskaNaKonci = 0.6;
        TZidkaForm f;
        f.Nastav(&d.v, nullptr, false);
        // The dialog must be on screen, because the refused cases are told by isVisible() staying
        // true after OK.
        f.show();
        auto *e = f.findChild<QLineEdit *>(QLatin1String(c.pole));
        ASSERT_TRUE(e);
        // The value is entered as a user would do it: click into the field, select its content,
        // delete it, type. The field is found by its object name, which the case table gives.
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, QString::fromLatin1(c.text));
        QTest::mouseClick(f.OK, Qt::LeftButton);
        if (!c.zprava) {
            EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
            EXPECT_TRUE(zaznam.zaznamy.empty()) << zaznam.Texty().join(u'|').toStdString();
            // The checks below describe a refusal, so an accepted case ends here, with the dialog
            // already closed by OK.
            continue;
        }
        EXPECT_TRUE(f.isVisible()) << "OK closed the dialog";
        // ASSERT rather than EXPECT, since the next line indexes the first message and must not
        // run on an empty record.
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_EQ(zaznam.zaznamy[0].text.toStdString(), c.zprava);
        // focusWidget() tells which child holds the focus within this window, so the check does
        // not need the window to be the active one. The click on OK came after the typing, so the
        // refusal has to leave or put the focus on the field.
        EXPECT_EQ(f.focusWidget(), e);
        EXPECT_DOUBLE_EQ(d.p[0]->VyskaNaZacatku, 0.6);
        EXPECT_DOUBLE_EQ(d.p[0]->VyskaNaKonci, 0.6);
        EXPECT_DOUBLE_EQ(d.p[0]->Sirka, 0.2);
        // A refused dialog is still open, so it is closed here before the next case builds its
        // own.
        f.reject();
    }
}

// The walls' siblings name their fields too; a caption their groups repeat ("Výška:" of the
// infill, the base and the posts) takes its group's title, so the user knows which height.
TEST(PodezdenyPlotForm, ARefusedNumberNamesItsGroupAndField) {
    struct tPripad {
        const char *pole, *text, *zprava;
    };
    // One value outside the range and one that is no number, since the two lead to different
    // messages. Both must carry the group title before the caption.
    const tPripad pripady[] = {
        {"eVyskaPodezdivky", "-1", "Podezdívka – výška: vámi zadaná hodnota (-1 m) je mimo povolený rozsah (od 0 do 100000 m)."},
        {"eVyskaSloupku", "x#", "Sloupky – výška: hodnota „x#“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000 m."},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.pole);
        tZaznamDialogu zaznam;
        tVybraneKonstrukce<tPodezdenyPlot> d(1);
        TPodezdenyPlotForm f;
        f.Nastav(&d.v, nullptr, false);
        f.show();
        auto *e = f.findChild<QLineEdit *>(QLatin1String(c.pole));
        ASSERT_TRUE(e);
        QTest::mouseClick(e, Qt::LeftButton);
        // With the content selected, the first typed character replaces it, so no separate delete
        // is needed.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, QString::fromLatin1(c.text));
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_EQ(zaznam.zaznamy[0].text.toStdString(), c.zprava);
        EXPECT_EQ(f.focusWidget(), e);
        f.reject();
    }
}

// The first part tries slopes around the limits of 5 and 135 degrees on one wall. The second
// merges two walls and uses the buttons that copy the start values to the end fields.
TEST(ZidkaForm, SlopesCheckedAndCopyButtons) {
    struct tPripad {
        const char *sklon;
        bool prijat;
    };
    // Both limits are accepted, and 4 and 135.5 fall just outside them. An empty slope is no
    // error: it leaves the wall's own 80.
    for (const tPripad c : {tPripad{"4", false}, tPripad{"5", true}, tPripad{"135", true}, tPripad{"135.5", false},
                            tPripad{"", true}}) {
        SCOPED_TRACE(c.sklon);
        tZaznamDialogu zaznam;
        tVybraneKonstrukce<tZidka> d(1);
        d.p[0]->SklonL = 80;
        TZidkaForm f;
        f.Nastav(&d.v, nullptr, false);
        f.show();
        NapisText(f.eSklonL, QString::fromLatin1(c.sklon));
        // A valid width goes in together with the slope. When the slope is refused the width must
        // stay at 0.2, which shows that nothing is written unless the whole dialog passes.
        NapisText(f.eSirka, QStringLiteral("0.35"));
        f.OK->click();
        if (c.prijat) {
            EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
            EXPECT_TRUE(zaznam.zaznamy.empty());
            // An empty case text means that the starting slope of 80 is expected. Otherwise the
            // expected value is the typed number itself.
            EXPECT_DOUBLE_EQ(d.p[0]->SklonL, *c.sklon ? QString::fromLatin1(c.sklon).toDouble() : 80.0);
            EXPECT_DOUBLE_EQ(d.p[0]->Sirka, 0.35);
        } else {
            EXPECT_TRUE(f.isVisible());
            ASSERT_EQ(zaznam.zaznamy.size(), 1u);
            EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Úhel musí být v rozmezí 5 až 135 stupňů."));
            EXPECT_DOUBLE_EQ(d.p[0]->SklonL, 80);
            EXPECT_DOUBLE_EQ(d.p[0]->Sirka, 0.2);
        }
    }
    // The walls differ in end height and material, so the dialog must start with an empty end
    // height and an unset material.
    tVybraneKonstrukce<tZidka> d(2);
    d.p[1]->VyskaNaKonci = 0.5;
    d.p[1]->MaterialZidky.SetTextInt(40);
    TZidkaForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_TRUE(f.eVyskaNaKonci->text().isEmpty());
    EXPECT_EQ(f.MaterialZidky->Typ, tmNezadany);
    NapisText(f.eVyskaNaZacatku, QStringLiteral("1.25"));
    // The button copies the text now in the start field, here 1.25, into the end field that was
    // empty because the walls differ. OK then writes it to both walls.
    f.aVyskaKopirovat->click();
    EXPECT_EQ(f.eVyskaNaKonci->text(), QStringLiteral("1.25"));
    NapisText(f.eBase, QStringLiteral("3"));
    f.aBaseKopirovat->click();
    EXPECT_EQ(f.eBaseNaKonci->text(), QStringLiteral("3"));
    f.OK->click();
    for (auto &z : d.p) {
        EXPECT_DOUBLE_EQ(z->VyskaNaKonci, 1.25);
        EXPECT_DOUBLE_EQ(z->BaseNaKonci, 3);
    }
    // Differing materials left untouched stay each wall's own.
    EXPECT_EQ(d.p[0]->MaterialZidky.TextInt, 15);
    EXPECT_EQ(d.p[1]->MaterialZidky.TextInt, 40);
}

// Runs the command for a new wall from start to finish: the command opens the dialog, a timer
// callback plays the user, and the wall that results is read back from the project.
TEST(ZidkaForm, NewWallThroughItsCommandLeavesItsMaterialsToTheNext) {
    std::optional<tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby>> prvky;
    prvky.emplace();
    // The call hands back the factory it replaces, which the last line of the test registers again
    // so that later tests find the earlier one.
    const auto predchozi = KodyPrvku::RegistrujFormular(kpZidka, [] { return new TZidkaForm(); });
    {
        tZaznamDialogu zaznam;
        tProjekt projekt;
        TZobrazeniForm okno;
        okno.NastavProjekt(&projekt, 1);
        projekt.PridejOkno(&okno);
        okno.resize(420, 320);
        // Counts how often the dialog was answered. The check for exactly 1 after the command also
        // fails if the dialog never came up.
        int kolikrat = 0;
        // The user types a slope of 4, is refused, types 60 and picks a brick texture.
        std::function<void()> odpovez = [&] {
            auto *f = dynamic_cast<TZidkaForm *>(QApplication::activeModalWidget());
            if (!f) {
                // The callback may run before the modal dialog is up. It then queues itself again
                // with no delay, until the active modal widget is the wall's dialog.
                QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
                return;
            }
            ++kolikrat;
            NapisText(f->eSklonL, QStringLiteral("4"));
            f->OK->click();
            // The refused slope of 4 must leave the same dialog open, so the callback can go on to
            // correct it instead of waiting for a second one.
            EXPECT_TRUE(f->isVisible());
            NapisText(f->eSklonL, QStringLiteral("60"));
            f->MaterialZidky->SetTextInt(66);
            f->OK->click();
        };
        // Queued before the command is sent, because the command returns only once the dialog has
        // closed. The callback therefore has to run inside the dialog's own event loop.
        QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
        PosliPrikaz(&okno, pkPrvekZidka);
        ASSERT_EQ(kolikrat, 1);
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Úhel musí být v rozmezí 5 až 135 stupňů."));
        ASSERT_EQ(projekt.VsechnyPrvky.Count(), 1);
        auto *z = dynamic_cast<tZidka *>(projekt.VsechnyPrvky.GetItem(0));
        ASSERT_TRUE(z);
        EXPECT_DOUBLE_EQ(z->SklonL, 60);
        EXPECT_EQ(z->MaterialZidky.TextInt, 66);
        // The next new wall of the project starts with that material.
        tZidka dalsi(&projekt);
        // This wall is built directly on the project, with no dialog involved, so the material it
        // starts with can only come from what the previous wall left behind.
        EXPECT_EQ(dalsi.MaterialZidky.Typ, tmTextInt);
        EXPECT_EQ(dalsi.MaterialZidky.TextInt, 66);
        projekt.Vyber.Clear();
        // The project was given a plain pointer to the window, so the window is taken out again
        // before both go out of scope.
        projekt.OdeberOkno(&okno);
    }
    KodyPrvku::RegistrujFormular(kpZidka, predchozi);
}

// Two fences differ in field width and in the even-spacing box. Fields that agree show their
// value, differing ones show empty or partially checked, and only what is changed in the dialog
// may reach the fences.
TEST(PodezdenyPlotForm, MergedAndWritten) {
    tVybraneKonstrukce<tPodezdenyPlot> d(2);
    d.p[1]->Rovnomerne = false;
    d.p[1]->SirkaPole = 3;
    TPodezdenyPlotForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_TRUE(f.eSirkaPole->text().isEmpty());
    EXPECT_EQ(f.eVyskaPole->text(), QStringLiteral("1"));
    EXPECT_EQ(f.eRovnomerne->checkState(), Qt::PartiallyChecked);
    // Both fences have field type 0, so the first button is on. The button's index is the value
    // written: choosing eTypPole[1] gives TypPole 1.
    EXPECT_TRUE(f.eTypPole[0]->isChecked());
    f.eTypPole[1]->setChecked(true);
    NapisText(f.eVyskaOblouku, QStringLiteral("0.3"));
    f.eSloupkyAzKZemi->setCheckState(Qt::Checked);
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    // The width box stayed empty and the check box partially checked, so OK must leave 2.5 and 3,
    // and true and false, as they were.
    EXPECT_DOUBLE_EQ(d.p[0]->SirkaPole, 2.5);
    EXPECT_DOUBLE_EQ(d.p[1]->SirkaPole, 3);
    EXPECT_TRUE(d.p[0]->Rovnomerne);
    EXPECT_FALSE(d.p[1]->Rovnomerne);
    for (auto &p : d.p) {
        EXPECT_EQ(p->TypPole, 1);
        EXPECT_DOUBLE_EQ(p->VyskaOblouku, 0.3);
        EXPECT_TRUE(p->SloupkyAzKZemi);
    }
}

TEST(HraniceForm, NamesAndUntouchedSwatches) {
    tVybraneKonstrukce<tHranice> d(2);
    d.p[1]->Jmeno = QStringLiteral("Sousední");
    // Both plots get the same screen colour, so the swatch has a common value to show, while their
    // names differ and leave the name box empty.
    for (auto &h : d.p) h->BarvaMonitorBgra = 0xFF112233;
    {
        THraniceForm f;
        f.Nastav(&d.v, nullptr, false);
        EXPECT_TRUE(f.eJmeno->text().isEmpty());
        EXPECT_EQ(f.eMonitor->GetBarvaBgra(), 0xFF112233u);
        // The swatch that all agree on is still not written when the user leaves it.
        d.p[0]->BarvaMonitorBgra = 0xFF445566;
        f.OK->click();
        EXPECT_EQ(d.p[0]->BarvaMonitorBgra, 0xFF445566u);
        EXPECT_EQ(d.p[0]->Jmeno, QStringLiteral("Pozemek"));
        EXPECT_EQ(d.p[1]->Jmeno, QStringLiteral("Sousední"));
    }
    THraniceForm f;
    f.Nastav(&d.v, nullptr, false);
    // Two spaces are a name like any other: they are written untrimmed to both plots and are not
    // taken for an empty box.
    NapisText(f.eJmeno, QStringLiteral("  "));
    f.eTiskarna->SetBarvaBgra(0xFF00FF00);
    // Setting the colour is paired with the changed flag, which stands in for the user's pick. The
    // first part of the test shows that a swatch nobody touched is not written.
    f.eTiskarna->Zmenil = true;
    f.OK->click();
    for (auto &h : d.p) {
        EXPECT_EQ(h->Jmeno, QStringLiteral("  "));
        EXPECT_EQ(h->BarvaTiskarnaBgra, 0xFF00FF00u);
    }
}

// A plot's name emptied by the user is emptied; an empty box the user did not touch (plots of
// different names) keeps each plot's own.
TEST(HraniceForm, EmptiedNameIsCleared) {
    // Both cases end with an empty name box, yet the results differ. In the first the user emptied
    // a shared name, in the second the box was empty from the start because the names differ.
    const struct {
        const char *co;
        const char *jmena[2];
        bool vymazat;
        const char *potom[2];
    } pripady[] = {
        {"one name, emptied", {"Zahrada", "Zahrada"}, true, {"", ""}},
        {"two names, left alone", {"Zahrada", "Sousední"}, false, {"Zahrada", "Sousední"}},
    };
    for (const auto &c : pripady) {
        tVybraneKonstrukce<tHranice> d(2);
        for (int i = 0; i < 2; ++i) d.p[size_t(i)]->Jmeno = QString::fromUtf8(c.jmena[i]);
        THraniceForm f;
        f.Nastav(&d.v, nullptr, false);
        f.show();
        if (c.vymazat) {
            f.eJmeno->setFocus();
            f.eJmeno->selectAll();
            // The name is removed by a key press on the selected text, so the dialog sees an edit
            // by the user and not a value set by the program.
            QTest::keyClick(f.eJmeno, Qt::Key_Backspace);
            ASSERT_TRUE(f.eJmeno->text().isEmpty()) << c.co;
        }
        f.OK->click();
        for (int i = 0; i < 2; ++i) EXPECT_EQ(d.p[size_t(i)]->Jmeno, QString::fromUtf8(c.potom[i])) << c.co;
    }
}

TEST(PalisadaATrelazForm, Written) {
    {
        tVybraneKonstrukce<tPalisada> d(2);
        d.p[1]->VyskyNadTerenem = false;
        TPalisadaForm f;
        f.Nastav(&d.v, nullptr, false);
        EXPECT_EQ(f.eVyskyNadTerenem->checkState(), Qt::PartiallyChecked);
        NapisText(f.ePrumer, QStringLiteral("0.5"));
        f.OK->click();
        for (auto &p : d.p) {
            EXPECT_DOUBLE_EQ(p->Prumer, 0.5);
            // The count follows the change: 3 m at 0.5 m.
            EXPECT_EQ(p->Pocet, 7);
        }
        // The partially checked box was not touched, so the differing values stay, although the
        // diameter was written to both.
        EXPECT_TRUE(d.p[0]->VyskyNadTerenem);
        EXPECT_FALSE(d.p[1]->VyskyNadTerenem);
    }
    tVybraneKonstrukce<tTrelaz> d(1);
    TTrelazForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("2"));
    NapisText(f.eVyska, QStringLiteral("1.8"));
    f.Material->SetTextInt(5);
    f.OK->click();
    EXPECT_DOUBLE_EQ(d.p[0]->Vyska, 1.8);
    EXPECT_EQ(d.p[0]->Material.TextInt, 5);
}

// Runs under the Czech locale, where the decimal sign is a comma. It covers the clamping of the
// line scale, scales and kinds left alone, and a bad number that blocks the whole write.
TEST(IngSiteForm, ScaleKindsAndBadNumbers) {
    struct tCeskeCislo {
        // A default-constructed QLocale takes the current default, and members are initialised
        // before the constructor's body runs, so this keeps the locale in force before the switch.
        // The destructor restores it, also when an ASSERT leaves the test early.
        QLocale puvodni;
        tCeskeCislo() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }
        ~tCeskeCislo() { QLocale::setDefault(puvodni); }
    } cesky;
    struct tPripad {
        const char *text;
        double ocekavane;
    };
    // The scale is held between 0.1 and 1000: 0,01 is raised to 0.1, 5000 is lowered to 1000 and
    // 0,25 passes unchanged.
    for (const tPripad c : {tPripad{"0,01", 0.1}, tPripad{"5000", 1000}, tPripad{"0,25", 0.25}}) {
        SCOPED_TRACE(c.text);
        tVybraneKonstrukce<tIngSite> d(2);
        d.p[1]->Typ = 3;
        d.p[1]->MeritkoCar = 2;
        TIngSiteForm f;
        f.Nastav(&d.v, nullptr, false);
        EXPECT_EQ(f.eMeritkoCar->itemText(0), QStringLiteral("0,25"));
        // Differing kinds and scales: no item chosen, the scale box empty.
        for (QRadioButton *r : f.eTyp) EXPECT_FALSE(r->isChecked());
        EXPECT_TRUE(f.eMeritkoCar->currentText().isEmpty());
        EXPECT_TRUE(f.eStd1->isChecked());
        // The scale box is editable, so a value that is not in its list can be entered as text.
        f.eMeritkoCar->setEditText(QString::fromLatin1(c.text));
        f.OK->click();
        for (auto &s : d.p) EXPECT_DOUBLE_EQ(s->MeritkoCar, c.ocekavane);
        // No kind was chosen in the dialog, so the scale is written to both lines while their
        // kinds stay 1 and 3.
        EXPECT_EQ(d.p[0]->Typ, 1);
        EXPECT_EQ(d.p[1]->Typ, 3);
    }
    {
        // Left empty, each line keeps its own scale.
        tVybraneKonstrukce<tIngSite> d(2);
        d.p[1]->MeritkoCar = 2;
        TIngSiteForm f;
        f.Nastav(&d.v, nullptr, false);
        // The buttons count from 0 and the kinds from 1, so the button at index 4 stands for kind
        // 5.
        f.eTyp[4]->setChecked(true);
        f.OK->click();
        EXPECT_DOUBLE_EQ(d.p[0]->MeritkoCar, 1);
        EXPECT_DOUBLE_EQ(d.p[1]->MeritkoCar, 2);
        for (auto &s : d.p) EXPECT_EQ(s->Typ, 5);
    }
    {
        // A bad number is refused before any line hears of a change.
        tZaznamDialogu zaznam;
        tVybraneKonstrukce<tIngSite> d(1);
        TIngSiteForm f;
        f.Nastav(&d.v, nullptr, false);
        f.show();
        // A valid change of kind is made along with the bad number. The kind must still be 1
        // afterwards, not the 3 this button stands for.
        f.eTyp[2]->setChecked(true);
        NapisText(f.eOchrPasmo, QStringLiteral("abc"));
        f.OK->click();
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_EQ(d.p[0]->Typ, 1);
    }
}

TEST(ObloukProRostlinyForm, ClampedCountsAndMaterials) {
    struct tPripad {
        const char *pole, *text;
        // Reads the field under test from an arch. Returning double lets one comparison serve both
        // the sizes and the whole-number count.
        std::function<double(const tObloukProRostliny &)> hodnota;
        double ocekavana;
    };
    // A negative width and a negative count become 0, and a crossbar spacing of 0 is raised to
    // 0.001. The arch height may be negative and is kept, as is the valid count of 4.
    const tPripad pripady[] = {
        {"eSirka", "-1", [](const tObloukProRostliny &a) { return a.Sirka; }, 0},
        {"eVyskaOblouku", "-0.3", [](const tObloukProRostliny &a) { return a.VyskaOblouku; }, -0.3},
        {"eVzdalenostPricek", "0", [](const tObloukProRostliny &a) { return a.VzdalenostPricek; }, 0.001},
        {"ePocetVnitrnichTrubek", "-3", [](const tObloukProRostliny &a) { return a.PocetVnitrnichTrubek; }, 0},
        {"ePocetVnitrnichTrubek", "4", [](const tObloukProRostliny &a) { return a.PocetVnitrnichTrubek; }, 4},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(std::string(c.pole) + " " + c.text);
        // Only the third arch gets a texture for its outer tubes. The dialog must show that
        // material as unset and, left alone, keep the first arch's colour and the third's texture
        // 12.
        tVybraneKonstrukce<tObloukProRostliny> d(3);
        d.p[2]->MaterialKrajnichTrubek.SetTextInt(12);
        TObloukProRostlinyForm f;
        f.Nastav(&d.v, nullptr, false);
        EXPECT_EQ(f.mMaterialKrajnichTrubek->Typ, tmNezadany);
        f.findChild<QLineEdit *>(QString::fromLatin1(c.pole))->setText(QString::fromLatin1(c.text));
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        for (auto &a : d.p) EXPECT_DOUBLE_EQ(c.hodnota(*a), c.ocekavana);
        EXPECT_EQ(d.p[0]->MaterialKrajnichTrubek.Typ, tmBarva);
        EXPECT_EQ(d.p[2]->MaterialKrajnichTrubek.TextInt, 12);
    }
    tZaznamDialogu zaznam;
    tVybraneKonstrukce<tObloukProRostliny> d(1);
    TObloukProRostlinyForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("1.2"));
    EXPECT_EQ(f.ePocetVnitrnichTrubek->text(), QStringLiteral("0"));
    f.show();
    // The width of 2 is valid, but the count beside it is not a whole number. The refusal must
    // hold back both, so the arch keeps its 1.2.
    f.eSirka->setText(QStringLiteral("2"));
    f.ePocetVnitrnichTrubek->setText(QStringLiteral("2,5"));
    f.OK->click();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Počet dalších svislých trubek: hodnota „2,5“ (celé číslo) je chybně zadána."));
    EXPECT_DOUBLE_EQ(d.p[0]->Sirka, 1.2);
}

// An arch placed by its command: the dialog shows the new arch's values and fits the screen;
// a count typed as a decimal is refused with the focus on it, and the values typed key by
// key are written clamped where they must be.
TEST(ObloukProRostlinyForm, PlacedByItsCommandWithTypedValues) {
    std::optional<tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::FormularePrvku>>
        registrace(std::in_place);
    tZaznamDialogu zaznam;
    tProjekt projekt;
    TZobrazeniForm okno;
    okno.NastavProjekt(&projekt, 1);
    projekt.PridejOkno(&okno);
    okno.resize(420, 320);
    // Typing over the selected content replaces it. The keys go to the widget one by one, as from
    // a user.
    const auto napis = [](QLineEdit *e, const char *text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    };
    bool videno = false;
    std::function<void()> uzivatel = [&] {
        auto *f = dynamic_cast<TObloukProRostlinyForm *>(QApplication::activeModalWidget());
        if (!f) {
            // As long as the arch's dialog is not the active modal widget, the callback queues
            // itself again.
            QTimer::singleShot(0, ZaPripadu::Kontext(), uzivatel);
            return;
        }
        videno = true;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Oblouk pro rostliny"));
        EXPECT_LE(f->frameGeometry().width(), 1280);
        EXPECT_LE(f->frameGeometry().height(), 800);
        EXPECT_EQ(f->eSirka->text(), QStringLiteral("1.2"));
        EXPECT_EQ(f->eVzdalenostPricek->text(), QStringLiteral("0.4"));
        EXPECT_EQ(f->ePrumerKrajnichTrubek->text(), QStringLiteral("0.015"));
        // These three values are typed before the refused OK and not again afterwards. They must
        // still be in the fields when the second OK writes them.
        napis(f->eSirka, "-1");
        napis(f->eVyskaOblouku, "-0.25");
        napis(f->eVzdalenostPricek, "0");
        napis(f->ePocetVnitrnichTrubek, "2,5");
        QTest::mouseClick(f->OK, Qt::LeftButton);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->focusWidget(), f->ePocetVnitrnichTrubek);
        napis(f->ePocetVnitrnichTrubek, "3");
        QTest::mouseClick(f->OK, Qt::LeftButton);
        // If the second OK were refused as well, the dialog would stay open and the command would
        // never return. Closing it lets the test fail on its checks instead of hanging.
        if (f->isVisible()) f->reject();
    };
    QTimer::singleShot(0, ZaPripadu::Kontext(), uzivatel);
    PosliPrikaz(&okno, pkPrvekObloukProRostliny);
    EXPECT_TRUE(videno);
    // Comparing the whole list also shows that the second OK, with the negative width and the zero
    // spacing, raised no message: those are clamped silently.
    ASSERT_EQ(zaznam.Texty(), QStringList{QStringLiteral("Počet dalších svislých trubek: hodnota „2,5“ (celé číslo) je chybně zadána.")});
    ASSERT_EQ(projekt.VsechnyPrvky.Count(), 1);
    auto *a = dynamic_cast<tObloukProRostliny *>(projekt.VsechnyPrvky.GetItem(0));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Sirka, 0);
    EXPECT_EQ(a->VyskaOblouku, -0.25);
    EXPECT_EQ(a->VzdalenostPricek, 0.001);
    EXPECT_EQ(a->PocetVnitrnichTrubek, 3);
    // The depth was not touched in the dialog, so the new arch keeps its default.
    EXPECT_EQ(a->Hloubka, 0.4);
    projekt.Vyber.Clear();
    projekt.OdeberOkno(&okno);
}
