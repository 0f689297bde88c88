// The dialog of a terrain section on a print layout, offscreen: the plan's section lines
// offered by id, every control loaded from the item and written back by OK, the height scale
// buttons and their enabling, a new item refused without a section, wrong numbers refused
// with nothing changed, the merged values of several items, and the whole way through the
// properties command: Cancel keeps the bytes, OK changes the chart as drawn and is one undo
// step that gives the bytes back.
#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "canvas/PlatnoDat.h"
#include "common/Uzivatel.h"
#include "common/Registrovano.h"
#include "common/TicheOkno.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaznamovyCanvas.h"
#include "core/Stream.h"
#include "core/ui/Barva.h"
#include "dialogs/features/ui/PrurezTerenemVTiskuForm.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/Vykres.h"
#include "shell/ui/DialogyPlanu.h"
#include "terrain3d/PrurezTerenem.h"
#include "terrain3d/TerenTestPomocne.h"
#include "common/Cekani.h"

namespace {

using tPTVTForm = tPrurezTerenemVTiskuForm;

// Types as the keyboard does: the field's text is selected and deleted, then each key goes in
// on its own (a Czech letter through its own key event, key clicks know ASCII only). An
// editable list takes the keys in its edit field, completion and all.
void NapisPTVT(QWidget *w, const QString &text) {
    QLineEdit *e = qobject_cast<QLineEdit *>(w);
    if (auto *c = qobject_cast<QComboBox *>(w)) e = c->lineEdit();
    ASSERT_TRUE(e);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    for (QChar z : text) {
        if (z.unicode() < 128) QTest::keyClick(e, char(z.unicode()));
        else QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(z), Qt::NoModifier);
    }
}

QByteArray ProudPrvkuPTVT(const tPrvky &l) {
    TMemoryStream m;
    l.Put(m, true);
    return m.Data();
}

// A plan over a plane terrain 50 m long rising from 250 to 252 m, two section lines along it
// ("A" first, then "B") with a path-less element between them, and section items on the
// layout showing line A, selected together.
struct tPlanPTVT {
    tTestTeren T;
    tProjekt &p = T.projekt;
    tPrurezTerenem *a = nullptr, *b = nullptr;
    std::vector<tPrurezTerenemVTisku *> polozky;
    tVyber v;

    explicit tPlanPTVT(int pocet) : v(&T.projekt) {
        auto *r1 = T.Bod(0, -5, 250), *r2 = T.Bod(50, -5, 252), *r3 = T.Bod(50, 5, 252), *r4 = T.Bod(0, 5, 250);
        T.Usecka(r1, r2);
        T.Usecka(r2, r3);
        T.Usecka(r3, r4);
        T.Usecka(r4, r1);
        T.Usecka(r1, r3);
        T.teren->ZjistiMeze();
        p.Teren.Add(T.teren.get());
        p.Vykres.AktTerenIndex = 0;
        a = Cara(QStringLiteral("A"), 0);
        Pridej(new tPrurezTerenemVTisku(&p));  // not a section line: not offered
        b = Cara(QStringLiteral("B"), 1);
        for (int i = 0; i < pocet; ++i) {
            auto *o = new tPrurezTerenemVTisku(&p);
            o->CisloPrurezuTerenem = a->IdPrvku();
            Pridej(o);
            polozky.push_back(o);
            v.Add(o, false);
        }
    }
    ~tPlanPTVT() {
        v.Clear();
        p.Vyber.Clear();
        p.Teren.Remove(T.teren.get());
        p.VsechnyPrvky.FreeObjectsAndClear();
    }
    void Pridej(tObjektHT *e) {
        e->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        p.VsechnyPrvky.Add(e);
    }
    tPrurezTerenem *Cara(const QString &oznaceni, double y) {
        auto *l = new tPrurezTerenem(&p);
        l->OdstranCary();
        tVrchol body[2] = {{0, y, 1}, {50, y, 1}};
        l->VytvorCaru(2, body, 0xF001);
        l->Oznaceni = oznaceni;
        Pridej(l);
        return l;
    }
};

struct tDialogPTVT {
    tPTVTForm f;
    tDialogPTVT(tPlanPTVT &plan, bool novy) {
        f.Nastav(&plan.v, nullptr, novy);
        f.show();
        EXPECT_TRUE(Cekani::Ukazano(&f));
    }
    void VyberCaru(int radek) {
        f.ePrurezTerenem->setFocus();
        for (int i = 0; i < 5 && f.ePrurezTerenem->currentIndex() < radek; ++i)
            QTest::keyClick(f.ePrurezTerenem, Qt::Key_Down);
        ASSERT_EQ(f.ePrurezTerenem->currentIndex(), radek);
    }
    QPushButton *Nasobek(int n) { return f.findChild<QPushButton *>(QStringLiteral("aPrevyseni%1").arg(n)); }
};

// What the layout draws of an item: its texts and the extent of the profile's main lines.
struct tKresbaPTVT {
    QStringList texty;
    double sirkaProfilu = 0, vyskaProfilu = 0;
};
tKresbaPTVT NakresliPTVT(tPrurezTerenemVTisku &o) {
    tPlatno platno;
    tZaznamovyCanvas *c = NastavZaznamovePlatno(platno);
    platno.Pozadi = 0xFFFFFF;
    const auto sel = o.Sel;
    o.Sel = 0;
    o.Zobraz(&platno, 0, 0, 0);
    o.Sel = sel;
    tKresbaPTVT k;
    for (const auto &z : c->Druhu(QStringLiteral("Text"))) k.texty << z.Text;
    double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
    for (const auto &z : c->Druhu(QStringLiteral("Line"))) {
        if (z.Pero != o.Parametry.HlavniCaraBarvaBgra) continue;
        for (const QPointF &b : z.Body) {
            x1 = std::min(x1, b.x());
            x2 = std::max(x2, b.x());
            y1 = std::min(y1, b.y());
            y2 = std::max(y2, b.y());
        }
    }
    if (x2 >= x1) {
        k.sirkaProfilu = x2 - x1;
        k.vyskaProfilu = y2 - y1;
    }
    return k;
}

// Runs the properties command of the selection as the plan's menu does (a real property
// dialog, modal), and works the dialog with `krok` once it shows. A dialog that the step
// leaves open is cancelled, so that a failing case cannot hang the run.
void VlastnostiPTVT(tProjekt &p, IFormularOkna &okno, const std::function<void(tPTVTForm &)> &krok, bool &videno) {
    videno = false;
    QTimer hlidac;
    int pokusu = 0;
    QObject::connect(&hlidac, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (auto *f = dynamic_cast<tPTVTForm *>(w)) {
            hlidac.stop();
            videno = true;
            krok(*f);
            if (f->isVisible()) f->reject();
        } else if (++pokusu > 500) {
            hlidac.stop();
            if (w) w->close();
        }
    });
    hlidac.start(5);
    p.EDIT(&okno);
    hlidac.stop();
}

} // namespace

TEST(PrurezTerenemVTiskuForm, OvladaceNactouPolozku) {
    tPlanPTVT plan(1);
    tPrurezTerenemVTisku &o = *plan.polozky[0];
    o.CisloPrurezuTerenem = plan.b->IdPrvku();
    o.Sirka = 120.5;
    o.Vyska = 60;
    o.PozadiBarvaBgra = 0xFF102030u;
    o.VnejsiOkrajBarvaBgra = 0;
    o.VnejsiOkrajSirka = 3.5;
    o.Ramecek = false;
    tTerenPrurezParametryZobrazeni &par = o.Parametry;
    par.VnitrniOkraj = 1.5;
    par.PouzitNadmorskouVysku = true;
    par.PevneMeritkoDelka = false;
    par.MeritkoDelka = 2880;
    par.PevneMeritkoVyska = true;
    par.MeritkoVyska = 12.5;
    par.Pismo = QStringLiteral("Nějaké písmo");
    par.VelikostPisma = 3;
    par.BarvaPismaBgra = 0xFF0000FFu;
    par.Tucne = true;
    par.Kurziva = false;
    par.Nadpis = QStringLiteral("Řez *");
    par.NadpisVelikostPisma = 5;
    par.NadpisZarovnani = 2;
    par.PopisKotaTerenu = QStringLiteral("Kóta");
    par.PopisSrovnavaciRovina = QStringLiteral("Rovina");
    par.PopisStaniceni = QStringLiteral("Stan.");
    par.PopisSklonVProcentech = QStringLiteral("Sklon");
    par.PopisDelkaUseku = QStringLiteral("Délka");
    par.ZobrazitKotyTerenu = false;
    par.ZobrazitSrovnavaciRovinu = true;
    par.ZobrazitStaniceni = false;
    par.ZobrazitSklonVProcentech = true;
    par.ZobrazitDelkyUseku = false;
    par.ZobrazitVyskuNaKoncich = false;
    par.ZobrazitBarevnyPrechod = false;
    par.PrechodKryti = 75;
    par.HlavniCaraBarvaBgra = 0xFF112233u;
    par.OstatniCaryBarvaBgra = 0xFF445566u;

    tDialogPTVT d(plan, false);
    tPTVTForm &f = d.f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Průřez terénem"));
    // Only the section lines of the plan, in list order, each carrying its element id.
    ASSERT_EQ(f.ePrurezTerenem->count(), 2);
    EXPECT_EQ(f.ePrurezTerenem->itemText(0), QStringLiteral("A"));
    EXPECT_EQ(f.ePrurezTerenem->itemText(1), QStringLiteral("B"));
    EXPECT_EQ(f.ePrurezTerenem->itemData(0).toInt(), plan.a->IdPrvku());
    EXPECT_EQ(f.ePrurezTerenem->currentIndex(), 1);
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("120.5"));
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("60"));
    EXPECT_EQ(f.ePozadiBarva->GetBarvaBgra(), 0xFF102030u);
    EXPECT_TRUE(f.eVnejsiOkrajBarva->BezBarvy());
    EXPECT_EQ(f.eVnejsiOkrajSirka->text(), QStringLiteral("3.5"));
    EXPECT_EQ(f.eRamecek->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.eVnitrniOkraj->text(), QStringLiteral("1.5"));
    EXPECT_EQ(f.ePouzitNadmorskouVysku->checkState(), Qt::Checked);
    EXPECT_TRUE(f.ePevneMeritkoDelka0->isChecked());
    EXPECT_FALSE(f.ePevneMeritkoDelka1->isChecked());
    EXPECT_EQ(f.eMeritkoDelka->currentText(), QStringLiteral("2880"));
    EXPECT_TRUE(f.ePevneMeritkoVyska1->isChecked());
    EXPECT_EQ(f.eMeritkoVyska->currentText(), QStringLiteral("12.5"));
    EXPECT_EQ(f.ePismo->currentText(), QStringLiteral("Nějaké písmo"));
    EXPECT_EQ(f.eVelikostPisma->text(), QStringLiteral("3"));
    EXPECT_EQ(f.eBarvaPismaBgra->GetBarvaBgra(), 0xFF0000FFu);
    EXPECT_EQ(f.eTucne->checkState(), Qt::Checked);
    EXPECT_EQ(f.eKurziva->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.eNadpis->text(), QStringLiteral("Řez *"));
    EXPECT_EQ(f.eNadpisVelikostPisma->text(), QStringLiteral("5"));
    EXPECT_FALSE(f.eNadpisZarovnani[0]->isChecked());
    EXPECT_FALSE(f.eNadpisZarovnani[1]->isChecked());
    EXPECT_TRUE(f.eNadpisZarovnani[2]->isChecked());
    const std::pair<QCheckBox *, Qt::CheckState> boxy[] = {
        {f.eZobrazitKotyTerenu, Qt::Unchecked},     {f.eZobrazitSrovnavaciRovinu, Qt::Checked},
        {f.eZobrazitStaniceni, Qt::Unchecked},      {f.eZobrazitSklonVProcentech, Qt::Checked},
        {f.eZobrazitDelkyUseku, Qt::Unchecked},     {f.eZobrazitVyskuNaKoncich, Qt::Unchecked},
        {f.eZobrazitBarevnyPrechod, Qt::Unchecked},
    };
    for (const auto &[box, stav] : boxy) EXPECT_EQ(box->checkState(), stav) << box->objectName().toStdString();
    EXPECT_EQ(f.ePopisKotaTerenu->text(), QStringLiteral("Kóta"));
    EXPECT_EQ(f.ePopisSrovnavaciRovina->text(), QStringLiteral("Rovina"));
    EXPECT_EQ(f.ePopisStaniceni->text(), QStringLiteral("Stan."));
    EXPECT_EQ(f.ePopisSklonVProcentech->text(), QStringLiteral("Sklon"));
    EXPECT_EQ(f.ePopisDelkaUseku->text(), QStringLiteral("Délka"));
    EXPECT_EQ(f.ePrechodKryti->text(), QStringLiteral("75"));
    EXPECT_EQ(f.eHlavniCaraBarvaBgra->GetBarvaBgra(), 0xFF112233u);
    EXPECT_EQ(f.eOstatniCaryBarvaBgra->GetBarvaBgra(), 0xFF445566u);
    // A single item: no grey state for the boxes.
    EXPECT_FALSE(f.eRamecek->isTristate());
    // Both scale lists offer the denominators from 1:10 to 1:1 000 000, 1:2880 among them.
    for (QComboBox *c : {f.eMeritkoDelka, f.eMeritkoVyska}) {
        ASSERT_EQ(c->count(), 22);
        EXPECT_EQ(c->itemText(0), QStringLiteral("10"));
        EXPECT_EQ(c->itemText(13), QStringLiteral("2880"));
        EXPECT_EQ(c->itemText(21), QStringLiteral("1000000"));
        EXPECT_TRUE(c->isEditable());
    }
    // Filling the length scale did not switch it to "typed by hand".
    EXPECT_TRUE(f.ePevneMeritkoDelka0->isChecked());

    // A section line that no longer exists: no line chosen, and OK keeps the stored id.
    o.CisloPrurezuTerenem = 999;
    tDialogPTVT e(plan, false);
    EXPECT_EQ(e.f.ePrurezTerenem->currentIndex(), -1);
    Uzivatel::Klikni(e.f.OK);
    EXPECT_EQ(e.f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(o.CisloPrurezuTerenem, 999);
}

TEST(PrurezTerenemVTiskuForm, OkZapiseOvladace) {
    tPlanPTVT plan(1);
    tPrurezTerenemVTisku &o = *plan.polozky[0];
    tDialogPTVT d(plan, false);
    tPTVTForm &f = d.f;
    d.VyberCaru(1);
    NapisPTVT(f.eSirka, QStringLiteral("100+20"));
    NapisPTVT(f.eVyska, QStringLiteral("70"));
    f.ePozadiBarva->SetBarvaBgra(0xFFEEDDCCu);
    f.ePozadiBarva->Zmenil = true;  // as the picker leaves it
    f.eVnejsiOkrajBarva->SetBarvaBgra(0xFF00FF00u);  // not marked changed: not written
    NapisPTVT(f.eVnejsiOkrajSirka, QStringLiteral("4"));
    Uzivatel::Klikni(f.eRamecek);
    NapisPTVT(f.eVnitrniOkraj, QStringLiteral("0"));
    Uzivatel::Klikni(f.ePouzitNadmorskouVysku);
    Uzivatel::Klikni(f.ePevneMeritkoDelka0);
    Uzivatel::Klikni(f.ePevneMeritkoVyska0);
    NapisPTVT(f.eMeritkoVyska, QStringLiteral("25"));
    NapisPTVT(f.ePismo, QStringLiteral("Jiné písmo"));
    NapisPTVT(f.eVelikostPisma, QStringLiteral("2"));
    Uzivatel::Klikni(f.eKurziva);
    NapisPTVT(f.eNadpis, QString());  // one item: an emptied title is stored empty
    NapisPTVT(f.eNadpisVelikostPisma, QStringLiteral("6"));
    Uzivatel::Klikni(f.eNadpisZarovnani[0]);
    EXPECT_FALSE(f.eNadpisZarovnani[1]->isChecked());
    Uzivatel::Klikni(f.eZobrazitStaniceni);
    NapisPTVT(f.ePopisDelkaUseku, QStringLiteral("Úsek"));
    Uzivatel::Klikni(f.eZobrazitBarevnyPrechod);
    NapisPTVT(f.ePrechodKryti, QStringLiteral("100"));
    f.eHlavniCaraBarvaBgra->SetBarvaBgra(0xFF0000AAu);
    f.eHlavniCaraBarvaBgra->Zmenil = true;
    Uzivatel::Klikni(f.OK);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);

    EXPECT_EQ(o.CisloPrurezuTerenem, plan.b->IdPrvku());
    EXPECT_EQ(o.PrurezTerenem, plan.b);
    EXPECT_DOUBLE_EQ(o.Sirka, 120);
    EXPECT_DOUBLE_EQ(o.Vyska, 70);
    EXPECT_EQ(o.PozadiBarvaBgra, 0xFFEEDDCCu);
    EXPECT_EQ(o.VnejsiOkrajBarvaBgra, 0u);
    EXPECT_DOUBLE_EQ(o.VnejsiOkrajSirka, 4);
    EXPECT_FALSE(o.Ramecek);
    const tTerenPrurezParametryZobrazeni &par = o.Parametry;
    const tTerenPrurezParametryZobrazeni vychozi;
    EXPECT_DOUBLE_EQ(par.VnitrniOkraj, 0);
    EXPECT_TRUE(par.PouzitNadmorskouVysku);
    EXPECT_FALSE(par.PevneMeritkoDelka);
    EXPECT_DOUBLE_EQ(par.MeritkoDelka, vychozi.MeritkoDelka);
    EXPECT_FALSE(par.PevneMeritkoVyska);
    EXPECT_DOUBLE_EQ(par.MeritkoVyska, 25);
    EXPECT_EQ(par.Pismo, QStringLiteral("Jiné písmo"));
    EXPECT_DOUBLE_EQ(par.VelikostPisma, 2);
    EXPECT_TRUE(par.Kurziva);
    EXPECT_FALSE(par.Tucne);
    EXPECT_EQ(par.Nadpis, QString());
    EXPECT_DOUBLE_EQ(par.NadpisVelikostPisma, 6);
    EXPECT_EQ(par.NadpisZarovnani, 0);
    EXPECT_FALSE(par.ZobrazitStaniceni);
    EXPECT_TRUE(par.ZobrazitKotyTerenu);
    EXPECT_EQ(par.PopisDelkaUseku, QStringLiteral("Úsek"));
    EXPECT_EQ(par.PopisStaniceni, vychozi.PopisStaniceni);
    EXPECT_FALSE(par.ZobrazitBarevnyPrechod);
    EXPECT_DOUBLE_EQ(par.PrechodKryti, 100);
    EXPECT_EQ(par.HlavniCaraBarvaBgra, 0xFF0000AAu);
    EXPECT_EQ(par.OstatniCaryBarvaBgra, vychozi.OstatniCaryBarvaBgra);
}

// The width opens focused and selected: the first keys the user types replace it.
TEST(PrurezTerenemVTiskuForm, PrvniKlavesyPrepisiSirku) {
    tPlanPTVT plan(1);
    const double puvodni = plan.polozky[0]->Sirka;
    tDialogPTVT d(plan, false);
    ASSERT_TRUE(Cekani::Aktivni(&d.f));
    EXPECT_TRUE(Cekani::Dockej([&] { return QApplication::focusWidget() == d.f.eSirka; }));
    QWidget *fokus = QApplication::focusWidget();
    ASSERT_EQ(fokus, d.f.eSirka);
    ASSERT_NE(puvodni, 95);
    QTest::keyClicks(fokus, QStringLiteral("95"));
    Uzivatel::Klikni(d.f.OK);
    ASSERT_EQ(d.f.result(), ModalniVysledek::mrOk);
    EXPECT_DOUBLE_EQ(plan.polozky[0]->Sirka, 95);
}

TEST(PrurezTerenemVTiskuForm, TlacitkaMeritkaVysek) {
    struct tPripad {
        const char *popis;
        QString delky;
        int nasobek;
        QString vysky;  // the height scale afterwards
        bool zprava;    // the decimal-number message
    };
    const tPripad pripady[] = {
        {"1:500 x 3", QStringLiteral("500"), 3, QStringLiteral("166.7"), false},
        {"1:500 x 2", QStringLiteral("500"), 2, QStringLiteral("250"), false},
        {"1:500 x 1", QStringLiteral("500"), 1, QStringLiteral("500"), false},
        {"1:2880 x 10", QStringLiteral("2880"), 10, QStringLiteral("288"), false},
        {"1:333 x 4 rounds", QStringLiteral("333"), 4, QStringLiteral("83.3"), false},
        {"an expression", QStringLiteral("2*100"), 5, QStringLiteral("40"), false},
        {"zero does nothing", QStringLiteral("0"), 2, QStringLiteral("50"), false},
        {"negative does nothing", QStringLiteral("-200"), 2, QStringLiteral("50"), false},
        {"not a number", QStringLiteral("abc"), 2, QStringLiteral("50"), true},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        tZaznamDialogu zpravy;
        tPlanPTVT plan(1);
        plan.polozky[0]->Parametry.PevneMeritkoVyska = false;
        tDialogPTVT d(plan, false);
        EXPECT_EQ(d.f.eMeritkoVyska->currentText(), QStringLiteral("50"));
        NapisPTVT(d.f.eMeritkoDelka, c.delky);
        ASSERT_TRUE(d.Nasobek(c.nasobek)->isEnabled());
        Uzivatel::Klikni(d.Nasobek(c.nasobek));
        EXPECT_EQ(d.f.eMeritkoVyska->currentText(), c.vysky);
        // Only a computed scale chooses "typed by hand" for the heights.
        EXPECT_EQ(d.f.ePevneMeritkoVyska1->isChecked(), c.vysky != QStringLiteral("50"));
        EXPECT_EQ(zpravy.Texty(), c.zprava ? QStringList{QStringLiteral("Měřítko délek: hodnota „%1“ (desetinné číslo) je chybně zadána.").arg(c.delky)}
                                           : QStringList{});
        // The buttons touch the dialog only.
        EXPECT_FALSE(plan.polozky[0]->Parametry.PevneMeritkoVyska);
        EXPECT_DOUBLE_EQ(plan.polozky[0]->Parametry.MeritkoVyska, 50);
    }
}

TEST(PrurezTerenemVTiskuForm, PovoleniTlacitekMeritka) {
    tPlanPTVT plan(1);
    plan.polozky[0]->Parametry.PevneMeritkoDelka = false;
    tDialogPTVT d(plan, false);
    const auto povolena = [&] {
        int n = 0;
        for (QPushButton *b : d.f.aPrevyseni) n += b->isEnabled() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(d.f.aPrevyseni.size(), 6);
    // A scale that follows the room given: nothing to multiply.
    EXPECT_EQ(povolena(), 0);
    EXPECT_EQ(d.f.eMeritkoDelka->currentText(), QStringLiteral("200"));
    // Typing a length scale chooses "typed by hand" and enables the buttons ...
    NapisPTVT(d.f.eMeritkoDelka, QStringLiteral("250"));
    EXPECT_TRUE(d.f.ePevneMeritkoDelka1->isChecked());
    EXPECT_EQ(povolena(), 6);
    // ... an empty one disables them, and so does going back to the automatic scale.
    NapisPTVT(d.f.eMeritkoDelka, QString());
    EXPECT_EQ(povolena(), 0);
    NapisPTVT(d.f.eMeritkoDelka, QStringLiteral("100"));
    Uzivatel::Klikni(d.f.ePevneMeritkoDelka0);
    EXPECT_EQ(povolena(), 0);
    // Picking a scale from the list counts as typing it.
    d.f.eMeritkoDelka->setCurrentIndex(5);
    EXPECT_TRUE(d.f.ePevneMeritkoDelka1->isChecked());
    EXPECT_EQ(povolena(), 6);
}

TEST(PrurezTerenemVTiskuForm, NovaPolozkaBezPrurezu) {
    tZaznamDialogu zpravy;
    tPlanPTVT plan(1);
    plan.polozky[0]->CisloPrurezuTerenem = -1;
    const QByteArray pred = ProudPrvkuPTVT(plan.p.VsechnyPrvky);
    tDialogPTVT d(plan, true);
    EXPECT_EQ(d.f.ePrurezTerenem->currentIndex(), -1);
    NapisPTVT(d.f.eSirka, QStringLiteral("99"));
    Uzivatel::Klikni(d.f.OK);
    EXPECT_TRUE(d.f.isVisible());
    EXPECT_EQ(zpravy.Texty(), QStringList{QStringLiteral("Průřez terénem musí být vybrán.")});
    EXPECT_EQ(ProudPrvkuPTVT(plan.p.VsechnyPrvky), pred);
    // With a line chosen the new item is accepted and shows it.
    d.VyberCaru(0);
    Uzivatel::Klikni(d.f.OK);
    EXPECT_EQ(d.f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(plan.polozky[0]->CisloPrurezuTerenem, plan.a->IdPrvku());
    EXPECT_DOUBLE_EQ(plan.polozky[0]->Sirka, 99);
    EXPECT_EQ(zpravy.zaznamy.size(), 1u);
}

TEST(PrurezTerenemVTiskuForm, ChybneCisloNicNezmeni) {
    // Each message names the field the wrong number is in.
    const std::pair<const char *, const char *> pole[] = {
        {"eSirka", "Šířka: hodnota „2*(3“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000."},
        {"eVyska", "Výška: hodnota „2*(3“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000."},
        {"eVnejsiOkrajSirka", "Šířka: hodnota „2*(3“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000."},
        {"eVnitrniOkraj", "Vnitřní okraj: hodnota „2*(3“ (desetinné číslo) je chybně zadána."},
        {"eMeritkoDelka", "Měřítko délek: hodnota „2*(3“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000."},
        {"eMeritkoVyska", "Měřítko výšek: hodnota „2*(3“ (desetinné číslo) je chybně zadána."},
        {"eVelikostPisma", "Základní velikost písma: hodnota „2*(3“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000."},
        {"eNadpisVelikostPisma", "Velikost písma nadpisu: hodnota „2*(3“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100000."},
        {"ePrechodKryti", "Krytí barevných přechodů: hodnota „2*(3“ (desetinné číslo) je chybně zadána."},
    };
    for (const auto &[jmeno, zprava] : pole) {
        SCOPED_TRACE(jmeno);
        tZaznamDialogu zpravy;
        tPlanPTVT plan(2);
        const QByteArray pred = ProudPrvkuPTVT(plan.p.VsechnyPrvky);
        tDialogPTVT d(plan, false);
        // Good values before the bad one are not written either.
        NapisPTVT(d.f.eSirka, QStringLiteral("77"));
        Uzivatel::Klikni(d.f.eRamecek);
        NapisPTVT(d.f.eNadpis, QStringLiteral("Jiný"));
        QWidget *w = d.f.findChild<QWidget *>(QString::fromLatin1(jmeno));
        ASSERT_TRUE(w);
        NapisPTVT(w, QStringLiteral("2*(3"));
        Uzivatel::Klikni(d.f.OK);
        EXPECT_TRUE(d.f.isVisible());
        EXPECT_EQ(zpravy.Texty(), QStringList{QString::fromUtf8(zprava)});
        QWidget *fokus = QApplication::focusWidget();
        // An editable combo box passes its focus to its line edit.
        while (fokus && fokus->objectName().isEmpty()) fokus = fokus->parentWidget();
        EXPECT_EQ(fokus ? fokus->objectName() : QString(), QString::fromLatin1(jmeno));
        EXPECT_EQ(ProudPrvkuPTVT(plan.p.VsechnyPrvky), pred);
    }
}

TEST(PrurezTerenemVTiskuForm, ViceProfilu) {
    // Three items where only the third differs: no common value for what it changes.
    tPlanPTVT plan(3);
    tPrurezTerenemVTisku &treti = *plan.polozky[2];
    treti.CisloPrurezuTerenem = plan.b->IdPrvku();
    treti.Sirka = 200;
    treti.Ramecek = false;
    treti.PozadiBarvaBgra = 0xFF0000FFu;
    treti.Parametry.Nadpis = QStringLiteral("Třetí *");
    treti.Parametry.PevneMeritkoDelka = false;
    treti.Parametry.MeritkoDelka = 1000;
    treti.Parametry.NadpisZarovnani = 0;
    treti.Parametry.PopisStaniceni = QStringLiteral("St.");
    plan.polozky[0]->Parametry.Nadpis = plan.polozky[1]->Parametry.Nadpis = QStringLiteral("Průřez *");

    tDialogPTVT d(plan, false);
    tPTVTForm &f = d.f;
    EXPECT_EQ(f.ePrurezTerenem->currentIndex(), -1);
    EXPECT_TRUE(f.eSirka->text().isEmpty());
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("80"));
    EXPECT_TRUE(f.eRamecek->isTristate());
    EXPECT_EQ(f.eRamecek->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f.eTucne->checkState(), Qt::Unchecked);
    EXPECT_TRUE(f.ePozadiBarva->BezBarvy());
    EXPECT_TRUE(f.eNadpis->text().isEmpty());
    EXPECT_FALSE(f.ePevneMeritkoDelka0->isChecked());
    EXPECT_FALSE(f.ePevneMeritkoDelka1->isChecked());
    EXPECT_TRUE(f.eMeritkoDelka->currentText().isEmpty());
    for (QToolButton *b : f.eNadpisZarovnani) EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(f.ePopisStaniceni->text().isEmpty());
    EXPECT_EQ(f.ePopisKotaTerenu->text(), tTerenPrurezParametryZobrazeni().PopisKotaTerenu);

    // Typing a length scale over several items leaves each item's own scale mode.
    NapisPTVT(f.eMeritkoDelka, QStringLiteral("400"));
    EXPECT_FALSE(f.ePevneMeritkoDelka1->isChecked());
    NapisPTVT(f.eVyska, QStringLiteral("90"));
    Uzivatel::Klikni(f.OK);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    // What was filled reaches every item; what was left empty keeps each item's own.
    for (tPrurezTerenemVTisku *o : plan.polozky) {
        EXPECT_DOUBLE_EQ(o->Vyska, 90);
        EXPECT_DOUBLE_EQ(o->Parametry.MeritkoDelka, 400);
    }
    EXPECT_EQ(plan.polozky[0]->CisloPrurezuTerenem, plan.a->IdPrvku());
    EXPECT_EQ(treti.CisloPrurezuTerenem, plan.b->IdPrvku());
    EXPECT_DOUBLE_EQ(plan.polozky[0]->Sirka, 150);
    EXPECT_DOUBLE_EQ(treti.Sirka, 200);
    EXPECT_TRUE(plan.polozky[0]->Ramecek);
    EXPECT_FALSE(treti.Ramecek);
    EXPECT_EQ(plan.polozky[0]->PozadiBarvaBgra, 0u);
    EXPECT_EQ(treti.PozadiBarvaBgra, 0xFF0000FFu);
    EXPECT_EQ(plan.polozky[1]->Parametry.Nadpis, QStringLiteral("Průřez *"));
    EXPECT_EQ(treti.Parametry.Nadpis, QStringLiteral("Třetí *"));
    EXPECT_TRUE(plan.polozky[1]->Parametry.PevneMeritkoDelka);
    EXPECT_FALSE(treti.Parametry.PevneMeritkoDelka);
    EXPECT_EQ(plan.polozky[0]->Parametry.NadpisZarovnani, 1);
    EXPECT_EQ(treti.Parametry.NadpisZarovnani, 0);
    EXPECT_EQ(treti.Parametry.PopisStaniceni, QStringLiteral("St."));
}

TEST(PrurezTerenemVTiskuForm, PrikazVlastnostiStornoOkAZpet) {
    const tRegistrovano<tKrokRegistrace::FormularePrvku> registrace;
    tDialogyPlanu dialogy;
    IDialogyProjektu *predchozi = DialogyProjektu::Nastav(&dialogy);
    {
        tPlanPTVT plan(1);
        tTicheOkno okno(plan.p);
        plan.p.PridejOkno(&okno);
        tPrurezTerenemVTisku &o = *plan.polozky[0];
        plan.p.Select(&o, &okno, true);
        const QByteArray pred = ProudPrvkuPTVT(plan.p.VsechnyPrvky);
        const int kroku = plan.p.UndoZaznamy.Count();
        const tKresbaPTVT kresbaPred = NakresliPTVT(o);
        // 50 m at 1:200 across, 2 m at 1:50 up, under the default title.
        EXPECT_NEAR(kresbaPred.sirkaProfilu, 250, 1e-6);
        EXPECT_NEAR(kresbaPred.vyskaProfilu, 40, 1e-6);
        EXPECT_TRUE(kresbaPred.texty.contains(QStringLiteral("Průřez A-A'")));
        EXPECT_TRUE(kresbaPred.texty.contains(QStringLiteral("Staničení [m]")));

        // Cancel after changing the controls: the same bytes, no undo step.
        bool videno = false;
        VlastnostiPTVT(
            plan.p, okno,
            [](tPTVTForm &f) {
                NapisPTVT(f.eNadpis, QStringLiteral("Zrušený"));
                Uzivatel::Klikni(f.eRamecek);
                Uzivatel::Klikni(f.Storno);
            },
            videno);
        EXPECT_TRUE(videno);
        EXPECT_EQ(ProudPrvkuPTVT(plan.p.VsechnyPrvky), pred);
        EXPECT_EQ(plan.p.UndoZaznamy.Count(), kroku);

        // A wrong number, then Cancel: nothing written either.
        {
            tZaznamDialogu zpravy;
            VlastnostiPTVT(
                plan.p, okno,
                [](tPTVTForm &f) {
                    NapisPTVT(f.eNadpis, QStringLiteral("Nikdy"));
                    NapisPTVT(f.eVelikostPisma, QStringLiteral("2*(3"));
                    Uzivatel::Klikni(f.OK);
                    EXPECT_TRUE(f.isVisible());
                    Uzivatel::Klikni(f.Storno);
                },
                videno);
            EXPECT_TRUE(videno);
            EXPECT_EQ(zpravy.zaznamy.size(), 1u);
            EXPECT_EQ(ProudPrvkuPTVT(plan.p.VsechnyPrvky), pred);
            EXPECT_EQ(plan.p.UndoZaznamy.Count(), kroku);
        }

        // OK: the other line, 1:100 across, x 2 up, a new title, no stationing row.
        plan.p.SetZmeneno(false);
        VlastnostiPTVT(
            plan.p, okno,
            [](tPTVTForm &f) {
                f.ePrurezTerenem->setCurrentIndex(1);
                NapisPTVT(f.eMeritkoDelka, QStringLiteral("100"));
                Uzivatel::Klikni(f.findChild<QPushButton *>(QStringLiteral("aPrevyseni2")));
                NapisPTVT(f.eNadpis, QStringLiteral("Řez *"));
                Uzivatel::Klikni(f.eZobrazitStaniceni);
                Uzivatel::Klikni(f.OK);
            },
            videno);
        EXPECT_TRUE(videno);
        EXPECT_NE(ProudPrvkuPTVT(plan.p.VsechnyPrvky), pred);
        EXPECT_EQ(plan.p.UndoZaznamy.Count(), kroku + 1);
        EXPECT_TRUE(plan.p.Zmeneno());
        const tKresbaPTVT kresbaPo = NakresliPTVT(o);
        EXPECT_NEAR(kresbaPo.sirkaProfilu, 500, 1e-6);
        EXPECT_NEAR(kresbaPo.vyskaProfilu, 40, 1e-6);  // 2 m at 1:50 again
        EXPECT_TRUE(kresbaPo.texty.contains(QStringLiteral("Řez B-B'")));
        EXPECT_FALSE(kresbaPo.texty.contains(QStringLiteral("Staničení [m]")));

        // Undo gives back the bytes and the drawing.
        plan.p.Undo(&okno);
        EXPECT_EQ(ProudPrvkuPTVT(plan.p.VsechnyPrvky), pred);
        auto *zpet = dynamic_cast<tPrurezTerenemVTisku *>(plan.p.VsechnyPrvky.NajdiPrvek(o.IdPrvku()));
        ASSERT_TRUE(zpet);
        const tKresbaPTVT kresbaZpet = NakresliPTVT(*zpet);
        EXPECT_NEAR(kresbaZpet.sirkaProfilu, 250, 1e-6);
        EXPECT_EQ(kresbaZpet.texty, kresbaPred.texty);
        plan.p.Vyber.Clear();
        plan.p.OdeberOkno(&okno);
    }
    DialogyProjektu::Nastav(predchozi);
}

TEST(PrurezTerenemVTiskuForm, RegistraceVTovarne) {
    const tRegistrovano<tKrokRegistrace::FormularePrvku> registrace;
    std::unique_ptr<QDialog> d(VytvorFormularPrvku(kpPrurezTerenemVTisku));
    EXPECT_NE(dynamic_cast<tPTVTForm *>(d.get()), nullptr);
}

// A section line without a label is no blank row in the list the user opens: it says that it
// has no label and where it runs, so that it can be told from the others and chosen; chosen
// with the keys, it is the line the item then shows.
TEST(PrurezTerenemVTiskuForm, CaraBezOznaceniVSeznamuRikaKudyVede) {
    tPlanPTVT plan(1);
    tPrurezTerenem *bez = plan.Cara(QString(), 3);
    bez->X = 10;
    bez->Y = 20;
    tPrurezTerenem *mezery = plan.Cara(QStringLiteral("  "), 7);
    tDialogPTVT d(plan, false);
    QComboBox *c = d.f.ePrurezTerenem;
    // The list as it drops down under a click.
    QTest::mouseClick(c, Qt::LeftButton);
    ASSERT_TRUE(Cekani::Dockej([c] { return c->view() && c->view()->isVisible(); }));
    QStringList radky;
    for (int i = 0; i < c->count(); ++i) radky << c->view()->model()->index(i, 0).data().toString();
    c->hidePopup();
    ASSERT_EQ(radky.size(), 4) << radky.join(u" | ").toStdString();
    EXPECT_EQ(radky[0], QStringLiteral("A"));
    EXPECT_EQ(radky[1], QStringLiteral("B"));
    for (int i : {2, 3}) EXPECT_TRUE(radky[i].startsWith(QStringLiteral("bez označení, ["))) << radky[i].toStdString();
    // Where each runs in the plan, start and end: the two differ.
    EXPECT_EQ(radky[2], QStringLiteral("bez označení, [10; 23] – [60; 23]"));
    EXPECT_NE(radky[2], radky[3]);
    d.VyberCaru(2);
    QTest::mouseClick(d.f.OK, Qt::LeftButton);
    EXPECT_EQ(plan.polozky[0]->CisloPrurezuTerenem, bez->IdPrvku());
    (void)mezery;
}
