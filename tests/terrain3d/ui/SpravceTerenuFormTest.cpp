// The terrain manager and the new-terrain dialog, offscreen: filling, a new terrain (copied or
// not, made active when asked), renaming, deleting with the initial terrain following its
// terrain (and no 3D window left drawing a deleted one), and the altitude check of the
// new-terrain dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "common/Lokalizace.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Vykres.h"
#include "terrain3d/Teren.h"
#include "terrain3d/ui/SpravceTerenuForm.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

class SpravceTerenu_ : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char *n : {"Stávající", "Návrh", "Varianta"}) {
            auto *t = new tTeren(&projekt);
            t->Nazev = QString::fromUtf8(n);
            t->SetIdPrvku(projekt.Teren.DejVolneIdPrvku());
            projekt.Teren.Add(t);
        }
        auto *t0 = dynamic_cast<tTeren *>(projekt.Teren.GetItem(0));
        for (int i = 0; i < 3; ++i) {
            auto *b = new tBodTerenu(&projekt);
            b->X = i;
            b->Y = 2 * i;
            b->Z = 0.5 * i;
            b->SetIdPrvku(t0->Prvky.DejVolneIdPrvku());
            t0->Prvky.Add(b);
        }
        projekt.Vykres.AktTerenIndex = 1;
        projekt.Vykres.VychoziTerenIndex = 2;
        f.NASTAV(&projekt, nullptr);
        f.OtevriOkno = [this](int i) { otevrene.push_back(i); };
    }
    void TearDown() override { projekt.Teren.FreeObjectsAndClear(); }
    tTeren *Teren(int i) { return dynamic_cast<tTeren *>(projekt.Teren.GetItem(i)); }

    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tLokalizace cesky{tLokalizace::Cesky()};
    tZaznamDialogu zpravy;
    tProjekt projekt;
    TTerenCfgForm f;
    std::vector<int> otevrene;
};

// A 3D window of the project, as the terrain manager sees it: the terrain it draws.
class tOkno3D : public IFormularOkna {
public:
    tOkno3D(tProjekt *p, tObjektHT *teren) {
        fOkno.Projekt = p;
        fOkno.Okno = this;
        fOkno.Info.fTypOkna = toPerspektiva;
        fOkno.Info.fTer = teren;
        fOkno.Info.fTerId = teren ? teren->IdPrvku() : 0;
        p->PridejOkno(this);
    }
    ~tOkno3D() override { fOkno.Projekt->OdeberOkno(this); }
    tOkno &Okno() override { return fOkno; }
    void VyvolejPrekresleni(tCastiObrazu) override {}
    void PrepocitejPlatno(bool) override {}
    void Prekresli() override {}
    void Uvolni() override {}

private:
    tOkno fOkno;
};

} // namespace

TEST_F(SpravceTerenu_, Plneni) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Správce modelací terénu"));
    ASSERT_EQ(f.eSeznam->count(), 3);
    EXPECT_EQ(f.eSeznam->item(1)->text(), QStringLiteral("Návrh"));
    EXPECT_EQ(f.eSeznam->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(f.eSeznam->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.eSeznam->currentRow(), 1);
    EXPECT_EQ(f.eVychozi->currentIndex(), 2);
    // Checking another item unchecks the others; closing stores the active and initial ones.
    f.eSeznam->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(f.eSeznam->item(1)->checkState(), Qt::Unchecked);
    f.eVychozi->setCurrentIndex(1);
    f.aZavrit->click();
    EXPECT_EQ(projekt.Vykres.AktTerenIndex, 0);
    EXPECT_EQ(projekt.Vykres.VychoziTerenIndex, 1);
    EXPECT_TRUE(projekt.Zmeneno());
}

TEST_F(SpravceTerenu_, NovyTerenKopieAAktivni) {
    const struct {
        bool kopie, aktivni;
    } pripady[] = {{false, false}, {true, true}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.kopie);
        TTerenCfgForm g;
        g.NASTAV(&projekt, nullptr);
        g.OtevriOkno = [this](int i) { otevrene.push_back(i); };
        QString nabidnuty;
        g.NovyTeren = [&](QString &nazev, double &nula, bool &aktivni) {
            nabidnuty = nazev;
            nula = 245.5;
            aktivni = p.aktivni;
            return true;
        };
        g.eSeznam->setCurrentRow(0);
        g.eKopie->setChecked(p.kopie);
        const int pred = projekt.Teren.Count();
        g.aPridat->click();
        ASSERT_EQ(projekt.Teren.Count(), pred + 1);
        tTeren *novy = Teren(pred);
        EXPECT_EQ(nabidnuty, p.kopie ? QStringLiteral("Stávající - kopie") : QStringLiteral("Modelace terénu"));
        EXPECT_EQ(novy->Nazev, nabidnuty);
        EXPECT_EQ(novy->Prvky.Count(), p.kopie ? 3 : 0);
        EXPECT_EQ(projekt.Vykres.NadmorskaVyskaNuly, 245.5);
        EXPECT_EQ(projekt.Vykres.AktTerenIndex, p.aktivni ? pred : 1);
        EXPECT_EQ(otevrene.back(), pred);
        EXPECT_EQ(g.result(), QDialog::Accepted);
        // The copy's elements are its own, equal to the original's.
        if (p.kopie) {
            auto *b = dynamic_cast<tBodTerenu *>(novy->Prvky.GetItem(2));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->Y, 4);
            EXPECT_NE(b, Teren(0)->Prvky.GetItem(2));
        }
    }
}

TEST_F(SpravceTerenu_, PrejmenovaniASmazani) {
    f.eSeznam->setCurrentRow(1);
    zpravy.zadaneTexty.push_back(QStringLiteral("  Nový návrh "));
    f.aPrejmenovat->click();
    EXPECT_EQ(Teren(1)->Nazev, QStringLiteral("Nový návrh"));
    EXPECT_EQ(f.eSeznam->item(1)->text(), QStringLiteral("Nový návrh"));
    EXPECT_EQ(zpravy.zaznamy.back().titulek, QStringLiteral("Přejmenování modelu terénu"));

    // One "No" keeps the terrain.
    f.eSeznam->setCurrentRow(0);
    zpravy.odpovedi = {1, 0};
    f.aOdstranit->click();
    EXPECT_EQ(projekt.Teren.Count(), 3);
    // Two "Yes": the first terrain goes; the initial terrain ("Varianta") moves up with it. A
    // 3D window that drew it draws none, one that drew another keeps it.
    tOkno3D nadSmazanym(&projekt, Teren(0)), nadJinym(&projekt, Teren(1));
    zpravy.zaznamy.clear();
    zpravy.odpovedi = {1, 1};
    f.aOdstranit->click();
    ASSERT_EQ(projekt.Teren.Count(), 2);
    EXPECT_EQ(nadSmazanym.Okno().Info.fTer, nullptr);
    EXPECT_EQ(nadSmazanym.Okno().Info.fTerId, 0);
    EXPECT_EQ(nadJinym.Okno().Info.fTer, Teren(0));
    EXPECT_EQ(zpravy.zaznamy[0].text, QStringLiteral("Chcete odstranit model terénu \"Stávající\"?"));
    EXPECT_EQ(projekt.Vykres.VychoziTerenIndex, 1);
    EXPECT_EQ(Teren(1)->Nazev, QStringLiteral("Varianta"));
    EXPECT_EQ(projekt.Vykres.AktTerenIndex, 0);
    // Deleting the initial terrain leaves none.
    f.eSeznam->setCurrentRow(1);
    zpravy.odpovedi = {1, 1};
    f.aOdstranit->click();
    EXPECT_EQ(projekt.Vykres.VychoziTerenIndex, -1);
    // The last one: the 3D terrain goes off.
    projekt.Vykres.Teren3D = true;
    f.eSeznam->setCurrentRow(0);
    zpravy.odpovedi = {1, 1};
    f.aOdstranit->click();
    EXPECT_EQ(projekt.Teren.Count(), 0);
    EXPECT_FALSE(projekt.Vykres.Teren3D);
    EXPECT_FALSE(f.aOdstranit->isEnabled());
    EXPECT_FALSE(f.aUpravit->isEnabled());
}

// The list as the user meets it: it has the focus when the manager opens, Enter opens the
// selected terrain (not a new one), its menu repeats the buttons, and a check mark moved with
// the pointer survives a new terrain made afterwards.
TEST_F(SpravceTerenu_, KeysPointerAndMenuOfTheList) {
    int novych = 0;
    f.NovyTeren = [&](QString &, double &, bool &aktivni) {
        ++novych;
        aktivni = false;
        return true;
    };
    f.show();
    EXPECT_EQ(f.focusWidget(), f.eSeznam);
    f.eSeznam->setCurrentRow(2);
    QTest::keyClick(f.eSeznam, Qt::Key_Return);
    EXPECT_EQ(novych, 0);
    EXPECT_EQ(otevrene, std::vector<int>{2});
    EXPECT_EQ(f.result(), QDialog::Accepted);

    // The menu of the list, for the item under the pointer.
    TTerenCfgForm g;
    g.NASTAV(&projekt, nullptr);
    g.OtevriOkno = f.OtevriOkno;
    g.NovyTeren = f.NovyTeren;
    g.show();
    QStringList polozky;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction *otevrit = nullptr;
        for (QAction *a : menu->actions()) {
            polozky << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (ne)"));
            if (a->objectName() == QLatin1String("aUpravit")) otevrit = a;
        }
        if (otevrit) QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(otevrit).center());
        else menu->close();
    });
    QWidget *plocha = g.eSeznam->viewport();
    const QPoint naNulte = g.eSeznam->visualItemRect(g.eSeznam->item(0)).center();
    QContextMenuEvent pravym(QContextMenuEvent::Mouse, naNulte, plocha->mapToGlobal(naNulte));
    QApplication::sendEvent(plocha, &pravym);
    EXPECT_EQ(polozky, (QStringList{"&Otevřít pro úpravy", "Nastavit jako &aktivní", "&Přejmenovat", "O&dstranit",
                                    "&Nový model terénu"}));
    EXPECT_EQ(otevrene.back(), 0);
    EXPECT_EQ(g.result(), QDialog::Accepted);

    // The check box of "Stávající" clicked, then a new terrain: "Stávající" stays active.
    TTerenCfgForm h;
    h.NASTAV(&projekt, nullptr);
    h.OtevriOkno = f.OtevriOkno;
    h.NovyTeren = f.NovyTeren;
    h.show();
    const QRect radek = h.eSeznam->visualItemRect(h.eSeznam->item(0));
    QTest::mouseClick(h.eSeznam->viewport(), Qt::LeftButton, {}, QPoint(radek.left() + radek.height() / 2, radek.center().y()));
    ASSERT_EQ(h.eSeznam->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(h.eSeznam->item(1)->checkState(), Qt::Unchecked);
    h.eVychozi->setCurrentIndex(0);
    QTest::mouseClick(h.aPridat, Qt::LeftButton);
    EXPECT_EQ(novych, 1);
    EXPECT_EQ(projekt.Teren.Count(), 4);
    EXPECT_EQ(projekt.Vykres.AktTerenIndex, 0);
    EXPECT_EQ(projekt.Vykres.VychoziTerenIndex, 0);

    // A manager without terrains gives the focus to "Nový model terénu".
    tProjekt prazdny;
    TTerenCfgForm k;
    k.NASTAV(&prazdny, nullptr);
    k.show();
    EXPECT_EQ(k.focusWidget(), k.aPridat);
}

// With the active terrain's check mark taken off, a delete still leaves a row current: the
// buttons stay usable and act on the neighbour that took the deleted row's place.
TEST_F(SpravceTerenu_, DeleteWithoutActiveTerrainLeavesARowCurrent) {
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    auto zaskrtnuti = [this](int i) {
        const QRect r = f.eSeznam->visualItemRect(f.eSeznam->item(i));
        return QPoint(r.left() + r.height() / 2, r.center().y());
    };
    // The check box of the active "Návrh" clicked off: no terrain is active.
    QTest::mouseClick(f.eSeznam->viewport(), Qt::LeftButton, {}, zaskrtnuti(1));
    ASSERT_EQ(f.eSeznam->item(1)->checkState(), Qt::Unchecked);
    // "Stávající" picked with the pointer and deleted.
    QTest::mouseClick(f.eSeznam->viewport(), Qt::LeftButton, {},
                      f.eSeznam->visualItemRect(f.eSeznam->item(0)).center());
    zpravy.odpovedi = {1, 1};
    QTest::mouseClick(f.aOdstranit, Qt::LeftButton);
    ASSERT_EQ(projekt.Teren.Count(), 2);
    ASSERT_TRUE(f.aUpravit->isEnabled());
    ASSERT_NE(f.eSeznam->currentItem(), nullptr);
    EXPECT_EQ(f.eSeznam->currentItem()->text(), QStringLiteral("Návrh"));
    QTest::mouseClick(f.aUpravit, Qt::LeftButton);
    EXPECT_EQ(otevrene, std::vector<int>{0});
}

TEST(SpravceTerenuIndex, VychoziPoSmazani) {
    const struct {
        int16_t vychozi;
        int smazany;
        int16_t po;
    } pripady[] = {{2, 0, 1}, {2, 2, -1}, {1, 3, 1}, {-1, 0, -1}, {0, 0, -1}};
    for (const auto &p : pripady) EXPECT_EQ(SpravceTerenu::VychoziPoSmazani(p.vychozi, p.smazany), p.po);
}

// The altitude must be above 0: the message, the dialog open, the edit focused.
TEST(TerenNovy, NadmorskaVyskaNuly) {
    tLokalizace cesky{tLokalizace::Cesky()};
    tZaznamDialogu zpravy;
    const struct {
        QString text;
        bool ok;
    } pripady[] = {{"", false}, {"0", false}, {"-3", false}, {"abc", false}, {"245,5", true}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.text.toStdString());
        zpravy.zaznamy.clear();
        TTerenNovyForm f;
        f.Nastav(QStringLiteral(" Návrh "), 0);
        EXPECT_EQ(f.eNadmorskaVyskaNuly->text(), QString());
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        f.eNadmorskaVyskaNuly->setText(p.text);
        f.aOk->click();
        EXPECT_EQ(f.result() == QDialog::Accepted, p.ok);
        if (p.ok) {
            EXPECT_EQ(f.vyb_NadmorskaVyskaNuly, 245.5);
            EXPECT_EQ(f.vyb_Nazev, QStringLiteral("Návrh"));
            EXPECT_TRUE(zpravy.zaznamy.empty());
        } else {
            EXPECT_TRUE(f.isVisible());
            ASSERT_FALSE(zpravy.zaznamy.empty());
            if (p.text != QStringLiteral("abc"))
                EXPECT_EQ(zpravy.zaznamy.back().text, QStringLiteral("Prosím zadejte nadmořskou výšku \"nuly\"."));
            EXPECT_EQ(QApplication::focusWidget(), f.eNadmorskaVyskaNuly);
        }
    }
}

// A click below the rows leaves the row the buttons act on marked: no button deletes, renames
// or opens a terrain the list does not show marked.
TEST_F(SpravceTerenu_, AClickBelowTheRowsKeepsTheRowTheButtonsActOnMarked) {
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    QWidget *plocha = f.eSeznam->viewport();
    QTest::mouseClick(plocha, Qt::LeftButton, {}, f.eSeznam->visualItemRect(f.eSeznam->item(2)).center());
    ASSERT_TRUE(f.eSeznam->item(2)->isSelected());
    const QRect posledni = f.eSeznam->visualItemRect(f.eSeznam->item(f.eSeznam->count() - 1));
    ASSERT_LT(posledni.bottom() + 10, plocha->height()) << "the list has no room below its rows";
    QTest::mouseClick(plocha, Qt::LeftButton, {}, QPoint(plocha->width() / 2, (posledni.bottom() + plocha->height()) / 2));
    const QList<QListWidgetItem *> oznacene = f.eSeznam->selectedItems();
    for (QPushButton *b : {f.aUpravit, f.aPrejmenovat, f.aOdstranit})
        if (b->isEnabled()) {
            ASSERT_EQ(oznacene.size(), 1) << qPrintable(b->text()) << " is enabled with no terrain marked";
            EXPECT_EQ(oznacene.front(), f.eSeznam->currentItem()) << qPrintable(b->text()) << " acts on a row not marked";
        }
    // Delete asks about the terrain the list shows marked and deletes that one.
    ASSERT_FALSE(oznacene.isEmpty());
    const QString oznaceny = oznacene.front()->text();
    zpravy.odpovedi = {1, 1};
    QTest::mouseClick(f.aOdstranit, Qt::LeftButton);
    ASSERT_FALSE(zpravy.Texty().isEmpty());
    EXPECT_EQ(zpravy.Texty().front(), QStringLiteral("Chcete odstranit model terénu \"%1\"?").arg(oznaceny));
    ASSERT_EQ(projekt.Teren.Count(), 2);
    for (int i = 0; i < projekt.Teren.Count(); ++i) EXPECT_NE(Teren(i)->Nazev, oznaceny);
}
