#pragma once
// A utility line of the plan (water main, sewer, gas, power, telecommunication, heating,
// drainage), drawn with the symbol of its kind and an optional protection zone, and asked by
// the planted elements whether they come into that zone.
#include <vector>

#include "project/Lomenice.h"

class tPrvky;

class tIngSite : public tLomenice {
public:
    explicit tIngSite(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    // The box of all it draws (see ObalkaKresby), not only its vertices.
    void PripravObalku() override;
    // The line, its symbols beside it, and the protection zone's lines when the project shows
    // them.
    void PripravBBox2D() override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;

    static int16_t Typ2Kategorie(int typ);
    double OchrannePasmo(const tProjekt *projekt) const;
    bool PorusujeOchrannePasmo(const tProjekt *projekt, const tBod &bod) const;
    bool PorusujeOchrannePasmo(const tProjekt *projekt, const std::vector<tBod> &lomena) const;
    // The first line in plan coordinates.
    std::vector<tBod> DejBodyVPudorysu() const;

    // Checks every planted element of the list against the networks of the list: the
    // networks are gathered once, so a change of one network costs one pass over the plants.
    static void ZkontrolujRostliny(tProjekt *projekt, const tPrvky &prvky);
    // The networks of the list (in no set order). A plant checks its own zone on every move, and in
    // a plan of many plants a walk over all elements each time would cost more than the move:
    // the networks found are kept and gathered again only when the list's record of changes
    // shows that elements came in or left since (undo and redo, reading, deleting do so).
    static const std::vector<const tIngSite *> &SiteSeznamu(const tPrvky &prvky);
    // Whether a place lies in a zone of one of the networks: of the selected elements when a
    // selection is given (a network being moved or deleted), else of all networks of the list.
    static bool NejakaPorusuje(const tProjekt *projekt, const tPrvky *vybrane, const tPrvky *vsechny, const tBod &bod);
    static bool NejakaPorusuje(const tProjekt *projekt, const tPrvky *vybrane, const tPrvky *vsechny, const std::vector<tBod> &cara);
    // The boxes of the project's networks hold their protection zones as the project shows
    // them: a change of the zones' settings drops them.
    static void ZrusBoxy(tProjekt &projekt);

    bool ProbihaSmazani = false;
    uint8_t Typ = 1;
    bool Nadzemni = false;
    bool StdOchrPasmo = true;
    double OchrPasmo = 1.0;
    double MeritkoCar = 1.0;
};
