#pragma once
// The terrain section line of the plan (a polyline with a label such as A, marked ends and
// arrows for the direction of view) and the section placed in a print layout, which finds its
// line by element id and draws the profile along it as a chart into a rectangle.
#include <QString>
#include <memory>
#include <vector>

#include "project/Lomenice.h"
#include "terrain3d/TerenPrurez.h"

class tTeren;

class tPrurezTerenem : public tLomenice {
public:
    explicit tPrurezTerenem(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void PripravBBox2D() override;

    // The title with every "*" replaced by "A-A'" (label A); without a label the stars go.
    QString DejCeleOznaceni(const QString &nadpis) const;
    // What tells the line from the others in a list: its label, or, for a line without one,
    // where it runs in the plan.
    QString DejNazevVSeznamu() const;
    // The whole section of the terrain along the first line, sorted and with equal slopes
    // joined; the caller owns it.
    std::unique_ptr<tTerenPrurezCely> PripravCelyPrurez(tTeren *teren) const;
    // The vertices of the first line in plan coordinates, drawn at (ax, ay) turned by uhel.
    std::vector<tBod> BodyCary(double ax, double ay, double uhel) const;

    QString Oznaceni;
    double VelikostPisma = 1.2;
    QString Pismo;
    int32_t LastTroj = 0;  // where the terrain search last found a point
};

class tPrurezTerenemVTisku : public tLomenice {
public:
    explicit tPrurezTerenemVTisku(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    bool JeVlozeniPovoleno(tTypOkna okno) const override { return okno == toRozvrzeniTisku; }
    int32_t Param() const override { return 20; }
    int16_t DejPocetCar() const override { return 0; }
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    double HowFar(double ax, double ay) override;
    void PripravObalku() override;

    // The section line of the project whose id is CisloPrurezuTerenem, or none.
    tPrurezTerenem *DohledejPrurezTerenem();
    // The size the chart took at its last drawing when it has one, else the offered one.
    void DejVelikost(double &sirka, double &vyska) const;

    int32_t CisloPrurezuTerenem = -1;
    tPrurezTerenem *PrurezTerenem = nullptr;  // not owned
    double Sirka = 150, Vyska = 80;
    double SpocitanaSirka = 0, SpocitanaVyska = 0;
    uint32_t PozadiBarvaBgra = 0;
    uint32_t VnejsiOkrajBarvaBgra = 0;
    double VnejsiOkrajSirka = 5;
    bool Ramecek = true;
    tTerenPrurezParametryZobrazeni Parametry;
};

namespace PrurezTerenem {
// The terrain the project shows now (the drawing's index when it is valid), or none.
tTeren *AktivniTeren(tProjekt *projekt);
} // namespace PrurezTerenem
