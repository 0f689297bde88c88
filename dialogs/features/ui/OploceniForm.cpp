/*
 * Builds and runs seven property dialogs for fences, low walls, fences on a wall base, plot
 * boundaries, palisades, trellises and utility lines. Each constructor only creates the widgets;
 * Nastav then merges the values of the selected elements into them, and OKClick reads them back,
 * writes them through ZapisDoVsech and closes with mrOk. What reaches every element is what the
 * user set: a choice with nothing chosen, a colour not picked or a scale left empty leaves each
 * element's own value. The forms with materials edit copies they own, which their buttons reach by
 * plain pointer. The two wall forms also hand the materials of a new element to the project for
 * the next one.
 */
#include "dialogs/features/ui/OploceniForm.h"
#include "dialogs/features/ui/PodTerenem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/textury/Material.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/PoleVlastnosti.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "elements/landscape/IngSite.h"
#include "elements/structures/Oploceni.h"
#include "elements/structures/TrelazHranice.h"
#include "elements/structures/Zidky.h"
#include "project/Projekt.h"

using PomuckyFormulare::Pojmenuj;
using PomuckyFormulare::Radek;
namespace PV = PoleVlastnosti;

namespace {

// The fillings offered by both the plain fence and the fence on a wall base. The position in the
// list is the number stored in MaterialPole and TypPole, so picking the second entry stores 1.
// Reordering or inserting entries would change what already stored numbers mean; a new filling
// belongs at the end.
const QStringList &OhrVyplne() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid for both forms. The & in each text marks its shortcut letter, which should not clash
    // with the other labels of either form.
    static const QStringList v = {QStringLiteral("sv&islé laťky"), QStringLiteral("pl&etivo"),
                                  QStringLiteral("pl&ná plocha"), QStringLiteral("vo&dorovné laťky")};
    return v;
}

const QString kOhrNadTerenemNapoveda = QStringLiteral(
    "Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro její umístění na střešní zahradě apod.)");

} // namespace

// --- fence ----------------------------------------------------------------------------------

TPlotForm::TPlotForm(QWidget *parent) : TVecForm(parent) {
    // The content is set up before anything else, because the widgets that follow take Obsah as
    // their parent.
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Oplocení"), 104);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eVyska = PV::Edit(Obsah, "eVyska");
    eSirkaPole = PV::Edit(Obsah, "eSirkaPole",
                          QStringLiteral("Aktuální šířka bude upravena tak, aby byly sloupky rozmístěny rovnoměrně"));
    f->addRow(QStringLiteral("&Výška plotu:"), eVyska);
    f->addRow(QStringLiteral("Preferovaná &šířka polí:"), eSirkaPole);
    // Keeps the group of options as one value: Nastav passes it to NastavVolbu and OKClick asks it
    // for the chosen position by ZvolenaVolba.
    eMaterialPole = PV::Volby(Obsah, l, QStringLiteral("Výplň polí:"), "eMaterialPole", OhrVyplne());
    eBarva = Pojmenuj(new tBarva(Obsah, QStringLiteral("Barva &polí")), "eBarva");
    l->addWidget(eBarva);
    auto *f2 = new QFormLayout;
    l->addLayout(f2);
    ePrumerSloupku = PV::Edit(Obsah, "ePrumerSloupku");
    ePrevyseniSloupku = PV::Edit(Obsah, "ePrevyseniSloupku");
    ePoleOdSloupku = PV::Edit(Obsah, "ePoleOdSloupku");
    f2->addRow(QStringLiteral("Průměr sloupků:"), ePrumerSloupku);
    f2->addRow(QStringLiteral("Přesah sloupků nad plot:"), ePrevyseniSloupku);
    f2->addRow(QStringLiteral("Mezera mezi poli a sloupky:"), ePoleOdSloupku);
    eBarvaSloupku = Pojmenuj(new tBarva(Obsah, QStringLiteral("Barva &sloupků")), "eBarvaSloupku");
    l->addWidget(eBarvaSloupku);
    auto *f3 = new QFormLayout;
    l->addLayout(f3);
    eNadTerenem = PV::Edit(Obsah, "eNadTerenem", kOhrNadTerenemNapoveda);
    f3->addRow(QStringLiteral("Nad terénem:"), eNadTerenem);
    // A wrong number names its field and the range it takes.
    UNI::PojmenujPoleFormularu(this, QStringLiteral("m"));
}

// Fills the form from the selection. The base class goes first, as it takes over the selection,
// the window and whether the element is new. Each number is named by a pointer to its member, so
// an edit and a field are paired in one line here and must be paired the same way in OKClick.
void TPlotForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    PV::Cislo<tPlot>(av, eVyska, &tPlot::Vyska);
    PV::Cislo<tPlot>(av, eSirkaPole, &tPlot::SirkaPole);
    PV::Cislo<tPlot>(av, ePrumerSloupku, &tPlot::PrumerSloupku);
    PV::Cislo<tPlot>(av, ePrevyseniSloupku, &tPlot::PrevyseniSloupku);
    PV::Cislo<tPlot>(av, ePoleOdSloupku, &tPlot::PoleOdSloupku);
    PV::NadTerenem(av, eNadTerenem);
    // The filling is a choice and not a number in an edit, so it is merged through a lambda. Both
    // parts of the resulting pair go on to NastavVolbu.
    const auto vypln = SlouceneHodnoty<tPlot>(av, [](const tPlot &p) { return p.MaterialPole; });
    PV::NastavVolbu(eMaterialPole, vypln.first, vypln.second);
    PV::Paleta(av, eBarva, &tPlot::Barva);
    PV::Paleta(av, eBarvaSloupku, &tPlot::BarvaSloupku);
}

// Reads all the numbers first and only then touches the fences, so a wrong number found while
// reading leaves the whole selection unchanged. The form closes in the last step, after the
// writing has succeeded.
void TPlotForm::OKClick() {
    // Kept within their limits below (or refused with a message of their own).
    PomuckyFormulare::VlastniMeze({ePrumerSloupku, ePoleOdSloupku});
    // A scratch fence that belongs to nothing and only carries the parsed numbers, each in the
    // same field it will be copied to. It disappears when the method returns.
    tPlot C(nullptr);
    C.Vyska = UNI::NactiDesetinneCislo(eVyska);
    C.SirkaPole = UNI::NactiDesetinneCislo(eSirkaPole);
    // The post diameter and the gap beside a post are moved into 0 to 1 m without a message: 1.4
    // is stored as 1 and -0.2 as 0.
    C.PrumerSloupku = std::clamp(UNI::NactiDesetinneCislo(ePrumerSloupku), 0.0, 1.0);
    C.PoleOdSloupku = std::clamp(UNI::NactiDesetinneCislo(ePoleOdSloupku), 0.0, 1.0);
    C.PrevyseniSloupku = UNI::NactiDesetinneCislo(ePrevyseniSloupku);
    C.NadTerenem = UNI::NactiDesetinneCislo(eNadTerenem);
    // Below zero when no option is chosen, which the writing below tests for.
    const int vypln = PV::ZvolenaVolba(eMaterialPole);
    // The first function makes an empty fence, the second writes the form's values into the
    // element it is given. The writer may run for many elements, so it only uses values parsed
    // beforehand and the state of the widgets.
    ZapisDoVsech([] { return std::make_unique<tPlot>(nullptr); },
                 [&](tObjektHT *o) {
                     // The cast is not checked at run time: it relies on this form being opened
                     // for fences only.
                     auto *p = static_cast<tPlot *>(o);
                     // The edit goes along with the number, because the number alone cannot tell a
                     // field left empty from a value the user typed.
                     PV::ZapisCislo(p->Vyska, eVyska, C.Vyska);
                     PV::ZapisCislo(p->SirkaPole, eSirkaPole, C.SirkaPole);
                     PV::ZapisCislo(p->PrumerSloupku, ePrumerSloupku, C.PrumerSloupku);
                     PV::ZapisCislo(p->PoleOdSloupku, ePoleOdSloupku, C.PoleOdSloupku);
                     PV::ZapisCislo(p->PrevyseniSloupku, ePrevyseniSloupku, C.PrevyseniSloupku);
                     PV::ZapisCislo(p->NadTerenem, eNadTerenem, C.NadTerenem);
                     // Without a chosen option each fence keeps its own filling. The list has four
                     // entries, so the position fits the byte.
                     if (vypln >= 0) p->MaterialPole = uint8_t(vypln);
                     PV::ZapisPaletu(p->Barva, eBarva);
                     PV::ZapisPaletu(p->BarvaSloupku, eBarvaSloupku);
                 });
    done(ModalniVysledek::mrOk);
}

// --- low wall -------------------------------------------------------------------------------

namespace {
// The highest and widest a garden wall is drawn, in metres.
constexpr double kNejvetsiRozmerZidky = 100;
} // namespace

// Sets up the low wall's form. The two materials are created before the body runs and live as long
// as the form; the buttons made here learn of them only in Nastav.
TZidkaForm::TZidkaForm(QWidget *parent)
    : TVecForm(parent), MaterialZidky(std::make_unique<tMaterial>()), MaterialVrsku(std::make_unique<tMaterial>()) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Zídka"), 204);
    auto *sloupce = new QHBoxLayout;
    l->addLayout(sloupce);
    // The two groups edit different fields of the wall: this one VyskaNaZacatku and VyskaNaKonci,
    // the next one Base and BaseNaKonci. OK writes both pairs, whichever of them the user was
    // thinking of.
    auto *gBez = new QGroupBox(QStringLiteral("Výška zídky bez terénních modelací:"), Obsah);
    auto *fBez = new QFormLayout(gBez);
    eVyskaNaZacatku = PV::Edit(gBez, "eVyskaNaZacatku");
    eVyskaNaKonci = PV::Edit(gBez, "eVyskaNaKonci");
    aVyskaKopirovat = Pojmenuj(new QPushButton(QStringLiteral("Ko&pírovat"), gBez), "aVyskaKopirovat");
    fBez->addRow(QStringLiteral("&Výška zídky na začátku:"), Radek(gBez, {eVyskaNaZacatku, aVyskaKopirovat}));
    fBez->addRow(QStringLiteral("Výška zídky na konci:"), eVyskaNaKonci);
    sloupce->addWidget(gBez);
    auto *gS = new QGroupBox(QStringLiteral("Výška zídky s terénními modelacemi:"), Obsah);
    auto *fS = new QFormLayout(gS);
    eBase = PV::Edit(gS, "eBase");
    eBaseNaKonci = PV::Edit(gS, "eBaseNaKonci");
    aBaseKopirovat = Pojmenuj(new QPushButton(QStringLiteral("Kopírov&at"), gS), "aBaseKopirovat");
    fS->addRow(QStringLiteral("&Relativní výška vršku zídky na začátku:"), Radek(gS, {eBase, aBaseKopirovat}));
    fS->addRow(QStringLiteral("Relativní výška vršku zídky na konci:"), eBaseNaKonci);
    sloupce->addWidget(gS);
    // Only created here; it has nothing to compare until Nastav gives it the project, the
    // selection and the two edits to watch.
    ePodTerenem = PodTerenem::Zaloz(Obsah);
    l->addWidget(ePodTerenem);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eSirka = PV::Edit(Obsah, "eSirka");
    eSklonL = PV::Edit(Obsah, "eSklonL", QStringLiteral("90° - svislé stěny"));
    eSklonP = PV::Edit(Obsah, "eSklonP", QStringLiteral("90° - svislé stěny"));
    f->addRow(QStringLiteral("&Šířka zídky:"), eSirka);
    f->addRow(QStringLiteral("&Sklon vlevo (°):"), eSklonL);
    f->addRow(QStringLiteral("S&klon vpravo (°):"), eSklonP);
    MatZidky = PV::MaterialTlacitko(Obsah, "MatZidky", QStringLiteral("&Materiál zídky..."));
    MatVrsku = PV::MaterialTlacitko(Obsah, "MatVrsku", QStringLiteral("&Horní část zídky..."));
    frSrafovani = Pojmenuj(new TfrSrafovaniFrame(Obsah), "frSrafovani");
    l->addWidget(Radek(Obsah, {MatZidky, MatVrsku, frSrafovani}));
    // Both copy buttons copy the text once, as it stands. An empty start empties the end too,
    // unfinished text is copied unchecked, and a later change at the start does not carry over to
    // the end.
    connect(aVyskaKopirovat, &QPushButton::clicked, this, [this] { eVyskaNaKonci->setText(eVyskaNaZacatku->text()); });
    connect(aBaseKopirovat, &QPushButton::clicked, this, [this] { eBaseNaKonci->setText(eBase->text()); });
    // The wall's heights and width are sizes of a garden wall: OK refuses a negative one or one
    // no wall has, naming the field and its range. The relative heights of the top are
    // levels against the terrain and may lie below it.
    for (QLineEdit *e : {eVyskaNaZacatku, eVyskaNaKonci, eSirka}) UNI::NastavRozsah(e, 0, kNejvetsiRozmerZidky);
    UNI::PojmenujPoleFormularu(this, QStringLiteral("m"));
}

// Deleting the materials through unique_ptr needs the complete tMaterial, whose header is included
// here. The same holds for the other defaulted destructors below.
TZidkaForm::~TZidkaForm() = default;

// Fills the wall's form. The edits for the top of the wall are filled before the comparison with
// the ground is set up over them, and the materials are merged before the buttons are pointed at
// them.
void TZidkaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    PV::Cislo<tZidka>(av, eVyskaNaZacatku, &tZidka::VyskaNaZacatku);
    PV::Cislo<tZidka>(av, eVyskaNaKonci, &tZidka::VyskaNaKonci);
    const auto base = SlouceneHodnoty<tZidka>(av, [](const tZidka &z) { return z.Base; });
    UNI::SpolecneCisloEdit(eBase, base.first, base.second);
    PV::Cislo<tZidka>(av, eBaseNaKonci, &tZidka::BaseNaKonci);
    // The top of the wall at each end against the ground there.
    PodTerenem::Sleduj(ePodTerenem, ProjektDialogu(), av,
                       {{eBase, PodTerenem::tKde::Zacatek, [](const tObjektHT &o) { return static_cast<const tZidka &>(o).Base; }},
                        {eBaseNaKonci, PodTerenem::tKde::Konec,
                         [](const tObjektHT &o) { return static_cast<const tZidka &>(o).BaseNaKonci; }}});
    PV::Cislo<tZidka>(av, eSirka, &tZidka::Sirka);
    PV::Cislo<tZidka>(av, eSklonL, &tZidka::SklonL);
    PV::Cislo<tZidka>(av, eSklonP, &tZidka::SklonP);
    // Merges the walls' materials into the form's own objects, so whatever the user changes there
    // stays in the form until OK writes it.
    PV::Material(av, &tZidka::MaterialZidky, *MaterialZidky);
    PV::Material(av, &tZidka::MaterialVrsku, *MaterialVrsku);
    // The button gets a bare pointer and the form keeps the ownership. The object must therefore
    // stay the same one while the form lives: change its contents, but do not replace it.
    MatZidky->Nastav(MaterialZidky.get());
    MatVrsku->Nastav(MaterialVrsku.get());
    PV::Srafovani(av, &tZidka::Srafovani, frSrafovani);
}

// Works in a fixed order: parse the numbers, check the slopes, arm the remembering of materials,
// write to the walls, close. The slope check stands before the remembering, so a refused angle
// changes neither the walls nor the project.
void TZidkaForm::OKClick() {
    tZidka C(nullptr);
    C.VyskaNaZacatku = UNI::NactiDesetinneCislo(eVyskaNaZacatku);
    C.VyskaNaKonci = UNI::NactiDesetinneCislo(eVyskaNaKonci);
    C.Sirka = UNI::NactiDesetinneCislo(eSirka);
    C.SklonL = UNI::NactiDesetinneCislo(eSklonL);
    C.SklonP = UNI::NactiDesetinneCislo(eSklonP);
    C.Base = UNI::NactiDesetinneCislo(eBase);
    C.BaseNaKonci = UNI::NactiDesetinneCislo(eBaseNaKonci);
    // Limits each slope to 5 to 135 degrees, both ends allowed: 90 is a vertical side, 4.9 and 136
    // are refused. An empty edit is let through, as it is no angle the user entered and its parsed
    // number means nothing.
    for (const auto &[e, h] : {std::pair{eSklonL, C.SklonL}, std::pair{eSklonP, C.SklonP}})
        if (!UNI::OrizniText(e->text()).isEmpty() && (h < 5 || h > 135)) {
            // The focus moves before the throw, since nothing after the throw runs; the user then
            // returns straight to the wrong field.
            Prom::ZkusNastavitFokus(e);
            throw ExHortana(QStringLiteral("Úhel musí být v rozmezí 5 až 135 stupňů."));
        }
    // The project remembers the materials of a new wall for the next one, even when writing
    // fails part way.
    struct tZapamatuj {
        // The form whose materials are remembered. As a class local to a method of the form, this
        // one may reach the same members as the method itself.
        TZidkaForm *f;
        // Runs when OKClick is left, either after done or while an exception from the writing
        // passes through. A destructor does not let exceptions out by default, so a throw that
        // escaped from here would end the program; keep the work in it simple.
        ~tZapamatuj() {
            tProjekt *p = f->ProjektDialogu();
            // Editing walls that already exist does not change what the next new wall starts with,
            // and without a project there is nowhere to store it.
            if (!f->Novy || !p) return;
            // A material that was not set is skipped, so the one remembered earlier survives. The
            // project keeps its own object and takes the values by Assign, as the form's object
            // goes away with the form.
            if (f->MaterialZidky->Typ != tmNezadany && p->Zidka_MaterialZidky)
                p->Zidka_MaterialZidky->Assign(f->MaterialZidky.get());
            if (f->MaterialVrsku->Typ != tmNezadany && p->Zidka_MaterialVrsku)
                p->Zidka_MaterialVrsku->Assign(f->MaterialVrsku.get());
        }
    } zapamatuj{this};
    // From here on walls are being changed, so everything that can refuse the user's input has to
    // come before this call.
    ZapisDoVsech([] { return std::make_unique<tZidka>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *z = static_cast<tZidka *>(o);
                     PV::ZapisCislo(z->VyskaNaZacatku, eVyskaNaZacatku, C.VyskaNaZacatku);
                     PV::ZapisCislo(z->VyskaNaKonci, eVyskaNaKonci, C.VyskaNaKonci);
                     PV::ZapisCislo(z->Sirka, eSirka, C.Sirka);
                     PV::ZapisCislo(z->SklonL, eSklonL, C.SklonL);
                     PV::ZapisCislo(z->SklonP, eSklonP, C.SklonP);
                     PV::ZapisCislo(z->Base, eBase, C.Base);
                     PV::ZapisCislo(z->BaseNaKonci, eBaseNaKonci, C.BaseNaKonci);
                     PV::ZapisMaterial(z->MaterialZidky, *MaterialZidky);
                     PV::ZapisMaterial(z->MaterialVrsku, *MaterialVrsku);
                     // The hatching frame holds its own settings and writes them itself, so no
                     // parsed copy of them is needed above.
                     frSrafovani->ZapisNastaveniDoPrvku(&z->Srafovani);
                 });
    done(ModalniVysledek::mrOk);
}

// --- fence on a wall base -------------------------------------------------------------------

TPodezdenyPlotForm::TPodezdenyPlotForm(QWidget *parent)
    : TVecForm(parent), MaterialZdi(std::make_unique<tMaterial>()), VrsekZdi(std::make_unique<tMaterial>()),
      MaterialSloupku(std::make_unique<tMaterial>()), VrsekSloupku(std::make_unique<tMaterial>()) {
    // Lays out three groups side by side for the fields, the wall base and the posts, then the
    // material buttons, then the two hatching frames. Widgets inside a group take the group as
    // their parent, so they are destroyed with it.
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Plot s podezdívkou"), 144);
    auto *radek = new QHBoxLayout;
    l->addLayout(radek);
    auto *gPole = new QGroupBox(QStringLiteral("Pole:"), Obsah);
    auto *fPole = new QFormLayout(gPole);
    eVyskaPole = PV::Edit(gPole, "eVyskaPole");
    eSirkaPole = PV::Edit(gPole, "eSirkaPole");
    eVyskaOblouku = PV::Edit(gPole, "eVyskaOblouku");
    fPole->addRow(QStringLiteral("&Výška:"), eVyskaPole);
    fPole->addRow(QStringLiteral("&Šířka:"), eSirkaPole);
    // The note beside the edit tells the user that zero is a real value here: a height of 0 gives
    // a field without an arch.
    fPole->addRow(QStringLiteral("Výška ob&louku:"), Radek(gPole, {eVyskaOblouku, new QLabel(QStringLiteral("(0 = bez oblouku)"), gPole)}));
    // Uses the same list as the plain fence, so the numbers stored in TypPole follow the same
    // order as those in MaterialPole.
    eTypPole = PV::Volby(gPole, fPole, QStringLiteral("Výplň pole:"), "eTypPole", OhrVyplne());
    eBarvaPole = Pojmenuj(new tBarva(gPole, QStringLiteral("&Barva výplně")), "eBarvaPole");
    fPole->addRow(eBarvaPole);
    radek->addWidget(gPole);
    auto *gPod = new QGroupBox(QStringLiteral("Podezdívka:"), Obsah);
    auto *fPod = new QFormLayout(gPod);
    eVyskaPodezdivky = PV::Edit(gPod, "eVyskaPodezdivky");
    eSirkaPodezdivky = PV::Edit(gPod, "eSirkaPodezdivky");
    fPod->addRow(QStringLiteral("Výška:"), eVyskaPodezdivky);
    fPod->addRow(QStringLiteral("Šířka:"), eSirkaPodezdivky);
    eSikmo = Pojmenuj(new QCheckBox(QStringLiteral("Šikmá &podezdívka (na svahu)"), gPod), "eSikmo");
    fPod->addRow(eSikmo);
    radek->addWidget(gPod);
    auto *gSl = new QGroupBox(QStringLiteral("Sloupky:"), Obsah);
    auto *fSl = new QFormLayout(gSl);
    eVyskaSloupku = PV::Edit(gSl, "eVyskaSloupku");
    eSirkaSloupku = PV::Edit(gSl, "eSirkaSloupku");
    eSlVnejsi = PV::Edit(gSl, "eSlVnejsi", QStringLiteral("Vzdálenost od osy plotu"));
    eSlVnitrni = PV::Edit(gSl, "eSlVnitrni", QStringLiteral("Vzdálenost od osy plotu"));
    fSl->addRow(QStringLiteral("Výška:"), eVyskaSloupku);
    fSl->addRow(QStringLiteral("Šířka:"), eSirkaSloupku);
    fSl->addRow(QStringLiteral("Vnější přesah:"), eSlVnejsi);
    fSl->addRow(QStringLiteral("Vnitřní přesah:"), eSlVnitrni);
    eRovnomerne =
        Pojmenuj(new QCheckBox(QStringLiteral("Na &rovných úsecích rozmístit rovnoměrně"), gSl), "eRovnomerne");
    eSloupkyAzKZemi = Pojmenuj(new QCheckBox(QStringLiteral("Sloupky &až k zemi, ne jen k podezdívce"), gSl),
                               "eSloupkyAzKZemi");
    eSloupkyAzKZemi->setToolTip(QStringLiteral(
        "Zapněte, pokud mají být sloupky nakresleny stejnou texturou až k zemi. Vypněte, pokud mají sloupky "
        "začínat nad podezdívkou."));
    fSl->addRow(eRovnomerne);
    fSl->addRow(eSloupkyAzKZemi);
    radek->addWidget(gSl);
    MatZdi = PV::MaterialTlacitko(Obsah, "MatZdi", QStringLiteral("&Materiál zídky..."));
    VrZdi = PV::MaterialTlacitko(Obsah, "VrZdi", QStringLiteral("Vršek &zídky..."));
    MatSloupku = PV::MaterialTlacitko(Obsah, "MatSloupku", QStringLiteral("Materiál &sloupků..."));
    VrSloupku = PV::MaterialTlacitko(Obsah, "VrSloupku", QStringLiteral("Vrše&k sloupků..."));
    // The order of the buttons matches the order in which Nastav fills the materials, base first
    // and posts second, each followed by its top.
    l->addWidget(Radek(Obsah, {MatZdi, VrZdi, MatSloupku, VrSloupku}));
    frSrafovaniPodezdivka = Pojmenuj(new TfrSrafovaniFrame(Obsah), "frSrafovaniPodezdivka");
    frSrafovaniSloupek = Pojmenuj(new TfrSrafovaniFrame(Obsah), "frSrafovaniSloupek");
    // The two hatching frames side by side, each button with a letter of its own.
    frSrafovaniSloupek->aUpravit->setText(QStringLiteral("Upravi&t..."));
    // The layout is not kept in a variable, because creating it with the group as parent installs
    // it there and the group then owns it. The next group does the same.
    auto *gSr1 = new QGroupBox(QStringLiteral("Šrafování podezdívky v půdoryse:"), Obsah);
    (new QVBoxLayout(gSr1))->addWidget(frSrafovaniPodezdivka);
    auto *gSr2 = new QGroupBox(QStringLiteral("Šrafování sloupků v půdoryse:"), Obsah);
    (new QVBoxLayout(gSr2))->addWidget(frSrafovaniSloupek);
    l->addWidget(Radek(Obsah, {gSr1, gSr2}));
    // A wrong number names its field and the range it takes.
    UNI::PojmenujPoleFormularu(this, QStringLiteral("m"));
}

TPodezdenyPlotForm::~TPodezdenyPlotForm() = default;

// Fills the form from the selected fences. As with the wall, the four materials are merged into
// the form's own objects before the buttons receive pointers to them.
void TPodezdenyPlotForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tPodezdenyPlot;
    PV::Cislo<T>(av, eVyskaPole, &T::VyskaPole);
    PV::Cislo<T>(av, eSirkaPole, &T::SirkaPole);
    PV::Cislo<T>(av, eVyskaOblouku, &T::VyskaOblouku);
    PV::Cislo<T>(av, eVyskaPodezdivky, &T::VyskaPodezdivky);
    PV::Cislo<T>(av, eSirkaPodezdivky, &T::SirkaPodezdivky);
    PV::Cislo<T>(av, eVyskaSloupku, &T::VyskaSloupku);
    PV::Cislo<T>(av, eSirkaSloupku, &T::SirkaSloupku);
    PV::Cislo<T>(av, eSlVnejsi, &T::SlVnejsi);
    PV::Cislo<T>(av, eSlVnitrni, &T::SlVnitrni);
    const auto typ = SlouceneHodnoty<T>(av, [](const T &p) { return p.TypPole; });
    PV::NastavVolbu(eTypPole, typ.first, typ.second);
    PV::Paleta(av, eBarvaPole, &T::BarvaPole);
    // The three check boxes are merged from the selection like the numbers and written back one by
    // one by ZapisZaskrtnuti, so each of them needs a line in both methods.
    PV::Zaskrtnuti(av, eSikmo, &T::Sikmo);
    PV::Zaskrtnuti(av, eRovnomerne, &T::Rovnomerne);
    PV::Zaskrtnuti(av, eSloupkyAzKZemi, &T::SloupkyAzKZemi);
    PV::Material(av, &T::MaterialZdi, *MaterialZdi);
    PV::Material(av, &T::VrsekZdi, *VrsekZdi);
    PV::Material(av, &T::MaterialSloupku, *MaterialSloupku);
    PV::Material(av, &T::VrsekSloupku, *VrsekSloupku);
    MatZdi->Nastav(MaterialZdi.get());
    VrZdi->Nastav(VrsekZdi.get());
    MatSloupku->Nastav(MaterialSloupku.get());
    VrSloupku->Nastav(VrsekSloupku.get());
    PV::Srafovani(av, &T::SrafovaniPodezdivka, frSrafovaniPodezdivka);
    PV::Srafovani(av, &T::SrafovaniSloupek, frSrafovaniSloupek);
}

// Parses the nine numbers into a scratch element before any fence is touched. The options are read
// once as well; colours, check boxes, materials and hatching are taken from their widgets during
// the writing.
void TPodezdenyPlotForm::OKClick() {
    tPodezdenyPlot C(nullptr);
    C.VyskaPole = UNI::NactiDesetinneCislo(eVyskaPole);
    C.SirkaPole = UNI::NactiDesetinneCislo(eSirkaPole);
    C.VyskaPodezdivky = UNI::NactiDesetinneCislo(eVyskaPodezdivky);
    C.SirkaPodezdivky = UNI::NactiDesetinneCislo(eSirkaPodezdivky);
    C.VyskaSloupku = UNI::NactiDesetinneCislo(eVyskaSloupku);
    C.SirkaSloupku = UNI::NactiDesetinneCislo(eSirkaSloupku);
    C.VyskaOblouku = UNI::NactiDesetinneCislo(eVyskaOblouku);
    C.SlVnitrni = UNI::NactiDesetinneCislo(eSlVnitrni);
    C.SlVnejsi = UNI::NactiDesetinneCislo(eSlVnejsi);
    const int typ = PV::ZvolenaVolba(eTypPole);
    // Does for four materials what the wall's form does for two: its destructor stores them in the
    // project when OKClick is left, whether or not the writing succeeded.
    struct tZapamatuj {
        TPodezdenyPlotForm *f;
        ~tZapamatuj() {
            tProjekt *p = f->ProjektDialogu();
            if (!f->Novy || !p) return;
            // Pairs each place in the project with the material that goes into it. The places are
            // pointers to members, so one loop serves all of them, and remembering another
            // material takes one more row here.
            const std::pair<std::unique_ptr<tMaterial> tProjekt::*, tMaterial *> m[] = {
                {&tProjekt::Podezdeny_MaterialZdi, f->MaterialZdi.get()},
                {&tProjekt::Podezdeny_VrsekZdi, f->VrsekZdi.get()},
                {&tProjekt::Podezdeny_MaterialSloupku, f->MaterialSloupku.get()},
                {&tProjekt::Podezdeny_VrsekSloupku, f->VrsekSloupku.get()}};
            // Each pair is decided on its own: one unset material is passed over and the other
            // three are still remembered.
            for (const auto &[pole, material] : m)
                if (material->Typ != tmNezadany && (p->*pole)) (p->*pole)->Assign(material);
        }
    } zapamatuj{this};
    // The remembering object already exists at this point, so an exception from the writing still
    // leads through its destructor.
    ZapisDoVsech([] { return std::make_unique<tPodezdenyPlot>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tPodezdenyPlot *>(o);
                     PV::ZapisCislo(p->VyskaPole, eVyskaPole, C.VyskaPole);
                     PV::ZapisCislo(p->SirkaPole, eSirkaPole, C.SirkaPole);
                     PV::ZapisCislo(p->VyskaPodezdivky, eVyskaPodezdivky, C.VyskaPodezdivky);
                     PV::ZapisCislo(p->SirkaPodezdivky, eSirkaPodezdivky, C.SirkaPodezdivky);
                     PV::ZapisCislo(p->VyskaSloupku, eVyskaSloupku, C.VyskaSloupku);
                     PV::ZapisCislo(p->SirkaSloupku, eSirkaSloupku, C.SirkaSloupku);
                     PV::ZapisCislo(p->VyskaOblouku, eVyskaOblouku, C.VyskaOblouku);
                     PV::ZapisCislo(p->SlVnitrni, eSlVnitrni, C.SlVnitrni);
                     PV::ZapisCislo(p->SlVnejsi, eSlVnejsi, C.SlVnejsi);
                     // A negative value means that no option was chosen, and each fence then keeps
                     // its own filling.
                     if (typ >= 0) p->TypPole = uint8_t(typ);
                     PV::ZapisPaletu(p->BarvaPole, eBarvaPole);
                     PomuckyFormulare::ZapisZaskrtnuti(p->Sikmo, eSikmo);
                     PomuckyFormulare::ZapisZaskrtnuti(p->Rovnomerne, eRovnomerne);
                     PomuckyFormulare::ZapisZaskrtnuti(p->SloupkyAzKZemi, eSloupkyAzKZemi);
                     PV::ZapisMaterial(p->MaterialZdi, *MaterialZdi);
                     PV::ZapisMaterial(p->VrsekZdi, *VrsekZdi);
                     PV::ZapisMaterial(p->MaterialSloupku, *MaterialSloupku);
                     PV::ZapisMaterial(p->VrsekSloupku, *VrsekSloupku);
                     frSrafovaniPodezdivka->ZapisNastaveniDoPrvku(&p->SrafovaniPodezdivka);
                     frSrafovaniSloupek->ZapisNastaveniDoPrvku(&p->SrafovaniSloupek);
                 });
    done(ModalniVysledek::mrOk);
}

// --- plot boundary --------------------------------------------------------------------------

THraniceForm::THraniceForm(QWidget *parent) : TVecForm(parent) {
    // Sets up the plot boundary's form. It has a name, two colours and hatching but no numbers, so
    // unlike the other forms here it does not end by naming its number fields for error messages.
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Hranice pozemku"), 55);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eJmeno = PV::Edit(Obsah, "eJmeno");
    f->addRow(QStringLiteral("Označení po&zemku:"), eJmeno);
    eMonitor = Pojmenuj(new tBarva(Obsah, QStringLiteral("Barva plochy v prostorovém zobrazení na &monitoru")),
                        "eMonitor");
    eTiskarna = Pojmenuj(new tBarva(Obsah, QStringLiteral("Barva plochy v prostorovém zobrazení na &tiskárně")),
                         "eTiskarna");
    // Both colours are switched to BGRA before Nastav fills them, because the boundary stores them
    // in that form and OKClick reads them by GetBarvaBgra. No colour at all is allowed too.
    for (tBarva *b : {eMonitor, eTiskarna}) {
        b->PrepniDoBgra();
        b->SetSmiBezBarvy(true);
        l->addWidget(b);
    }
    auto *pozn = new QLabel(QStringLiteral("Plochy se v prostorovém zobrazení vybarví jen v případě, že zapnete "
                                           "příslušnou volbu v Projekt, Nastavení."),
                            Obsah);
    // The note is a long sentence; wrapping keeps it from stretching the form to its full length.
    pozn->setWordWrap(true);
    l->addWidget(pozn);
    frSrafovani = Pojmenuj(new TfrSrafovaniFrame(Obsah), "frSrafovani");
    l->addWidget(frSrafovani);
}

// Fills the name, the two colours and the hatching, and remembers the name as shown so that
// OKClick can tell whether the user changed it.
void THraniceForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const auto jmeno = SlouceneHodnoty<tHranice>(av, [](const tHranice &h) { return h.Jmeno; });
    UNI::SpolecnyTextEdit(eJmeno, jmeno.first, jmeno.second);
    // Has to follow the filling of the edit, as it keeps the shown text and not the merged value.
    // With plots 12 and 15 the edit is empty, and so is this; OK then sees two empty texts and
    // leaves both names. With plot 12 alone, clearing the edit gives an empty text that differs
    // from 12, so the name is erased.
    fJmenoPuvodni = eJmeno->text();
    const auto m = SlouceneHodnoty<tHranice>(av, [](const tHranice &h) { return h.BarvaMonitorBgra; });
    const auto t = SlouceneHodnoty<tHranice>(av, [](const tHranice &h) { return h.BarvaTiskarnaBgra; });
    // Only what the user picks is written.
    UNI::SpolecnaBarva(eMonitor, m.first, m.second);
    UNI::SpolecnaBarva(eTiskarna, t.first, t.second);
    PV::Srafovani(av, &tHranice::Srafovani, frSrafovani);
}

// Writes only what the user touched: the name by comparison with the text shown at the start, each
// colour by its own mark of change.
void THraniceForm::OKClick() {
    const QString jmeno = eJmeno->text();
    ZapisDoVsech([] { return std::make_unique<tHranice>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *h = static_cast<tHranice *>(o);
                     // A name the user typed, or emptied, is written; an empty edit left as it
                     // was (plots of different names) keeps every plot's own.
                     if (!jmeno.isEmpty() || jmeno != fJmenoPuvodni) h->Jmeno = jmeno;
                     // The two colours are judged separately: picking one for the screen leaves
                     // the printer colour of every plot as it was, and the other way round.
                     if (eMonitor->Zmenil) h->BarvaMonitorBgra = eMonitor->GetBarvaBgra();
                     if (eTiskarna->Zmenil) h->BarvaTiskarnaBgra = eTiskarna->GetBarvaBgra();
                     frSrafovani->ZapisNastaveniDoPrvku(&h->Srafovani);
                 });
    done(ModalniVysledek::mrOk);
}

// --- palisade -------------------------------------------------------------------------------

TPalisadaForm::TPalisadaForm(QWidget *parent) : TVecForm(parent), Material(std::make_unique<tMaterial>()) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Palisáda"), 98);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eVyska1 = PV::Edit(Obsah, "eVyska1");
    eVyska2 = PV::Edit(Obsah, "eVyska2");
    ePrumer = PV::Edit(Obsah, "ePrumer");
    f->addRow(QStringLiteral("&Výška na začátku:"), eVyska1);
    f->addRow(QStringLiteral("Výška na &konci:"), eVyska2);
    f->addRow(QStringLiteral("&Průměr kůlů:"), ePrumer);
    // Decides what the two heights are measured from: the terrain when ticked, the zero level when
    // not. Switching it does not recalculate them here, so a typed 1.5 stays 1.5 and only its
    // meaning changes.
    eVyskyNadTerenem = Pojmenuj(new QCheckBox(QStringLiteral("Výšky &jsou zadané vzhledem k terénu"), Obsah),
                                "eVyskyNadTerenem");
    eVyskyNadTerenem->setToolTip(QStringLiteral(
        "Pokud volbu zapnete, jsou zadané výšky vztaženy k povrchu terénu (smysl mají jen kladné hodnoty); pokud "
        "volbu vypnete, jsou výšky vztaženy k základní nulové výšce (smysl pak mají kladné i záporné hodnoty)."));
    l->addWidget(eVyskyNadTerenem);
    Mat = PV::MaterialTlacitko(Obsah, "Mat", QStringLiteral("&Materiál kůlů..."));
    l->addWidget(Mat);
    // A wrong number names its field and the range it takes.
    UNI::PojmenujPoleFormularu(this, QStringLiteral("m"));
}

TPalisadaForm::~TPalisadaForm() = default;

// Fills the palisade's form. The material is merged first and then shown on the button, which
// keeps pointing at the form's own object.
void TPalisadaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    PV::Cislo<tPalisada>(av, eVyska1, &tPalisada::Vyska1);
    PV::Cislo<tPalisada>(av, eVyska2, &tPalisada::Vyska2);
    PV::Cislo<tPalisada>(av, ePrumer, &tPalisada::Prumer);
    PV::Zaskrtnuti(av, eVyskyNadTerenem, &tPalisada::VyskyNadTerenem);
    PV::Material(av, &tPalisada::Material, *Material);
    Mat->Nastav(Material.get());
}

// Reads the three numbers into locals before the first palisade is written, so a number that
// cannot be read stops the method with the selection still untouched.
void TPalisadaForm::OKClick() {
    const double v1 = UNI::NactiDesetinneCislo(eVyska1), v2 = UNI::NactiDesetinneCislo(eVyska2),
                 prumer = UNI::NactiDesetinneCislo(ePrumer);
    ZapisDoVsech([] { return std::make_unique<tPalisada>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tPalisada *>(o);
                     PV::ZapisCislo(p->Vyska1, eVyska1, v1);
                     PV::ZapisCislo(p->Vyska2, eVyska2, v2);
                     PV::ZapisCislo(p->Prumer, ePrumer, prumer);
                     // Written together with the heights, since a height without the level it is
                     // measured from would be misread.
                     PomuckyFormulare::ZapisZaskrtnuti(p->VyskyNadTerenem, eVyskyNadTerenem);
                     PV::ZapisMaterial(p->Material, *Material);
                 });
    done(ModalniVysledek::mrOk);
}

// --- trellis --------------------------------------------------------------------------------

TTrelazForm::TTrelazForm(QWidget *parent) : TVecForm(parent), Material(std::make_unique<tMaterial>()) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Treláž"), 178);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eVyska = PV::Edit(Obsah, "eVyska");
    f->addRow(QStringLiteral("&Výška treláže:"), eVyska);
    Mat = PV::MaterialTlacitko(Obsah, "Mat", QStringLiteral("&Materiál..."));
    l->addWidget(Mat);
    // A wrong number names its field and the range it takes.
    UNI::PojmenujPoleFormularu(this, QStringLiteral("m"));
}

TTrelazForm::~TTrelazForm() = default;

// Takes the height and the material from the selected trellises; the button then works on the
// form's copy of the material, and OKClick writes that copy back.
void TTrelazForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    PV::Cislo<tTrelaz>(av, eVyska, &tTrelaz::Vyska);
    PV::Material(av, &tTrelaz::Material, *Material);
    Mat->Nastav(Material.get());
}

// The height is read before the writing starts, so a wrong one changes no trellis and keeps the
// form open.
void TTrelazForm::OKClick() {
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    ZapisDoVsech([] { return std::make_unique<tTrelaz>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *t = static_cast<tTrelaz *>(o);
                     PV::ZapisCislo(t->Vyska, eVyska, vyska);
                     PV::ZapisMaterial(t->Material, *Material);
                 });
    done(ModalniVysledek::mrOk);
}

// --- utility networks -----------------------------------------------------------------------

namespace IngSiteTexty {
// The names of the network kinds as their choices show them, each with its letter, in the order
// of their kind numbers 1 to 7.
const QStringList &Druhy() {
    // The position in the list is one less than the stored kind number: the second text is kind 2.
    // The form relies on this when it fills the choice and when it writes it, so the order must
    // not change.
    static const QStringList d = {QStringLiteral("&Vodovod"),         QStringLiteral("&Kanalizace"),
                                  QStringLiteral("P&lynovod"),        QStringLiteral("&Elektrické vedení"),
                                  QStringLiteral("S&dělovací vedení"), QStringLiteral("&Teplovod"),
                                  QStringLiteral("D&renážní potrubí")};
    return d;
}
} // namespace IngSiteTexty

TIngSiteForm::TIngSiteForm(QWidget *parent) : TVecForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Sítě technického vybavení"), 163);
    eTyp = PV::Volby(Obsah, l, QStringLiteral("Druh sítě:"), "eTyp", IngSiteTexty::Druhy());
    // The order matters: position 0 is underground and 1 above ground, which are the values of
    // Nadzemni read as a number.
    eVedeni = PV::Volby(Obsah, l, QStringLiteral("Vedení sítě:"), "eVedeni",
                        {QStringLiteral("&podzemní"), QStringLiteral("&nadzemní")});
    auto *g = new QGroupBox(QStringLiteral("Ochranné pásmo:"), Obsah);
    auto *gl = new QHBoxLayout(g);
    // The two buttons exclude each other because they share the group as their parent. They stand
    // on the form with the standard zone first, but Nastav lists them the other way round.
    eStd1 = Pojmenuj(new QRadioButton(QStringLiteral("&standardní"), g), "eStd1");
    eStd0 = Pojmenuj(new QRadioButton(QStringLiteral("&zadané:"), g), "eStd0");
    eOchrPasmo = PV::Edit(g, "eOchrPasmo");
    gl->addWidget(eStd1);
    gl->addWidget(eStd0);
    gl->addWidget(eOchrPasmo);
    l->addWidget(g);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eMeritkoCar = Pojmenuj(new QComboBox(Obsah), "eMeritkoCar");
    eMeritkoCar->setEditable(true);
    // A scale the user types is used but not added to the list of offered ones.
    eMeritkoCar->setInsertPolicy(QComboBox::NoInsert);
    const QLocale loc;
    // The offered scales are written with the decimal sign of the user's locale and without
    // trailing zeros, so 0.25 may show as 0,25 and 1.0 shows as 1.
    for (const double m : {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 5.0, 10.0})
        eMeritkoCar->addItem(loc.toString(m, 'g', 6));
    f->addRow(QStringLiteral("Měřítko čar:"), eMeritkoCar);
    // A wrong number names its field and the range it takes.
    UNI::PojmenujPoleFormularu(this, QString());
}

// Turns the stored values of the selected lines into positions of the options, then fills the
// width of the zone and the line scale.
void TIngSiteForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    // Kinds are numbered from 1 and the options from 0, so kind 3 selects position 2; OKClick adds
    // the 1 back.
    const auto typ = SlouceneHodnoty<tIngSite>(av, [](const tIngSite &s) { return int(s.Typ) - 1; });
    PV::NastavVolbu(eTyp, typ.first, typ.second);
    const auto ved = SlouceneHodnoty<tIngSite>(av, [](const tIngSite &s) { return int(s.Nadzemni); });
    PV::NastavVolbu(eVedeni, ved.first, ved.second);
    const auto standard = SlouceneHodnoty<tIngSite>(av, [](const tIngSite &s) { return bool(s.StdOchrPasmo); });
    // The button for false comes first and the one for true second, so the flag itself serves as
    // the position: a standard zone is 1 and selects eStd1.
    PV::NastavVolbu({eStd0, eStd1}, standard.first, standard.second);
    PV::Cislo<tIngSite>(av, eOchrPasmo, &tIngSite::OchrPasmo);
    // Lines of differing scales show none, so that OK keeps each line's own.
    const auto m = SlouceneHodnoty<tIngSite>(av, [](const tIngSite &s) { return s.MeritkoCar; });
    UNI::SpolecneCisloComboBox(eMeritkoCar, m.first, m.second);
}

void TIngSiteForm::OKClick() {
    // Everything is parsed before any line hears of a change: a wrong number leaves every
    // line untouched and unnotified.
    const double pasmo = UNI::NactiDesetinneCislo(eOchrPasmo);
    // Trimmed once and used twice: for reading the scale, and below for deciding whether any scale
    // is written, so a text of blanks counts as empty in both places.
    const QString textMeritka = UNI::OrizniText(eMeritkoCar->currentText());
    // A scale left as shown keeps every digit the lines had.
    double meritko = 1.0;
    // When the shown scale was left alone, the call itself fills meritko. Otherwise the typed text
    // is read and moved into 0.1 to 1000, so 0.05 becomes 0.1 and 5000 becomes 1000. The 1.0 for
    // an empty text only keeps the variable defined, as it is not written to any line.
    if (!UNI::PonechaneCislo(eMeritkoCar, meritko))
        meritko = textMeritka.isEmpty() ? 1.0 : std::clamp(UNI::VyrazNaDouble(textMeritka), 0.1, 1000.0);
    const int typ = PV::ZvolenaVolba(eTyp), vedeni = PV::ZvolenaVolba(eVedeni);
    ZapisDoVsech([] { return std::make_unique<tIngSite>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *s = static_cast<tIngSite *>(o);
                     // Position 0 becomes kind 1, up to position 6 as kind 7. The cast follows the
                     // field's own type, so it keeps working if that type changes.
                     if (typ >= 0) s->Typ = decltype(s->Typ)(typ + 1);
                     if (vedeni >= 0) s->Nadzemni = decltype(s->Nadzemni)(vedeni);
                     // Two separate tests and not one flag, because neither button may be chosen
                     // when the lines differ; each line then keeps its own setting.
                     if (eStd1->isChecked()) s->StdOchrPasmo = true;
                     else if (eStd0->isChecked()) s->StdOchrPasmo = false;
                     // Written whichever button is chosen, so a width entered earlier stays with
                     // the line while the standard zone is in use.
                     PV::ZapisCislo(s->OchrPasmo, eOchrPasmo, pasmo);
                     // An empty scale, as shown for lines with differing ones, leaves each line
                     // its own.
                     if (!textMeritka.isEmpty()) s->MeritkoCar = meritko;
                 });
    done(ModalniVysledek::mrOk);
}
