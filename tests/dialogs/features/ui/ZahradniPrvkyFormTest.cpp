// The dialogs of lamps, litter bins, benches and carousels: a bench placed through its command
// with its length typed, blank entries that write 0, the round bin's length, and the
// carousel's side count brought into range; every garden feature's command places its element
// through its own dialog; a colour swatch over elements of differing colours, its picker
// confirmed with or without a pick.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

#include "CestyBuildu.h"

#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/VyberBarvy.h"
#include "core/ui/VzorForm.h"
#include "dialogs/features/ui/DoplnkyZahradyForm.h"
#include "dialogs/features/ui/OploceniForm.h"
#include "dialogs/features/ui/StavbyForm.h"
#include "dialogs/features/ui/ZahradniPrvkyForm.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "exchange/dxf/DxfKatalog.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "elements/structures/Oploceni.h"
#include "elements/structures/Stavby.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrikazu.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {
// Holds freshly made elements of one kind, all of them selected, for tests that open a dialog on a
// selection without a plan window. The elements are owned by p and are not added to
// projekt.VsechnyPrvky. The order of the members matters: they are destroyed from last to first,
// so the selection goes before the elements it points to, and those before the project they were
// made with.
template <class T> struct tVybraneZahradniPrvky {
    tProjekt projekt;
    std::vector<std::unique_ptr<T>> p;
    tVyber v;
    // The selection is bound to projekt, which is declared first and so already exists here. Each
    // element is added through its raw pointer, while ownership stays in p.
    explicit tVybraneZahradniPrvky(int pocet) : v(&projekt) {
        for (int i = 0; i < pocet; ++i) {
            p.push_back(std::make_unique<T>(&projekt));
            v.Add(p.back().get(), false);
        }
    }
};
} // namespace

// Runs the whole path of the bench command: a queued callback answers the dialog while PosliPrikaz
// is still on the stack, first with text that is refused, then with a valid sum. Afterwards the
// placed bench is checked by its fields and by writing, reading and writing it again.
TEST(LavickaForm, BenchPlacedByItsCommandTakesTheTypedLength) {
    std::optional<tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby>> prvky;
    prvky.emplace();
    // The call hands back the form factory registered before. It is kept so that the last line of
    // the test can put it back for the tests that follow.
    const auto predchozi = KodyPrvku::RegistrujFormular(kpLavicka, [] { return new TLavickaForm(); });
    {
        // This block ends the window and the project before the earlier form factory is registered
        // again.
        tZaznamDialogu zaznam;
        tProjekt projekt;
        TZobrazeniForm okno;
        okno.NastavProjekt(&projekt, 1);
        projekt.PridejOkno(&okno);
        okno.resize(420, 320);
        int kolikrat = 0;
        // A std::function rather than a plain lambda variable, because the body queues itself
        // again by name. It runs from the dialog's own event loop and captures locals by
        // reference, so it has to finish before this block ends.
        std::function<void()> odpovez = [&] {
            auto *f = dynamic_cast<TLavickaForm *>(QApplication::activeModalWidget());
            if (!f) {
                // The bench dialog is not up yet, so another try is queued for the next turn of
                // the event loop. The context object limits the call's life: Qt drops it once that
                // object is destroyed.
                QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
                return;
            }
            ++kolikrat;
            EXPECT_EQ(f->eDelka->text(), QStringLiteral("2"));
            // Letters are refused with the dialog open and nothing written.
            f->eDelka->setText(QStringLiteral("dlouha"));
            f->OK->click();
            EXPECT_TRUE(f->isVisible());
            // The entry is worked out as a sum: 1+1.5 gives the 2.5 expected of Delka below. This
            // second OK is the one that closes the dialog and lets the command return.
            f->eDelka->setText(QStringLiteral("1+1.5"));
            f->eOperatko->setChecked(false);
            f->OK->click();
        };
        // Must be queued before the command is sent, since PosliPrikaz does not come back until
        // the dialog it opens has been closed.
        QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
        PosliPrikaz(&okno, pkPrvekLavicka);
        ASSERT_EQ(kolikrat, 1);
        // One message in all: the refused letters caused it, and the second OK added none. The
        // size is asserted first because the next line indexes the list.
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Délka: hodnota „dlouha“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000."));
        ASSERT_EQ(projekt.VsechnyPrvky.Count(), 1);
        auto *l = dynamic_cast<tLavicka *>(projekt.VsechnyPrvky.GetItem(0));
        ASSERT_TRUE(l);
        EXPECT_DOUBLE_EQ(l->Delka, 2.5);
        EXPECT_FALSE(l->Operatko);
        // The width was not touched in the dialog and keeps the value a new bench has.
        EXPECT_DOUBLE_EQ(l->Sirka, 0.4);
        // Stored and read back through its kind code, the bench is the same.
        TMemoryStream m;
        l->Put(m);
        // The second bench is made from the kind code alone, as a reader would make it. Comparing
        // the bytes of two writings covers everything Put stores, not just the fields checked
        // above.
        std::unique_ptr<tObjektHT> znovu(VytvorPrvekPodleKodu(kpLavicka, &projekt));
        TMemoryStream cteni(m.Data());
        znovu->Get(cteni);
        TMemoryStream m2;
        znovu->Put(m2);
        EXPECT_EQ(m2.Data(), m.Data());
        // The window was declared after the project and is destroyed before it, so the project
        // must let go of it here. The selection is emptied first, while the bench it refers to
        // still exists.
        projekt.Vyber.Clear();
        projekt.OdeberOkno(&okno);
    }
    KodyPrvku::RegistrujFormular(kpLavicka, predchozi);
}

// Shows how the dialog tells an untouched field from a blank one when it writes back, first on two
// lamps and then on one bin. The forms are filled by Nastav and confirmed without being shown.
TEST(LampaAKosForm, BlanksWriteZeroAndTheRoundBinsLength) {
    {
        tVybraneZahradniPrvky<tLampa> d(2);
        // A new lamp has Typ 1, so setting one of the two to 0 makes the selection mixed.
        d.p[1]->Typ = 0;
        TLampaForm f;
        f.Nastav(&d.v, nullptr, false);
        // The lamps differ in their kind: neither button is on, and OK leaves each its own.
        EXPECT_FALSE(f.eTypUlicni->isChecked());
        EXPECT_FALSE(f.eTypParkova->isChecked());
        // Spaces and an empty field have different results. Three spaces count as an entry and
        // write 0 to both lamps, while the fully emptied diameter writes nothing, so both keep
        // 0.7. An empty field is also how the dialog shows values that differ, which is why it has
        // to leave them alone.
        f.eVyska->setText(QStringLiteral("   "));
        f.ePrumer->clear();
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        for (auto &l : d.p) {
            EXPECT_EQ(l->Vyska, 0);
            EXPECT_EQ(l->Prumer, 0.7);
        }
        EXPECT_EQ(d.p[0]->Typ, 1);
        EXPECT_EQ(d.p[1]->Typ, 0);
    }
    tVybraneZahradniPrvky<tKos> d(1);
    // A new bin is round, which would have the length field disabled from the start. Making it
    // rectangular lets the test type a length before switching the shape.
    d.p[0]->Kulaty = false;
    TKosForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_TRUE(f.eDelka->isEnabled());
    f.eDelka->setText(QStringLiteral("0.9"));
    f.eKulaty->click();
    EXPECT_FALSE(f.eDelka->isEnabled());
    // Choosing the round shape disables the length field but does not discard its text: the 0.9
    // typed before is still written to the bin.
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(d.p[0]->Kulaty);
    EXPECT_EQ(d.p[0]->Delka, 0.9);
}

// Checks the two ways a side count is handled: a whole number out of range is corrected silently
// and the dialog closes, while text that is no whole number is refused.
TEST(KolotocForm, SidesBroughtIntoRange) {
    struct tPripad {
        const char *text;
        int16_t strany;
    };
    // Below 3 sides the count becomes 0, so 2, 1 and -4 all give 0. The lower bound 3 and the
    // upper bound 100 are kept as they are, and 150 is cut to 100.
    for (const tPripad c : {tPripad{"2", 0}, tPripad{"1", 0}, tPripad{"-4", 0}, tPripad{"3", 3},
                            tPripad{"150", 100}, tPripad{"100", 100}}) {
        SCOPED_TRACE(c.text);
        tVybraneZahradniPrvky<tKolotoc> d(1);
        TKolotocForm f;
        f.Nastav(&d.v, nullptr, false);
        EXPECT_EQ(f.ePocetStran->text(), QStringLiteral("6"));
        f.ePocetStran->setText(QString::fromLatin1(c.text));
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(d.p[0]->PocetStran, c.strany);
    }
    // A count that is no whole number keeps the dialog open and the carousel as it was.
    tZaznamDialogu zaznam;
    tVybraneZahradniPrvky<tKolotoc> d(1);
    TKolotocForm f;
    f.Nastav(&d.v, nullptr, false);
    // Shown this time, because the refusal is recognised by the dialog still being visible after
    // OK.
    f.show();
    f.ePocetStran->setText(QStringLiteral("2.5"));
    f.OK->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(d.p[0]->PocetStran, 6);
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Počet stran: hodnota „2.5“ (celé číslo) je chybně zadána."));
}

// The seesaw's colour picked in its dialog with the pointer is what the saved project holds:
// opened again, the seesaw has that colour, not the default dark red. A project whose seesaws
// keep the default colour is saved in the 627.0 form, which every reader of the format opens;
// only a colour of its own needs the 627.1 record.
TEST(HoupackaForm, ColourPickedInTheDialogSurvivesSavingAndOpening) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Projekt,
                        tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::RostlinyProjektu,
                        tKrokRegistrace::Sestavy>
        registrace;
    tZaznamDialogu dialogy;
    QTemporaryDir dir;
    tProjekt projekt;
    auto *h = new tHoupacka(&projekt);
    h->Move(2, 3);
    projekt.VsechnyPrvky.Add(h);
    h->SetIdPrvku(projekt.VsechnyPrvky.DejVolneIdPrvku());
    ASSERT_EQ(h->Barva, 4);
    constexpr uint8_t kZvolena = 9;
    projekt.NazevSouboru = dir.path() + QStringLiteral("/Houpacka.prj");
    // The name and its flag are set by hand before the first save. The lambda below then reads the
    // written file back from that same name.
    projekt.ZadalNazevSouboru = true;
    // Saves the project, checks the version in the file's header, then opens the bytes in a second
    // project and checks the seesaw there. It runs twice: before the dialog, expecting sub-version
    // 0 and colour 4, and after it, expecting 1 and 9.
    const auto ulozAOtevri = [&](uint8_t podverze, uint8_t barva) {
        SCOPED_TRACE(int(barva));
        // Marked as changed on purpose, so that the flag found cleared after Uloz shows that the
        // save did it.
        projekt.SetZmeneno(true);
        projekt.Uloz(false);
        EXPECT_FALSE(projekt.Zmeneno());
        EXPECT_EQ(projekt.AktVerzeSub, podverze);
        QFile soubor(projekt.NazevSouboru);
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        const QByteArray ulozeno = soubor.readAll();
        // The checks below index the header, so a short file must stop here. Returning the failure
        // leaves only this lambda, and the test goes on with its next step.
        if (ulozeno.size() < 10) return ADD_FAILURE() << "no header";
        // The version takes two bytes, the low one first: 627 is 0x0273, stored as 0x73 and 0x02,
        // and 115 + 2 * 256 gives 627 again. The sub-version follows in byte 6.
        EXPECT_EQ(uint8_t(ulozeno[4]) | uint8_t(ulozeno[5]) << 8, kVerzeProgramu);
        EXPECT_EQ(uint8_t(ulozeno[6]), podverze);
        tProjekt znovu;
        TMemoryStream cteni(ulozeno);
        znovu.Get(cteni, false);
        // Reading must end exactly at the last byte. A field written but not read back, or the
        // other way round, would show here even if the seesaw itself looked right.
        EXPECT_EQ(cteni.Position(), cteni.Size());
        EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join('|').toStdString();
        if (znovu.VsechnyPrvky.Count() != 1) return ADD_FAILURE() << "elements: " << znovu.VsechnyPrvky.Count();
        auto *zpet = dynamic_cast<tHoupacka *>(znovu.VsechnyPrvky.GetItem(0));
        if (!zpet) return ADD_FAILURE() << "no seesaw";
        EXPECT_EQ(zpet->Barva, barva);
        EXPECT_DOUBLE_EQ(zpet->GetX(), 2);
    };
    // The first round runs while the seesaw still has its default colour, so the older form is
    // expected.
    ulozAOtevri(0, 4);
    {
        tVyber v(&projekt);
        v.Add(h, false);
        THoupackaForm f;
        f.Nastav(&v, nullptr, false);
        f.show();
        bool videnVyber = false;
        // Queued before the swatch is clicked, because that click opens the picker modally and
        // returns only when it closes. A failed ASSERT in here leaves only the lambda, so
        // videnVyber is checked afterwards as well.
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *vyber = qobject_cast<TVyberBarvyForm *>(QApplication::activeModalWidget());
            ASSERT_NE(vyber, nullptr);
            videnVyber = true;
            tDrawGrid *g = nullptr;
            int c = 0, r = 0;
            // Finds where the palette entry is drawn: on success g is the grid that has it, and c
            // and r are its column and row.
            ASSERT_TRUE(vyber->BunkaPalety(kZvolena, g, c, r));
            // The click goes to the grid's viewport, which is the widget that receives mouse
            // events in a Qt scroll area.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(c, r).center());
            QTest::mouseClick(vyber->btnOk, Qt::LeftButton);
        });
        QTest::mouseClick(f.eBarva, Qt::LeftButton);
        EXPECT_TRUE(videnVyber);
        // Confirming the picker only changes the swatch's choice; the dialog's own OK is still
        // needed before the colour is checked on the element.
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
        v.Clear();
    }
    EXPECT_EQ(h->Barva, kZvolena);
    // The seesaw's colour needs 627.1, the lowest sub-version that keeps it.
    ulozAOtevri(1, kZvolena);
}

// A swatch standing for colours that differ among the edited elements, in palette and in full
// colour, where no colour is not allowed (the picker opens on a colour of its own): its picker
// confirmed without a pick keeps each element's own colour and the saved project byte for byte;
// a palette entry clicked in the picker is given to every element.
TEST(BarvaRuznychPrvku, PickerConfirmedUntouchedKeepsEachColourAClickedOneGoesToAll) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Projekt,
                        tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::RostlinyProjektu,
                        tKrokRegistrace::Sestavy>
        registrace;
    tZaznamDialogu dialogy;
    constexpr uint8_t kKliknuta = 9;
    // The starting colours differ from each other and from the entry clicked later, so both a lost
    // colour and a missed click can be seen.
    const uint8_t kPaleta[2] = {3, 5};
    const TAlphaColor kBgra[2] = {0xFF112233, 0xFF445566};
    // Elements that store full colour receive the clicked palette entry converted, not its index.
    const uint32_t kKliknutaBgra = Barva::ColorNaBgra(Barva::Paleta[kKliknuta]);
    // One row of the table. The std::function members hide the concrete element and dialog types,
    // so one loop can drive every pair.
    struct tRadek {
        const char *nazev;
        // The i-th of two elements, its colour its own.
        std::function<tObjektHT *(tProjekt *, int)> novy;
        std::function<std::unique_ptr<TVecForm>()> dialog;
        std::function<tBarva *(TVecForm &)> vzorek;
        std::function<uint32_t(const tObjektHT *)> barva;
        uint32_t kliknuta;
    };
    // Builds a row from an element type T and its dialog type F, which the caller names
    // explicitly. The pointers to members pole and vzorek say which colour field is tested and
    // which swatch edits it.
    const auto radek = [&]<class T, class F>(const char *nazev, auto pole, auto vzorek, bool bgra) {
        return tRadek{nazev,
                      [=](tProjekt *p, int i) {
                          auto *e = new T(p);
                          // The type of the field decides at compile time: a uint8_t holds a
                          // palette index and gets 3 or 5, any other type gets one of the two full
                          // colours.
                          if constexpr (std::is_same_v<std::remove_reference_t<decltype(e->*pole)>, uint8_t>) e->*pole = kPaleta[i];
                          else e->*pole = kBgra[i];
                          return e;
                      },
                      [] { return std::make_unique<F>(); },
                      [=](TVecForm &f) { return static_cast<F &>(f).*vzorek; },
                      [=](const tObjektHT *o) { return uint32_t(static_cast<const T *>(o)->*pole); },
                      bgra ? kKliknutaBgra : kKliknuta};
    };
    // The last argument must agree with the type of the field named in the row: the type selects
    // the starting colours, but this flag selects the value expected after the click. It is true
    // for the climbing frame and the clothes dryer, whose fields hold full colour.
    const tRadek radky[] = {
        radek.operator()<tKolotoc, TKolotocForm>("carousel", &tKolotoc::barva, &TKolotocForm::eBarva, false),
        radek.operator()<tHoupacka, THoupackaForm>("seesaw", &tHoupacka::Barva, &THoupackaForm::eBarva, false),
        radek.operator()<tProlezacka, TProlezackaForm>("climbing frame", &tProlezacka::BarvaBgra, &TProlezackaForm::eBarva, true),
        radek.operator()<tSusak, TSusakForm>("clothes dryer", &tSusak::BarvaDratuBgra, &TSusakForm::eBarvaDratu, true),
        radek.operator()<tPergola, TPergolaForm>("pergola", &tPergola::BarvaKonstrukce, &TPergolaForm::eBarvaKonstrukce, false),
        radek.operator()<tPlot, TPlotForm>("fence", &tPlot::BarvaSloupku, &TPlotForm::eBarvaSloupku, false),
    };
    for (const tRadek &r : radky) {
        // Each row runs twice, each time with a new project and new elements, so the click does
        // not affect the untouched case.
        for (const bool klikne : {false, true}) {
            SCOPED_TRACE(std::string(r.nazev) + (klikne ? ", a palette entry clicked" : ", confirmed untouched"));
            tProjekt projekt;
            tVyber v(&projekt);
            tObjektHT *prvky[2];
            for (int i = 0; i < 2; ++i) {
                prvky[i] = r.novy(&projekt, i);
                projekt.VsechnyPrvky.Add(prvky[i]);
                prvky[i]->SetIdPrvku(projekt.VsechnyPrvky.DejVolneIdPrvku());
                v.Add(prvky[i], false);
            }
            // Writes the whole project to memory. Comparing two such results also catches changes
            // outside the colour field.
            const auto ulozeno = [&] {
                TMemoryStream m;
                projekt.Put(m);
                return m.Data();
            };
            // Taken once both elements are in the project with their ids, and before the dialog
            // exists, so any difference later comes from the dialog.
            const QByteArray pred = ulozeno();
            {
                // The dialog lives only in this block and is gone before the selection is emptied
                // and the results are compared.
                std::unique_ptr<TVecForm> f = r.dialog();
                f->Nastav(&v, nullptr, false);
                f->show();
                tBarva *vzorek = r.vzorek(*f);
                bool videnVyber = false;
                // If no picker comes up, the callback just returns and the check of videnVyber
                // after the click reports it.
                QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
                    auto *vyber = qobject_cast<TVyberBarvyForm *>(QApplication::activeModalWidget());
                    if (!vyber) return;
                    videnVyber = true;
                    tDrawGrid *g = nullptr;
                    int c = 0, rd = 0;
                    // In the untouched run klikne is false and the search is skipped, so the
                    // picker is closed with OK on whatever colour it opened with.
                    if (klikne && vyber->BunkaPalety(kKliknuta, g, c, rd))
                        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(c, rd).center());
                    QTest::mouseClick(vyber->btnOk, Qt::LeftButton);
                });
                QTest::mouseClick(vzorek, Qt::LeftButton, {}, vzorek->rect().center());
                EXPECT_TRUE(videnVyber);
                QTest::mouseClick(f->OK, Qt::LeftButton);
                EXPECT_EQ(f->result(), ModalniVysledek::mrOk);
            }
            v.Clear();
            if (klikne) {
                for (tObjektHT *e : prvky) EXPECT_EQ(r.barva(e), r.kliknuta);
                EXPECT_TRUE(ulozeno() != pred);
            } else {
                // The two colours must still differ: a dialog that wrote the picker's opening
                // colour to both would make them equal.
                EXPECT_NE(r.barva(prvky[0]), r.barva(prvky[1]));
                // Compared inside EXPECT_TRUE, so a failure prints the short message and not two
                // whole projects as bytes.
                EXPECT_TRUE(ulozeno() == pred) << "the saved project changed";
            }
        }
    }
    // One recorder serves all the rows, so a message from any of them is reported here.
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join('|').toStdString();
}

// The toolbar's and menus' commands of the garden features: each opens its element's own
// dialog, and OK there places one element of its kind, which is stored and read back alike.
TEST(DoplnkyZahradyPrikazy, EachCommandPlacesItsElementThroughItsDialog) {
    std::optional<tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::FormularePrvku, tKrokRegistrace::PodkladyDxf>>
        registrace(std::in_place);
    // The catalogue is reached by reference and outlives this test. It is therefore emptied before
    // it is filled and again at the end, so that no entries pass between tests.
    tDxfHotoveObjekty &katalog = DxfHotoveObjekty();
    katalog.Clear();
    katalog.PridejVyrobce(QStringLiteral("Saternus"), QStringLiteral(HORTANA_SOURCE_DIR "/resources/Katalog/Saternus"),
                          DxfWebVyrobce_Saternus);
    katalog.PridejVyrobce(QStringLiteral("Herold"), QStringLiteral(HORTANA_SOURCE_DIR "/resources/Katalog/Herold"),
                          DxfWebVyrobce_Herold);
    // The path is built from the name twice: the folder, the name, and then the name followed by
    // 01.dat. The name passed last is the one the maker was added under above, so the makers have
    // to be added first.
    for (const char *vyrobce : {"Saternus", "Herold"})
        katalog.NactiSeznam(QStringLiteral(HORTANA_SOURCE_DIR "/resources/Katalog/") + QString::fromLatin1(vyrobce) +
                                u'/' + QString::fromLatin1(vyrobce) + QStringLiteral("01.dat"),
                            QString::fromLatin1(vyrobce));
    // Pairs a command with the kind code that the element it places must report.
    struct tPripad {
        tKodPrikazu prikaz;
        int16_t druh;
    };
    const tPripad pripady[] = {
        {pkPrvekKos, kpKos},
        {pkPrvekLampa, kpLampa},
        {pkPrvekLavicka, kpLavicka},
        {pkPrvekKolotoc, kpKolotoc},
        {pkPrvekHoupacka, kpHoupacka},
        {pkPrvekProlezacka, kpProlezacka},
        {pkPrvekKamen, kpKamen},
        {pkPrvekMustek, kpMustek},
        {pkPrvekSchody, kpSchody},
        {pkPrvekSusak, kpSusak},
        {pkPrvekSlunecnik, kpSlunecnik},
        {pkPrvekPraporek, kpPraporek},
        {pkPrvekVlozenyObrazek3D, kpVlozenyObrazek3D},
        {pkPrvekVlozenyPrvekDxf_Saternus, kpVlozenyPrvekDxf_Saternus},
        {pkPrvekVlozenyPrvekDxf_Herold, kpVlozenyPrvekDxf_Herold},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.prikaz);
        tZaznamDialogu zaznam;
        tProjekt projekt;
        TZobrazeniForm okno;
        okno.NastavProjekt(&projekt, 1);
        projekt.PridejOkno(&okno);
        okno.resize(420, 320);
        // The user presses OK in whatever dialog comes; a dialog that refuses its OK is
        // closed with Storno and counted.
        int dialogu = 0, odmitnuto = 0;
        // Remembers the dialog whose OK was pressed last. Only the address is compared; nothing is
        // called through it.
        TVecForm *posledni = nullptr;
        QTimer uzivatel;
        uzivatel.setInterval(10);
        // Runs every 10 ms inside the dialog's event loop. The first tick that sees a dialog
        // presses its OK; if a later tick finds the same one still open, that OK was refused, and
        // rejecting it keeps the test from hanging.
        QObject::connect(&uzivatel, &QTimer::timeout, [&] {
            auto *f = qobject_cast<TVecForm *>(QApplication::activeModalWidget());
            if (!f) return;
            if (f == posledni) {
                ++odmitnuto;
                f->reject();
                return;
            }
            posledni = f;
            ++dialogu;
            f->OK->click();
        });
        uzivatel.start();
        PosliPrikaz(&okno, c.prikaz);
        // The command has returned and its dialog is closed, so the timer is stopped before the
        // counts are read.
        uzivatel.stop();
        EXPECT_EQ(dialogu, 1);
        EXPECT_EQ(odmitnuto, 0);
        // Any recorded message is a failure, and its text is printed so that the cause can be
        // seen.
        for (const auto &z : zaznam.zaznamy) ADD_FAILURE() << z.text.toStdString();
        ASSERT_EQ(projekt.VsechnyPrvky.Count(), 1);
        tObjektHT *p = projekt.VsechnyPrvky.GetItem(0);
        EXPECT_EQ(p->WhoAmI(nullptr, &projekt), c.druh);
        TMemoryStream m;
        projekt.VsechnyPrvky.Put(m);
        // Writing leaves the position at the end, so the stream is rewound before the list is read
        // from it.
        m.SetPosition(0);
        tPrvky nactene;
        nactene.Get(m);
        TMemoryStream znovu;
        nactene.Put(znovu);
        EXPECT_EQ(znovu.Data(), m.Data());
        // The list read back holds elements of its own, which are freed here explicitly.
        nactene.FreeObjectsAndClear();
        projekt.Vyber.Clear();
        projekt.OdeberOkno(&okno);
    }
    katalog.Clear();
}

// The lamp and the bin as the user meets them: a lamp placed by its command shows the new
// lamp's values and Esc takes it away again; a bin placed by its command starts with the
// height focused, takes typed values and a shape clicked with the pointer; three lamps edited
// together show what they share, a check box left grayed keeps each lamp's own value.
TEST(LampaAKosForm, PlacedCancelledAndEditedAsTheUserDoes) {
    std::optional<tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::FormularePrvku>>
        registrace(std::in_place);
    // Clicks near the left edge, on the round mark itself. Qt accepts a radio button's click only
    // over its mark and text, so the centre of a widely stretched button could miss.
    const auto radioKlik = [](QRadioButton *r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(8, r->height() / 2)); };
    {
        tZaznamDialogu zaznam;
        tProjekt projekt;
        TZobrazeniForm okno;
        okno.NastavProjekt(&projekt, 1);
        projekt.PridejOkno(&okno);
        okno.resize(420, 320);
        bool videno = false;
        std::function<void()> uzivatel = [&] {
            auto *f = dynamic_cast<TLampaForm *>(QApplication::activeModalWidget());
            if (!f) {
                QTimer::singleShot(0, ZaPripadu::Kontext(), uzivatel);
                return;
            }
            videno = true;
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Lampa, osvětlení"));
            EXPECT_EQ(f->property("HelpContext").toInt(), 75);
            EXPECT_EQ(f->eVyska->text(), QStringLiteral("4"));
            EXPECT_EQ(f->ePrumer->text(), QStringLiteral("0.7"));
            EXPECT_EQ(f->eSpodek->checkState(), Qt::Checked);
            // With a single lamp there is nothing to differ, so the check box offers only two
            // states. The three lamps further down turn the third state on.
            EXPECT_FALSE(f->eSpodek->isTristate());
            EXPECT_TRUE(f->eTypParkova->isChecked());
            EXPECT_LE(f->width(), 1280);
            EXPECT_LE(f->height(), 800);
            f->eVyska->setFocus();
            f->eVyska->selectAll();
            // A value is typed before Esc, so that an edited dialog is cancelled and not just an
            // untouched one.
            QTest::keyClicks(f->eVyska, "7");
            QTest::keyClick(f, Qt::Key_Escape);
        };
        QTimer::singleShot(0, ZaPripadu::Kontext(), uzivatel);
        PosliPrikaz(&okno, pkPrvekLampa);
        // Without this check the empty project below would also pass if the dialog had never
        // opened.
        EXPECT_TRUE(videno);
        EXPECT_EQ(projekt.VsechnyPrvky.Count(), 0);  // cancelled: the new lamp is gone
        EXPECT_TRUE(zaznam.zaznamy.empty());
        projekt.Vyber.Clear();
        projekt.OdeberOkno(&okno);
    }
    {
        tZaznamDialogu zaznam;
        tProjekt projekt;
        TZobrazeniForm okno;
        okno.NastavProjekt(&projekt, 1);
        projekt.PridejOkno(&okno);
        okno.resize(420, 320);
        bool videno = false;
        std::function<void()> uzivatel = [&] {
            auto *f = dynamic_cast<TKosForm *>(QApplication::activeModalWidget());
            if (!f) {
                QTimer::singleShot(0, ZaPripadu::Kontext(), uzivatel);
                return;
            }
            videno = true;
            EXPECT_EQ(f->property("HelpContext").toInt(), 70);
            EXPECT_TRUE(f->eKulaty->isChecked());
            EXPECT_FALSE(f->eDelka->isEnabled());  // a new bin is round
            EXPECT_EQ(f->focusWidget(), f->eVyska);
            // Selecting the text first makes the typed keys replace it. The sum 0.5+0.3 becomes
            // the height 0.8 checked below.
            f->eVyska->selectAll();
            QTest::keyClicks(f->eVyska, "0.5+0.3");
            // Has to come before the length is typed: the field is disabled as long as the bin is
            // round.
            radioKlik(f->eObdelnikovy);
            EXPECT_TRUE(f->eDelka->isEnabled());
            f->eDelka->setFocus();
            f->eDelka->selectAll();
            QTest::keyClicks(f->eDelka, "1.2");
            QTest::mouseClick(f->OK, Qt::LeftButton);
        };
        QTimer::singleShot(0, ZaPripadu::Kontext(), uzivatel);
        PosliPrikaz(&okno, pkPrvekKos);
        EXPECT_TRUE(videno);
        for (const auto &z : zaznam.zaznamy) ADD_FAILURE() << z.text.toStdString();
        ASSERT_EQ(projekt.VsechnyPrvky.Count(), 1);
        auto *k = dynamic_cast<tKos *>(projekt.VsechnyPrvky.GetItem(0));
        ASSERT_TRUE(k);
        EXPECT_DOUBLE_EQ(k->Vyska, 0.8);
        EXPECT_DOUBLE_EQ(k->Delka, 1.2);
        EXPECT_DOUBLE_EQ(k->Sirka, 0.4);
        EXPECT_FALSE(k->Kulaty);
        projekt.Vyber.Clear();
        projekt.OdeberOkno(&okno);
    }
    // Three lamps, the second without the base cover and a street lamp.
    tVybraneZahradniPrvky<tLampa> d(3);
    d.p[1]->Spodek = false;
    d.p[1]->Typ = 0;
    d.p[2]->Vyska = 5;
    TLampaForm f;
    f.setWindowTitle(QStringLiteral("Lampa, osvětlení [7]"));  // left from an earlier use
    // Nastav must replace the old count in the title, so [7] becomes [3] and is not followed by a
    // second bracket.
    f.Nastav(&d.v, nullptr, false);
    f.show();
    // The window has to be on the screen before focus, keys and clicks are sent to it.
    ASSERT_TRUE(Cekani::Ukazano(&f));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Lampa, osvětlení [3]"));
    EXPECT_EQ(f.eVyska->text(), QString());  // only the third differs
    EXPECT_EQ(f.ePrumer->text(), QStringLiteral("0.7"));
    EXPECT_EQ(f.eSpodek->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(f.eSpodek->isTristate());
    EXPECT_FALSE(f.eTypUlicni->isChecked() || f.eTypParkova->isChecked());
    f.ePrumer->setFocus();
    f.ePrumer->selectAll();
    QTest::keyClicks(f.ePrumer, "1+1");
    // Neither button was on because the kinds differ. Clicking one settles the kind, so all three
    // lamps end with Typ 0.
    radioKlik(f.eTypUlicni);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    // What was entered reaches every lamp: diameter 1+1 = 2 and Typ 0. What was left mixed stays
    // individual: the cover is on, off, on, and the heights are 4, 4, 5.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.p[i]->Prumer, 2);
        EXPECT_EQ(d.p[i]->Typ, 0);
        EXPECT_EQ(d.p[i]->Spodek, i != 1);
        EXPECT_EQ(d.p[i]->Vyska, i == 2 ? 5 : 4);
    }
}
