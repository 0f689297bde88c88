#include "terrain3d/RegistraceTerenu.h"

#include "canvas/gl/D3.h"
#include "project/KresleniTerenuVOblasti.h"
#include "project/RegistraceDoProjektu.h"
#include "project/Scena3D.h"
#include "terrain3d/Obloha.h"
#include "terrain3d/PrurezTerenem.h"
#include "project/CastiObrazu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TerenKresleni.h"
#include "terrain3d/TerenKresleniGL.h"
#include "terrain3d/TerenVOblasti.h"

void RegistrujTeren() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujTeren>().Zacni());
    // The drawing context holds its terrain as the plan object it is.
    std::function<const tTerenD3 *(const void *)> teren = [](const void *akt) -> const tTerenD3 * {
        auto *t = const_cast<tTeren *>(dynamic_cast<const tTeren *>(static_cast<const tObjektHT *>(akt)));
        if (!t) return nullptr;
        // The heights are read from a copy of the sorted triangles, which only the 3D drawing
        // and the terrain's own operations prepared: a plan drawn before any 3D view would
        // have met an empty terrain. Made again only when the triangles changed since.
        t->SeradTrojuhelnikyPriZmene();
        return t->ProD3();
    };
    r.Jine(&D3::VymenZdrojTerenu, std::move(teren));
    // The 3D scene's sky dome and its pictures.
    r.Jine(&Scena3D::NastavOblohu, Scena3D::tOblohaSceny(&Obloha3D::KresliOblohu));
    // The terrain's own pass of the 3D scene.
    r.Jine(&Scena3D::NastavKresleniTerenu, Scena3D::tKresleniTerenu(&TerenKresleniGL::KresliVeScene));
    r.Jine(&CastiObrazu::RegistrujKresleniTerenu, tKresleniCasti(&TerenKresleni::KresliCastTerenu));
    r.Jine(&KresleniTerenuVOblasti::Registruj, tKresleniTerenuVOblasti(&TerenVOblasti::Kresli));
    r.Konstruktor(kpTeren, [](tProjekt *p) { return new tTeren(p); });
    r.Konstruktor(kpBodTerenu, [](tProjekt *p) { return new tBodTerenu(p); });
    r.Konstruktor(kpUseckaTerenu, [](tProjekt *p) { return new tUseckaTerenu(p); });
    r.Konstruktor(kpTrojuhelnikTerenu, [](tProjekt *p) { return new tTrojuhelnikTerenu(p); });
    r.Konstruktor(kpPrurezTerenem, [](tProjekt *p) { return new tPrurezTerenem(p); });
    r.Konstruktor(kpPrurezTerenemVTisku, [](tProjekt *p) { return new tPrurezTerenemVTisku(p); });
}

void OdregistrujTeren() { VraceniRegistraci<&RegistrujTeren>().VratPosledni(); }
