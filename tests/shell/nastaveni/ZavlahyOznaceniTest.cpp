// The irrigation labelling dialog: sections with and without colour, assigning, renaming onto
// another section, cancelling, the section colour dialog's OK, and writing the record.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "Pomocne.h"
#include "common/KontrolaOken.h"
#include "common/ZaznamDialogu.h"
#include "core/ui/Barva.h"
#include "elements/landscape/Zavlahy.h"
#include "project/OznaceniZavlah.h"
#include "project/Projekt.h"
#include "shell/ui/nastaveni/ZavlahyOznaceni.h"
#include "common/Cekani.h"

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
    EXPECT_EQ(dialogy.zaznamy.back().text, QStringLiteral("Velikost písma: hodnota „abc“ (desetinné číslo) je chybně zadána."));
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

namespace {

QPoint StredPolozky(QListWidget *l, const QString &text) {
    const auto nalezene = l->findItems(text, Qt::MatchExactly);
    return nalezene.isEmpty() ? QPoint(-1, -1) : l->visualItemRect(nalezene.front()).center();
}

QStringList RadkyMrizky(QTableWidget *g) {
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i)
        if (g->item(i, 2)) r << g->item(i, 2)->text();
    return r;
}

} // namespace

// The whole round as the user meets it: the dialog on the screen, the second page by its tab,
// a section picked in the list with the pointer and assigned through the real colour dialog,
// a new section typed letter by letter, a cancelled edit, and OK writing the project's record.
TEST(IrrigationLabelling, SectionColoursThroughTheRealDialogs) {
    using NastaveniTest::Napis;
    using NastaveniTest::Ovladej;
    tProjekt projekt;
    for (const char *s : {"Gama", "Delta"}) {
        auto *p = new tZavlahaPostrikovac(&projekt);
        p->Sekce = QString::fromLatin1(s);
        projekt.VsechnyPrvky.Add(p);
    }
    const TAlphaColor vychozi = projekt.CaryObj.DejBarvuBgra(64);
    TZavlahyOznaceniForm f;
    f.Nastav(&projekt);
    EXPECT_EQ(KontrolaOken::ChybyOken({{&f, "Označení závlah"}}), QStringList());
    TZavlahyOznaceniDetForm ukazka;
    tOznaceniZavlahBarvaSekce vzor;
    vzor.Sekce = QStringLiteral("Sekce u terasy");
    vzor.BarvaBgra = vychozi;
    ukazka.Nastav(&vzor);
    EXPECT_EQ(KontrolaOken::ChybyOken({{&ukazka, "Barva sekce závlah"}}), QStringList());

    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    EXPECT_EQ(f.Stranky->currentIndex(), 0) << "the first page is active when the dialog opens";
    QTabBar *zalozky = f.Stranky->tabBar();
    QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(1).center());
    ASSERT_EQ(f.Stranky->currentIndex(), 1);
    auto *bPriradit = f.findChild<QPushButton *>(QStringLiteral("bPriradit"));
    ASSERT_NE(bPriradit, nullptr);
    ASSERT_TRUE(bPriradit->isVisible());
    EXPECT_FALSE(bPriradit->isEnabled()) << "nothing is selected yet";

    // Gama picked with the pointer and assigned: the colour dialog opens on its name with the
    // default colour, the colour picker has the focus, and OK takes it over into the grid.
    QTest::mouseClick(f.grNeprirazene->viewport(), Qt::LeftButton, {}, StredPolozky(f.grNeprirazene, "Gama"));
    ASSERT_TRUE(bPriradit->isEnabled());
    bool videl = false;
    Ovladej<TZavlahyOznaceniDetForm>([&](TZavlahyOznaceniDetForm *d) {
        videl = true;
        EXPECT_EQ(d->eSekce->text(), QStringLiteral("Gama"));
        EXPECT_EQ(d->eBarva->GetBarvaBgra(), vychozi);
        EXPECT_EQ(d->focusWidget(), d->eBarva) << "with a name the colour picker takes the focus";
        EXPECT_TRUE(d->btnOk->isEnabled());
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(bPriradit, Qt::LeftButton);
    EXPECT_TRUE(videl);
    EXPECT_EQ(RadkyMrizky(f.grPrirazene), QStringList{QStringLiteral("Gama")});
    ASSERT_EQ(f.grNeprirazene->count(), 1);
    EXPECT_EQ(f.grNeprirazene->item(0)->text(), QStringLiteral("Delta"));
    // The colour column shows the section's colour.
    const QRect bunka = f.grPrirazene->visualRect(f.grPrirazene->model()->index(0, 1));
    const QImage obraz = f.grPrirazene->viewport()->grab().toImage();
    const QColor ocekavana((vychozi >> 16) & 0xFF, (vychozi >> 8) & 0xFF, vychozi & 0xFF);
    EXPECT_EQ(obraz.pixelColor(bunka.left() + 20, bunka.center().y()).rgb(), ocekavana.rgb());

    // Add: a blank name keeps OK disabled, spaces too; the name typed letter by letter enables it.
    auto *lista = f.findChild<QToolBar *>(QStringLiteral("frUpravyPrirazeni"));
    ASSERT_NE(lista, nullptr);
    auto *bPridat = qobject_cast<QToolButton *>(lista->widgetForAction(f.aPridat));
    ASSERT_NE(bPridat, nullptr);
    videl = false;
    Ovladej<TZavlahyOznaceniDetForm>([&](TZavlahyOznaceniDetForm *d) {
        videl = true;
        EXPECT_EQ(d->focusWidget(), d->eSekce) << "without a name the name edit takes the focus";
        EXPECT_FALSE(d->btnOk->isEnabled());
        Napis(d->eSekce, QStringLiteral("   "));
        EXPECT_FALSE(d->btnOk->isEnabled());
        Napis(d->eSekce, QStringLiteral(" Severní záhon "));
        EXPECT_TRUE(d->btnOk->isEnabled());
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(bPridat, Qt::LeftButton);
    EXPECT_TRUE(videl);
    EXPECT_EQ(RadkyMrizky(f.grPrirazene), (QStringList{QStringLiteral("Gama"), QStringLiteral("Severní záhon")}));

    // A double click on a row edits it; Escape in the colour dialog leaves both lists alone.
    videl = false;
    Ovladej<TZavlahyOznaceniDetForm>([&](TZavlahyOznaceniDetForm *d) {
        videl = true;
        EXPECT_EQ(d->eSekce->text(), QStringLiteral("Severní záhon"));
        Napis(d->eSekce, QStringLiteral("Delta"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    const QPoint radek2 = f.grPrirazene->visualRect(f.grPrirazene->model()->index(1, 2)).center();
    QTest::mouseClick(f.grPrirazene->viewport(), Qt::LeftButton, {}, radek2);
    QTest::mouseDClick(f.grPrirazene->viewport(), Qt::LeftButton, {}, radek2);
    EXPECT_TRUE(videl);
    EXPECT_EQ(RadkyMrizky(f.grPrirazene), (QStringList{QStringLiteral("Gama"), QStringLiteral("Severní záhon")}));
    ASSERT_EQ(f.grNeprirazene->count(), 1);

    // A double click on a section without colour assigns it as the button does.
    videl = false;
    Ovladej<TZavlahyOznaceniDetForm>([&](TZavlahyOznaceniDetForm *d) {
        videl = true;
        EXPECT_EQ(d->eSekce->text(), QStringLiteral("Delta"));
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    const QPoint delta = StredPolozky(f.grNeprirazene, "Delta");
    QTest::mouseClick(f.grNeprirazene->viewport(), Qt::LeftButton, {}, delta);
    QTest::mouseDClick(f.grNeprirazene->viewport(), Qt::LeftButton, {}, delta);
    EXPECT_TRUE(videl);
    EXPECT_EQ(RadkyMrizky(f.grPrirazene),
              (QStringList{QStringLiteral("Delta"), QStringLiteral("Gama"), QStringLiteral("Severní záhon")}));
    EXPECT_EQ(f.grNeprirazene->count(), 0);
    EXPECT_FALSE(bPriradit->isEnabled()) << "nothing is left to assign";

    // Back on the first page: the font size typed as the user types it, a pipe label ticked.
    QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(0).center());
    ASSERT_TRUE(f.eVelikostPisma->isVisible());
    Napis(f.eVelikostPisma, QLocale().toString(1.5));
    const bool delka = f.ePotrubiDelka->isChecked();
    QTest::mouseClick(f.ePotrubiDelka, Qt::LeftButton, {}, QPoint(6, f.ePotrubiDelka->height() / 2));

    // OK writes the settings and the sections with their colours into the project.
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    const tOznaceniZavlah &o = projekt.OznaceniZavlah;
    ASSERT_EQ(o.PocetBarevSekci(), 3);
    EXPECT_EQ(o.DejBarvuSekceBgra(QStringLiteral("Delta")), vychozi);
    EXPECT_EQ(o.VelikostPisma, 1.5);
    EXPECT_EQ(o.PotrubiDelka, !delka);
    EXPECT_EQ(o.DejBarvuSekceBgra(QStringLiteral("Gama")), vychozi);
    EXPECT_EQ(o.DejBarvuSekceBgra(QStringLiteral("Severní záhon")), vychozi);
}

// Edit and Delete on the toolbar act at once, without the user first clicking a row: the grid
// keeps a row current when the dialog opens and after every add, edit and delete, and both
// buttons are disabled only when no row is left.
TEST(IrrigationLabelling, EditAndDeleteActOnTheCurrentRowWithoutAClick) {
    using NastaveniTest::Napis;
    using NastaveniTest::Ovladej;
    tProjekt projekt;
    for (const char *s : {"Alfa", "Beta", "Gama"})
        projekt.OznaceniZavlah.PridejBarvuSekce(QString::fromLatin1(s), 0xFF0000FFu);
    TZavlahyOznaceniForm f;
    f.Nastav(&projekt);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    QTabBar *zalozky = f.Stranky->tabBar();
    QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(1).center());
    ASSERT_TRUE(f.grPrirazene->isVisible());
    auto *lista = f.findChild<QToolBar *>(QStringLiteral("frUpravyPrirazeni"));
    ASSERT_NE(lista, nullptr);
    auto tlacitko = [lista](QAction *a) { return qobject_cast<QToolButton *>(lista->widgetForAction(a)); };
    QToolButton *bPridat = tlacitko(f.aPridat), *bUpravit = tlacitko(f.aUpravit), *bOdstranit = tlacitko(f.aOdstranit);
    ASSERT_TRUE(bPridat && bUpravit && bOdstranit);
    tZaznamDialogu dialogy;

    // Upravit opens the colour dialog on the row the grid shows as current; Escape leaves it.
    auto upravAOdejdi = [&](const QString &ocekavany) {
        SCOPED_TRACE(ocekavany.toStdString());
        ASSERT_TRUE(bUpravit->isEnabled());
        QString videny;
        Ovladej<TZavlahyOznaceniDetForm>([&](TZavlahyOznaceniDetForm *d) {
            videny = d->eSekce->text();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QTest::mouseClick(bUpravit, Qt::LeftButton);
        EXPECT_EQ(videny, ocekavany);
        const int r = f.grPrirazene->currentRow();
        ASSERT_GE(r, 0) << "the row stays current after a cancelled edit";
        EXPECT_EQ(f.grPrirazene->item(r, 2)->text(), ocekavany);
    };
    // Odstranit asks about the current row's section and, answered Yes, removes it.
    auto odstran = [&](const QString &ocekavany) {
        SCOPED_TRACE(ocekavany.toStdString());
        ASSERT_TRUE(bOdstranit->isEnabled());
        dialogy.zaznamy.clear();
        dialogy.odpovedi = {1};
        QTest::mouseClick(bOdstranit, Qt::LeftButton);
        ASSERT_EQ(dialogy.zaznamy.size(), 1u);
        EXPECT_EQ(dialogy.zaznamy[0].text,
                  QStringLiteral("Opravdu chcete odstranit přiřazení barvy pro sekci \"%1\"?").arg(ocekavany));
        EXPECT_FALSE(RadkyMrizky(f.grPrirazene).contains(ocekavany));
    };

    // Opening: the first row is current.
    upravAOdejdi(QStringLiteral("Alfa"));
    // A row the user picks is the one acted on; after its delete the neighbour below is current.
    QTest::mouseClick(f.grPrirazene->viewport(), Qt::LeftButton, {},
                      f.grPrirazene->visualRect(f.grPrirazene->model()->index(1, 2)).center());
    odstran(QStringLiteral("Beta"));
    EXPECT_EQ(RadkyMrizky(f.grPrirazene), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Gama")}));
    upravAOdejdi(QStringLiteral("Gama"));
    // A click below the rows leaves the current row marked: the buttons act on the row the
    // grid shows marked.
    {
        QWidget *plocha = f.grPrirazene->viewport();
        const QRect r = f.grPrirazene->visualRect(f.grPrirazene->model()->index(f.grPrirazene->rowCount() - 1, 2));
        ASSERT_LT(r.bottom() + 10, plocha->height()) << "the grid has no room below its rows";
        QTest::mouseClick(plocha, Qt::LeftButton, {}, QPoint(plocha->width() / 2, (r.bottom() + plocha->height()) / 2));
        const QModelIndexList oznacene = f.grPrirazene->selectionModel()->selectedRows();
        ASSERT_EQ(oznacene.size(), 1) << "Upravit and Odstranit act on a row the grid does not show marked";
        EXPECT_EQ(oznacene.front().row(), f.grPrirazene->currentRow());
        upravAOdejdi(QStringLiteral("Gama"));
    }

    // A section added through the real dialog becomes current, wherever it sorts.
    Ovladej<TZavlahyOznaceniDetForm>([&](TZavlahyOznaceniDetForm *d) {
        Napis(d->eSekce, QStringLiteral("Brána"));
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(bPridat, Qt::LeftButton);
    EXPECT_EQ(RadkyMrizky(f.grPrirazene),
              (QStringList{QStringLiteral("Alfa"), QStringLiteral("Brána"), QStringLiteral("Gama")}));
    upravAOdejdi(QStringLiteral("Brána"));

    // A confirmed rename that moves the section down the grid keeps it current.
    Ovladej<TZavlahyOznaceniDetForm>([&](TZavlahyOznaceniDetForm *d) {
        Napis(d->eSekce, QStringLiteral("Sever"));
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(bUpravit, Qt::LeftButton);
    EXPECT_EQ(RadkyMrizky(f.grPrirazene),
              (QStringList{QStringLiteral("Alfa"), QStringLiteral("Gama"), QStringLiteral("Sever")}));
    upravAOdejdi(QStringLiteral("Sever"));

    // Deleting the last row makes the one above current; the last delete disables both buttons.
    odstran(QStringLiteral("Sever"));
    upravAOdejdi(QStringLiteral("Gama"));
    odstran(QStringLiteral("Gama"));
    odstran(QStringLiteral("Alfa"));
    EXPECT_TRUE(RadkyMrizky(f.grPrirazene).isEmpty());
    EXPECT_FALSE(bUpravit->isEnabled());
    EXPECT_FALSE(bOdstranit->isEnabled());
    f.close();
}
