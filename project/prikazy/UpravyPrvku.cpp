// The commands that change the shape or the properties of the selected elements or of the
// active vertex. Every one that changes something takes one undo step first and marks the
// project modified.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <functional>
#include <numbers>
#include <typeinfo>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "core/UNICisla.h"
#include "core/UNIZpravy.h"
#include "core/Vzorce.h"
#include "core/VzorceVyraz.h"
#include "project/BlizkePrvky.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/Projekt.h"
#include "project/SrafovaniVPudorysu.h"
#include "project/StrazPrvku.h"
#include "project/UpravyBodu.h"
#include "project/prikazy/PomuckyPrikazu.h"

using namespace PomuckyPrikazu;

namespace {
void ObnovStatus() {
    if (IHlavniOkno *h = Hlavni()) h->ObnovStatus();
}

// The repaint of the window from the part on and the status refresh, in a finally block.
tNakonec PrekresliNakonec(IFormularOkna *okno, tCastiObrazu cast = coPrvkyVybrane) {
    return tNakonec([okno, cast] {
        if (okno) okno->VyvolejPrekresleni(cast);
        ObnovStatus();
    });
}

bool Je3D(const IFormularOkna *okno) {
    const tTypOkna t = const_cast<IFormularOkna *>(okno)->Okno().Info.fTypOkna;
    return t == toAxonometrie || t == toPerspektiva;
}

bool PovolujeDruh(int32_t tCary, uint8_t druh) { return (tCary & (druh == 1 ? tcBodKrivky : tcBodObycejny)) != 0; }

// The elements as they would be saved: a command that leaves all of them so has nothing to do.
std::vector<QByteArray> Otisky(const std::vector<tObjektHT *> &v) {
    std::vector<QByteArray> r;
    r.reserve(v.size());
    for (const tObjektHT *e : v) {
        TMemoryStream m;
        e->Put(m);
        r.emplace_back(m.Memory(), int(m.Size()));
    }
    return r;
}

// A command that found nothing to change: no empty undo step is left for Ctrl+Z, and the
// note says why the drawing stayed as it was.
void NicKeZmene(tTransakceUpravy &uprava, const QString &proc) {
    uprava.Zahod();
    if (IHlavniOkno *h = Hlavni()) h->ZpravaVeStavu(proc);
}
} // namespace

namespace {
// Whether the element saves otherwise after the change, tried on a copy of it read from its
// record (every line and vertex as the element keeps them); a kind made otherwise than the
// registry makes it (a stand-in) is not tried.
bool ZmeniZaznam(tProjekt &p, const tObjektHT &e, const std::function<void(tObjektHT &)> &zmena) {
    std::unique_ptr<tObjektHT> kopie;
    try {
        kopie.reset(VytvorPrvekPodleKodu(int16_t(e.WhoAmI(nullptr, &p)), &p));
        if (!kopie) return false;
        if (const tObjektHT &k = *kopie; typeid(k) != typeid(e)) return false;
        TMemoryStream m;
        e.Put(m);
        m.SetPosition(0);
        kopie->Get(m);
    } catch (const ExHortana &) {
        return false;
    }
    const std::vector<QByteArray> pred = Otisky({kopie.get()});
    zmena(*kopie);
    return Otisky({kopie.get()}) != pred;
}

// The beep an element gives when it refuses a change is the user's answer to a command, not
// to a test of whether the command would act.
class tBezPipnuti : public tDialogy {
public:
    tBezPipnuti() : fPuvodni(Dialogy::Nastav(this)) {}
    ~tBezPipnuti() override { Dialogy::Nastav(fPuvodni); }
    tBezPipnuti(const tBezPipnuti &) = delete;
    tBezPipnuti &operator=(const tBezPipnuti &) = delete;
    void Zprava(const QString &t, const QString &text) override { Puvodni().Zprava(t, text); }
    int AnoNeStorno(const QString &text) override { return Puvodni().AnoNeStorno(text); }
    int AnoNeStornoVse(const QString &text) override { return Puvodni().AnoNeStornoVse(text); }
    int Opakovat(const QString &text) override { return Puvodni().Opakovat(text); }
    void Pipni() override {}
    void PresypaciHodiny(bool zapnout) override { Puvodni().PresypaciHodiny(zapnout); }

private:
    tDialogy &Puvodni() const { return fPuvodni ? *fPuvodni : Dialogy::Aktualni(); }
    tDialogy *fPuvodni;
};

// The active vertex of an element with lines, where it is one of its vertices.
tObjektHT *AktivniVrchol(const tProjekt &p) {
    tObjektHT *e = p.BodPrvek;
    if (!e || !(e->Param() & parMaCary)) return nullptr;
    if (p.BodCara < 0 || p.BodCara >= e->DejPocetCar() || p.BodBod < 0 || p.BodBod >= e->DejPocetBodu(p.BodCara))
        return nullptr;
    return e;
}

// Why the active vertex cannot become of the kind given; empty when it can.
QString ProcNelzeZmenitBod(tProjekt &p, uint8_t novyTyp) {
    tObjektHT *e = AktivniVrchol(p);
    if (!e) return QStringLiteral("není označen žádný vrchol.");
    if (!PovolujeDruh(e->DejTypCary(p.BodCara), novyTyp)) return QStringLiteral("čára prvku takový vrchol nepřipouští.");
    tVrchol v = e->DejBodCary(p.BodCara, p.BodBod).v;
    if (v.zp == novyTyp) return QStringLiteral("už takový je.");
    // An element that keeps its vertices' kinds to itself (a text's frame) would not change.
    v.zp = novyTyp;
    const int16_t c = p.BodCara;
    const int32_t b = p.BodBod;
    if (!ZmeniZaznam(p, *e, [&](tObjektHT &k) { k.ZmenBodCary(c, b, 0, v); }))
        return QStringLiteral("prvek tento vrchol nemění.");
    return {};
}
} // namespace

bool UpravyBodu::LzeZmenitBod(tProjekt &p, uint8_t novyTyp) { return ProcNelzeZmenitBod(p, novyTyp).isEmpty(); }

bool UpravyBodu::LzeOdstranitBod(tProjekt &p) {
    tObjektHT *e = AktivniVrchol(p);
    if (!e) return false;
    const tBezPipnuti ticho;
    bool odstranen = false;
    const int16_t c = p.BodCara;
    const int32_t b = p.BodBod;
    const bool zmeni = ZmeniZaznam(p, *e, [&](tObjektHT &k) {
        int16_t novaCara = -1;
        int32_t novyBod = -1;
        const int32_t pocet = k.DejPocetBodu(c);
        k.OdstranBod(c, b, novaCara, novyBod);
        odstranen = novaCara >= 0 || k.DejPocetBodu(c) < pocet;
    });
    return zmeni && odstranen;
}

bool UpravyBodu::LzeRozdelit(const tProjekt &p) {
    auto *e = dynamic_cast<const tLomenice *>(p.BodPrvek);
    if (!e || !(e->Param() & parMaCary) || e->DejPocetCar() != 1) return false;
    const tLomenaCara &cara = e->Cara(0);
    const int32_t k = p.BodBod, n = cara.PocetVrcholu();
    // Each part keeps one segment at least: the vertex of the split goes with neither.
    return p.BodCara == 0 && !(cara.tCary & tcUzavrena) && k >= 2 && n >= k + 3;
}

void tProjekt::ZmenBod(IFormularOkna *okno, uint8_t NovyTyp) {
    tObjektHT *e = AktivniVrchol(*this);
    if (!e) return;
    // Nothing changes in these cases, so no undo step is left behind either; the note says why.
    if (const QString proc = ProcNelzeZmenitBod(*this, NovyTyp); !proc.isEmpty()) {
        if (IHlavniOkno *h = Hlavni())
            h->ZpravaVeStavu((NovyTyp == 1 ? QStringLiteral("Vrchol nelze změnit na oblouk: ")
                                           : QStringLiteral("Vrchol nelze změnit na roh: ")) + proc);
        return;
    }
    tVrchol v = e->DejBodCary(BodCara, BodBod).v;
    tTransakceUpravy uprava(*this, okno, e);
    v.zp = NovyTyp;
    e->ZmenBodCary(BodCara, BodBod, 0, v);
    e->Changed(chZmenaBodu, 0, 0);
    uprava.Potvrd(coPrvkyVybrane);
    ObnovStatus();
}

void tProjekt::ZmenBody(IFormularOkna *okno, uint8_t NovyTyp) {
    if (Vyber.Count() == 0) return;
    auto nakonec = PrekresliNakonec(okno);
    tTransakceUpravy uprava(*this, okno, &Vyber, true);
    int zmeneno = 0;
    for (tObjektHT *e : Polozky(Vyber)) {
        if (!dynamic_cast<tPrvekPudorysu *>(e) || !(e->Param() & parMaCary)) continue;
        for (int16_t c = 0; c < e->DejPocetCar(); ++c) {
            if (!PovolujeDruh(e->DejTypCary(c), NovyTyp)) continue;
            for (int32_t b = 0; b < e->DejPocetBodu(c); ++b) {
                tVrchol v = e->DejBodCary(c, b).v;
                if (v.zp == NovyTyp) continue;
                v.zp = NovyTyp;
                e->ZmenBodCary(c, b, 0, v);
                ++zmeneno;
            }
        }
        e->Changed(chZmenaBodu, 0, 0);
    }
    // Every vertex was of that kind already (or its line takes no other): no empty undo step,
    // and the user learns why nothing changed.
    if (zmeneno == 0)
        return NicKeZmene(uprava, NovyTyp == 1
                                      ? QStringLiteral("Vybrané prvky nemají žádný vrchol, ze kterého by šel udělat oblouk.")
                                      : QStringLiteral("Vybrané prvky nemají žádný obloukový vrchol, ze kterého by šel udělat roh."));
    uprava.Potvrd();
}

void tProjekt::VYMAZBOD(IFormularOkna *okno) {
    tObjektHT *e = BodPrvek;
    if (!e || !(e->Param() & parMaCary)) return;
    tTransakceUpravy uprava(*this, okno, e);
    tOkno *w = okno ? &okno->Okno() : nullptr;
    const int16_t c = BodCara;
    const int32_t b = BodBod;
    e->AktivujBod(c, b, w, false);
    int16_t novaCara = -1;
    int32_t novyBod = -1;
    // What the line lost tells whether a vertex went, not only the vertex the element names
    // to be active next: a removal must always stay one step for Ctrl+Z.
    const int32_t pocet = e->DejPocetBodu(c);
    e->OdstranBod(c, b, novaCara, novyBod);
    if (novaCara < 0 && e->DejPocetBodu(c) >= pocet) {
        // The line is too short to lose a vertex (the element has beeped): the vertex stays
        // active and no empty step is left for Ctrl+Z.
        e->AktivujBod(c, b, w, true);
        return NicKeZmene(uprava, QStringLiteral("Tento vrchol prvku nelze odstranit."));
    }
    e->Changed(chPresunBodu, 0, 0);
    e->AktivujBod(novaCara, novyBod, w, true);
    uprava.Potvrd(coPrvkyVybrane);
    ObnovStatus();
}

void tProjekt::RozdeleniPrvku(IFormularOkna *okno) {
    // A refusal leaves everything as it was; the note says what the split needs.
    const auto nelze = [] {
        if (IHlavniOkno *h = Hlavni())
            h->ZpravaVeStavu(QStringLiteral("Prvek nelze v tomto vrcholu rozdělit: rozdělit lze otevřenou čáru "
                                            "ve vrcholu, od kterého zbude na každé straně alespoň jeden úsek."));
    };
    if (!BodPrvek || !okno || !okno->Okno().Prvky) return;
    if (!UpravyBodu::LzeRozdelit(*this)) return nelze();
    auto *e = dynamic_cast<tLomenice *>(BodPrvek);
    const tLomenaCara &cara = e->Cara(0);
    const int32_t k = BodBod, n = cara.PocetVrcholu();
    tPrvky &l = *okno->Okno().Prvky;
    const int32_t tCary = cara.tCary;
    const std::vector<tVrchol> vrcholy(cara.Vrcholy.begin(), cara.Vrcholy.end());

    tTransakceUpravy uprava(*this, okno, e);
    e->AktivujBod(0, k, &okno->Okno(), false);
    e->Changed(chZacinaMenit, 0, 0);
    TMemoryStream m;
    e->Put(m);
    m.SetPosition(0);
    std::unique_ptr<tObjektHT> kopie(VytvorPrvekPodleKodu(int16_t(e->WhoAmI(nullptr, this)), this));
    kopie->Get(m);
    kopie->SetIdPrvku(l.DejVolneIdPrvku());
    if (l.Add(kopie.get()) < 0) throw ExHortana(QStringLiteral("Prvek nelze přidat."));
    auto *druhy = dynamic_cast<tLomenice *>(kopie.release());
    uprava.DoplnPrvek(druhy);
    BodPrvek = nullptr;
    BodCara = -1;
    BodBod = -1;

    e->OdstranCary();
    e->VytvorCaru(k, vrcholy.data(), tCary);
    e->Changed(chPresunBodu, 0, 0);
    e->OptimalizujStred();

    if (druhy) {
        druhy->Changed(chVlozil, 0, 0);
        druhy->OdstranCary();
        druhy->VytvorCaru(n - k - 1, vrcholy.data() + k + 1, tCary);
        druhy->Changed(chPresunBodu, 0, 0);
        druhy->OptimalizujStred();
    }
    uprava.Potvrd(coPrvkyNevybrane);
    ObnovStatus();
}

void tProjekt::PretoceniPrvku(IFormularOkna *okno) {
    tObjektHT *bp = BodPrvek;
    const int16_t bc = BodCara;
    const int32_t bb = BodBod;
    if (Vyber.Count() == 0) return;
    tTransakceUpravy uprava(*this, okno, &Vyber, true);
    tOkno *w = okno ? &okno->Okno() : nullptr;
    int obraceno = 0;
    for (tObjektHT *p : Polozky(Vyber)) {
        auto *e = dynamic_cast<tLomenice *>(p);
        if (!e) continue;
        if (e == bp) e->AktivujBod(bc, bb, w, false);
        for (int16_t c = 0; c < e->DejPocetCar(); ++c) {
            if (!e->CaruLzeObratit(c)) continue;
            const int32_t n = e->DejPocetBodu(c);
            tVrchol *v = e->DejUkazatelNaVrcholy(c);
            if (v && n >= 2) {
                for (int32_t j = 0; j < n / 2; ++j) std::swap(v[j], v[n - 1 - j]);
                e->PoObraceniCary(c);
                ++obraceno;
            }
        }
        // The active point stays on the vertex it marked: its number is mirrored only when its
        // own line turned. A line that keeps its direction keeps the number too, even when
        // other lines of the element turned.
        if (e == bp && bc >= 0 && bc < e->DejPocetCar())
            e->AktivujBod(bc, e->CaruLzeObratit(bc) ? e->DejPocetBodu(bc) - 1 - bb : bb, w, true);
    }
    if (obraceno == 0)
        return NicKeZmene(uprava, QStringLiteral("Vybrané prvky nemají žádnou čáru, kterou by šlo obrátit."));
    uprava.Potvrd(coPrvkyVybrane);
    ObnovStatus();
}

namespace {
void Preklop(tProjekt &p, IFormularOkna *okno, bool vodorovne) {
    if (p.Vyber.Count() == 0) return;
    auto nakonec = PrekresliNakonec(okno);
    tTransakceUpravy uprava(p, okno, &p.Vyber, true);
    const std::vector<tObjektHT *> v = Polozky(p.Vyber);
    double x1 = std::numeric_limits<double>::max(), y1 = x1, x2 = -x1, y2 = -x1;
    for (tObjektHT *e : v) {
        x1 = std::min(x1, e->GetX());
        x2 = std::max(x2, e->GetX());
        y1 = std::min(y1, e->GetY());
        y2 = std::max(y2, e->GetY());
    }
    const double sx = (x1 + x2) / 2, sy = (y1 + y2) / 2;
    for (tObjektHT *e : v) e->Changed(chZacinaMenit, 0, 0);
    for (tObjektHT *e : v) {
        if (vodorovne)
            e->PreklopPrvekVodorovne(sx, sy);
        else
            e->PreklopPrvekSvisle(sx, sy);
    }
    {
        const tHromadnaUprava hromadne(p.VsechnyPrvky);
        for (tObjektHT *e : v) e->Changed(chPresunBodu, 0, 0);
    }
    // A lone element without a shape of its own (a text, a tree) mirrors onto itself.
    if (uprava.BezZmeny(v)) return NicKeZmene(uprava, QStringLiteral("Vybrané prvky se překlopením nezmění."));
    uprava.Potvrd();
}
} // namespace

void tProjekt::PreklopitVodorovne(IFormularOkna *okno) { Preklop(*this, okno, true); }
void tProjekt::PreklopitSvisle(IFormularOkna *okno) { Preklop(*this, okno, false); }

void tProjekt::VratitVychoziTvar(IFormularOkna *okno) {
    if (Vyber.Count() == 0) return;
    auto nakonec = PrekresliNakonec(okno);
    tTransakceUpravy uprava(*this, okno, &Vyber, true);
    const std::vector<tObjektHT *> v = Polozky(Vyber);
    for (tObjektHT *e : v) {
        e->Changed(chZacinaMenit, 0, 0);
        e->VratitVychoziTvar();
        e->Changed(chPresunBodu, 0, 0);
    }
    if (uprava.BezZmeny(v)) return NicKeZmene(uprava, QStringLiteral("Vybrané prvky již mají svůj výchozí tvar."));
    uprava.Potvrd();
}

bool tProjekt::LzeZmenitBody(uint8_t NovyTyp) const {
    for (int i = 0; i < Vyber.Count(); ++i) {
        const tObjektHT *e = Vyber.GetItem(i);
        if (!dynamic_cast<const tPrvekPudorysu *>(e) || !(e->Param() & parMaCary)) continue;
        for (int16_t c = 0; c < e->DejPocetCar(); ++c) {
            if (!PovolujeDruh(e->DejTypCary(c), NovyTyp)) continue;
            for (int32_t b = 0; b < e->DejPocetBodu(c); ++b)
                if (e->DejBodCary(c, b).v.zp != NovyTyp) return true;
        }
    }
    return false;
}

bool tProjekt::LzeObratitCaru() const {
    for (int i = 0; i < Vyber.Count(); ++i) {
        auto *e = dynamic_cast<tLomenice *>(Vyber.GetItem(i));
        if (!e) continue;
        for (int16_t c = 0; c < e->DejPocetCar(); ++c)
            if (e->CaruLzeObratit(c) && e->DejPocetBodu(c) >= 2) return true;
    }
    return false;
}

namespace {
// Whether the change makes the element save otherwise, tried on a copy of it.
bool ZmeniKopii(tProjekt &p, const tObjektHT &e, const std::function<void(tObjektHT &)> &zmena) {
    std::unique_ptr<tObjektHT> kopie;
    try {
        kopie.reset(VytvorPrvekPodleKodu(int16_t(e.WhoAmI(nullptr, &p)), &p));
    } catch (const ExHortana &) {
    }
    // A kind made otherwise than the registry makes it (a stand-in) is not tried.
    if (!kopie) return false;
    if (const tObjektHT &k = *kopie; typeid(k) != typeid(e)) return false;
    kopie->Assign(&e);
    const std::vector<QByteArray> pred = Otisky({kopie.get()});
    zmena(*kopie);
    return Otisky({kopie.get()}) != pred;
}
} // namespace

bool tProjekt::PreklopeniZmeni(bool vodorovne) {
    // Several elements move about their common centre.
    if (Vyber.Count() > 1) return true;
    tObjektHT *e = Vyber.Count() == 1 ? Vyber.GetItem(0) : nullptr;
    if (!e) return false;
    const double x = e->GetX(), y = e->GetY();
    return ZmeniKopii(*this, *e, [&](tObjektHT &k) {
        if (vodorovne) k.PreklopPrvekVodorovne(x, y);
        else k.PreklopPrvekSvisle(x, y);
    });
}

bool tProjekt::LzeVratitVychoziTvar() {
    for (int i = 0; i < Vyber.Count(); ++i)
        if (tObjektHT *e = Vyber.GetItem(i); e && (e->Param() & parMaCary))
            if (ZmeniKopii(*this, *e, [](tObjektHT &k) { k.VratitVychoziTvar(); })) return true;
    return false;
}

void tProjekt::MnohoUhelnik(IFormularOkna *okno) {
    if (Vyber.Count() == 0) return;
    auto nakonec = PrekresliNakonec(okno);
    tMnohoUhelnikData data;
    IDialogyProjektu *d = DialogyProjektu::Dialogy();
    if (!d || !d->MnohoUhelnik(this, data)) return;
    tTransakceUpravy uprava(*this, okno, &Vyber, true);
    for (tObjektHT *p : Polozky(Vyber)) {
        auto *e = dynamic_cast<tLomenice *>(p);
        if (!e) continue;
        e->Changed(chZacinaMenit, 0, 0);
        bool odstranena = false;
        int32_t tCary = 0;
        for (int16_t c = 0; c < e->DejPocetCar();) {
            const int32_t t = e->DejTypCary(c);
            const bool uzavrena = (t & tcUzavrena) != 0;
            const int32_t pocet = uzavrena ? data.UzavrenyPocetVrcholu() : data.OtevrenyPocetVrcholu();
            if ((t & tcObrys) && (t & tcOtacetSmer) && pocet > 0) {
                if (!odstranena) tCary = t;
                odstranena = true;
                e->OdstranCaru(c, true);
            } else {
                ++c;
            }
        }
        if (odstranena) {
            const auto &v = (tCary & tcUzavrena) ? data.UzavrenyNoveVrcholy : data.OtevrenyNoveVrcholy;
            e->VytvorCaru(int32_t(v.size()), v.data(), tCary);
        }
        if (data.Otoceni >= 0) e->SetU(data.Otoceni * std::numbers::pi / 180);
        e->Changed(chZmenaBodu, 0, 0);
    }
    uprava.Potvrd();
}

void tProjekt::ZmenVelikostPrvku(IFormularOkna *okno) {
    if (!okno || Je3D(okno) || Vyber.Count() == 0) return;
    double procent = 100;
    IDialogyProjektu *d = DialogyProjektu::Dialogy();
    if (!d || !d->ZmenaVelikostiProcent(procent)) return;
    // A factor of zero or no number would collapse the elements for good.
    if (procent == 100 || !std::isfinite(procent) || procent == 0) return;
    auto nakonec = PrekresliNakonec(okno);
    tTransakceUpravy uprava(*this, okno, &Vyber, true);
    for (tObjektHT *e : Polozky(Vyber))
        if (dynamic_cast<tPrvekPudorysu *>(e)) e->ZmenVelikost(procent / 100, false);
    uprava.Potvrd();
}

void tProjekt::PrenestZmenitPoradi(IFormularOkna *okno, int NovaPozice) {
    if (!okno || !okno->Okno().Prvky || Vyber.Count() == 0) return;
    tPrvky &l = *okno->Okno().Prvky;
    // The order is part of the drawing: the change can be undone like any other.
    tTransakceUpravy uprava(*this, okno, &Vyber, true);
    const int cil = std::clamp(NovaPozice, 0, l.Count() - 1);
    bool presunuto = false;
    for (tObjektHT *e : Polozky(Vyber)) {
        const int i = l.NajdiPoradiPrvku(e->IdPrvku());
        if (i >= 0 && i != cil) {
            l.Move(i, cil);
            presunuto = true;
        }
    }
    // Already there: no empty undo step, and the user learns why nothing changed.
    if (!presunuto) {
        uprava.Zahod();
        if (IHlavniOkno *h = Hlavni())
            h->ZpravaVeStavu(cil == 0 ? QStringLiteral("Vybrané prvky již jsou v pozadí.")
                                      : QStringLiteral("Vybrané prvky již jsou v popředí."));
        return;
    }
    uprava.Potvrd(coPrvkyNevybrane);
}

void tProjekt::PrenestDoPopredi(IFormularOkna *okno) {
    if (okno && okno->Okno().Prvky) PrenestZmenitPoradi(okno, okno->Okno().Prvky->Count() - 1);
}

void tProjekt::PrenestDoPozadi(IFormularOkna *okno) { PrenestZmenitPoradi(okno, 0); }

void tProjekt::AktualizujVsechnyPrvky(IFormularOkna *okno) {
    tPrvky *l = okno && okno->Okno().Prvky ? okno->Okno().Prvky : &VsechnyPrvky;
    // The elements work out again what they derive from the settings (plant counts, checks);
    // no point of an outline moves, so the list is not told that everything changed, which
    // would have every window's hit boxes made anew at the next click. The few kinds that
    // rebuild lines of their own when told are registered as following settings.
    for (int i = 0; i < l->Count(); ++i)
        if (tObjektHT *p = l->GetItem(i)) p->Changed(chVlastnosti, 0, 0);
}

void tProjekt::EditUhel(IFormularOkna *okno) {
    if (Vyber.Count() == 0) {
        UNI::ZobrazUpozorneni(QStringLiteral("Nejsou vybrané žádné prvky."));
        return;
    }
    const std::vector<tObjektHT *> v = Polozky(Vyber);
    QString text;
    bool stejne = true;
    for (tObjektHT *e : v)
        if (e->GetU() != v.front()->GetU()) stejne = false;
    if (stejne && !v.empty()) {
        const double stupne = std::round(v.front()->GetU() * 180 / std::numbers::pi * 1e10) / 1e10;
        text = UNI::KratkyTvarCisla(stupne);
    }
    if (!Dialogy::Aktualni().ZadejText(QStringLiteral("Úhel natočení prvků"), QStringLiteral("Zadejte úhel [°]:"), text))
        return;
    // Elements of differing angles open with an empty field: left empty, each keeps its own.
    if (text.trimmed().isEmpty()) return;
    double stupne = 0;
    try {
        stupne = Vzorce::VyhodnotVyraz(text);
    } catch (const ExHortana &) {
        UNI::ZobrazUpozorneni(UNI::TextChybneDesetinneCislo());
        return;
    }
    if (!std::isfinite(stupne)) {
        UNI::ZobrazUpozorneni(UNI::TextChybneDesetinneCislo());
        return;
    }
    const double uhel = Vzorce::NormalizujUhelRad(stupne * std::numbers::pi / 180);
    // Every element at that angle already: no undo step and no modified project.
    if (std::all_of(v.begin(), v.end(), [uhel](const tObjektHT *e) { return e->GetU() == uhel; })) return;
    auto nakonec = PrekresliNakonec(okno);
    tTransakceUpravy uprava(*this, okno, &Vyber, true);
    for (tObjektHT *e : v) {
        e->SetU(uhel);
        e->Changed(chRotace, 0, 0);
    }
    uprava.Potvrd();
}

void tProjekt::OtocSrafy(IFormularOkna *okno, double ZmenaUhluSraf) {
    if (!okno || Je3D(okno) || Vyber.Count() == 0) return;
    auto nakonec = PrekresliNakonec(okno);
    tTransakceUpravy uprava(*this, okno, &Vyber, true);
    for (tObjektHT *e : Polozky(Vyber)) {
        tSrafovaniVPudoryseObj *s = e->DejSrafovani();
        if (!s) continue;
        double u = s->UhelSrafDeg + ZmenaUhluSraf;
        u -= std::trunc(u / 360) * 360;
        if (u < 0) u += 360;
        s->UhelSrafDeg = u;
        // Elements that keep a prepared hatching learn that it turned.
        e->Changed(chVlastnosti, 0, 0);
    }
    uprava.Potvrd();
}

void tProjekt::ZmenOtoceniSraf(IFormularOkna *okno) {
    tObjektHT *e = BodPrvek ? BodPrvek : Vyber.FirstItem();
    if (!e) return;
    tSrafovaniVPudoryseObj *s = e->DejSrafovani();
    if (!s) return;
    std::vector<double> kandidati;
    const auto pridej = [&](double u) {
        for (double k : kandidati)
            if (std::abs(k - u) < 1e-9) return;
        kandidati.push_back(u);
    };
    if (BodPrvek == e && BodCara >= 0 && BodCara < e->DejPocetCar() && BodBod >= 0 &&
        BodBod < e->DejPocetBodu(BodCara)) {
        const int32_t n = e->DejPocetBodu(BodCara);
        const bool uzavrena = (e->DejTypCary(BodCara) & tcUzavrena) != 0;
        const tBod P = e->DejAbsBodCary(BodCara, BodBod);
        const auto smerK = [&](int32_t j) {
            const tBod Q = e->DejAbsBodCary(BodCara, j);
            pridej(Vzorce::UhelVektoru(Q.xx - P.xx, Q.yy - P.yy));
        };
        if (BodBod > 0)
            smerK(BodBod - 1);
        else if (uzavrena)
            smerK(n - 1);
        if (BodBod < n - 1)
            smerK(BodBod + 1);
        else if (uzavrena)
            smerK(0);
    }
    pridej(std::numbers::pi / 2);
    pridej(0);
    const double akt = s->UhelSrafDeg * std::numbers::pi / 180;
    size_t nejblizsi = 0;
    for (size_t i = 1; i < kandidati.size(); ++i)
        if (std::abs(akt - kandidati[i]) < std::abs(akt - kandidati[nejblizsi])) nejblizsi = i;
    if (std::abs(akt - kandidati[nejblizsi]) < 1e-10) nejblizsi = (nejblizsi + 1) % kandidati.size();
    tTransakceUpravy uprava(*this, okno, e);
    s->UhelSrafDeg = kandidati[nejblizsi] * 180 / std::numbers::pi;
    e->Changed(chVlastnosti, 0, 0);
    uprava.Potvrd(coPrvkyVybrane);
    ObnovStatus();
}

void tProjekt::Delete(IFormularOkna *okno, const tPrvky *v) {
    if (!v) return;
    tPrvky *l = okno && okno->Okno().Prvky ? okno->Okno().Prvky : &VsechnyPrvky;
    // Deleting one element may free others of the selection with it (a terrain point takes its
    // edges and their triangles along): those are skipped, and only what is still alive leaves
    // the lists and is freed here.
    tStrazPrvku straz(Polozky(*v));
    tStrazPrvku aktivni({BodPrvek});
    const std::vector<tObjektHT *> vsechny = straz.Zive();
    for (auto it = vsechny.rbegin(); it != vsechny.rend(); ++it) {
        tObjektHT *e = *it;
        if (!straz.Zije(e)) continue;
        if (BodPrvek == e) {
            BodPrvek = nullptr;
            BodCara = -1;
            BodBod = -1;
        }
        e->Changed(chMazani, 0, 0);
    }
    if (BodPrvek && !aktivni.Zije(BodPrvek)) {
        BodPrvek = nullptr;
        BodCara = -1;
        BodBod = -1;
    }
    const std::vector<tObjektHT *> prvky = straz.Zive();
    // One pass over each list, however many elements go.
    l->OdeberHromadne(prvky);
    Vyber.OdeberHromadne(prvky);
    for (auto it = prvky.rbegin(); it != prvky.rend(); ++it) delete *it;
    SetZmeneno(true);
    if (okno) okno->VyvolejPrekresleni(coPrvkyVybrane);
    if (IHlavniOkno *h = Hlavni()) {
        h->ObnovStatus();
        h->UpravMenu();
    }
}

void tProjekt::ZrusPrvky(IFormularOkna *okno, const tPrvky *v) {
    if (!v || v->Count() == 0) return;
    tTransakceUpravy uprava(*this, okno, v, false);
    Delete(okno, v);
    uprava.Potvrd();
}

void tProjekt::PridejPrvek(tPrvky *prvky, tObjektHT *p, bool NoveID, bool &Ok) {
    Ok = false;
    if (!prvky || !p) return;
    if (NoveID) p->SetIdPrvku(prvky->DejVolneIdPrvku());
    Ok = prvky->Add(p, true) >= 0;
    if (Ok) SetZmeneno(true);
}
