// A project file refers to plants by their place in the databank; the plant table written
// with it lets a later opening find the same plants again when the databank has changed.
#include <gtest/gtest.h>

#include "PomocneSeznamu.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "common/Registrovano.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/Dreviny.h"
#include "plantdb/PrevodDrevin.h"

namespace {
QString Latinsky(const tProjekt &projekt, int16_t rost) {
    const tDrevina *d = DrevinyGlobalne::Databanka()->RStrom_P(rost, ZaznamyRostlinProjektu::DrevinyMale(&projekt));
    return d ? DrevinyDat::DejLatinskyNazev(*d) : QString();
}
} // namespace

TEST(ProjectPlantTable, PlantsAreFoundAgainAfterTheDatabankChanged) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby> registrace;
    // Declared first, so that it outlives the databank opened from it.
    tSlozka jina;
    tProjektSeznamu p;
    tZaznamDialogu dialogy;
    p.Strom(1, true);       // Picea abies
    p.Strom(3, false);      // Hedera helix
    p.Rada(4, true, 12);    // Salvia nemorosa
    p.Strom(0, true);       // Tilia cordata, left out of the new databank
    // Picea carries a number given by hand; the others are numbered by the program.
    tCislovaniRostlinZaklad *cislovani = p.projekt.DejCislovani();
    ASSERT_TRUE(cislovani);
    tNastaveniCislovani nastaveni = cislovani->Nastaveni();
    nastaveni.VlastniCislovani = true;
    cislovani->NastavNastaveni(nastaveni);
    p.projekt.CislaVlastni.PridejPolozku(1, 7);
    p.projekt.PrepocitejCislaRostlin();
    TMemoryStream m;
    p.projekt.Put(m);

    // The next databank holds the plants in another order, and no longer Tilia.
    std::vector<tDrevina> v;
    v.push_back(Drevina(5, 0, QStringLiteral("Salvia nemorosa")));
    v.push_back(Drevina(4, 0, QStringLiteral("Hedera helix")));
    v.push_back(Drevina(3, 0, QStringLiteral("Cornus alba")));
    v.push_back(Drevina(2, 0, QStringLiteral("Picea abies")));
    ZapisSoubor(jina.Soubor(QStringLiteral("Dreviny.dat")), Databanka(v));
    DrevinyGlobalne::Otevri(jina.Cesta(), jina.Cesta());

    m.SetPosition(0);
    tProjekt znovu;
    znovu.Get(m, false);
    ASSERT_EQ(znovu.VsechnyPrvky.Count(), 4);
    std::vector<QString> nazvy;
    for (int i = 0; i < znovu.VsechnyPrvky.Count(); ++i) {
        const int32_t rost = znovu.VsechnyPrvky.GetItem(i)->DejRostlinu();
        ASSERT_NE(rost, kRostlinaChybi) << "element " << i;
        nazvy.push_back(Latinsky(znovu, int16_t(rost)));
    }
    EXPECT_EQ(nazvy, (std::vector<QString>{QStringLiteral("Picea abies"), QStringLiteral("Hedera helix"),
                                           QStringLiteral("Salvia nemorosa"), QStringLiteral("Tilia cordata")}));
    // The plant the databank lost lives on in the project's own list.
    EXPECT_GE(znovu.VsechnyPrvky.GetItem(3)->DejRostlinu(), kPrvniRostlinaProjektu);

    // The numbers the labels show, looked up by each element's plant: the hand-given number
    // stays with Picea, every plant has one, and they are what the plant list works out.
    auto cisloPrvku = [&](const tCislaRostlin &cisla, int i) {
        const int j = cisla.NajdiPoradi_Nesetrideno(int16_t(znovu.VsechnyPrvky.GetItem(i)->DejRostlinu()));
        return j < 0 ? -1 : cisla[j]->Cislo;
    };
    EXPECT_EQ(cisloPrvku(znovu.Cisla, 0), 7) << "Picea lost its number given by hand";
    tCislaRostlin otevreno;
    otevreno.CopyFrom(znovu.Cisla);
    znovu.PrepocitejCislaRostlin();
    for (int i = 0; i < znovu.VsechnyPrvky.Count(); ++i) {
        SCOPED_TRACE(nazvy[size_t(i)].toStdString());
        EXPECT_GT(cisloPrvku(otevreno, i), 0);
        EXPECT_EQ(cisloPrvku(otevreno, i), cisloPrvku(znovu.Cisla, i));
    }
    EXPECT_EQ(znovu.CislaVlastni.Count(), 1);
    znovu.VsechnyPrvky.FreeObjectsAndClear();
}
