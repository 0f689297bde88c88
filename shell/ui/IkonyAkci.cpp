/*
 * Gives each action its picture, from the desktop's icon theme where a row of the table names one,
 * otherwise from the program's own SVG resources. Prirad walks the actions by name, Ikona finds
 * the row for a name, and ZTematuNeboVlastni tries the theme before it falls back to Vlastni. The
 * own pictures are kept in one list for the whole process, so actions that name the same picture
 * share one entry. NastavTema sets up Qt's theme search once, and has to run before a theme icon
 * is looked up; the code here that needs it calls it itself. A null icon means that nothing was
 * found, and the action is then left as it was.
 */
#include "shell/ui/IkonyAkci.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <memory>

#include "core/ui/SeznamObrazku.h"

using namespace Qt::StringLiterals;

namespace {

// One row ties an action to its pictures. Rows are searched from the top and the first match wins,
// so a second row for the same action would have no effect.
struct tIkonaAkce {
    // Has to equal the action's key in the hash given to Prirad, letter case and leading "a"
    // included; a row with a differing name is simply never matched.
    const char *Akce;
    // With nullptr the theme is not asked at all, so a desktop theme cannot change that action's
    // picture.
    const char *Tema;     // freedesktop icon name, or nullptr for a picture of our own only
    // Filled in every row, also beside a theme name, because the theme may lack the icon. Rows may
    // share a picture: the buttons for a year, a month and a time step back all name "drive".
    const char *Vlastni;  // our own picture (resources/ikony/akce/<name>.svg)
};

// The installed Adwaita theme ships its action icons in the symbolic style only, hence the
// "-symbolic" names; they are SVG and stay sharp at every scale.
const tIkonaAkce kIkonyAkci[] = {
    {"aNovyProjekt", "document-new-symbolic", "novy"},
    {"aOtevrit", "document-open-symbolic", "otevrit"},
    {"aUlozit", "document-save-symbolic", "ulozit"},
    {"aUndo", "edit-undo-symbolic", "zpet"},
    {"aRedo", "edit-redo-symbolic", "znovu"},
    {"aVyjmout", "edit-cut-symbolic", "vyjmout"},
    {"aKopirovat", "edit-copy-symbolic", "kopirovat"},
    {"aVlozit", "edit-paste-symbolic", "vlozit"},
    {"aZobrazeniZmensit", "zoom-out-symbolic", "zmensit"},
    {"aZobrazeniZvetsit", "zoom-in-symbolic", "zvetsit"},
    {"aUpravitVlastnosti", "document-properties-symbolic", "vlastnosti"},
    {"aPrvekPreklopitVodorovne", "object-flip-horizontal-symbolic", "preklopit-vodorovne"},
    {"aPrvekPreklopitSvisle", "object-flip-vertical-symbolic", "preklopit-svisle"},
    {"aPrvekVratitVychoziTvar", "document-revert-symbolic", "vychozi-tvar"},
    {"aRTUpravitParametry", "document-page-setup-symbolic", "vzhled-stranky"},
    {"aTisk", "document-print-symbolic", "tisk"},
    {"aNahled", "document-print-preview-symbolic", "nahled"},
    {"aVlozitObrazek2", "insert-image-symbolic", "obrazek"},
    // Editing the element.
    {"aPrvekVymazatBod", nullptr, "vymazat-bod"},
    {"aPrvekBodOblouk", nullptr, "bod-oblouk"},
    {"aPrvekBodVrchol", nullptr, "bod-vrchol"},
    {"aPrvekOblouky", nullptr, "oblouky"},
    {"aPrvekVrcholy", nullptr, "vrcholy"},
    {"aPravidelnyTvar", nullptr, "pravidelny-tvar"},
    {"aPrvekNuzky", nullptr, "nuzky"},
    {"aPrvekZmenaVelikosti", nullptr, "zmena-velikosti"},
    {"aPrvekObraceniCary", nullptr, "obraceni-cary"},
    {"aFotoNeboPohled", nullptr, "foto-nebo-pohled"},
    {"aCislovaniRostlinPanel", nullptr, "cislovani"},
    {"aPrvekSrafovaniOtocit", nullptr, "srafovani-otocit"},
    {"aPrvekSrafovaniPodleHrany", nullptr, "srafovani-hrana"},
    {"aVrstvy", nullptr, "vrstvy"},
    {"aVynutitPresun", nullptr, "vynutit-presun"},
    {"aVynutitPresunBodu", nullptr, "vynutit-presun-bodu"},
    {"aVynutitPridaniBodu", nullptr, "vynutit-pridani-bodu"},
    // The left button's tools: the toolbar button shows the one at work.
    {"aObsluhaMereniVzdalenosti", nullptr, "obsluha-mereni"},
    {"aObsluhaZvetseni", nullptr, "obsluha-zvetseni"},
    {"aObsluhaPosunVykresu", nullptr, "obsluha-posun"},
    {"aObsluhaObdelnikovyVyber", nullptr, "obsluha-vyber"},
    {"aObsluhaOtaceniAxon", nullptr, "obsluha-otaceni"},
    {"aObsluhaPersp", nullptr, "obsluha-persp"},
    // What the plan shows.
    {"aZobrazeniBezpecnostnichZon", nullptr, "bezpecnostni-zony"},
    {"aPozadiSvetle", nullptr, "pozadi-svetle"},
    {"aPozadiTmave", nullptr, "pozadi-tmave"},
    {"aZobrazeniSrafovani", nullptr, "srafovani"},
    {"aZobrazeniCiselRostlin", nullptr, "cisla-rostlin"},
    {"aZobrazeniDxf", nullptr, "dxf"},
    {"aZobrazeniWms", nullptr, "wms"},
    // The element kinds.
    {"aDrevina", nullptr, "drevina"},
    {"aDrevinaRadovaVysadba", nullptr, "radova-vysadba"},
    {"aDrevinaSkupina", nullptr, "skupina-drevin"},
    {"aKvetiny", nullptr, "kvetiny"},
    {"aStavba", nullptr, "stavba"},
    {"aZahradniStavby", nullptr, "zahradni-stavby"},
    {"aVodniStavba", nullptr, "vodni-stavba"},
    {"aPrvkyDetskehoHriste", nullptr, "detske-hriste"},
    {"aOploceni", nullptr, "oploceni"},
    {"aOdpadkovyKos", nullptr, "odpadkovy-kos"},
    {"aLampa", nullptr, "lampa"},
    {"aLavicka", nullptr, "lavicka"},
    {"aKamen", nullptr, "kamen"},
    {"aKresleni", nullptr, "kresleni"},
    {"aVlozenyObrazek3D", nullptr, "obrazek-3d"},
    {"aSiteTechnickehoVybaveni", nullptr, "site"},
    {"aKomunikace", nullptr, "komunikace"},
    {"aZpevnenaPlocha", nullptr, "zpevnena-plocha"},
    {"aSchody", nullptr, "schody"},
    {"aKrizovatka", nullptr, "krizovatka"},
    {"aMustek", nullptr, "mustek"},
    {"aPotok", nullptr, "potok"},
    {"aVodniPlocha", nullptr, "vodni-plocha"},
    {"aVlozitKoty", nullptr, "koty"},
    {"aVlozitMeritkoVRozvrzeni", nullptr, "meritko"},
    {"aVlozitOblastDoPudorysu", nullptr, "oblast"},
    {"aVlozitOblastDoRozvrzeni", nullptr, "oblast-rozvrzeni"},
    {"aVlozitSeverku", nullptr, "severka"},
    {"aVlozitPopisovePole", nullptr, "popisove-pole"},
    {"aVlozitLegendu", nullptr, "legenda"},
    {"aPrvekPrurezTerenemVTisku", nullptr, "prurez"},
    // Terrain.
    {"aTerenPomocneNaPlatne", nullptr, "teren-pomocne"},
    {"aTerenHromadnaZmenaVysky", nullptr, "teren-zmena-vysky"},
    {"aTerenPosunoutCely", nullptr, "teren-posunout"},
    {"aTerenOtocitCely", nullptr, "teren-otocit"},
    {"aTerenZobrazitVyskuBodu", nullptr, "teren-vyska-bodu"},
    {"aTerenZobrazitPoznamkuBodu", nullptr, "teren-poznamka-bodu"},
    {"aTerenBod", nullptr, "teren-bod"},
    {"aTerenUseckaHrana", nullptr, "teren-usecka-hrana"},
    {"aTerenUseckaOblouk", nullptr, "teren-usecka-oblouk"},
    {"aTerenPropojitBody", nullptr, "teren-propojit"},
    {"aTerenNastavitVlastnosti", nullptr, "teren-vlastnosti"},
    {"aTerenUkazTeren", nullptr, "teren-ukaz"},
    {"aTerenZobrazitBody", nullptr, "teren-zobrazit-body"},
    {"aTerenZobrazitUsecky", nullptr, "teren-zobrazit-usecky"},
    {"aTerenZobrazitPricky", nullptr, "teren-zobrazit-pricky"},
    {"aTerenZobrazitMrizku", nullptr, "teren-mrizka"},
    {"aTerenZobrazitVrstevnice", nullptr, "vrstevnice"},
    {"aTerenZobrazitPrechody", nullptr, "teren-prechody"},
    {"aTerenZobrazitVykopy", nullptr, "teren-vykopy"},
    {"aTerenZobrazitPudorys", nullptr, "teren-pudorys"},
    // The print layout.
    {"aRTPrizpusobitRozmery", nullptr, "rt-prizpusobit"},
    {"aZarovnatPrvek", nullptr, "zarovnat-prvek"},
    {"aRTZobrazitPrvkyPudorysu", nullptr, "rt-prvky-pudorysu"},
    {"aExportPdf", nullptr, "export-pdf"},
    {"aZarovnatDoleva", nullptr, "zarovnat-vlevo"},
    {"aZarovnatDoprava", nullptr, "zarovnat-vpravo"},
    {"aZarovnatVodorovneNaStred", nullptr, "zarovnat-stred-vodorovne"},
    {"aZarovnatNahoru", nullptr, "zarovnat-nahoru"},
    {"aZarovnatDolu", nullptr, "zarovnat-dolu"},
    {"aZarovnatSvisleNaStred", nullptr, "zarovnat-stred-svisle"},
    {"aKresleniVRozvrzeni", nullptr, "kresleni-rozvrzeni"},
    // Views and 3D; the views button shows the current window's kind.
    {"aPohledyPudorys", nullptr, "@pudorys"},
    {"aPohledyRozvrzeni", nullptr, "@rozvrzeni"},
    {"aPohledyTeren", nullptr, "@teren"},
    {"aPohledy3D", nullptr, "@axonometrie"},
    {"aNoveOknoAxonometrie", nullptr, "@axonometrie"},
    {"aNoveOknoPerspektiva", nullptr, "@perspektiva"},
    {"a3DOn", nullptr, "3d-zapnout"},
    {"a3DOff", nullptr, "3d-vypnout"},
    {"aNastaveni3D", nullptr, "nastaveni-3d"},
    // The status bar's buttons: coordinates, time steps, grid, guide lines and snapping.
    {"aVyberSouradnehoSystemu", nullptr, "souradnice"},
    {"aUbratRok", "go-previous-symbolic", "drive"},
    {"aPridatRok", "go-next-symbolic", "pozdeji"},
    {"aUbratMesic", "go-previous-symbolic", "drive"},
    {"aPridatMesic", "go-next-symbolic", "pozdeji"},
    {"aUbratCas", "go-previous-symbolic", "drive"},
    {"aPridatCas", "go-next-symbolic", "pozdeji"},
    {"aRastrPosunPocatku", nullptr, "rastr-pocatek"},
    {"aRastrZmenaUhlu", nullptr, "rastr-otocit"},
    {"aVodiciCaryD", nullptr, "vodici-kruznice"},
    {"aVodiciCaryX", nullptr, "vodici-svisla"},
    {"aVodiciCaryY", nullptr, "vodici-vodorovna"},
    {"aVodiciCaryU", nullptr, "vodici-sikma"},
    {"aVodiciCaryV", nullptr, "vodici-otocit"},
    {"aVodiciCaryNic", nullptr, "vodici-odstranit"},
    {"aVodiciCaryPrichytavat", nullptr, "vodici-prichytavat"},
    {"aPrichytavaniVrchol", nullptr, "prichytavani-vrchol"},
    {"aPrichytavaniOblouk", nullptr, "prichytavani-oblouk"},
    {"aPrichytavaniBodVlozeni", nullptr, "prichytavani-bod-vlozeni"},
    {"aPrichytavaniCara", nullptr, "prichytavani-cara"},
    // The plant-numbering panel.
    {"aCislovaniRostlinKotaAutomaticky", nullptr, "kota-automaticky"},
    {"aCislovaniRostlinKotaVynesenaSCarami", nullptr, "kota-vynesena-cary"},
    {"aCislovaniRostlinKotaVynesenaBezCar", nullptr, "kota-vynesena-bez-car"},
    {"aCislovaniRostlinPodtrzeniZapnout", nullptr, "podtrzeni-zapnout"},
    {"aCislovaniRostlinPodtrzeniVypnout", nullptr, "podtrzeni-vypnout"},
    {"aCislovaniRostlinVynaseciCaraZapnout", nullptr, "vynaseci-cara-zapnout"},
    {"aCislovaniRostlinVynaseciCaraVypnout", nullptr, "vynaseci-cara-vypnout"},
    {"aCislovaniRostlinVyneseniDelka1", nullptr, "vynaseci-delka-1"},
    {"aCislovaniRostlinVyneseniDelka2", nullptr, "vynaseci-delka-2"},
    {"aCislovaniRostlinVyneseniDelka3", nullptr, "vynaseci-delka-3"},
    {"aCislovaniRostlinVyneseniDelka4", nullptr, "vynaseci-delka-4"},
    {"aCislovaniRostlinVyneseniDelka5", nullptr, "vynaseci-delka-5"},
    {"aCislovaniRostlinVyneseniDelka6", nullptr, "vynaseci-delka-6"},
    {"aCislovaniRostlinVyneseniDelkaZmensit", nullptr, "vynaseci-zmensit"},
    {"aCislovaniRostlinVyneseniDelkaZvetsit", nullptr, "vynaseci-zvetsit"},
    {"aCislovaniRostlinPanelZavrit", nullptr, "zavrit-panel"},
    {"aCislovaniRostlinZarovnaniAutomaticky", nullptr, "zarovnani-automaticky"},
    {"aCislovaniRostlinZarovnaniVlevo", nullptr, "zarovnani-vlevo"},
    {"aCislovaniRostlinZarovnaniNaStred", nullptr, "zarovnani-stred"},
    {"aCislovaniRostlinZarovnaniVpravo", nullptr, "zarovnani-vpravo"},
    {"aCislovaniRostlinOtocitDolevaMalo", nullptr, "otocit-doleva-malo"},
    {"aCislovaniRostlinOtocitDolevaHodne", nullptr, "otocit-doleva-hodne"},
    {"aCislovaniRostlinOtocitDopravaMalo", nullptr, "otocit-doprava-malo"},
    {"aCislovaniRostlinOtocitDopravaHodne", nullptr, "otocit-doprava-hodne"},
    {"aCislovaniRostlinPresKmen0", nullptr, "pres-kmen-0"},
    {"aCislovaniRostlinPresKmen1", nullptr, "pres-kmen-1"},
    {"aCislovaniRostlinVzdyDovnitr0", nullptr, "vzdy-dovnitr-0"},
    {"aCislovaniRostlinVzdyDovnitr1", nullptr, "vzdy-dovnitr-1"},
};

// Our own pictures in one shared list, loaded on first use; a name starting with "@" is one
// of the plan windows' pictures.
struct tVlastniIkony {
    // The same 16 by 16 at which theme icons are tested below and at which the status bar shows
    // its buttons.
    tSeznamObrazku Seznam{QSize(16, 16)};
    // From the picture's name as written in the table, "@" included, to the number PridejSvg
    // returned for it in Seznam. The two belong together: removing or reordering pictures in the
    // list would make these numbers point to wrong ones.
    QHash<QString, int> Indexy;
};

// Built at the first call instead of at program start, since Qt cannot make pixmaps before the
// application object exists. Every caller gets the same instance, which keeps the stored numbers
// matched to their list.
tVlastniIkony &VlastniIkonyAkci() {
    static tVlastniIkony s;
    return s;
}

// Turns a picture's name into its resource path without checking that the file exists; Vlastni
// does that.
QString SouborVlastniIkony(const QString &jmeno) {
    // The "@" is only a marker and is cut off: "@pudorys" becomes ":/ikony/okna/pudorys.svg",
    // while "novy" becomes ":/ikony/akce/novy.svg".
    if (jmeno.startsWith(u'@')) return u":/ikony/okna/"_s + jmeno.mid(1) + u".svg"_s;
    return u":/ikony/akce/"_s + jmeno + u".svg"_s;
}

} // namespace

// Changes the icon theme settings of the whole application, not only of the actions here. Only the
// first call does anything, so callers may repeat it freely, and a theme chosen elsewhere
// afterwards is not overwritten.
void IkonyAkci::NastavTema() {
    static bool hotovo = false;
    if (hotovo) return;
    hotovo = true;
    QStringList cesty = QIcon::themeSearchPaths();
    // The usual system folders are added behind the paths Qt already has, so those keep their
    // precedence. A folder already listed or not present on this machine is skipped.
    for (const QString &c : {u"/usr/share/icons"_s, u"/usr/local/share/icons"_s})
        if (!cesty.contains(c) && QDir(c).exists()) cesty << c;
    // Set before the first theme icon is asked for, because Qt looks for themes in these folders.
    QIcon::setThemeSearchPaths(cesty);
    // A platform without a desktop names no theme, or the bare "hicolor" that holds no action
    // icons: fall back to the installed Adwaita.
    const QString jmeno = QIcon::themeName();
    if (jmeno.isEmpty() || jmeno == u"hicolor"_s) QIcon::setThemeName(u"Adwaita"_s);
    // Separate from the choice above: a desktop with its own theme keeps it, and Adwaita only
    // supplies the icons that theme lacks. A fallback already set is respected.
    if (QIcon::fallbackThemeName().isEmpty()) QIcon::setFallbackThemeName(u"Adwaita"_s);
}

// Returns the program's own picture by its table name, loading it at the first request and taking
// it from the shared list afterwards. An empty or unknown name gives a null icon.
QIcon IkonyAkci::Vlastni(const QString &vlastni) {
    tVlastniIkony &s = VlastniIkonyAkci();
    auto it = s.Indexy.constFind(vlastni);
    if (it == s.Indexy.constEnd()) {
        const QString soubor = SouborVlastniIkony(vlastni);
        // Checked before anything is added, so neither the list nor the index gets an entry for a
        // missing picture. The failure is not remembered, and the next request looks for the file
        // again.
        if (vlastni.isEmpty() || !QFile::exists(soubor)) return QIcon();
        // The insertion returns the position of the new entry, so the return below serves a
        // picture just loaded and one found earlier alike.
        it = s.Indexy.insert(vlastni, s.Seznam.PridejSvg(soubor));
    }
    return s.Seznam.Ikona(*it);
}

// Either name may be empty: without a theme name the own picture is used directly, and without
// both the result is a null icon.
QIcon IkonyAkci::ZTematuNeboVlastni(const QString &tema, const QString &vlastni) {
    if (!tema.isEmpty()) {
        // Repeated here because this function can be called before Prirad has run; after the first
        // time it returns at once.
        NastavTema();
        const QIcon z = QIcon::fromTheme(tema);
        // A theme icon that exists but draws nothing at toolbar size is as good as missing.
        if (!z.isNull() && !z.pixmap(QSize(16, 16)).isNull()) return z;
    }
    return Vlastni(vlastni);
}

// Compares the name with the table row by row. A missing theme name is passed on as an empty
// string, which skips the theme: "aVrstvy" goes straight to "vrstvy", while "aUndo" tries
// "edit-undo-symbolic" first and then "zpet".
QIcon IkonyAkci::Ikona(const QString &akce) {
    for (const tIkonaAkce &i : kIkonyAkci)
        if (akce == QLatin1String(i.Akce))
            return ZTematuNeboVlastni(i.Tema ? QString::fromLatin1(i.Tema) : QString(), QString::fromLatin1(i.Vlastni));
    // The action has no row in the table; Prirad takes the null icon as a sign to leave it alone.
    return QIcon();
}

// The keys are the action names used in the table. The hash itself is not changed, only the
// actions it points to.
void IkonyAkci::Prirad(const QHash<QString, QAction *> &akce) {
    NastavTema();
    for (auto it = akce.begin(); it != akce.end(); ++it) {
        // An empty pointer is passed over, and an icon the action already has is kept. A repeated
        // call therefore fills in only the actions still without a picture.
        if (!it.value() || !it.value()->icon().isNull()) continue;
        const QIcon ikona = Ikona(it.key());
        // An action without a picture is not touched, so nothing is set on it needlessly.
        if (!ikona.isNull()) it.value()->setIcon(ikona);
    }
}
