// The element's own label format frame: merging over elements, writing only what was set or
// shared, an explicitly cleared colour, the Delete key on a style, and a bad size refused by
// the tree dialog before anything is written.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/ZaznamDialogu.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "dialogs/features/ui/RostlinaForm.h"
#include "dialogs/features/ui/frCislovaniUPrvku.h"
#include "elements/landscape/PrvekRostlina.h"
#include "project/Prvky.h"
#include "survey/ui/frKodyInventarizace.h"

namespace {
// Two formats built here agree on the label and bold and can differ only in the font, size and
// colour passed in. Italic is not set, which leaves it free for a test to set through the frame.
tCislovaniRostlinUPrvku Format(const QString &pismo, double velikost, uint32_t barva) {
    tCislovaniRostlinUPrvku c;
    c.fZapnuto = true;
    c.fOznaceni = QStringLiteral("*");
    c.fPismo = pismo;
    c.fVelikostPisma = velikost;
    c.fBarvaPismaBgra = barva;
    c.fTucne.SetBoolean(true);
    return c;
}
} // namespace

TEST(CislovaniUPrvku, SlouceniAZapis) {
    const tCislovaniRostlinUPrvku a = Format(QStringLiteral("Arial"), 0.5, 0xFF0000FF);
    const tCislovaniRostlinUPrvku b = Format(QStringLiteral("Courier"), 0.75, 0xFF00FF00);
    TfrCislovaniUPrvkuFrame f;
    // Merging two elements keeps a field only where they agree. Arial against Courier and 0.5
    // against 0.75 give blanks and the colours give 0, while the shared "*" and bold are shown.
    f.Nastav(&a, &b, true);
    EXPECT_TRUE(f.ePismo->currentText().isEmpty());
    EXPECT_TRUE(f.eVelikostPisma->text().isEmpty());
    EXPECT_EQ(f.eBarvaPisma->GetBarvaBgra(), 0u);
    EXPECT_EQ(f.eOznaceni->text(), QStringLiteral("*"));
    EXPECT_EQ(f.eTucne->currentData().toInt(), 1);
    // Left as they came, each element keeps its own font, size and colour.
    tCislovaniRostlinUPrvku c1, c2;
    c1.Assign(&a);
    c2.Assign(&b);
    // Italic is the one field changed by hand. The same frame state is then written to both
    // copies, so both must come out with italic off.
    f.eKurziva->setCurrentIndex(f.eKurziva->findData(0));
    f.ZapisNastaveniDoPrvku(&c1);
    f.ZapisNastaveniDoPrvku(&c2);
    EXPECT_EQ(c1.fPismo, QStringLiteral("Arial"));
    EXPECT_EQ(c2.fPismo, QStringLiteral("Courier"));
    EXPECT_EQ(c1.fVelikostPisma, 0.5);
    EXPECT_EQ(c2.fBarvaPismaBgra, 0xFF00FF00u);
    EXPECT_TRUE(c1.fKurziva.IsFalse());
    EXPECT_TRUE(c2.fKurziva.IsFalse());
    EXPECT_TRUE(c2.fTucne.IsTrue());

    // One element: an erased font clears it; a colour set to none on purpose writes 0.
    f.Nastav(&a, nullptr, false);
    EXPECT_EQ(f.ePismo->currentText(), QStringLiteral("Arial"));
    // findData returns -1 when no entry matches, so with a single element the list must hold no
    // entry whose data is -1.
    EXPECT_EQ(f.eTucne->findData(-1), -1);
    // The same blank that meant "keep your own" for two differing elements means "clear the font"
    // for one.
    f.ePismo->setEditText(QString());
    f.eBarvaPisma->SetBarvaBgra(0);
    // The flag tells a colour cleared on purpose from a 0 that only says the elements differ.
    // Without it, the 0 above left 0xFF00FF00 in place.
    f.eBarvaPisma->Zmenil = true;
    tCislovaniRostlinUPrvku c3;
    c3.Assign(&a);
    f.ZapisNastaveniDoPrvku(&c3);
    EXPECT_TRUE(c3.fPismo.isEmpty());
    EXPECT_EQ(c3.fBarvaPismaBgra, 0u);
}

TEST(CislovaniUPrvku, DeleteZrusiStyl) {
    const tCislovaniRostlinUPrvku a = Format(QStringLiteral("Arial"), 0.5, 0xFF0000FF);
    TfrCislovaniUPrvkuFrame f;
    f.Nastav(&a, nullptr, false);
    f.show();
    f.eTucne->setFocus();
    QTest::keyClick(f.eTucne, Qt::Key_Delete);
    // 255 is the entry for a style that is not set. It is written as null, which is not the same
    // as the false written for entry 0.
    EXPECT_EQ(f.eTucne->currentData().toInt(), 255);
    tCislovaniRostlinUPrvku c;
    c.Assign(&a);
    f.ZapisNastaveniDoPrvku(&c);
    EXPECT_TRUE(c.fTucne.IsNull());
}

TEST(CislovaniUPrvku, SpatnaVelikostVDialoguNicNezapise) {
    tZaznamDialogu zaznam;
    tRostlina strom(nullptr);
    strom.r.KotaUpresneni = Format(QStringLiteral("Arial"), 0.5, 0xFF0000FF);
    strom.r.Vek = 3;
    tVyber v;
    v.Add(&strom, false);
    TRostlinaForm f;
    f.Nastav(&v, nullptr, false);
    f.show();
    f.eSvazat->setChecked(false);
    // A valid change goes in beside the bad size. The age staying at 3 shows that one bad field
    // stops the whole write, not just its own value.
    f.eVek->setText(QStringLiteral("9"));
    f.frKotaUpresneni->eVelikostPisma->setText(QStringLiteral("velká"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(zaznam.Texty(), QStringList{QStringLiteral("Velikost písma: hodnota „velká“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000.")});
    EXPECT_EQ(strom.r.Vek, 3);
    // The dialog is still open with the 9 typed in, so correcting the size and pressing OK again
    // writes both values.
    f.frKotaUpresneni->eVelikostPisma->setText(QStringLiteral("1"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(strom.r.Vek, 9);
    EXPECT_EQ(strom.r.KotaUpresneni.fVelikostPisma, 1);
}

TEST(RostlinaForm, KodyInventarizace) {
    tZaznamDialogu zaznam;
    tRostlina a(nullptr), b(nullptr);
    a.r.ZdravotniStavKod = 2;
    b.r.ZdravotniStavKod = 3;
    a.r.FunkcniVyznamKod = b.r.FunkcniVyznamKod = 1;
    tVyber v;
    v.Add(&a, false);
    v.Add(&b, false);
    TRostlinaForm f;
    f.Nastav(&v, nullptr, false);
    // Codes 2 and 3 differ, so the frame reports -1, while the shared 1 is shown as it is.
    EXPECT_EQ(f.frZdravotniStav->AktHodnota(), -1);
    EXPECT_EQ(f.frFunkcniVyznam->AktHodnota(), 1);
    f.show();
    f.frFyziologickeStari->Nastav(2);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    // Only the third code was chosen in the dialog. OK writes that 2 to both trees, and the -1
    // must not overwrite the codes that differ.
    EXPECT_EQ(a.r.ZdravotniStavKod, 2);
    EXPECT_EQ(b.r.ZdravotniStavKod, 3);
    EXPECT_EQ(a.r.FyziologickeStariKod, 2);
    EXPECT_EQ(b.r.FyziologickeStariKod, 2);
}
