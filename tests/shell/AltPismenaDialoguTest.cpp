// Alt with the underlined letter of a caption reaches its check box or radio button in the
// dialogs of the plant databank, plant numbering, printing, shadows, moving elements and the
// colour picker, as a keyboard user works them: the dialog open and active, the key pressed,
// the box changed.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "common/Cekani.h"
#include "common/KontrolaOken.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/ui/VyberBarvy.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/ui/CislovaniRostlinForm.h"
#include "plantdb/ui/DrevinyFiltrForm.h"
#include "planview/ui/PosunPrvkuForm.h"
#include "printing/RozvrzeniSerazene.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/reports/Legenda.h"
#include "printing/reports/ui/LegendaZobraz.h"
#include "printing/ui/ExportPdfForm.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "terrain3d/ui/StinyForm.h"

namespace {

using RegistraceAltPismen = tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk,
                                          tKrokRegistrace::Teren, tKrokRegistrace::Projekt, tKrokRegistrace::RostlinyProjektu,
                                          tKrokRegistrace::Sestavy>;

// The check box or radio button of the dialog showing the caption (its letter not counted).
QAbstractButton *TlacitkoSPopiskem(QWidget *okno, const QString &popisek) {
    for (QAbstractButton *b : okno->findChildren<QAbstractButton *>())
        if (b->isVisible() && KontrolaOken::BezMnemoniky(b->text()) == popisek) return b;
    return nullptr;
}

} // namespace

TEST(AltPismenaDialogu, AltWithTheLetterOfACaptionTogglesItsBox) {
    tZaznamDialogu zpravy;
    RegistraceAltPismen registrace;
    tProjekt p;
    auto *rt = dynamic_cast<tRozvrzeniTisku *>(VytvorPrvekPodleKodu(kpRozvrzeniTisku, &p));
    ASSERT_TRUE(rt);
    rt->SetIdPrvku(p.Rozvrzeni.DejVolneIdPrvku());
    p.Rozvrzeni.Add(rt);
    tRozvrzeniTiskuSeznamSerazeny rozvrzeni;
    rozvrzeni.push_back(rt);
    tDrevinaFiltr filtr{};

    struct tPripad {
        const char *dialog;
        std::function<std::unique_ptr<QWidget>()> otevri;
        const char *popisek;
        Qt::Key klavesa;
    };
    const tPripad pripady[] = {
        {"Číslování rostlin",
         [&p] {
             auto f = std::make_unique<TCislovaniRostlinForm>();
             f->Nastav(&p);
             f->Napln();
             return std::unique_ptr<QWidget>(std::move(f));
         },
         "Zobrazovat čísla/zkratky", Qt::Key_B},
        {"Nastavení filtru v databance rostlin",
         [&filtr] {
             auto f = std::make_unique<TDrevinyFiltrForm>();
             f->Nastav(&filtr, false, true);
             return std::unique_ptr<QWidget>(std::move(f));
         },
         "Vybrat i nejisté", Qt::Key_N},
        {"Export do PDF",
         [&p, &rozvrzeni] {
             auto f = std::make_unique<TExportPdfForm>();
             f->Nastav(rozvrzeni, &p, false);
             return std::unique_ptr<QWidget>(std::move(f));
         },
         "Použít JPG kompresi", Qt::Key_G},
        {"Nastavení stínů",
         [&p] {
             auto f = std::make_unique<TStinyForm>();
             f->Nastav(&p);
             return std::unique_ptr<QWidget>(std::move(f));
         },
         "letní čas vypnut", Qt::Key_V},
        {"Posun prvků",
         [&p] {
             auto f = std::make_unique<TPosunPrvkuForm>();
             f->Nastav(&p.Vyber);
             return std::unique_ptr<QWidget>(std::move(f));
         },
         "Posunout všechny terénní modelace", Qt::Key_T},
        {"Seznam rostlin - Vlastnosti",
         [&p] {
             auto f = std::make_unique<TLegendaForm>();
             f->Nastav2(Legenda::DejLegendu(&p), false);
             return std::unique_ptr<QWidget>(std::move(f));
         },
         "počet stávajících rostlin", Qt::Key_S},
        {"Výběr barvy", [] { return std::unique_ptr<QWidget>(std::make_unique<TVyberBarvyForm>()); }, "B", Qt::Key_B},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.dialog);
        std::unique_ptr<QWidget> okno = c.otevri();
        okno->show();
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        QAbstractButton *b = TlacitkoSPopiskem(okno.get(), QString::fromUtf8(c.popisek));
        ASSERT_TRUE(b) << c.popisek << " is not shown";
        ASSERT_TRUE(b->isEnabled()) << c.popisek;
        // A radio button off before the key, a check box either way.
        const bool predtim = b->isChecked();
        if (qobject_cast<QRadioButton *>(b)) ASSERT_FALSE(predtim) << c.popisek;
        QTest::keyClick(okno.get(), c.klavesa, Qt::AltModifier);
        // The key presses the button at once (it shows pressed) and lets it go a moment later.
        const std::string klavesa = QKeySequence(c.klavesa | Qt::AltModifier).toString().toStdString();
        if (!b->isDown()) {
            ADD_FAILURE() << klavesa << " did not press \"" << c.popisek << "\"";
            continue;
        }
        EXPECT_TRUE(b->hasFocus()) << klavesa << " did not move to \"" << c.popisek << "\"";
        EXPECT_TRUE(Cekani::Dockej([&] { return !b->isDown() && b->isChecked() != predtim; }))
            << klavesa << " left \"" << c.popisek << "\" as it was";
        okno->hide();
    }
    p.Rozvrzeni.FreeObjectsAndClear();
    EXPECT_EQ(zpravy.Texty(), QStringList());
}
