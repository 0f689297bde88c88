// Dialog pins on the plant label frame: a pinned value carries to the next new element of
// the project, also after the project's pins are written and read back; not after Storno
// and never while existing elements are edited. The frame's enabling and its shortcut.
#include "dialogs/features/ui/frKoty.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/Stream.h"
#include "project/NastaveniProjektu.h"

namespace {
// One use of a plant dialog: the frame connected as the dialog's show connects it, the
// user's changes, then the close with OK or Storno.
void Dialog(tSpendlikyProjektu &piny, bool novy, bool ok, const std::function<void(TfrKotyFrame &)> &uzivatel,
            const std::function<void(TfrKotyFrame &)> &poOtevreni = {}) {
    TfrKotyFrame f;
    f.eKotaZobrazit->setCheckState(Qt::Checked);  // the element's own values, filled by Nastav
    f.eKotaVynesena->setCheckState(Qt::Unchecked);
    f.eKotaZarovnani->setCurrentIndex(0);
    f.PripojSpendliky(novy ? &piny : nullptr, novy);
    if (poOtevreni) poOtevreni(f);
    uzivatel(f);
    f.OdpojSpendliky(novy ? &piny : nullptr, novy && ok);
}
} // namespace

TEST(Spendliky, PrenosNaDalsiNovyPrvek) {
    tSpendlikyProjektu piny;
    Dialog(piny, true, true, [](TfrKotyFrame &f) {
        EXPECT_TRUE(f.aSpendlikKotaVynesena->isVisible());
        EXPECT_FALSE(f.aSpendlikKotaVynesena->isChecked());
        f.aSpendlikKotaVynesena->trigger();
        f.eKotaVynesena->setCheckState(Qt::Checked);
        f.aSpendlikKotaZarovnani->trigger();
        f.eKotaZarovnani->setCurrentIndex(2);
    });
    EXPECT_TRUE(piny.KotaVynesena->Zapnuty);
    EXPECT_FALSE(piny.KotaBezPodtrzeni->Zapnuty);

    // The next new element opens with the pinned values, also after a save and a reopening.
    TMemoryStream m;
    piny.Put(m);
    m.Seek(0, tSeekOrigin::soBeginning);
    tSpendlikyProjektu nacteno;
    nacteno.Get(m);
    for (tSpendlikyProjektu *p : {&piny, &nacteno}) {
        Dialog(*p, true, false, [](TfrKotyFrame &) {}, [](TfrKotyFrame &f) {
            EXPECT_EQ(f.eKotaVynesena->checkState(), Qt::Checked);
            EXPECT_TRUE(f.aSpendlikKotaVynesena->isChecked());
            EXPECT_EQ(f.eKotaZarovnani->currentText(), QStringLiteral("Na střed"));
            EXPECT_EQ(f.eKotaBezPodtrzeni->checkState(), Qt::Unchecked);  // not pinned
        });
    }

    // Storno of a new element leaves the pins as they were.
    Dialog(piny, true, false, [](TfrKotyFrame &f) {
        f.aSpendlikKotaVynesena->trigger();  // switched off
        f.eKotaZarovnani->setCurrentIndex(3);
    });
    EXPECT_TRUE(piny.KotaVynesena->Zapnuty);

    // Editing existing elements shows no pins and never changes them.
    Dialog(piny, false, true, [](TfrKotyFrame &f) {
        EXPECT_FALSE(f.aSpendlikKotaVynesena->isEnabled());
        EXPECT_FALSE(f.aSpendlikKotaVynesena->isVisible());
        EXPECT_EQ(f.eKotaVynesena->checkState(), Qt::Unchecked);
        f.eKotaZarovnani->setCurrentIndex(1);
    });
    Dialog(piny, true, false, [](TfrKotyFrame &) {}, [](TfrKotyFrame &f) {
        EXPECT_EQ(f.eKotaZarovnani->currentIndex(), 2);
    });

    // Switching a pin off and confirming stops carrying the value.
    Dialog(piny, true, true, [](TfrKotyFrame &f) { f.aSpendlikKotaVynesena->trigger(); });
    EXPECT_FALSE(piny.KotaVynesena->Zapnuty);
    Dialog(piny, true, false, [](TfrKotyFrame &) {}, [](TfrKotyFrame &f) {
        EXPECT_EQ(f.eKotaVynesena->checkState(), Qt::Unchecked);
    });
}

TEST(frKoty, PovoleniAZkratka) {
    TfrKotyFrame f;
    f.eKotaZobrazit->setCheckState(Qt::Unchecked);
    f.PovolAkce();
    for (QWidget *w : std::initializer_list<QWidget *>{f.eKotaVynesena, f.eKotaBezVynaseci, f.eKotaBezPodtrzeni,
                                                        f.eKotaZarovnani})
        EXPECT_FALSE(w->isEnabled());
    f.eKotaZobrazit->setTristate(true);
    f.eKotaZobrazit->setCheckState(Qt::PartiallyChecked);  // grayed counts as on
    f.eKotaVynesena->setCheckState(Qt::Unchecked);
    f.PovolAkce();
    EXPECT_TRUE(f.eKotaVynesena->isEnabled());
    EXPECT_FALSE(f.eKotaBezVynaseci->isEnabled());
    f.aKotaBezCar->trigger();
    for (QCheckBox *b : {f.eKotaZobrazit, f.eKotaVynesena, f.eKotaBezVynaseci, f.eKotaBezPodtrzeni})
        EXPECT_EQ(b->checkState(), Qt::Checked);
    EXPECT_EQ(f.eKotaZarovnani->currentText(), QStringLiteral("Na střed"));
    EXPECT_TRUE(f.eKotaZarovnani->isEnabled());
}
