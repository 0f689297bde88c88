// A dialog whose value is set for the user (a pinned value of the last new element, a model
// taken from a catalogue) shows the controls and the page that hang on that value exactly as
// after the user's own click: each plant dialog (tree, row, group, flower, bed) with its label
// leader pinned on and off and each of its other pins (no leader line, no underline, the
// alignment) pinned to each value, the sprinkler with each nozzle kind taken from the catalogue.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <cmath>
#include <QTabBar>
#include <QTabWidget>
#include <iostream>
#include <map>
#include <set>
#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "common/PrvekSDialogem.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "project/KodyPrvku.h"
#include "dialogs/features/ui/NullableComboboxUtil.h"
#include "dialogs/features/ui/KvetinaForm.h"
#include "dialogs/features/ui/RostlinaForm.h"
#include "dialogs/features/ui/VysadbyForm.h"
#include "dialogs/features/ui/ZahonForm.h"
#include "dialogs/features/ui/ZavlahyForm.h"
#include "dialogs/features/ui/ZpevnenaPlochaForm.h"
#include "dialogs/features/ui/frKoty.h"
#include "canvas/textury/Material.h"
#include "canvas/textury/TexturyDat.h"
#include "canvas/ui/MaterialVyber.h"
#include "canvas/ui/frMaterial.h"
#include "core/ui/DrawGrid.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Zahon.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "elements/landscape/Vysadby.h"
#include "elements/landscape/Zavlahy.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/DrevinyPomocne.h"
#include "plantdb/Rostlina.h"
#include "project/NastaveniProjektu.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "survey/ZavlahyDb.h"
#include "common/Cekani.h"
#include "dialogs/features/ui/ObjektNaZdiForm.h"
#include "elements/structures/ObjektyNaZdi.h"
#include "elements/structures/Stavby.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "terrain3d/Teren.h"
#include "terrain3d/ui/TerenForm.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <string_view>
#include <tuple>

namespace {
void VyberVSeznamu(QComboBox *c, int index);
// A databank of one tree, for the taxon a new element asks for.
struct tDatabanka {
    tSlozka slozka;
    std::unique_ptr<tDreviny> db;
    const tDreviny *predchozi;
    tDatabanka() {
        tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
        db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
        tDrevina d = Drevina(1, 0, QStringLiteral("Quercus robur"), QStringLiteral("dub letní"));
        d.Cha.Vyska = 2000;
        d.Cha.Sirka = 1200;
        d.Cha.Vek = 80;
        DrevinyDat::VychoziRust(d.Cha.Rust);
        db->WStrom(0, d);
        // A second taxon, for a pick that changes it.
        tDrevina buk = Drevina(2, 0, QStringLiteral("Fagus sylvatica"), QStringLiteral("buk lesní"));
        buk.Cha = d.Cha;
        db->WStrom(1, buk);
        predchozi = RostlinyVProjektu::Vychozi().Databanka;
        RostlinyVProjektu::Vychozi().Databanka = db.get();
    }
    ~tDatabanka() { RostlinyVProjektu::Vychozi().Databanka = predchozi; }
};

// Which of the leader's controls the user can use.
struct tPovoleni {
    bool bezVynaseci, bezPodtrzeni, zarovnani;
    bool operator==(const tPovoleni &) const = default;
};
std::ostream &operator<<(std::ostream &o, const tPovoleni &p) {
    return o << "leader line " << p.bezVynaseci << ", underline " << p.bezPodtrzeni << ", alignment " << p.zarovnani;
}
// A click with the pointer on a box's or a radio button's mark.
void Klepni(QAbstractButton *b) {
    const int h = b->height() / 2;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(h, h));
}
tPovoleni Povoleni(const TfrKotyFrame &k) {
    return {k.eKotaBezVynaseci->isEnabled(), k.eKotaBezPodtrzeni->isEnabled(), k.eKotaZarovnani->isEnabled()};
}

// A new element of a plant dialog's kind with its label shown, and its dialog.
struct tNovyPrvek {
    std::unique_ptr<tObjektHT> prvek;
    std::unique_ptr<TRostlinaForm> formular;
};
template <typename P, typename F> tNovyPrvek Novy(bool vynesena) {
    auto p = std::make_unique<P>(nullptr);
    p->r.Rost = 0;
    p->r.Par = vynesena ? rpVynesenaKota : 0;
    tNovyPrvek n{std::move(p), std::make_unique<F>()};
    return n;
}
} // namespace

TEST(StavDialogu, LeaderControlsFollowAPinnedValueAsAfterTheUsersClick) {
    tDatabanka databanka;
    tZaznamDialogu zaznam;
    // A new element asks for its taxon when it opens: the user keeps the first.
    const auto predchozi = TRostlinaForm::NastavVyberTaxonu([](QWidget *, const tDreviny *, int) { return 0; });
    const struct {
        const char *dialog;
        std::function<tNovyPrvek(bool)> novy;
    } dialogy[] = {
        {"tree", [](bool v) { return Novy<tRostlina, TRostlinaForm>(v); }},
        {"row planting", [](bool v) { return Novy<tRadovaVysadba, TRadovaVysadbaForm>(v); }},
        {"group planting", [](bool v) { return Novy<tSkupina, TSkupinaForm>(v); }},
        {"flower", [](bool v) { return Novy<tKvetina, TKvetinaForm>(v); }},
        {"flower bed", [](bool v) { return Novy<tZahon, TZahonForm>(v); }},
    };
    for (const auto &d : dialogy)
        for (const bool pripnuto : {true, false}) {
            SCOPED_TRACE(testing::Message() << d.dialog << ", leader pinned " << (pripnuto ? "on" : "off"));
            tProjekt projekt;
            tOkno okno;
            okno.Projekt = &projekt;
            projekt.Spendliky.KotaVynesena->Zapnuty = true;
            static_cast<tSpendlikCheckbox *>(projekt.Spendliky.KotaVynesena.get())->PosledniStav = pripnuto;
            // The element's own value is the other one, so that the pin changes the box.
            tNovyPrvek n = d.novy(!pripnuto);
            tVyber v;
            v.Add(n.prvek.get(), false);
            TRostlinaForm &f = *n.formular;
            f.Nastav(&v, &okno, true);
            f.show();
            QCoreApplication::processEvents();
            TfrKotyFrame &k = *f.frKoty;
            ASSERT_EQ(k.eKotaVynesena->isChecked(), pripnuto);
            const tPovoleni poSpendliku = Povoleni(k);
            // The user turns to the page of the label and clicks the box away and back: the
            // controls as a click leaves them.
            for (QWidget *w = &k; w; w = w->parentWidget())
                if (const int i = f.Pages->indexOf(w); i >= 0) f.Pages->setCurrentIndex(i);
            ASSERT_TRUE(k.eKotaVynesena->isVisible());
            for (int i = 0; i < 2; ++i) Klepni(k.eKotaVynesena);
            ASSERT_EQ(k.eKotaVynesena->isChecked(), pripnuto);
            EXPECT_EQ(poSpendliku, Povoleni(k));
            EXPECT_EQ(poSpendliku.bezVynaseci, pripnuto);
            f.reject();
        }
    // The label's other pins (no leader line, no underline, the alignment), each pinned to a
    // value while the leader is shown: every control of the label stands after the pinned fill
    // as after the user's own pick of that value, a click on a box away and back or the
    // alignment picked from the list.
    const auto stavStitku = [](const TfrKotyFrame &k) {
        QString s;
        for (const QWidget *w : k.findChildren<QWidget *>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                s += QStringLiteral("%1 %2 %3; ").arg(w->objectName()).arg(w->isEnabled()).arg(!w->isHidden());
        return s + QStringLiteral("actions %1 %2").arg(Povoleni(k).bezPodtrzeni).arg(Povoleni(k).zarovnani);
    };
    const struct {
        const char *spendlik;
        std::function<tSpendlik *(tSpendlikyProjektu &)> pin;
        std::function<QWidget *(TfrKotyFrame &)> ovladac;
    } spendliky[] = {
        {"no leader line", [](tSpendlikyProjektu &s) { return s.KotaBezVynaseci.get(); }, [](TfrKotyFrame &k) { return k.eKotaBezVynaseci; }},
        {"no underline", [](tSpendlikyProjektu &s) { return s.KotaBezPodtrzeni.get(); }, [](TfrKotyFrame &k) { return k.eKotaBezPodtrzeni; }},
        {"alignment", [](tSpendlikyProjektu &s) { return s.KotaZarovnani.get(); }, [](TfrKotyFrame &k) { return k.eKotaZarovnani; }},
    };
    int pinu = 0, dialogu = 0;
    for (const auto &d : dialogy)
        for (const auto &sp : spendliky)
            for (const int hodnota : {1, 0}) {
                SCOPED_TRACE(testing::Message() << d.dialog << ", " << sp.spendlik << " pinned to " << hodnota);
                tProjekt projekt;
                tOkno okno;
                okno.Projekt = &projekt;
                tSpendlik *pin = sp.pin(projekt.Spendliky);
                pin->Zapnuty = true;
                if (auto *c = dynamic_cast<tSpendlikCheckbox *>(pin)) c->PosledniStav = hodnota != 0;
                if (auto *c = dynamic_cast<tSpendlikCombobox *>(pin)) c->PosledniIndex = hodnota;
                tNovyPrvek n = d.novy(true);
                tVyber v;
                v.Add(n.prvek.get(), false);
                TRostlinaForm &f = *n.formular;
                f.Nastav(&v, &okno, true);
                f.show();
                QCoreApplication::processEvents();
                TfrKotyFrame &k = *f.frKoty;
                QWidget *o = sp.ovladac(k);
                // A kind whose label has no alignment (a flower, a bed) offers no such pin.
                if (o == k.eKotaZarovnani && k.BezZarovnani) {
                    f.reject();
                    continue;
                }
                ++dialogu;
                for (QWidget *w = &k; w; w = w->parentWidget())
                    if (const int i = f.Pages->indexOf(w); i >= 0) f.Pages->setCurrentIndex(i);
                if (!o->isVisible() || !o->isEnabled()) {
                    ADD_FAILURE() << "the pinned control is out of the user's reach";
                    f.reject();
                    continue;
                }
                ++pinu;
                const QString poSpendliku = stavStitku(k);
                if (auto *b = qobject_cast<QCheckBox *>(o)) {
                    EXPECT_EQ(b->isChecked(), hodnota != 0);
                    for (int i = 0; i < 2; ++i) Klepni(b);
                } else if (auto *c = qobject_cast<QComboBox *>(o)) {
                    EXPECT_EQ(c->currentIndex(), hodnota);
                    VyberVSeznamu(c, hodnota == 0 ? 1 : 0);
                    VyberVSeznamu(c, hodnota);
                    EXPECT_EQ(c->currentIndex(), hodnota);
                }
                EXPECT_EQ(poSpendliku, stavStitku(k));
                f.reject();
            }
    EXPECT_EQ(pinu, dialogu);
    EXPECT_GE(pinu, 20);
    TRostlinaForm::NastavVyberTaxonu(predchozi);
}

TEST(StavDialogu, SprinklerPageFollowsTheNozzleKindTakenFromTheCatalogue) {
    tZaznamDialogu zaznam;
    std::optional<tZavlahyDbPostrikovac> volba;
    const auto puvodni = TZavlahaPostrikovacForm::VyberZKatalogu();
    TZavlahaPostrikovacForm::VyberZKatalogu() = [&volba](QWidget *) { return volba; };
    // A circle model, a rectangle one ("Pás 15"), and the circle again.
    for (const int typ : {0, 1, 0}) {
        SCOPED_TRACE(typ ? "rectangle" : "circle");
        tProjekt projekt;
        tZavlahaPostrikovac s(&projekt);
        s.Typ = uint8_t(1 - typ);
        tVyber v(&projekt);
        v.Add(&s, false);
        TZavlahaPostrikovacForm f;
        f.Nastav(&v, nullptr, false);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        tZavlahyDbPostrikovac z;
        z.fModel = typ ? QStringLiteral("Pás 15") : QStringLiteral("Rotor");
        z.fTyp = uint8_t(typ);
        volba = z;
        f.Prevzit();
        const int poKatalogu = f.StrankyTypu->currentIndex();
        // The same kind clicked by the user.
        Klepni(f.eTyp->Tlacitko(1 - typ));
        Klepni(f.eTyp->Tlacitko(typ));
        EXPECT_EQ(f.eTyp->ItemIndex(), typ);
        EXPECT_EQ(poKatalogu, f.StrankyTypu->currentIndex());
        EXPECT_EQ(poKatalogu, typ);
        f.reject();
    }
    TZavlahaPostrikovacForm::VyberZKatalogu() = puvodni;
}

namespace {
// What of a plant dialog hangs on its taxa: the size panel and the crown outline.
QString StavTaxonu(const TRostlinaForm &f) {
    return QStringLiteral("sizes enabled %1, shown %2; own outline enabled %3, shown %4")
        .arg(f.eRozmery->isEnabled())
        .arg(!f.eRozmery->isHidden())
        .arg(f.eVlastniTvar->isEnabled())
        .arg(!f.pTvar->isHidden());
}

// A plant dialog of the given kind on two plants of the given taxa.
template <typename P, typename F> QString PoTaxonu(int16_t a, int16_t b, bool vybrat) {
    tProjekt projekt;
    tOkno okno;
    okno.Projekt = &projekt;
    P p1(nullptr), p2(nullptr);
    p1.r.Rost = a;
    p2.r.Rost = b;
    tVyber v;
    v.Add(&p1, false);
    v.Add(&p2, false);
    F f;
    f.Nastav(&v, &okno, false);
    f.show();
    QCoreApplication::processEvents();
    if (vybrat) QTest::mouseClick(f.bTaxon, Qt::LeftButton);
    const QString stav = StavTaxonu(f);
    f.reject();
    return stav;
}
} // namespace

namespace {
// The material dialog started on a texture (or a colour), then given a recently used colour
// (or texture) by a click on its cell, and the same dialog where the user clicks that kind.
std::pair<QString, QString> PoDruhuMaterialu(bool naBarvu) {
    tMaterial textura, barva;
    textura.SetTextInt(4);
    barva.SetBarvaBgra(0xFF00FF00u, 3, 0);
    Material::PouziteMaterialy().Clear();
    Material::PouziteMaterialy().PridejPouzity(naBarvu ? &barva : &textura);
    const auto stav = [&](bool zMinulych) {
        tMaterial m;
        m.Assign(naBarvu ? &textura : &barva);
        TMaterialVyberForm d;
        d.Nastav(&m);
        d.resize(1000, 700);
        d.show();
        EXPECT_TRUE(Cekani::Ukazano(&d));
        TfrMaterialFrame *f = d.MatFrame;
        if (zMinulych) {
            QTest::mouseClick(f->grMinule->viewport(), Qt::LeftButton, {}, f->grMinule->CellRect(0, 0).center());
            QCoreApplication::processEvents();
        } else {
            Klepni(naBarvu ? f->MatBarva : f->MatTextInt);
        }
        EXPECT_TRUE((naBarvu ? f->MatBarva : f->MatTextInt)->isChecked());
        QString s;
        const std::pair<const char *, QWidget *> ovladace[] = {
            {"colours", f->MatBarva},      {"standard", f->MatTextInt},    {"own", f->MatTextExt},
            {"colour panel", f->pBarvy},   {"standard panel", f->pTextInt}, {"own panel", f->pTextExt},
            {"adjustments", f->pUpresneni}, {"web", f->btnWeb},              {"maker", f->btnVyrobce}};
        for (const auto &[nazev, w] : ovladace)
            s += QStringLiteral("%1: shown %2, enabled %3; ").arg(QLatin1String(nazev)).arg(!w->isHidden()).arg(w->isEnabled());
        d.reject();
        return s;
    };
    std::pair<QString, QString> v{stav(true), stav(false)};
    Material::PouziteMaterialy().Clear();
    return v;
}
} // namespace

// A choice made for the user (a taxon picked in the picker, a name taken by a button) leaves
// the controls that hang on it as the same choice made by the user's own click does.
TEST(StavDialogu, ControlsFollowAPickAsAfterTheUsersOwnChoice) {
    tDatabanka databanka;
    tZaznamDialogu zaznam;
    // The picker returns the second taxon.
    const auto predchozi = TRostlinaForm::NastavVyberTaxonu([](QWidget *, const tDreviny *, int) { return 1; });
    const struct {
        const char *pripad;
        // The state after the pick made for the user, then after the user's own choice.
        std::function<std::pair<QString, QString>()> stavy;
    } pripady[] = {
        // Two trees of different taxa given one: as a dialog opened on trees of that taxon.
        {"tree: \"Změnit taxon\" on two taxa",
         [] { return std::pair{PoTaxonu<tRostlina, TRostlinaForm>(0, 1, true), PoTaxonu<tRostlina, TRostlinaForm>(1, 1, false)}; }},
        {"flower: \"Změnit taxon\" on two taxa",
         [] { return std::pair{PoTaxonu<tKvetina, TKvetinaForm>(0, 1, true), PoTaxonu<tKvetina, TKvetinaForm>(1, 1, false)}; }},
        // The mulch name taken by the "same as last time" button, and the same name picked
        // from the list with the pointer: the same surface and the same controls.
        {"paved area: the last mulch name",
         [] {
             const auto stav = [](bool tlacitkem) {
                 tProjekt projekt;
                 tOkno okno;
                 okno.Projekt = &projekt;
                 tZpevnenaPlocha z(&projekt);
                 z.Mulcovani = true;
                 tVyber v(&projekt);
                 v.Add(&z, false);
                 TZpevnenaPlochaForm f;
                 QComboBox *c = f.eMulcovaniNazevMaterialu;
                 EXPECT_GT(c->count(), 1);
                 const QString nazev = c->itemText(c->count() - 1);
                 projekt.MinulyMulcovaciMaterial = nazev;
                 f.Nastav(&v, &okno, false);
                 f.show();
                 EXPECT_TRUE(Cekani::Ukazano(&f));
                 if (tlacitkem) {
                     QTest::mouseClick(f.aPouzitMinuleMulcovani, Qt::LeftButton);
                 } else {
                     c->showPopup();
                     QAbstractItemView *seznam = c->view();
                     const QModelIndex i = seznam->model()->index(c->findText(nazev), 0);
                     seznam->scrollTo(i);
                     QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualRect(i).center());
                 }
                 EXPECT_EQ(c->currentText(), nazev);
                 const QString s = QStringLiteral("name %1; surface kind %2, texture %3; controls %4 %5 %6")
                                       .arg(c->currentText())
                                       .arg(int(f.Material->Typ))
                                       .arg(f.Material->TextInt)
                                       .arg(c->isEnabled())
                                       .arg(f.aTexturaMulcovani->isEnabled())
                                       .arg(f.aPouzitMinuleMulcovani->isEnabled());
                 f.reject();
                 return s;
             };
             return std::pair{stav(true), stav(false)};
         }},
        // A recently used material taken with a click on its cell, and its kind clicked by the
        // user: the same kind's panels and buttons, from a texture and from a colour alike.
        {"material: a recent colour over a texture", [] { return PoDruhuMaterialu(true); }},
        {"material: a recent texture over a colour", [] { return PoDruhuMaterialu(false); }},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.pripad);
        const auto [poVolbe, poKliknuti] = c.stavy();
        EXPECT_EQ(poVolbe, poKliknuti);
    }
    TRostlinaForm::NastavVyberTaxonu(predchozi);
}

namespace {
// What of a dialog hangs on its values: which controls are enabled and hidden, and the
// page each stack of pages shows (the page of tabs is the user's own and is left out), by name.
// A control without a name of its own in the dialog goes by its path: its parent's name or path,
// then its name if it has one, a field's label by its field, a page of tabs by
// its tab's text, any other control by its class and its place among its parent's children of
// that class. The path is taken when the sweep first meets the control (after the dialog's fill)
// and kept with it: a control raised or lowered later (which reorders its parent's children)
// keeps its name, so a state after a pick is compared control by control with the fill's.
QString Cesta(QWidget *w, QWidget *d) {
    if (w == d) return {};
    static const char *const kVlastnost = "hortanaCestaVeStavuDialogu";
    if (const QVariant v = w->property(kVlastnost); v.isValid()) return v.toString();
    const QString jmeno = w->objectName();
    QWidget *rodic = w->parentWidget();
    QString r;
    auto *listy = qobject_cast<QTabWidget *>(rodic->parentWidget());
    if (!jmeno.isEmpty() && !jmeno.startsWith(QLatin1String("qt_")) && d->findChildren<QWidget *>(jmeno).size() == 1) {
        r = jmeno;
    } else if (!jmeno.isEmpty()) {
        // A name the dialog gives several controls (each part's sample), or a part Qt names alike
        // in every composite control: by its parent's path.
        r = QStringLiteral("%1/%2").arg(Cesta(rodic, d), jmeno);
    } else if (auto *popisek = qobject_cast<QLabel *>(w); popisek && popisek->buddy()) {
        // A field's label (a form's row label among them) by its field.
        r = QStringLiteral("label of %1").arg(Cesta(popisek->buddy(), d));
    } else if (const int i = listy ? listy->indexOf(w) : -1; i >= 0) {
        r = QStringLiteral("%1/tab %2").arg(Cesta(listy, d), listy->tabText(i).remove(QLatin1Char('&')));
    } else {
        int n = 0;
        for (QObject *o : rodic->children()) {
            if (o == w) break;
            n += o->metaObject() == w->metaObject();
        }
        r = QStringLiteral("%1/%2#%3").arg(Cesta(rodic, d), QLatin1String(w->metaObject()->className())).arg(n);
    }
    w->setProperty(kVlastnost, r);
    return r;
}

// A part of a composite control (a spin box's or a list box's own editor, a scroll area's bars,
// a tab bar's arrows) follows its control and is left out; a tab's page and what a scroll area
// scrolls are the dialog's own.
bool CastOvladace(const QWidget *w, const QWidget *d) {
    for (const QWidget *p = w; p && p != d; p = p->parentWidget()) {
        const QString &n = p->objectName();
        if (n.startsWith(QLatin1String("qt_")) && n != QLatin1String("qt_tabwidget_stackedwidget") &&
            n != QLatin1String("qt_scrollarea_viewport"))
            return true;
        if (p != w && (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p))) return true;
    }
    return false;
}

std::map<QString, QString> StavOvladacu(QWidget *d) {
    std::map<QString, QString> s;
    for (QWidget *w : d->findChildren<QWidget *>()) {
        if (w->objectName().startsWith(QLatin1String("qt_")) || w->isWindow() || CastOvladace(w, d)) continue;
        const QString jmeno = Cesta(w, d);
        // A page of tabs is shown by the user's click on its tab: only whether it is enabled counts.
        auto *listy = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        QString r = listy && listy->indexOf(w) >= 0 ? QStringLiteral("enabled %1").arg(w->isEnabled())
                                                    : QStringLiteral("enabled %1, shown %2").arg(w->isEnabled()).arg(!w->isHidden());
        if (auto *st = qobject_cast<QStackedWidget *>(w); st && !qobject_cast<QTabWidget *>(w->parentWidget()))
            r += QStringLiteral(", page %1").arg(st->currentIndex());
        s[jmeno] += r + QLatin1Char(';');
    }
    return s;
}

// The controls whose state differs (those made only later, a page's lazily built controls,
// are left out).
QString Rozdil(const std::map<QString, QString> &a, const std::map<QString, QString> &b) {
    QStringList r;
    for (const auto &[jmeno, stav] : a)
        if (const auto i = b.find(jmeno); i != b.end() && i->second != stav)
            r << QStringLiteral("%1: after fill %2 / after the user's pick %3").arg(jmeno, stav, i->second);
    return r.join(QLatin1Char('\n'));
}

// The user turns to the page of tabs a control lies on, with a click on its tab.
void UkazStranku(QWidget *w, QWidget *dialog) {
    std::vector<std::pair<QTabWidget *, int>> cesta;
    for (QWidget *p = w; p && p != dialog; p = p->parentWidget())
        if (auto *t = qobject_cast<QTabWidget *>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            if (const int i = t->indexOf(p); i >= 0) cesta.emplace_back(t, i);
    for (auto it = cesta.rbegin(); it != cesta.rend(); ++it) {
        QTabBar *listy = it->first->tabBar();
        if (it->first->currentIndex() != it->second)
            QTest::mouseClick(listy, Qt::LeftButton, {}, listy->tabRect(it->second).center());
    }
}

// The user picks the item of a list box from its drop-down list with the pointer.
void VyberVSeznamu(QComboBox *c, int index) {
    c->showPopup();
    QAbstractItemView *seznam = c->view();
    const QModelIndex i = seznam->model()->index(index, c->modelColumn(), c->rootModelIndex());
    seznam->scrollTo(i);
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualRect(i).center());
    if (c->view()->isVisible()) c->hidePopup();
}
} // namespace

namespace {
// The number a spin box shows.
double HodnotaSpinu(const QAbstractSpinBox *b) {
    if (auto *i = qobject_cast<const QSpinBox *>(b)) return i->value();
    if (auto *r = qobject_cast<const QDoubleSpinBox *>(b)) return r->value();
    return 0;
}

// The user types the value into a spin box: a click into it, Ctrl+A, the digits, Tab away.
// False when it does not take it.
bool NapisDoSpinu(QAbstractSpinBox *b, double h) {
    auto *e = b->findChild<QLineEdit *>();
    if (!e) return false;
    QString text;
    if (qobject_cast<QSpinBox *>(b)) text = QString::number(qint64(std::llround(h)));
    else if (auto *r = qobject_cast<QDoubleSpinBox *>(b)) text = r->locale().toString(h, 'f', r->decimals());
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
    return std::fabs(HodnotaSpinu(b) - h) < 1e-9 * std::max(1.0, std::fabs(h));
}

// The value of a list, a box or a spin box, as tUlozit keeps it.
double Hodnota(const QWidget *w) {
    if (auto *c = qobject_cast<const QComboBox *>(w)) return c->currentIndex();
    if (auto *b = qobject_cast<const QCheckBox *>(w)) return double(b->checkState());
    if (auto *s = qobject_cast<const QAbstractSpinBox *>(w)) return HodnotaSpinu(s);
    return std::nan("");
}

// The user gives a list, a box or a spin box the value; false when it cannot take it.
bool Nastav(QWidget *w, double h) {
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        VyberVSeznamu(c, int(h));
        return c->currentIndex() == int(h);
    }
    if (auto *b = qobject_cast<QCheckBox *>(w)) {
        for (int i = 0; i < 3 && double(b->checkState()) != h; ++i) Klepni(b);
        return double(b->checkState()) == h;
    }
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) return NapisDoSpinu(s, h);
    return false;
}

// The control of a dialog at a path (as Cesta names it).
QWidget *NaCeste(QWidget *d, const QString &cesta) {
    for (QWidget *w : d->findChildren<QWidget *>())
        if (Cesta(w, d) == cesta) return w;
    return nullptr;
}
} // namespace

namespace {
// One control's pick enabling, showing or turning the page of another, in a dialog.
struct Zavislost {
    QString dialog, ridici, zavisly, co;
    bool operator<(const Zavislost &o) const {
        return std::tie(dialog, ridici, zavisly, co) < std::tie(o.dialog, o.ridici, o.zavisly, o.co);
    }
    QString Radek() const { return QStringList{dialog, ridici, zavisly, co}.join(QStringLiteral(" | ")); }
};

// The tokens of one kind ("enabled", "shown", "page") of a control's state as StavOvladacu
// writes it.
QString CastStavu(const QString &stav, const char *co) {
    QString r;
    for (const QString &cast : stav.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        for (const QString &t : cast.split(QStringLiteral(", ")))
            if (t.startsWith(QLatin1String(co))) r += t + QLatin1Char(';');
    return r;
}

// The list of the dialogs' dependencies beside this test: a line "dialog | controlling control |
// dependent control | enabled, shown or page", each group under a comment ("#") giving its reason.
QString SouborZavislosti() {
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("ZavislostiOvladacu.txt"));
}
std::set<Zavislost> NactiZavislosti() {
    std::set<Zavislost> r;
    QFile f(SouborZavislosti());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return r;
    for (const QString &radek : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (radek.trimmed().isEmpty() || radek.startsWith(QLatin1Char('#'))) continue;
        const QStringList p = radek.split(QStringLiteral(" | "));
        if (p.size() != 4) {
            ADD_FAILURE() << "a line of " << SouborZavislosti().toStdString() << " without its four parts: " << radek.toStdString();
            continue;
        }
        r.insert({p[0], p[1], p[2], p[3]});
    }
    return r;
}

// A dialog the sweep walks, made and filled on data of its own; after its OK, made and filled
// again on what that OK kept.
struct tOtevreny {
    std::shared_ptr<void> data;
    std::unique_ptr<QDialog> dialog;
    std::function<std::unique_ptr<QDialog>()> znovu;
};
struct tZdroj {
    QString nazev;
    std::function<std::unique_ptr<tOtevreny>()> otevri;
    // What the user does first in the dialog shown (picks the object to edit); may be empty.
    std::function<void(QDialog &)> nejdriv;
};

// A 5 × 5 m building with a window on its first side, for the dialog of the objects in its walls.
struct tStavbaSOknem {
    tProjekt projekt;
    tStavba stavba{&projekt};
    tObjektyNaZdi objekty;
    tStavbaSOknem() {
        const tVrchol v[4] = {{-2.5, -2.5, 0}, {-2.5, 2.5, 0}, {2.5, 2.5, 0}, {2.5, -2.5, 0}};
        stavba.OdstranCary();
        stavba.VytvorCaru(4, v, 0xF00B);
        auto o = std::make_unique<tObjektNaZdi>();
        tEditorObjektuNaZdi::NastavOkno(*o);
        objekty.Pridej(std::move(o), 0);
    }
    std::unique_ptr<QDialog> Dialog() {
        auto f = std::make_unique<TObjektNaZdiForm>();
        f->Nastav2(&stavba, 0, 0, 2.5, &objekty);
        return f;
    }
};

// The dialogs that edit what an element or a window holds besides the kind-code factory's: the
// layout's parameters, the terrain's properties and the objects in a building's walls.
std::vector<tZdroj> DalsiDialogy() {
    std::vector<tZdroj> z;
    z.push_back({QStringLiteral("layout parameters (TRozvrzeniTiskuForm)"), [] {
        struct tData {
            tProjekt projekt;
            tRozvrzeniTisku rt{&projekt};
        };
        auto d = std::make_shared<tData>();
        auto o = std::make_unique<tOtevreny>();
        const auto dialog = [d] {
            auto f = std::make_unique<TRozvrzeniTiskuForm>();
            f->Nastav2(&d->rt, &d->projekt, false);
            return std::unique_ptr<QDialog>(std::move(f));
        };
        o->data = d;
        o->dialog = dialog();
        o->znovu = dialog;
        return o;
    }, {}});
    z.push_back({QStringLiteral("terrain properties (TTerenForm)"), [] {
        struct tData {
            tProjekt projekt;
            tTeren teren{&projekt};
        };
        auto d = std::make_shared<tData>();
        auto o = std::make_unique<tOtevreny>();
        const auto dialog = [d] {
            auto f = std::make_unique<TTerenForm>();
            f->Nastav2(&d->teren, false);
            return std::unique_ptr<QDialog>(std::move(f));
        };
        o->data = d;
        o->dialog = dialog();
        o->znovu = dialog;
        return o;
    }, {}});
    z.push_back({QStringLiteral("objects in a building's walls (TObjektNaZdiForm)"), [] {
        auto d = std::make_shared<tStavbaSOknem>();
        auto o = std::make_unique<tOtevreny>();
        o->data = d;
        o->dialog = d->Dialog();
        o->znovu = [d] { return d->Dialog(); };
        return o;
    }, [](QDialog &d) {
        // The user clicks the window in the list of the side's objects.
        auto *f = static_cast<TObjektNaZdiForm *>(&d);
        if (f->eObjekty->count() > 0) {
            QListWidget *l = f->eObjekty;
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
        }
    }});
    return z;
}

// The dialog's OK button, as the user finds it.
QPushButton *TlacitkoOk(QDialog *d) {
    for (QPushButton *b : d->findChildren<QPushButton *>())
        if (b->isVisible() && b->isEnabled() && b->text().remove(QLatin1Char('&')) == QLatin1String("OK")) return b;
    return nullptr;
}
} // namespace

// Every element dialog of the kind-code factory (the terrain's point and edge among them),
// opened on a new element of its kind, and the dialogs of a layout's parameters, the terrain's
// properties and the objects in a building's walls: for each list box, group of radio buttons,
// check box and spin box the user can reach, the user picks every other value (a spin box its
// lowest, its highest and a step either way, typed) and then the value the dialog filled in,
// with the pointer and the keys; the controls and pages that hang on it (every control of the
// dialog, those without a name on the pages of tabs and in scroll areas included) are then as
// the dialog's own fill left them. A dialog that sets a value without enabling or showing what
// hangs on it fails, and so does one whose handlers leave a control enabled or a page shown
// that the fill did not. A kind the table gives a dialog that the sweep cannot open fails. What
// each pick enables, shows or turns the page of is kept in ZavislostiOvladacu.txt beside this
// test: a control that no longer follows its controlling one on both ways (always enabled,
// never shown) fails naming the dialog and both controls, and a dependency not in the list
// fails until it is added there with its reason.
TEST(StavDialogu, EveryElementDialogsFillEqualsTheUsersPick) {
    tZaznamDialogu zpravy;
    tDatabanka databanka;
    const auto predchozi = TRostlinaForm::NastavVyberTaxonu([](QWidget *, const tDreviny *, int) { return 0; });
    // The program's start's registrations of elements, dialogs and windows (the legend's
    // element comes with the reports), so that every kind the table gives a dialog has its
    // element and its dialog here.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                        tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                        tKrokRegistrace::FormulareShp, tKrokRegistrace::FormulareGeodezie, tKrokRegistrace::FormularePrvku,
                        tKrokRegistrace::InformaceOVyrobcich, tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms,
                        tKrokRegistrace::OknaPlanu, tKrokRegistrace::Sestavy>
        registrace;
    int pocet = 0;
    const tDruhPrvku *tabulka = KodyPrvku::Tabulka(pocet);
    // The kinds' dialogs, each on a new element of its kind, then the others. A kind the table
    // gives a dialog has a row here, or a row of the others names its dialog.
    std::vector<tZdroj> zdroje;
    QStringList bezRadku;
    for (tZdroj &z : DalsiDialogy()) zdroje.push_back(std::move(z));
    for (int k = 0; k < pocet; ++k) {
        const int16_t kod = tabulka[k].Kod;
        const bool maDialog = tabulka[k].Formular != nullptr;
        bool radek = KodyPrvku::NajdiKonstruktor(kod) != nullptr;
        if (radek) {
            tPrvekSDialogem zkouska(kod);
            radek = zkouska.prvek && zkouska.dialog;
        }
        if (!radek) {
            const QString formular = maDialog ? QString::fromUtf8(tabulka[k].Formular) : QString();
            if (maDialog && std::none_of(zdroje.begin(), zdroje.end(), [&](const tZdroj &z) { return z.nazev.contains(formular); }))
                bezRadku << QStringLiteral("%1 (%2, dialog %3)").arg(QString::fromUtf8(tabulka[k].Trida)).arg(kod).arg(formular);
            continue;
        }
        zdroje.push_back({QString::fromUtf8(tabulka[k].Trida), [kod]() -> std::unique_ptr<tOtevreny> {
            auto p = std::make_shared<tPrvekSDialogem>(kod);
            if (!p->prvek || !p->dialog) return nullptr;
            auto o = std::make_unique<tOtevreny>();
            o->dialog = std::move(p->dialog);
            o->data = p;
            o->znovu = [kod, p] {
                std::unique_ptr<QDialog> d(VytvorFormularPrvku(kod));
                if (auto *f = dynamic_cast<TVecForm *>(d.get())) f->Nastav(&p->vyber, nullptr, false);
                return d;
            };
            return o;
        }, {}});
    }
    EXPECT_TRUE(bezRadku.isEmpty()) << "kinds with a dialog the sweep cannot open: " << bezRadku.join(QStringLiteral(", ")).toStdString();
    QStringList chyby;
    int dialogu = 0, voleb = 0, zavislych = 0;
    // The picks that enable or show other controls, to be stored and filled in again; of a
    // control whose picks change nothing, its first other value, so that a fill that enables or
    // shows what the pick of that value does not is caught too.
    // The value: a list's index, a box's check state or a spin box's number.
    struct tUlozit {
        size_t zdroj;
        QString cesta;
        double hodnota;
    };
    std::vector<tUlozit> ulozit;
    std::set<QString> ramce;
    QStringList otevrene;
    // The dependencies the picks show: which control's pick enables, shows or turns the page of
    // which other control, in which dialog.
    std::set<Zavislost> videne;
    // The controlling controls with a dependency, by dialog.
    std::set<QString> ridicich;
    for (size_t z = 0; z < zdroje.size(); ++z) {
        std::unique_ptr<tOtevreny> o = zdroje[z].otevri();
        if (!o) continue;
        QDialog *d = o->dialog.get();
        const QString &trida = zdroje[z].nazev;
        d->show();
        ASSERT_TRUE(Cekani::Ukazano(d)) << trida.toStdString();
        if (zdroje[z].nejdriv) zdroje[z].nejdriv(*d);
        ++dialogu;
        otevrene << trida;
        // The state each control's picks start from and must come back to: the fill's, and after
        // a control that does not leave it so (its difference reported), the state it left, so
        // that each difference is reported once, at the control whose pick made it, and each
        // dependency is seen at its own controlling control.
        auto poVyplneni = StavOvladacu(d);
        const auto dalsi = [&](bool zpet, const QString &co, QWidget *ovladac) {
            auto nyni = StavOvladacu(d);
            if (zpet)
                if (const QString r = Rozdil(poVyplneni, nyni); !r.isEmpty())
                    chyby << QStringLiteral("%1, %2 %3:\n%4").arg(trida, co, Cesta(ovladac, d), r);
            poVyplneni = std::move(nyni);
        };
        // Each control's parent, by path: a control disabled with its parent, a page shown by its
        // stack, is its parent's dependency, not one of its own.
        // A list's drop-down window follows its list: its controls are left out.
        std::map<QString, QString> rodice;
        std::set<QString> vOkne;
        for (QWidget *w : d->findChildren<QWidget *>()) {
            if (w->parentWidget() && w->parentWidget() != d) rodice[Cesta(w, d)] = Cesta(w->parentWidget(), d);
            if (w->window() != d) vOkne.insert(Cesta(w, d));
        }
        // The controls the pick of the controlling control changed from the fill's state.
        const auto zaznamenej = [&](QWidget *ovladac, const std::map<QString, QString> &po) {
            const QString ridici = Cesta(ovladac, d);
            const size_t pred = videne.size();
            for (const auto &[jmeno, stav] : poVyplneni) {
                const auto i = po.find(jmeno);
                if (i == po.end() || i->second == stav || vOkne.count(jmeno)) continue;
                const auto rodic = rodice.find(jmeno);
                const auto zmenenRodic = [&](const char *co) {
                    if (rodic == rodice.end()) return false;
                    const auto a = std::as_const(poVyplneni).find(rodic->second);
                    const auto b = po.find(rodic->second);
                    return a != poVyplneni.cend() && b != po.end() && CastStavu(a->second, co) != CastStavu(b->second, co);
                };
                for (const char *co : {"enabled", "shown", "page"}) {
                    if (CastStavu(stav, co) == CastStavu(i->second, co)) continue;
                    if (std::string_view(co) == "enabled" && zmenenRodic("enabled")) continue;
                    if (std::string_view(co) == "shown" && zmenenRodic("page")) continue;
                    videne.insert(Zavislost{trida, ridici, jmeno, QLatin1String(co)});
                }
            }
            if (videne.size() > pred) ridicich.insert(trida + QLatin1Char('|') + ridici);
        };
        for (QComboBox *c : d->findChildren<QComboBox *>()) {
            UkazStranku(c, d);
            if (!c->isVisible() || !c->isEnabled() || c->count() < 2) continue;
            const int puvodni = c->currentIndex();
            // Every other value (at most five of a long list), then the filled one.
            const int krok = std::max(1, c->count() / 5);
            // Each other state a pick leaves is stored once (by its first value); a list of a frame
            // shared by several dialogs (a label's frame), in the first of them only: one code
            // fills it in them all.
            // The plant dialogs share their base's controls in the same way.
            QString ramec;
            for (QWidget *w = c; w && w != d && ramec.isEmpty(); w = w->parentWidget())
                if (QLatin1String(w->metaObject()->className()).startsWith(QLatin1String("Tfr")))
                    ramec = QLatin1String(w->metaObject()->className());
            if (ramec.isEmpty() && d->inherits("TRostlinaForm")) ramec = QStringLiteral("TRostlinaForm");
            bool zmena = false;
            std::vector<std::map<QString, QString>> stavy{poVyplneni};
            double prvni = std::nan("");
            for (int i = 0; i < c->count(); i += krok)
                if (i != puvodni) {
                    VyberVSeznamu(c, i);
                    if (std::isnan(prvni) && c->currentIndex() == i) prvni = i;
                    auto stav = StavOvladacu(d);
                    zaznamenej(c, stav);
                    if (std::find(stavy.begin(), stavy.end(), stav) == stavy.end() &&
                        (ramec.isEmpty() || ramce.insert(ramec + Cesta(c, d) + QString::number(i)).second)) {
                        zmena = true;
                        ulozit.push_back({z, Cesta(c, d), double(i)});
                        stavy.push_back(std::move(stav));
                    }
                }
            if (!zmena && !std::isnan(prvni) && (ramec.isEmpty() || ramce.insert(ramec + Cesta(c, d)).second))
                ulozit.push_back({z, Cesta(c, d), prvni});
            zavislych += zmena;
            VyberVSeznamu(c, puvodni);
            ++voleb;
            // (A pick that opens a list of its own may not come back.)
            dalsi(c->currentIndex() == puvodni, QStringLiteral("list"), c);
        }
        for (QRadioButton *b : d->findChildren<QRadioButton *>()) {
            if (!b->isChecked()) continue;
            UkazStranku(b, d);
            if (!b->isVisible() || !b->isEnabled()) continue;
            QList<QRadioButton *> skupina;
            for (QRadioButton *o : b->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
                if (o != b && o->isVisible() && o->isEnabled()) skupina << o;
            if (skupina.isEmpty()) continue;
            bool zmena = false;
            for (QRadioButton *o : skupina) {
                Klepni(o);
                const auto stav = StavOvladacu(d);
                zaznamenej(o, stav);
                zmena = zmena || stav != poVyplneni;
            }
            zavislych += zmena;
            Klepni(b);
            ++voleb;
            dalsi(b->isChecked(), QStringLiteral("radio button"), b);
        }
        // Each box clicked through its other states and back to the filled one.
        for (QCheckBox *b : d->findChildren<QCheckBox *>()) {
            UkazStranku(b, d);
            if (!b->isVisible() || !b->isEnabled()) continue;
            const Qt::CheckState puvodni = b->checkState();
            bool zmena = false;
            std::vector<std::map<QString, QString>> stavy{poVyplneni};
            double prvni = std::nan("");
            for (int i = 0; i < 3; ++i) {
                Klepni(b);
                if (b->checkState() == puvodni) break;
                if (std::isnan(prvni)) prvni = double(b->checkState());
                auto stav = StavOvladacu(d);
                zaznamenej(b, stav);
                if (std::find(stavy.begin(), stavy.end(), stav) == stavy.end()) {
                    zmena = true;
                    ulozit.push_back({z, Cesta(b, d), double(b->checkState())});
                    stavy.push_back(std::move(stav));
                }
            }
            if (!zmena && !std::isnan(prvni)) ulozit.push_back({z, Cesta(b, d), prvni});
            zavislych += zmena;
            ++voleb;
            // (A click that opens a question of its own may not come back.)
            dalsi(b->checkState() == puvodni, QStringLiteral("check box"), b);
        }
        // Each spin box typed its lowest and highest value, a step either way, and its own
        // value again.
        for (QAbstractSpinBox *b : d->findChildren<QAbstractSpinBox *>()) {
            UkazStranku(b, d);
            if (!b->isVisible() || !b->isEnabled() || b->isReadOnly()) continue;
            const double puvodni = HodnotaSpinu(b);
            double od = 0, po = 0, krok = 1;
            if (auto *i = qobject_cast<QSpinBox *>(b)) od = i->minimum(), po = i->maximum(), krok = i->singleStep();
            else if (auto *r = qobject_cast<QDoubleSpinBox *>(b)) od = r->minimum(), po = r->maximum(), krok = r->singleStep();
            else continue;
            bool zmena = false;
            double prvni = std::nan("");
            std::vector<std::map<QString, QString>> stavy{poVyplneni};
            for (const double h : {od, puvodni - krok, puvodni + krok, po}) {
                if (h < od || h > po || h == puvodni) continue;
                if (!NapisDoSpinu(b, h)) continue;
                if (std::isnan(prvni)) prvni = h;
                auto stav = StavOvladacu(d);
                zaznamenej(b, stav);
                if (std::find(stavy.begin(), stavy.end(), stav) == stavy.end()) {
                    zmena = true;
                    ulozit.push_back({z, Cesta(b, d), h});
                    stavy.push_back(std::move(stav));
                }
            }
            if (!zmena && !std::isnan(prvni)) ulozit.push_back({z, Cesta(b, d), prvni});
            zavislych += zmena;
            ++voleb;
            const bool zpet = NapisDoSpinu(b, puvodni);
            dalsi(zpet, QStringLiteral("spin box"), b);
        }
        d->reject();
    }
    // Such a pick stored with OK: the dialog opened again on what it kept fills that value in
    // and shows what hangs on it as the user's pick did.
    int ulozenych = 0;
    for (const tUlozit &u : ulozit) {
        const tZdroj &zdroj = zdroje[u.zdroj];
        std::unique_ptr<tOtevreny> o = zdroj.otevri();
        QDialog *d = o->dialog.get();
        d->show();
        ASSERT_TRUE(Cekani::Ukazano(d));
        if (zdroj.nejdriv) zdroj.nejdriv(*d);
        QWidget *w = NaCeste(d, u.cesta);
        if (!w) continue;
        UkazStranku(w, d);
        if (!Nastav(w, u.hodnota)) continue;
        const auto poVolbe = StavOvladacu(d);
        if (QPushButton *ok = TlacitkoOk(d)) QTest::mouseClick(ok, Qt::LeftButton);
        if (d->result() != QDialog::Accepted) {  // a value the dialog does not take alone
            d->reject();
            continue;
        }
        std::unique_ptr<QDialog> znovu = o->znovu();
        ASSERT_TRUE(znovu) << zdroj.nazev.toStdString();
        QDialog *f = znovu.get();
        f->show();
        ASSERT_TRUE(Cekani::Ukazano(f));
        if (zdroj.nejdriv) zdroj.nejdriv(*f);
        // A list that keeps no value of the element (a choice of a template) is left out.
        if (QWidget *w2 = NaCeste(f, u.cesta); w2 && Hodnota(w2) == u.hodnota) {
            ++ulozenych;
            if (const QString r = Rozdil(StavOvladacu(f), poVolbe); !r.isEmpty())
                chyby << QStringLiteral("%1 stored with %2 at %3:\n%4").arg(zdroj.nazev, u.cesta).arg(u.hodnota).arg(r);
        }
        f->reject();
    }
    std::cout << dialogu << " dialogs, " << voleb << " lists, radio groups, boxes and spin boxes, " << zavislych
              << " changing the dialog, " << ridicich.size() << " with " << videne.size()
              << " dependencies of other controls, " << ulozenych << " such picks stored\n";
    EXPECT_GE(dialogu, 40);
    // The terrain's point and edge, the layout, the terrain and the walls are among them.
    for (const char *nazev : {"tBodTerenu", "tUseckaTerenu", "TRozvrzeniTiskuForm", "TTerenForm", "TObjektNaZdiForm"})
        EXPECT_TRUE(std::any_of(otevrene.begin(), otevrene.end(), [&](const QString &n) { return n.contains(QLatin1String(nazev)); }))
            << nazev;
    // The picks reach the dialogs' handlers: many lists and groups enable or show other controls.
    EXPECT_GE(zavislych, 10);
    EXPECT_GE(ridicich.size(), 10u);
    // Each dependency the dialogs' behaviour requires is kept in the list beside this test: one
    // the picks no longer show is a control left enabled or shown (or never enabled or shown)
    // whatever the user picks; one the picks show that the list lacks is new behaviour to be
    // checked and added with its reason.
    const std::set<Zavislost> seznam = NactiZavislosti();
    EXPECT_FALSE(seznam.empty()) << "the list of dependencies " << SouborZavislosti().toStdString() << " cannot be read";
    QStringList ztracene, nove;
    for (const Zavislost &z : seznam)
        if (!videne.count(z))
            ztracene << QStringLiteral("%1: %2 no longer changes whether %3 is %4").arg(z.dialog, z.ridici, z.zavisly, z.co);
    for (const Zavislost &z : videne)
        if (!seznam.count(z)) nove << z.Radek();
    EXPECT_TRUE(ztracene.isEmpty()) << "dependencies lost (the dependent control ignores its controlling one):\n"
                                    << ztracene.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(nove.isEmpty()) << "dependencies not in " << SouborZavislosti().toStdString()
                                << ": check each against the dialog's behaviour and add it there with its reason:\n"
                                << nove.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
    TRostlinaForm::NastavVyberTaxonu(predchozi);
}
