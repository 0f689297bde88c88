// Copying, cutting, pasting and duplicating elements through the element-list stream. The
// copies get fresh ids of the target list; references among the copied elements follow.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <optional>
#include <unordered_map>

#include "canvas/PlatnoDat.h"
#include "canvas/textury/TexturyDat.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/FormatySchranky.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "project/BlizkePrvky.h"
#include "project/Projekt.h"
#include "project/prikazy/SchrankaPrvku.h"

namespace {
// Frees what is left in a temporary list however the block ends.
class tDocasnySeznam : public tPrvky {
public:
    using tPrvky::tPrvky;
    ~tDocasnySeznam() override {
        try {
            FreeObjectsAndClear();
        } catch (...) {
        }
    }
};

// Gives every element of t a fresh id of the target list, in list order, and turns the
// references among them the same way, in one pass over the list.
void PrecislujDoSeznamu(tPrvky &t, tPrvky &cil) {
    const int n = t.Count();
    std::unordered_map<int32_t, int32_t> mapa;
    mapa.reserve(size_t(n));
    std::vector<int32_t> nove(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        nove[size_t(i)] = cil.DejVolneIdPrvku();
        // Two copies under one id (damaged data): references follow the first of them.
        mapa.emplace(t.GetItem(i)->IdPrvku(), nove[size_t(i)]);
    }
    for (int i = 0; i < n; ++i) {
        tObjektHT *e = t.GetItem(i);
        e->PrecislujPodleMapy(mapa);
        e->SetIdPrvku(nove[size_t(i)]);
    }
}

// Deleting the first entry of a long list shifts the rest each time; the order is kept by
// reversing once and taking from the end.
void ObratSeznam(tPrvky &t) {
    for (int i = 0, j = t.Count() - 1; i < j; ++i, --j) t.Exchange(i, j);
}

std::vector<tObjektHT *> PresunDoSeznamuRychle(tPrvky &t, tPrvky &cil) {
    ObratSeznam(t);
    std::vector<tObjektHT *> nove;
    nove.reserve(size_t(t.Count()));
    while (t.Count() > 0) {
        tObjektHT *e = t.LastItem();
        t.Delete(t.Count() - 1);
        if (cil.Add(e, true) < 0) {
            delete e;
            continue;
        }
        nove.push_back(e);
    }
    return nove;
}
} // namespace

QString SchrankaPrvku::FormatPrvku() { return QString::fromLatin1(kFormatSchrankyPrvky); }
QString SchrankaPrvku::FormatTextur() { return QString::fromLatin1(kFormatSchrankyTextury); }

// The user textures the elements show, with their pictures: each list's used entries end
// with a zero byte, the user's own list first, then the project's.
QByteArray SchrankaPrvku::TexturyPrvku(tProjekt &projekt, tPrvky &prvky) {
    tExterniTextury pouzite;
    prvky.DejExterniTextury(&pouzite);
    return Textury(projekt, pouzite);
}

QByteArray SchrankaPrvku::Textury(tProjekt &projekt, tExterniTextury &pouzite) {
    if (pouzite.Count() == 0) return {};
    TMemoryStream m;
    VlastniTextury::GlobalniDefinice().PutUsed(m, pouzite);
    if (projekt.VlastniTextury) projekt.VlastniTextury->PutUsed(m, pouzite);
    return m.Data();
}

// The clipboard's user textures are read whole before anything is pasted: damaged ones stop
// the paste, so that nothing of it is applied.
bool SchrankaPrvku::Precti(const std::function<bool()> &cteni) {
    try {
        return cteni();
    } catch (const ExAbort &) {
        throw;
    } catch (const ExHortana &e) {
        UNI::OhlasChybu(e.Zprava());
        return false;
    }
}

void SchrankaPrvku::NactiTextury(tDefiniceVlastnichTextur &cil) {
    const QMimeData *md = QGuiApplication::clipboard()->mimeData();
    const QString format = SchrankaPrvku::FormatTextur();
    if (!md || !md->hasFormat(format)) return;
    const QByteArray data = md->data(format);
    if (data.size() > SchrankaPrvku::kMaxVelikostDat)
        throw ExHortana(QStringLiteral("Textury ve schránce jsou příliš velké (%1 MB), nelze je vložit.")
                            .arg(data.size() / (1024 * 1024)));
    TMemoryStream m;
    m.WriteBuffer(data.constData(), data.size());
    m.SetPosition(0);
    try {
        while (m.Remaining() > 0) cil.GetUsed(m, &VlastniTextury::GlobalniDefinice());
    } catch (const ExAbort &) {
        throw;
    } catch (const ExHortana &) {
        cil.Clear();
        throw ExHortana(QStringLiteral("Textury ve schránce jsou poškozené, nic nebylo vloženo."));
    }
}

// Read textures that neither the user's list nor the project knows become the project's own,
// so that the pasted things show them and the project saves them.
void SchrankaPrvku::PrevezmiTextury(tProjekt &projekt, tDefiniceVlastnichTextur &prisle) {
    if (!projekt.VlastniTextury) return;
    while (prisle.Count() > 0) {
        std::unique_ptr<tDefiniceVlastniTextury> d = prisle.Vyjmi(0);
        const QByteArray uid = d->Uid();
        if (uid.isEmpty() || !d->MaObrazek() || projekt.VlastniTextury->NajdiPodleUid(uid)) continue;
        TexturyDat::Textury().PridejVlastni(std::make_unique<tTextura>(uid, d->Soubor, d->Kategorie, d->Nazev,
                                                                       d->SirkaM, d->VyskaM, &projekt));
        projekt.VlastniTextury->Pridej(std::move(d));
    }
}

bool SchrankaPrvku::NactiData(TMemoryStream &cil, int64_t maxVelikost) {
    const QMimeData *md = QGuiApplication::clipboard()->mimeData();
    if (!md || !md->hasFormat(FormatPrvku())) return false;
    const QByteArray data = md->data(FormatPrvku());
    if (data.size() > maxVelikost)
        throw ExHortana(QStringLiteral("Data ve schránce jsou příliš velká (%1 MB), prvky nelze vložit.")
                            .arg(data.size() / (1024 * 1024)));
    cil.WriteBuffer(data.constData(), data.size());
    cil.SetPosition(0);
    return true;
}

void tProjekt::CopyToClipboard() {
    // Only protected elements (terrain edges and triangles) selected: the clipboard keeps what
    // it holds rather than an empty list.
    if (!Vyber.NejakyKopirovatelny()) return;
    TMemoryStream m;
    Vyber.Put(m, false);
    const QByteArray textury = SchrankaPrvku::TexturyPrvku(*this, Vyber);
    UNI::tZapisDoSchranky schranka;
    schranka.Pridej(SchrankaPrvku::FormatPrvku(), m.Data());
    if (!textury.isEmpty()) schranka.Pridej(SchrankaPrvku::FormatTextur(), textury);
}

void tProjekt::CutToClipboard(IFormularOkna *okno) {
    if (Vyber.Count() == 0) return;
    CopyToClipboard();
    // What may not be copied never reached the clipboard: cutting it would only delete it, so
    // it stays in the plan (and selected).
    tPrvky vyjmute(this);
    for (int i = 0; i < Vyber.Count(); ++i)
        if (tObjektHT *e = Vyber.GetItem(i); e && !e->OchranaProtiKopirovani()) vyjmute.Add(e, false);
    if (vyjmute.Count() == 0) return;
    // What may not be copied stays in the list, so the step keeps only what is cut; what goes
    // along with it (a terrain point's edges and triangles) the terrain window's step keeps.
    tTransakceUpravy uprava(*this, okno, &vyjmute, false);
    Delete(okno, &vyjmute);
    uprava.Potvrd();
}

void tProjekt::PasteFromClipboard(IFormularOkna *okno) {
    if (!okno || !okno->Okno().Prvky) return;
    Deselect(okno);
    TMemoryStream m;
    tDefiniceVlastnichTextur textury;
    // The textures are read before anything is pasted and join the project only with elements
    // read whole.
    if (!SchrankaPrvku::Precti([&] {
            if (!SchrankaPrvku::NactiData(m)) return false;
            SchrankaPrvku::NactiTextury(textury);
            return true;
        }))
        return;
    VlozPrvkyZeStreamu(okno, m, &textury);
}

void tProjekt::VlozPrvkyZeStreamu(IFormularOkna *okno, TStream &data, tDefiniceVlastnichTextur *textury) {
    if (!okno || !okno->Okno().Prvky) return;
    tPrvky &l = *okno->Okno().Prvky;
    // The data come from outside: all of it is read into the temporary list before the
    // project changes, and a damaged stream leaves the project as it was.
    tDocasnySeznam t(&l);
    try {
        t.Get(data);
    } catch (const ExAbort &) {
        throw;
    } catch (const ExHortana &e) {
        UNI::OhlasChybu(e.Zprava());
        return;
    }
    const tTypOkna typ = okno->Okno().Info.fTypOkna;
    for (int i = t.Count() - 1; i >= 0; --i) {
        tObjektHT *e = t.GetItem(i);
        if (e && e->JeVlozeniPovoleno(typ) && !e->OchranaProtiKopirovani()) continue;
        t.Delete(i);
        delete e;
    }
    if (t.Count() == 0) return;
    // The user textures that came with the elements, before the elements show them.
    if (textury) SchrankaPrvku::PrevezmiTextury(*this, *textury);
    tTransakceUpravy uprava(*this, okno, nullptr, false);
    PrecislujDoSeznamu(t, l);
    const std::vector<tObjektHT *> nove = PresunDoSeznamuRychle(t, l);
    {
        // Each path end of the copies looks for its junction and paved area among the nearby
        // ones, not among all of a large plan's.
        const tHromadnaUprava hromadne(l);
        for (tObjektHT *e : nove) e->Changed(chVlozil, 0, 0);
    }
    SelectMnoho(nove, okno, true);
    {
        const tHromadnaUprava hromadne(l);
        for (tObjektHT *e : nove) e->Changed(chPresunBodu, 0, 0);
    }
    for (tObjektHT *e : nove) uprava.DoplnPrvek(e);
    uprava.Potvrd();
}

void tProjekt::Duplikovat(IFormularOkna *okno) {
    if (!okno || !okno->Okno().Prvky || Vyber.Count() == 0) return;
    tPrvky &l = *okno->Okno().Prvky;
    TMemoryStream m;
    Vyber.Put(m, false);
    m.SetPosition(0);
    tDocasnySeznam t(&l);
    t.Get(m);
    // Only protected elements were selected: they stay selected, nothing is made.
    if (t.Count() == 0) return;
    Deselect(okno);
    tTransakceUpravy uprava(*this, okno, nullptr, false);
    PrecislujDoSeznamu(t, l);
    const std::vector<tObjektHT *> nove = PresunDoSeznamuRychle(t, l);
    long double d = 1;
    if (const tPlatno *k = okno->Okno().Platno) {
        const long double s = std::min(k->LimY2 - k->LimY1, k->LimX2 - k->LimX1);
        while (d > s / 2 && d > 0.001L) d /= 10;
    }
    {
        // Each copy's Changed puts its new place into the grids before the next one asks.
        const tHromadnaUprava hromadne(l);
        for (tObjektHT *e : nove) {
            e->Move(e->GetX() + double(d), e->GetY() - double(d));
            e->Changed(chVlozil, 0, 0);
        }
    }
    SelectMnoho(nove, okno, true);
    {
        const tHromadnaUprava hromadne(l);
        for (tObjektHT *e : nove) e->Changed(chPresunBodu, 0, 0);
    }
    for (tObjektHT *e : nove) uprava.DoplnPrvek(e);
    uprava.Potvrd();
}

void tProjekt::DuplikovatPrvkyVeVrstve(IFormularOkna *okno, tPrvky *prvky, int16_t NovaVrstva,
                                       int16_t ZdrojovaVrstva) {
    if (!prvky) return;
    tPrvky vybrane(prvky);
    for (int i = 0; i < prvky->Count(); ++i)
        if (tObjektHT *e = prvky->GetItem(i); e && !e->OchranaProtiKopirovani() && e->Vrstva == ZdrojovaVrstva)
            vybrane.Add(e, false);
    if (vybrane.Count() == 0) return;
    // Undo steps belong to a window: without one the copies are made without a step.
    std::optional<tTransakceUpravy> uprava;
    if (okno) uprava.emplace(*this, okno, nullptr, false);
    TMemoryStream m;
    vybrane.Put(m, false);
    if (okno) Deselect(okno);
    m.SetPosition(0);
    tDocasnySeznam t(prvky);
    t.Get(m);
    PrecislujDoSeznamu(t, *prvky);
    for (int i = 0; i < t.Count(); ++i) t.GetItem(i)->Vrstva = NovaVrstva;
    const std::vector<tObjektHT *> nove = PresunDoSeznamuRychle(t, *prvky);
    SetZmeneno(true);
    {
        const tHromadnaUprava hromadne(*prvky);
        for (tObjektHT *e : nove) e->Changed(chVlozil, 0, 0);
    }
    // The copies belong to the new layer even where the project's list does not hold it yet.
    for (tObjektHT *e : nove) e->Vrstva = NovaVrstva;
    {
        const tHromadnaUprava hromadne(*prvky);
        for (tObjektHT *e : nove) e->Changed(chPresunBodu, 0, 0);
    }
    if (uprava) {
        for (tObjektHT *e : nove) uprava->DoplnPrvek(e);
        uprava->Potvrd();
    }
}
