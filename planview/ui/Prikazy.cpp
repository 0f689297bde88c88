#include "planview/ui/Prikazy.h"

#include "project/SluzbyProjektu.h"

namespace Prikazy {
void Oznam(const QString &text) {
    if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno()) h->ZpravaVeStavu(text);
}

const tRadekPrikazu *Najdi(tKodPrikazu kod) {
    // A few hundred rows, looked up once per user command: a plain walk is enough.
    for (const auto tema : {Projektu, Zobrazeni, Tisku, Terenu, Sceny3D})
        for (const tRadekPrikazu &r : tema())
            if (r.Kod == kod) return &r;
    return nullptr;
}

bool PusobiVOkne(tKodPrikazu kod, tTypOkna typ, bool maTeren) {
    if (JeKodNovehoPrvku(kod)) return NovyPrvekVOkne(kod, typ);
    switch (kod) {
    // The display switches act on the terrain a terrain window shows or a 3D window draws.
    case pkTerenPrvkyVykresuVypnout: case pkTerenPrvkyVykresuZapnout:
    case pkTerenBodyVypnout: case pkTerenBodyZapnout:
    case pkTerenUseckyVypnout: case pkTerenUseckyZapnout:
    case pkTerenPrickyVypnout: case pkTerenPrickyZapnout:
    case pkTerenPrechodyVypnout: case pkTerenPrechodyZapnout:
    case pkTerenMrizkaVypnout: case pkTerenMrizkaZapnout:
    case pkTerenVrstevniceVypnout: case pkTerenVrstevniceZapnout:
    case pkTerenVykopyVypnout: case pkTerenVykopyZapnout:
    case pkTerenVyskaBoduVypnout: case pkTerenVyskaBoduZapnout:
    case pkTerenPoznamkaBoduVypnout: case pkTerenPoznamkaBoduZapnout:
    case pkTeren3DVypnout: case pkTeren3DZapnout:
        return maTeren;
    // The commands on the terrain model itself.
    case pkPropojitBodyTerenu:
    case pkPomocneBodyNaPlatne:
    case pkHromadnaZmenaVysky:
    case pkOtocitTeren:
    case pkPosunoutTeren:
    case pkVlastnostiTerenu:
        return typ == toTeren && maTeren;
    default:
        return true;
    }
}

std::span<const tKodPrikazu> Neaktivni() {
    // None at present: every code the actions send has its row.
    return {};
}
} // namespace Prikazy
