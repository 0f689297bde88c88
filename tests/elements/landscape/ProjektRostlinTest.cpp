// The plant records registered with the project, and the planted elements reading the
// project's settings, numbers and own plants.
#include <gtest/gtest.h>

#include <optional>

#include "PomocneKrajiny.h"
#include "core/Stream.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "plantdb/ZapisBajtu.h"
#include "project/Projekt.h"
#include "common/Registrovano.h"

namespace {
struct tRegistrace {
    tTvurceZaznamu stare[3];
    std::optional<tRegistrovano<tKrokRegistrace::RostlinyProjektu>> registrace;
    tRegistrace() {
        stare[0] = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::Cislovani, {});
        stare[1] = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::DrevinyMale, {});
        stare[2] = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::PrevodDrevin, {});
        registrace.emplace();
    }
    ~tRegistrace() {
        registrace.reset();
        SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::Cislovani, stare[0]);
        SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::DrevinyMale, stare[1]);
        SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::PrevodDrevin, stare[2]);
    }
};
} // namespace

TEST(ProjectPlantRecords, RegisteredRecordsStreamAndServeTheElements) {
    tProstredi prostredi;
    tRegistrace registrace;
    tProjekt projekt;
    tCislovaniRostlin *c = ZaznamyRostlinProjektu::Cislovani(&projekt);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(projekt.DejCislovani(), nullptr);
    c->NejprveViditelne = true;
    EXPECT_TRUE(projekt.DejCislovani()->NejprveViditelne());
    const QByteArray b = Zapis(*projekt.Cislovani);
    EXPECT_EQ(b, Zapis(*c));
    tDrevinyMale *male = ZaznamyRostlinProjektu::DrevinyMale(&projekt);
    ASSERT_NE(male, nullptr);
    male->PridejPolozku(ZkusebniRostliny()[3]);
    const QByteArray m = Zapis(*projekt.DrevinyMale);
    EXPECT_EQ(m.size(), 4 + 305);
    tProjekt druhy;
    Precti(*druhy.DrevinyMale, m);
    EXPECT_EQ(ZaznamyRostlinProjektu::DrevinyMale(&druhy)->Count(), 1);

    // The plant table record reads the stored records into the project's own list.
    auto tabulka = SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::PrevodDrevin, &druhy);
    const QByteArray sekce = tBajty{}.u16(903).i32(1).i32(7).i16(99).i16(9).raw(Bajty(ZkusebniRostliny()[2])).b;
    Precti(*tabulka, sekce);
    EXPECT_EQ(ZaznamyRostlinProjektu::DrevinyMale(&druhy)->Count(), 1);

    // A tree of the project draws with the project's numbering, numbers and settings.
    c->PovolitZobrazeni = true;
    c->CislovaniStavajici.fOznaceni = QStringLiteral("[*]");
    projekt.Cisla.PridejPolozku(0, 42);
    projekt.Vykres.Realna = true;
    // In the project's list the element reaches its project.
    auto *s = new tRostlina(&projekt);
    projekt.VsechnyPrvky.Add(s);
    ASSERT_EQ(s->DejProjekt(), &projekt);
    s->r.Rost = 0;
    s->r.Par = 2;
    tKontext k;
    s->Zobraz(&k.kde, 0, 0, 0);
    const auto texty = k.canvas->Druhu(QStringLiteral("Text"));
    ASSERT_EQ(texty.size(), 1u) << k.canvas->Radky().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(texty[0].Text, QStringLiteral("[42]"));
    // The project's own plant 20000 draws from its list.
    s->r.Rost = 20000;
    k.canvas->Vymaz();
    s->Zobraz(&k.kde, 0, 0, 0);
    EXPECT_FALSE(k.canvas->Druhu(QStringLiteral("Ellipse")).empty() && k.canvas->Druhu(QStringLiteral("PolyLine")).empty());
    projekt.VsechnyPrvky.Remove(s);
    delete s;
}

// The project's commands change the numbering through its settings record: the plant
// numbers' display switch must reach what the labels read, and the other settings travel
// both ways without touching the label styles.
TEST(ProjectPlantRecords, NumberingSettingsReachTheRecord) {
    tProstredi prostredi;
    tRegistrace registrace;
    tProjekt projekt;
    tCislovaniRostlin *c = ZaznamyRostlinProjektu::Cislovani(&projekt);
    ASSERT_NE(c, nullptr);
    c->CislovaniNove.fOznaceni = QStringLiteral("N*");
    EXPECT_FALSE(c->JeCislovaniAktivni());
    projekt.ZobrazeniCiselRostlinPrepni(nullptr);
    EXPECT_TRUE(c->JeCislovaniAktivni());
    EXPECT_TRUE(RostlinyVProjektu::Dej(&projekt).Cislovani->JeCislovaniAktivni());
    projekt.ZobrazeniCiselRostlinPrepni(nullptr);
    EXPECT_FALSE(c->PovolitZobrazeni);

    tNastaveniCislovani n = projekt.DejCislovani()->Nastaveni();
    EXPECT_EQ(n.CislovatOd, 1);
    n.CislovatOd = 7;
    n.VlastniCislovani = true;
    n.ZkratkyDelka1 = 4;
    n.ZkratkyNarodniNazvy = true;
    projekt.DejCislovani()->NastavNastaveni(n);
    EXPECT_EQ(c->CislovatOd, 7);
    EXPECT_TRUE(c->VlastniCislovani);
    EXPECT_EQ(c->ZkratkyDelka1, 4);
    EXPECT_TRUE(c->ZkratkyNarodniNazvy);
    EXPECT_EQ(c->CislovaniNove.fOznaceni, QStringLiteral("N*"));
    const tNastaveniCislovani zpet = projekt.DejCislovani()->Nastaveni();
    EXPECT_EQ(zpet.CislovatOd, 7);
    EXPECT_TRUE(zpet.VlastniCislovani);
    EXPECT_EQ(zpet.ZkratkyDelka1, 4);
}
