// The program's own dialogs behind the project's commands, run as the user runs them in the
// sample garden: the menu item with a fitting selection. Each dialog must show what the
// command hands it from the project (the selection's layer, position, centre, the last search),
// Storno must leave the saved project as it was, and a value changed the way the user changes
// it (typed character by character, clicked) and confirmed with OK must arrive in the project.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>

#include "ZahradaVHlavnimOkne.h"
#include "common/Cekani.h"
#include "common/UlozenyProjekt.h"
#include "core/ui/VzorForm.h"
#include "dialogs/annotations/ui/NastaveniCary.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfList.h"
#include "exchange/dxf/ui/PodkladDxfForm.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "plantdb/ui/CislovaniRostlinForm.h"
#include "plantdb/ui/frCislovani.h"
#include "planview/ui/MnohoUhelnikForm.h"
#include "planview/ui/PosunPrvkuForm.h"
#include "planview/ui/VrstvyForm.h"
#include "planview/ui/VyberEditovanehoForm.h"
#include "planview/ui/VyberKategoriiForm.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniPrizpusobitForm.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "printing/ui/ZarovnaniPrvkuForm.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/PrvekPudorysu.h"
#include "project/Rastr.h"
#include "project/Vrstvy.h"
#include "project/RozhraniPrvku.h"
#include "shell/ui/KategorieFrm.h"
#include "shell/ui/MizejiciHlaseni.h"
#include "shell/ui/nastaveni/MaleDialogyProjektu.h"
#include "shell/ui/nastaveni/NastaveniForm.h"
#include "shell/ui/nastaveni/RastrForm.h"
#include "shell/ui/nastaveni/ZavlahyOznaceni.h"
#include "terrain3d/ui/PrurezTerenemForm.h"
#include "terrain3d/ui/TerenForm.h"
#include <QTableWidget>

// File-local helpers in a namespace of their own: the unity build merges this file with others.
namespace DialogyPrikazu_ {

// A field the user clicks into, empties with Ctrl+A and types into key by key (a text of several
// lines: Enter between them).
void Prepis(QWidget *e, const QString &text) {
    ASSERT_TRUE(e);
    auto *plocha = qobject_cast<QAbstractScrollArea *>(e);
    QTest::mouseClick(plocha ? plocha->viewport() : e, Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    // Letters beyond ASCII come as the keyboard sends them: a key event carrying the text.
    for (QChar c : text) {
        if (c == u'\n') QTest::keyClick(e, Qt::Key_Return);
        else if (c.unicode() < 128) QTest::keyClick(e, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Where two saves of the garden's project part, for the message of a failed comparison: each
// field that differs by its record and place, with both values.
std::string Rozdil(tZahradaVHlavnimOkne &z, const QByteArray &a, const QByteArray &b) {
    if (a == b) return "the same";
    return UlozenyProjekt::Rozdil(*z.Projekt, a, b).toStdString();
}

void Storno(QDialog &d) {
    if (QPushButton *s = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("Storno"))) QTest::mouseClick(s, Qt::LeftButton);
    if (d.isVisible()) d.reject();
}

// The modal dialog become the active window with its focus inside, as the user sees it before
// typing: the answer comes as soon as the dialog shows, the activation follows.
bool Pripraven(QDialog &d) {
    return Cekani::Dockej([&d] {
        QWidget *w = QApplication::focusWidget();
        return d.isActiveWindow() && w && d.isAncestorOf(w);
    });
}

// A check box clicked where its box is drawn: a wide one takes no click at its middle, past its text.
void KlikniNaPolicko(QCheckBox *c) {
    QStyleOptionButton o;
    o.initFrom(c);
    o.text = c->text();
    const QRect r = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, c);
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, r.center());
}

// The page of the tab widget that holds the control, brought up by a click on its tab.
void UkazStranku(QTabWidget *stranky, QWidget *ovladac) {
    for (int i = 0; i < stranky->count(); ++i)
        if (stranky->widget(i)->isAncestorOf(ovladac) && stranky->currentIndex() != i)
            QTest::mouseClick(stranky->tabBar(), Qt::LeftButton, Qt::NoModifier, stranky->tabBar()->tabRect(i).center());
    Cekani::Obehni();
}

void KlikniNaRadek(QAbstractItemView *v, const QModelIndex &i) {
    v->scrollTo(i);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(i).center());
}

// The file's name typed into the desktop's file dialog (which opens in its folder), and Enter.
void VyberSoubor(QDialog &d, const QString &soubor) {
    auto *jmeno = d.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(jmeno) << "no file name field";
    Prepis(jmeno, soubor);
    // Enter closes the completion list the typing opened and opens the file.
    QTest::keyClick(jmeno, Qt::Key_Return);
    if (!d.isVisible()) return;
    auto *tlacitka = d.findChild<QDialogButtonBox *>();
    ASSERT_TRUE(tlacitka);
    QPushButton *otevrit = tlacitka->button(QDialogButtonBox::Open);
    ASSERT_TRUE(otevrit && otevrit->isEnabled());
    QTest::mouseClick(otevrit, Qt::LeftButton);
}

// A number as the field shows it, in the program's language or plain.
double Cislo(const QLineEdit *e) {
    if (!e) return std::nan("");
    bool ok = false;
    const double v = QLocale().toDouble(e->text(), &ok);
    return ok ? v : e->text().toDouble();
}

struct tRozmer {
    double x1, y1, x2, y2;
    double Sirka() const { return x2 - x1; }
    double Vyska() const { return y2 - y1; }
};
tRozmer Rozmer(tObjektHT *e) {
    e->PripravObalku();
    return {e->Obalka.x1, e->Obalka.y1, e->Obalka.x2, e->Obalka.y2};
}

bool Blizko(double a, double b, double tolerance = 1e-4) { return std::abs(a - b) <= tolerance * std::max(1.0, std::abs(b)); }

// The first element of the list the user can select there that fits.
tObjektHT *Prvni(tProjekt *p, IFormularOkna *okno, const std::function<bool(tObjektHT *)> &hodi) {
    tPrvky *prvky = okno->Okno().Prvky;
    for (int i = 0; prvky && i < prvky->Count(); ++i)
        if (tObjektHT *e = prvky->GetItem(i); e && e->JeViditelny(p, okno->ViditelnostVrstev()) && !e->JeZamceny(p) && hodi(e))
            return e;
    return nullptr;
}

// A line or area element whose outline the regular-shape command replaces, of a kind with a
// property dialog.
bool MaTvarovatelnyObrys(tObjektHT *e) {
    auto *l = dynamic_cast<tLomenice *>(e);
    if (!l) return false;
    const tDruhPrvku *druh = KodyPrvku::NajdiDruh(int16_t(e->WhoAmI(nullptr, nullptr)));
    if (!druh || !druh->Formular) return false;
    for (int16_t c = 0; c < l->DejPocetCar(); ++c)
        if ((l->DejTypCary(c) & tcObrys) && (l->DejTypCary(c) & tcOtacetSmer)) return true;
    return false;
}

// A row's answer to the dialog its command opens: the dialog must be the form the command
// opens, else the row fails; then what the user checks or changes in it, and Storno (Ukazuje)
// or OK (ZmenAOk).
template <class TForm, class Fn> std::function<void(QDialog &)> Ukazuje(Fn telo) {
    return [telo](QDialog &d) {
        auto *f = dynamic_cast<TForm *>(&d);
        ASSERT_TRUE(f) << "another dialog opened: " << d.metaObject()->className();
        telo(f);
        Storno(d);
    };
}
template <class TForm, class Fn> std::function<void(QDialog &)> ZmenAOk(Fn telo) {
    return [telo](QDialog &d) {
        auto *f = dynamic_cast<TForm *>(&d);
        ASSERT_TRUE(f) << "another dialog opened: " << d.metaObject()->className();
        telo(f);
        tZahradaVHlavnimOkne::KlikniOk(d);
    };
}

// The answer of a command that leads through a chooser (a file, a drawing of the list) to the
// drawing's own dialog: the chooser answered by vyber; the drawing's dialog, which must name
// the file chosen, changed by zmena and confirmed with OK.
std::function<void(QDialog &)> PresVyberKPodkladu(const QString &soubor, std::function<void(QDialog &)> vyber,
                                                  std::function<void(TPodkladDxfForm *)> zmena) {
    return [=](QDialog &d) {
        if (auto *f = dynamic_cast<TPodkladDxfForm *>(&d)) {
            EXPECT_TRUE(f->lSoubor->text().contains(soubor)) << f->lSoubor->text().toStdString();
            zmena(f);
            tZahradaVHlavnimOkne::KlikniOk(d);
            return;
        }
        vyber(d);
    };
}

// One row per dialog a command asks the program's dialog service for (and the layout window's
// own fit dialog), all in one program start: the command run from its menu item in the
// garden's plan (the alignment and the fit in a layout) with the selection it needs; the
// dialog answered once with Storno or Escape (the saved project must not change) and once
// with a value changed and OK (the project must have it). After the rows: the alignment
// repeated over what it has aligned, and the settings dialogs confirmed untouched.
// Not reached here, and why: the 3D view settings ("Pohled v perspektivě", "Pohled v
// axonometrii", F8) open from a 3D window only, which the offscreen platform cannot show (the
// OpenGL tests drive them through this service); the settings kinds "PrizpusobRT", "Teren",
// "Pohledy", "Stiny" and "SpravceTerenu" no command asks the service for (their windows open
// their own dialogs): the service answers them with a message and a warning naming the kind,
// which its own test checks and the command sweeps fail on. Checked elsewhere through the
// same command: the flowering hatching (the plan window's test: its sample shows the colour
// the selection shares). The window of the project's notes opens as the project opens, so its
// row is the end of the run: the notes typed in the settings, saved, and the file opened again.
TEST(DialogyPrikazu, EachDialogShowsTheProjectsValuesAndHandsBackWhatTheUserChanged) {
    QElapsedTimer cas;
    cas.start();
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    tProjekt *p = z.Projekt;
    IFormularOkna *plan = z.Okna.front().okno;
    IFormularOkna *rozvrzeni = nullptr;
    for (const auto &o : z.Okna)
        if (!rozvrzeni && o.okno->Okno().Info.fTypOkna == toRozvrzeniTisku) rozvrzeni = o.okno;

    tObjektHT *rostlina = Prvni(p, plan, [p](tObjektHT *e) { return e->WhoAmI(nullptr, p) == kpRostlina; });
    tObjektHT *obrys = Prvni(p, plan, MaTvarovatelnyObrys);
    ASSERT_TRUE(rostlina) << "the garden has no plant to select";
    // A plant graded above the first grade, where the grades' dialog would stand anyway.
    const auto znamka = [p](tObjektHT *e) {
        tWhoAmi kdo;
        e->WhoAmI(&kdo, p);
        return int(kdo.SadHodn);
    };
    tObjektHT *hodnocena = Prvni(p, plan, [&](tObjektHT *e) { return e->WhoAmI(nullptr, p) == kpRostlina && znamka(e) > 0 && znamka(e) <= 9; });
    if (!hodnocena) hodnocena = rostlina;
    ASSERT_TRUE(obrys) << "the garden has no line or area element with a regular outline to give";
    const uint16_t kodObrysu = obrys->WhoAmI(nullptr, p);
    ASSERT_NE(kodObrysu, uint16_t(kpRostlina));
    const QString popisek = QStringLiteral("Kontrola 7ř");
    // Two drawings to attach, beside the project as underlays usually lie.
    const QString slozka = QFileInfo(z.Soubor).absolutePath();
    const QString okoli = slozka + QStringLiteral("/Pripojeny.dxf");
    ASSERT_TRUE(QFile::copy(QStringLiteral(HORTANA_BINARY_DIR "/sample-data/Podklady/Okoli.dxf"), okoli));
    auto *podklady = dynamic_cast<tDxfList *>(p->PripojeneDXF.get());
    ASSERT_TRUE(podklady);
    int podkladuPred = 0;
    std::vector<double> rotacePred;
    const auto zobrazeni = [&](int i) { return podklady->GetItem(i)->pZobrazeni.get(); };

    struct tRadek {
        const char *clen;  // the member of the dialog service (or the settings kind)
        const char *akce;  // the command's action
        IFormularOkna *okno;
        std::vector<tObjektHT *> vyber;
        // What the dialog must show as the command opens it; then Storno.
        std::function<void(QDialog &)> ukazuje;
        // The value changed as the user changes it, and OK.
        std::function<void(QDialog &)> zmen;
        // What the project must have afterwards (checked with gtest's own expectations).
        std::function<void()> ma;
        std::function<void()> pred = {};  // taken before the change
        int dialogu = 1;                   // the dialogs OK leads through
        std::function<void()> priprava = {};  // done before the row, as the user does it
        // A change of the whole project's values: after OK the project is marked changed and
        // closing it asks to save; Undo gives the saved bytes of before back, Redo those of after.
        bool zpet = false;
    };

    // The values the rows remember before their change.
    tRozmer obrysPred{};
    double xPred = 0, yPred = 0;
    int16_t jinaVrstva = -1;
    int textuPred = 0;
    double rastrNovy = 0;
    const auto bajty = [](auto &o) {
        TMemoryStream m;
        o.Put(m);
        return m.Data();
    };
    QByteArray kategoriePred, infoPred;
    tStavUndo undoPred(*p);
    const QString poznamky = QStringLiteral("Zalít po výsadbě\nKontrola 7ř");
    // Whether the project shows plant numbers, from the numbering record it keeps.
    const auto cislaPovolena = [p] {
        if (const tCislovaniRostlin *c = ZaznamyRostlinProjektu::Cislovani(p)) return c->PovolitZobrazeni;
        return p->DejCislovani() && p->DejCislovani()->Nastaveni().PovolitZobrazeni;
    };
    const auto textu = [p] {
        int n = 0;
        for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
            if (p->VsechnyPrvky.GetItem(i)->WhoAmI(nullptr, p) == kpVolnyText) ++n;
        return n;
    };
    const auto vybrane = [p] {
        std::vector<tObjektHT *> v;
        for (int i = 0; i < p->Vyber.Count(); ++i) v.push_back(p->Vyber.GetItem(i));
        return v;
    };

    const tRadek radky[] = {
        // "Prvek → Vrstva..." (Ctrl+W): the chooser stands on the element's layer; another
        // layer clicked and OK moves the element there.
        {"VyberVrstvy", "aVrstva", plan, {rostlina},
         [&](QDialog &d) {
             auto *f = dynamic_cast<TVrstvyForm *>(&d);
             ASSERT_TRUE(f) << "no layer chooser";
             const tRazeniVrstvaObj *r = f->Polozka(f->AktualniRadek());
             ASSERT_TRUE(r) << "no row is current";
             EXPECT_EQ(r->PuvodniCisloVrstvy, rostlina->Vrstva) << "the chooser does not stand on the element's layer";
             Storno(d);
         },
         ZmenAOk<TVrstvyForm>([&](TVrstvyForm *f) {
             for (int i = 0; i < f->fModel->rowCount(); ++i)
                 if (const tRazeniVrstvaObj *r = f->Polozka(i);
                     r && r->Vrstva && r->PuvodniCisloVrstvy != rostlina->Vrstva && r->Vrstva->Vis && !r->Vrstva->Zamcena) {
                     jinaVrstva = int16_t(r->PuvodniCisloVrstvy);
                     KlikniNaRadek(f->Grid, f->fModel->index(i, 0));
                     break;
                 }
             ASSERT_GE(jinaVrstva, 0) << "the garden has no other visible, unlocked layer among " << f->fModel->rowCount();
         }),
         [&] { EXPECT_EQ(rostlina->Vrstva, jinaVrstva) << "the layer chosen did not reach the element"; },
         {}, 1,
         [&] {
             // The garden keeps everything in one layer: a second one to move to.
             if (p->Vrstvy.Count() > 1) return;
             auto v = std::make_unique<tVrstvaObj>();
             v->Nazev = QStringLiteral("Stromy");
             p->Vrstvy.Add(std::move(v));
         }},

        // "Projekt → Vrstvy..." (Ctrl+Shift+W): the working layer is the current row; another
        // layer clicked, "Nastavit jako pracovní" and "Zavřít" leave it the working layer.
        {"Nastaveni: Vrstvy", "aVrstvy", plan, {},
         Ukazuje<TVrstvyForm>([&](TVrstvyForm *f) {
             const tRazeniVrstvaObj *r = f->Polozka(f->AktualniRadek());
             ASSERT_TRUE(r) << "no row is current";
             EXPECT_EQ(r->PuvodniCisloVrstvy, p->PracovniVrstva) << "the dialog does not stand on the working layer";
         }),
         [&](QDialog &d) {
             auto *f = dynamic_cast<TVrstvyForm *>(&d);
             ASSERT_TRUE(f);
             jinaVrstva = -1;
             for (int i = 0; i < f->fModel->rowCount() && jinaVrstva < 0; ++i)
                 if (const tRazeniVrstvaObj *r = f->Polozka(i); r && r->Vrstva && r->PuvodniCisloVrstvy != p->PracovniVrstva && r->Vrstva->Vis) {
                     jinaVrstva = int16_t(r->PuvodniCisloVrstvy);
                     KlikniNaRadek(f->Grid, f->fModel->index(i, 0));
                 }
             ASSERT_GE(jinaVrstva, 0) << "no other visible layer";
             QToolButton *pracovni = nullptr;
             for (QToolButton *b : d.findChildren<QToolButton *>())
                 if (b->defaultAction() == f->aNastavitPracovni && b->isVisible()) pracovni = b;
             ASSERT_TRUE(pracovni && pracovni->isEnabled()) << "no button to make it the working layer";
             QTest::mouseClick(pracovni, Qt::LeftButton);
             QTest::mouseClick(f->btnZavrit, Qt::LeftButton);
         },
         [&] { EXPECT_EQ(p->PracovniVrstva, jinaVrstva) << "the working layer set in the dialog is not the project's"; }},

        // "Prvek → Změna velikosti prvku": 100 % proposed; 250 typed makes it 2.5 times as large.
        {"ZmenaVelikostiProcent", "aPrvekZmenaVelikosti", plan, {obrys},
         Ukazuje<TZmenaVelikostiForm>([&](TZmenaVelikostiForm *f) {
             EXPECT_EQ(f->eHodnotaCislo->text(), QStringLiteral("100"));
         }),
         ZmenAOk<TZmenaVelikostiForm>([&](TZmenaVelikostiForm *f) {
             Prepis(f->eHodnotaCislo, QStringLiteral("250"));
         }),
         [&] {
             const tRozmer po = Rozmer(obrys);
             EXPECT_TRUE(Blizko(po.Sirka(), 2.5 * obrysPred.Sirka(), 1e-3)) << po.Sirka() << " wide, was " << obrysPred.Sirka();
         },
         [&] { obrysPred = Rozmer(obrys); }},

        // "Prvek → Posun prvků...": the offset bringing the selection's box to the origin,
        // shown to the millimetre; a typed offset moves it.
        {"PosunPrvku", "aPosunPrvku", plan, {obrys},
         Ukazuje<TPosunPrvkuForm>([&](TPosunPrvkuForm *f) {
             ASSERT_TRUE(f->aPosunAutomaticky->isEnabled()) << "no selection reached the dialog";
             QTest::mouseClick(f->aPosunAutomaticky, Qt::LeftButton);
             const tRozmer o = Rozmer(obrys);
             EXPECT_TRUE(Blizko(Cislo(f->ePosunX), -(o.x1 + o.x2) / 2, 5e-4)) << f->ePosunX->text().toStdString() << " for a box " << o.x1 << " to " << o.x2;
             EXPECT_TRUE(Blizko(Cislo(f->ePosunY), -(o.y1 + o.y2) / 2, 5e-4)) << f->ePosunY->text().toStdString() << " for a box " << o.y1 << " to " << o.y2;
         }),
         ZmenAOk<TPosunPrvkuForm>([&](TPosunPrvkuForm *f) {
             Prepis(f->ePosunX, QStringLiteral("2.5"));
             Prepis(f->ePosunY, QStringLiteral("-1.25"));
         }),
         [&] {
             EXPECT_TRUE(Blizko(obrys->GetX(), xPred + 2.5, 1e-6)) << obrys->GetX() << " from " << xPred;
             EXPECT_TRUE(Blizko(obrys->GetY(), yPred - 1.25, 1e-6)) << obrys->GetY() << " from " << yPred;
         },
         [&] { xPred = obrys->GetX(), yPred = obrys->GetY(); }},

        // "Prvek → Otočení prvků...": the centre of the selection's box is proposed; a quarter
        // turn about it swaps the box's width and height.
        {"OtoceniPrvku", "aOtoceniPrvku", plan, {obrys},
         Ukazuje<TOtoceniPrvkuForm>([&](TOtoceniPrvkuForm *f) {
             const tRozmer o = Rozmer(obrys);
             EXPECT_TRUE(Blizko(Cislo(f->eStredX), (o.x1 + o.x2) / 2, 5e-4)) << f->eStredX->text().toStdString();
             EXPECT_TRUE(Blizko(Cislo(f->eStredY), (o.y1 + o.y2) / 2, 5e-4)) << f->eStredY->text().toStdString();
         }),
         ZmenAOk<TOtoceniPrvkuForm>([&](TOtoceniPrvkuForm *f) {
             Prepis(f->eUhel, QStringLiteral("90"));
         }),
         [&] {
             const tRozmer po = Rozmer(obrys);
             EXPECT_TRUE(Blizko(po.Sirka(), obrysPred.Vyska(), 1e-3)) << po.Sirka() << " wide, was " << obrysPred.Vyska() << " high";
             EXPECT_TRUE(Blizko((po.x1 + po.x2) / 2, (obrysPred.x1 + obrysPred.x2) / 2, 1e-4)) << "not turned about the proposed centre";
         },
         [&] { obrysPred = Rozmer(obrys); }},

        // "Prvek → Změna velikosti prvků...": coefficient 1 proposed; 0.5 typed halves it.
        {"ZmenaVelikostiPrvku", "aZmenaVelikostiPrvku", plan, {obrys},
         Ukazuje<TZmenaVelikostiPrvkuForm>([&](TZmenaVelikostiPrvkuForm *f) {
             EXPECT_EQ(f->eKoeficient->text(), QStringLiteral("1"));
         }),
         ZmenAOk<TZmenaVelikostiPrvkuForm>([&](TZmenaVelikostiPrvkuForm *f) {
             Prepis(f->eKoeficient, QStringLiteral("0.5"));
         }),
         [&] {
             const tRozmer po = Rozmer(obrys);
             EXPECT_TRUE(Blizko(po.Sirka(), obrysPred.Sirka() / 2, 1e-3)) << po.Sirka() << " wide, was " << obrysPred.Sirka();
         },
         [&] { obrysPred = Rozmer(obrys); }},

        // "Pravidelný tvar prvku": a pentagon typed replaces the outline with five vertices.
        {"MnohoUhelnik", "aPravidelnyTvar", plan, {obrys},
         [&](QDialog &d) {
             ASSERT_TRUE(dynamic_cast<TMnohoUhelnikForm *>(&d));
             Storno(d);
         },
         ZmenAOk<TMnohoUhelnikForm>([&](TMnohoUhelnikForm *f) {
             f->Stranky->setCurrentWidget(f->pgMnohouhelnik);
             Prepis(f->eMnPocetVrcholu, QStringLiteral("5"));
             Prepis(f->eMnPolomer, QStringLiteral("3"));
         }),
         [&] {
             int petiuhelniku = 0;
             for (int16_t c = 0; c < obrys->DejPocetCar(); ++c)
                 if ((obrys->DejTypCary(c) & tcObrys) && (obrys->DejTypCary(c) & tcOtacetSmer) && obrys->DejPocetBodu(c) == 5) ++petiuhelniku;
             EXPECT_EQ(petiuhelniku, 1) << "the outline is not the pentagon typed";
         }},

        // "Prvek → Barva, tloušťka a typ čáry...": the element's own width choice is shown;
        // "podle vrstvy" clicked and OK gives it the layer's width.
        {"NastaveniCary", "aBarvaCara", plan, {obrys},
         Ukazuje<TNastaveniCaryForm>([&](TNastaveniCaryForm *f) {
             const uint8_t t = static_cast<tPrvekPudorysu *>(obrys)->CaraBgra.Tloustka;
             QRadioButton *ma = t == kTloustkaDleVrstvy ? f->eTloustkaDleVrstvy
                                : t == kTloustkaDlePrvku ? f->eTloustkaDleKategorie
                                                         : f->eTloustkaVlastni;
             EXPECT_TRUE(ma->isChecked()) << "the element's width " << int(t) << " is not the one shown";
         }),
         ZmenAOk<TNastaveniCaryForm>([&](TNastaveniCaryForm *f) {
             QRadioButton *jina = f->eTloustkaDleVrstvy->isChecked() ? f->eTloustkaDleKategorie : f->eTloustkaDleVrstvy;
             xPred = jina == f->eTloustkaDleVrstvy ? kTloustkaDleVrstvy : kTloustkaDlePrvku;
             QTest::mouseClick(jina, Qt::LeftButton);
         }),
         [&] { EXPECT_EQ(int(static_cast<tPrvekPudorysu *>(obrys)->CaraBgra.Tloustka), int(xPred)) << "the width chosen was lost"; }},

        // "Dopsat text k označeným prvkům...": the text typed labels the selected plant.
        {"TextKPrvkum", "aTextKPrvkum", plan, {rostlina},
         Ukazuje<TTextKPrvkumForm>([&](TTextKPrvkumForm *f) {
             EXPECT_EQ(f->eVelikostPisma->text(), QStringLiteral("1"));
         }),
         ZmenAOk<TTextKPrvkumForm>([&](TTextKPrvkumForm *f) {
             Prepis(f->eText, popisek);
         }),
         [&] {
             EXPECT_EQ(textu(), textuPred + 1) << "no label was made";
             tNajitTextData hledat;
             hledat.HledanyText = popisek;
             hledat.PripravNaHledani();
             const std::vector<tObjektHT *> v = vybrane();
             ASSERT_EQ(v.size(), 1u);
             EXPECT_TRUE(v[0]->VyhovujeHledani(hledat)) << "the new label does not hold the text typed";
         },
         [&] { textuPred = textu(); }},

        // "Úpravy → Najít text..." (Ctrl+F): the text typed finds the label just made; the
        // next search proposes it again.
        {"NajitText", "aNajitText", plan, {},
         Ukazuje<TNajitTextForm>([&](TNajitTextForm *f) {
             EXPECT_EQ(f->eNajit->text(), p->HledatText.HledanyText) << "the last search is not proposed";
         }),
         [&](QDialog &d) {
             auto *f = dynamic_cast<TNajitTextForm *>(&d);
             ASSERT_TRUE(f);
             Prepis(f->eNajit, popisek);
             QTest::mouseClick(f->aNajitDalsi, Qt::LeftButton);
         },
         [&] {
             const std::vector<tObjektHT *> v = vybrane();
             ASSERT_EQ(v.size(), 1u) << "the label was not found";
             EXPECT_EQ(v[0]->WhoAmI(nullptr, p), uint16_t(kpVolnyText));
             EXPECT_EQ(p->HledatText.HledanyText, popisek);
             int hledano = 0;
             z.Spust(QStringLiteral("aNajitText"), [&](QDialog &d) {
                 ++hledano;
                 if (auto *f = dynamic_cast<TNajitTextForm *>(&d)) EXPECT_EQ(f->eNajit->text(), popisek) << "the last search is not proposed";
                 Storno(d);
             });
             EXPECT_EQ(hledano, 1);
         }},

        // "Úpravy → Vybrat prvky podle kategorie..." (Ctrl+Shift+K): the kind of the plant
        // selected is preselected; the outline's kind clicked alone adds its elements.
        {"VyberKategorii", "aVybratPodleKategorie", plan, {rostlina},
         Ukazuje<TVyberKategoriiPrvkuForm>([&](TVyberKategoriiPrvkuForm *f) {
             QStringList vybrane;
             for (QListWidgetItem *i : f->eSeznam->selectedItems()) vybrane << i->text();
             ASSERT_EQ(vybrane.size(), 1) << vybrane.join(u'|').toStdString();
             EXPECT_TRUE(vybrane[0].startsWith(ElementTypeName(kpRostlina))) << vybrane[0].toStdString();
         }),
         ZmenAOk<TVyberKategoriiPrvkuForm>([&](TVyberKategoriiPrvkuForm *f) {
             QListWidgetItem *radek = nullptr;
             for (int i = 0; i < f->eSeznam->count(); ++i)
                 if (f->eSeznam->item(i)->data(Qt::UserRole).toInt() == kodObrysu) radek = f->eSeznam->item(i);
             ASSERT_TRUE(radek) << "the outline's kind is not listed";
             KlikniNaRadek(f->eSeznam, f->eSeznam->indexFromItem(radek));
         }),
         [&] {
             const std::vector<tObjektHT *> v = vybrane();
             EXPECT_FALSE(v.empty());
             bool obrysVybran = false;
             // Added to the selection: the plant selected before stays.
             for (tObjektHT *e : v) {
                 EXPECT_TRUE(e == rostlina || e->WhoAmI(nullptr, p) == kodObrysu) << "an element of another kind was selected";
                 obrysVybran = obrysVybran || e == obrys;
             }
             EXPECT_TRUE(obrysVybran);
         }},

        // "Prvek → Vlastnosti prvku..." on two kinds: the kind chooser lists both; the
        // outline's kind chosen opens its property dialog.
        {"VyberEditovaneho, VlastnostiPrvku", "aUpravitVlastnosti", plan, {rostlina, obrys},
         Ukazuje<TVyberEditovanehoForm>([&](TVyberEditovanehoForm *f) {
             ASSERT_EQ(f->Seznam->count(), 2);
         }),
         [&](QDialog &d) {
             // The property dialog opens once the chooser has closed.
             if (auto *vf = dynamic_cast<TVecForm *>(&d)) {
                 textuPred = vf->v && vf->v->Count() == 1 && vf->v->GetItem(0) == obrys ? 1 : -1;
                 Storno(d);
                 return;
             }
             auto *f = dynamic_cast<TVyberEditovanehoForm *>(&d);
             ASSERT_TRUE(f);
             textuPred = 0;
             for (int i = 0; i < f->Seznam->count(); ++i)
                 if (f->Seznam->item(i)->text().startsWith(ElementTypeName(int16_t(kodObrysu))))
                     KlikniNaRadek(f->Seznam, f->Seznam->model()->index(i, 0));
             tZahradaVHlavnimOkne::KlikniOk(d);
         },
         [&] { EXPECT_EQ(textuPred, 1) << "the chosen kind's property dialog did not open over the outline alone"; },
         {}, 2},

        // "Projekt → Barvy, tloušťky a typy čar..." (Ctrl+U): the outline's own category is
        // the current row; "černobílé" clicked and OK are the project's styles.
        {"Nastaveni: Kategorie", "aBarvyCary", plan, {obrys},
         Ukazuje<TKategorieForm>([&](TKategorieForm *f) {
             tWhoAmi kdo;
             obrys->WhoAmI(&kdo, p);
             EXPECT_EQ(f->AktualniKategorie(), kdo.KKat) << "the outline's category is not the current row";
         }),
         ZmenAOk<TKategorieForm>([&](TKategorieForm *f) {
             z.Zpravy.odpovedi.push_back(1);  // "Opravdu chcete změnit barvy ...?" Ano
             QTest::mouseClick(f->aCernobile, Qt::LeftButton);
             EXPECT_TRUE(z.Zpravy.Texty().contains(QStringLiteral("Opravdu chcete změnit barvy u všech kategorií na černou?")))
                 << "no question before all colours turn black: " << z.Zpravy.Texty().join(u'|').toStdString();
             z.Zpravy.zaznamy.clear();
         }),
         [&] {
             EXPECT_NE(bajty(p->CaryObj), kategoriePred) << "the styles made black and white did not reach the project";
         },
         [&] { kategoriePred = bajty(p->CaryObj); },
         1, {}, true},

        // "Projekt → Sadovnické hodnoty...": the selected plant's grade is the current row;
        // "Zobrazit" clicked and OK is the project's.
        {"Nastaveni: SadHodnoty", "aSadovnickeHodnoty", plan, {hodnocena},
         Ukazuje<TSadHodnotyForm>([&](TSadHodnotyForm *f) {
             EXPECT_EQ(f->Grid->currentRow(), znamka(hodnocena)) << "the plant's grade is not the current row";
         }),
         ZmenAOk<TSadHodnotyForm>([&](TSadHodnotyForm *f) {
             xPred = f->eZobrazit->isChecked() ? 0 : 1;
             KlikniNaPolicko(f->eZobrazit);
         }),
         [&] { EXPECT_EQ(p->SadHodnotyObj.Zobrazit, xPred == 1) << "the switch clicked did not reach the project"; },
         {}, 1, {}, true},

        // "Projekt → Rastr..." (Ctrl+R): the grid's step is shown; a new one typed is the
        // project's.
        {"Nastaveni: Rastr", "aRastr", plan, {},
         Ukazuje<TRastrForm>([&](TRastrForm *f) {
             EXPECT_TRUE(Blizko(Cislo(f->Krok), p->Rastr.Velikost)) << f->Krok->text().toStdString() << " for " << p->Rastr.Velikost;
         }),
         ZmenAOk<TRastrForm>([&](TRastrForm *f) {
             rastrNovy = p->Rastr.Velikost > 0 ? p->Rastr.Velikost * 2 + 0.5 : 2.5;
             Prepis(f->Krok, QString::number(rastrNovy));
         }),
         [&] { EXPECT_TRUE(Blizko(p->Rastr.Velikost, rastrNovy)) << p->Rastr.Velikost; },
         {}, 1, {}, true},

        // "Projekt → Ochranná pásma...": each network's width is shown; a new width typed
        // for the first is the project's.
        {"Nastaveni: OchrannaPasma", "aOchrannaPasma", plan, {},
         Ukazuje<TOchrannaPasmaForm>([&](TOchrannaPasmaForm *f) {
             for (int n = 0; n < tOchrannaPasma::kPocetTypu - 1; ++n)
                 EXPECT_TRUE(Blizko(Cislo(f->eSit[n]), p->Vykres.OchrannaPasma.DejSirkuPasma(n + 1)))
                     << n << ": " << f->eSit[n]->text().toStdString();
         }),
         ZmenAOk<TOchrannaPasmaForm>([&](TOchrannaPasmaForm *f) {
             rastrNovy = p->Vykres.OchrannaPasma.DejSirkuPasma(1) + 1.5;
             Prepis(f->eSit[0], QLocale().toString(rastrNovy));
         }),
         [&] { EXPECT_TRUE(Blizko(p->Vykres.OchrannaPasma.DejSirkuPasma(1), rastrNovy)) << p->Vykres.OchrannaPasma.DejSirkuPasma(1); },
         {}, 1, {}, true},

        // "Projekt → Označení závlah...": the labels' letter size is shown; a new one typed is
        // the project's.
        {"Nastaveni: OznaceniZavlah", "aZavlahyOznaceni", plan, {},
         Ukazuje<TZavlahyOznaceniForm>([&](TZavlahyOznaceniForm *f) {
             EXPECT_TRUE(Blizko(Cislo(f->eVelikostPisma), p->OznaceniZavlah.VelikostPisma)) << f->eVelikostPisma->text().toStdString();
         }),
         ZmenAOk<TZavlahyOznaceniForm>([&](TZavlahyOznaceniForm *f) {
             rastrNovy = p->OznaceniZavlah.VelikostPisma + 0.25;
             Prepis(f->eVelikostPisma, QLocale().toString(rastrNovy));
         }),
         [&] { EXPECT_TRUE(Blizko(p->OznaceniZavlah.VelikostPisma, rastrNovy)) << p->OznaceniZavlah.VelikostPisma; },
         {}, 1, {}, true},

        // "Projekt → Číslování rostlin..." (Ctrl+I): the project's switch for showing the
        // numbers is shown; clicked (on its page) and OK, it is the project's.
        {"Nastaveni: Cislovani", "aCislovani", plan, {},
         Ukazuje<TCislovaniRostlinForm>([&](TCislovaniRostlinForm *f) {
             EXPECT_EQ(f->ePovolitZobrazeni->isChecked(), cislaPovolena());
         }),
         [&](QDialog &d) {
             auto *f = dynamic_cast<TCislovaniRostlinForm *>(&d);
             ASSERT_TRUE(f);
             UkazStranku(f->pcStranky, f->ePovolitZobrazeni);
             ASSERT_TRUE(f->ePovolitZobrazeni->isVisible());
             ASSERT_TRUE(f->ePovolitZobrazeni->isEnabled()) << "the switch cannot be clicked";
             xPred = f->ePovolitZobrazeni->isChecked() ? 0 : 1;
             KlikniNaPolicko(f->ePovolitZobrazeni);
             EXPECT_EQ(f->ePovolitZobrazeni->isChecked(), xPred == 1) << "the click did not switch it";
             tZahradaVHlavnimOkne::KlikniOk(d);
             EXPECT_EQ(d.result(), int(ModalniVysledek::mrOk)) << "OK did not close the dialog";
         },
         [&] {
             EXPECT_EQ(cislaPovolena(), xPred == 1) << "the switch clicked did not reach the project";
         },
         {}, 1, {}, true},

        // "Projekt → Nastavení..." (Ctrl+E): the plants' age the project is shown at; a new age
        // typed is the project's.
        {"Nastaveni: Nastaveni", "aNastaveniProjektu", plan, {},
         Ukazuje<TNastaveniForm>([&](TNastaveniForm *f) {
             EXPECT_EQ(f->xStari->text(), QString::number(p->Vykres.Stari));
         }),
         ZmenAOk<TNastaveniForm>([&](TNastaveniForm *f) {
             UkazStranku(f->pg, f->xStari);
             ASSERT_TRUE(f->xStari->isVisible());
             xPred = p->Vykres.Stari + 3;
             Prepis(f->xStari, QString::number(int(xPred)));
         }),
         [&] { EXPECT_EQ(p->Vykres.Stari, int(xPred)) << "the age typed did not reach the project"; },
         {}, 1, {}, true},

        // "Projekt → Nastavení...", its page "Poznámky": the project's notes and whether they
        // show at opening; notes of two lines typed there are the project's (and the window
        // that shows them at opening shows them: below, after the save).
        {"Nastaveni: Nastaveni, Poznamky", "aNastaveniProjektu", plan, {},
         Ukazuje<TNastaveniForm>([&](TNastaveniForm *f) {
             UkazStranku(f->pg, f->ePoznamky);
             ASSERT_TRUE(f->ePoznamky->isVisible()) << "the page of the notes did not come up";
             EXPECT_EQ(f->ePoznamky->toPlainText(), p->Vykres.Poznamky);
             EXPECT_EQ(f->ePoznamkyZobrazitPoOtevreni->isChecked(), p->Vykres.PoznamkyZobrazitPoOtevreni);
         }),
         ZmenAOk<TNastaveniForm>([&](TNastaveniForm *f) {
             UkazStranku(f->pg, f->ePoznamky);
             Prepis(f->ePoznamky, poznamky);
             if (!f->ePoznamkyZobrazitPoOtevreni->isChecked()) KlikniNaPolicko(f->ePoznamkyZobrazitPoOtevreni);
         }),
         [&] {
             EXPECT_EQ(p->Vykres.Poznamky, poznamky) << "the notes typed did not reach the project";
             EXPECT_TRUE(p->Vykres.PoznamkyZobrazitPoOtevreni);
         },
         {}, 1, {}, true},

        // "Rozvržení → Zarovnat prvek...": the element aligned to the sheet's left edge at
        // the distance typed.
        {"ZarovnaniPrvkuVRozvrzeni", "aZarovnatPrvek", rozvrzeni, {},
         [&](QDialog &d) {
             ASSERT_TRUE(dynamic_cast<TZarovnaniPrvkuForm *>(&d));
             Storno(d);
         },
         ZmenAOk<TZarovnaniPrvkuForm>([&](TZarovnaniPrvkuForm *f) {
             QTest::mouseClick(f->aSmer[TZarovnaniPrvkuForm::Doleva], Qt::LeftButton);
             Prepis(f->eVodorovne, QStringLiteral("7"));
         }),
         [&] {
             const std::vector<tObjektHT *> v = vybrane();
             ASSERT_EQ(v.size(), 1u);
             auto *ramec = dynamic_cast<IRohyRozvrzeni *>(rozvrzeni->Okno().Info.fRozvrzeniTisku_RT);
             ASSERT_TRUE(ramec);
             double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
             ramec->DejSouradniceRohu(x1, y1, x2, y2);
             EXPECT_TRUE(Blizko(Rozmer(v[0]).x1, std::min(x1, x2) + 7, 1e-6)) << Rozmer(v[0]).x1 << " for a sheet from " << std::min(x1, x2);
         }},

        // "Rozvržení → Přizpůsobit rozměry..." (the layout window's own dialog): the distance
        // has the focus with its proposal selected, so what the user types at once replaces
        // it; Enter moves on through the check boxes to OK and presses OK there: the sheet is
        // fitted with the distance typed.
        {"TRozvrzeniPrizpusobitForm", "aRTPrizpusobitRozmery", rozvrzeni, {},
         [](QDialog &d) {
             auto *f = dynamic_cast<TRozvrzeniPrizpusobitForm *>(&d);
             ASSERT_TRUE(f) << d.metaObject()->className();
             ASSERT_TRUE(Pripraven(d)) << "the dialog did not become active";
             EXPECT_EQ(QApplication::focusWidget(), f->eOkraj) << "the distance has no focus";
             EXPECT_FALSE(f->eOkraj->text().isEmpty());
             EXPECT_EQ(f->eOkraj->selectedText(), f->eOkraj->text()) << "the proposal is not selected";
             // Escape cancels.
             QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_Escape);
             EXPECT_FALSE(d.isVisible()) << "Escape left the dialog open";
             EXPECT_EQ(d.result(), int(ModalniVysledek::mrCancel));
         },
         [&](QDialog &d) {
             ASSERT_TRUE(dynamic_cast<TRozvrzeniPrizpusobitForm *>(&d)) << d.metaObject()->className();
             ASSERT_TRUE(Pripraven(d)) << "the dialog did not become active";
             QWidget *w = QApplication::focusWidget();
             ASSERT_TRUE(w && d.isAncestorOf(w)) << "nothing in the dialog has the focus";
             QTest::keyClicks(w, QStringLiteral("9"));
             int enteru = 0;
             while (d.isVisible() && enteru < 6) {
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                 ++enteru;
             }
             EXPECT_EQ(enteru, 4) << "Enter did not lead through both check boxes to OK";
             EXPECT_EQ(d.result(), int(ModalniVysledek::mrOk));
         },
         [&] {
             auto *rt = dynamic_cast<tRozvrzeniTisku *>(rozvrzeni->Okno().Info.fRozvrzeniTisku_RT);
             ASSERT_TRUE(rt);
             tRozmer r{1e10, 1e10, -1e10, -1e10};
             for (int i = 0; i < rt->Prvky.Count(); ++i)
                 if (dynamic_cast<tPrvekPudorysu *>(rt->Prvky[i])) {
                     const tRozmer o = Rozmer(rt->Prvky[i]);
                     r = {std::min(r.x1, o.x1), std::min(r.y1, o.y1), std::max(r.x2, o.x2), std::max(r.y2, o.y2)};
                 }
             ASSERT_LT(r.x1, r.x2);
             // The sheet is rounded up to whole millimetres: the distance on each side is the
             // one typed, up to half a millimetre more.
             EXPECT_NEAR((rt->Sirka.Double() - r.Sirka()) / 2, 9.25, 0.26) << rt->Sirka.Double() << " for items " << r.Sirka() << " wide";
             EXPECT_NEAR((rt->Vyska.Double() - r.Vyska()) / 2, 9.25, 0.26) << rt->Vyska.Double() << " for items " << r.Vyska() << " high";
         }},

        // "Zobrazení → Připojit podklad DXF...": the file dialog opens in the project's
        // folder; the drawing picked there opens its dialog, whose shift typed is kept.
        {"VyberSouborPodkladuDxf, PodkladDxf (new)", "aPripojitPodkladDxf", plan, {},
         [&](QDialog &d) {
             auto *f = qobject_cast<QFileDialog *>(&d);
             ASSERT_TRUE(f) << "no file dialog";
             EXPECT_EQ(f->directory().absolutePath(), slozka) << "the file dialog does not open beside the project";
             Storno(d);
         },
         PresVyberKPodkladu(
             QStringLiteral("Pripojeny.dxf"),
             [&](QDialog &d) {
                 ASSERT_TRUE(qobject_cast<QFileDialog *>(&d));
                 VyberSoubor(d, QFileInfo(okoli).fileName());
             },
             [](TPodkladDxfForm *f) { Prepis(f->ePosunX, QStringLiteral("12.5")); }),
         [&] {
             ASSERT_EQ(podklady->Count(), podkladuPred + 1) << "the drawing was not attached";
             ASSERT_TRUE(zobrazeni(podkladuPred));
             EXPECT_EQ(zobrazeni(podkladuPred)->PosunX, 12.5) << "the shift typed was lost";
         },
         [&] { podkladuPred = podklady->Count(); }, 2},

        // "Zobrazení → Podklad DXF..." with several drawings attached, two of one file: the list
        // offers them by name; the last chosen opens its own dialog (not the first of its
        // name), and the turn typed there is its alone.
        {"VyberPodkladDxf, PodkladDxf", "aUpravitPodkladDxf", plan, {},
         [&](QDialog &d) {
             auto *f = qobject_cast<QInputDialog *>(&d);
             ASSERT_TRUE(f) << "no list of the drawings";
             QStringList nazvy;
             for (int i = 0; i < podklady->Count(); ++i) nazvy << podklady->NazevPodkladu(i);
             EXPECT_EQ(f->comboBoxItems(), nazvy);
             EXPECT_GE(nazvy.size(), 2);
             Storno(d);
         },
         PresVyberKPodkladu(
             QStringLiteral("Pripojeny.dxf"),
             [](QDialog &d) {
                 ASSERT_TRUE(qobject_cast<QInputDialog *>(&d));
                 auto *seznam = d.findChild<QComboBox *>();
                 ASSERT_TRUE(seznam);
                 QTest::keyClick(seznam, Qt::Key_End);
                 tZahradaVHlavnimOkne::KlikniOk(d);
             },
             [](TPodkladDxfForm *f) { Prepis(f->eRotace, QStringLiteral("30")); }),
         [&] {
             const int posledni = podklady->Count() - 1;
             ASSERT_GE(posledni, 1);
             EXPECT_EQ(zobrazeni(posledni)->Rotace, 30) << "the turn typed did not reach the drawing chosen";
             for (int i = 0; i < posledni; ++i) EXPECT_EQ(zobrazeni(i)->Rotace, rotacePred[size_t(i)]) << "another drawing was turned";
         },
         [&] {
             rotacePred.clear();
             for (int i = 0; i < podklady->Count(); ++i) rotacePred.push_back(zobrazeni(i)->Rotace);
         },
         2,
         [&] {
             // The same file attached once more, as the user attaches it: two rows of the list
             // bear one name, and the row chosen must be the drawing edited.
             z.Spust(QStringLiteral("aPripojitPodkladDxf"), [&](QDialog &d) {
                 if (qobject_cast<QFileDialog *>(&d)) VyberSoubor(d, QFileInfo(okoli).fileName());
                 else tZahradaVHlavnimOkne::KlikniOk(d);
                 if (d.isVisible()) Storno(d);
             });
         }},

        // "Rozvržení → Nové rozvržení tisku..." (Ctrl+Shift+T): the new layout's dialog; Storno
        // adds none, the name typed and OK add it under that name, last in the layouts' order.
        {"Nastaveni: RozvrzeniTisku", "aRTNove", plan, {},
         Ukazuje<TRozvrzeniTiskuForm>([&](TRozvrzeniTiskuForm *f) {
             EXPECT_TRUE(f->eSirka->text().toDouble() > 0 || Cislo(f->eSirka) > 0) << "no sheet size proposed";
         }),
         ZmenAOk<TRozvrzeniTiskuForm>([&](TRozvrzeniTiskuForm *f) {
             Prepis(f->eNazev, QStringLiteral("Výsadba 2"));
         }),
         [&] {
             ASSERT_EQ(p->Rozvrzeni.Count(), textuPred + 1) << "no layout was added";
             const tRozvrzeniTisku *nove = nullptr;
             int32_t nejvyssi = INT32_MIN;
             for (int i = 0; i < p->Rozvrzeni.Count(); ++i)
                 if (auto *rt = dynamic_cast<tRozvrzeniTisku *>(p->Rozvrzeni.GetItem(i))) {
                     if (rt->Nazev == QStringLiteral("Výsadba 2")) nove = rt;
                     else nejvyssi = std::max(nejvyssi, rt->Poradi);
                 }
             ASSERT_TRUE(nove) << "the name typed was lost";
             EXPECT_GT(nove->Poradi, nejvyssi) << "the new layout is not the last in the order";
         },
         [&] { textuPred = p->Rozvrzeni.Count(); }},

        // "Projekt → Informace o projektu": the file's name and folder, the counts of the
        // project as the rows above left it (a layer, a label and a layout more) and the version
        // it was saved by; it offers nothing to change: Escape and OK alike leave the project
        // as it was, unmarked and without an undo step.
        {"Nastaveni: InfoOProjektu", "aInfoProjektu", plan, {},
         [&](QDialog &d) {
             auto *f = dynamic_cast<TInfoOProjektuForm *>(&d);
             ASSERT_TRUE(f) << "another dialog opened: " << d.metaObject()->className();
             EXPECT_EQ(f->lNazevSouboru->text(), QFileInfo(z.Soubor).fileName());
             EXPECT_EQ(QDir::fromNativeSeparators(f->lCesta->text()), QFileInfo(z.Soubor).absolutePath());
             EXPECT_EQ(f->lPocetPrvku->text(), QString::number(p->VsechnyPrvky.Count()));
             EXPECT_EQ(f->lPocetVrstev->text(), QString::number(p->Vrstvy.Count()));
             EXPECT_EQ(f->lPocetRozvrzeni->text(), QString::number(p->Rozvrzeni.Count()));
             EXPECT_EQ(f->lPocetTerenu->text(), QString::number(p->Teren.Count()));
             EXPECT_TRUE(f->lVerze->text().startsWith(QStringLiteral("%1.%2").arg(p->AktVerze / 100).arg(p->AktVerze % 100, 2, 10, QLatin1Char('0'))))
                 << f->lVerze->text().toStdString() << " for " << p->AktVerze;
             EXPECT_LE(d.frameGeometry().width(), 1280);
             EXPECT_LE(d.frameGeometry().height(), 800);
             QTest::keyClick(&d, Qt::Key_Escape);
         },
         [](QDialog &d) {
             ASSERT_TRUE(dynamic_cast<TInfoOProjektuForm *>(&d));
             tZahradaVHlavnimOkne::KlikniOk(d);
             EXPECT_EQ(d.result(), int(ModalniVysledek::mrOk)) << "OK did not close the dialog";
         },
         [&] {
             const QByteArray po = z.Ulozeno();
             EXPECT_TRUE(po == infoPred) << "OK changed the project: " << Rozdil(z, infoPred, po);
             EXPECT_FALSE(p->Zmeneno()) << "OK marked the project changed";
             EXPECT_TRUE(tStavUndo(*p) == undoPred) << "OK took an undo step";
         },
         [&] {
             p->SetZmeneno(false);
             infoPred = z.Ulozeno();
             undoPred = tStavUndo(*p);
         }},
    };

    int radku = 0;
    for (const tRadek &r : radky) {
        SCOPED_TRACE(std::string(r.clen) + " (" + r.akce + ")");
        ASSERT_TRUE(r.okno) << "the garden has no such window";
        ASSERT_TRUE(z.Aktivuj(r.okno));
        if (r.priprava) r.priprava();
        p->Deselect(r.okno);
        std::vector<tObjektHT *> vyber = r.vyber;
        if (r.okno == rozvrzeni && vyber.empty())
            if (tObjektHT *e = Prvni(p, rozvrzeni, [](tObjektHT *e) { return dynamic_cast<tPrvekPudorysu *>(e) != nullptr; }))
                vyber.push_back(e);
        for (tObjektHT *e : vyber) p->Select(e, r.okno, true);
        // The information pane comes with the selection and lays the window out anew: the
        // window's place the file keeps settles before the save to compare with.
        Cekani::Obehni();
        ASSERT_EQ(int(p->Vyber.Count()), int(vyber.size())) << "the selection was not made";
        // A dialog a failed expectation left open is cancelled: answered again it would fail again.
        const auto aZavri = [](const std::function<void(QDialog &)> &odpoved) {
            return [odpoved](QDialog &d) {
                // A dialog with fields to type into opens with the caret in one of them, not on
                // its buttons, where the first keys the user types would go nowhere.
                if (auto *vzor = dynamic_cast<TVzorBezPaneluForm *>(&d)) {
                    bool pole = false;
                    // Plain fields only: a dialog of lists to choose from may start on OK.
                    for (QLineEdit *e : vzor->pHlavni->findChildren<QLineEdit *>())
                        pole = pole || (e->isVisibleTo(vzor) && e->isEnabled() && !e->isReadOnly() &&
                                        !qobject_cast<QComboBox *>(e->parentWidget()));
                    if (pole && Pripraven(d))
                        EXPECT_FALSE(vzor->pDolni->isAncestorOf(QApplication::focusWidget()))
                            << d.metaObject()->className() << " opens with the focus on its buttons";
                }
                odpoved(d);
                if (d.isVisible()) Storno(d);
            };
        };
        const QByteArray pred = z.Ulozeno();
        EXPECT_EQ(z.Spust(QString::fromLatin1(r.akce), aZavri(r.ukazuje)), 1) << "the command opened no dialog";
        const QByteArray poStornu = z.Ulozeno();
        const QByteArray bezOkenPred = UlozenyProjekt::BezOken(*p);
        EXPECT_TRUE(poStornu == pred) << "Storno changed the project: " << Rozdil(z, pred, poStornu);
        if (r.pred) r.pred();
        EXPECT_EQ(z.Spust(QString::fromLatin1(r.akce), aZavri(r.zmen)), r.dialogu) << "the command did not lead through its dialogs";
        r.ma();
        if (r.zpet) {
            // Undo and Redo give back the project; the windows' frames are how the user looks
            // at it, not its content.
            const QByteArray po = UlozenyProjekt::BezOken(*p);
            EXPECT_FALSE(z.Ulozeno() == poStornu) << "OK changed nothing the file keeps";
            EXPECT_TRUE(p->Zmeneno()) << "the project is not marked changed";
            // Closing asks to save; Storno keeps the project open.
            z.Zpravy.zaznamy.clear();
            z.Spust(QStringLiteral("aZavrit"));
            EXPECT_TRUE(z.Zpravy.Texty().join(u'|').contains(QStringLiteral("není uložen"))) << "closing did not ask to save: "
                                                                                              << z.Zpravy.Texty().join(u'|').toStdString();
            z.Zpravy.zaznamy.clear();
            ASSERT_EQ(z.Hlavni->AktivniProjekt(), p) << "Storno to the question closed the project";
            ASSERT_TRUE(z.Aktivuj(r.okno));
            z.Spust(QStringLiteral("aUndo"));
            const QByteArray zpet = UlozenyProjekt::BezOken(*p);
            EXPECT_TRUE(zpet == bezOkenPred) << "Undo did not give the project back: " << Rozdil(z, bezOkenPred, zpet);
            z.Spust(QStringLiteral("aRedo"));
            const QByteArray znovu = UlozenyProjekt::BezOken(*p);
            EXPECT_TRUE(znovu == po) << "Redo did not give the change back: " << Rozdil(z, po, znovu);
            r.ma();
        }
        ++radku;
    }
    // "Rozvržení → Zarovnat prvek..." once more with the same choice over what it has just
    // aligned and the user has saved: nothing moves, so the project stays saved, the undo list
    // keeps its last step (one Ctrl+Z takes the first alignment back at once), and the note
    // over the window says why nothing happened.
    {
        SCOPED_TRACE("aligning what is aligned already");
        ASSERT_TRUE(z.Aktivuj(rozvrzeni));
        p->Deselect(rozvrzeni);
        z.Spust(QStringLiteral("aVybratVse"));
        ASSERT_GE(p->Vyber.Count(), 2) << "the layout has too few items";
        // The items' places by their ids: an undo puts copies of the items back.
        const auto mista = [rozvrzeni] {
            std::map<int64_t, std::pair<double, double>> m;
            const tPrvky *prvky = rozvrzeni->Okno().Prvky;
            for (int i = 0; prvky && i < prvky->Count(); ++i)
                if (tObjektHT *e = prvky->GetItem(i)) m[int64_t(e->IdPrvku())] = {e->GetX(), e->GetY()};
            return m;
        };
        const auto puvodni = mista();
        const auto f9 = [](QDialog &d) {
            ASSERT_TRUE(dynamic_cast<TZarovnaniPrvkuForm *>(&d)) << d.metaObject()->className();
            // The key goes to the dialog once it is the active window, as the user's would.
            ASSERT_TRUE(Pripraven(d)) << "the dialog did not become active";
            QTest::keyClick(&d, Qt::Key_F9);
            // OK shows itself pressed for a moment before it closes the dialog.
            EXPECT_TRUE(Cekani::Dockej([&d] { return !d.isVisible(); })) << "F9 did not confirm the dialog";
        };
        EXPECT_EQ(z.Spust(QStringLiteral("aZarovnatPrvek"), f9), 1);
        const auto zarovnana = mista();
        ASSERT_NE(zarovnana, puvodni) << "the first alignment moved nothing";
        z.Spust(QStringLiteral("aUlozit"));
        ASSERT_EQ(z.Hlavni->TextPanelu(QStringLiteral("Zmeneno")), QString()) << "the save left the project changed";
        const int kroku = p->UndoZaznamy.Count();
        const QByteArray ulozeno = z.Ulozeno();
        if (TMizejiciHlaseniForm *n = z.Hlavni->Poznamka()) n->close();
        EXPECT_EQ(z.Spust(QStringLiteral("aZarovnatPrvek"), f9), 1);
        EXPECT_EQ(mista(), zarovnana);
        EXPECT_EQ(z.Hlavni->TextPanelu(QStringLiteral("Zmeneno")), QString()) << "the project shows itself changed";
        EXPECT_EQ(p->UndoZaznamy.Count(), kroku) << "an empty undo step was recorded";
        const QByteArray znovu = z.Ulozeno();
        EXPECT_TRUE(znovu == ulozeno) << Rozdil(z, ulozeno, znovu);
        TMizejiciHlaseniForm *n = z.Hlavni->Poznamka();
        EXPECT_TRUE(n && n->isVisible()) << "no note says why nothing moved";
        if (n) EXPECT_EQ(n->eText->text(), QStringLiteral("Vybrané prvky již jsou takto zarovnány."));
        z.Spust(QStringLiteral("aUndo"));
        EXPECT_EQ(mista(), puvodni) << "one undo did not take the first alignment back";
    }

    // The project's settings dialogs, the terrain's and a section line's keep a decimal the
    // user typed as an expression (or with more digits than the field shows) whole: opened
    // again and confirmed untouched, the saved project stays byte for byte (a field shown with
    // fewer digits than it holds would write the shorter value back).
    {
        struct tPole {
            const char *akce;
            const char *pole;
            const char *napsat;
            std::function<QLineEdit *(QDialog &)> najdi;
            std::function<QTabWidget *(QDialog &)> stranky = {};
            int dialogu = 1;  // a list of the drawings comes before the drawing's own dialog
            IFormularOkna *okno = nullptr;  // the window the command runs in (the plan when none)
            tObjektHT *vybrany = nullptr;   // the element the command works on, selected alone
        };
        const auto nastaveni = [](QDialog &d) { return dynamic_cast<TNastaveniForm *>(&d); };
        // The terrain's own dialog runs in its window; the section line's from the plan.
        IFormularOkna *teren = nullptr;
        for (const auto &o : z.Okna)
            if (o.okno->Okno().Info.fTypOkna == toTeren) teren = o.okno;
        tObjektHT *prurez = Prvni(p, plan, [p](tObjektHT *e) { return e->WhoAmI(nullptr, p) == kpPrurezTerenem; });
        ASSERT_TRUE(teren) << "the garden's terrain has no window";
        ASSERT_TRUE(prurez) << "the garden has no section line";
        const tPole pole[] = {
            {"aRastr", "Krok", "100/7", [](QDialog &d) { auto *f = dynamic_cast<TRastrForm *>(&d); return f ? f->Krok : nullptr; }},
            {"aRastr", "PocX", "10/3", [](QDialog &d) { auto *f = dynamic_cast<TRastrForm *>(&d); return f ? f->PocX : nullptr; }},
            {"aRastr", "eOtoceni", "100/7", [](QDialog &d) { auto *f = dynamic_cast<TRastrForm *>(&d); return f ? f->eOtoceni : nullptr; }},
            {"aOchrannaPasma", "eSit[0]", "20/3",
             [](QDialog &d) { auto *f = dynamic_cast<TOchrannaPasmaForm *>(&d); return f ? f->eSit[0] : nullptr; }},
            {"aZavlahyOznaceni", "eVelikostPisma", "10/3",
             [](QDialog &d) { auto *f = dynamic_cast<TZavlahyOznaceniForm *>(&d); return f ? f->eVelikostPisma : nullptr; }},
            {"aNastaveniProjektu", "xSilneCaryNepouzivatPod", "100/7",
             [=](QDialog &d) { return nastaveni(d) ? nastaveni(d)->xSilneCaryNepouzivatPod : nullptr; },
             [=](QDialog &d) { return nastaveni(d) ? nastaveni(d)->pg : nullptr; }},
            {"aNastaveniProjektu", "xTloustkaObrysu3D", "1/3",
             [=](QDialog &d) { return nastaveni(d) ? nastaveni(d)->xTloustkaObrysu3D : nullptr; },
             [=](QDialog &d) { return nastaveni(d) ? nastaveni(d)->pg : nullptr; }},
            {"aNastaveniProjektu", "eNadmorskaVyskaNuly", "1000/7",
             [=](QDialog &d) { return nastaveni(d) ? nastaveni(d)->eNadmorskaVyskaNuly : nullptr; },
             [=](QDialog &d) { return nastaveni(d) ? nastaveni(d)->pg : nullptr; }},
            {"aNastaveniProjektu", "eGpsPoziceSirka", "49.1234567890123",
             [=](QDialog &d) { return nastaveni(d) ? nastaveni(d)->eGpsPoziceSirka : nullptr; },
             [=](QDialog &d) { return nastaveni(d) ? nastaveni(d)->pg : nullptr; }},
            {"aCislovani", "frStavajici->eVelikostPisma", "10/3",
             [](QDialog &d) { auto *f = dynamic_cast<TCislovaniRostlinForm *>(&d); return f ? f->frStavajici->eVelikostPisma : nullptr; },
             [](QDialog &d) { auto *f = dynamic_cast<TCislovaniRostlinForm *>(&d); return f ? f->pcStranky : nullptr; }},
            {"aUpravitPodkladDxf", "ePosunX", "100/7",
             [](QDialog &d) { auto *f = dynamic_cast<TPodkladDxfForm *>(&d); return f ? f->ePosunX : nullptr; }, {}, 2},
            {"aTerenNastavitVlastnosti", "eKrokVrstevnic", "1/3",
             [](QDialog &d) { auto *f = dynamic_cast<TTerenForm *>(&d); return f ? f->eKrokVrstevnic : nullptr; },
             [](QDialog &d) { auto *f = dynamic_cast<TTerenForm *>(&d); return f ? f->eStranky : nullptr; }, 1, teren},
            {"aTerenNastavitVlastnosti", "eVyskyVelikost", "10/7",
             [](QDialog &d) { auto *f = dynamic_cast<TTerenForm *>(&d); return f ? f->eVyskyVelikost : nullptr; },
             [](QDialog &d) { auto *f = dynamic_cast<TTerenForm *>(&d); return f ? f->eStranky : nullptr; }, 1, teren},
            {"aUpravitVlastnosti", "eVelikostPisma", "1/3",
             [](QDialog &d) { auto *f = dynamic_cast<tPrurezTerenemForm *>(&d); return f ? f->eVelikostPisma : nullptr; }, {},
             1, plan, prurez},
        };
        for (const tPole &r : pole) {
            SCOPED_TRACE(std::string(r.akce) + " " + r.pole);
            IFormularOkna *kde = r.okno ? r.okno : plan;
            ASSERT_TRUE(z.Aktivuj(kde));
            p->Deselect(kde);
            if (r.vybrany) p->Select(r.vybrany, kde, true);
            const auto otevri = [&r](QDialog &d) -> QLineEdit * {
                // Of several drawings the last attached is chosen from the list.
                if (auto *seznam = qobject_cast<QInputDialog *>(&d)) {
                    if (auto *c = seznam->findChild<QComboBox *>()) QTest::keyClick(c, Qt::Key_End);
                    tZahradaVHlavnimOkne::KlikniOk(d);
                    return nullptr;
                }
                QLineEdit *e = r.najdi(d);
                if (!e) {
                    ADD_FAILURE() << "another dialog opened: " << d.metaObject()->className();
                    return nullptr;
                }
                if (r.stranky) UkazStranku(r.stranky(d), e);
                EXPECT_TRUE(e->isVisible() && e->isEnabled()) << "the field cannot be typed into";
                return e;
            };
            EXPECT_EQ(z.Spust(QString::fromLatin1(r.akce), [&](QDialog &d) {
                QLineEdit *e = otevri(d);
                if (!e) return;
                Prepis(e, QString::fromLatin1(r.napsat));
                tZahradaVHlavnimOkne::KlikniOk(d);
                EXPECT_EQ(d.result(), int(ModalniVysledek::mrOk)) << "the value typed was refused";
            }), r.dialogu);
            const QByteArray pred = z.Ulozeno();
            QString ukazano, pole;
            EXPECT_EQ(z.Spust(QString::fromLatin1(r.akce), [&](QDialog &d) {
                QLineEdit *e = otevri(d);
                if (!e) return;
                ukazano = e->text();
                // The dialog, the page and the field, as the user finds them.
                pole = QStringLiteral("dialog \"%1\" (%2), field %3").arg(d.windowTitle(), QString::fromLatin1(d.metaObject()->className()), e->objectName());
                if (r.stranky)
                    if (QTabWidget *t = r.stranky(d))
                        for (int i = 0; i < t->count(); ++i)
                            if (t->widget(i)->isAncestorOf(e)) pole += QStringLiteral(" on page \"%1\"").arg(t->tabText(i).remove(QLatin1Char('&')));
                tZahradaVHlavnimOkne::KlikniOk(d);
            }), r.dialogu);
            const QByteArray po = z.Ulozeno();
            EXPECT_TRUE(po == pred) << "OK left alone changed the project: " << pole.toStdString() << " showed " << ukazano.toStdString()
                                    << ", the file: " << Rozdil(z, pred, po);
        }
    }
    // The notes typed above, saved (Ctrl+S), the project closed (no question: nothing is left
    // unsaved) and its file opened again from "Soubor → Otevřít...": the project has them and
    // the window that shows them at opening shows them as typed.
    {
        SCOPED_TRACE("the notes after saving and opening again");
        ASSERT_TRUE(z.Aktivuj(plan));
        z.Spust(QStringLiteral("aUlozit"));
        EXPECT_FALSE(p->Zmeneno()) << "the save left the project marked changed";
        z.Zpravy.zaznamy.clear();
        z.Spust(QStringLiteral("aZavrit"));
        EXPECT_FALSE(z.Zpravy.Texty().join(u'|').contains(QStringLiteral("není uložen"))) << "closing a saved project asked to save";
        ASSERT_EQ(z.Hlavni->PocetProjektu(), 0) << "the project did not close";
        p = nullptr;
        z.Projekt = nullptr;
        z.Okna.clear();
        // Its item in the list of files opened last, under "Soubor".
        QAction *nedavny = nullptr;
        for (QAction *a : z.Hlavni->findChildren<QAction *>())
            if (!nedavny && a->isEnabled() && a->data().toString() == z.Soubor) nedavny = a;
        ASSERT_TRUE(nedavny) << "the file is not among those opened last";
        QStringList dialogy;
        z.Proved([&] { nedavny->trigger(); }, [&](QDialog &d) {
            dialogy << QString::fromLatin1(d.metaObject()->className()) + QLatin1Char(' ') + d.windowTitle();
            Storno(d);
        });
        EXPECT_TRUE(dialogy.isEmpty()) << dialogy.join(u'|').toStdString();
        tProjekt *otevreny = z.Hlavni->AktivniProjekt();
        ASSERT_TRUE(otevreny) << "the saved project did not open";
        EXPECT_EQ(otevreny->Vykres.Poznamky, poznamky) << "the file did not keep the notes";
        TPoznamkyKProjektuForm *okno = nullptr;
        EXPECT_TRUE(Cekani::Dockej([&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *f = qobject_cast<TPoznamkyKProjektuForm *>(w); f && f->isVisible()) okno = f;
            return okno != nullptr;
        })) << "the notes did not show at opening";
        if (okno) {
            EXPECT_EQ(okno->ePoznamky->toPlainText(), poznamky);
            okno->close();
        }
        z.Projekt = otevreny;
    }

    // Drawings that cannot be read are no row's: the garden's own underlay lies beside the
    // shipped sample, not beside the copy opened here, and the symbols of catalogue items
    // point into the data folder another test of the same process set up.
    QStringList zpravy = z.Zpravy.Texty();
    zpravy.removeIf([](const QString &t) { return t.contains(QStringLiteral("Nelze otevřít soubor")); });
    EXPECT_TRUE(zpravy.isEmpty()) << "messages: " << zpravy.join(u'|').toStdString();
    std::printf("[ dialogs of the commands ] %d rows in %lld ms\n", radku, static_cast<long long>(cas.elapsed()));
}

// A grade given to a tree, a group planting and a row planting in their own dialogs (the page
// of "Sadovnická hodnota" brought up by its tab, Alt+H, the arrow down to "3", OK), then the element
// selected and "Projekt → Sadovnické hodnoty...": the dialog opens on the row of that grade.
TEST(DialogyPrikazu, TheOrnamentalValuesOpenOnTheGradeOfTheSelectedPlanting) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    tProjekt *p = z.Projekt;
    IFormularOkna *plan = z.Okna.front().okno;
    for (const auto &[druh, nazev] : {std::pair{kpRostlina, "a tree"}, std::pair{kpSkupina, "a group planting"},
                                      std::pair{kpRadovaVysadba, "a row planting"}}) {
        SCOPED_TRACE(nazev);
        tObjektHT *e = Prvni(p, plan, [p, k = druh](tObjektHT *x) { return x->WhoAmI(nullptr, p) == uint16_t(k); });
        ASSERT_TRUE(e) << "the garden has no " << nazev;
        z.Aktivuj(plan);
        p->Deselect(plan);
        p->Select(e, plan, true);
        QString zvoleno;
        ASSERT_EQ(z.Spust(QStringLiteral("aUpravitVlastnosti"), [&](QDialog &d) {
            auto *c = d.findChild<QComboBox *>(QStringLiteral("eSadHodnota"));
            if (!c) return Storno(d);
            for (QWidget *w = c->parentWidget(); w; w = w->parentWidget())
                if (auto *stranky = qobject_cast<QTabWidget *>(w)) UkazStranku(stranky, c);
            // Alt+H, the letter of its label, then the arrow down to "3".
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_H, Qt::AltModifier);
            EXPECT_TRUE(c->hasFocus()) << "Alt+H does not reach the grade";
            for (int i = 0; i < c->count() && c->currentText() != QStringLiteral("3"); ++i) QTest::keyClick(c, Qt::Key_Down);
            zvoleno = c->currentText();
            tZahradaVHlavnimOkne::KlikniOk(d);
        }), 1);
        ASSERT_EQ(zvoleno, QStringLiteral("3")) << "the grade could not be chosen in the dialog";
        p->Deselect(plan);
        p->Select(e, plan, true);
        QString radek;
        ASSERT_EQ(z.Spust(QStringLiteral("aSadovnickeHodnoty"), Ukazuje<TSadHodnotyForm>([&](TSadHodnotyForm *f) {
            if (QTableWidgetItem *i = f->Grid->item(f->Grid->currentRow(), 0)) radek = i->text();
        })), 1);
        EXPECT_EQ(radek, QStringLiteral("3")) << "the dialog does not open on the planting's grade";
    }
    p->Deselect(plan);
}

} // namespace DialogyPrikazu_
