#pragma once
// What the planted elements and the utility networks need of their project: the databank and
// the project's own plant list, the numbering settings with the computed plant numbers, and
// the drawing settings that govern plants. The project registers where it keeps them; until
// it does, every project answers with the program's databank and factory settings.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class tProjekt;
class tDreviny;
class tDrevinyMale;
class tCislovaniRostlin;
class tPrvky;
class tSadHodnotyObj;

struct tRostlinyVProjektu {
    const tDreviny *Databanka = nullptr;
    const tDrevinyMale *DrevinyMale = nullptr;
    const tCislovaniRostlin *Cislovani = nullptr;
    // The computed number entry of a plant: false without one; else its number and abbreviation.
    std::function<bool(int16_t rost, int32_t &cislo, QString &zkratka)> DejCisloRostliny;
    // Drawing settings.
    bool Realna = true;
    int16_t Stari = 0;
    int16_t PomVelikost = 100;
    uint8_t Vykacene = 1;
    bool OdlisitChybne = false;
    bool NLQ_Pudorys = true;
    bool NLQ_Tahne = false;
    bool SkupinyJednoduse = false;
    // The line styles of the ornamental values; none leaves every element its own style.
    const tSadHodnotyObj *SadHodnoty = nullptr;
    std::array<int16_t, 11> StdZnacky{};  // standard user symbol of categories 1 to 10
    // Protection zones of the seven network kinds (index 1 to 7) and whether they are drawn.
    bool ZobrazitOchrannaPasma = false;
    std::array<double, 8> OchrannaPasma{1.0, 1.5, 1.5, 1.0, 1.0, 1.5, 2.5, 1.5};
    // All elements of the project, for the protection-zone checks.
    const tPrvky *VsechnyPrvky = nullptr;
};

using tDejRostlinyVProjektu = std::function<const tRostlinyVProjektu &(const tProjekt *)>;

namespace RostlinyVProjektu {
// The project layer registers its answer; an empty function restores the stand-in.
void NastavZdroj(tDejRostlinyVProjektu zdroj);
const tRostlinyVProjektu &Dej(const tProjekt *projekt);
// The stand-in's settings (the program's databank, factory numbering), for tools and tests.
tRostlinyVProjektu &Vychozi();
// The databank of the settings, or the program's one when they name none.
const tDreviny *Databanka(const tRostlinyVProjektu &r);
} // namespace RostlinyVProjektu
