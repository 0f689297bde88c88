// The irrigation labelling dialog: sections with and without colour, assigning, renaming onto
// another section, cancelling, the section colour dialog's OK, and writing the record.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "common/ZaznamDialogu.h"
#include "core/ui/Barva.h"
#include "elements/landscape/Zavlahy.h"
#include "project/OznaceniZavlah.h"
#include "project/Projekt.h"
#include "shell/ui/nastaveni/ZavlahyOznaceni.h"

namespace {

struct tOznaceniZavlahTest {
    tProjekt projekt;
    TZavlahyOznaceniForm f;
    // The answers of the section colour dialog: a new name (empty keeps it) and colour, or
    // nothing for Storno.
    std::vector<std::optional<std::pair<QString, TAlphaColor>>> odpovedi;
    tOznaceniZavlahTest() {
        projekt.OznaceniZavlah.PridejBarvuSekce(QStringLiteral("Alfa"), 0xFF0000FFu);
        projekt.OznaceniZavlah.PridejBarvuSekce(QStringLiteral("Beta"), 0xFF00FF00u);
        for (const char *s : {"Gama", "beta", "Delta"}) {
            auto *p = new tZavlahaPostrikovac(&projekt);
            p->Sekce = QString::fromLatin1(s);
            projekt.VsechnyPrvky.Add(p);
        }
        f.UpravSekci = [this](tOznaceniZavlahBarvaSekce &z) {
            if (odpovedi.empty() || !odpovedi.front()) {
                if (!odpovedi.empty()) odpovedi.erase(odpovedi.begin());
                return false;
            }
            const auto o = *odpovedi.front();
            odpovedi.erase(odpovedi.begin());
            if (!o.first.isEmpty()) z.Sekce = o.first;
            z.BarvaBgra = o.second;
            return true;
        };
        f.Nastav(&projekt);
    }
    QStringList Prirazene() const {
        QStringList s;
        for (const auto &x : f.SekceSBarvou) s << x.Nazev;
        return s;
    }
};

} // namespace

TEST(IrrigationLabelling, AssignRenameCancelAndDelete) {
    tOznaceniZavlahTest t;
    // "beta" has a colour under another letter case; Delta and Gama have none.
    EXPECT_EQ(t.Prirazene(), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta")}));
    EXPECT_EQ(t.f.SekceVProjektu, (QStringList{QStringLiteral("Delta"), QStringLiteral("Gama")}));
    EXPECT_FALSE(t.f.aPriradit->isEnabled());

    // Assign: Gama moves to the grid with the colour chosen.
    t.f.grNeprirazene->setCurrentRow(1);
    EXPECT_TRUE(t.f.aPriradit->isEnabled());
    t.odpovedi.push_back(std::pair{QString(), 0xFF123456u});
    t.f.Priradit();
    EXPECT_EQ(t.Prirazene(), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama")}));
    EXPECT_EQ(t.f.SekceVProjektu, QStringList{QStringLiteral("Delta")});

    // Renaming Alfa onto Gama leaves one Gama with Alfa's edited colour.
    t.f.grPrirazene->setCurrentCell(0, 2);
    t.odpovedi.push_back(std::pair{QStringLiteral("gama"), 0xFF654321u});
    t.f.Upravit();
    ASSERT_EQ(t.Prirazene(), (QStringList{QStringLiteral("Beta"), QStringLiteral("gama")}));
    EXPECT_EQ(t.f.SekceSBarvou[1].Barva, 0xFF654321u);

    // Cancel changes nothing.
    t.f.grPrirazene->setCurrentCell(0, 2);
    t.odpovedi.push_back(std::nullopt);
    t.f.Upravit();
    EXPECT_EQ(t.Prirazene(), (QStringList{QStringLiteral("Beta"), QStringLiteral("gama")}));

    // Deleting asks first; the last one disables Edit and Delete.
    tZaznamDialogu dialogy;
    dialogy.odpovedi = {0, 1, 1};
    t.f.grPrirazene->setCurrentCell(0, 2);
    t.f.Odstranit();
    EXPECT_EQ(t.Prirazene().size(), 2);
    ASSERT_FALSE(dialogy.zaznamy.empty());
    EXPECT_EQ(dialogy.zaznamy[0].text, QStringLiteral("Opravdu chcete odstranit přiřazení barvy pro sekci \"Beta\"?"));
    t.f.grPrirazene->setCurrentCell(0, 2);
    t.f.Odstranit();
    EXPECT_EQ(t.Prirazene(), QStringList{QStringLiteral("gama")});
    t.f.grPrirazene->setCurrentCell(0, 2);
    t.f.Odstranit();
    EXPECT_TRUE(t.f.SekceSBarvou.empty());
    EXPECT_FALSE(t.f.aUpravit->isEnabled());
    EXPECT_FALSE(t.f.aOdstranit->isEnabled());
    EXPECT_EQ(t.f.SekceVProjektu.size(), 3);
}

TEST(IrrigationLabelling, OkWritesTheRecordAndSizeHasAFloor) {
    tOznaceniZavlahTest t;
    t.f.eVelikostPisma->setText(QStringLiteral("0"));
    t.f.ePotrubiSekce->setChecked(true);
    t.f.eZobrazitBarvySekci->setChecked(false);
    t.f.grNeprirazene->setCurrentRow(0);
    t.odpovedi.push_back(std::pair{QString(), 0xFF112233u});
    t.f.Priradit();
    t.f.btnOk->click();
    const tOznaceniZavlah &o = t.projekt.OznaceniZavlah;
    EXPECT_EQ(o.VelikostPisma, 0.01);
    EXPECT_TRUE(o.PotrubiSekce);
    EXPECT_FALSE(o.ZobrazitBarvySekci);
    EXPECT_EQ(o.PocetBarevSekci(), 3);
    EXPECT_EQ(o.DejBarvuSekceBgra(QStringLiteral("Delta")), 0xFF112233u);

    // The labels' size and parts bound every irrigation part's plan box: OK drops the boxes.
    tOznaceniZavlahTest v;
    tObjektHT *prvni = v.projekt.VsechnyPrvky.GetItem(0);
    prvni->PripravBBox2D();
    ASSERT_EQ(prvni->BBox2DState, bbsReady);
    v.f.eVelikostPisma->setText(QStringLiteral("5"));
    v.f.btnOk->click();
    EXPECT_EQ(prvni->BBox2DState, bbsNull);

    // A wrong size keeps the dialog open and the record as it was.
    tOznaceniZavlahTest u;
    tZaznamDialogu dialogy;
    u.f.eVelikostPisma->setText(QStringLiteral("abc"));
    u.f.btnOk->click();
    EXPECT_EQ(u.projekt.OznaceniZavlah.VelikostPisma, 0.7);
    ASSERT_FALSE(dialogy.zaznamy.empty());
    EXPECT_EQ(dialogy.zaznamy.back().text, QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
}

TEST(IrrigationLabelling, SectionColourDialogNeedsANameAndAColour) {
    tOznaceniZavlahBarvaSekce z;
    z.Sekce = QStringLiteral("  ");
    z.BarvaBgra = 0xFF00FF00u;
    TZavlahyOznaceniDetForm d;
    d.Nastav(&z);
    struct tPripad {
        const char *nazev;
        TAlphaColor barva;
        bool ok;
    };
    for (const tPripad c : {tPripad{"  ", 0xFF00FF00u, false}, tPripad{"Sever", 0xFF00FF00u, true},
                            tPripad{"Sever", 0u, false}, tPripad{" Sever ", 0xFF0000FFu, true}}) {
        SCOPED_TRACE(c.nazev);
        d.eSekce->setText(QString::fromLatin1(c.nazev));
        d.eBarva->SetBarvaBgra(c.barva);
        d.AktualizujOk();
        EXPECT_EQ(d.btnOk->isEnabled(), c.ok);
    }
    d.btnOk->click();
    EXPECT_EQ(z.Sekce, QStringLiteral("Sever"));
    EXPECT_EQ(z.BarvaBgra, 0xFF0000FFu);
}
