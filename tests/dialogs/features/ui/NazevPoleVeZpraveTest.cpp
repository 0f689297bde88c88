// A number field of an element dialog that holds letters: Enter keeps the dialog open and the
// message names the field by its row's caption, so that the user knows which one to mend.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "common/Cekani.h"
#include "common/ZaznamDialogu.h"
#include "dialogs/features/ui/RamecForm.h"
#include "dialogs/features/ui/ZahradniPrvkyForm.h"
#include "dialogs/features/ui/ZavlahyForm.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "elements/landscape/Zavlahy.h"
#include "printing/OblastTisku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {
// One element of the kind in a project, selected, and its dialog opened on it.
struct tOtevrenyDialog {
    tProjekt projekt;
    std::unique_ptr<tObjektHT> prvek;
    tVyber v{&projekt};
    std::unique_ptr<TVecForm> f;
};

template <class Prvek, class Form> std::function<void(tOtevrenyDialog &)> Dialog() {
    return [](tOtevrenyDialog &d) {
        d.prvek = std::make_unique<Prvek>(&d.projekt);
        d.v.Add(d.prvek.get(), false);
        d.f = std::make_unique<Form>();
        d.f->Nastav(&d.v, nullptr, false);
    };
}
} // namespace

TEST(ElementDialogs, LettersInANumberFieldGiveAMessageNamingTheField) {
    struct tPripad {
        const char *dialog;
        std::function<void(tOtevrenyDialog &)> otevri;
        const char *pole, *text;
        const char *zprava;
    };
    const tPripad pripady[] = {
        {"bench", Dialog<tLavicka, TLavickaForm>(), "eDelka", "dlouha",
         "Délka: hodnota „dlouha“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000."},
        {"print frame", Dialog<tRamec, TRamecForm>(), "eY", "abc", "Y: hodnota „abc“ (desetinné číslo) je chybně zadána."},
        {"sprinkler", Dialog<tZavlahaPostrikovac, TZavlahaPostrikovacForm>(), "eCena", "deset", "Cena: hodnota „deset“ (desetinné číslo) je chybně zadána."},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.dialog);
        tZaznamDialogu zaznam;
        tOtevrenyDialog d;
        c.otevri(d);
        d.f->show();
        ASSERT_TRUE(Cekani::Ukazano(d.f.get()));
        auto *e = d.f->findChild<QLineEdit *>(QLatin1String(c.pole));
        ASSERT_TRUE(e);
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, QString::fromUtf8(c.text));
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_TRUE(d.f->isVisible()) << "Enter closed the dialog";
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_EQ(zaznam.zaznamy[0].text.toStdString(), c.zprava);
        EXPECT_EQ(d.f->focusWidget(), e);
        d.f->reject();
    }
}
