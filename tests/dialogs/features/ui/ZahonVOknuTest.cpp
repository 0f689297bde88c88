// A flower bed placed in the plan as a user places it: its dialog opens, the perennial is
// picked in the databank browser the start-up installs, OK; the element list written, read
// back and written again gives the same bytes.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "dialogs/features/ui/ZahonForm.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "elements/landscape/Zahon.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyPomocne.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {
struct tDatabankaZahonuVOknu {
    tSlozka slozka;
    std::unique_ptr<tDreviny> db;
    const tDreviny *predchozi;
    tDatabankaZahonuVOknu() {
        tDreviny::VytvorPrazdnouDatabanku(slozka.Soubor(QStringLiteral("Dreviny.dat")), htwCestina);
        db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
        db->WStrom(0, Drevina(1, 0, QStringLiteral("Quercus robur"), QStringLiteral("dub letní")));
        tDrevina t = Drevina(2, 0, QStringLiteral("Salvia nemorosa"), QStringLiteral("šalvěj hajní"), 10);
        t.TrvCha.BarvaOlisteni = 2;
        t.TrvCha.KvetyBarvy[0] = 12;
        t.TrvCha.KvetyIntenzita = 30;
        t.TrvCha.VyskaOd = t.TrvCha.VyskaDo = 40;
        t.TrvCha.KsMOd = t.TrvCha.KsMDo = 9;
        db->WStrom(1, t);
        predchozi = RostlinyVProjektu::Vychozi().Databanka;
        RostlinyVProjektu::Vychozi().Databanka = db.get();
    }
    ~tDatabankaZahonuVOknu() { RostlinyVProjektu::Vychozi().Databanka = predchozi; }
};
} // namespace

TEST(ZahonVOknu, PlacedBedPicksItsPerennialInTheBrowserAndSurvivesARoundTrip) {
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::FormularePrvku> registrace;
    tDatabankaZahonuVOknu db;
    tZaznamDialogu zpravy;
    tProjekt projekt;
    tOkno okno;
    okno.Projekt = &projekt;
    int seznamu = -1;
    bool potvrzen = false;
    // Acts in whichever modal window is up, as the user would: the browser that opens by
    // itself once the bed's dialog is on the screen (it offers the perennials only), then the
    // bed's dialog once it has its perennial.
    QTimer uzivatel;
    uzivatel.setInterval(20);
    QObject::connect(&uzivatel, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (auto *prohlizec = qobject_cast<TVyberTaxonuForm *>(w)) {
            seznamu = prohlizec->Seznam->count();
            prohlizec->Seznam->setCurrentRow(0);
            prohlizec->btnOk->click();
        } else if (auto *f = qobject_cast<TZahonForm *>(w); f && f->RostlinaPracovni->Rost >= 0) {
            potvrzen = true;
            f->OK->click();
        }
    });
    uzivatel.start();
    tObjektHT *novy = ZobrazeniForm::PridejNovyPrvek(okno, new tZahon(&projekt), true, nullptr, true, true);
    uzivatel.stop();
    EXPECT_EQ(seznamu, 1);
    ASSERT_TRUE(potvrzen);
    auto *zahon = dynamic_cast<tZahon *>(novy);
    ASSERT_NE(zahon, nullptr);
    EXPECT_EQ(zahon->r.Rost, 1);
    EXPECT_EQ(zahon->r.Vyska, 40);
    EXPECT_DOUBLE_EQ(zahon->KsNaM2, 9);
    EXPECT_EQ(zahon->KvetyV[0], 70);

    TMemoryStream zapsany;
    projekt.VsechnyPrvky.Put(zapsany);
    zapsany.SetPosition(0);
    tPrvky nactene;
    nactene.Get(zapsany);
    TMemoryStream znovu;
    nactene.Put(znovu);
    EXPECT_EQ(znovu.Data(), zapsany.Data());
    nactene.FreeObjectsAndClear();
    projekt.Vyber.Clear();
    projekt.VsechnyPrvky.FreeObjectsAndClear();
}
