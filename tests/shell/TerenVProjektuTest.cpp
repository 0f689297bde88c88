// A terrain as the user makes it in a real project: F7 opens the terrain manager, "Nový model
// terénu" opens the terrain window, clicks there add points through "Bod terénu", the
// triangulation command closes the triangles, the window shows colours and contours, the
// terrain dialog and its band editor take new values, a changed copy reports cut and fill
// against the initial terrain, a section through the terrain exports to PDF with its chart,
// and the saved project reopens with the same terrains.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QLabel>
#include <QPointer>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <QScrollBar>
#include <functional>
#include <typeinfo>

#include "../project/PrikazyPomocne.h"
#include "common/CtyriBodyTerenu.h"
#include "common/UlozenyProjekt.h"
#include "core/FormatySchranky.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "core/Barva.h"
#include "core/Currency.h"
#include "core/Stream.h"
#include "planview/ui/PosunPrvkuForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/ExportPdf.h"
#include "printing/RozvrzeniTisku.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrikazu.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/Vykres.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/MizejiciHlaseni.h"
#include "terrain3d/PrurezTerenem.h"
#include "terrain3d/Teren.h"
#include "terrain3d/ui/BodTerenuForm.h"
#include "terrain3d/ui/SpravceTerenuForm.h"
#include "terrain3d/ui/TerenDialogy.h"
#include "terrain3d/ui/TerenForm.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

using namespace Qt::StringLiterals;

namespace {

// The legend's and the guide lines' records come from subsystems this suite does not link; a
// record of one number stands in for them so that the project file can be written and read.
struct tZaznamCisloTerenu : tZaznamProjektu {
    int32_t hodnota = 0;
    void Put(TStream &s) const override { WriteValue<int32_t>(s, hodnota); }
    void Get(TStream &s) override { hodnota = ReadValueStrict<int32_t>(s); }
};

// Runs the script on the modal dialog of type D that the next call opens; whatever is left
// open then is cancelled, so a failed expectation cannot hang the test.
template <typename D> void OvladejDialogTerenu(std::function<void(D *)> skript) {
    QTimer::singleShot(0, ZaPripadu::Kontext(), [skript] {
        auto *d = dynamic_cast<D *>(QApplication::activeModalWidget());
        EXPECT_NE(d, nullptr) << "no dialog of the expected class is open";
        if (d) skript(d);
        if (QWidget *zbyva = QApplication::activeModalWidget(); zbyva && zbyva == d) zbyva->close();
    });
}

// Typed into the field as the user does: a click into it, Ctrl+A, the keys.
void NapisDoPole(QLineEdit *e, const QString &text) {
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, text);
}

QPushButton *TlacitkoOk(QWidget *d) {
    for (QPushButton *b : d->findChildren<QPushButton *>())
        if (b->text() == u"&OK"_s) return b;
    return nullptr;
}

// The export's questions answered: default settings, the given file.
class tExportDoSouboru : public IExportPdfUi {
public:
    explicit tExportDoSouboru(QString soubor) : fSoubor(std::move(soubor)) {}
    bool Nastaveni(const tRozvrzeniTiskuSeznamSerazeny &, tProjekt *, bool, tNastaveniExportuPdf &) override {
        return true;
    }
    bool UlozitJako(QString &soubor) override {
        soubor = fSoubor;
        return true;
    }

private:
    QString fSoubor;
};

template <typename T> std::vector<T *> PrvkyTerenu(tTeren &t) {
    std::vector<T *> v;
    for (int i = 0; i < t.Prvky.Count(); ++i)
        if (auto *p = dynamic_cast<T *>(t.Prvky.GetItem(i))) v.push_back(p);
    return v;
}

class TerenVProjektu : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
        for (tDruhZaznamuProjektu d : {tDruhZaznamuProjektu::Legenda, tDruhZaznamuProjektu::VodiciCary})
            stare.push_back(
                {d, SluzbyProjektu::RegistrujZaznam(d, [](tProjekt *) { return std::make_unique<tZaznamCisloTerenu>(); })});
        // The left button of the plan windows selects (the settings' choice for it).
        stareLeve = ConfigDat::Config().LevePudorys;
        ConfigDat::Config().LevePudorys = 3;
        stareOkno = ZobrazeniForm::HlavniOkno();
        okno = std::make_unique<THlavniOkno>();
        stareDialogy = DialogyProjektu::Nastav(&dialogyPlanu);
        stareTerenDialogy = TerenDialogy::Nastav(&terenDialogy);
    }
    void TearDown() override {
        TerenDialogy::Nastav(stareTerenDialogy);
        DialogyProjektu::Nastav(stareDialogy);
        okno.reset();
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (auto &[d, t] : stare) SluzbyProjektu::RegistrujZaznam(d, t);
        ZobrazeniForm::NastavHlavniOkno(stareOkno);
        ConfigDat::Config().LevePudorys = stareLeve;
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    // The project's terrain windows, in the order they opened.
    static std::vector<TZobrazeniForm *> OknaTerenu(tProjekt *p) {
        std::vector<TZobrazeniForm *> v;
        for (IFormularOkna *o : p->Okna())
            if (auto *f = dynamic_cast<TZobrazeniForm *>(o); f && f->TerenOkna()) v.push_back(f);
        return v;
    }
    static void Maximalizuj(QWidget *w) {
        while (w && !qobject_cast<QMdiSubWindow *>(w)) w = w->parentWidget();
        if (w) w->showMaximized();
        QApplication::processEvents();
    }
    // The main window's toolbar button of the action, as the user sees it.
    QToolButton *TlacitkoNastroju(const QString &akce) const {
        QAction *a = okno->Akce(akce);
        for (QToolButton *b : okno->findChildren<QToolButton *>())
            if (a && b->defaultAction() == a && b->isVisible() && b->isEnabled()) return b;
        return nullptr;
    }
    static QImage Obraz(TZobrazeniForm *f) {
        f->PaintBox()->repaint();
        return f->PaintBox()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void SmisenyVyberSmazanAVyjmut();
    void SchrankaZarovnaniARastrVOkneTerenu();

    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                        tKrokRegistrace::FormularePrvku, tKrokRegistrace::OknaPlanu, tKrokRegistrace::RostlinyProjektu>
        registrace;
    QTemporaryDir nastaveni;
    QTemporaryDir dir;
    std::vector<std::pair<tDruhZaznamuProjektu, tTvurceZaznamu>> stare;
    tZaznamDialogu dialogy;
    tDialogyPlanu dialogyPlanu;
    tQtTerenDialogy terenDialogy;
    IDialogyProjektu *stareDialogy = nullptr;
    ITerenDialogy *stareTerenDialogy = nullptr;
    IHlavniOknoPlanu *stareOkno = nullptr;
    int8_t stareLeve = 0;
    std::unique_ptr<THlavniOkno> okno;
};

} // namespace

// Deleting or cutting a selection that holds terrain points with their edges and triangles in
// the terrain window: a point takes its edges and their triangles along, and what it took is
// neither touched nor freed again; one undo brings the whole selection back.
void TerenVProjektu::SmisenyVyberSmazanAVyjmut() {
    // The project shown, with its terrain of four points, five edges and two triangles.
    tProjekt *p = okno->Projekt(0);
    ASSERT_TRUE(p && p->Teren.Count() > 0);
    auto *teren = dynamic_cast<tTeren *>(p->Teren.GetItem(0));
    ASSERT_NE(teren, nullptr);
    ASSERT_EQ(PrvkyTerenu<tTrojuhelnikTerenu>(*teren).size(), 2u);

    // F7, the terrain in the list, "Otevřít pro úpravy".
    OvladejDialogTerenu<TTerenCfgForm>([](TTerenCfgForm *d) {
        d->eSeznam->setCurrentRow(0);
        QTest::mouseClick(d->aUpravit, Qt::LeftButton);
    });
    QAction *f7 = okno->Akce(u"aTeren"_s);
    ASSERT_NE(f7, nullptr);
    f7->trigger();
    ASSERT_EQ(OknaTerenu(p).size(), 1u);
    TZobrazeniForm *w = OknaTerenu(p).front();
    ASSERT_EQ(w->TerenOkna(), teren);
    const QByteArray pred = ProudSeznamu(teren->Prvky);
    const int pocet = teren->Prvky.Count();

    // The first point with everything it carries: its three edges and both triangles.
    const auto bodSeVsim = [&] {
        const auto body = PrvkyTerenu<tBodTerenu>(*teren);
        p->Select(body[0], w, true);
        for (tUseckaTerenu *h : PrvkyTerenu<tUseckaTerenu>(*teren))
            if (h->b1 == body[0]->IdPrvku() || h->b2 == body[0]->IdPrvku()) p->Select(h, w, true);
        for (tTrojuhelnikTerenu *t : PrvkyTerenu<tTrojuhelnikTerenu>(*teren)) p->Select(t, w, true);
    };
    // Two points with the edge between them, the triangles on it and the edges of those.
    const auto dvaBodySHranou = [&] {
        p->Deselect(w);
        for (tObjektHT *e : PrvkyTerenu<tObjektHT>(*teren))
            if (!(dynamic_cast<tBodTerenu *>(e) && (static_cast<tBodTerenu *>(e)->X > 2))) p->Select(e, w, true);
    };
    struct tPripad {
        const char *nazev;
        std::function<void()> vyber;
        int klavesa;
        Qt::KeyboardModifiers modifikatory;
        int zbyvaBodu;
    };
    const tPripad pripady[] = {
        {"everything, Ctrl+Shift+A, Delete",
         [&] { QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier); }, Qt::Key_Delete, Qt::NoModifier, 0},
        {"everything, Ctrl+Shift+A, Ctrl+X",
         [&] { QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier); }, Qt::Key_X, Qt::ControlModifier, 0},
        {"a point with its edges and triangles, Delete", bodSeVsim, Qt::Key_Delete, Qt::NoModifier, 3},
        {"a point with its edges and triangles, Shift+Del", bodSeVsim, Qt::Key_Delete, Qt::ShiftModifier, 3},
        {"the left points with every edge and triangle, Delete", dvaBodySHranou, Qt::Key_Delete, Qt::NoModifier, 2},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        p->Deselect(w);
        c.vyber();
        const int vybrano = p->Vyber.Count();
        ASSERT_GT(vybrano, 1);
        QTest::keyClick(w, Qt::Key(c.klavesa), c.modifikatory);
        EXPECT_EQ(int(PrvkyTerenu<tBodTerenu>(*teren).size()), c.zbyvaBodu);
        EXPECT_LE(teren->Prvky.Count(), pocet - vybrano);
        EXPECT_EQ(p->Vyber.Count(), 0);
        // The window paints what is left.
        EXPECT_FALSE(Obraz(w).isNull());
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(ProudSeznamu(teren->Prvky), pred);
    }
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    p->Zaviram_Neukladat = true;
}

// The clipboard, the alignments and the grid's keys in the terrain window, with the keys
// and the menu's commands: edges and triangles never reach the clipboard (copy, cut and
// duplicate are not offered for them alone); a copied point pastes where it was with its
// height, as one step that undo takes back byte for byte; an alignment moves the points and
// says why when only edges and triangles would have to move; R puts the grid's origin in the
// middle of a selected edge or triangle.
void TerenVProjektu::SchrankaZarovnaniARastrVOkneTerenu() {
    tProjekt *p = okno->Projekt(0);
    ASSERT_TRUE(p && p->Teren.Count() > 0);
    auto *teren = dynamic_cast<tTeren *>(p->Teren.GetItem(0));
    ASSERT_NE(teren, nullptr);
    ASSERT_EQ(OknaTerenu(p).size(), 1u);
    TZobrazeniForm *w = OknaTerenu(p).front();
    QClipboard *schranka = QGuiApplication::clipboard();
    // Undo puts stored copies in the elements' stead: the elements are looked up each time.
    const auto bod = [&](int i) { return PrvkyTerenu<tBodTerenu>(*teren).at(size_t(i)); };
    const auto hrana = [&](int i, int j) -> tUseckaTerenu * {
        const int32_t a = bod(i)->IdPrvku(), b = bod(j)->IdPrvku();
        for (tUseckaTerenu *h : PrvkyTerenu<tUseckaTerenu>(*teren))
            if ((h->b1 == a && h->b2 == b) || (h->b1 == b && h->b2 == a)) return h;
        return nullptr;
    };
    const auto trojuhelnik = [&](int i) { return PrvkyTerenu<tTrojuhelnikTerenu>(*teren).at(size_t(i)); };
    const auto vyber = [&](std::initializer_list<tObjektHT *> prvky) {
        p->Deselect(w);
        for (tObjektHT *e : prvky) p->Select(e, w, true);
        okno->UpravMenu();
    };
    const auto ulozeny = [&] { return UlozenyProjekt::BezOken(*p); };
    ASSERT_EQ(PrvkyTerenu<tBodTerenu>(*teren).size(), 4u);
    ASSERT_NE(hrana(0, 2), nullptr);
    const QByteArray pred = ulozeny();

    // A triangle or an edge alone: nothing to copy. Ctrl+C and Ctrl+X leave the clipboard's
    // text and the terrain alone; deleting is still offered.
    struct tNeKopirovat {
        const char *popis;
        std::function<tObjektHT *()> prvek;
    };
    for (const tNeKopirovat &c : {tNeKopirovat{"a triangle", [&]() -> tObjektHT * { return trojuhelnik(0); }},
                                  tNeKopirovat{"an edge", [&]() -> tObjektHT * { return hrana(0, 2); }}}) {
        SCOPED_TRACE(c.popis);
        schranka->setText(u"text uživatele"_s);
        vyber({c.prvek()});
        for (const char *a : {"aKopirovat", "aVyjmout", "aDuplikovat"})
            EXPECT_FALSE(okno->Akce(QString::fromLatin1(a))->isEnabled()) << a;
        EXPECT_TRUE(okno->Akce(u"aOdstranit"_s)->isEnabled());
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(schranka->text(), u"text uživatele"_s);
        EXPECT_FALSE(schranka->mimeData()->hasFormat(QString::fromLatin1(kFormatSchrankyPrvky)));
        EXPECT_EQ(ulozeny(), pred);
        EXPECT_EQ(p->Vyber.Count(), 1);
    }

    // A point with a triangle: Ctrl+C copies the point, Ctrl+V pastes it where it was, with its
    // height, selected; Ctrl+Z gives the project back byte for byte, redo the pasted point.
    {
        const double x = bod(2)->X, y = bod(2)->Y, z = bod(2)->Z;
        vyber({bod(2), trojuhelnik(0)});
        EXPECT_TRUE(okno->Akce(u"aKopirovat"_s)->isEnabled());
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
        ASSERT_TRUE(schranka->mimeData()->hasFormat(QString::fromLatin1(kFormatSchrankyPrvky)));
        okno->UpravMenu();
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        const auto body = PrvkyTerenu<tBodTerenu>(*teren);
        ASSERT_EQ(body.size(), 5u);
        ASSERT_EQ(p->Vyber.Count(), 1);
        auto *novy = dynamic_cast<tBodTerenu *>(p->Vyber.GetItem(0));
        ASSERT_NE(novy, nullptr);
        EXPECT_EQ(std::count(body.begin(), body.end(), novy), 1);
        EXPECT_EQ(novy->X, x);
        EXPECT_EQ(novy->Y, y);
        EXPECT_EQ(novy->Z, z);
        const QByteArray poVlozeni = ulozeny();
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(ulozeny(), pred) << UlozenyProjekt::Rozdil(*p, ulozeny(), pred).toStdString();
        okno->Akce(u"aRedo"_s)->trigger();
        EXPECT_EQ(ulozeny(), poVlozeni);
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(ulozeny(), pred);
    }

    // Alignments. The edge from (0, 0) to (0, 2) first: the point (4, 0) goes to its middle
    // height, one step that undo takes back. A point first: the edge and the triangle after it
    // cannot move, the user is told so and no step is taken.
    {
        vyber({hrana(3, 0), bod(1)});
        const int kroku = p->UndoZaznamy.AktPozice;
        okno->Akce(u"aZarovnatSvisleNaStred"_s)->trigger();
        EXPECT_EQ(bod(1)->X, 4);
        EXPECT_EQ(bod(1)->Y, 1);
        EXPECT_EQ(p->UndoZaznamy.AktPozice, kroku + 1);
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(ulozeny(), pred) << UlozenyProjekt::Rozdil(*p, ulozeny(), pred).toStdString();
        for (const char *a : {"aZarovnatDoleva", "aZarovnatDoprava", "aZarovnatVodorovneNaStred", "aZarovnatNahoru",
                              "aZarovnatDolu", "aZarovnatSvisleNaStred"}) {
            SCOPED_TRACE(a);
            vyber({bod(1), hrana(0, 2), trojuhelnik(1)});
            if (TMizejiciHlaseniForm *n = okno->Poznamka()) n->close();
            const int pred2 = p->UndoZaznamy.AktPozice;
            QAction *akce = okno->Akce(QString::fromLatin1(a));
            ASSERT_TRUE(akce->isEnabled());
            akce->trigger();
            EXPECT_EQ(ulozeny(), pred);
            EXPECT_EQ(p->UndoZaznamy.AktPozice, pred2);
            QPointer<TMizejiciHlaseniForm> poznamka = okno->Poznamka();
            if (!poznamka) {
                ADD_FAILURE() << "no note says why nothing moved";
                QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);  // an empty step taken, if any
                continue;
            }
            EXPECT_TRUE(poznamka->isVisible());
            // Why nothing moved: the edge and the triangle cannot, or (where their side meets
            // the point's) they already line up. To the left they would have to move.
            const QString text = poznamka->eText->text();
            EXPECT_TRUE(text.startsWith(u"Vybrané prvky"_s)) << text.toStdString();
            if (qstrcmp(a, "aZarovnatDoleva") == 0) EXPECT_TRUE(text.contains(u"nelze zarovnat"_s)) << text.toStdString();
        }
    }

    // R: the grid's origin to the middle of the edge from (0, 0) to (4, 2), then to the
    // centroid of a triangle; Ctrl+Z puts it back.
    {
        struct tRastr {
            const char *popis;
            std::function<tObjektHT *()> prvek;
            double x, y;
        };
        const tTrojuhelnikTerenu *t = trojuhelnik(0);
        ASSERT_TRUE(const_cast<tTrojuhelnikTerenu *>(t)->DohledejBody());
        double tx = 0, ty = 0;
        for (const tBodTerenu *b : t->Bodyp) tx += b->X / 3, ty += b->Y / 3;
        for (const tRastr &c : {tRastr{"an edge", [&]() -> tObjektHT * { return hrana(0, 2); }, 2, 1},
                                tRastr{"a triangle", [&]() -> tObjektHT * { return trojuhelnik(0); }, tx, ty}}) {
            SCOPED_TRACE(c.popis);
            vyber({c.prvek()});
            QTest::keyClick(w, Qt::Key_R);
            EXPECT_NEAR(p->Rastr.PlusX, c.x, 1e-12);
            EXPECT_NEAR(p->Rastr.PlusY, c.y, 1e-12);
            QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(ulozeny(), pred);
        }
    }
    p->Deselect(w);
}

TEST_F(TerenVProjektu, PointsTriangulatedDrawnCopiedComparedAndExported) {
    okno->NovyProjekt();
    ASSERT_EQ(okno->PocetProjektu(), 1);
    tProjekt *p = okno->Projekt(0);
    okno->resize(1000, 700);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));

    // F7: the manager; "Nový model terénu" asks for the name and the altitude of "zero", then
    // opens the new terrain's window.
    QAction *f7 = okno->Akce(u"aTeren"_s);
    ASSERT_NE(f7, nullptr);
    EXPECT_EQ(f7->shortcut(), QKeySequence(Qt::Key_F7));
    QString titulek;
    OvladejDialogTerenu<TTerenCfgForm>([&](TTerenCfgForm *d) {
        titulek = d->windowTitle();
        OvladejDialogTerenu<TTerenNovyForm>([](TTerenNovyForm *n) {
            n->eNazev->setText(u"Stávající"_s);
            n->eNadmorskaVyskaNuly->setText(u"250"_s);
            n->aOk->click();
        });
        d->aPridat->click();
    });
    f7->trigger();
    EXPECT_EQ(titulek, u"Správce modelací terénu"_s);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    ASSERT_EQ(p->Teren.Count(), 1);
    auto *puvodni = dynamic_cast<tTeren *>(p->Teren.GetItem(0));
    ASSERT_NE(puvodni, nullptr);
    EXPECT_EQ(puvodni->Nazev, u"Stávající"_s);
    EXPECT_EQ(p->Vykres.NadmorskaVyskaNuly, 250);
    ASSERT_EQ(OknaTerenu(p).size(), 1u);
    TZobrazeniForm *w = OknaTerenu(p).front();
    EXPECT_EQ(w->TerenOkna(), puvodni);
    // The caption names the terrain the window shows.
    EXPECT_TRUE(w->windowTitle().endsWith(u" - terén Stávající"_s)) << qPrintable(w->windowTitle());
    // Renamed in its properties, the terrain's window says so at once.
    OvladejDialogTerenu<TTerenForm>([](TTerenForm *d) {
        QTest::mouseClick(d->eNazev, Qt::LeftButton);
        QTest::keyClick(d->eNazev, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->eNazev, "Puvodni");
        if (QPushButton *ok = TlacitkoOk(d)) QTest::mouseClick(ok, Qt::LeftButton);
    });
    PosliPrikaz(w, pkVlastnostiTerenu);
    EXPECT_EQ(puvodni->Nazev, u"Puvodni"_s);
    EXPECT_TRUE(w->windowTitle().endsWith(u" - terén Puvodni"_s)) << qPrintable(w->windowTitle());
    Maximalizuj(w);
    // Every point clicked below, and every pixel read, lies inside the paint box the window
    // has, whatever size the main window leaves it.
    const QSize rozmer = w->PaintBox()->size();
    ASSERT_GT(rozmer.width(), 400);
    ASSERT_GT(rozmer.height(), 200);
    const int vlevo = rozmer.width() / 8, vpravo = rozmer.width() / 2;
    const int nahore = rozmer.height() / 6, dole = rozmer.height() * 5 / 6;

    // Clicks add points: a rectangle and its middle, each height typed into "Bod terénu";
    // the points join the one before, so that the triangulation has its first edge.
    PosliPrikaz(w, pkZadavaniBodu);
    const QPoint kliky[] = {{vlevo, nahore}, {vpravo, nahore}, {vpravo, dole}, {vlevo, dole},
                            {(vlevo + vpravo) / 2, (nahore + dole) / 2}};
    for (const QPoint &k : kliky) ASSERT_TRUE(QRect(QPoint(), rozmer).contains(k)) << k.x() << "," << k.y();
    const int vysky[] = {0, 1, 2, 1, 3};
    for (int i = 0; i < 5; ++i) {
        bool nabidnut = false;
        OvladejDialogTerenu<TBodTerenuForm>([&, i](TBodTerenuForm *d) {
            nabidnut = d->windowTitle().contains(u"Bod terénu"_s);
            d->eVyska->setText(QString::number(vysky[i]));
            d->eAutoPropojit->setChecked(true);
            d->OK->click();
        });
        QTest::mouseClick(w->PaintBox(), Qt::LeftButton, Qt::NoModifier, kliky[i]);
        EXPECT_TRUE(nabidnut) << i;
    }
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    auto body = PrvkyTerenu<tBodTerenu>(*puvodni);
    ASSERT_EQ(body.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        double x = 0, y = 0;
        w->Platno().TransPrjXyDouble(kliky[i].x(), kliky[i].y(), x, y);
        EXPECT_NEAR(body[size_t(i)]->X, x, 0.05) << i;
        EXPECT_NEAR(body[size_t(i)]->Y, y, 0.05) << i;
        EXPECT_EQ(body[size_t(i)]->Z.Hodnota(), vysky[i]) << i;
    }
    EXPECT_EQ(PrvkyTerenu<tUseckaTerenu>(*puvodni).size(), 4u);
    // A point and the edge that joined it to the one before are one click, and one Ctrl+Z
    // takes both back; Alt+Backspace brings both again.
    {
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        const QByteArray sBodem = ProudSeznamu(puvodni->Prvky);
        QTest::keyClick(w->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(PrvkyTerenu<tBodTerenu>(*puvodni).size(), 4u);
        EXPECT_EQ(PrvkyTerenu<tUseckaTerenu>(*puvodni).size(), 3u);
        QTest::keyClick(w->PaintBox(), Qt::Key_Backspace, Qt::AltModifier);
        ASSERT_EQ(ProudSeznamu(puvodni->Prvky), sBodem);
        body = PrvkyTerenu<tBodTerenu>(*puvodni);
        ASSERT_EQ(body.size(), 5u);
    }
    // With the entry ended, a click on a point selects it.
    PosliPrikaz(w, pkZadavaniTerenuKonec);
    p->Deselect(w);
    QTest::mouseClick(w->PaintBox(), Qt::LeftButton, Qt::NoModifier, kliky[2]);
    QCoreApplication::processEvents();
    ASSERT_EQ(p->Vyber.Count(), 1);
    EXPECT_EQ(p->Vyber.GetItem(0), body[2]);
    p->Deselect(w);

    // 1082: the triangulation's dialog, then four triangles round the middle point.
    OvladejDialogTerenu<TPropojeniTerenuForm>([](TPropojeniTerenuForm *d) { d->aOk->click(); });
    PosliPrikaz(w, pkPropojitBodyTerenu);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    const auto troj = PrvkyTerenu<tTrojuhelnikTerenu>(*puvodni);
    ASSERT_EQ(troj.size(), 4u);

    // Edits that delete or make edges and triangles with the points they change, each taken
    // back with Ctrl+Z and made again with Alt+Backspace: the terrain's elements as the file
    // stores them, the window's list and what the window draws come back whole (the height
    // last entered stays, as the entry's own setting).
    {
        // The keys go to the main window the user works in.
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        QWidget *pb = w->PaintBox();
        const QPoint hranaNahore((kliky[0].x() + kliky[1].x()) / 2, kliky[0].y());
        const QPoint zaOkrajem((kliky[1].x() + rozmer.width()) / 2, kliky[4].y());
        struct tUprava {
            const char *nazev;
            const std::type_info *vybrat;  // a click first selects one element of this kind there
            QPoint kde;
            std::function<void()> proved;
        };
        const auto smaz = [&] { QTest::keyClick(pb, Qt::Key_Delete); };
        const tUprava upravy[] = {
            {"Delete on the middle point", &typeid(tBodTerenu), kliky[4], smaz},
            {"Delete on an edge of the rim", &typeid(tUseckaTerenu), hranaNahore, smaz},
            {"the middle point dragged beyond the rim", &typeid(tBodTerenu), kliky[4],
             [&] {
                 QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, kliky[4]);
                 QTest::mouseMove(pb, (kliky[4] + zaOkrajem) / 2);
                 QTest::mouseMove(pb, zaOkrajem);
                 QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, zaOkrajem);
             }},
            {"a point clicked into the top triangle", nullptr, {},
             [&] {
                 PosliPrikaz(w, pkZadavaniBodu);
                 // Not joined to the point entered before: that join is a step of its own.
                 OvladejDialogTerenu<TBodTerenuForm>([](TBodTerenuForm *d) {
                     d->eVyska->selectAll();
                     QTest::keyClicks(d->eVyska, u"2"_s);
                     d->eAutoPropojit->setChecked(false);
                     d->OK->click();
                 });
                 QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, QPoint(kliky[4].x(), (kliky[0].y() + kliky[4].y()) / 2));
                 PosliPrikaz(w, pkZadavaniTerenuKonec);
                 // Back in the main window once the dialog closed.
                 okno->activateWindow();
                 EXPECT_TRUE(Cekani::Aktivni(okno.get()));
             }},
        };
        for (const tUprava &u : upravy) {
            SCOPED_TRACE(u.nazev);
            p->Deselect(w);
            const QByteArray pred = ProudSeznamu(puvodni->Prvky);
            const int pocetPred = w->Okno().Prvky->Count();
            const QImage obrazPred = Obraz(w);
            if (u.vybrat) {
                QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, u.kde);
                ASSERT_EQ(p->Vyber.Count(), 1);
                const tObjektHT &vybrany = *p->Vyber.GetItem(0);
                ASSERT_TRUE(typeid(vybrany) == *u.vybrat) << typeid(vybrany).name();
            }
            u.proved();
            QCoreApplication::processEvents();
            const QByteArray po = ProudSeznamu(puvodni->Prvky);
            ASSERT_NE(po, pred) << "the edit changed nothing";
            QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(ProudSeznamu(puvodni->Prvky), pred);
            EXPECT_EQ(w->Okno().Prvky, &puvodni->Prvky);
            EXPECT_EQ(w->Okno().Prvky->Count(), pocetPred);
            p->Deselect(w);
            EXPECT_EQ(Obraz(w), obrazPred);
            QTest::keyClick(pb, Qt::Key_Backspace, Qt::AltModifier);
            EXPECT_EQ(ProudSeznamu(puvodni->Prvky), po);
            QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
            ASSERT_EQ(ProudSeznamu(puvodni->Prvky), pred);
        }
        p->Deselect(w);
        // Undo put copies in the points' stead.
        body = PrvkyTerenu<tBodTerenu>(*puvodni);
        ASSERT_EQ(body.size(), 5u);
    }

    // Colours and contours: the transitions fill the triangles, the contours draw over them,
    // and only inside the rectangle.
    PosliPrikaz(w, pkTerenPrechodyZapnout);
    PosliPrikaz(w, pkTerenVrstevniceZapnout);
    const QImage sVrstevnicemi = Obraz(w);
    PosliPrikaz(w, pkTerenVrstevniceVypnout);
    const QImage bezVrstevnic = Obraz(w);
    PosliPrikaz(w, pkTerenVrstevniceZapnout);
    ASSERT_EQ(sVrstevnicemi.size(), bezVrstevnic.size());
    QRect vrstevnice;
    for (int y = 0; y < sVrstevnicemi.height(); ++y)
        for (int x = 0; x < sVrstevnicemi.width(); ++x)
            if (sVrstevnicemi.pixel(x, y) != bezVrstevnic.pixel(x, y)) vrstevnice |= QRect(x, y, 1, 1);
    ASSERT_FALSE(vrstevnice.isEmpty()) << "no contour is drawn";
    EXPECT_TRUE(QRect(kliky[0], kliky[2]).adjusted(-3, -3, 3, 3).contains(vrstevnice));
    // The centroid of the lower triangle (the middle and the two lower corners) is coloured;
    // the background shows left of and above the rectangle.
    const QPoint teziste = (kliky[2] + kliky[3] + kliky[4]) / 3;
    const QPoint pozadi = kliky[0] / 2;
    ASSERT_TRUE(bezVrstevnic.rect().contains(teziste)) << teziste.x() << "," << teziste.y();
    ASSERT_TRUE(bezVrstevnic.rect().contains(pozadi));
    const QRgb barva = bezVrstevnic.pixel(teziste);
    EXPECT_NE(barva, qRgb(255, 255, 255));
    EXPECT_NE(barva, bezVrstevnic.pixel(pozadi)) << "the triangle has the background's colour";

    // 1036: the terrain dialog with its band editor; a new contour step takes effect on OK.
    QString titulekPasu;
    bool pasy = false;
    OvladejDialogTerenu<TTerenForm>([&](TTerenForm *d) {
        titulek = d->windowTitle();
        OvladejDialogTerenu<TNastaveniBarevTerenuForm>([&](TNastaveniBarevTerenuForm *e) {
            titulekPasu = e->windowTitle();
            pasy = e->ePasy && e->ePasy->isVisible();
            if (QPushButton *ok = TlacitkoOk(e)) ok->click();
        });
        d->aBarvyVysek->click();
        d->eKrokVrstevnic->setText(u"1"_s);
        if (auto *ok = d->findChild<QPushButton *>(u"aOk"_s)) ok->click();
    });
    PosliPrikaz(w, pkVlastnostiTerenu);
    EXPECT_EQ(titulek, u"Vlastnosti modelace terénu"_s);
    EXPECT_EQ(titulekPasu, u"Nastavení barev pro znázornění terénu"_s);
    EXPECT_TRUE(pasy);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    EXPECT_EQ(puvodni->KrokVrstevnic, 1.0);

    // A copy of the terrain ("Vytvořit kopii"), the original chosen as the initial terrain.
    OvladejDialogTerenu<TTerenCfgForm>([&](TTerenCfgForm *d) {
        OvladejDialogTerenu<TTerenNovyForm>([](TTerenNovyForm *n) {
            n->eNazev->setText(u"Návrh"_s);
            n->aOk->click();
        });
        d->eSeznam->setCurrentRow(0);
        d->eKopie->setChecked(true);
        d->aPridat->click();
    });
    f7->trigger();
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    ASSERT_EQ(p->Teren.Count(), 2);
    auto *kopie = dynamic_cast<tTeren *>(p->Teren.GetItem(1));
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(PrvkyTerenu<tTrojuhelnikTerenu>(*kopie).size(), 4u);
    OvladejDialogTerenu<TTerenCfgForm>([&](TTerenCfgForm *d) {
        d->eVychozi->setCurrentIndex(0);
        d->reject();
    });
    f7->trigger();
    EXPECT_EQ(p->Vykres.VychoziTerenIndex, 0);
    ASSERT_EQ(OknaTerenu(p).size(), 2u);
    TZobrazeniForm *wk = OknaTerenu(p).back();
    ASSERT_EQ(wk->TerenOkna(), kopie);
    Maximalizuj(wk);

    // The copy raised by 1 m on the whole: fill is its area times 1 m, no cut.
    OvladejDialogTerenu<TTerenZmenaVyskyForm>([](TTerenZmenaVyskyForm *d) {
        d->eZmena->setText(u"1"_s);
        d->aOk->click();
    });
    PosliPrikaz(wk, pkHromadnaZmenaVysky);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    // Cut and fill switched on with the pointer, on the terrain toolbar's button.
    QToolButton *vykopy = TlacitkoNastroju(u"aTerenZobrazitVykopy"_s);
    ASSERT_TRUE(vykopy) << "no visible button of the cut and fill switch";
    QTest::mouseClick(vykopy, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(kopie->Zobrazit2D.ZobrazitVykopy);
    const QStringList radky = okno->RadkyInformaci();
    double plocha = 0;
    for (int i = 0; i < 4; ++i) {
        const tBodTerenu *a = body[size_t(i)], *b = body[size_t((i + 1) % 4)];
        plocha += a->X * b->Y - b->X * a->Y;
    }
    plocha = std::fabs(plocha) / 2;
    ASSERT_GT(plocha, 10);
    const auto objem = [&](const QString &zacatek) {
        for (const QString &r : radky)
            if (r.startsWith(zacatek) && r.endsWith(u" m3"_s))
                return QLocale::system().toDouble(r.mid(zacatek.size(), r.size() - zacatek.size() - 3));
        return -1.0;
    };
    EXPECT_NEAR(objem(u"Odkop: "_s), 0, 1e-3) << radky.join(u'|').toStdString();
    EXPECT_NEAR(objem(u"Násyp: "_s), plocha, 1e-3) << radky.join(u'|').toStdString();

    // A section line across the terrain in the plan and its chart in a layout, to PDF.
    const double x0 = std::min(body[0]->X, body[1]->X), x1 = std::max(body[0]->X, body[1]->X);
    const double ys = (body[0]->Y + body[2]->Y) / 2;
    auto *cara = new tPrurezTerenem(p);
    cara->OdstranCary();
    const tVrchol v[2] = {{x0 + 0.1, ys, 1}, {x1 - 0.1, ys, 1}};
    cara->VytvorCaru(2, v, 0xF001);
    cara->Oznaceni = u"A"_s;
    cara->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
    p->VsechnyPrvky.Add(cara);
    // The copy's window: the raised copy is all fill, so the fill colour covers it at half
    // opacity over the plan's elements, which draw under the terrain (the section line's label
    // beside it); the plan's elements switched off on the toolbar, the label is gone and the
    // fill is whole.
    {
        // The main window at the size of the screen, so the terrain toolbar shows all its buttons.
        okno->resize(1280, 800);
        QApplication::processEvents();
        wk->Prekresli();
        const auto bodKopie = PrvkyTerenu<tBodTerenu>(*kopie);
        ASSERT_EQ(bodKopie.size(), 5u);
        const auto pixel = [&](double x, double y) {
            double a = 0, b = 0;
            wk->Platno().TransMonXyDouble(x, y, a, b);
            return QPoint(int(std::lround(a)), int(std::lround(b)));
        };
        // Inside the lower triangle, away from its edges and from the section line.
        const QPoint uvnitr = pixel((bodKopie[2]->X + bodKopie[3]->X + bodKopie[4]->X) / 3,
                                    (bodKopie[2]->Y + bodKopie[3]->Y + bodKopie[4]->Y) / 3);
        const QImage sPlanem = Obraz(wk);
        // Left of the terrain and its corner points only the plan's elements draw (the section
        // line's label).
        const int levyOkraj = std::min(pixel(bodKopie[0]->X, bodKopie[0]->Y).x(), pixel(bodKopie[3]->X, bodKopie[3]->Y).x()) - 10;
        ASSERT_TRUE(sPlanem.rect().contains(uvnitr));
        ASSERT_GT(levyOkraj, 10);
        const TColor barvaNasypu = Barva::BgraNaColor(kopie->BarvaNasypBgra);
        const QColor nasyp(barvaNasypu & 0xFF, (barvaNasypu >> 8) & 0xFF, (barvaNasypu >> 16) & 0xFF);
        const QColor pozadi = sPlanem.pixelColor(2, 2);
        const auto blizko = [](QColor a, QColor b, int tolerance) {
            return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
                   std::abs(a.blue() - b.blue()) <= tolerance;
        };
        const auto vzdalenost = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        const QColor prosvita = sPlanem.pixelColor(uvnitr);
        EXPECT_TRUE(!blizko(prosvita, nasyp, 24) && !blizko(prosvita, pozadi, 24) &&
                    vzdalenost(prosvita, nasyp) < vzdalenost(pozadi, nasyp))
            << "fill at half opacity expected between " << qPrintable(nasyp.name()) << " and " << qPrintable(pozadi.name())
            << ", shown " << qPrintable(prosvita.name());
        const auto vlevo = [&](const QImage &obraz) {
            int jine = 0;
            for (int y = 0; y < obraz.height(); ++y)
                for (int x = 0; x < levyOkraj; ++x) jine += obraz.pixel(x, y) != pozadi.rgb();
            return jine;
        };
        EXPECT_GT(vlevo(sPlanem), 20) << "the section line's label does not show beside the terrain";
        QToolButton *plan = TlacitkoNastroju(u"aTerenZobrazitPudorys"_s);
        ASSERT_TRUE(plan) << "no visible button of the plan elements' switch";
        QTest::mouseClick(plan, Qt::LeftButton);
        Cekani::Obehni();
        EXPECT_FALSE(kopie->Zobrazit2D.ZobrazitPrvkyVykresu);
        const QImage bezPlanu = Obraz(wk);
        EXPECT_TRUE(blizko(bezPlanu.pixelColor(uvnitr), nasyp, 2))
            << "fill expected " << qPrintable(nasyp.name()) << ", shown " << qPrintable(bezPlanu.pixelColor(uvnitr).name());
        EXPECT_EQ(vlevo(bezPlanu), 0) << "the plan's section line still shows";
        // The pixels of lines of equal change: darkened colours of the cut/fill scale (from the
        // unchanged colour to the cut or the fill colour) that are not themselves on the scale.
        const TColor barvaBezZmeny = Barva::BgraNaColor(kopie->BarvaTerenBezeZmenyBgra);
        const TColor barvaOdkopu = Barva::BgraNaColor(kopie->BarvaOdkopBgra);
        const auto rgb = [](TColor c) {
            return std::array<double, 3>{double(c & 0xFF), double((c >> 8) & 0xFF), double((c >> 16) & 0xFF)};
        };
        const auto naStupnici = [&](const std::array<double, 3> &q, double k) {
            double nejmensi = 1e9;
            for (const TColor konec : {barvaNasypu, barvaOdkopu}) {
                const auto a = rgb(barvaBezZmeny), b = rgb(konec);
                double ab = 0, aq = 0;
                for (int i = 0; i < 3; ++i) {
                    ab += k * k * (b[size_t(i)] - a[size_t(i)]) * (b[size_t(i)] - a[size_t(i)]);
                    aq += k * (b[size_t(i)] - a[size_t(i)]) * (q[size_t(i)] - k * a[size_t(i)]);
                }
                const double t = ab > 0 ? std::clamp(aq / ab, 0.0, 1.0) : 0;
                double chyba = 0;
                for (int i = 0; i < 3; ++i)
                    chyba = std::max(chyba, std::abs(q[size_t(i)] - k * (a[size_t(i)] + t * (b[size_t(i)] - a[size_t(i)]))));
                nejmensi = std::min(nejmensi, chyba);
            }
            return nejmensi;
        };
        // Only round the terrain, where it may turn to.
        QRect okoli;
        for (const tBodTerenu *b : bodKopie) okoli |= QRect(pixel(b->X, b->Y), QSize(1, 1));
        const int presah = std::max(okoli.width(), okoli.height()) / 4;
        okoli = okoli.adjusted(-presah, -presah, presah, presah) & bezPlanu.rect();
        const auto pixelyCar = [&](const QImage &obraz) {
            int n = 0;
            for (int y = okoli.top(); y <= okoli.bottom(); ++y)
                for (int x = okoli.left(); x <= okoli.right(); ++x) {
                    const QColor c = obraz.pixelColor(x, y);
                    const std::array<double, 3> q{double(c.red()), double(c.green()), double(c.blue())};
                    n += naStupnici(q, 0.6) <= 12 && naStupnici(q, 1.0) > 24;
                }
            return n;
        };
        const int caryRovne = pixelyCar(bezPlanu);
        // Turned by 30 degrees about its middle point ("Otočit všechny body terénu"), the copy
        // changes the heights unevenly: lines of equal change cross it.
        OvladejDialogTerenu<TTerenOtocitCelyForm>([&](TTerenOtocitCelyForm *d) {
            NapisDoPole(d->eUhel, u"30"_s);
            NapisDoPole(d->eStredX, QString::number(bodKopie[4]->X, 'f', 3).replace(u'.', QLocale::system().decimalPoint()));
            NapisDoPole(d->eStredY, QString::number(bodKopie[4]->Y, 'f', 3).replace(u'.', QLocale::system().decimalPoint()));
            QTest::mouseClick(d->aOk, Qt::LeftButton);
        });
        okno->Akce(u"aTerenOtocitCely"_s)->trigger();
        Cekani::Obehni();
        const QImage otocena = Obraz(wk);
        const int caryOtocene = pixelyCar(otocena);
        EXPECT_GT(caryOtocene, 500) << "no lines of equal change (" << caryRovne << " such pixels before the turn)";
        EXPECT_LT(caryRovne * 10, caryOtocene);
        okno->Akce(u"aUndo"_s)->trigger();
        QApplication::processEvents();
        QTest::mouseClick(plan, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(kopie->Zobrazit2D.ZobrazitPrvkyVykresu);
    }
    auto *rt = new tRozvrzeniTisku(p);
    rt->Sirka = Currency::ZCelych(297);
    rt->Vyska = Currency::ZCelych(210);
    rt->Nazev = u"Řez"_s;
    rt->SetIdPrvku(p->Rozvrzeni.DejVolneIdPrvku());
    p->Rozvrzeni.Add(rt);
    auto *prurez = new tPrurezTerenemVTisku(p);
    prurez->X = 20;
    prurez->Y = 100;
    prurez->CisloPrurezuTerenem = cara->IdPrvku();
    rt->Prvky.Add(prurez);
    const QString pdf = dir.filePath(u"rez.pdf"_s);
    tExportDoSouboru ui(pdf);
    ASSERT_TRUE(ExportPdf::Export_Pdf1(p, rt, ui).Provedeno);
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {pdf, u"-"_s});
    ASSERT_TRUE(pdftotext.waitForFinished(-1));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char *hledej : {"Průřez A-A'", "Staničení [m]"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(hledej))) << hledej << "\n" << text.toStdString();
    dialogy.zaznamy.clear();  // the export's closing message

    // Saved and opened again: both terrains come back byte for byte.
    const QString soubor = dir.filePath(u"Terén.prj"_s);
    p->NazevSouboru = soubor;
    p->ZadalNazevSouboru = true;
    const QByteArray tereny = ProudSeznamu(p->Teren);
    p->SetZmeneno(true);
    p->Uloz(false);
    ASSERT_FALSE(p->Zmeneno());
    okno->FileOpen0(soubor, false);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    tProjekt *q = nullptr;
    for (int i = 0; i < okno->PocetProjektu(); ++i)
        if (okno->Projekt(i) != p && okno->Projekt(i)->NazevSouboru == soubor) q = okno->Projekt(i);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(ProudSeznamu(q->Teren), tereny);
    EXPECT_EQ(q->Vykres.VychoziTerenIndex, 0);
}

// The move, rotate and resize dialogs of the plan take every terrain along when the user ticks
// it, as one step with the elements that undo takes back.
TEST_F(TerenVProjektu, MoveRotateAndResizeTakeTheTerrainAlongWhenTicked) {
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    okno->resize(1000, 700);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    auto *teren = new tTeren(p);
    teren->SetIdPrvku(p->Teren.DejVolneIdPrvku());
    p->Teren.Add(teren);
    const double xyz[4][3] = {{0, 0, 0}, {4, 0, 1}, {4, 2, 2}, {0, 2, 1}};
    SpojCtyriBodyTerenu(p, *teren, xyz);
    tObjektHT *e = VytvorPrvekPodleKodu(kpKresleniKruznice, p);
    ASSERT_TRUE(e);
    e->Move(1, 1);
    e->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
    p->VsechnyPrvky.Add(e);
    auto *plan = dynamic_cast<IFormularOkna *>(okno->AktivniOkno());
    ASSERT_TRUE(plan);
    const auto body = [teren] {
        std::vector<std::pair<double, double>> v;
        for (tBodTerenu *b : PrvkyTerenu<tBodTerenu>(*teren)) v.emplace_back(b->X, b->Y);
        return v;
    };
    const auto pred = body();
    const auto napis = [](QLineEdit *edit, const char *text) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    };
    // The group of what is taken along, as the dialog titles it: the terrain moves in the
    // elements' own step, which Zpět takes back (checked below), so the title must not say
    // otherwise.
    QStringList skupiny;
    const auto skupina = [&](QWidget *teren) {
        auto *g = qobject_cast<QGroupBox *>(teren->parentWidget());
        skupiny << (g ? g->title() : QString());
    };
    struct tPripad {
        const char *popis, *akce;
        bool teren;
        std::function<void()> uzivatel;  // queued before the action opens its dialog
        std::pair<double, double> prvniBod;  // where the point (0, 0) goes
    };
    const std::vector<tPripad> pripady = {
        {"move, terrain ticked", "aPosunPrvku", true,
         [&] {
             OvladejDialogTerenu<TPosunPrvkuForm>([&](TPosunPrvkuForm *d) {
                 skupina(d->ePosunoutTeren);
                 napis(d->ePosunX, "2");
                 napis(d->ePosunY, "-1");
                 QTest::mouseClick(d->ePosunoutTeren, Qt::LeftButton, Qt::NoModifier, QPoint(8, d->ePosunoutTeren->height() / 2));
                 QTest::mouseClick(d->btnOk, Qt::LeftButton);
             });
         },
         {2, -1}},
        {"move, terrain not ticked", "aPosunPrvku", false,
         [&] {
             OvladejDialogTerenu<TPosunPrvkuForm>([&](TPosunPrvkuForm *d) {
                 skupina(d->ePosunoutTeren);
                 napis(d->ePosunX, "2");
                 napis(d->ePosunY, "-1");
                 QTest::mouseClick(d->btnOk, Qt::LeftButton);
             });
         },
         {0, 0}},
        {"rotate about (1, 1), terrain ticked", "aOtoceniPrvku", true,
         [&] {
             OvladejDialogTerenu<TOtoceniPrvkuForm>([&](TOtoceniPrvkuForm *d) {
                 skupina(d->eOtocitTeren);
                 napis(d->eUhel, "90");
                 napis(d->eStredX, "1");
                 napis(d->eStredY, "1");
                 QTest::mouseClick(d->eOtocitTeren, Qt::LeftButton, Qt::NoModifier, QPoint(8, d->eOtocitTeren->height() / 2));
                 QTest::mouseClick(d->btnOk, Qt::LeftButton);
             });
         },
         {2, 0}},
        {"resize to 200 %, terrain ticked", "aZmenaVelikostiPrvku", true,
         [&] {
             OvladejDialogTerenu<TZmenaVelikostiPrvkuForm>([&](TZmenaVelikostiPrvkuForm *d) {
                 skupina(d->eZmenaVelikostiTeren);
                 napis(d->eKoeficient, "2");
                 QTest::mouseClick(d->eZmenaVelikostiTeren, Qt::LeftButton, Qt::NoModifier,
                                   QPoint(8, d->eZmenaVelikostiTeren->height() / 2));
                 QTest::mouseClick(d->btnOk, Qt::LeftButton);
             });
         },
         {0, 0}},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        p->Deselect(plan);
        p->Select(e, plan, true);
        QAction *a = okno->Akce(QString::fromLatin1(c.akce));
        ASSERT_TRUE(a);
        c.uzivatel();
        a->trigger();
        const auto po = body();
        ASSERT_EQ(po.size(), 4u);
        EXPECT_NEAR(po[0].first, c.prvniBod.first, 1e-9);
        EXPECT_NEAR(po[0].second, c.prvniBod.second, 1e-9);
        if (c.teren) EXPECT_NE(po, pred);
        else EXPECT_EQ(po, pred);
        // One undo takes the terrain back with the element.
        okno->Akce(u"aUndo"_s)->trigger();
        const auto zpet = body();
        ASSERT_EQ(zpet.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(zpet[i].first, pred[i].first, 1e-9) << i;
            EXPECT_NEAR(zpet[i].second, pred[i].second, 1e-9) << i;
        }
        e = p->VsechnyPrvky.GetItem(0);  // undo put a copy in its place
        ASSERT_TRUE(e);
    }
    ASSERT_EQ(skupiny.size(), 4);
    for (const QString &t : skupiny) {
        EXPECT_FALSE(t.isEmpty());
        EXPECT_FALSE(t.contains(u"Zpět"_s)) << t.toStdString();
    }
    // On the same program start: a terrain's points deleted and cut with their edges and
    // triangles in its own window.
    SmisenyVyberSmazanAVyjmut();
    SchrankaZarovnaniARastrVOkneTerenu();
}


// A terrain window the manager opens, for a new terrain and for one opened to be edited,
// shows what the plan it was asked from showed: the plan's scale and its middle, so the next
// click in it lands where the user saw the points a moment ago.
TEST_F(TerenVProjektu, ANewTerrainWindowOpensOnWhatThePlanShows) {
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    okno->resize(1000, 700);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    auto *plan = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
    ASSERT_NE(plan, nullptr);
    // The user zooms out from the menu and moves the view east by two clicks on the bar.
    QAction *zmensit = okno->Akce(u"aZobrazeniZmensit"_s);
    ASSERT_NE(zmensit, nullptr);
    zmensit->trigger();
    QScrollBar *bar = plan->HorizScroll();
    ASSERT_TRUE(bar && bar->isVisible());
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - bar->height() * 2, bar->height() / 2));
    Cekani::Obehni();
    const double meritko = plan->Okno().Meritko, x = plan->Platno().PosunX, y = plan->Platno().PosunY;
    ASSERT_NE(meritko, 100);
    ASSERT_GT(x, 1);
    QAction *f7 = okno->Akce(u"aTeren"_s);
    ASSERT_NE(f7, nullptr);
    struct {
        const char *nazev;
        std::function<void(TTerenCfgForm *)> tlacitko;
    } const pripady[] = {
        {"Nový model terénu",
         [](TTerenCfgForm *d) {
             OvladejDialogTerenu<TTerenNovyForm>([](TTerenNovyForm *n) {
                 NapisDoPole(n->eNazev, u"Navrh"_s);
                 NapisDoPole(n->eNadmorskaVyskaNuly, u"250"_s);
                 QTest::mouseClick(n->aOk, Qt::LeftButton);
             });
             QTest::mouseClick(d->aPridat, Qt::LeftButton);
         }},
        {"Otevřít pro úpravy",
         [](TTerenCfgForm *d) {
             d->eSeznam->setCurrentRow(0);
             QTest::mouseClick(d->aUpravit, Qt::LeftButton);
         }},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        okno->NastavAktivniOkno(plan);
        const size_t pred = OknaTerenu(p).size();
        OvladejDialogTerenu<TTerenCfgForm>(c.tlacitko);
        f7->trigger();
        ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
        ASSERT_EQ(OknaTerenu(p).size(), pred + 1) << p->Teren.Count();
        TZobrazeniForm *w = OknaTerenu(p).back();
        Cekani::Obehni();
        EXPECT_EQ(w->Okno().Meritko, meritko);
        EXPECT_NEAR(w->Platno().PosunX, x, 1e-6);
        EXPECT_NEAR(w->Platno().PosunY, y, 1e-6);
    }
}

// The terrain window in either colour scheme, chosen from the menu as the user chooses it:
// its contour lines, the points' height labels and the points themselves stand out of the
// background (each is drawn with some pixels clearly lighter or darker than it), whatever the
// categories' and the terrain's own colours are.
TEST_F(TerenVProjektu, EverySchemeShowsTheContoursLabelsAndPoints) {
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    okno->resize(1000, 700);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    auto *teren = new tTeren(p);
    teren->SetIdPrvku(p->Teren.DejVolneIdPrvku());
    p->Teren.Add(teren);
    const double xyz[4][3] = {{-4, -3, 0}, {4, -3, 1}, {4, 3, 3}, {-4, 3, 2}};
    SpojCtyriBodyTerenu(p, *teren, xyz);
    teren->VyskyVelikost = 0.6;
    OvladejDialogTerenu<TTerenCfgForm>([](TTerenCfgForm *d) {
        d->eSeznam->setCurrentRow(0);
        QTest::mouseClick(d->aUpravit, Qt::LeftButton);
    });
    okno->Akce(u"aTeren"_s)->trigger();
    ASSERT_EQ(OknaTerenu(p).size(), 1u);
    TZobrazeniForm *w = OknaTerenu(p).front();
    Maximalizuj(w);
    const int32_t schema = ConfigDat::Config().BarevneSchemaTeren;
    const auto jas = [](QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; };
    // Each part switched on and off by its command of the terrain toolbar; the edges and the
    // height colours stay off, the points on (the labels stand beside them).
    tTerenZobrazit &z = teren->Zobrazit2D;
    z.ZobrazitUsecky = false;
    z.ZobrazitPrechody = false;
    z.ZobrazitBody = true;
    z.ZobrazitVyskuBodu = false;
    z.ZobrazitVrstevnice = false;
    w->Prekresli();
    struct {
        const char *nazev, *akce;
        bool zapnuto;  // on at the start
    } const casti[] = {
        {"contours", "aTerenZobrazitVrstevnice", false},
        {"height labels", "aTerenZobrazitVyskuBodu", false},
        {"points", "aTerenZobrazitBody", true},
    };
    for (const char *akce : {"aPozadiTmave", "aPozadiSvetle"}) {
        SCOPED_TRACE(akce);
        okno->NastavAktivniOkno(w);
        okno->Akce(QString::fromLatin1(akce))->trigger();
        for (const auto &c : casti) {
            SCOPED_TRACE(c.nazev);
            okno->NastavAktivniOkno(w);
            okno->UpravMenu();
            QAction *prepnout = okno->Akce(QString::fromLatin1(c.akce));
            ASSERT_NE(prepnout, nullptr);
            const QImage prvni = Obraz(w);
            prepnout->trigger();
            const QImage druhy = Obraz(w);
            prepnout->trigger();
            const QImage &bez = c.zapnuto ? druhy : prvni, &s = c.zapnuto ? prvni : druhy;
            ASSERT_EQ(bez.size(), s.size());
            const QRgb pozadi = bez.pixel(2, 2);
            int zmenenych = 0, viditelnych = 0;
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x) {
                    if (s.pixel(x, y) == bez.pixel(x, y)) continue;
                    ++zmenenych;
                    viditelnych += std::abs(jas(s.pixel(x, y)) - jas(pozadi)) >= 80;
                }
            ASSERT_GT(zmenenych, 20) << "nothing drawn";
            EXPECT_GT(viditelnych, zmenenych / 3) << viditelnych << " of " << zmenenych << " pixels stand out";
        }
    }
    okno->Akce(schema == 1 ? u"aPozadiSvetle"_s : u"aPozadiTmave"_s)->trigger();
}
