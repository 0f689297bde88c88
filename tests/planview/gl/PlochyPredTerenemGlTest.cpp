// The flat kinds a user draws before there is any terrain lie on the terrain made afterwards.
// Each kind is drawn in the real main window with its tool where it belongs (the plan moved
// there with the arrow keys, the tool's button or menu item, its dialog); then the terrain is
// made in the terrain manager (F7) with points clicked in its window, their heights typed, and
// the points joined; the axonometric window shows the terrain. Each kind must show over a terrain that
// lies above the plan's zero (not hidden under it) and must move on the screen as the terrain
// does when the terrain lies below zero instead (not left floating at zero).
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <climits>
#include <cmath>
#include <tuple>
#include <functional>
#include <optional>

#include "common/Cekani.h"
#include "common/Hlidac.h"
#include "common/Registrovano.h"
#include "common/Uzivatel.h"
#include "common/VlastniAutoSave.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "dialogs/features/ui/RostlinaForm.h"
#include "dialogs/features/ui/ZpevnenaPlochaForm.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyPomocne.h"
#include "planview/ui/VyberKategoriiForm.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Vykres.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/HlavniOkno.h"
#include "terrain3d/SluzbyTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/ui/BodTerenuForm.h"
#include "terrain3d/ui/SpravceTerenuForm.h"
#include "terrain3d/ui/TerenDialogy.h"

using namespace Qt::StringLiterals;

namespace {

// The 3D windows need an X server's OpenGL windows.
const bool kPlatformaXPloch = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

QMdiSubWindow *RamecPlochy(QWidget *w) {
    while (w && !qobject_cast<QMdiSubWindow *>(w)) w = w->parentWidget();
    return qobject_cast<QMdiSubWindow *>(w);
}

// The action as the user reaches it: its visible tool button clicked, else its menu item.
void SpustNastroj(THlavniOkno &w, const QString &akce) {
    QAction *a = w.Akce(akce);
    ASSERT_NE(a, nullptr) << akce.toStdString();
    w.UpravMenu();
    ASSERT_TRUE(a->isEnabled()) << akce.toStdString();
    for (QObject *o : a->associatedObjects())
        if (auto *b = qobject_cast<QToolButton *>(o); b && b->isVisible() && b->isEnabled()) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    a->trigger();
}

// An item of a tool button's drop-down menu, chosen as the user chooses it there.
void SpustPolozkuNabidky(THlavniOkno &w, const char *nabidka, const QString &polozka) {
    auto *m = w.findChild<QMenu *>(QString::fromLatin1(nabidka));
    ASSERT_NE(m, nullptr) << nabidka;
    w.UpravMenu();
    for (QAction *a : m->actions())
        if (QString(a->text()).remove(u'&') == polozka) {
            ASSERT_TRUE(a->isEnabled()) << polozka.toStdString();
            a->trigger();
            return;
        }
    FAIL() << "no item " << polozka.toStdString() << " in " << nabidka;
}

// Typed key by key; Czech letters as the keyboard sends them, with their text.
void NapisPlochy(QWidget *w, const QString &text) {
    for (QChar c : text) {
        if (c.unicode() < 128) QTest::keyClick(w, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A dialog the next step opens, answered when it is the modal window: a timer owned by the
// row watches the event loop (the dialog's own loop once it runs) until the dialog shows.
// pripraven: whether the dialog is ready for the answer (a dialog that first opens one of its
// own waits until that one has been answered).
template <class T, class Odpoved>
void Odpovez(QObject &radek, Odpoved odpoved, std::function<bool(T *)> pripraven = {}) {
    auto *t = new QTimer(&radek);
    t->setInterval(0);
    QObject::connect(t, &QTimer::timeout, &radek, [t, odpoved, pripraven] {
        auto *d = dynamic_cast<T *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || (pripraven && !pripraven(d))) return;
        t->stop();
        Hlidac::Pokrok();
        odpoved(d);
    });
    t->start();
}

QImage SnimekAxonometrie(TZobrazeniAxonForm *f) {
    QOpenGLWidget *gl = ZobrazeniAxonForm::Plocha(f);
    gl->update();
    Cekani::Obehni();
    return gl->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

// Where two pictures differ: how many pixels and their centre and box.
struct tRozdilPloch {
    int pocet = 0;
    double x = 0, y = 0;
    int y1 = INT_MAX, y2 = INT_MIN;
};

tRozdilPloch RozdilPloch(const QImage &a, const QImage &b) {
    tRozdilPloch r;
    if (a.size() != b.size()) return r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++r.pocet;
                r.x += x;
                r.y += y;
                r.y1 = std::min(r.y1, y);
                r.y2 = std::max(r.y2, y);
            }
    if (r.pocet > 0) r.x /= r.pocet, r.y /= r.pocet;
    return r;
}

// One flat kind and the tool that draws it.
struct tDruhPlochy {
    const char *nazev;
    const char *akce;         // the tool's action, or
    const char *nabidka;      // the drop-down menu and
    const char16_t *polozka;  // its item
    bool travnik;             // a paved area made a lawn in its dialog: mulched with cut grass
};

const tDruhPlochy kDruhyPloch[] = {
    {"path", "aKomunikace", nullptr, nullptr, false},
    {"lawn", "aZpevnenaPlocha", nullptr, nullptr, true},
    {"stream", "aPotok", nullptr, nullptr, false},
    {"pond", "aVodniPlocha", nullptr, nullptr, false},
    {"flower bed", nullptr, "qKvetiny", u"Květinový záhon", false},
};

// A databank with one perennial, installed for new projects while the case runs: the flower
// bed's dialog asks for its perennial.
struct tDatabankaSTrvalkou {
    tSlozka slozka;
    std::unique_ptr<tDreviny> db;
    const tDreviny *predchozi;
    tDatabankaSTrvalkou() {
        tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(u"Dreviny.dat"_s), htwCestina);
        db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
        tDrevina t = Drevina(1, 0, u"Salvia nemorosa"_s, u"šalvěj hajní"_s, 10);
        t.TrvCha.BarvaOlisteni = 2;
        t.TrvCha.KvetyBarvy[0] = 12;
        t.TrvCha.KvetyIntenzita = 30;
        t.TrvCha.VyskaOd = t.TrvCha.VyskaDo = 40;
        t.TrvCha.KsMOd = t.TrvCha.KsMDo = 9;
        db->WStrom(0, t);
        predchozi = RostlinyVProjektu::Vychozi().Databanka;
        RostlinyVProjektu::Vychozi().Databanka = db.get();
    }
    ~tDatabankaSTrvalkou() { RostlinyVProjektu::Vychozi().Databanka = predchozi; }
};

} // namespace

TEST(PlochyPredTerenemGl, FlatKindsDrawnBeforeTheTerrainLieOnIt) {
    QTemporaryDir nastaveni;
    const tVlastniAutoSave autosave;
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
    // The left button of the plan windows selects and drags (the settings' choice for it).
    int8_t &leve = ConfigDat::Config().LevePudorys;
    const int8_t stareLeve = leve;
    leve = 3;
    const tDatabankaSTrvalkou databanka;
    tZaznamDialogu dialogy;
    tDialogyPlanu dialogyPlanu;
    tQtTerenDialogy terenDialogy;
    IDialogyProjektu *stareDialogy = DialogyProjektu::Nastav(&dialogyPlanu);
    ITerenDialogy *stareTerenDialogy = TerenDialogy::Nastav(&terenDialogy);
    {
        const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Teren,
                            tKrokRegistrace::FormularePrvku, tKrokRegistrace::OknaPlanu, tKrokRegistrace::RostlinyProjektu,
                            tKrokRegistrace::Sestavy>
            registrace;
        THlavniOkno w;
        w.resize(1280, 800);
        w.show();
        ASSERT_TRUE(Cekani::Ukazano(&w));
        w.activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(&w));
        w.NovyProjekt();
        tProjekt *p = w.AktivniProjekt();
        ASSERT_NE(p, nullptr);
        auto *plan = dynamic_cast<TZobrazeniForm *>(p->Okna().front());
        ASSERT_NE(plan, nullptr);
        auto *mdi = w.findChild<QMdiArea *>();
        ASSERT_NE(mdi, nullptr);
        RamecPlochy(plan)->showMaximized();
        Cekani::Obehni();
        QWidget *pb = plan->PaintBox();
        const QSize rozmer = pb->size();
        ASSERT_GT(rozmer.width(), 400);
        ASSERT_GT(rozmer.height(), 300);
        const auto naPlan = [&](QPoint bod) {
            double x = 0, y = 0;
            plan->Platno().TransPrjXyDouble(bod.x(), bod.y(), x, y);
            return std::pair{x, y};
        };
        const auto naObrazovku = [&](double x, double y) {
            double sx = 0, sy = 0;
            plan->Platno().TransMonXyDouble(x, y, sx, sy);
            return QPoint(int(std::lround(sx)), int(std::lround(sy)));
        };

        // The plan zoomed out with its tool button until it shows some 60 m across, room for
        // every kind in a cell of its own.
        for (int i = 0; i < 12 && std::abs(naPlan(QPoint(rozmer.width(), 0)).first - naPlan(QPoint()).first) < 60; ++i)
            SpustNastroj(w, u"aZobrazeniZmensit"_s);
        ASSERT_GE(std::abs(naPlan(QPoint(rozmer.width(), 0)).first - naPlan(QPoint()).first), 60);

        // The plan moved with the arrow keys until the middle of its view lies on a point of the
        // garden: a new element lands in the middle of the view. One press of each arrow is
        // measured first (Shift moves by a page), then pressed as often as the distance needs.
        const auto stred = [&] { return naPlan(QPoint(rozmer.width() / 2, rozmer.height() / 2)); };
        const auto stiskni = [&](Qt::Key k, Qt::KeyboardModifiers m) {
            QTest::keyClick(plan, k, m);
            Cekani::Obehni();
        };
        const auto krok = [&](Qt::Key tam, Qt::Key zpet, Qt::KeyboardModifiers m, bool vodorovne) {
            const auto [x0, y0] = stred();
            stiskni(tam, m);
            const auto [x1, y1] = stred();
            stiskni(zpet, m);
            return vodorovne ? x1 - x0 : y1 - y0;
        };
        const double vpravo = krok(Qt::Key_Right, Qt::Key_Left, Qt::NoModifier, true),
                     vpravoRychle = krok(Qt::Key_Right, Qt::Key_Left, Qt::ShiftModifier, true),
                     dolu = krok(Qt::Key_Down, Qt::Key_Up, Qt::NoModifier, false),
                     doluRychle = krok(Qt::Key_Down, Qt::Key_Up, Qt::ShiftModifier, false);
        ASSERT_GT(std::abs(vpravo), 0.01) << "the Right arrow does not move the plan";
        ASSERT_GT(std::abs(dolu), 0.01) << "the Down arrow does not move the plan";
        const auto posunNa = [&](double tx, double ty) {
            Hlidac::Pokrok(u"the plan moved with the arrow keys"_s);
            const auto osa = [&](double d, double velky, double maly, Qt::Key plus, Qt::Key minus) {
                int rychle = std::abs(velky) > std::abs(maly) * 1.5 ? int(d / velky) : 0;
                for (int i = 0; i < std::abs(rychle); ++i) stiskni(rychle > 0 ? plus : minus, Qt::ShiftModifier);
                const int pomalu = int(std::lround((d - rychle * velky) / maly));
                for (int i = 0; i < std::min(std::abs(pomalu), 400); ++i) stiskni(pomalu > 0 ? plus : minus, Qt::NoModifier);
            };
            osa(tx - stred().first, vpravoRychle, vpravo, Qt::Key_Right, Qt::Key_Left);
            osa(ty - stred().second, doluRychle, dolu, Qt::Key_Down, Qt::Key_Up);
            const auto [x, y] = stred();
            return std::abs(x - tx) <= std::abs(vpravo) && std::abs(y - ty) <= std::abs(dolu);
        };
        const auto [x0, y0] = stred();
        // The cells: three columns and two rows over the middle half of the view.
        const auto [xl, yl] = naPlan(QPoint(rozmer.width() / 4, rozmer.height() / 4));
        const auto [xp, yp] = naPlan(QPoint(rozmer.width() * 3 / 4, rozmer.height() * 3 / 4));
        const int sloupcu = 3, radku = 2;  // five kinds
        const double sirkaBunky = (xp - xl) / sloupcu, vyskaBunky = (yp - yl) / radku;

        // Each kind drawn with its tool where it belongs: the plan moved there, the tool's
        // dialog answered with OK, the selection of the new element ended with Escape.
        struct tNakresleny {
            const tDruhPlochy *druh;
            int32_t id;
            uint16_t kod;
        };
        std::vector<tNakresleny> nakreslene;
        for (size_t i = 0; i < std::size(kDruhyPloch); ++i) {
            const tDruhPlochy &d = kDruhyPloch[i];
            SCOPED_TRACE(d.nazev);
            Hlidac::Pokrok(u"drawing the %1"_s.arg(QString::fromLatin1(d.nazev)));
            const double cx = xl + sirkaBunky * (int(i % sloupcu) + 0.5), cy = yl + vyskaBunky * (int(i / sloupcu) + 0.5);
            ASSERT_TRUE(posunNa(cx, cy)) << "the arrow keys did not bring the plan to the element's cell";
            const int predtim = p->VsechnyPrvky.Count();
            bool dialog = false, zustal = false;
            QObject radek;
            // The flower bed's dialog opens the plant picker by itself: the first plant is
            // clicked there and taken with OK.
            bool vybiral = false, rostlina = false;
            Odpovez<TVyberTaxonuForm>(radek, [&](TVyberTaxonuForm *v) {
                vybiral = true;
                if (v->Seznam->count() > 0) {
                    QListWidgetItem *r = v->Seznam->item(0);
                    v->Seznam->scrollToItem(r);
                    QTest::mouseClick(v->Seznam->viewport(), Qt::LeftButton, {}, v->Seznam->visualItemRect(r).center());
                    rostlina = true;
                }
                if (v->btnOk && v->btnOk->isEnabled()) QTest::mouseClick(v->btnOk, Qt::LeftButton);
                if (v->isVisible()) v->reject();
            });
            Odpovez<TVecForm>(radek, [&](TVecForm *f) {
                dialog = true;
                if (d.travnik) {
                    auto *z = dynamic_cast<TZpevnenaPlochaForm *>(f);
                    if (z) {
                        Uzivatel::Klikni(z->eMulcovani);
                        QTest::mouseClick(z->eMulcovaniNazevMaterialu->lineEdit(), Qt::LeftButton);
                        QTest::keyClick(z->eMulcovaniNazevMaterialu->lineEdit(), Qt::Key_A, Qt::ControlModifier);
                        NapisPlochy(z->eMulcovaniNazevMaterialu->lineEdit(), u"pokosená tráva"_s);
                    }
                }
                QTest::mouseClick(f->OK, Qt::LeftButton);
                zustal = f->isVisible();
                if (zustal) f->reject();
            }, [&](TVecForm *f) {
                auto *r = dynamic_cast<TRostlinaForm *>(f);
                return !r || vybiral;
            });
            if (d.akce) SpustNastroj(w, QString::fromLatin1(d.akce));
            else SpustPolozkuNabidky(w, d.nabidka, QString::fromUtf16(d.polozka));
            ASSERT_TRUE(dialog) << "the tool opened no element dialog";
            ASSERT_EQ(rostlina, vybiral) << "the plant picker offered no plant";
            ASSERT_FALSE(zustal) << "OK left the dialog open";
            ASSERT_EQ(p->VsechnyPrvky.Count(), predtim + 1);
            tObjektHT *e = p->VsechnyPrvky.GetItem(p->VsechnyPrvky.Count() - 1);
            if (d.travnik) {
                auto *z = dynamic_cast<tZpevnenaPlocha *>(e);
                ASSERT_NE(z, nullptr);
                EXPECT_TRUE(z->Mulcovani);
                EXPECT_EQ(z->MulcovaniNazevMaterialu, u"pokosená tráva"_s);
            }
            // The element's outline lies in its cell.
            double bx1 = e->GetX(), bx2 = e->GetX(), by1 = e->GetY(), by2 = e->GetY();
            for (int c = 0; c < e->DejPocetCar(); ++c)
                for (int j = 0; j < e->DejPocetBodu(c); ++j) {
                    const tBod b = e->DejAbsBodCary(c, j);
                    bx1 = std::min(bx1, b.xx), bx2 = std::max(bx2, b.xx), by1 = std::min(by1, b.yy), by2 = std::max(by2, b.yy);
                }
            EXPECT_NEAR((bx1 + bx2) / 2, cx, std::abs(sirkaBunky) / 3) << "the new element is not where the view's middle was";
            EXPECT_NEAR((by1 + by2) / 2, cy, std::abs(vyskaBunky) / 3);
            nakreslene.push_back({&d, e->IdPrvku(), uint16_t(e->WhoAmI(nullptr, p))});
            stiskni(Qt::Key_Escape, Qt::NoModifier);
        }
        ASSERT_EQ(p->Vyber.Count(), 0) << "Escape left an element selected";
        ASSERT_TRUE(posunNa(x0, y0));
        // The terrain's corners lie near the edges of the plan as it shows the garden, the
        // elements in its middle half.
        double rohy[4][2];
        {
            const QPoint k[4] = {{rozmer.width() / 6, rozmer.height() / 6},
                                 {rozmer.width() * 5 / 6, rozmer.height() / 6},
                                 {rozmer.width() * 5 / 6, rozmer.height() * 5 / 6},
                                 {rozmer.width() / 6, rozmer.height() * 5 / 6}};
            for (int i = 0; i < 4; ++i) std::tie(rohy[i][0], rohy[i][1]) = naPlan(k[i]);
        }
        ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();

        // The axonometric window, opened from the plan on what the plan shows; then it fills
        // the frame and the plan stands small in front of it, where the keys go.
        w.NastavAktivniOkno(plan);
        SpustNastroj(w, u"aNoveOknoAxonometrie"_s);
        auto *ax = dynamic_cast<TZobrazeniAxonForm *>(p->Okna().back());
        ASSERT_NE(ax, nullptr);
        // The 3D window keeps one size throughout (the frame's own room changes as the tool
        // bars of the active window come and go), so that its pictures compare pixel by pixel.
        const QRect ramecAx(QPoint(), mdi->viewport()->size() - QSize(40, 120));
        const auto usporadej = [&] {
            for (QMdiSubWindow *s : mdi->subWindowList()) s->showNormal();
            RamecPlochy(ax)->setGeometry(ramecAx);
            RamecPlochy(plan)->setGeometry(QRect(0, 0, 320, 240));
            RamecPlochy(plan)->raise();
            w.NastavAktivniOkno(plan);
            Cekani::Obehni();
        };
        usporadej();

        const auto najdi = [&](int32_t id) -> tObjektHT * {
            for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
                if (tObjektHT *e = p->VsechnyPrvky.GetItem(i); e && e->IdPrvku() == id) return e;
            return nullptr;
        };
        // The elements of one kind chosen in "Výběr prvků podle kategorie" by a click on its
        // row and OK.
        const auto vyberDruh = [&](uint16_t kod) {
            bool videl = false;
            QObject radek;
            Odpovez<TVyberKategoriiPrvkuForm>(radek, [&](TVyberKategoriiPrvkuForm *d) {
                videl = true;
                const QString nazev = ElementTypeName(int16_t(kod));
                for (int i = 0; i < d->eSeznam->count(); ++i)
                    if (QListWidgetItem *r = d->eSeznam->item(i); r->text().startsWith(nazev + u" ("_s)) {
                        d->eSeznam->scrollToItem(r);
                        QTest::mouseClick(d->eSeznam->viewport(), Qt::LeftButton, {}, d->eSeznam->visualItemRect(r).center());
                    }
                if (d->btnOk->isEnabled()) QTest::mouseClick(d->btnOk, Qt::LeftButton);
                if (d->isVisible()) d->reject();
            });
            usporadej();
            SpustNastroj(w, u"aVybratPodleKategorie"_s);
            return videl;
        };
        // What the window shows of each kind: the pixels that change when its elements are
        // deleted in the plan (undo brings them back), each through its menu item.
        struct tObraz {
            std::vector<tRozdilPloch> druhy;
            QImage prazdny;  // the window with every element deleted
        };
        const auto zmer = [&]() -> std::optional<tObraz> {
            tObraz o;
            usporadej();
            const QImage vse = SnimekAxonometrie(ax);
            for (const tNakresleny &n : nakreslene) {
                if (!vyberDruh(n.kod)) return std::nullopt;
                if (p->Vyber.Count() != 1 || p->Vyber.GetItem(0)->IdPrvku() != n.id) return std::nullopt;
                usporadej();
                SpustNastroj(w, u"aOdstranit"_s);
                if (najdi(n.id)) return std::nullopt;
                const QImage bez = SnimekAxonometrie(ax);
                if (bez.size() != vse.size()) return std::nullopt;
                o.druhy.push_back(RozdilPloch(vse, bez));
                SpustNastroj(w, u"aUndo"_s);
                if (!najdi(n.id)) return std::nullopt;
                stiskni(Qt::Key_Escape, Qt::NoModifier);
            }
            usporadej();
            SpustNastroj(w, u"aVybratVse"_s);
            if (p->Vyber.Count() != int(nakreslene.size())) return std::nullopt;
            SpustNastroj(w, u"aOdstranit"_s);
            o.prazdny = SnimekAxonometrie(ax);
            SpustNastroj(w, u"aUndo"_s);
            stiskni(Qt::Key_Escape, Qt::NoModifier);
            if (p->VsechnyPrvky.Count() != int(nakreslene.size())) return std::nullopt;
            if (RozdilPloch(vse, SnimekAxonometrie(ax)).pocet != 0) return std::nullopt;
            return o;
        };
        const std::optional<tObraz> bezTerenu = zmer();
        ASSERT_TRUE(bezTerenu) << "selecting, deleting or undoing a kind in the plan went wrong";
        for (size_t i = 0; i < nakreslene.size(); ++i)
            ASSERT_GT(bezTerenu->druhy[i].pocet, 100) << nakreslene[i].druh->nazev << " does not show without a terrain";

        // A terrain made as the user makes it: F7, "Nový model terénu" (made the active one),
        // four points clicked round the elements in its window, each height typed, the points
        // joined; the terrain's window is closed again.
        int teren = 0;
        const auto udelejTeren = [&](double vyska) {
            ++teren;
            bool manazer = false, novy = false, novyZustal = false;
            QObject radek;
            Odpovez<TTerenCfgForm>(radek, [&](TTerenCfgForm *d) {
                manazer = true;
                Odpovez<TTerenNovyForm>(radek, [&](TTerenNovyForm *n) {
                    novy = true;
                    QTest::mouseClick(n->eNazev, Qt::LeftButton);
                    QTest::keyClick(n->eNazev, Qt::Key_A, Qt::ControlModifier);
                    NapisPlochy(n->eNazev, u"Terén %1"_s.arg(teren));
                    if (!n->eNastavitAktivni->isChecked()) Uzivatel::Klikni(n->eNastavitAktivni);
                    // The altitude of the plan's zero, asked once for the project.
                    if (n->eNadmorskaVyskaNuly->text().trimmed().isEmpty()) {
                        QTest::mouseClick(n->eNadmorskaVyskaNuly, Qt::LeftButton);
                        QTest::keyClicks(n->eNadmorskaVyskaNuly, u"250"_s);
                    }
                    QTest::mouseClick(n->aOk, Qt::LeftButton);
                    novyZustal = n->isVisible();
                    if (novyZustal) n->reject();
                });
                QTest::mouseClick(d->aPridat, Qt::LeftButton);
                if (d->isVisible()) d->reject();
            });
            usporadej();
            SpustNastroj(w, u"aTeren"_s);
            ASSERT_TRUE(manazer && novy);
            ASSERT_FALSE(novyZustal) << "OK left the new terrain's dialog open";
            ASSERT_EQ(p->Teren.Count(), teren) << dialogy.Texty().join(u'|').toStdString();
            ASSERT_EQ(p->Vykres.AktTerenIndex, teren - 1);
            auto *t = dynamic_cast<tTeren *>(p->Teren.GetItem(teren - 1));
            ASSERT_NE(t, nullptr);
            TZobrazeniForm *tw = nullptr;
            for (IFormularOkna *o : p->Okna())
                if (auto *f = dynamic_cast<TZobrazeniForm *>(o); f && f->TerenOkna() == t) tw = f;
            ASSERT_NE(tw, nullptr) << "the new terrain's window did not open";
            RamecPlochy(tw)->showMaximized();
            w.NastavAktivniOkno(tw);
            Cekani::Obehni();
            // The terrain's window zoomed out with End until it shows every corner.
            const auto rohyVOkne = [&] {
                for (const auto &r : rohy) {
                    double sx = 0, sy = 0;
                    tw->Platno().TransMonXyDouble(r[0], r[1], sx, sy);
                    if (!QRectF(QPointF(), QSizeF(tw->PaintBox()->size())).contains(sx, sy)) return false;
                }
                return true;
            };
            for (int i = 0; i < 12 && !rohyVOkne(); ++i) {
                QTest::keyClick(tw, Qt::Key_End);
                Cekani::Obehni();
            }
            SpustNastroj(w, u"aTerenBod"_s);
            for (const auto &r : rohy) {
                double sx = 0, sy = 0;
                tw->Platno().TransMonXyDouble(r[0], r[1], sx, sy);
                const QPoint k(int(std::lround(sx)), int(std::lround(sy)));
                ASSERT_TRUE(QRect(QPoint(), tw->PaintBox()->size()).contains(k)) << "a corner lies outside the terrain's window";
                bool bod = false;
                QObject kolo;
                Odpovez<TBodTerenuForm>(kolo, [&](TBodTerenuForm *d) {
                    bod = true;
                    QTest::mouseClick(d->eVyska, Qt::LeftButton);
                    QTest::keyClick(d->eVyska, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(d->eVyska, QString::number(vyska));
                    // Each point joined to the one before: the join command needs an edge.
                    if (!d->eAutoPropojit->isChecked()) Uzivatel::Klikni(d->eAutoPropojit);
                    QTest::mouseClick(d->OK, Qt::LeftButton);
                    if (d->isVisible()) d->reject();
                });
                QTest::mouseClick(tw->PaintBox(), Qt::LeftButton, Qt::NoModifier, k);
                ASSERT_TRUE(bod) << "a click in the terrain's window asked for no point";
            }
            SpustNastroj(w, u"aTerenBod"_s);
            bool propojeni = false;
            {
                QObject kolo;
                Odpovez<TPropojeniTerenuForm>(kolo, [&](TPropojeniTerenuForm *d) {
                    propojeni = true;
                    QTest::mouseClick(d->aOk, Qt::LeftButton);
                    if (d->isVisible()) d->reject();
                });
                SpustNastroj(w, u"aTerenPropojitBody"_s);
            }
            int trojuhelniku = 0, bodu = 0;
            for (int i = 0; i < t->Prvky.Count(); ++i) {
                trojuhelniku += dynamic_cast<tTrojuhelnikTerenu *>(t->Prvky.GetItem(i)) != nullptr;
                bodu += dynamic_cast<tBodTerenu *>(t->Prvky.GetItem(i)) != nullptr;
            }
            ASSERT_EQ(bodu, 4) << "the clicks did not add the four points";
            ASSERT_TRUE(propojeni) << "the join command asked nothing";
            ASSERT_EQ(trojuhelniku, 2) << "the four points were not joined; " << dialogy.Texty().join(u'|').toStdString();
            RamecPlochy(tw)->close();
            for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            usporadej();
            // The terrain into the 3D window by its switch, once.
            if (!p->Vykres.Teren3D) {
                w.NastavAktivniOkno(ax);
                Cekani::Obehni();
                SpustNastroj(w, u"aTerenUkazTeren"_s);
                ASSERT_TRUE(p->Vykres.Teren3D);
            }
            ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
        };
        const double vyska = 3;
        udelejTeren(vyska);
        if (HasFatalFailure()) return;
        const std::optional<tObraz> nad = zmer();
        ASSERT_TRUE(nad) << "selecting, deleting or undoing a kind in the plan went wrong";
        udelejTeren(-vyska);
        if (HasFatalFailure()) return;
        const std::optional<tObraz> pod = zmer();
        ASSERT_TRUE(pod) << "selecting, deleting or undoing a kind in the plan went wrong";

        // The terrain shows over the window with no element and no terrain.
        EXPECT_GT(RozdilPloch(bezTerenu->prazdny, nad->prazdny).pocet, 1000) << "the terrain above zero does not show";
        EXPECT_GT(RozdilPloch(bezTerenu->prazdny, pod->prazdny).pocet, 1000) << "the terrain below zero does not show";
        // The terrain sinks by twice the height between the two: the axonometry draws a drop of
        // the ground the same on the screen wherever it lies, so every kind that lies on the
        // terrain moves down the screen by one and the same amount, and one that stays at its
        // own height does not move.
        std::vector<double> posuny;
        for (size_t i = 0; i < nakreslene.size(); ++i) {
            SCOPED_TRACE(nakreslene[i].druh->nazev);
            const tRozdilPloch &a = nad->druhy[i], &b = pod->druhy[i];
            EXPECT_GT(a.pocet, 100) << "hidden under a terrain " << vyska << " m above zero";
            EXPECT_GT(b.pocet, 100) << "hidden under a terrain " << vyska << " m below zero";
            posuny.push_back(a.pocet > 100 && b.pocet > 100 ? b.y - a.y : 0);
        }
        std::vector<double> serazene = posuny;
        std::sort(serazene.begin(), serazene.end());
        const double posunTerenu = serazene[serazene.size() / 2];
        EXPECT_GT(posunTerenu, 10) << "the kinds do not move down the screen as the terrain sinks";
        for (size_t i = 0; i < nakreslene.size(); ++i)
            EXPECT_NEAR(posuny[i], posunTerenu, 2 + std::abs(posunTerenu) / 10)
                << nakreslene[i].druh->nazev << " does not move with the terrain: it stays at its own height, under or above the terrain";
        p->Zaviram_Neukladat = true;
        w.UkonciBezDotazu();
    }
    TerenDialogy::Nastav(stareTerenDialogy);
    DialogyProjektu::Nastav(stareDialogy);
    leve = stareLeve;
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
