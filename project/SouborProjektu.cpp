#include "project/SouborProjektu.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <exception>

#include "canvas/textury/Material.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/SlozkaVedleProjektu.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/HlavickaDat.h"
#include "core/Verze.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"

namespace {
tTvurceOken gTvurceOken;

const char kZnacka[3] = {'P', 'R', 'J'};

bool Od(int32_t verze) { return ReadVersion() >= verze; }

// The plants of a number list translated through the file's plant table; an entry whose plant
// is no longer found, or that would name a plant a second time, is left out.
// Whether anything changed: then the numbers are worked out again once the elements are read.
bool PrevedCislaRostlin(tCislaRostlin &cisla, const tZaznamProjektu &tabulka) {
    tCislaRostlin prevedene;
    bool zmena = false;
    for (int i = 0; i < cisla.Count(); ++i) {
        const int32_t nova = tabulka.PrevedIndexRostliny(cisla[i]->Rost);
        if (nova < 0 || nova > INT16_MAX || prevedene.NajdiPoradi_Nesetrideno(int16_t(nova)) >= 0) {
            zmena = true;
            continue;
        }
        zmena = zmena || nova != cisla[i]->Rost;
        tCisloRostlinyObj c;
        c.Assign(cisla[i]);
        c.Rost = int16_t(nova);
        prevedene.PridejKopii(&c);
    }
    if (zmena) cisla.CopyFrom(prevedene);
    return zmena;
}

void PutOkna(const tProjekt &p, TStream &s) {
    const tOkna &okna = p.Okna();
    if (!okna.empty() && !(gTvurceOken.Kod && gTvurceOken.Put))
        throw ExHortana(QStringLiteral("Okna projektu nelze uložit."));
    WriteValue<int32_t>(s, int32_t(okna.size()));
    for (IFormularOkna *o : okna) {
        WriteValue<int16_t>(s, gTvurceOken.Kod(o));
        gTvurceOken.Put(o, s);
    }
}

void GetOkna(tProjekt &p, TStream &s) {
    // The forms of the fresh project's list are the application's; a project being read has none.
    const int32_t pocet = ReadValueStrict<int32_t>(s);
    CheckCount(s, pocet, 2);
    for (int32_t i = 0; i < pocet; ++i) {
        const int16_t kod = ReadValueStrict<int16_t>(s);
        if (kod != kKodOknaPudorys && kod != kKodOknaAxonometrie && kod != kKodOknaPerspektiva)
            // The entry would have its own record after the code, of unknown length: reading on
            // would take those bytes for the next section.
            throw ExHortana(QStringLiteral("Neznámý druh okna (kód: %1).").arg(kod));
        if (!gTvurceOken.Get) throw ExHortana(QStringLiteral("Okna projektu nelze načíst."));
        gTvurceOken.Get(&p, kod, s);
    }
}

// The message of a damaged project file: which file, which part of it, and what was wrong.
QString ZpravaPoskozeni(const QString &soubor, const QString &cast, const ExHortana &e) {
    return QStringLiteral("Soubor projektu \"%1\" je poškozený, chyba je v části \"%2\": %3")
        .arg(QDir::toNativeSeparators(soubor), cast, e.Zprava());
}

// Rethrows the error of a part of the file with the file and the part named, keeping its kind.
[[noreturn]] void HlasPoskozeni(const QString &soubor, const QString &cast, const ExHortana &e) {
    if (dynamic_cast<const ExStream *>(&e)) throw ExStream(ZpravaPoskozeni(soubor, cast, e));
    throw ExHortana(ZpravaPoskozeni(soubor, cast, e));
}

// Asks whether to open what was read so far; Yes swallows the error, anything else passes it
// on, naming the file and its damaged part.
void NabidniOtevrit(const ExHortana &e, bool prvky, const QString &soubor, const QString &cast) {
    const QString text = prvky ? QStringLiteral("Při načítání prvků došlo k chybě (%1). Chcete výkres otevřít, přestože "
                                                "některé další údaje (rozvržení tisku, modelace terénu apod.) nebudou načteny?")
                               : QStringLiteral("Při načítání projektu došlo k chybě (%1). Chcete výkres otevřít, přestože "
                                                "některé další údaje (rozvržení tisku, modelace terénu apod.) nebudou načteny?");
    if (UNI::DotazAnoNeStorno(text.arg(ZpravaPoskozeni(soubor, cast, e))) != 1) HlasPoskozeni(soubor, cast, e);
}
} // namespace

namespace SouborProjektu {
std::vector<tMaterial *> VychoziMaterialy(tProjekt &p) {
    return {p.Cesta_Material.get(),         p.Zidka_MaterialZidky.get(), p.Zidka_MaterialVrsku.get(),
            p.Podezdeny_MaterialZdi.get(),  p.Podezdeny_VrsekZdi.get(),  p.Podezdeny_MaterialSloupku.get(),
            p.Podezdeny_VrsekSloupku.get()};
}

const tTvurceOken &TvurceOken() { return gTvurceOken; }

tTvurceOken RegistrujTvurceOken(tTvurceOken tvurce) {
    tTvurceOken p = std::move(gTvurceOken);
    gTvurceOken = std::move(tvurce);
    return p;
}

QString NazevPrevedeneho(const QString &stary, const std::function<bool(const QString &)> &obsazeno) {
    const QFileInfo f(stary);
    const QString pripona = f.suffix().isEmpty() ? QString() : QStringLiteral(".") + f.suffix();
    QString nazev = f.dir().filePath(QStringLiteral("Převedený ") + f.fileName());
    for (int n = 2; obsazeno(nazev); ++n)
        nazev = f.dir().filePath(QStringLiteral("Převedený %1 (%2)%3").arg(f.completeBaseName()).arg(n).arg(pripona));
    return nazev;
}

std::unique_ptr<tZaznamProjektu> TabulkaZeStavajicichIndexu(tProjekt &projekt) {
    auto tabulka = SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::PrevodDrevin, &projekt);
    tPrevodDrevin *prevod = tabulka ? tabulka->DejPrevodDrevin() : nullptr;
    if (!prevod) return nullptr;
    projekt.VsechnyPrvky.DejRostlinyKPrevodu(prevod);
    if (projekt.Legenda) projekt.Legenda->DejRostlinyKPrevodu(*prevod);
    return tabulka;
}
} // namespace SouborProjektu

QString SouborProjektu::UlozenyNazev(const QString &soubor) {
    try {
        TOknoSouboru s(soubor);
        tCteniVerze verze;
        if (!verze.Zacni(s, kZnacka) || ReadVersion() > kAktualniVerze || !Od(304)) return {};
        return UNI::NactiString(s, ReadsAnsiStrings());
    } catch (const ExHortana &) {
        return {};
    }
}

void tProjekt::Put(TStream &s) {
    // The file states the lowest sub-version of 627 that keeps everything it holds: 627.0,
    // which every reader of the 627 format opens, unless a record keeps what only a later one
    // has room for (627.1: a seesaw of its own colour; 627.2: a perspective view with the side
    // ratio of its window). The records say so before the write, which then writes everything
    // once.
    const int64_t zacatek = s.Position();
    auto zapis = [&](uint8_t podverze) {
        tVerzeZapisu verze(podverze);
        ZapisHlavicku(s, kZnacka, podverze);
        UNI::ZapisString(s, NazevSouboru);                                  // 1
        Slozky.Put(s);                                                      // 2
        UNI::ZapisString(s, SlozkaFotografieKPrvku);                        // 3
        Rastr.Put(s);                                                       // 4
        Vykres.Put(s);                                                      // 5
        SadHodnotyObj.Put(s);                                               // 6
        WriteValue<int32_t>(s, MinuleOkno);                                 // 7
        Vrstvy.Put(s);                                                      // 8
        WriteValue<int16_t>(s, PracovniVrstva);                             // 9
        for (tMaterial *m : SouborProjektu::VychoziMaterialy(*this)) m->Put(s);             // 10
        VsechnyPrvky.Put(s, true);                                          // 11
        Rozvrzeni.Put(s, true);                                             // 12
        Teren.Put(s, true);                                                 // 13
        PutOkna(*this, s);                                                  // 14
        CislaVlastni.Put(s);                                                // 15
        Cisla.Put(s);
        Cislovani->Put(s);                                                  // 16
        InventarizaceNastaveni.Put(s);                                      // 17
        WriteValue(s, Stiny);                                               // 18
        VodiciCary->Put(s);                                                 // 19
        Prichytavani.Put(s);                                                // 20
        Legenda->Put(s);                                                    // 21
        PodkladyRozpoctu.Put(s);                                            // 22
        PrehledKveteni.Put(s);                                              // 23
        SeznamPrvku.Put(s);                                                 // 24
        PripojeneDXF->Put(s);                                               // 25
        PripojeneWms->Put(s);                                               // 26
        WriteValue<bool>(s, PripojeneGisZobrazit);                          // 27
        Spendliky.Put(s);                                                   // 28
        OznaceniZavlah.Put(s);                                              // 29
        UNI::ZapisString(s, MinulyMulcovaciMaterial);                       // 30
        // 31: the plant table is built afresh from what the elements and the legend use; the
        // plant references in the file are its indexes, so without it they would be lost.
        {
            auto tabulka = SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::PrevodDrevin, this);
            if (tPrevodDrevin *prevod = tabulka->DejPrevodDrevin()) {
                VsechnyPrvky.DejRostlinyKPrevodu(prevod);
                if (Legenda) Legenda->DejRostlinyKPrevodu(*prevod);
            }
            // Numbers given by hand name their plants by index too: registered, they follow their
            // plants to another databank's order.
            for (int i = 0; i < CislaVlastni.Count(); ++i) tabulka->PridejIndexRostliny(CislaVlastni[i]->Rost);
            tabulka->Put(s);
        }
        if (Vykres.VlastniTexturyUlozit) {                                  // 32
            // Every user texture the project shows goes with it: the defaults of new elements,
            // the ground of the 3D views and the materials of the plan's and layouts' elements,
            // so that another computer (or this one after the texture is deleted) still has it.
            tExterniTextury pouzite;
            std::vector<const tMaterial *> materialy;
            for (tMaterial *m : SouborProjektu::VychoziMaterialy(*this)) materialy.push_back(m);
            materialy.push_back(Vykres.PodkladLetoMaterial.get());
            materialy.push_back(Vykres.PodkladZimaMaterial.get());
            tMaterial::PridejPouziteExtTextury(materialy, pouzite);
            VsechnyPrvky.DejExterniTextury(&pouzite);
            Rozvrzeni.DejExterniTextury(&pouzite);
            VlastniTextury::GlobalniDefinice().PutUsed(s, pouzite);
            VlastniTextury->PutUsed(s, pouzite);
        }
        CaryObj.Put(s);                                                     // 33
        LastAxonDataObj->Put(s);                                            // 34
        LastPerspDataObj->Put(s);                                           // 35
        WriteValue<bool>(s, LastPerspektiva);                               // 36
        WriteValue<int32_t>(s, LastPohledID);                               // 37
        WriteValues(s, LastTerenVrstevnice, LastTerenVyhladit);             // 38
        WriteValue<double>(s, LastTerenMinUhel);                            // 39
        WriteValues(s, MinuleSrafovaniPodleBarvyKvetuKryti, MinuleSrafovaniPodleBarvyKvetuPomerBile);  // 40
        WriteValue<uint8_t>(s, 0);                                          // 41
        return verze.Vyzadovano();
    };
    const int32_t potreba = std::max({VsechnyPrvky.VerzeKZapisu(), Rozvrzeni.VerzeKZapisu(), Teren.VerzeKZapisu()});
    const auto podverzeKVerzi = [](int32_t verze) {
        return uint8_t(std::clamp(verze - KombinovanaVerze(kVerzeProgramu, 0), 0, int(kPodverzeProgramu)));
    };
    uint8_t podverze = podverzeKVerzi(potreba);
    // A record the look beforehand missed still asks while it is written: rather than lose
    // what it keeps, the file is written again at the later sub-version.
    if (const int32_t vyzadano = zapis(podverze); vyzadano > KombinovanaVerze(kVerzeProgramu, podverze)) {
        podverze = podverzeKVerzi(vyzadano);
        s.SetPosition(zacatek);
        zapis(podverze);
    }
    AktVerze = int16_t(kVerzeProgramu);
    AktVerzeSub = podverze;
}

void tProjekt::Get(TStream &s, bool autosaveCopy) {
    struct tNaKonci {
        tProjekt *p;
        ~tNaKonci() {
            SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
            p->fAutoSave.NaposledyUlozeno = QDateTime::currentDateTime();
        }
    } naKonci{this};
    // A file that could not be read is no project of the user's: the half-read project is
    // thrown away, and it must not enter the recent files as it goes.
    struct tPriNeuspechu {
        tProjekt *p;
        int vyjimek = std::uncaught_exceptions();
        ~tPriNeuspechu() {
            if (std::uncaught_exceptions() > vyjimek) p->ZadalNazevSouboru = false;
        }
    } priNeuspechu{this};
    Loading = true;
    struct tKonecNacitani {
        bool &l;
        ~tKonecNacitani() { l = false; }
    } konec{Loading};

    unsigned char h[kDelkaHlavicky] = {};
    const int64_t precteno = s.Read(h, kDelkaHlavicky);
    if (precteno >= 3 && h[0] == 'P' && h[1] == 'R' && h[2] == 0x1A) {
        s.SetPosition(0);
        ImportStareVerze(s);
        // The converted drawing is saved beside the old one, never over it, and never over
        // the project an earlier conversion of the same drawing became: the next save writes
        // to this name without asking.
        NazevSouboru = SouborProjektu::NazevPrevedeneho(NazevSouboru, [](const QString &n) { return QFileInfo::exists(n); });
        // The old format has no shadow settings; the animation still needs a usable step.
        Stiny.AnimaceKrok = 30;
        Stiny.AnimaceCekani = 2;
        InicializujNacteneSeznamy();
        // The old format keeps no plant numbers: the labels and lists get them now.
        PrepocitejCislaRostlinPoNacteni();
        return;
    }
    if (precteno < kDelkaHlavicky || h[0] != 'P' || h[1] != 'R' || h[2] != 'J' || h[3] != 0x1A)
        UNI::UpozorneniAPrerus(QStringLiteral("Soubor neobsahuje výkres Hortany."));
    const uint16_t verze = uint16_t(h[4] | (h[5] << 8));
    const uint8_t podverze = h[6];
    if (KombinovanaVerze(verze, podverze) > kAktualniVerze)
        UNI::UpozorneniAPrerus(QStringLiteral("Projekt, který se pokoušíte otevřít, byl vytvořen novější verzí programu "
                                              "(%1.%2.%3), než jakou používáte Vy (%4.%5.%6).\r\n\r\nProjekt bohužel "
                                              "není možné otevřít.")
                                   .arg(verze / 100)
                                   .arg(verze % 100, 2, 10, QLatin1Char('0'))
                                   .arg(podverze)
                                   .arg(kVerzeProgramu / 100)
                                   .arg(kVerzeProgramu % 100, 2, 10, QLatin1Char('0'))
                                   .arg(kPodverzeProgramu));
    SetReadVersion(verze, podverze);
    AktVerze = int16_t(verze);
    AktVerzeSub = podverze;

    // The part being read, named in the message of a damaged file.
    const QString soubor = NazevSouboru;
    QString cast = QStringLiteral("hlavička projektu");
    try {
        if (Od(304)) NazevSouboruPuvodni = UNI::NactiString(s, ReadsAnsiStrings());                 // 1
        if (autosaveCopy) {
            NazevSouboru = NazevSouboruPuvodni;
            ZadalNazevSouboru = false;
            SetZmeneno(true);
        }
        cast = QStringLiteral("složky projektu");
        if (Od(6053)) Slozky.Get(s);                                                                 // 2
        if (Od(6176)) SlozkaFotografieKPrvku = UNI::NazevSlozkyVedleProjektu(UNI::NactiString(s, ReadsAnsiStrings())); // 3
        cast = QStringLiteral("rastr");
        Rastr.Get(s);                                                                                // 4
        cast = QStringLiteral("nastavení výkresu");
        Vykres.Get(s);                                                                               // 5
        cast = QStringLiteral("sadové hodnoty");
        SadHodnotyObj.Get(s);                                                                        // 6
        cast = QStringLiteral("okna");
        MinuleOkno = ReadValueStrict<int32_t>(s);                                                    // 7
        cast = QStringLiteral("hladiny");
        Vrstvy.Get(s);                                                                               // 8
        if (Od(266)) PracovniVrstva = ReadValueStrict<int16_t>(s);                                   // 9
        cast = QStringLiteral("výchozí materiály");
        if (Od(315))
            for (tMaterial *m : SouborProjektu::VychoziMaterialy(*this)) m->Get(s);                                  // 10
    } catch (const ExAbort &) {
        throw;
    } catch (const ExHortana &e) {
        HlasPoskozeni(soubor, cast, e);
    }

    VsechnyPrvky.FreeObjectsAndClear();
    std::unique_ptr<tZaznamProjektu> tabulkaRostlin;
    // Set once the plan elements are due to take their plants' new numbers.
    tPrevodDrevin *prevestPrvky = nullptr;
    bool prepocitatCisla = false;
    // Which elements finished themselves as they were read.
    std::vector<const tObjektHT *> dokoncene;
    bool pokracovat = true;
    try {
        cast = QStringLiteral("prvky");
        VsechnyPrvky.Get(s, this, dokoncene);                                                                      // 11
    } catch (const ExAbort &) {
        throw;
    } catch (const ExHortana &e) {
        NabidniOtevrit(e, true, soubor, cast);
        pokracovat = false;
        JakoNeuplnaKopie();
    }
    if (pokracovat) {
        Rozvrzeni.Clear();
        try {
            cast = QStringLiteral("rozvržení tisku");
            if (Od(222)) Rozvrzeni.Get(s);                                                           // 12
            cast = QStringLiteral("modelace terénu");
            if (Od(224)) Teren.Get(s);                                                               // 13
            cast = QStringLiteral("okna projektu");
            GetOkna(*this, s);                                                                       // 14
            cast = QStringLiteral("číslování rostlin");
            if (Od(221)) {
                CislaVlastni.Get(s);                                                                 // 15
                Cisla.Get(s);
                Cislovani->Get(s);                                                                   // 16
                // Label heights were kept in other units before 276: files before 253 take the
                // usual quarter metre, those from 253 on kept ten times the height in metres.
                if (!Od(276)) {
                    double (*desetina)(double) = [](double v) { return v / 10; };
                    double (*ctvrtMetru)(double) = [](double) { return 0.25; };
                    if (tCislovaniRostlinZaklad *c = DejCislovani())
                        c->ZmenVelikostPismaPopisu(Od(253) ? desetina : ctvrtMetru);
                }
            }
            cast = QStringLiteral("nastavení inventarizace");
            if (Od(4821)) InventarizaceNastaveni.Get(s);                                             // 17
            cast = QStringLiteral("nastavení stínů");
            if (Od(252)) Stiny = ReadValueStrict<tStiny>(s);                                         // 18
            cast = QStringLiteral("vodicí čáry");
            if (Od(4611)) VodiciCary->Get(s);                                                        // 19
            cast = QStringLiteral("přichytávání");
            if (Od(4810)) Prichytavani.Get(s);                                                       // 20
            cast = QStringLiteral("legenda");
            if (Od(225)) Legenda->Get(s);                                                            // 21
            cast = QStringLiteral("podklady rozpočtu");
            if (Od(3581)) PodkladyRozpoctu.Get(s);                                                   // 22
            cast = QStringLiteral("přehled kvetení");
            if (Od(5098)) PrehledKveteni.Get(s);                                                     // 23
            cast = QStringLiteral("seznam prvků");
            if (Od(5101)) SeznamPrvku.Get(s);                                                        // 24
            cast = QStringLiteral("připojené výkresy DXF");
            if (Od(3305)) PripojeneDXF->Get(s);                                                      // 25
            cast = QStringLiteral("připojené mapové služby");
            if (Od(4504)) PripojeneWms->Get(s);                                                      // 26
            if (Od(4881)) PripojeneGisZobrazit = ReadValueStrict<bool>(s);                           // 27
            cast = QStringLiteral("špendlíky");
            if (Od(4005)) Spendliky.Get(s);                                                          // 28
            cast = QStringLiteral("označení závlah");
            if (Od(4108)) OznaceniZavlah.Get(s);                                                     // 29
            if (Od(4571)) MinulyMulcovaciMaterial = UNI::NactiString(s, ReadsAnsiStrings());         // 30
            cast = QStringLiteral("tabulka rostlin");
            // A file without the table names its plants by index alone, and an index names
            // another plant in another databank: an empty table marks every plant missing, to
            // be offered for removal, rather than let the drawing show other plants.
            tabulkaRostlin = SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::PrevodDrevin, this);
            if (Od(237)) tabulkaRostlin->Get(s);                                                     // 31
            cast = QStringLiteral("vlastní textury");
            // The switch is stored from 403.5 on; a file of 403.4 kept the blocks with it
            // as the switch's default does, whatever the user's defaults for new projects
            // (which the switch keeps until the file gives one) say.
            if (Od(4034) && (Vykres.VlastniTexturyUlozit || !Od(4035))) {                           // 32
                VlastniTextury->Clear();
                VlastniTextury->GetUsed(s, &VlastniTextury::GlobalniDefinice());
                VlastniTextury->GetUsed(s, &VlastniTextury::GlobalniDefinice());
                VlastniTextury->DoplnDoTextur();
            }
            // The plants read are found in today's databank (or the project's own list), and
            // every element and the legend take their new indexes. The elements take them in
            // the pass that initialises them (the table stays until then): a number depends on
            // the table alone, and one pass over a hundred thousand elements costs less than two.
            if (tabulkaRostlin) {
                tabulkaRostlin->NajdiNoveIndexy();
                if (tPrevodDrevin *prevod = tabulkaRostlin->DejPrevodDrevin()) {
                    prevestPrvky = prevod;
                    if (Legenda) Legenda->PrevedRostliny(*prevod);
                    // A number given by hand stays with its plant; one whose plant is no longer
                    // found has nothing left to number.
                    const bool vlastni = PrevedCislaRostlin(CislaVlastni, *tabulkaRostlin);
                    prepocitatCisla = PrevedCislaRostlin(Cisla, *tabulkaRostlin) || vlastni;
                }
            }
            CaryObj.Nuluj();
            cast = QStringLiteral("nastavení čar");
            if (Od(255)) CaryObj.Get(s);                                                             // 33
            cast = QStringLiteral("poslední pohledy");
            if (Od(277)) LastAxonDataObj->Get(s, false);                                             // 34
            if (Od(3305)) LastPerspDataObj->Get(s, false);                                           // 35
            if (Od(5024)) LastPerspektiva = ReadValueStrict<bool>(s);                                // 36
            if (Od(4705)) {
                LastPohledID = ReadValueStrict<int32_t>(s);                                          // 37
                ReadValuesStrict(s, LastTerenVrstevnice, LastTerenVyhladit);                         // 38
                LastTerenMinUhel = ReadValueStrict<double>(s);                                       // 39
            }
            if (Od(6181))
                ReadValuesStrict(s, MinuleSrafovaniPodleBarvyKvetuKryti, MinuleSrafovaniPodleBarvyKvetuPomerBile);  // 40
            if (Od(3395)) ReadValueStrict<uint8_t>(s);                                               // 41
        } catch (const ExAbort &) {
            throw;
        } catch (const ExHortana &e) {
            NabidniOtevrit(e, false, soubor, cast);
            JakoNeuplnaKopie();
        }
    }
    // Whatever the file held, the shadow animation needs a usable step and pause. The step may
    // run back in time as well as forward: one too small to see becomes 30 minutes its way.
    if (std::abs(int(Stiny.AnimaceKrok)) < 5) Stiny.AnimaceKrok = Stiny.AnimaceKrok < 0 ? -30 : 30;
    if (Stiny.AnimaceCekani <= 0) Stiny.AnimaceCekani = 2;
    NormalizujNastaveniStinu();

    InicializujNacteneSeznamy(prevestPrvky, &dokoncene);
    // Numbers stored against another databank's order are worked out against this one, so the
    // labels of the plan and the lists agree; numbers that still fit stay as the file has them.
    if (prepocitatCisla) PrepocitejCislaRostlinPoNacteni();
}

// What was opened of a damaged file is less than the file holds: saved under the file's name
// it would replace the only full copy of the drawing (and a second save its backup). It is
// treated as a recovered copy instead: the next save asks for a name, and closing asks whether
// to save.
void tProjekt::JakoNeuplnaKopie() {
    ZadalNazevSouboru = false;
    SetZmeneno(true);
}

void tProjekt::PrepocitejCislaRostlinPoNacteni() {
    const bool zmeneno = Zmeneno();
    PrepocitejCislaRostlin();
    SetZmeneno(zmeneno);
}

void tProjekt::InicializujNacteneSeznamy(tPrevodDrevin *prevod, const std::vector<const tObjektHT *> *dokoncene) {
    // The plan elements, by far the most, are walked once: each takes its plants' numbers,
    // initialises itself and is repaired while it is at hand. An element's repair looks at
    // the element alone, so repairing it before the layouts and terrains are initialised
    // gives what repairing after them gives. Once one repair changes or removes something,
    // the list's own repair runs in full afterwards, as it would have.
    // Elements that finished themselves while being read are passed by without being
    // touched: the record is in list order, so one look at its next entry tells. An element
    // found out of that order (had the list changed since) is walked again, which changes
    // nothing.
    static const std::vector<const tObjektHT *> kZadne;
    const std::vector<const tObjektHT *> &hotove = dokoncene ? *dokoncene : kZadne;
    size_t dalsiHotovy = 0;
    bool opravitZnovu = false;
    constexpr int kNapred = 6;
    for (int i = 0; i < VsechnyPrvky.Count(); ++i) {
        tObjektHT *p = VsechnyPrvky.GetItem(i);
        if (dalsiHotovy < hotove.size() && p == hotove[dalsiHotovy]) {
            ++dalsiHotovy;
            continue;
        }
        // The elements were made one after another, long out of the cache: the next ones are
        // fetched while this one is worked on.
        if (i + kNapred < VsechnyPrvky.Count())
            if (const tObjektHT *dalsi = VsechnyPrvky.GetItem(i + kNapred))
                for (int b = 0; b < int(sizeof(tObjektHT)) + 128; b += 64)
                    __builtin_prefetch(reinterpret_cast<const char *>(dalsi) + b);
        if (!p) continue;
        if (prevod) p->PrevedRostliny(prevod);
        p->Inicializace(this);
        if (!opravitZnovu) {
            bool zmenen = false, odstranit = false;
            p->Oprav(zmenen, odstranit);
            opravitZnovu = zmenen || odstranit;
        }
    }
    // Plants that neither the databank nor the project's own list knows any more are offered
    // for removal; taking the offer changes the drawing against its file, so it counts as a
    // change to be saved.
    if (prevod) {
        const int pred = VsechnyPrvky.Count();
        VsechnyPrvky.OdstranNeplatneRostliny();
        if (VsechnyPrvky.Count() != pred) SetZmeneno(true);
    }
    VsechnyPrvky.ZmenenoVse();
    for (tPrvky *seznam : {static_cast<tPrvky *>(&Rozvrzeni), &Teren})
        for (int i = 0; i < seznam->Count(); ++i) seznam->GetItem(i)->Inicializace(this);
    if (opravitZnovu) VsechnyPrvky.Oprav();
    Rozvrzeni.Oprav();
    Teren.Oprav();
    // A project always opens in at least one plan window.
    if (!DejOknoSPudorysem() && gTvurceOken.Novy) {
        const bool zmeneno = Zmeneno();
        gTvurceOken.Novy(this);
        SetZmeneno(zmeneno);
    }
}
