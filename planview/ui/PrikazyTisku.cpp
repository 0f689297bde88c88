// Print layouts and printing: new layouts and their parameters, print, preview and PDF of
// the layout a window shows, alignment in a layout, and the plant list.
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include "core/Stream.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "planview/ui/Prikazy.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "printing/Tisk3D.h"
#include "project/SluzbyProjektu.h"
#include "printing/PohledyKamery.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/reports/ui/LegendaZobraz.h"
#include "printing/ui/RozvrzeniPrizpusobitForm.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "printing/ui/SpousteniPrehledu.h"
#include "printing/ui/SpousteniTisku.h"
#include "core/Stream.h"
#include "project/KrokNastaveni.h"
#include "project/Projekt.h"
#include "project/Undo.h"

namespace {
// The message of the print command in a window that cannot be printed itself.
QString ZpravaTiskNelze() {
    return QStringLiteral("Půdorys ani modelace terénu není možné tisknout přímo - nejprve musíte do půdorysu umístit "
                          "prvek \"Oblast pro tisk\", potom např. příkazem Rozvržení tisku, Nové rozvržení tisku "
                          "vytvořit rozvržení tisku a do něj přidat oblast tisku příkazem Rozvržení tisku, Přidat "
                          "oblast tisku.\r\rPodrobnější vysvětlení naleznete v nápovědě.");
}

tRozvrzeniTisku *NajdiRozvrzeni(tProjekt &p, int32_t id) {
    const int i = p.Rozvrzeni.NajdiPoradiPrvku(id);
    return i >= 0 ? dynamic_cast<tRozvrzeniTisku *>(p.Rozvrzeni.GetItem(i)) : nullptr;
}

void NoveRozvrzeni(const tPrikazOkna &k) {
    tProjekt *p = k.Projekt;
    IFormularOkna *okno = &k.Form;
    // The selection goes as the new layout opens; undo gives it back.
    std::vector<int32_t> vybrane;
    for (int i = 0; i < p->Vyber.Count(); ++i)
        if (const tObjektHT *e = p->Vyber.GetItem(i)) vybrane.push_back(e->IdPrvku());
    p->Deselect(okno);
    const int pred = p->Rozvrzeni.Count();
    p->VytvorNoveOkno_RT(nullptr);
    if (p->Rozvrzeni.Count() != pred + 1) return;
    // One undo step in the window the command ran in: undone, the new layout leaves the
    // project with the windows open on it; redone, it comes back in its place as its own
    // record keeps it.
    struct tStav {
        int32_t id = 0;
        int misto = 0;
        QByteArray zaznam;
        bool venku = false;
    };
    auto stav = std::make_shared<tStav>();
    stav->id = p->Rozvrzeni.GetItem(pred)->IdPrvku();
    stav->misto = pred;
    tTransakceUpravy uprava(*p, okno, nullptr, false);
    if (p->UndoZaznamy.Count() > 0) p->UndoZaznamy[p->UndoZaznamy.Count() - 1]->Vyber = std::move(vybrane);
    p->UndoZaznamy.DoplnProhozeni([p, stav] {
        if (!stav->venku) {
            tRozvrzeniTisku *rt = NajdiRozvrzeni(*p, stav->id);
            if (!rt) return;
            const tOkna okna = p->Okna();
            for (IFormularOkna *o : okna)
                if (o->Okno().Info.fTypOkna == toRozvrzeniTisku && o->Okno().Info.fRozvrzeniTiskuId == stav->id) o->Uvolni();
            TMemoryStream s;
            rt->Put(s);
            stav->zaznam = s.Data();
            stav->misto = p->Rozvrzeni.NajdiPoradiPrvku(stav->id);
            p->Rozvrzeni.Remove(rt);
            delete rt;
        } else {
            auto rt = std::make_unique<tRozvrzeniTisku>(p);
            TMemoryStream s(stav->zaznam);
            rt->Get(s);
            rt->SetIdPrvku(stav->id);
            for (int i = 0; i < rt->Prvky.Count(); ++i)
                if (tObjektHT *e = rt->Prvky.GetItem(i)) e->Inicializace(p);
            tRozvrzeniTisku *v = rt.release();
            p->Rozvrzeni.VlozNaMista({{stav->misto, v}});
            v->SetRodic(&p->Rozvrzeni);
        }
        stav->venku = !stav->venku;
    });
    uprava.Potvrd();
}

// The layout's own settings (its sheet, margins, pages, layers, name), without its items.
std::shared_ptr<tRozvrzeniTisku> NastaveniRozvrzeni(tProjekt *p, const tRozvrzeniTisku &rt) {
    auto kopie = std::make_shared<tRozvrzeniTisku>(p);
    kopie->PrevezmiNastaveni(rt);
    return kopie;
}

void ParametryRozvrzeni(const tPrikazOkna &k) {
    if (!k.RozvrzeniTisku) return;
    tProjekt *p = k.Projekt;
    const int32_t id = k.RozvrzeniTisku->IdPrvku();
    std::shared_ptr<tRozvrzeniTisku> jine = NastaveniRozvrzeni(p, *k.RozvrzeniTisku);
    const auto ulozene = [rt = k.RozvrzeniTisku] {
        TMemoryStream m;
        rt->Put(m);
        return m.Data();
    };
    const QByteArray pred = ulozene();
    TRozvrzeniTiskuForm d(&k.Form);
    d.Nastav2(k.RozvrzeniTisku, p, false);
    // OK on the parameters as they were: no empty step for Ctrl+Z and nothing to save.
    if (d.exec() == ModalniVysledek::mrOk && ulozene() != pred) {
        // One undo step: each swap gives the layout the other settings and its windows their
        // caption and sheet again.
        tTransakceUpravy uprava(*p, &k.Form, nullptr, false);
        p->UndoZaznamy.DoplnProhozeni([p, id, jine] {
            tRozvrzeniTisku *rt = NajdiRozvrzeni(*p, id);
            if (!rt) return;
            std::shared_ptr<tRozvrzeniTisku> ted = NastaveniRozvrzeni(p, *rt);
            rt->PrevezmiNastaveni(*jine);
            jine->PrevezmiNastaveni(*ted);
            p->POJMENUJOKNA();
            p->VyvolejPrekresleniVsech(coPozadi);
        });
        uprava.Potvrd();
        k.Form.VyvolejPrekresleni(coPozadi);
        // The layout may have a new name: its windows' captions show it.
        p->POJMENUJOKNA();
    }
}

void SeznamRozvrzeni(const tPrikazOkna &k) {
    k.Projekt->Deselect(&k.Form);
    SpousteniTisku::PRACE_RT(k.Projekt, &k.Form);
}

// A 3D window prints its view as one page, as large as the paper allows at the window's
// proportions; the printer and its paper come from the print dialog.
void Tisk3DOkna(const tPrikazOkna &k) {
    if (!k.Projekt) return;
    tParPerspektivaObj *persp = nullptr;
    tParAxonometrieObj *axon = nullptr;
    QSize okno;
    double sirkaZahradyM = 0;
    if (auto *f = dynamic_cast<TZobrazeniPerspForm *>(&k.Form)) {
        persp = f->Parametry();
        if (QWidget *w = ZobrazeniPerspForm::Plocha(f)) okno = w->size();
    } else if (auto *f = dynamic_cast<TZobrazeniAxonForm *>(&k.Form)) {
        axon = f->Parametry();
        if (QWidget *w = ZobrazeniAxonForm::Plocha(f)) okno = w->size();
        sirkaZahradyM = okno.width() * f->MetruNaPixel();
    }
    if ((!persp && !axon) || okno.isEmpty()) return;
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(QFileInfo(k.Projekt->NazevSouboru).completeBaseName());
    tiskarna.setPageOrientation(okno.width() >= okno.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog d(&tiskarna, &k.Form);
    if (d.exec() != QDialog::Accepted) return;
    tPresypaciHodiny hodiny;
    Tisk3D::VytiskniOkno(*k.Projekt, tiskarna, persp, axon, okno, sirkaZahradyM);
}

// A layout and a 3D view print; the plan and the terrain say how to get a layout.
void TiskOkna(const tPrikazOkna &k) {
    if (k.JeRozvrzeni) PosliPrikaz(&k.Form, pkTiskRozvrzeni, 0);
    else if (k.Je3D) Tisk3DOkna(k);
    else if (k.Typ == toPudorys || k.Typ == toTeren) UNI::ZobrazUpozorneni(ZpravaTiskNelze());
}

void ExportPdfRozvrzeni(const tPrikazOkna &k) {
    if (!k.JeRozvrzeni) return;
    k.Projekt->Deselect(&k.Form);
    if (k.RozvrzeniTisku) SpousteniTisku::Export_Pdf1(k.Projekt, k.RozvrzeniTisku, &k.Form);
}

void PrvkyVykresuVRozvrzeni(const tPrikazOkna &k) {
    if (!k.RozvrzeniTisku) return;
    k.RozvrzeniTisku->ZobrazitPrvkyVykresu = k.Kod == pkRozvrzeniPrvkyVykresuZapnout;
    if (IHlavniOknoPlanu *h = ZobrazeniForm::HlavniOkno()) h->NastavOvladaciPrvky(&k.Form);
    k.Form.VyvolejPrekresleni(coPrvkyNevybrane);
}

// The layout's 3D views are rendered afresh: after a change of the garden they show it.
// The previews are drawn anew at the next paint; a layout without a 3D view says so.
void AktualizujNahledy(const tPrikazOkna &k) {
    if (!k.JeRozvrzeni || !k.RozvrzeniTisku) return;
    int pohledu = 0;
    for (int i = 0; i < k.RozvrzeniTisku->Prvky.Count(); ++i)
        if (dynamic_cast<tPohledVTisku *>(k.RozvrzeniTisku->Prvky.GetItem(i))) ++pohledu;
    IHlavniOkno *h = SluzbyProjektu::HlavniOkno();
    if (pohledu == 0) {
        if (h) h->ZpravaVeStavu(QStringLiteral("Rozvržení tisku neobsahuje žádný 3D pohled."));
        return;
    }
    PohledyKamery::ZrusNahledy3DPohledu(k.RozvrzeniTisku->Prvky);
    k.Projekt->PrekresliVsechny(false);
    if (h) h->ZpravaVeStavu(QStringLiteral("3D pohledy rozvržení se vykreslí znovu (%1).").arg(pohledu));
}

// An overview window keeps what the user chose in it (what it lists, in which order) with the
// project: a changed choice is saved with it and taken back by Ctrl+Z, a window closed with the
// choices as they were changes nothing.
void Prehled(const tPrikazOkna &k, bool (*otevri)(tProjekt *)) {
    tKrokNastaveni krok(
        *k.Projekt, &k.Form,
        [](tProjekt &p, TStream &s) {
            p.InventarizaceNastaveni.Put(s);
            p.PrehledKveteni.Put(s);
            p.SeznamPrvku.Put(s);
        },
        [](tProjekt &p, TStream &s) {
            p.InventarizaceNastaveni.Get(s);
            p.PrehledKveteni.Get(s);
            p.SeznamPrvku.Get(s);
        });
    if (otevri(k.Projekt)) krok.Potvrd();
}

const tRadekPrikazu kPrikazyTisku[] = {
    {pkAktualizovat3DPohledy, AktualizujNahledy, true},
    {pkNoveRozvrzeni, NoveRozvrzeni, true},
    {pkParametryRozvrzeni, ParametryRozvrzeni, true},
    {pkRozvrzeniTisku, SeznamRozvrzeni, true},
    {pkRozvrzeniPrvkyVykresuVypnout, PrvkyVykresuVRozvrzeni, false},
    {pkRozvrzeniPrvkyVykresuZapnout, PrvkyVykresuVRozvrzeni, false},
    {pkPrizpusobitRozmery,
     [](const tPrikazOkna &k) {
         if (k.JeRozvrzeni && k.RozvrzeniTisku)
             RozvrzeniPrizpusobit::Prizpusob_RT(*k.Projekt, &k.Form, *k.RozvrzeniTisku);
     },
     true},
    {pkZarovnatVRozvrzeni,
     [](const tPrikazOkna &k) { if (k.JeRozvrzeni) k.Projekt->ZarovnaniPrvkuVRozvrzeni(&k.Form, k.Rozvrzeni); }, true},
    // Print, preview and PDF of the layout the window shows.
    {pkTisk, TiskOkna, true},
    {pkTiskRozvrzeni,
     [](const tPrikazOkna &k) {
         if (k.JeRozvrzeni) SpousteniTisku::Tisk_RT(k.Projekt, &k.Form, k.RozvrzeniTisku, false);
     },
     true},
    {pkNahled, [](const tPrikazOkna &k) { if (k.JeRozvrzeni) PosliPrikaz(&k.Form, pkNahledRozvrzeni, 0); }, true},
    {pkNahledRozvrzeni,
     [](const tPrikazOkna &k) {
         if (k.JeRozvrzeni) SpousteniTisku::Tisk_RT(k.Projekt, &k.Form, k.RozvrzeniTisku, true);
     },
     true},
    {pkExportPdf, ExportPdfRozvrzeni, true},
    // The overview windows that their folders register.
    {pkInventarizace, [](const tPrikazOkna &k) { Prehled(k, SpousteniPrehledu::InventarizaceZobraz); }, true},
    {pkPrehledKveteni, [](const tPrikazOkna &k) { Prehled(k, SpousteniPrehledu::ZobrazPrehledKveteni); }, true},
    {pkSeznamVsechPrvku, [](const tPrikazOkna &k) { Prehled(k, SpousteniPrehledu::ZobrazSeznamVsechPrvku); }, true},
    // The plant list.
    {pkSeznamRostlin, [](const tPrikazOkna &k) { LegendaProjektu::ZobrazLegendu(k.Projekt, &k.Form); }, true},
    {pkUlozitLegenduTxt, [](const tPrikazOkna &k) { LegendaProjektu::UlozLegendu_Txt(k.Projekt); }, true},
    // The irrigation bill of materials.
    {pkSeznamZavlah, [](const tPrikazOkna &k) { SpousteniPrehledu::SeznamZavlah(k.Projekt); }, true},
};
} // namespace

std::span<const tRadekPrikazu> Prikazy::Tisku() { return kPrikazyTisku; }
