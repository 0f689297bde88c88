// New elements: each code of the new-element range creates one element kind, in the windows
// its row allows, at the view centre with its property dialog. A new element kind that the
// menus offer is one code in project/KodyPrikazu.h and one row here.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "core/UNIZpravy.h"
#include "elements/landscape/VolnyText.h"
#include "project/KodyPrikazu.h"
#include "planview/ui/Prikazy.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/PohledyKamery.h"
#include "project/CastiObrazu.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Vrstvy.h"

namespace {
constexpr uint8_t kVPudorysu = 1, kVRozvrzeni = 2;
struct tNovyPrvek {
    tKodPrikazu Prikaz;
    tKodPrvku Druh;
    uint8_t Okna;  // kVPudorysu, kVRozvrzeni or both
};
constexpr tNovyPrvek kNovePrvky[] = {
    // Plan and layout windows.
    {pkPrvekVolnyText, kpVolnyText, kVPudorysu | kVRozvrzeni},
    {pkPrvekSeverka, kpSeverka, kVPudorysu | kVRozvrzeni},
    {pkPrvekMeritko, kpMeritko, kVPudorysu | kVRozvrzeni},
    {pkPrvekPopisovePole, kpPopisovePole, kVPudorysu | kVRozvrzeni},
    {pkPrvekObrazekVProjektu, kpObrazekVProjektu, kVPudorysu | kVRozvrzeni},
    {pkPrvekVlozenaLegenda, kpVlozenaLegenda, kVRozvrzeni},
    {pkPrvekObrazekZeSchranky, kpObrazekVProjektu, kVPudorysu | kVRozvrzeni},
    {pkPrvekObrazekZPdf, kpObrazekVProjektu, kVPudorysu | kVRozvrzeni},
    {pkPrvekTextZeSchranky, kpVolnyText, kVPudorysu | kVRozvrzeni},
    {pkPrvekTextSeznamRostlin, kpVolnyText, kVPudorysu | kVRozvrzeni},
    {pkPrvekKresleniUsecka, kpKresleniUsecka, kVPudorysu | kVRozvrzeni},
    {pkPrvekKresleniKruznice, kpKresleniKruznice, kVPudorysu | kVRozvrzeni},
    {pkPrvekKresleniKrivka, kpKresleniKrivka, kVPudorysu | kVRozvrzeni},
    {pkPrvekKresleniKruhovyOblouk, kpKresleniKruhovyOblouk, kVPudorysu | kVRozvrzeni},
    // Plan windows only.
    {pkPrvekKos, kpKos, kVPudorysu},
    {pkPrvekRostlina, kpRostlina, kVPudorysu},
    {pkPrvekLampa, kpLampa, kVPudorysu},
    {pkPrvekIngSite, kpIngSite, kVPudorysu},
    {pkPrvekZahon, kpZahon, kVPudorysu},
    {pkPrvekRadovaVysadba, kpRadovaVysadba, kVPudorysu},
    {pkPrvekSkupina, kpSkupina, kVPudorysu},
    {pkPrvekLavicka, kpLavicka, kVPudorysu},
    {pkPrvekKolotoc, kpKolotoc, kVPudorysu},
    {pkPrvekHoupacka, kpHoupacka, kVPudorysu},
    {pkPrvekPiskoviste, kpPiskoviste, kVPudorysu},
    {pkPrvekProlezacka, kpProlezacka, kVPudorysu},
    {pkPrvekHranice, kpHranice, kVPudorysu},
    {pkPrvekPalisada, kpPalisada, kVPudorysu},
    {pkPrvekTrelaz, kpTrelaz, kVPudorysu},
    {pkPrvekJinaStavba, kpJinaStavba, kVPudorysu},
    {pkPrvekPlot, kpPlot, kVPudorysu},
    {pkPrvekZidka, kpZidka, kVPudorysu},
    {pkPrvekBazen, kpBazen, kVPudorysu},
    {pkPrvekKasna, kpKasna, kVPudorysu},
    {pkPrvekRamec, kpRamec, kVPudorysu},
    {pkPrvekStavba, kpStavba, kVPudorysu},
    {pkPrvekPergola, kpPergola, kVPudorysu},
    {pkPrvekAltan, kpAltan, kVPudorysu},
    {pkPrvekCesta, kpCesta, kVPudorysu},
    {pkPrvekZpevnenaPlocha, kpZpevnenaPlocha, kVPudorysu},
    {pkPrvekKrizovatka, kpKrizovatka, kVPudorysu},
    {pkPrvekPotok, kpPotok, kVPudorysu},
    {pkPrvekJezirko, kpJezirko, kVPudorysu},
    {pkPrvekPodezdenyPlot, kpPodezdenyPlot, kVPudorysu},
    {pkPrvekKamen, kpKamen, kVPudorysu},
    {pkPrvekPohledPerspektiva, kpPohledPerspektiva, kVPudorysu},
    {pkPrvekPohledAxonometrie, kpPohledAxonometrie, kVPudorysu},
    {pkPrvekMustek, kpMustek, kVPudorysu},
    {pkPrvekSchody, kpSchody, kVPudorysu},
    {pkPrvekMerickaPrimka, kpMerickaPrimka, kVPudorysu},
    {pkPrvekSusak, kpSusak, kVPudorysu},
    {pkPrvekKotaVykresu, kpKotaVykresu, kVPudorysu},
    {pkPrvekKvetina, kpKvetina, kVPudorysu},
    {pkPrvekSlunecnik, kpSlunecnik, kVPudorysu},
    {pkPrvekZavlahaPostrikovac, kpZavlahaPostrikovac, kVPudorysu},
    {pkPrvekZavlahaPotrubi, kpZavlahaPotrubi, kVPudorysu},
    {pkPrvekZavlahaSpojka, kpZavlahaSpojka, kVPudorysu},
    {pkPrvekPraporek, kpPraporek, kVPudorysu},
    {pkPrvekVlozenyObrazek3D, kpVlozenyObrazek3D, kVPudorysu},
    {pkPrvekPrurezTerenem, kpPrurezTerenem, kVPudorysu},
    {pkPrvekVlozenyPrvekDxf_Saternus, kpVlozenyPrvekDxf_Saternus, kVPudorysu},
    {pkPrvekVlozenyPodkladShp, kpVlozenyPodkladShp, kVPudorysu},
    {pkPrvekVlozenyPrvekDxf_Herold, kpVlozenyPrvekDxf_Herold, kVPudorysu},
    {pkPrvekRamecNepravidelny, kpRamecNepravidelny, kVPudorysu},
    {pkPrvekObloukProRostliny, kpObloukProRostliny, kVPudorysu},
    {pkPrvekSrafovaniSvahu, kpSrafovaniSvahu, kVPudorysu},
    // Layout windows only.
    {pkPrvekOblastTiskuVTisku, kpOblastTiskuVTisku, kVRozvrzeni},
    {pkPrvekPohledVTisku, kpPohledVTisku, kVRozvrzeni},
    {pkPrvekPrurezTerenemVTisku, kpPrurezTerenemVTisku, kVRozvrzeni},
};

// A page of a PDF file as a picture (a QImage) with its size in millimetres. The program has
// no PDF page reader, so there is never a picture and the sizes stay as given: the command
// that asks for one creates nothing.
std::shared_ptr<void> NactiStrankuZPdf(double &, double &) { return nullptr; }

// A bitmap or an enhanced metafile, the two kinds of picture the picture's dialog takes from
// the clipboard.
bool ObrazekVeSchrance() {
    const QClipboard *schranka = QGuiApplication::clipboard();
    const QMimeData *data = schranka ? schranka->mimeData() : nullptr;
    if (!data) return false;
    for (const char *f : {"image/emf", "image/x-emf"})
        if (data->hasFormat(QLatin1String(f)) && !data->data(QLatin1String(f)).isEmpty()) return true;
    return data->hasImage() && !qvariant_cast<QImage>(data->imageData()).isNull();
}

// Whether the project holds a saved camera view that a layout's 3D view can show.
bool MaUlozenyPohled(tProjekt &p) {
    for (int i = 0; i < p.VsechnyPrvky.Count(); ++i)
        if (dynamic_cast<tPohled *>(p.VsechnyPrvky.GetItem(i))) return true;
    return false;
}

// Whether the plan holds a print area (a rectangular or irregular one) that a layout's area
// can show.
bool MaOblastProTisk(tProjekt &p) {
    for (int i = 0; i < p.VsechnyPrvky.Count(); ++i)
        if (tObjektHT *e = p.VsechnyPrvky.GetItem(i); e && e->JakoRamecProTisk()) return true;
    return false;
}

// Whether the plan holds a terrain section line that a layout's section chart can follow.
bool MaPrurezTerenem(tProjekt &p) {
    for (int i = 0; i < p.VsechnyPrvky.Count(); ++i)
        if (tObjektHT *e = p.VsechnyPrvky.GetItem(i); e && e->WhoAmI(nullptr, &p) == kpPrurezTerenem) return true;
    return false;
}

const tNovyPrvek *NajdiNovyPrvek(tKodPrikazu prikaz) {
    for (const tNovyPrvek &n : kNovePrvky)
        if (n.Prikaz == prikaz) return &n;
    return nullptr;
}
} // namespace

namespace Prikazy {
void NovyPrvek(const tPrikazOkna &k) {
    tProjekt *p = k.Projekt;
    // New elements need a working layer before anything is created.
    if (p->PracovniVrstva < 0) {
        UNI::ZobrazUpozorneni(QStringLiteral("Nejprve vyberte pracovní vrstvu."));
        return;
    }
    const tNovyPrvek *n = NajdiNovyPrvek(k.Kod);
    if (!n || !NovyPrvekVOkne(k.Kod, k.Typ)) return;
    // A picture from the clipboard needs one there: else the user would get an empty picture
    // of the default size.
    if (k.Kod == pkPrvekObrazekZeSchranky && !ObrazekVeSchrance()) {
        UNI::ZobrazUpozorneni(QStringLiteral("Ve schránce není žádný obrázek, který by bylo možné vložit."));
        return;
    }
    // A layout's 3D view shows a saved view: without one its dialog would offer nothing to choose.
    if (k.Kod == pkPrvekPohledVTisku && !MaUlozenyPohled(*p)) {
        UNI::ZobrazUpozorneni(QStringLiteral(
            "Projekt zatím nemá žádný uložený 3D pohled, který by bylo možné do rozvržení vložit.\n\n"
            "Nejprve pohled uložte: v okně s axonometrií nebo perspektivou stiskněte F4 a v dialogu "
            "„Pohledy“ zvolte „Uložit aktuální pohled v axonometrii“ (nebo v perspektivě)."));
        return;
    }
    // A layout's print area shows an area marked in the plan, and its section chart follows a
    // section line drawn there: without one the dialog's list would offer nothing to choose.
    if (k.Kod == pkPrvekOblastTiskuVTisku && !MaOblastProTisk(*p)) {
        UNI::ZobrazUpozorneni(QStringLiteral(
            "Projekt zatím nemá žádnou oblast pro tisk, kterou by bylo možné do rozvržení přidat.\n\n"
            "Nejprve oblast označte v půdorysu: na panelu „Kóty a oblasti“ otevřete nabídku tlačítka oblasti pro "
            "tisk a zvolte „Obdélníková oblast pro tisk“ nebo „Nepravidelná oblast pro tisk“."));
        return;
    }
    if (k.Kod == pkPrvekPrurezTerenemVTisku && !MaPrurezTerenem(*p)) {
        UNI::ZobrazUpozorneni(QStringLiteral(
            "Projekt zatím nemá žádný průřez terénem, který by bylo možné do rozvržení vložit.\n\n"
            "Nejprve průřez nakreslete v půdorysu: na panelu „Kóty a oblasti“ otevřete nabídku tlačítka kót "
            "(„Kóta, měřítko, měřická přímka, šrafování svahu, průřez terénem“) a zvolte „Průřez terénem“."));
        return;
    }
    tDalsiParametryPrvku parametry;
    parametry.VlozitZeSchranky = k.Kod == pkPrvekObrazekZeSchranky || k.Kod == pkPrvekTextZeSchranky;
    if (k.Kod == pkPrvekObrazekZPdf) {
        // The page comes first: without a picture there is no element to make.
        parametry.TmpObject = NactiStrankuZPdf(parametry.PuvodniSirkaMm, parametry.PuvodniVyskaMm);
        if (!parametry.TmpObject) return;
    }
    tObjektHT *prvek = VytvorPrvekPodleKodu(n->Druh, p);
    if (k.Kod == pkPrvekTextSeznamRostlin) {
        // The plant list is made from the selection before the new text clears it, and the
        // text stays where the preparation put it: at the first plant. A selection without
        // plants places nothing, so that text goes where any new text goes, into the view,
        // not to the plan's origin where the user would not see it.
        if (auto *text = dynamic_cast<tVolnyText *>(prvek)) {
            text->PripravTextProRostliny(&p->Vyber);
            parametry.NenastavovatSouradnice = !text->Text.isEmpty();
        }
    }
    const tKrokPred pred = KrokPred(*p);
    ZobrazeniForm::PridejNovyPrvek(k.Okno, prvek, true,
                                   parametry.VlozitZeSchranky || parametry.NenastavovatSouradnice ||
                                           parametry.TmpObject
                                       ? &parametry
                                       : nullptr,
                                   true, true);
    // A layout with layers of its own that hides the working layer shows it from now on, on
    // screen and on paper, as part of the new element's step: what the user draws there
    // would otherwise vanish at once. A dialog cancelled leaves the layout as it was.
    UkazVrstvyVybranych(k, pred);
}

bool MaNovyPrvek(tKodPrikazu kod) { return NajdiNovyPrvek(kod) != nullptr; }

bool NovyPrvekVOkne(tKodPrikazu kod, tTypOkna typ) {
    const tNovyPrvek *n = NajdiNovyPrvek(kod);
    const uint8_t okno = typ == toPudorys ? kVPudorysu : typ == toRozvrzeniTisku ? kVRozvrzeni : 0;
    return n && (n->Okna & okno);
}
} // namespace Prikazy
