#include "shell/StavAkci.h"

using namespace Qt::StringLiterals;

namespace {
void Nastav(tStavAkci &v, std::initializer_list<const char *> akce, bool povoleno) {
    for (const char *a : akce) v.Povoleno.insert(QString::fromLatin1(a), povoleno);
}
} // namespace

namespace StavAkci {

tStavAkci Spocitej(const tStavOkna &s, bool panelCislovaniZaskrtnut, bool gpsZaskrtnut) {
    tStavAkci v;
    const bool W = s.Okno;
    const int T = W ? s.Typ : 0;
    const bool S = s.Vybrano >= 1;
    const bool S2 = s.Vybrano >= 2;
    auto typ = [T](std::initializer_list<int> typy) {
        for (int t : typy)
            if (t == T) return true;
        return false;
    };

    Nastav(v, {"aUlozit", "aUlozitJako", "aZavrit", "aSeznamRostlin", "aPrehledKveteni", "aSeznamVsechPrvku", "aTisk",
               "aInventarizaceZobraz", "aSeznamZavlah", "aRTPrace", "aRTNove", "aRastr", "aBarvyCary",
               "aSadovnickeHodnoty", "aInfoProjektu", "aStiny", "aTeren", "aCislovani", "aPrecislovat", "aVrstvy",
               "aZavlahyOznaceni", "aOchrannaPasma", "aOchrannaPasmaZkontrolovat", "aNastaveniProjektu",
               "aPridatRok", "aUbratRok", "aPridatMesic", "aUbratMesic", "aPridatCas", "aUbratCas", "aPrekreslit",
               "aNoveOknoPudorys", "aNoveOknoAxonometrie", "aNoveOknoPerspektiva", "aPrichytavaniVrchol",
               "aPrichytavaniOblouk", "aPrichytavaniBodVlozeni", "aPrichytavaniCara"},
           W);
    Nastav(v, {"aNahled", "aExportPdf", "aRTUpravitParametry", "aRTPrizpusobitRozmery", "aRTPridatOblastTisku",
               "aRTPridat3DPohled", "aRTZobrazitPrvkyPudorysu", "aRTAktualizovat3DPohledy"},
           W && T == 1);
    Nastav(v, {"aExportovatObrazek3D"}, W && typ({3, 4}));
    // The plant list as a text file needs only a project; a shapefile underlay lies in the plan.
    Nastav(v, {"aSeznamRostlinTxt"}, W);
    Nastav(v, {"aPripojitPodkladShp"}, W && T == 0);
    // The 3D windows show the whole project but take no clipboard commands: paste belongs to
    // the windows that copy and cut.
    Nastav(v, {"aVlozit"}, W && s.SchrankaPrvky && typ({0, 1, 2}));
    Nastav(v, {"aOdstranit", "aVybratNic", "aZobrazitVybrane"}, S && typ({0, 1, 2}));
    // Terrain edges and triangles never go to the clipboard (they follow their points): with
    // only such elements selected, copying, cutting and duplicating would do nothing.
    Nastav(v, {"aVyjmout", "aKopirovat", "aDuplikovat"}, S && typ({0, 1, 2}) && s.NejakyKopirovatelny);
    Nastav(v, {"aVybratStejneRostliny", "aTextKPrvkum", "aPravidelnyTvar", "aPrvekZmenaVelikosti"}, S && typ({0, 1}));
    // The shape commands need what they change: the active vertex, a shape of vertices, a
    // hatching. Mirroring moves several elements about their centre, or mirrors a shape; a
    // single element without one (a tree) would stay as it is.
    const bool vrchol = S && typ({0, 1}) && s.AktivniVrchol;
    Nastav(v, {"aPrvekVymazatBod"}, vrchol && s.LzeOdstranitBod);
    Nastav(v, {"aPrvekBodOblouk"}, vrchol && s.LzeBodOblouk);
    Nastav(v, {"aPrvekBodVrchol"}, vrchol && s.LzeBodVrchol);
    Nastav(v, {"aPrvekNuzky"}, vrchol && s.LzeRozdelit);
    Nastav(v, {"aPrvekOblouky"}, S && typ({0, 1}) && s.LzeOblouky);
    Nastav(v, {"aPrvekVrcholy"}, S && typ({0, 1}) && s.LzeVrcholy);
    Nastav(v, {"aPrvekObraceniCary"}, S && typ({0, 1}) && s.LzeObratitCaru);
    Nastav(v, {"aPrvekVratitVychoziTvar"}, S && typ({0, 1}) && s.LzeVychoziTvar);
    Nastav(v, {"aPrvekPreklopitVodorovne"}, S && typ({0, 1}) && s.LzePreklopitVodorovne);
    Nastav(v, {"aPrvekPreklopitSvisle"}, S && typ({0, 1}) && s.LzePreklopitSvisle);
    Nastav(v, {"aPrvekSrafovaniOtocit"}, S && typ({0, 1}) && s.VybranoNejakeSrafovani);
    Nastav(v, {"aPrvekSrafovaniPodleHrany"}, S && typ({0, 1}) && s.VybranoSrafovani);
    Nastav(v, {"aVynutitPresun", "aVynutitPresunBodu", "aVynutitPridaniBodu"}, S && W && typ({0, 1}));
    Nastav(v, {"aVybratVse", "aVybratPodleKategorie", "aSouradnySystemLokalni",
               "aSouradnySystemJtsk", "aSouradnySystemWgs84", "aSouradnySystemUtm", "aSouradniceKopirovat",
               "aVodiciCaryD", "aVodiciCaryX", "aVodiciCaryY", "aVodiciCaryU", "aVodiciCaryV", "aVodiciCaryNic",
               "aVodiciCaryPrichytavat", "aZobrazeniSrafovani", "aZobrazeniBezpecnostnichZon", "aZobrazeniDxf",
               "aZobrazeniWms", "aZobrazeniCiselRostlin", "aPripojitPodkladDxf", "aUpravitPodkladDxf"},
           W && typ({0, 1, 2}));
    // With nothing to undo or redo the command would only beep.
    Nastav(v, {"aUndo"}, W && typ({0, 1, 2}) && s.MuzeZpet);
    Nastav(v, {"aRedo"}, W && typ({0, 1, 2}) && s.MuzeOpakovat);
    Nastav(v, {"aVybratPracovni", "aNajitText", "aVlozitObrazek", "aVlozitObrazek2"}, W && typ({0, 1}));
    Nastav(v, {"aKopirovatSouradniceHranicPrvku", "aKopirovatSouradnicePrvku"}, S && typ({0, 2}));
    // Terrain points and edges have neither a line style nor a layer.
    Nastav(v, {"aBarvaCara"}, S && s.PrvniPrvekPudorysu);
    Nastav(v, {"aVrstva"}, S && s.NejakyPrvekPudorysu);
    Nastav(v, {"aPrvekUhel", "aPrenestDoPopredi", "aPrenestDoPozadi", "aUpravitVlastnosti",
               "aPosunPrvku", "aOtoceniPrvku", "aZmenaVelikostiPrvku"},
           S);
    // The two act only on plants and on hatched elements that blossom; a text or a path
    // selected alone would enable a command that silently does nothing.
    Nastav(v, {"aRucneZadatCislo"}, S && T == 0 && s.VybranaRostlina);
    Nastav(v, {"aSrafovaniPodleBarvyKvetu"}, S && T == 0 && s.VybranoKveteni);
    // So do these: the hatching of the first selected element is the pattern, the photos
    // belong to plants and the view to a camera, the labels to plants.
    Nastav(v, {"aVybratStejneSrafovane"}, S && typ({0, 1}) && s.VybranoSrafovani);
    Nastav(v, {"aFotoNeboPohled"}, S && T == 0 && (s.VybranaRostlina || s.VybranPohled));
    Nastav(v, {"aCislovaniRostlinKotaVynesenaSCarami", "aCislovaniRostlinKotaVynesenaBezCar",
               "aCislovaniRostlinOtocitDolevaHodne", "aCislovaniRostlinOtocitDolevaMalo",
               "aCislovaniRostlinOtocitDopravaHodne", "aCislovaniRostlinOtocitDopravaMalo"},
           S && T == 0 && s.VybranaRostlina);
    // The options of a label drawn out on a leader change only such labels, those of a label
    // the program places only those: a plant with the other kind of label offers none of them.
    Nastav(v, {"aCislovaniRostlinKotaAutomaticky",
               "aCislovaniRostlinPodtrzeniZapnout", "aCislovaniRostlinPodtrzeniVypnout",
               "aCislovaniRostlinVynaseciCaraZapnout", "aCislovaniRostlinVynaseciCaraVypnout",
               "aCislovaniRostlinVyneseniDelka1", "aCislovaniRostlinVyneseniDelka2", "aCislovaniRostlinVyneseniDelka3",
               "aCislovaniRostlinVyneseniDelka4", "aCislovaniRostlinVyneseniDelka5", "aCislovaniRostlinVyneseniDelka6",
               "aCislovaniRostlinVyneseniDelkaZmensit", "aCislovaniRostlinVyneseniDelkaZvetsit",
               "aCislovaniRostlinZarovnaniAutomaticky", "aCislovaniRostlinZarovnaniVlevo",
               "aCislovaniRostlinZarovnaniNaStred", "aCislovaniRostlinZarovnaniVpravo"},
           S && T == 0 && s.KotaVynesena);
    Nastav(v, {"aCislovaniRostlinVzdyDovnitr0", "aCislovaniRostlinVzdyDovnitr1", "aCislovaniRostlinPresKmen0",
               "aCislovaniRostlinPresKmen1"},
           S && T == 0 && s.KotaAutomaticka);
    Nastav(v, {"aZarovnatDoleva", "aZarovnatDoprava", "aZarovnatVodorovneNaStred", "aZarovnatNahoru", "aZarovnatDolu",
               "aZarovnatSvisleNaStred"},
           S2);
    Nastav(v, {"aZarovnatPrvek"}, S && W && T == 1 && s.MaRozvrzeni);
    Nastav(v, {"aZobrazeniZvetsit", "aZobrazeniZmensit", "aZobrazeniMeritkoZadat", "aObsluhaZvetseni",
               "aObsluhaPosunVykresu"},
           W && T != 4);
    Nastav(v, {"aPozadiTmave", "aPozadiSvetle"}, W && T < 3);
    Nastav(v, {"aObsluhaMereniVzdalenosti", "aObsluhaObdelnikovyVyber"}, W && T != 3 && T != 4);
    Nastav(v, {"aObsluhaPersp"}, W && T == 4);
    Nastav(v, {"aObsluhaOtaceniAxon"}, W && T == 3);
    Nastav(v, {"aRastrPosunPocatku", "aRastrZmenaUhlu"}, W && typ({0, 2}));
    Nastav(v, {"aCislovaniRostlinPanel"}, T == 0);
    Nastav(v, {"aCislovaniRostlinPanelZavrit"}, s.PanelCislovani);
    Nastav(v, {"aGpsPanelZavrit"}, s.PanelGps);
    Nastav(v, {"aGpsPresunoutPrvek"}, S && s.ZnamaPoloha && typ({0, 2}));
    Nastav(v, {"aGpsMojePozice"}, s.ZnamaPoloha && typ({0, 2}));

    // Terrain actions: decided only in terrain and 3D windows, elsewhere they keep their state.
    if (W && typ({2, 3, 4})) {
        Nastav(v, {"aTerenBod", "aTerenUseckaHrana", "aTerenUseckaOblouk", "aTerenPropojitBody", "aTerenZobrazitBody",
                   "aTerenZobrazitPricky"},
               T == 2);
        Nastav(v, {"aTerenZobrazitUsecky", "aTerenZobrazitMrizku", "aTerenZobrazitVrstevnice", "aTerenZobrazitPrechody",
                   "aTerenZobrazitVykopy", "aTerenZobrazitPudorys"},
               T == 2 || s.Teren3D);
    }

    // Visibility.
    v.Viditelne.insert(u"aTerenUkazTeren"_s, typ({3, 4}));
    for (const char *a : {"aTerenBod", "aTerenUseckaHrana", "aTerenUseckaOblouk"})
        v.Viditelne.insert(QString::fromLatin1(a), T == 2);
    v.Viditelne.insert(u"a3DOn"_s, typ({0, 2}));
    v.Viditelne.insert(u"aNoveOknoAxonometrie"_s, typ({0, 2}));
    v.Viditelne.insert(u"aNoveOknoPerspektiva"_s, typ({0, 2}));
    v.Viditelne.insert(u"a3DOff"_s, typ({3, 4}));
    v.Viditelne.insert(u"aNastaveni3D"_s, W && typ({3, 4}));
    v.Viditelne.insert(u"aExportovatObrazek3D"_s, typ({3, 4}));

    v.Panely.insert(u"Ikony4"_s, W && typ({2, 3, 4}) && s.MaTeren);
    v.Panely.insert(u"Ikony1"_s, W && T == 0);
    v.Panely.insert(u"Ikony3"_s, W && T == 0);
    v.Panely.insert(u"Ikony2"_s, W && typ({0, 1}));
    v.Panely.insert(u"Ikony6"_s, W && typ({0, 1}));
    v.Panely.insert(u"Ikony7"_s, W && T == 1);
    v.Panely.insert(u"Ikony8"_s, W && T == 1);
    v.Panely.insert(u"IkonyRozvrzeniTiskuVlevo"_s, W && T == 1);
    v.Panely.insert(u"Ikony5"_s, W && typ({0, 2, 3, 4}));
    v.Panely.insert(u"IkonyTerenVlevo"_s, W && T == 2);
    v.Panely.insert(u"UpravyPrvku"_s, true);

    if (W) {
        v.TlacitkoPohledy = T == 2   ? u"aPohledyTeren"_s
                            : T == 1 ? u"aPohledyRozvrzeni"_s
                            : typ({3, 4}) ? u"aPohledy3D"_s
                                          : u"aPohledyPudorys"_s;
    }
    v.TlacitkoOblast = T != 0 ? u"aVlozitOblastDoRozvrzeni"_s : u"aVlozitOblastDoPudorysu"_s;
    v.TlacitkoKoty = T != 0 ? u"aVlozitMeritkoVRozvrzeni"_s : u"aVlozitKoty"_s;
    if (T == 0)
        v.NapovedaVrstvy = u"Název vrstvy, ve které se nachází (poslední) vybraný prvek; kliknutím můžete změnit "
                           u"vrstvu vybraných prvků"_s;
    else if (typ({3, 4}))
        v.NapovedaVrstvy = u"Doba potřebná pro vykreslení posledního 3D zobrazení a statistika načítání textur."_s;

    // The layer box serves plans (with a project) and print layouts.
    v.VrstvyPovoleny = (W && T == 0) || (W && T == 1);
    v.PanelCislovaniZobrazit = panelCislovaniZaskrtnut && T == 0;
    v.PanelGpsZobrazit = gpsZaskrtnut && typ({0, 2});
    return v;
}

QStringList RizeneAkce() {
    tStavOkna s;
    s.Okno = true;
    s.Typ = 2;
    return Spocitej(s).Povoleno.keys();
}

uint32_t BarvaPresnosti(double metry) {
    if (metry <= 5) return 0x00FF00;
    if (metry <= 10) return 0xFFFF00;
    if (metry <= 15) return 0xFFA500;
    return 0xFF0000;
}

} // namespace StavAkci
