/*
 * Thin entry points that hand the textures folder to three shared stores of plant drawings and
 * empty them again at the end.
 */
#include "plantdb/KresbyRostlin.h"

#include "plantdb/NoveKresby.h"
#include "plantdb/Vdf2.h"
#include "plantdb/VdfTvary.h"

namespace KresbyRostlin {

void NactiTvaryKorun(const QString &slozkaTextur) { VdfTvary().Nacti(slozkaTextur); }

void NastavSlozkuVd2(const QString &slozkaTextur) { Vdf2Cache().NastavSlozku(slozkaTextur); }

void DefinujNoveKresby(const QString &slozkaTextur, int velikostPx) {
    tNoveKresbyCache &c = NoveKresbyCache();
    // Emptied before the folder and size change; the numbers are defined after both.
    c.Clear();
    c.NastavZakladniSlozku(slozkaTextur);
    c.SetNacitatVelikost(velikostPx);
    for (int32_t id : tNoveKresbyCache::DefinovanaCisla()) c.DefinujKresbu(id);
}

void Uvolni() {
    VdfTvary().Clear();
    Vdf2Cache().Clear();
    NoveKresbyCache().Clear();
}

} // namespace KresbyRostlin
