// The plant dialogs through the plan window's two flows: a new tree or row placed in a
// project opens its dialog, which picks the taxon (the element goes again when none is
// picked), and editing selected elements opens the dialog of their kind.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

#include "common/ZaznamDialogu.h"
#include "core/UNIZpravy.h"
#include "dialogs/features/ui/VysadbyForm.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Vysadby.h"
#include "shell/ui/DialogyPlanu.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "common/Registrovano.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

// The plant dialogs registered as at start-up, the previous entries put back afterwards.
struct tRegistrace {
    KodyPrvku::tTvorbaFormulare predchozi[3];
    static constexpr int16_t kody[3] = {kpRostlina, kpRadovaVysadba, kpSkupina};
    std::optional<tRegistrovano<tKrokRegistrace::FormularePrvku>> registrace;
    tRegistrace() {
        for (int i = 0; i < 3; ++i) predchozi[i] = KodyPrvku::RegistrujFormular(kody[i], {});
        registrace.emplace();
    }
    ~tRegistrace() {
        registrace.reset();
        for (int i = 0; i < 3; ++i) KodyPrvku::RegistrujFormular(kody[i], predchozi[i]);
    }
};

struct tVyberTaxonu {
    TRostlinaForm::tVyberTaxonu predchozi;
    explicit tVyberTaxonu(int odpoved) {
        predchozi = TRostlinaForm::NastavVyberTaxonu([odpoved](QWidget *, const tDreviny *, int) { return odpoved; });
    }
    ~tVyberTaxonu() { TRostlinaForm::NastavVyberTaxonu(predchozi); }
};

// Once the modal dialog has shown and picked its taxon, the test acts in it and presses OK.
void PoOtevreni(const std::function<void(TRostlinaForm &)> &akce) {
    QTimer::singleShot(0, ZaPripadu::Kontext(), [akce] {
        const auto dialog = [] { return qobject_cast<TRostlinaForm *>(QApplication::activeModalWidget()); };
        // A new element's dialog picks its taxon once it has shown: until it has it, or has
        // closed itself for want of one. A dialog of elements that exist picks none.
        Cekani::Dockej([&] { return !dialog() || !dialog()->Novy || dialog()->RostlinaPracovni->Rost >= 0; });
        auto *f = dialog();
        if (!f) return;
        akce(*f);
        if (f->isVisible()) QTest::mouseClick(f->OK, Qt::LeftButton);
    });
}

} // namespace

TEST(RostlinyVOknu, NovyStromARadaSDialogem) {
    tRegistrace registrace;
    struct Pripad {
        const char *popis;
        bool rada;
        int taxon;
    } pripady[] = {{"tree", false, 3}, {"row", true, 4}, {"tree without a taxon", false, -1}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.popis);
        tZaznamDialogu zaznam;
        tProjekt projekt;
        tOkno okno;
        okno.Projekt = &projekt;
        tVyberTaxonu vyber(c.taxon);
        const int pocet = projekt.VsechnyPrvky.Count();
        tObjektHT *novy = c.rada ? static_cast<tObjektHT *>(new tRadovaVysadba(&projekt))
                                 : static_cast<tObjektHT *>(new tRostlina(&projekt));
        bool otevren = false;
        PoOtevreni([&](TRostlinaForm &f) {
            otevren = true;
            EXPECT_EQ(dynamic_cast<TRadovaVysadbaForm *>(&f) != nullptr, c.rada);
            f.eSvazat->setChecked(false);
            f.eVyska->setText(QStringLiteral("3"));
        });
        tObjektHT *r = ZobrazeniForm::PridejNovyPrvek(okno, novy, true, nullptr, true, true);
        // Without a taxon the dialog has closed itself before the user could act.
        EXPECT_EQ(otevren, c.taxon >= 0);
        EXPECT_EQ(r != nullptr, c.taxon >= 0);
        EXPECT_EQ(projekt.VsechnyPrvky.Count(), pocet + (c.taxon >= 0 ? 1 : 0));
        if (!r) continue;
        tRostlinaObj *rostlina = nullptr;
        int32_t n = 0;
        EXPECT_EQ(r->DejRostlinu(rostlina, n), c.taxon);
        ASSERT_TRUE(rostlina);
        EXPECT_EQ(rostlina->Vyska, 300);
    }
}

TEST(RostlinyVOknu, UpravaVybranychOtevreDialogDruhu) {
    tRegistrace registrace;
    tZaznamDialogu zaznam;
    tVyberTaxonu vyber(0);
    tProjekt projekt;
    tOkno okno;
    okno.Projekt = &projekt;
    tSkupina a(&projekt), b(&projekt);
    a.Spon = 40;
    b.Spon = 60;
    tPrvky prvky;
    prvky.Add(&a, false);
    prvky.Add(&b, false);
    bool otevren = false;
    PoOtevreni([&](TRostlinaForm &f) {
        otevren = true;
        EXPECT_TRUE(dynamic_cast<TSkupinaForm *>(&f));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Skupinová výsadba [2]"));
        static_cast<TSkupinaForm &>(f).eSpon->setText(QStringLiteral("1"));
    });
    tDialogyPlanu dialogy;
    EXPECT_EQ(dialogy.VlastnostiPrvku(kpSkupina, prvky, nullptr), 1);
    EXPECT_TRUE(otevren);
    EXPECT_EQ(a.Spon, 100);
    EXPECT_EQ(b.Spon, 100);
}
