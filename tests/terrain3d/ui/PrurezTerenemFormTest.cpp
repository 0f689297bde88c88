// The section line's dialog, offscreen: the shared values of several lines, what one line and
// several lines take from empty fields, and a wrong size leaving every line as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "../TerenTestPomocne.h"
#include "common/Lokalizace.h"
#include "common/ZaznamDialogu.h"
#include "project/Okna.h"
#include "project/Prvky.h"
#include "terrain3d/PrurezTerenem.h"
#include "terrain3d/ui/PrurezTerenemForm.h"

namespace {

class PrurezTerenemFormular : public ::testing::Test {
protected:
    tLokalizace cesky{tLokalizace::Cesky()};
    tZaznamDialogu zpravy;
    tZaznamSluzeb sluzby;
    tProjekt projekt;
    tOkno okno;
    std::vector<std::unique_ptr<tPrurezTerenem>> cary;
    tPrurezTerenem *Cara(const QString &oznaceni, double velikost, const QString &pismo) {
        cary.push_back(std::make_unique<tPrurezTerenem>(&projekt));
        tPrurezTerenem *c = cary.back().get();
        c->Oznaceni = oznaceni;
        c->VelikostPisma = velikost;
        c->Pismo = pismo;
        return c;
    }
};

}  // namespace

TEST_F(PrurezTerenemFormular, JednaAViceCar) {
    // One line: every field shows its value, and an emptied label or font is written.
    {
        tPrurezTerenem *a = Cara(QStringLiteral("A"), 1.5, QStringLiteral("Pismo1"));
        tVyber v(&projekt);
        v.Add(a, false);
        tPrurezTerenemForm f;
        f.Nastav(&v, &okno, false);
        EXPECT_EQ(f.eOznaceni->text(), "A");
        EXPECT_EQ(f.eVelikostPisma->text(), "1,5");
        EXPECT_EQ(f.ePismo->currentText(), "Pismo1");
        f.eOznaceni->clear();
        f.eVelikostPisma->setText(QStringLiteral("2,25"));
        f.ePismo->setEditText(QStringLiteral("Pismo2"));
        f.OK->click();
        EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(a->Oznaceni, "");
        EXPECT_EQ(a->VelikostPisma, 2.25);
        EXPECT_EQ(a->Pismo, "Pismo2");
    }
    // Several lines that differ: the fields stay empty, and empty fields keep each line's own.
    {
        tPrurezTerenem *b = Cara(QStringLiteral("B"), 1.0, QStringLiteral("P1"));
        tPrurezTerenem *c = Cara(QStringLiteral("C"), 2.0, QStringLiteral("P2"));
        tVyber v(&projekt);
        v.Add(b, false);
        v.Add(c, false);
        tPrurezTerenemForm f;
        f.Nastav(&v, &okno, false);
        EXPECT_TRUE(f.eOznaceni->text().isEmpty());
        EXPECT_TRUE(f.eVelikostPisma->text().isEmpty());
        EXPECT_TRUE(f.ePismo->currentText().isEmpty());
        f.OK->click();
        EXPECT_EQ(b->Oznaceni, "B");
        EXPECT_EQ(c->Oznaceni, "C");
        EXPECT_EQ(b->VelikostPisma, 1.0);
        EXPECT_EQ(c->Pismo, "P2");
        // A label given is written to all of them.
        tPrurezTerenemForm g;
        g.Nastav(&v, &okno, false);
        g.eOznaceni->setText(QStringLiteral("D"));
        g.OK->click();
        EXPECT_EQ(b->Oznaceni, "D");
        EXPECT_EQ(c->Oznaceni, "D");
        EXPECT_EQ(c->VelikostPisma, 2.0);
    }
}

TEST_F(PrurezTerenemFormular, ChybnaVelikostNezmeniNic) {
    tPrurezTerenem *a = Cara(QStringLiteral("A"), 1.5, QStringLiteral("P"));
    tVyber v(&projekt);
    v.Add(a, false);
    tPrurezTerenemForm f;
    f.Nastav(&v, &okno, false);
    f.eOznaceni->setText(QStringLiteral("Z"));
    f.eVelikostPisma->setText(QStringLiteral("1,5x"));
    zpravy.zaznamy.clear();
    f.OK->click();
    EXPECT_NE(f.result(), ModalniVysledek::mrOk);
    ASSERT_EQ(zpravy.zaznamy.size(), 1u);
    EXPECT_EQ(zpravy.zaznamy[0].text,
              QStringLiteral("Velikost písma: hodnota „1,5x“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100\u00A0000."));
    EXPECT_EQ(a->Oznaceni, "A");
    EXPECT_EQ(a->VelikostPisma, 1.5);
}
