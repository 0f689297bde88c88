/*
 * Copies, names and compares the records of what project windows show, and passes repaint and
 * command requests on to a window's form. The kind in fTypOkna steers this: it selects the fields
 * Assign copies, the word that describes the window and the number that tells two windows apart.
 * Terrain and layout pointers are borrowed, while the 3D parameters are owned and copied in depth.
 * Without a form a request does nothing.
 */
#include "project/Okna.h"

#include "project/ObjektHT.h"
#include "project/Par3D.h"

namespace {
// The cast goes sideways from the element to the name interface, so an element that does not
// implement it, or a null one, yields the bare word.
QString SNazvem(const QString &slovo, const tObjektHT *prvek) {
    if (const auto *n = dynamic_cast<const INazevPrvku *>(prvek)) return slovo + QLatin1Char(' ') + n->DejNazev();
    return slovo;
}
} // namespace

tInfoOknaObj::tInfoOknaObj() { fZobrazitCasti.NastavProPudorys(); }

// Defined here, where Par3D.h is included, because the unique_ptr members need the complete 3D
// parameter types to delete them.
tInfoOknaObj::~tInfoOknaObj() = default;

void tInfoOknaObj::Assign(const tInfoOknaObj *zdroj) {
    // Self-assignment has to leave before the reset below, which would wipe the source.
    if (zdroj == this) return;
    fTypOkna = toPudorys;
    fTer = nullptr;
    fTerId = 0;
    fRozvrzeniTisku_RT = nullptr;
    fRozvrzeniTiskuId = 0;
    fAxonometrie_ParAxonObj.reset();
    fPerspektiva_ParPerspObj.reset();
    fZobrazitCasti.NastavProPudorys();
    if (!zdroj) return;
    fTypOkna = zdroj->fTypOkna;
    fZobrazitCasti = zdroj->fZobrazitCasti;
    switch (fTypOkna) {
    case toRozvrzeniTisku:
        fRozvrzeniTisku_RT = zdroj->fRozvrzeniTisku_RT;
        fRozvrzeniTiskuId = zdroj->fRozvrzeniTiskuId;
        break;
    case toTeren:
        fTer = zdroj->fTer;
        fTerId = zdroj->fTerId;
        break;
    case toAxonometrie:
        fTer = zdroj->fTer;
        fTerId = zdroj->fTerId;
        // A new object is made so that two records never share parameters; a source without them
        // leaves the pointer null from the reset.
        if (zdroj->fAxonometrie_ParAxonObj) {
            fAxonometrie_ParAxonObj = std::make_unique<tParAxonometrieObj>();
            fAxonometrie_ParAxonObj->Assign(zdroj->fAxonometrie_ParAxonObj.get());
        }
        break;
    case toPerspektiva:
        fTer = zdroj->fTer;
        fTerId = zdroj->fTerId;
        if (zdroj->fPerspektiva_ParPerspObj) {
            fPerspektiva_ParPerspObj = std::make_unique<tParPerspektivaObj>();
            fPerspektiva_ParPerspObj->Assign(zdroj->fPerspektiva_ParPerspObj.get());
        }
        break;
    default: break;
    }
}

QString tInfoOknaObj::DejTypOknaSlovne() const {
    switch (fTypOkna) {
    case toPudorys: return QStringLiteral("půdorys");
    case toRozvrzeniTisku: return SNazvem(QStringLiteral("rozvržení"), fRozvrzeniTisku_RT);
    case toTeren: return SNazvem(QStringLiteral("terén"), fTer);
    case toAxonometrie: return QStringLiteral("axonometrie");
    case toPerspektiva: return QStringLiteral("perspektiva");
    }
    return {};
}

tOkno::tOkno() = default;
tOkno::~tOkno() = default;

bool tOkno::JeDruheOknoStejne(const tInfoOknaObj *jine) const {
    if (!jine) return false;
    // The plan and the 3D windows show one list, the plan's elements: a step taken in a 3D
    // window (its views dialog stores and deletes views) is the plan's to undo, since undo is
    // at hand in the plan, not in the 3D windows, which may be closed by then.
    const auto seznamPudorysu = [](tTypOkna t) { return t == toPudorys || t == toAxonometrie || t == toPerspektiva; };
    // A plan matches a perspective here, before the kinds are compared; a terrain window matches
    // neither.
    if (seznamPudorysu(jine->fTypOkna) && seznamPudorysu(Info.fTypOkna)) return true;
    if (jine->fTypOkna != Info.fTypOkna) return false;
    // The element number decides, not the pointer: layouts 7 and 7 match, 7 and 8 do not.
    if (Info.fTypOkna == toRozvrzeniTisku) return jine->fRozvrzeniTiskuId == Info.fRozvrzeniTiskuId;
    if (Info.fTypOkna == toTeren) return jine->fTerId == Info.fTerId;
    return true;
}

void tOkno::VyvolejPrekresleni(tCastiObrazu cast) {
    if (Okno) Okno->VyvolejPrekresleni(cast);
}

void PosliPrikaz(IFormularOkna *okno, tKodPrikazu kod, intptr_t lParam) {
    if (okno)
        okno->ProvedPrikaz(kod, lParam);
}
