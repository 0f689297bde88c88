// A building as the user makes it in a real project: the "Stavba" action places it with its
// dialog, a right click on the selected building opens the dialog again, F8 there opens the
// wall-object editor where "Okno" adds a window to side 1; the plan shows the opening, undo
// and redo replay both steps byte for byte, and the project's own save and a reopening give
// the same element list.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "../project/PrikazyPomocne.h"
#include "canvas/PlatnoDat.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "dialogs/features/ui/ObjektNaZdiForm.h"
#include "dialogs/features/ui/StavbyForm.h"
#include "elements/structures/Stavby.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrikazu.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/HlavniOkno.h"

using namespace Qt::StringLiterals;

namespace {

// The legend's and the guide lines' records come from subsystems this suite does not link; a
// record of one number stands in for them so that the project file can be written and read.
struct tZaznamCisloStavby : tZaznamProjektu {
    int32_t hodnota = 0;
    void Put(TStream &s) const override { WriteValue<int32_t>(s, hodnota); }
    void Get(TStream &s) override { hodnota = ReadValueStrict<int32_t>(s); }
};

// Runs the script on the modal dialog of type D that the next call opens; whatever is left
// open then is cancelled, so a failed expectation cannot hang the test.
template <typename D> void OvladejDialogStavby(std::function<void(D *)> skript) {
    QTimer::singleShot(0, [skript] {
        auto *d = dynamic_cast<D *>(QApplication::activeModalWidget());
        EXPECT_NE(d, nullptr) << "no dialog of the expected class is open";
        if (d) skript(d);
        if (QWidget *zbyva = QApplication::activeModalWidget()) zbyva->close();
    });
}

tStavba *JedinaStavba(tProjekt *p) {
    tStavba *nalezena = nullptr;
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
        if (auto *s = dynamic_cast<tStavba *>(p->VsechnyPrvky.GetItem(i))) {
            if (nalezena) return nullptr;
            nalezena = s;
        }
    return nalezena;
}

class StavbaVPlanu : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
        for (tDruhZaznamuProjektu d : {tDruhZaznamuProjektu::Legenda, tDruhZaznamuProjektu::VodiciCary})
            stare.push_back(
                {d, SluzbyProjektu::RegistrujZaznam(d, [](tProjekt *) { return std::make_unique<tZaznamCisloStavby>(); })});
        stareOkno = ZobrazeniForm::HlavniOkno();
        okno = std::make_unique<THlavniOkno>();
        stareDialogy = DialogyProjektu::Nastav(&dialogyPlanu);
    }
    void TearDown() override {
        DialogyProjektu::Nastav(stareDialogy);
        okno.reset();
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (auto &[d, t] : stare) SluzbyProjektu::RegistrujZaznam(d, t);
        ZobrazeniForm::NastavHlavniOkno(stareOkno);
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::FormularePrvku,
                        tKrokRegistrace::OknaPlanu, tKrokRegistrace::RostlinyProjektu>
        registrace;
    QTemporaryDir nastaveni;
    QTemporaryDir dir;
    std::vector<std::pair<tDruhZaznamuProjektu, tTvurceZaznamu>> stare;
    tZaznamDialogu dialogy;
    tDialogyPlanu dialogyPlanu;  // the property dialogs behind the plan's commands
    IDialogyProjektu *stareDialogy = nullptr;
    IHlavniOknoPlanu *stareOkno = nullptr;
    std::unique_ptr<THlavniOkno> okno;
};

} // namespace

TEST_F(StavbaVPlanu, AWindowAddedThroughThePlanSurvivesUndoRedoAndReopening) {
    okno->NovyProjekt();
    ASSERT_EQ(okno->PocetProjektu(), 1);
    tProjekt *p = okno->Projekt(0);
    ASSERT_FALSE(p->Okna().empty());
    auto *plan = dynamic_cast<TZobrazeniForm *>(p->Okna().front());
    ASSERT_NE(plan, nullptr);
    okno->resize(1000, 700);
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    // The plan's subwindow filling the frame, so that the building lies in its picture.
    QWidget *sw = plan;
    while (sw && !qobject_cast<QMdiSubWindow *>(sw)) sw = sw->parentWidget();
    ASSERT_NE(sw, nullptr);
    sw->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(plan->PaintBox()->isVisible());
    ASSERT_GT(plan->PaintBox()->height(), 200);
    const QString soubor = dir.filePath(u"Dům.prj"_s);
    p->NazevSouboru = soubor;
    p->ZadalNazevSouboru = true;
    const QByteArray prazdny = ProudSeznamu(p->VsechnyPrvky);
    const int kroky0 = p->UndoZaznamy.Count();

    // "Stavba": the building's dialog comes up for the new element; OK places it.
    QAction *stavba = okno->Akce(u"aStavba"_s);
    ASSERT_NE(stavba, nullptr);
    ASSERT_TRUE(stavba->isEnabled());
    bool nabidnut = false;
    OvladejDialogStavby<TStavbaForm>([&](TStavbaForm *d) {
        nabidnut = true;
        d->OK->click();
    });
    stavba->trigger();
    ASSERT_TRUE(nabidnut);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    tStavba *s = JedinaStavba(p);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ObjektyNaZdi.Count(), 0);
    const QByteArray bezOkna = ProudSeznamu(p->VsechnyPrvky);
    EXPECT_EQ(p->UndoZaznamy.Count(), kroky0 + 1);

    // A right click on the selected building's first side opens its dialog; F8 the editor.
    const tBod a = s->DejAbsBodCary(0, 0), b = s->DejAbsBodCary(0, 1);
    double px = 0, py = 0;
    plan->Platno().TransMonXyDouble((a.xx + b.xx) / 2, (a.yy + b.yy) / 2, px, py);
    QString titulek, polozka;
    OvladejDialogStavby<TStavbaForm>([&](TStavbaForm *d) {
        OvladejDialogStavby<TObjektNaZdiForm>([&](TObjektNaZdiForm *e) {
            titulek = e->windowTitle();
            e->aNoveOkno->click();
            polozka = e->eObjekty->count() == 1 ? e->eObjekty->item(0)->text() : QString();
            e->btnOk->click();
        });
        for (QShortcut *k : d->findChildren<QShortcut *>())
            if (k->key() == QKeySequence(Qt::Key_F8)) emit k->activated();
        d->OK->click();
    });
    QTest::mouseClick(plan->PaintBox(), Qt::RightButton, Qt::NoModifier, QPoint(int(px), int(py)));
    EXPECT_EQ(titulek, u"Objekty spojené s prvkem (okna, dveře apod.)"_s);
    EXPECT_EQ(polozka, u"1: Okno 1"_s);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    ASSERT_EQ(JedinaStavba(p), s);
    ASSERT_EQ(s->ObjektyNaZdi.Count(), 1);
    EXPECT_EQ(s->ObjektyNaZdi[0].Nazev, u"Okno 1"_s);
    EXPECT_EQ(s->ObjektyNaZdi[0].Bod, 0);
    const QByteArray sOknem = ProudSeznamu(p->VsechnyPrvky);
    EXPECT_NE(sOknem, bezOkna);
    EXPECT_EQ(p->UndoZaznamy.Count(), kroky0 + 2);

    // The plan shows the opening: the picture with the window differs from the one without
    // it only near the first side (both unselected, so that only the opening differs).
    const auto obraz = [plan, p] {
        p->Deselect(plan);
        plan->PaintBox()->repaint();
        return plan->PaintBox()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage sNim = obraz();
    PosliPrikaz(plan, pkZpet);
    EXPECT_EQ(ProudSeznamu(p->VsechnyPrvky), bezOkna);
    const QImage bezNej = obraz();
    ASSERT_EQ(sNim.size(), bezNej.size());
    QRect zmena;
    for (int y = 0; y < sNim.height(); ++y)
        for (int x = 0; x < sNim.width(); ++x)
            if (sNim.pixel(x, y) != bezNej.pixel(x, y)) zmena |= QRect(x, y, 1, 1);
    ASSERT_FALSE(zmena.isEmpty()) << "the opening is not drawn";
    double ax = 0, ay = 0, bx = 0, by = 0;
    plan->Platno().TransMonXyDouble(a.xx, a.yy, ax, ay);
    plan->Platno().TransMonXyDouble(b.xx, b.yy, bx, by);
    const QRect strana = QRectF(QPointF(ax, ay), QPointF(bx, by)).normalized().toAlignedRect().adjusted(-30, -30, 30, 30);
    EXPECT_TRUE(strana.contains(zmena)) << zmena.x() << "," << zmena.y() << " " << zmena.width() << "x"
                                        << zmena.height();

    // Undo takes the building away, redo brings back each step exactly.
    PosliPrikaz(plan, pkZpet);
    EXPECT_EQ(ProudSeznamu(p->VsechnyPrvky), prazdny);
    PosliPrikaz(plan, pkOpakovat);
    EXPECT_EQ(ProudSeznamu(p->VsechnyPrvky), bezOkna);
    PosliPrikaz(plan, pkOpakovat);
    EXPECT_EQ(ProudSeznamu(p->VsechnyPrvky), sOknem);

    // The project's own save and the file opened again as a second project.
    p->SetZmeneno(true);
    p->Uloz(false);
    ASSERT_FALSE(p->Zmeneno());
    ASSERT_TRUE(QFile::exists(soubor));
    okno->FileOpen0(soubor, false);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    tProjekt *q = nullptr;
    for (int i = 0; i < okno->PocetProjektu(); ++i)
        if (okno->Projekt(i) != p && okno->Projekt(i)->NazevSouboru == soubor) q = okno->Projekt(i);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(ProudSeznamu(q->VsechnyPrvky), sOknem);
    tStavba *zpet = JedinaStavba(q);
    ASSERT_NE(zpet, nullptr);
    ASSERT_EQ(zpet->ObjektyNaZdi.Count(), 1);
    EXPECT_EQ(zpet->ObjektyNaZdi[0].Nazev, u"Okno 1"_s);
}
