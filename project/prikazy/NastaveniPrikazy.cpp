// The property dialog of the selection, its line style and layer, and the launchers of the
// project's settings dialogs.
#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "canvas/textury/Material.h"
#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrvku.h"
#include "project/KrokNastaveni.h"
#include "project/Projekt.h"
#include "project/PrvekPudorysu.h"
#include "project/RozhraniPrvku.h"
#include "project/SouborProjektu.h"
#include "project/SrafovaniVPudorysu.h"
#include "project/Undo.h"
#include "project/prikazy/PomuckyPrikazu.h"

using namespace PomuckyPrikazu;

namespace {
bool OtevriNastaveni(tProjekt *p, tDialogNastaveni druh, tNastaveniDialogu &data) {
    IDialogyProjektu *d = DialogyProjektu::Dialogy();
    return d && d->Nastaveni(druh, p, data);
}

void PrekreslitVse(tProjekt &p) { p.PrekresliVsechny(true); }

QByteArray OtiskVykresu(tProjekt &p) {
    TMemoryStream m;
    p.Vykres.Put(m);
    return m.Data();
}
} // namespace

tKrokNastaveni KrokVrstev(tProjekt &p, IFormularOkna *okno) {
    return tKrokNastaveni(
        p, okno,
        [](tProjekt &q, TStream &s) {
            q.Vrstvy.Put(s);
            WriteValue<int16_t>(s, q.PracovniVrstva);
        },
        [](tProjekt &q, TStream &s) {
            q.Vrstvy.Get(s);
            q.PracovniVrstva = ReadValueStrict<int16_t>(s);
        },
        [](tProjekt &q) { q.PrekresliVsechny(false); });
}

tKrokNastaveni KrokDialoguPrvku(tProjekt &p, IFormularOkna *okno) {
    return tKrokNastaveni(
        p, okno,
        [](tProjekt &q, TStream &s) {
            q.Vykres.Put(s);
            UNI::ZapisString(s, q.MinulyMulcovaciMaterial);
            // A plant's dialog stores what its flower-colour hatching picker was answered with.
            WriteValues(s, q.MinuleSrafovaniPodleBarvyKvetuKryti, q.MinuleSrafovaniPodleBarvyKvetuPomerBile);
            for (tMaterial *m : SouborProjektu::VychoziMaterialy(q))
                if (m) m->Put(s);
            // What each terrain keeps for its next point (a point's dialog sets the last height).
            WriteValue<int32_t>(s, q.Teren.Count());
            for (int i = 0; i < q.Teren.Count(); ++i) {
                tObjektHT *t = q.Teren.GetItem(i);
                auto *cely = dynamic_cast<ITerenCely *>(t);
                const QByteArray pamet = cely ? cely->PametProNoveBody() : QByteArray();
                WriteValues(s, t ? t->IdPrvku() : int32_t(0), int32_t(pamet.size()));
                s.WriteBuffer(pamet.constData(), pamet.size());
            }
        },
        [](tProjekt &q, TStream &s) {
            q.Vykres.Get(s);
            q.MinulyMulcovaciMaterial = UNI::NactiString(s, false);
            ReadValuesStrict(s, q.MinuleSrafovaniPodleBarvyKvetuKryti, q.MinuleSrafovaniPodleBarvyKvetuPomerBile);
            for (tMaterial *m : SouborProjektu::VychoziMaterialy(q))
                if (m) m->Get(s);
            const int32_t tereny = ReadValueStrict<int32_t>(s);
            for (int32_t i = 0; i < tereny; ++i) {
                const int32_t id = ReadValueStrict<int32_t>(s);
                const int32_t delka = ReadValueStrict<int32_t>(s);
                if (delka < 0 || delka > s.Remaining()) throw ExStream(QStringLiteral("Čtení za koncem proudu dat."));
                QByteArray pamet(delka, Qt::Uninitialized);
                s.ReadBuffer(pamet.data(), delka);
                // The terrain by its id: the step may be taken back over another object.
                for (int j = 0; j < q.Teren.Count(); ++j)
                    if (tObjektHT *t = q.Teren.GetItem(j); t && t->IdPrvku() == id)
                        if (auto *cely = dynamic_cast<ITerenCely *>(t)) cely->NastavPametProNoveBody(pamet);
            }
        },
        PrekreslitVse);
}

tKrokNastaveni KrokCislovani(tProjekt &p, IFormularOkna *okno) {
    tKrokNastaveni krok(
        p, okno,
        [](tProjekt &q, TStream &s) {
            q.CislaVlastni.Put(s);
            q.Cisla.Put(s);
            q.Cislovani->Put(s);
        },
        [](tProjekt &q, TStream &s) {
            q.CislaVlastni.Get(s);
            q.Cisla.Get(s);
            q.Cislovani->Get(s);
        },
        PrekreslitVse);
    krok.NeseCislaRostlin();
    return krok;
}

tKrokNastaveni::tKrokNastaveni(tProjekt &p, IFormularOkna *okno, tZapis zapis, tCteni cteni,
                               std::function<void(tProjekt &)> poVymene)
    : fP(p), fOkno(okno), fZapis(std::move(zapis)), fCteni(std::move(cteni)), fPoVymene(std::move(poVymene)) {
    // A record this build of the program cannot write (a stand-in) gets no step.
    if (fOkno) fMaPred = Zapis(fPred);
}

bool tKrokNastaveni::Zapis(QByteArray &data) const {
    try {
        TMemoryStream s;
        fZapis(fP, s);
        data = s.Data();
        return true;
    } catch (const ExHortana &) {
        return false;
    }
}

bool tKrokNastaveni::Zmeneno() const {
    QByteArray po;
    return fMaPred && Zapis(po) && po != fPred;
}

void tKrokNastaveni::ZapisZnovu() {
    if (fOkno) fMaPred = Zapis(fPred);
}

void tKrokNastaveni::PridejK(tTransakceUpravy &uprava) {
    if (uprava.Otevrena()) PridejKNejnovejsimu();
}

std::function<void()> tKrokNastaveni::Prohozeni() const {
    return [p = &fP, zapis = fZapis, cteni = fCteni, po = fPoVymene, jine = fPred]() mutable {
        TMemoryStream ted;
        zapis(*p, ted);
        TMemoryStream s(jine);
        cteni(*p, s);
        jine = ted.Data();
        p->ZmenilaSeNastaveni();
        if (po) po(*p);
    };
}

void tKrokNastaveni::PridejKNejnovejsimu() {
    if (!Zmeneno() || fP.UndoZaznamy.Count() == 0) return;
    fP.UndoZaznamy.DoplnProhozeni(Prohozeni());
    if (fNeseCisla) fP.UndoZaznamy.NeprohazovatCisla();
    ZapisZnovu();
}

bool tKrokNastaveni::BezeZmeny() const {
    QByteArray po;
    return fMaPred && Zapis(po) && po == fPred;
}

void tKrokNastaveni::Potvrd() {
    // OK on a dialog left alone: nothing to save, nothing to undo. Records that could not be
    // written down (no window, a stand-in) are taken as changed.
    // The records are written once here: a large numbering is not serialised again and again.
    QByteArray po;
    const bool zapsano = fMaPred && Zapis(po);
    if (zapsano && po == fPred) {
        fP.ZmenilaSeNastaveni();
        return;
    }
    if (!zapsano) {
        fP.SetZmenenoNastaveni();
        return;
    }
    tTransakceUpravy uprava(fP, fOkno, nullptr, false);
    PridejK(uprava);
    uprava.Potvrd();
}

namespace {
QString BezVlastnosti(uint16_t kod) {
    return QStringLiteral("%1 nemá žádné vlastnosti, které by bylo možné upravit.").arg(ElementTypeName(int16_t(kod)));
}
} // namespace

void tProjekt::EDIT(IFormularOkna *okno) {
    if (PrazdnyVyber(*this)) return;
    // Kinds without a property dialog (a cadastral parcel) are not offered: choosing one would
    // open nothing.
    tSeznamKategoriiPrvku pocty;
    uint16_t bezFormulare = 0;
    for (tObjektHT *e : Polozky(Vyber)) {
        const uint16_t k = e->WhoAmI(nullptr, this);
        const tDruhPrvku *druh = KodyPrvku::NajdiDruh(int16_t(k));
        if (druh && !druh->Formular) bezFormulare = k;
        else ++pocty[k];
    }
    if (pocty.empty()) {
        UNI::ZobrazUpozorneni(BezVlastnosti(bezFormulare));
        return;
    }
    IDialogyProjektu *d = DialogyProjektu::Dialogy();
    if (!d) return;
    uint16_t kod = pocty.PrvniKategorie();
    if (pocty.size() > 1) {
        std::vector<tRadekDruhu> radky;
        for (const auto &[k, n] : pocty) radky.push_back({QStringLiteral("%1 (%2)").arg(ElementTypeName(int16_t(k))).arg(n), k});
        if (!d->VyberEditovaneho(okno, radky, kod)) return;
    }
    tPrvky pracovni(this);
    for (tObjektHT *e : Polozky(Vyber))
        if (e->WhoAmI(nullptr, this) == kod) pracovni.Add(e, false);
    tTransakceUpravy uprava(*this, okno, &pracovni, false);
    // Some dialogs set a value of the whole drawing too (a north arrow's dialog turns the
    // project's north): it belongs to the same step as the elements, so that one Ctrl+Z takes
    // both back and the project is marked changed even when no element changed.
    tKrokNastaveni vykres = KrokDialoguPrvku(*this, okno);
    const QByteArray vykresPred = OtiskVykresu(*this);
    const int zmenenoPred = fZmenenoVOperaci;
    const int vysledek = d->VlastnostiPrvku(kod, pracovni, okno);
    if (vysledek != 1) {
        uprava.Zahod();
        if (vysledek < 0) UNI::ZobrazUpozorneni(BezVlastnosti(kod));
        return;
    }
    // OK on values left as they were: no empty step for Ctrl+Z and nothing to save. What the
    // dialog remembers for the next element is its OK's own doing, also on elements left as
    // they were (a plant's mulch material becomes the last used one, a terrain point's height
    // the height of the points to come): it stays, as a step of its own that Ctrl+Z takes back.
    const bool vykresZmenen = OtiskVykresu(*this) != vykresPred;
    if (zmenenoPred == fZmenenoVOperaci && uprava.BezZmeny(Polozky(pracovni)) && !vykres.Zmeneno()) {
        uprava.Zahod();
        return;
    }
    uprava.DoplnZKopii();
    vykres.PridejK(uprava);
    uprava.Potvrd(coPrvkyVybrane);
    // Extents that follow the drawing's settings are stale after such a change.
    if (vykresZmenen) ZmenilaSeNastaveni();
    if (IHlavniOkno *h = Hlavni()) h->ObnovStatus();
}

void tProjekt::EditBarvaCara(IFormularOkna *okno) {
    if (PrazdnyVyber(*this)) return;
    std::vector<tPrvekPudorysu *> prvky;
    for (tObjektHT *e : Polozky(Vyber))
        if (auto *p = dynamic_cast<tPrvekPudorysu *>(e)) prvky.push_back(p);
    if (!dynamic_cast<tPrvekPudorysu *>(Vyber.FirstItem())) return;
    tCaraBgra cara = prvky.front()->CaraBgra;
    for (size_t i = 1; i < prvky.size(); ++i) cara.Kombinuj(prvky[i]->CaraBgra);
    tTransakceUpravy uprava(*this, okno, &Vyber, false);
    IDialogyProjektu *d = DialogyProjektu::Dialogy();
    if (!d || !d->NastaveniCary(cara)) {
        uprava.Zahod();
        return;
    }
    tPresypaciHodiny hodiny;
    uprava.DoplnZKopii();
    for (tPrvekPudorysu *p : prvky) p->CaraBgra.NastavPodleVzoru(cara);
    // A style left as each element had it: no empty step for Ctrl+Z and nothing to save.
    if (uprava.BezZmeny(Polozky(Vyber))) {
        uprava.Zahod();
        return;
    }
    // The new style is seen at once.
    uprava.Potvrd(coPrvkyNevybrane);
}

void tProjekt::PresunVybraneDoVrstvy(IFormularOkna *okno, int16_t vrstva, bool vynutitPrekresleni) {
    if (vrstva >= Vrstvy.Count()) return;
    tTransakceUpravy uprava(*this, okno, &Vyber, true);
    const std::vector<tObjektHT *> v = Polozky(Vyber);
    std::set<const tObjektHT *> zVrstvy; // those that leave another layer
    if (vrstva >= 0)
        for (tObjektHT *e : v)
            if (dynamic_cast<tPrvekPudorysu *>(e) && e->Vrstva != vrstva) {
                zVrstvy.insert(e);
                e->Vrstva = vrstva;
            }
    // Every element in that layer already (or no layer chosen for a mixed selection): the
    // selection stays, and no empty step is left for Ctrl+Z.
    if (zVrstvy.empty()) {
        uprava.Zahod();
        if (vynutitPrekresleni) PrekresliVsechny(false);
        return;
    }
    // Hidden where the user looks: a layout with layers of its own hides what its set leaves
    // out, whatever the project's layers show.
    const tViditelnostVrstev *vid = okno ? okno->ViditelnostVrstev() : nullptr;
    if (vrstva >= 0 && (vid ? !vid->JeViditelna(vrstva) : !Vrstvy[vrstva]->Vis)) {
        for (tObjektHT *e : v)
            if (dynamic_cast<tPrvekPudorysu *>(e)) e->Sel = 0;
        Vyber.Clear();
        vynutitPrekresleni = true;
    }
    if (vynutitPrekresleni) PrekresliVsechny(false);
    if (IHlavniOkno *h = Hlavni()) h->ObnovStatus();
    uprava.Potvrd();
}

void tProjekt::EditVrstva(IFormularOkna *okno) {
    if (PrazdnyVyber(*this)) return;
    int16_t vrstva = -2;
    for (tObjektHT *e : Polozky(Vyber)) {
        if (!dynamic_cast<tPrvekPudorysu *>(e)) continue;
        vrstva = vrstva == -2 ? e->Vrstva : (vrstva == e->Vrstva ? vrstva : int16_t(-1));
    }
    if (vrstva == -2) return;
    IDialogyProjektu *d = DialogyProjektu::Dialogy();
    if (!d || !d->VyberVrstvy(this, vrstva, okno)) return;
    PresunVybraneDoVrstvy(okno, vrstva, true);
}

void tProjekt::VrstvaVybrana(IFormularOkna *okno, int16_t vrstva) {
    if (Vyber.Count() == 0) {
        // The working layer is saved with the project: picking it is an undo step, as it is
        // in the layers dialog.
        if (vrstva < 0 || vrstva == PracovniVrstva) return;
        tKrokNastaveni krok = KrokVrstev(*this, okno);
        PracovniVrstva = vrstva;
        PrekresliVsechny(false);
        krok.Potvrd();
    } else if (vrstva >= 0) {
        PresunVybraneDoVrstvy(okno, vrstva, false);
    }
}

void tProjekt::ZmenVrstvy(IFormularOkna *okno) {
    tNastaveniDialogu data;
    data.Okno = okno;
    // The dialog makes its undo steps itself, one for each change the user makes in it.
    if (!OtevriNastaveni(this, tDialogNastaveni::Vrstvy, data)) return;
    PrekresliVsechny(false);
    SetZmenenoNastaveni();
}

void tProjekt::ZmenBarvyCary(IFormularOkna *okno) {
    tNastaveniDialogu data;
    tKrokNastaveni krok(*this, okno, [](tProjekt &p, TStream &s) { p.CaryObj.Put(s); },
                        [](tProjekt &p, TStream &s) { p.CaryObj.Get(s); }, PrekreslitVse);
    tWhoAmi kdo;
    // The dialog lists the line-style categories: the element's own (a path's 18), not its
    // group in the lists (a path's 3).
    data.Predvolba = Vyber.LastItem() ? (Vyber.LastItem()->WhoAmI(&kdo, this), kdo.KKat) : 0;
    if (!OtevriNastaveni(this, tDialogNastaveni::Kategorie, data)) return;
    PrekresliVsechny(false);
    krok.Potvrd();
}

void tProjekt::ZmenSadHodnoty(IFormularOkna *okno) {
    tNastaveniDialogu data;
    if (tObjektHT *e = Vyber.LastItem()) {
        const uint16_t kod = e->WhoAmI(nullptr, this);
        tWhoAmi kdo;
        e->WhoAmI(&kdo, this);
        if (kod == kpRostlina || kod == kpSkupina || kod == kpRadovaVysadba) data.Predvolba = kdo.SadHodn;
    }
    tKrokNastaveni krok(*this, okno, [](tProjekt &p, TStream &s) { p.SadHodnotyObj.Put(s); },
                        [](tProjekt &p, TStream &s) { p.SadHodnotyObj.Get(s); }, PrekreslitVse);
    if (!OtevriNastaveni(this, tDialogNastaveni::SadHodnoty, data)) return;
    PrekresliVsechny(false);
    krok.Potvrd();
}

void tProjekt::ZmenOchrannaPasma(IFormularOkna *okno) {
    tNastaveniDialogu data;
    tKrokNastaveni krok(*this, okno, [](tProjekt &p, TStream &s) { p.Vykres.Put(s); },
                        [](tProjekt &p, TStream &s) { p.Vykres.Get(s); }, PrekreslitVse);
    if (!OtevriNastaveni(this, tDialogNastaveni::OchrannaPasma, data)) return;
    // The hourglass for the redrawing only: while the dialog waits for the user it is no work.
    tPresypaciHodiny hodiny;
    PrekresliVsechny(false);
    // Wider or narrower zones take in other plants: their marks change in the widths' step.
    if (Vykres.OdlisitChybne)
        ZkontrolujVsechnyPrvkyKrokem(okno, &krok);
    else
        krok.Potvrd();
}

void tProjekt::ZmenRastr(IFormularOkna *okno) {
    tNastaveniDialogu data;
    tKrokNastaveni krok(*this, okno, [](tProjekt &p, TStream &s) { p.Rastr.Put(s); },
                        [](tProjekt &p, TStream &s) { p.Rastr.Get(s); },
                        [](tProjekt &p) { p.VyvolejPrekresleniVsech(coRastrPodPrvky); });
    if (!OtevriNastaveni(this, tDialogNastaveni::Rastr, data)) return;
    VyvolejPrekresleniVsech(coRastrPodPrvky);
    krok.Potvrd();
}

void tProjekt::NastavCislovani(IFormularOkna *okno) {
    tNastaveniDialogu data;
    tKrokNastaveni krok = KrokCislovani(*this, okno);
    if (!OtevriNastaveni(this, tDialogNastaveni::Cislovani, data)) return;
    // The hourglass for the redrawing only: while the dialog waits for the user it is no work.
    tPresypaciHodiny hodiny;
    PrekresliVsechny(true);
    krok.Potvrd();
}

void tProjekt::NastavOznaceniZavlah(IFormularOkna *okno) {
    tNastaveniDialogu data;
    tKrokNastaveni krok(*this, okno, [](tProjekt &p, TStream &s) { p.OznaceniZavlah.Put(s); },
                        [](tProjekt &p, TStream &s) { p.OznaceniZavlah.Get(s); }, PrekreslitVse);
    if (!OtevriNastaveni(this, tDialogNastaveni::OznaceniZavlah, data)) return;
    // The hourglass for the redrawing only: while the dialog waits for the user it is no work.
    tPresypaciHodiny hodiny;
    PrekresliVsechny(true);
    krok.Potvrd();
}

void tProjekt::ZmenNastaveni(int32_t kodStranky, IFormularOkna *okno) {
    tNastaveniDialogu data;
    data.Okno = okno;
    data.Stranka = kodStranky & 0xFFFF;
    // The drawing settings and the grid the dialog's pages edit.
    tKrokNastaveni krok(
        *this, okno,
        [](tProjekt &p, TStream &s) {
            p.Vykres.Put(s);
            p.Rastr.Put(s);
        },
        [](tProjekt &p, TStream &s) {
            p.Vykres.Get(s);
            p.Rastr.Get(s);
        },
        PrekreslitVse);
    if (!OtevriNastaveni(this, tDialogNastaveni::Nastaveni, data)) return;
    // A new rounding rule changes counts, not outlines: the settings' change below is all the
    // hit boxes need to hear. The counts the elements keep change with it, so the elements
    // are copied into the same undo step as the settings.
    std::optional<tTransakceUpravy> prvky;
    if (data.AktualizovatPrvky) {
        tPrvky *l = okno && okno->Okno().Prvky ? okno->Okno().Prvky : &VsechnyPrvky;
        if (okno) prvky.emplace(*this, okno, l, true);
        AktualizujVsechnyPrvky(okno);
    }
    // The marks the check changes (the marking just turned on) belong to the settings' step.
    if (Vykres.OdlisitChybne && prvky) ZkontrolujVsechnyPrvky();
    if (IHlavniOkno *h = Hlavni()) h->UpravOvladani(okno);
    PrekresliVsechny(true);
    if (IHlavniOkno *h = Hlavni()) h->ObnovStatus();
    if (prvky) {
        krok.PridejK(*prvky);
        prvky->Potvrd();
    } else if (Vykres.OdlisitChybne) {
        ZkontrolujVsechnyPrvkyKrokem(okno, &krok);
    } else {
        krok.Potvrd();
    }
}

void tProjekt::InfoOProjektu() {
    tNastaveniDialogu data;
    OtevriNastaveni(this, tDialogNastaveni::InfoOProjektu, data);
}

void tProjekt::ZkusZobrazitPoznamky() {
    if (!Vykres.PoznamkyZobrazitPoOtevreni || Vykres.Poznamky.trimmed().isEmpty()) return;
    tNastaveniDialogu data;
    OtevriNastaveni(this, tDialogNastaveni::Poznamky, data);
}

int tProjekt::ZkontrolujVsechnyPrvkyKrokem(IFormularOkna *okno, tKrokNastaveni *krok) {
    if (!okno) {
        const int chybnych = ZkontrolujVsechnyPrvky();
        if (krok) krok->Potvrd();
        return chybnych;
    }
    tTransakceUpravy uprava(*this, okno, static_cast<const tPrvky *>(nullptr), false);
    const int pred = fZmenenoVOperaci;
    const int chybnych = ZkontrolujVsechnyPrvky();
    const bool oznaceni = fZmenenoVOperaci != pred;
    if (krok && krok->Zmeneno()) {
        krok->PridejK(uprava);
        uprava.Potvrd();
    } else if (oznaceni) {
        uprava.Potvrd();
    } else {
        // No mark changed: no step, and settings left as they were change nothing.
        uprava.Zahod();
        if (krok) krok->Potvrd();
    }
    return chybnych;
}

int tProjekt::ZkontrolujVsechnyPrvky() {
    tPrvky site(this);
    for (tObjektHT *e : Polozky(VsechnyPrvky))
        if (e->WhoAmI(nullptr, this) == kpIngSite) site.Add(e, false);
    bool zmeneno = false, prekreslit = false;
    int chybnych = 0;
    struct tNakonec {
        tProjekt *p;
        bool &zmeneno, &prekreslit;
        ~tNakonec() {
            if (zmeneno) p->SetZmeneno(true);
            if (prekreslit) p->PrekresliVsechny(false);
        }
    } nakonec{this, zmeneno, prekreslit};
    for (tObjektHT *e : Polozky(VsechnyPrvky)) {
        bool pred = false, ted = false;
        e->Zkontroluj(this, &site, pred, ted);
        if (pred != ted) {
            zmeneno = true;
            if (e->JeViditelny(this, nullptr)) prekreslit = true;
        }
        if (ted) ++chybnych;
    }
    return chybnych;
}

void tProjekt::SrafovaniPodleBarvyKvetu(IFormularOkna *okno) {
    if (PrazdnyVyber(*this)) return;
    float kryti = MinuleSrafovaniPodleBarvyKvetuKryti, bile = MinuleSrafovaniPodleBarvyKvetuPomerBile;
    // The dialog keeps what it was answered with as the next proposal itself.
    const float krytiPred = kryti, bilePred = bile;
    // The colour proposed is the one the selected elements share: the first flowering colour,
    // or none as soon as another element flowers in a different one.
    TAlphaColor spolecna = 0;
    for (tObjektHT *e : Polozky(Vyber)) {
        const TAlphaColor barva = e->DejHlavniBarvuKveteniBgra(this);
        if (barva == 0) continue;
        if (spolecna == 0) {
            spolecna = barva;
        } else if (barva != spolecna) {
            spolecna = 0;
            break;
        }
    }
    // No hourglass while the dialog waits for the user.
    {
        IDialogyProjektu *d = DialogyProjektu::Dialogy();
        if (!d || !d->SrafovaniPodleBarvyKvetu(this, spolecna, kryti, bile)) return;
    }
    MinuleSrafovaniPodleBarvyKvetuKryti = kryti;
    MinuleSrafovaniPodleBarvyKvetuPomerBile = bile;
    struct tNakonec {
        tProjekt *p;
        IFormularOkna *okno;
        ~tNakonec() {
            if (okno) okno->VyvolejPrekresleni(coPrvkyNevybrane);
            p->EndOp();
        }
    } nakonec{this, okno};
    tTransakceUpravy uprava(*this, okno, &Vyber, true);
    const double podil = std::clamp(double(bile), 0.0, 1.0);
    for (tObjektHT *e : Polozky(Vyber)) {
        const TAlphaColor barva = e->DejHlavniBarvuKveteniBgra(this);
        tSrafovaniVPudoryseObj *s = e->DejSrafovani();
        if (barva == 0 || !s) continue;
        TAlphaColor smes = 0;
        for (int k = 0; k < 4; ++k) {
            const double c = double((barva >> (8 * k)) & 0xFF);
            const auto v = uint32_t(std::lround((1 - podil) * c + podil * 255));
            smes |= TAlphaColor(std::min<uint32_t>(v, 255)) << (8 * k);
        }
        s->NastavPlnouBarvu(smes, std::clamp(kryti, 0.0f, 1.0f));
    }
    // The values the dialog proposes next time are saved with the project: undo and redo
    // swap them with the hatchings they were used for.
    UndoZaznamy.DoplnProhozeni([this, k = krytiPred, b = bilePred]() mutable {
        std::swap(MinuleSrafovaniPodleBarvyKvetuKryti, k);
        std::swap(MinuleSrafovaniPodleBarvyKvetuPomerBile, b);
    });
    uprava.Potvrd();
}
