// A dialog whose value is set for the user (a pinned value of the last new element, a model
// taken from a catalogue) shows the controls and the page that hang on that value exactly as
// after the user's own click: each plant dialog (tree, row, group, flower, bed) with its label
// leader pinned on and off, the sprinkler with each nozzle kind taken from the catalogue.
#include <QCheckBox>
#include <QTabWidget>
#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "common/ZaznamDialogu.h"
#include "dialogs/features/ui/NullableComboboxUtil.h"
#include "dialogs/features/ui/KvetinaForm.h"
#include "dialogs/features/ui/RostlinaForm.h"
#include "dialogs/features/ui/VysadbyForm.h"
#include "dialogs/features/ui/ZahonForm.h"
#include "dialogs/features/ui/ZavlahyForm.h"
#include "dialogs/features/ui/frKoty.h"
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

namespace {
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
