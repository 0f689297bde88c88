// The layer list over a small project: elements in the plan, two print layouts with their
// own visible layers and a plan area with a set of its own. Deleting a layer renumbers every
// stored layer number at once; the list is driven through its real widgets.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QContextMenuEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "common/KontrolaOken.h"
#include "common/Registrovano.h"
#include "common/TestovaciPrvek.h"
#include "common/ZaznamDialogu.h"
#include "planview/ui/OperaceVrstev.h"
#include "planview/ui/VrstvyForm.h"
#include "printing/OblastTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "project/PrikazyPomocne.h"
#include "core/Stream.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {
// Drives the modal dialog of type D that the next call opens; what the script leaves open
// is cancelled, so a failed expectation cannot hang the test.
template <typename D> void Ovladej(std::function<void(D *)> skript, bool *otevren = nullptr) {
    QTimer::singleShot(0, ZaPripadu::Kontext(), [skript, otevren] {
        auto *d = dynamic_cast<D *>(QApplication::activeModalWidget());
        if (otevren) *otevren = d != nullptr;
        if (d) skript(d);
        if (QWidget *zbyva = QApplication::activeModalWidget())
            if (auto *v = dynamic_cast<QDialog *>(zbyva)) v->reject();
    });
}

std::vector<int32_t> Mnozina(const tViditelnostVrstev &v) {
    std::vector<int32_t> l;
    for (int i = 0; i < v.Count(); ++i) l.push_back(v.Items(i));
    return l;
}

// Five layers (working layer 2), eight elements, layout A showing {1, 2, 4} with a plan area
// of layer 4 showing {2, 4}, layout B of layer 3 showing {0, 3, 4}.
struct tScena {
    tProjekt pr;
    tFormularZaznam okno{&pr, toPudorys};
    tRozvrzeniTisku *rtA = nullptr, *rtB = nullptr;
    tOblastTiskuVTisku *oblast = nullptr;

    tScena() {
        pr.PridejOkno(&okno);
        const QString nazvy[] = {QStringLiteral("Základ"), QStringLiteral("Záhony"), QStringLiteral("Cesty"),
                                 QStringLiteral("Prázdná"), QStringLiteral("Stromy")};
        pr.Vrstvy.Clear();
        for (int i = 0; i < 5; ++i) {
            auto v = std::make_unique<tVrstvaObj>();
            v->Nazev = nazvy[i];
            v->Poradi = i;
            pr.Vrstvy.Add(std::move(v));
        }
        pr.PracovniVrstva = 2;
        for (int16_t v : {0, 1, 1, 2, 2, 2, 4, 4}) {
            auto *e = new tTestovaciPrvek(&pr);
            e->Vrstva = v;
            e->SetIdPrvku(pr.VsechnyPrvky.DejVolneIdPrvku());
            pr.VsechnyPrvky.Add(e);
        }
        rtA = new tRozvrzeniTisku(&pr);
        rtA->ViditelneVrstvyPouzit = true;
        for (int v : {1, 2, 4}) rtA->ViditelneVrstvy.NastavViditelnost(v, true);
        oblast = new tOblastTiskuVTisku(&pr);
        oblast->Vrstva = 4;
        oblast->ViditelneVrstvyPouzit = true;
        for (int v : {2, 4}) oblast->ViditelneVrstvy.NastavViditelnost(v, true);
        rtA->Prvky.Add(oblast);
        rtB = new tRozvrzeniTisku(&pr);
        rtB->Vrstva = 3;
        rtB->ViditelneVrstvyPouzit = true;
        for (int v : {0, 3, 4}) rtB->ViditelneVrstvy.NastavViditelnost(v, true);
        pr.Rozvrzeni.Add(rtA);
        pr.Rozvrzeni.Add(rtB);
    }

    std::vector<int16_t> VrstvyPrvku() const {
        std::vector<int16_t> l;
        for (int i = 0; i < pr.VsechnyPrvky.Count(); ++i) l.push_back(pr.VsechnyPrvky[i]->Vrstva);
        return l;
    }
};

// The row of the layer in the list's view.
int Radek(const TVrstvyForm &f, int cislo) { return f.SeznamVrstev.NajdiVrstvu(cislo); }

// The test elements travel through element-list streams when a layer's elements are copied.
struct tKonstruktorTestu {
    KodyPrvku::tKonstruktor stary =
        KodyPrvku::RegistrujKonstruktor(3, [](tProjekt *p) -> tObjektHT * { return new tTestovaciPrvek(p); });
    ~tKonstruktorTestu() { KodyPrvku::RegistrujKonstruktor(3, stary); }
};

struct Vrstvy_ : ::testing::Test {
    // The layouts and the project's records as the program has them, so that the whole
    // project can be saved and opened again; the test elements' kind after them.
    const tRegistrovano<tKrokRegistrace::Tisk, tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy> registrace;
    tKonstruktorTestu konstruktor;
    tZaznamDialogu zpravy;
    tScena s;
    tProjekt &pr = s.pr;
    tFormularZaznam &okno = s.okno;
    tRozvrzeniTisku *&rtA = s.rtA;
    tRozvrzeniTisku *&rtB = s.rtB;
    tOblastTiskuVTisku *&oblast = s.oblast;
    std::vector<int16_t> VrstvyPrvku() const { return s.VrstvyPrvku(); }
};
} // namespace

TEST_F(Vrstvy_, DeletingALayerRenumbersEveryStoredNumber) {
    struct tPripad {
        const char *nazev;
        int vrstva;
        int presunDo;  // -1: the elements go with the layer
        std::vector<int16_t> prvky;
        std::vector<int32_t> a, oblast, b;
        int16_t pracovni;
        bool varovani;
    };
    const tPripad pripady[] = {
        {"the working layer, elements moved up", 2, 4, {0, 1, 1, 3, 3, 3, 3, 3}, {1, 3}, {3}, {0, 2, 3}, -1, true},
        {"elements deleted", 1, -1, {0, 1, 1, 1, 3, 3}, {1, 3}, {1, 3}, {0, 2, 3}, 1, false},
        {"elements moved down", 4, 0, {0, 1, 1, 2, 2, 2, 0, 0}, {0, 1, 2}, {0, 2}, {0, 3}, 2, false},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tScena sc;
        tProjekt &pr = sc.pr;
        auto &okno = sc.okno;
        zpravy.zaznamy.clear();
        pr.UndoZaznamy.Pridej(&okno, nullptr, false, nullptr);
        ASSERT_EQ(pr.UndoZaznamy.Count(), 1);
        pr.SetZmeneno(false);

        TVrstvyForm f;
        f.Nastav(&pr, &okno, QString(), nullptr, -1, true, false);
        f.NastavRadek(Radek(f, p.vrstva));
        zpravy.odpovedi = {1};
        bool dialog = false;
        Ovladej<TVrstvyAkcePriMazaniForm>(
            [&](TVrstvyAkcePriMazaniForm *d) {
                // The other layers in number order, "%d - %s".
                ASSERT_EQ(d->eVrstvy->count(), 4);
                EXPECT_EQ(d->eVrstvy->itemText(0), QStringLiteral("1 - Základ"));
                EXPECT_TRUE(d->ePresunout->isChecked());
                if (p.presunDo < 0) {
                    d->eOdstranit->setChecked(true);
                } else {
                    d->eVrstvy->setCurrentIndex(d->eVrstvy->findData(p.presunDo));
                }
                d->btnOk->click();
            },
            &dialog);
        f.Odstranit();
        EXPECT_TRUE(dialog);
        ASSERT_GE(zpravy.zaznamy.size(), 1u);
        // The row's position, which is the layer's number + 1 in this display order.
        EXPECT_TRUE(zpravy.zaznamy[0].text.startsWith(QStringLiteral("Opravdu chcete odstranit vrstvu č. %1 (%2)")
                                                          .arg(p.vrstva + 1)
                                                          .arg(QStringList{"Základ", "Záhony", "Cesty", "Prázdná",
                                                                           "Stromy"}[p.vrstva])));
        EXPECT_EQ(pr.Vrstvy.Count(), 4);
        EXPECT_EQ(sc.VrstvyPrvku(), p.prvky);
        EXPECT_EQ(Mnozina(sc.rtA->ViditelneVrstvy), p.a);
        EXPECT_EQ(Mnozina(sc.oblast->ViditelneVrstvy), p.oblast);
        EXPECT_EQ(Mnozina(sc.rtB->ViditelneVrstvy), p.b);
        EXPECT_EQ(pr.PracovniVrstva, p.pracovni);
        EXPECT_EQ(pr.UndoZaznamy.Count(), 0);
        EXPECT_TRUE(pr.Zmeneno());
        for (int16_t v : sc.VrstvyPrvku()) EXPECT_LT(v, pr.Vrstvy.Count());
        EXPECT_LT(sc.oblast->Vrstva, pr.Vrstvy.Count());
        EXPECT_LT(sc.rtB->Vrstva, pr.Vrstvy.Count());
        const bool varovano = zpravy.Texty().contains(
            QStringLiteral("Protože jste právě odstranili pracovní vrstvu, není nyní vybrána žádná pracovní vrstva."));
        EXPECT_EQ(varovano, p.varovani);
    }
}

TEST_F(Vrstvy_, RefusalsAndAnEmptyLayer) {
    TVrstvyForm f;
    f.Nastav(&pr, &okno, QString(), nullptr, -1, true, false);
    // Layer 1 stays.
    f.NastavRadek(Radek(f, 0));
    f.aOdstranit->trigger();
    EXPECT_EQ(zpravy.Texty(), QStringList{QStringLiteral("Vrstva č. 1 nemůže být odstraněna.")});
    EXPECT_EQ(pr.Vrstvy.Count(), 5);

    // A layer without elements: one question, no action dialog, renumbering all the same.
    zpravy.zaznamy.clear();
    zpravy.odpovedi = {1};
    pr.UndoZaznamy.Pridej(&okno, nullptr, false, nullptr);
    bool dialog = false;
    Ovladej<TVrstvyAkcePriMazaniForm>([](TVrstvyAkcePriMazaniForm *) {}, &dialog);
    f.NastavRadek(Radek(f, 3));
    f.Odstranit();
    QApplication::processEvents();
    EXPECT_FALSE(dialog);
    ASSERT_EQ(zpravy.zaznamy.size(), 1u);
    EXPECT_EQ(zpravy.zaznamy[0].druh, "AnoNeStorno");
    EXPECT_EQ(zpravy.zaznamy[0].text,
              QStringLiteral("Opravdu chcete odstranit vrstvu č. 4 (Prázdná)? Počet prvků v této vrstvě: 0\n\nTuto "
                             "operaci nelze vzít zpět. Po odstranění vrstvy nebude navíc možné vzít zpět ani "
                             "předchozí operace."));
    EXPECT_EQ(VrstvyPrvku(), (std::vector<int16_t>{0, 1, 1, 2, 2, 2, 3, 3}));
    EXPECT_EQ(Mnozina(rtB->ViditelneVrstvy), (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(rtB->Vrstva, 0);
    EXPECT_EQ(pr.UndoZaznamy.Count(), 0);

    // Answered No: nothing happens.
    zpravy.odpovedi = {0};
    f.NastavRadek(Radek(f, 1));
    f.Odstranit();
    EXPECT_EQ(pr.Vrstvy.Count(), 4);

    // A layer number beyond 32,767 cannot be stored.
    while (pr.Vrstvy.Count() < OperaceVrstev::kNejvicVrstev) pr.Vrstvy.Add(std::make_unique<tVrstvaObj>());
    zpravy.zaznamy.clear();
    f.Obnov();
    f.aPridat->trigger();
    EXPECT_EQ(zpravy.Texty(), QStringList{OperaceVrstev::ZpravaPrilisMnohoVrstev()});
    EXPECT_EQ(pr.Vrstvy.Count(), OperaceVrstev::kNejvicVrstev);
    EXPECT_THROW(OperaceVrstev::PridejVrstvu(pr, std::make_unique<tVrstvaObj>()), ExHortana);
}

TEST_F(Vrstvy_, OrderSearchAndCopies) {
    TVrstvyForm f;
    f.Nastav(&pr, &okno, QString(), nullptr, -1, true, false);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Definice vrstev"));
    EXPECT_FALSE(f.btnOk->isVisibleTo(&f));
    EXPECT_TRUE(f.btnZavrit->isVisibleTo(&f));

    // Moving a row changes only the display order.
    const std::vector<int16_t> prvky = VrstvyPrvku();
    f.PosunVrstvu(4, 1);
    EXPECT_EQ(f.SeznamVrstev[1].PuvodniCisloVrstvy, 4);
    EXPECT_EQ(f.AktualniRadek(), 1);
    EXPECT_EQ(pr.Vrstvy[4]->Poradi, 1);
    EXPECT_EQ(pr.Vrstvy[1]->Poradi, 2);
    EXPECT_EQ(pr.Vrstvy[4]->Nazev, QStringLiteral("Stromy"));
    EXPECT_EQ(VrstvyPrvku(), prvky);

    // The search without diacritics finds the name with them and marks its five letters;
    // "Najít následující" stops at the last match.
    f.eHledanyNazevVrstvy->setText(QStringLiteral("zahon"));
    EXPECT_EQ(f.AktualniRadek(), Radek(f, 1));
    EXPECT_EQ(f.ShodaHledani(f.AktualniRadek()), (std::pair<int, int>{0, 5}));
    EXPECT_EQ(f.ShodaHledani(Radek(f, 0)).second, 0);
    const int r = f.AktualniRadek();
    f.NajitNasledujici();
    EXPECT_EQ(f.AktualniRadek(), r);
    f.eHledanyNazevVrstvy->setText(QStringLiteral("a"));
    f.NastavRadek(f.SeznamVrstev.Count() - 1);
    const int posledni = f.AktualniRadek();
    f.NajitNasledujici();
    EXPECT_EQ(f.AktualniRadek(), posledni);
    f.NajitPredchozi();
    EXPECT_LT(f.AktualniRadek(), posledni);

    // A copy: " - kopie", unique, its elements duplicated as one undo step.
    f.NastavRadek(Radek(f, 2));
    pr.Vrstvy[4]->Nazev = QStringLiteral("Cesty - kopie");
    const int undoPred = pr.UndoZaznamy.Count();
    Ovladej<TVrstvaForm>([](TVrstvaForm *d) {
        EXPECT_EQ(d->eNazev->text(), QStringLiteral("Cesty - kopie 2"));
        d->btnOk->click();
    });
    f.PridatKopii();
    ASSERT_EQ(pr.Vrstvy.Count(), 6);
    EXPECT_EQ(pr.Vrstvy[5]->Nazev, QStringLiteral("Cesty - kopie 2"));
    EXPECT_EQ(pr.VsechnyPrvky.PocetPrvkuVeVrstve(5), 3);
    EXPECT_EQ(pr.VsechnyPrvky.PocetPrvkuVeVrstve(2), 3);
    EXPECT_EQ(pr.UndoZaznamy.Count(), undoPred + 1);
    EXPECT_EQ(f.SeznamVrstev[f.AktualniRadek()].PuvodniCisloVrstvy, 5);
    EXPECT_TRUE(f.Zmeneno);
}

TEST_F(Vrstvy_, PropertiesAndTheLayoutVisibility) {
    TVrstvaForm d;
    d.Nastav(pr.Vrstvy[1]);
    // Enter moves on to the next control and leaves the dialog open; Escape then cancels.
    {
        TVrstvaForm e;
        e.Nastav(pr.Vrstvy[1]);
        e.show();
        QApplication::setActiveWindow(&e);
        e.eNazev->setFocus();
        e.eNazev->setText(QStringLiteral("Jiný název"));
        QTest::keyClick(e.eNazev, Qt::Key_Return);
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), e.Zobrazit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(QApplication::focusWidget(), e.Zamcena);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(e.result(), ModalniVysledek::mrCancel);
        EXPECT_EQ(pr.Vrstvy[1]->Nazev, QStringLiteral("Záhony"));
    }
    d.eNazev->setText(QStringLiteral("   "));
    d.btnOk->click();
    EXPECT_EQ(zpravy.Texty(), QStringList{QStringLiteral("Název vrstvy musí být vyplněn.")});
    EXPECT_EQ(pr.Vrstvy[1]->Nazev, QStringLiteral("Záhony"));
    d.eNazev->setText(QStringLiteral("  Keře "));
    d.Zamcena->setChecked(true);
    d.btnOk->click();
    EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(pr.Vrstvy[1]->Nazev, QStringLiteral("Keře"));
    EXPECT_TRUE(pr.Vrstvy[1]->Zamcena);
    EXPECT_EQ(pr.Vrstvy[1]->Poradi, 1);

    // Layout visibility: a copy; Storno leaves the set, OK writes it.
    tViditelnostVrstev mnozina;
    mnozina.Assign(&rtA->ViditelneVrstvy);
    {
        TVrstvyForm f;
        f.Nastav(&pr, nullptr, QStringLiteral("Plán"), &mnozina, -1, false, false);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Nastavení viditelnosti vrstev - Plán"));
        EXPECT_FALSE(f.aPridat->isEnabled());
        EXPECT_FALSE(f.pPracovni->isVisibleTo(&f));
        f.PrepniZobrazeni(Radek(f, 1));
        f.PrepniZamceni(Radek(f, 2));
        EXPECT_FALSE(pr.Vrstvy[2]->Zamcena);
        f.btnStorno->click();
    }
    EXPECT_EQ(Mnozina(mnozina), (std::vector<int32_t>{1, 2, 4}));
    {
        TVrstvyForm f;
        f.Nastav(&pr, nullptr, QString(), &mnozina, -1, false, false);
        f.PrepniZobrazeni(Radek(f, 1));
        f.PrepniZobrazeni(Radek(f, 0));
        EXPECT_TRUE(pr.Vrstvy[1]->Vis);
        f.btnOk->click();
    }
    EXPECT_EQ(Mnozina(mnozina), (std::vector<int32_t>{0, 2, 4}));

    // On close, selected elements that became invisible are deselected.
    tObjektHT *e = pr.VsechnyPrvky[3];  // layer 2
    tObjektHT *jiny = pr.VsechnyPrvky[0];
    pr.Select(e, &okno, true);
    pr.Select(jiny, &okno, true);
    ASSERT_EQ(pr.Vyber.Count(), 2);
    {
        TVrstvyForm f;
        f.Nastav(&pr, &okno, QString(), nullptr, -1, true, false);
        f.PrepniZobrazeni(Radek(f, 2));
        f.btnZavrit->click();
    }
    EXPECT_EQ(pr.Vyber.Count(), 1);
    EXPECT_EQ(pr.Vyber.FirstItem(), jiny);
    // The working layer was hidden: closing gives it up.
    EXPECT_EQ(pr.PracovniVrstva, -1);
}

// A layout set to its own layers with none chosen shows what the project shows (its working
// layer always). Its "Viditelnost vrstev..." opened from the layout's dialog says so: the list
// shows those layers as shown, with a note. A click on one of them hides just that one; hiding
// every shown one leaves none chosen again, and the list and the note say what that shows.
TEST_F(Vrstvy_, ALayoutWithNoLayerChosenShowsInItsDialogTheLayersItWillShow) {
    auto predchozi = std::exchange(TRozvrzeniTiskuForm::OtevritVrstvy, &VrstvyForm::ViditelnostVrstev);
    pr.Vrstvy[1]->Vis = false;
    pr.Vrstvy[3]->Vis = false;
    // Layer 2 is the working layer: shown whatever its switch.
    pr.Vrstvy[2]->Vis = false;
    tRozvrzeniTisku rt(&pr);
    rt.ViditelneVrstvyPouzit = true;
    ASSERT_EQ(rt.ViditelneVrstvy.Count(), 0);
    ASSERT_EQ(rt.DejViditelneVrstvy(), nullptr) << "an empty set no longer stands for the project's visibility";

    TRozvrzeniTiskuForm f;
    f.Nastav2(&rt, &pr, false);
    f.show();
    ASSERT_TRUE(f.eVrstvyIndividualni->isChecked());
    ASSERT_TRUE(f.aVrstvy->isEnabled());
    // The column "Zobrazit" of each layer 0..4 as the list shows it.
    const auto zobrazeno = [](TVrstvyForm &d) {
        QStringList l;
        for (int v = 0; v < 5; ++v) l << d.Grid->model()->index(Radek(d, v), 1).data().toString();
        return l.join(u',');
    };
    // A click on the layer's "Zobrazit" cell.
    const auto stiskni = [](TVrstvyForm &d, int vrstva) {
        const QPoint bunka = d.Grid->visualRect(d.Grid->model()->index(Radek(d, vrstva), 1)).center();
        QTest::mouseClick(d.Grid->viewport(), Qt::LeftButton, {}, bunka);
    };
    const auto vDialogu = [&](const std::function<void(TVrstvyForm &)> &co) {
        bool videl = false;
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *d = qobject_cast<TVrstvyForm *>(QApplication::activeModalWidget());
            if (!d) return;
            videl = true;
            co(*d);
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
        });
        QTest::mouseClick(f.aVrstvy, Qt::LeftButton);
        EXPECT_TRUE(videl) << "no layer dialog";
    };

    vDialogu([&](TVrstvyForm &d) {
        EXPECT_EQ(zobrazeno(d), QStringLiteral("Ano,Ne,Ano,Ne,Ano"));
        EXPECT_TRUE(d.lPodleProjektu->isVisible());
        EXPECT_TRUE(KontrolaOken::OrezaneTexty(&d).isEmpty()) << KontrolaOken::OrezaneTexty(&d).join(u'\n').toStdString();
        stiskni(d, 4);
        EXPECT_EQ(zobrazeno(d), QStringLiteral("Ano,Ne,Ano,Ne,Ne"));
        EXPECT_FALSE(d.lPodleProjektu->isVisible());
    });
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(Mnozina(rt.ViditelneVrstvy), (std::vector<int32_t>{0, 2}));

    // Both shown layers hidden: none is chosen, which shows the project's layers again.
    TRozvrzeniTiskuForm g;
    g.Nastav2(&rt, &pr, false);
    g.show();
    bool videl = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TVrstvyForm *>(QApplication::activeModalWidget());
        if (!d) return;
        videl = true;
        EXPECT_EQ(zobrazeno(*d), QStringLiteral("Ano,Ne,Ano,Ne,Ne"));
        stiskni(*d, 0);
        stiskni(*d, 2);
        EXPECT_EQ(zobrazeno(*d), QStringLiteral("Ano,Ne,Ano,Ne,Ano"));
        EXPECT_TRUE(d->lPodleProjektu->isVisible());
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(g.aVrstvy, Qt::LeftButton);
    EXPECT_TRUE(videl) << "no layer dialog";
    QTest::mouseClick(g.btnOk, Qt::LeftButton);
    EXPECT_EQ(rt.ViditelneVrstvy.Count(), 0);
    EXPECT_EQ(rt.DejViditelneVrstvy(), nullptr);
    TRozvrzeniTiskuForm::OtevritVrstvy = std::move(predchozi);
}

// A sleeping layer shows its picture in "Uspat" and no text; an awake one shows nothing.
TEST_F(Vrstvy_, SleepingLayersShowTheirPicture) {
    pr.Vrstvy[3]->Uspana = true;
    TVrstvyForm f;
    f.Nastav(&pr, nullptr, QString(), nullptr, -1, true, false);
    for (int cislo : {3, 1}) {
        SCOPED_TRACE(cislo);
        const QModelIndex i = f.fModel->index(Radek(f, cislo), 3);
        EXPECT_TRUE(f.fModel->data(i, Qt::DisplayRole).toString().isEmpty());
        const QVariant obraz = f.fModel->data(i, Qt::DecorationRole);
        if (cislo == 1) {
            EXPECT_FALSE(obraz.isValid());
            continue;
        }
        const QImage o = obraz.value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(o.isNull());
        int kreslenych = 0;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x) kreslenych += qAlpha(o.pixel(x, y)) > 128;
        EXPECT_GT(kreslenych, 10);
        EXPECT_LT(kreslenych, o.width() * o.height() / 2) << "a picture, not a filled square";
    }
}

TEST_F(Vrstvy_, ChooseModeAndDamagedLayerNumbers) {
    // An element whose layer lies beyond the list opens the dialog all the same.
    auto *poskozeny = new tTestovaciPrvek(&pr);
    poskozeny->Vrstva = 40;
    pr.VsechnyPrvky.Add(poskozeny);
    auto *zaporny = new tTestovaciPrvek(&pr);
    zaporny->Vrstva = -3;
    pr.VsechnyPrvky.Add(zaporny);
    EXPECT_EQ(OperaceVrstev::SpocitejPrvky(pr.VsechnyPrvky, 5), (std::vector<int64_t>{1, 2, 3, 0, 2}));
    TVrstvyForm f;
    f.Nastav(&pr, nullptr, QString(), nullptr, 4, true, true);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Výběr vrstvy"));
    EXPECT_EQ(f.SeznamVrstev[f.AktualniRadek()].PuvodniCisloVrstvy, 4);
    EXPECT_EQ(f.fModel->data(f.fModel->index(Radek(f, 2), 4), Qt::DisplayRole).toString(), "3");
    EXPECT_EQ(f.fModel->data(f.fModel->index(Radek(f, 2), 5), Qt::DisplayRole).toString(), "3");
    pr.Vrstvy[4]->Vis = false;
    f.btnOk->click();
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(f.vyb_Vrstva, 4);
    EXPECT_FALSE(f.vyb_Viditelna);
}

TEST_F(Vrstvy_, ReorderingTheDrawingIsOneUndoStep) {
    // The elements in an order of their own; sorted by layer (first at the bottom) and back.
    std::vector<int32_t> idyPred;
    for (int i = 0; i < pr.VsechnyPrvky.Count(); ++i) idyPred.push_back(pr.VsechnyPrvky[i]->IdPrvku());
    pr.VsechnyPrvky.Move(0, pr.VsechnyPrvky.Count() - 1);  // layer 0 last
    idyPred.push_back(idyPred.front());
    idyPred.erase(idyPred.begin());
    pr.Vrstvy[4]->Poradi = -1;  // "Stromy" first
    OperaceVrstev::SeradPrvkyPodleVrstev(pr, &okno, false);
    EXPECT_EQ(VrstvyPrvku(), (std::vector<int16_t>{4, 4, 0, 1, 1, 2, 2, 2}));
    ASSERT_EQ(pr.UndoZaznamy.Count(), 1);
    const std::vector<int16_t> serazeno = VrstvyPrvku();
    pr.Undo(&okno);
    std::vector<int32_t> idyPo;
    for (int i = 0; i < pr.VsechnyPrvky.Count(); ++i) idyPo.push_back(pr.VsechnyPrvky[i]->IdPrvku());
    EXPECT_EQ(idyPo, idyPred);
    pr.Redo(&okno);
    EXPECT_EQ(VrstvyPrvku(), serazeno);
    EXPECT_EQ(pr.VsechnyPrvky.Count(), 8);
}

TEST_F(Vrstvy_, TheRealWidgets) {
    TVrstvyForm f;
    f.Nastav(&pr, &okno, QString(), nullptr, -1, true, false);
    f.show();
    QApplication::setActiveWindow(&f);
    QTableView *g = f.Grid;
    auto stred = [&](int radek, int sloupec) { return g->visualRect(f.fModel->index(radek, sloupec)).center(); };

    // Add through the Insert key and the properties dialog.
    Ovladej<TVrstvaForm>([](TVrstvaForm *d) {
        d->eNazev->setText(QStringLiteral("Nová"));
        d->btnOk->click();
    });
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Insert);
    ASSERT_EQ(pr.Vrstvy.Count(), 6);
    EXPECT_EQ(pr.Vrstvy[5]->Nazev, QStringLiteral("Nová"));
    EXPECT_EQ(f.SeznamVrstev[f.AktualniRadek()].PuvodniCisloVrstvy, 5);

    // Rename through "Upravit..." (Ctrl+Enter).
    Ovladej<TVrstvaForm>([](TVrstvaForm *d) {
        d->eNazev->selectAll();
        QTest::keyClicks(d->eNazev, QStringLiteral("Trvalky"));
        d->btnOk->click();
    });
    // A modal dialog that closed took the activation with it.
    QApplication::setActiveWindow(&f);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(pr.Vrstvy[5]->Nazev, QStringLiteral("Trvalky"));
    // Ctrl with the keypad's Enter alike.
    bool otevren = false;
    Ovladej<TVrstvaForm>(
        [](TVrstvaForm *d) {
            d->eNazev->selectAll();
        QTest::keyClicks(d->eNazev, QStringLiteral("Trvalky"));
            d->btnOk->click();
        },
        &otevren);
    pr.Vrstvy[5]->Nazev = QStringLiteral("Trvalé");
    QApplication::setActiveWindow(&f);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_TRUE(otevren);
    EXPECT_EQ(pr.Vrstvy[5]->Nazev, QStringLiteral("Trvalky"));

    // Drag the last row onto the first.
    const QPoint od = stred(5, 0), kam = stred(0, 0);
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, od);
    QMouseEvent pohyb(QEvent::MouseMove, QPointF(kam), g->viewport()->mapToGlobal(QPointF(kam)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &pohyb);
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, kam);
    EXPECT_EQ(f.SeznamVrstev[0].PuvodniCisloVrstvy, 5);
    EXPECT_EQ(pr.Vrstvy[5]->Poradi, 0);

    // A click in "Zobrazit" toggles the layer.
    const int radekCest = Radek(f, 2);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, stred(radekCest, 1));
    EXPECT_FALSE(pr.Vrstvy[2]->Vis);
    EXPECT_EQ(f.fModel->data(f.fModel->index(radekCest, 1), Qt::DisplayRole).toString(), QStringLiteral("Ne"));

    // Delete "Cesty", its elements moved to "Stromy".
    g->setCurrentIndex(f.fModel->index(Radek(f, 2), 0));
    zpravy.odpovedi = {1};
    Ovladej<TVrstvyAkcePriMazaniForm>([](TVrstvyAkcePriMazaniForm *d) {
        d->eVrstvy->setCurrentIndex(d->eVrstvy->findData(4));
        d->btnOk->click();
    });
    QApplication::setActiveWindow(&f);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(pr.Vrstvy.Count(), 5);
    EXPECT_EQ(pr.VsechnyPrvky.PocetPrvkuVeVrstve(3), 5);
    EXPECT_EQ(pr.Vrstvy[3]->Nazev, QStringLiteral("Stromy"));

    // Close: the project keeps what was done and is marked changed.
    pr.SetZmeneno(false);
    f.btnZavrit->click();
    EXPECT_TRUE(f.Zmeneno);

    // The whole project saved and opened again: the layers, every element's layer and the
    // layouts' and plan area's visibility sets are as the dialog left them.
    pr.OdeberOkno(&okno);
    zpravy.zaznamy.clear();
    TMemoryStream m;
    pr.Put(m);
    m.SetPosition(0);
    tProjekt znovu;
    znovu.Get(m, false);
    EXPECT_TRUE(zpravy.zaznamy.empty()) << zpravy.Texty().join('|').toStdString();
    ASSERT_EQ(znovu.Vrstvy.Count(), 5);
    QStringList nazvy;
    for (int i = 0; i < znovu.Vrstvy.Count(); ++i) {
        SCOPED_TRACE(i);
        nazvy << znovu.Vrstvy[i]->Nazev;
        EXPECT_EQ(znovu.Vrstvy[i]->Poradi, pr.Vrstvy[i]->Poradi);
        EXPECT_EQ(znovu.Vrstvy[i]->Vis, pr.Vrstvy[i]->Vis);
        EXPECT_EQ(znovu.Vrstvy[i]->Zamcena, pr.Vrstvy[i]->Zamcena);
    }
    EXPECT_EQ(nazvy, (QStringList{"Základ", "Záhony", "Prázdná", "Stromy", "Trvalky"}));
    EXPECT_EQ(znovu.Vrstvy[4]->Poradi, 0);
    EXPECT_EQ(znovu.PracovniVrstva, pr.PracovniVrstva);
    std::vector<int16_t> vrstvyPrvku;
    for (int i = 0; i < znovu.VsechnyPrvky.Count(); ++i) vrstvyPrvku.push_back(znovu.VsechnyPrvky[i]->Vrstva);
    EXPECT_EQ(vrstvyPrvku, (std::vector<int16_t>{0, 1, 1, 3, 3, 3, 3, 3}));
    ASSERT_EQ(znovu.Rozvrzeni.Count(), 2);
    auto *a = dynamic_cast<tRozvrzeniTisku *>(znovu.Rozvrzeni.GetItem(0));
    auto *b = dynamic_cast<tRozvrzeniTisku *>(znovu.Rozvrzeni.GetItem(1));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Mnozina(a->ViditelneVrstvy), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(b->Vrstva, 2);
    EXPECT_EQ(Mnozina(b->ViditelneVrstvy), (std::vector<int32_t>{0, 2, 3}));
    ASSERT_EQ(a->Prvky.Count(), 1);
    auto *o = dynamic_cast<tOblastTiskuVTisku *>(a->Prvky.GetItem(0));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Vrstva, 3);
    EXPECT_EQ(Mnozina(o->ViditelneVrstvy), (std::vector<int32_t>{3}));
}

// Enter in the search field takes the user to the found row and leaves the dialog open, in
// every mode: the default button must not close it and move the selection or write the set.
// A click below the layers' rows leaves the layer the commands act on marked: Delete asks
// about the layer the list shows marked.
TEST_F(Vrstvy_, AClickBelowTheRowsKeepsTheCurrentLayerMarked) {
    TVrstvyForm f;
    f.Nastav(&pr, &okno, QString(), nullptr, -1, true, false);
    f.show();
    QApplication::setActiveWindow(&f);
    QTableView *g = f.Grid;
    QWidget *plocha = g->viewport();
    QTest::mouseClick(plocha, Qt::LeftButton, {}, g->visualRect(f.fModel->index(2, 0)).center());
    ASSERT_EQ(f.AktualniRadek(), 2);
    const QRect posledni = g->visualRect(f.fModel->index(f.fModel->rowCount() - 1, 0));
    ASSERT_LT(posledni.bottom() + 10, plocha->height()) << "the list has no room below its rows";
    QTest::mouseClick(plocha, Qt::LeftButton, {}, QPoint(plocha->width() / 2, (posledni.bottom() + plocha->height()) / 2));
    ASSERT_TRUE(f.aOdstranit->isEnabled());
    const QModelIndexList oznacene = g->selectionModel()->selectedRows();
    ASSERT_EQ(oznacene.size(), 1) << "Odstranit acts on a layer the list does not show marked";
    EXPECT_EQ(oznacene.front().row(), f.AktualniRadek());
    zpravy.odpovedi = {0};
    QTest::keyClick(g, Qt::Key_Delete);
    ASSERT_EQ(zpravy.Texty().size(), 1);
    EXPECT_TRUE(zpravy.Texty().front().contains(QStringLiteral("(%1)").arg(f.SeznamVrstev[oznacene.front().row()].Vrstva->Nazev)))
        << qPrintable(zpravy.Texty().front());
}

TEST_F(Vrstvy_, EnterInTheSearchOnlyMovesToTheFoundLayer) {
    tViditelnostVrstev mnozina;
    mnozina.Assign(&rtA->ViditelneVrstvy);
    struct tRezim {
        const char *nazev;
        tViditelnostVrstev *viditelnost;
        bool vybira;
    };
    for (const tRezim &r : {tRezim{"choose", nullptr, true}, tRezim{"layout", &mnozina, false},
                            tRezim{"definitions", nullptr, false}}) {
        SCOPED_TRACE(r.nazev);
        TVrstvyForm f;
        f.Nastav(&pr, &okno, QString(), r.viditelnost, 0, r.viditelnost == nullptr, r.vybira);
        f.show();
        QApplication::setActiveWindow(&f);
        f.Grid->setFocus();
        QTest::keyClick(f.Grid, Qt::Key_F4);
        ASSERT_EQ(QApplication::focusWidget(), f.eHledanyNazevVrstvy);
        QTest::keyClicks(f.eHledanyNazevVrstvy, "stro");
        EXPECT_EQ(f.SeznamVrstev[f.AktualniRadek()].PuvodniCisloVrstvy, 4);
        QTest::keyClick(f.eHledanyNazevVrstvy, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.result(), 0);
        EXPECT_EQ(QApplication::focusWidget(), f.Grid);
        EXPECT_EQ(f.SeznamVrstev[f.AktualniRadek()].PuvodniCisloVrstvy, 4);
        // The keypad's Enter alike.
        QTest::keyClick(f.Grid, Qt::Key_F4);
        QTest::keyClick(f.eHledanyNazevVrstvy, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), f.Grid);
        f.reject();
    }
    EXPECT_EQ(Mnozina(mnozina), (std::vector<int32_t>{1, 2, 4}));
}

// What the list shows of a found, selected layer with a highlight colour: the rest of the
// name after the black-on-yellow match in the selection's text colour (not dark on the dark
// selection), and the colour's small square at the right end of the "Zobrazit" cell.
TEST_F(Vrstvy_, AFoundSelectedLayerReadsWholeAndItsColourSitsRight) {
    pr.Vrstvy[4]->BarevneOdliseni = 210;
    TVrstvyForm f;
    f.Nastav(&pr, &okno, QString(), nullptr, -1, true, false);
    f.resize(900, 400);
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(Cekani::Aktivni(&f));
    f.Grid->setFocus();
    QTest::keyClick(f.Grid, Qt::Key_F4);
    QTest::keyClicks(f.eHledanyNazevVrstvy, "stro");
    const int radek = Radek(f, 4);
    ASSERT_EQ(f.AktualniRadek(), radek);
    ASSERT_TRUE(f.Grid->selectionModel()->isRowSelected(radek, {}));
    f.Grid->setFocus();
    const QImage obraz = f.Grid->viewport()->grab().toImage();
    const qreal dpr = obraz.devicePixelRatio();
    const auto bunka = [&](int sloupec) {
        const QRect r = f.Grid->visualRect(f.fModel->index(radek, sloupec));
        return QRect(int(r.left() * dpr), int(r.top() * dpr), int(r.width() * dpr), int(r.height() * dpr));
    };
    // The match's yellow box and the text after it.
    const QRect jmeno = bunka(0);
    int zlutaDo = -1;
    for (int y = jmeno.top(); y <= jmeno.bottom(); ++y)
        for (int x = jmeno.left(); x <= jmeno.right(); ++x)
            if (obraz.pixelColor(x, y) == QColor(Qt::yellow)) zlutaDo = std::max(zlutaDo, x);
    ASSERT_GT(zlutaDo, jmeno.left());
    const QColor pozadi = obraz.pixelColor(zlutaDo + 1, jmeno.top() + jmeno.height() / 2 - 1);
    const int konec = zlutaDo + int(QFontMetrics(f.Grid->font()).horizontalAdvance(QStringLiteral("my")) * dpr);
    int svetlejsi = 0, tmavsi = 0;
    for (int y = jmeno.top() + 3; y <= jmeno.bottom() - 3; ++y)
        for (int x = zlutaDo + 2; x <= std::min(konec, jmeno.right() - 2); ++x) {
            const int rozdil = obraz.pixelColor(x, y).lightness() - pozadi.lightness();
            svetlejsi += rozdil > 60;
            tmavsi += rozdil < -60;
        }
    const QPalette pal = f.Grid->palette();
    const bool svetlyText = pal.color(QPalette::HighlightedText).lightness() > pal.color(QPalette::Highlight).lightness();
    EXPECT_GT(svetlyText ? svetlejsi : tmavsi, 10) << svetlejsi << " lighter, " << tmavsi << " darker";
    EXPECT_EQ(svetlyText ? tmavsi : svetlejsi, 0);
    // The colour square of "Zobrazit" lies in the cell's right half, the word at its left.
    const QPixmap ctverec = f.fModel->data(f.fModel->index(radek, 1), Qt::DecorationRole).value<QPixmap>();
    ASSERT_FALSE(ctverec.isNull());
    const QColor barva = ctverec.toImage().pixelColor(0, 0);
    const QRect zobrazit = bunka(1);
    int vlevo = 0, vpravo = 0;
    for (int y = zobrazit.top(); y <= zobrazit.bottom(); ++y)
        for (int x = zobrazit.left(); x <= zobrazit.right(); ++x)
            if (obraz.pixelColor(x, y) == barva) (x < zobrazit.center().x() ? vlevo : vpravo)++;
    EXPECT_GT(vpravo, 20);
    EXPECT_EQ(vlevo, 0);
}

// In the layout's visibility a layer hidden and then discarded with "Storno" deselects
// nothing; confirmed with "OK" it deselects its elements.
TEST_F(Vrstvy_, StornoOfTheLayoutVisibilityKeepsTheSelection) {
    tObjektHT *e = pr.VsechnyPrvky[1];  // layer 1
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        tViditelnostVrstev mnozina;
        mnozina.Assign(&rtA->ViditelneVrstvy);
        pr.Select(e, &okno, true);
        ASSERT_EQ(pr.Vyber.Count(), 1);
        TVrstvyForm f;
        f.Nastav(&pr, &okno, QString(), &mnozina, -1, false, false);
        f.show();
        QApplication::setActiveWindow(&f);
        const QPoint bunka = f.Grid->visualRect(f.fModel->index(Radek(f, 1), 1)).center();
        QTest::mouseClick(f.Grid->viewport(), Qt::LeftButton, {}, bunka);
        EXPECT_EQ(f.fModel->data(f.fModel->index(Radek(f, 1), 1), Qt::DisplayRole).toString(), QStringLiteral("Ne"));
        QPushButton *tlacitko = ok ? f.btnOk : f.btnStorno;
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        EXPECT_EQ(Mnozina(mnozina), ok ? (std::vector<int32_t>{2, 4}) : (std::vector<int32_t>{1, 2, 4}));
        EXPECT_EQ(pr.Vyber.Count(), ok ? 0 : 1);
    }
}

// The grid's pop-up menu, as the user opens it with the right button: "Zobrazit všechny
// vrstvy" shows every awake layer and leaves a sleeping one hidden; closing the list with the
// working layer hidden leaves no working layer, so new elements do not vanish into it.
TEST_F(Vrstvy_, ShowAllFromThePopUpMenuAndClosingWithTheWorkingLayerHidden) {
    pr.Vrstvy[1]->Vis = false;
    pr.Vrstvy[3]->Vis = false;
    pr.Vrstvy[3]->Uspana = true;
    TVrstvyForm f;
    f.Nastav(&pr, &okno, QString(), nullptr, -1, true, false);
    f.show();
    QApplication::setActiveWindow(&f);
    QTableView *g = f.Grid;
    auto stred = [&](int radek, int sloupec) { return g->visualRect(f.fModel->index(radek, sloupec)).center(); };

    bool nabidka = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&nabidka] {
        auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!m) return;
        for (QAction *a : m->actions())
            if (KontrolaOken::BezMnemoniky(a->text()) == QStringLiteral("Zobrazit všechny vrstvy") && a->isEnabled()) {
                nabidka = true;
                m->setActiveAction(a);
                QTest::keyClick(m, Qt::Key_Return);
                return;
            }
        m->close();
    });
    const QPoint bod = stred(0, 0);
    QContextMenuEvent udalost(QContextMenuEvent::Mouse, bod, g->viewport()->mapToGlobal(bod));
    QApplication::sendEvent(g->viewport(), &udalost);
    ASSERT_TRUE(nabidka);
    for (int i : {0, 1, 2, 4}) EXPECT_TRUE(pr.Vrstvy[i]->Vis) << i;
    EXPECT_FALSE(pr.Vrstvy[3]->Vis);

    // Hide the working layer "Cesty" with a click in "Zobrazit", then close.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, stred(Radek(f, 2), 1));
    ASSERT_FALSE(pr.Vrstvy[2]->Vis);
    EXPECT_EQ(pr.PracovniVrstva, 2);
    QTest::mouseClick(f.btnZavrit, Qt::LeftButton);
    EXPECT_EQ(pr.PracovniVrstva, -1);
    EXPECT_FALSE(f.isVisible());
}

// Each item of the grid's pop-up menu has a letter of its own: the right button opens the
// menu, the letter alone (as the user types it in an open menu) runs its item; Alt with the
// letter of "Zavřít" closes the list.
TEST_F(Vrstvy_, MenuLettersAndAltKeysRunTheirCommands) {
    struct tPripad {
        const char *nazev;
        char klavesa;
        Qt::KeyboardModifiers mod;  // none: in the open menu
        std::function<bool(tProjekt &, TVrstvyForm &)> hotovo;
    };
    const auto vsechny = [](bool (*f)(const tVrstvaObj &)) {
        return [f](tProjekt &p, TVrstvyForm &) {
            for (int i = 0; i < p.Vrstvy.Count(); ++i)
                if (!p.Vrstvy[i]->Uspana && !f(*p.Vrstvy[i])) return false;
            return true;
        };
    };
    const tPripad pripady[] = {
        {"Zobrazit všechn&y vrstvy", 'y', {}, vsechny([](const tVrstvaObj &v) { return v.Vis; })},
        {"Skrýt &všechny vrstvy", 'v', {}, vsechny([](const tVrstvaObj &v) { return !v.Vis; })},
        {"Z&amknout všechny vrstvy", 'a', {}, vsechny([](const tVrstvaObj &v) { return v.Zamcena; })},
        {"Zvýraznění - &fialová", 'f', {}, [](tProjekt &p, TVrstvyForm &) { return p.Vrstvy[0]->BarevneOdliseni == 183; }},
        {"&Zavřít", 'z', Qt::AltModifier, [](tProjekt &, TVrstvyForm &f) { return !f.isVisible(); }},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        pr.Vrstvy[1]->Vis = false;
        pr.Vrstvy[2]->Vis = true;
        for (int i = 0; i < pr.Vrstvy.Count(); ++i) pr.Vrstvy[i]->Zamcena = false;
        pr.Vrstvy[0]->BarevneOdliseni = 255;
        TVrstvyForm f;
        f.Nastav(&pr, &okno, QString(), nullptr, -1, true, false);
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(Cekani::Aktivni(&f));
        QTableView *g = f.Grid;
        const QPoint bod = g->visualRect(f.fModel->index(Radek(f, 0), 0)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, bod);
        if (c.mod == Qt::NoModifier) {
            bool nabidka = false;
            QTimer::singleShot(0, ZaPripadu::Kontext(), [&nabidka, &c] {
                auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!m) return;
                nabidka = true;
                const QPointer<QMenu> mm(m);
                QTest::keyClick(m, c.klavesa);
                // A letter no item takes leaves the menu open: it is closed, the command not run.
                if (mm && mm->isVisible()) mm->close();
            });
            QContextMenuEvent udalost(QContextMenuEvent::Mouse, bod, g->viewport()->mapToGlobal(bod));
            QApplication::sendEvent(g->viewport(), &udalost);
            ASSERT_TRUE(nabidka);
        } else {
            QTest::keyClick(&f, c.klavesa, c.mod);
        }
        EXPECT_EVENTUALLY(c.hotovo(pr, f));
    }
}

// A double click on a layer's name chooses it in the choose mode and edits it in the
// definitions; on "Zobrazit" it is two clicks, which leave the layer as it was and close nothing.
// A double click as the window system delivers it to a widget: press, release, the second
// press followed by the double-click event, and the last release.
void DvojKlik(QTableView *g, QPoint bod) {
    QWidget *v = g->viewport();
    QTest::mousePress(v, Qt::LeftButton, {}, bod);
    QTest::mouseRelease(v, Qt::LeftButton, {}, bod);
    QTest::mousePress(v, Qt::LeftButton, {}, bod);
    QMouseEvent dvojity(QEvent::MouseButtonDblClick, QPointF(bod), v->mapToGlobal(QPointF(bod)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &dvojity);
    QTest::mouseRelease(v, Qt::LeftButton, {}, bod);
}

TEST_F(Vrstvy_, DoubleClickChoosesOrEditsButNotOnTheSwitches) {
    {
        TVrstvyForm f;
        f.Nastav(&pr, nullptr, QString(), nullptr, -1, true, true);
        f.show();
        QApplication::setActiveWindow(&f);
        QTableView *g = f.Grid;
        const auto bod = [&](int cislo, int sloupec) {
            return g->visualRect(f.fModel->index(Radek(f, cislo), sloupec)).center();
        };
        DvojKlik(g, bod(4, 1));
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(pr.Vrstvy[4]->Vis);
        DvojKlik(g, bod(4, 0));
        EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(f.vyb_Vrstva, 4);
        EXPECT_TRUE(f.vyb_Viditelna);
    }
    TVrstvyForm f;
    f.Nastav(&pr, &okno, QString(), nullptr, -1, true, false);
    f.show();
    QApplication::setActiveWindow(&f);
    QTableView *g = f.Grid;
    bool otevren = false;
    Ovladej<TVrstvaForm>(
        [](TVrstvaForm *d) {
            QTest::keyClick(d->eNazev, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d->eNazev, "  Cesty II  ");
            d->btnOk->click();
        },
        &otevren);
    DvojKlik(g, g->visualRect(f.fModel->index(Radek(f, 2), 0)).center());
    EXPECT_TRUE(otevren);
    EXPECT_EQ(pr.Vrstvy[2]->Nazev, QStringLiteral("Cesty II"));
    EXPECT_EQ(pr.Vrstvy.Count(), 5);
}

// The layer list in each of its modes as it opens: every column with its heading whole and in
// sight (none behind a scroll bar), and no button of a command the mode hides.
TEST(VrstvyForm, EveryModeShowsItsColumnsWholeAndOnlyItsCommands) {
    tScena sc;
    tViditelnostVrstev mnozina;
    mnozina.Assign(&sc.rtA->ViditelneVrstvy);
    struct tRezim {
        const char *nazev;
        tViditelnostVrstev *viditelnost;
        bool smiMenit, vybira;
    } const rezimy[] = {
        {"definitions", nullptr, true, false},
        {"choose", nullptr, false, true},
        {"layout visibility", &mnozina, false, false},
    };
    for (const tRezim &r : rezimy) {
        SCOPED_TRACE(r.nazev);
        TVrstvyForm f;
        f.Nastav(&sc.pr, &sc.okno, QString(), r.viditelnost, -1, r.smiMenit, r.vybira);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        const QStringList chyby = KontrolaOken::NevejdeSe(&f) + KontrolaOken::OrezaneTexty(&f);
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
        // The command that goes back to the project's visibility is there only for a layout.
        EXPECT_EQ(f.aZobrazeniPodleProjektu->isVisible(), r.viditelnost != nullptr);
        // Each command button shows its action's whole caption, "..." where a dialog follows,
        // with the command's underlined letter.
        for (QToolButton *b : f.findChildren<QToolButton *>()) {
            if (!b->defaultAction() || !b->isVisible()) continue;
            EXPECT_EQ(KontrolaOken::BezMnemoniky(b->text()), KontrolaOken::BezMnemoniky(b->defaultAction()->text()));
            EXPECT_EQ(QKeySequence::mnemonic(b->text()), QKeySequence::mnemonic(b->defaultAction()->text()))
                << b->defaultAction()->text().toStdString();
        }
    }
}
