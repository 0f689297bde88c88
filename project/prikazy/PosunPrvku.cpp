// Moving, turning, resizing and aligning the selection by typed values. A move, turn or
// resize that also takes the underlays or the terrains along is one undo step for all of it.
#include <cmath>
#include <numbers>

#include "canvas/PlatnoDat.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "project/BlizkePrvky.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrvku.h"
#include "project/PodkladyDxf.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/RozhraniPrvku.h"
#include "project/SrafovaniVPudorysu.h"
#include "project/prikazy/PomuckyPrikazu.h"

using namespace PomuckyPrikazu;

namespace {
tPodkladyDxf *Dxf(tProjekt &p) { return dynamic_cast<tPodkladyDxf *>(p.PripojeneDXF.get()); }

// Every terrain of the project that can be changed as a whole, found anew at each use so
// that an undo never reaches a freed terrain.
void ProTereny(tProjekt &p, const std::function<void(ITerenCely &)> &f) {
    for (int i = 0; i < p.Teren.Count(); ++i)
        if (auto *t = dynamic_cast<ITerenCely *>(p.Teren.GetItem(i))) f(*t);
}

// The exact state of what a command took along besides the elements: each underlay's
// display (its offsets, divisor and turn) and each terrain's point positions. Undo and redo
// put these values back as they were written down; the inverse turn or resize would leave
// every coordinate rounded and the saved file changed after Undo.
struct tStavDalsich {
    std::vector<QByteArray> podklady;
    std::vector<std::vector<double>> tereny;
};

tStavDalsich ZapisDalsi(tProjekt &p, bool podklady, bool tereny) {
    tStavDalsich s;
    if (tPodkladyDxf *d = podklady ? Dxf(p) : nullptr)
        for (int i = 0; i < d->Count(); ++i) s.podklady.push_back(d->StavPodkladu(i));
    if (tereny) ProTereny(p, [&](ITerenCely &t) { s.tereny.push_back(t.PolohyBodu()); });
    return s;
}

void ObnovDalsi(tProjekt &p, const tStavDalsich &s) {
    if (tPodkladyDxf *d = Dxf(p))
        for (int i = 0; i < d->Count() && i < int(s.podklady.size()); ++i) d->NastavStavPodkladu(i, s.podklady[size_t(i)]);
    size_t i = 0;
    ProTereny(p, [&](ITerenCely &t) {
        if (i < s.tereny.size()) t.NastavPolohyBodu(s.tereny[i]);
        ++i;
    });
}

// Applies the change to the underlays and terrains (when any was ticked) and joins their
// states before and after it to the command's undo step, swapped back and forth.
void ZmenDalsiSUndo(tProjekt &p, bool podklady, bool tereny, const std::function<void()> &zmena) {
    if (!podklady && !tereny) return;
    tStavDalsich pred = ZapisDalsi(p, podklady, tereny);
    zmena();
    tStavDalsich po = ZapisDalsi(p, podklady, tereny);
    tProjekt *projekt = &p;
    p.UndoZaznamy.DoplnProhozeni(
        [projekt, pred = std::move(pred), po = std::move(po), vracet = true]() mutable {
            ObnovDalsi(*projekt, vracet ? pred : po);
            vracet = !vracet;
        });
}
} // namespace

void tProjekt::PosunPrvku(IFormularOkna *okno) {
    if (PrazdnyVyber(*this)) return;
    tPosunPrvkuData data;
    {
        tPresypaciHodiny hodiny;
        IDialogyProjektu *d = DialogyProjektu::Dialogy();
        if (!d || !d->PosunPrvku(this, Vyber, data)) return;
    }
    if (!std::isfinite(data.PosunX) || !std::isfinite(data.PosunY)) return;
    if (data.PosunX == 0 && data.PosunY == 0) return;
    tNakonec nakonec([okno] {
        if (okno) okno->VyvolejPrekresleni(coPozadi);
    });
    tTransakceUpravy uprava(*this, okno, &Vyber, true);
    const std::vector<tObjektHT *> v = Polozky(Vyber);
    for (tObjektHT *e : v) e->Move(e->GetX() + data.PosunX, e->GetY() + data.PosunY);
    {
        const tHromadnaUprava hromadne(VsechnyPrvky);
        for (tObjektHT *e : v) e->Changed(chPresun, 0, 0);
    }
    const double dx = data.PosunX, dy = data.PosunY;
    ZmenDalsiSUndo(*this, data.PosunoutDxf, data.PosunoutTeren, [&] {
        if (tPodkladyDxf *d = data.PosunoutDxf ? Dxf(*this) : nullptr) d->Posun(dx, dy);
        if (data.PosunoutTeren) ProTereny(*this, [&](ITerenCely &t) { t.PosunCelyTeren0(dx, dy); });
    });
    uprava.Potvrd();
}

void tProjekt::OtoceniPrvku(IFormularOkna *okno) {
    if (PrazdnyVyber(*this)) return;
    tOtoceniPrvkuData data;
    {
        tPresypaciHodiny hodiny;
        IDialogyProjektu *d = DialogyProjektu::Dialogy();
        if (!d || !d->OtoceniPrvku(this, Vyber, data)) return;
    }
    if (!std::isfinite(data.UhelStupnu) || !std::isfinite(data.StredX) || !std::isfinite(data.StredY)) return;
    // A turn by whole turns leaves everything where it is: no undo step, no rounding of every
    // coordinate through sine and cosine.
    if (std::fmod(data.UhelStupnu, 360) == 0) return;
    tNakonec nakonec([okno] {
        if (okno) okno->VyvolejPrekresleni(coPrvkyVybrane);
    });
    tTransakceUpravy uprava(*this, okno, &Vyber, true);
    const double a = data.UhelStupnu * std::numbers::pi / 180;
    const std::vector<tObjektHT *> v = Polozky(Vyber);
    for (tObjektHT *e : v)
        if (e->WhoAmI(nullptr, this) != uint16_t(kpPripojenaMapa)) e->XXRotate(data.StredX, data.StredY, a, false);
    {
        const tHromadnaUprava hromadne(VsechnyPrvky);
        for (tObjektHT *e : v) e->Changed(chRotace, 0, 0);
    }
    if (data.OtocitTeren) {
        ZmenDalsiSUndo(*this, false, true, [&] {
            ProTereny(*this, [&](ITerenCely &t) { t.OtocCelyTeren0(a, data.StredX, data.StredY); });
        });
    } else if (uprava.BezZmeny(v)) {
        // A turn about the selection's own centre leaves a single point (of a terrain, say)
        // just where it was.
        uprava.Zahod();
        return;
    }
    uprava.Potvrd();
}

void tProjekt::ZmenaVelikostiPrvku(IFormularOkna *okno) {
    if (PrazdnyVyber(*this)) return;
    tZmenaVelikostiPrvkuData data;
    {
        tPresypaciHodiny hodiny;
        IDialogyProjektu *d = DialogyProjektu::Dialogy();
        if (!d || !d->ZmenaVelikostiPrvku(this, Vyber, data)) return;
    }
    const double k = data.Koeficient;
    // A factor of zero would collapse everything and divide the underlays' divisor by zero.
    if (!std::isfinite(k) || k == 0) return;
    if (k == 1) return;
    tNakonec nakonec([okno] {
        if (okno) okno->VyvolejPrekresleni(coPrvkyVybrane);
    });
    tTransakceUpravy uprava(*this, okno, &Vyber, true);
    const std::vector<tObjektHT *> v = Polozky(Vyber);
    for (tObjektHT *e : v) e->ZmenVelikost(k, true);
    {
        const tHromadnaUprava hromadne(VsechnyPrvky);
        for (tObjektHT *e : v) e->Changed(chPresun, 0, 0);
    }
    const bool dalsi = data.ZmenaVelikostiDxf || data.ZmenaVelikostiTeren;
    if (!dalsi && uprava.BezZmeny(v)) {
        uprava.Zahod();
        return;
    }
    ZmenDalsiSUndo(*this, data.ZmenaVelikostiDxf, data.ZmenaVelikostiTeren, [&] {
        if (tPodkladyDxf *d = data.ZmenaVelikostiDxf ? Dxf(*this) : nullptr) d->ZmenVelikost(k);
        if (data.ZmenaVelikostiTeren) ProTereny(*this, [&](ITerenCely &t) { t.ZmenaVelikostiCelyTeren0(k); });
    });
    uprava.Potvrd();
}

void tProjekt::ZarovnaniPrvkuNavzajem(IFormularOkna *okno, tZpusobZarovnani aZpusobZarovnani) {
    if (!okno) return;
    if (Vyber.Count() < 2) {
        UNI::ZobrazUpozorneni(QStringLiteral("Nejsou vybrané alespoň 2 prvky."));
        return;
    }
    tPresypaciHodiny hodiny;
    tTransakceUpravy uprava(*this, okno, &Vyber, true);
    const std::vector<tObjektHT *> v = Polozky(Vyber);
    tNakonec nakonec([this, okno, &v] {
        const tHromadnaUprava hromadne(VsechnyPrvky);
        for (size_t i = 1; i < v.size(); ++i) v[i]->Changed(chPresun, 0, 0);
        okno->VyvolejPrekresleni(coPrvkyVybrane);
    });
    for (tObjektHT *e : v) e->PripravObalku();
    const tObalka &r = v.front()->Obalka;
    int posunuto = 0, nepohyblivych = 0;
    for (size_t i = 1; i < v.size(); ++i) {
        tObjektHT *e = v[i];
        const tObalka &o = e->Obalka;
        double d = 0;
        bool osaX = true;
        switch (aZpusobZarovnani) {
        case zzZarovnaniDoleva: d = o.x1 - r.x1; break;
        case zzZarovnaniDoprava: d = o.x2 - r.x2; break;
        case zzZarovnaniVodorovneNaStred: d = ((o.x1 + o.x2) - (r.x1 + r.x2)) / 2; break;
        // Plan and layout y grows upwards (north, the sheet's top): the top edge is the larger y.
        case zzZarovnaniNahoru: d = o.y2 - r.y2, osaX = false; break;
        case zzZarovnaniDolu: d = o.y1 - r.y1, osaX = false; break;
        case zzZarovnaniSvisleNaStred: d = ((o.y1 + o.y2) - (r.y1 + r.y2)) / 2, osaX = false; break;
        }
        if (std::abs(d) <= 1e-6) continue;
        const double x = e->GetX(), y = e->GetY();
        if (osaX)
            e->Move(x - d, y);
        else
            e->Move(x, y - d);
        // Terrain edges and triangles lie between their points, underlays stay where they lie.
        if (e->GetX() == x && e->GetY() == y) ++nepohyblivych;
        else ++posunuto;
    }
    // Nothing moved: no empty undo step, and the user learns why.
    if (posunuto == 0) {
        uprava.Zahod();
        if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno())
            h->ZpravaVeStavu(nepohyblivych > 0
                                 ? QStringLiteral("Vybrané prvky nelze zarovnat: hrany a trojúhelníky terénu se "
                                                  "posouvají jen se svými body, podklady zůstávají na místě.")
                                 : QStringLiteral("Vybrané prvky již jsou takto zarovnány."));
        return;
    }
    uprava.Potvrd();
}

void tProjekt::ZarovnaniPrvkuVRozvrzeni(IFormularOkna *okno, tObjektHT *Rt) {
    if (!okno || !Rt) return;
    if (PrazdnyVyber(*this)) return;
    tZarovnaniVRozvrzeniData data;
    {
        tPresypaciHodiny hodiny;
        IDialogyProjektu *d = DialogyProjektu::Dialogy();
        if (!d || !d->ZarovnaniPrvkuVRozvrzeni(this, data)) return;
    }
    auto *ramec = dynamic_cast<IRohyRozvrzeni *>(Rt);
    if (!ramec) return;
    tNakonec nakonec([okno] { okno->VyvolejPrekresleni(coPrvkyVybrane); });
    tTransakceUpravy uprava(*this, okno, &Vyber, true);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ramec->DejSouradniceRohu(x1, y1, x2, y2);
    const std::vector<tObjektHT *> v = Polozky(Vyber);
    for (tObjektHT *e : v)
        if (e->WhoAmI(nullptr, this) != uint16_t(kpPripojenaMapa))
            e->ZarovnejPrvekVRozvrzeni(data.vyb_Doleva, data.vyb_VodorovneNaStred, data.vyb_Doprava, data.vyb_Nahoru,
                                       data.vyb_SvisleNaStred, data.vyb_Dolu, data.OkrajH, data.OkrajV, x1, y1, x2, y2);
    {
        const tHromadnaUprava hromadne(VsechnyPrvky);
        for (tObjektHT *e : v) e->Changed(chPresun, 0, 0);
    }
    // Items already where the choice puts them: no empty undo step, the project stays as
    // saved, and the user learns why nothing moved.
    if (uprava.BezZmeny(v)) {
        uprava.Zahod();
        if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno())
            h->ZpravaVeStavu(QStringLiteral("Vybrané prvky již jsou takto zarovnány."));
        return;
    }
    uprava.Potvrd();
}

void tProjekt::PresunPrvekDleGps(IFormularOkna *okno) {
    if (Vyber.Count() == 0) return;
    if (Vyber.Count() >= 2) {
        UNI::ZobrazUpozorneni(QStringLiteral("Přesun pomocí GPS lze použít, jen když je vybraný právě jeden prvek."));
        return;
    }
    if (!okno) return;
    IHlavniOkno *h = SluzbyProjektu::HlavniOkno();
    double sirka = 0, delka = 0;
    if (!h || !h->DejPolohu(sirka, delka) || !std::isfinite(sirka) || !std::isfinite(delka)) return;
    const IPrevodSouradnic *prevod = SluzbyProjektu::PrevodSouradnic();
    double x = 0, y = 0;
    if (!prevod || !prevod->Wgs84NaPlan(sirka, delka, Vykres.GpsPoziceSirka, Vykres.GpsPoziceDelka, x, y)) return;
    {
        tNakonec nakonec([this, okno, h] {
            okno->VyvolejPrekresleni(coPrvkyVybrane);
            EndOp();
            h->ObnovStatus();
        });
        tTransakceUpravy uprava(*this, okno, &Vyber, true);
        Vyber.FirstItem()->Move(x, y);
        uprava.Potvrd();
    }
    if (tPlatno *k = okno->Okno().Platno) {
        if (x < k->LimX1 || x > k->LimX2 || y < k->LimY1 || y > k->LimY2) {
            k->PosunX = x;
            k->PosunY = y;
            if (okno->Okno().Info.fTypOkna == toPudorys) okno->PrepocitejPlatno(true);
        }
    }
}
