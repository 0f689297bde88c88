#pragma once
// A small project with numbered plants for the plant list tests: the databank of five plants
// (0 Tilia cordata, 1 Picea abies, 2 Cornus alba, 3 Hedera helix, 4 Salvia nemorosa, all of
// user 0, numbers 1..5), opened as the program's databank with its notes, and the legend
// record registered.
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "core/ConfigDat.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "elements/landscape/Vysadby.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/DrevinyPomocne.h"
#include "plantdb/DrevinyProjektu.h"
#include "plantdb/VlastniUdaje.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "printing/reports/Legenda.h"
#include "project/Projekt.h"
#include "common/Registrovano.h"

struct tRegistraceLegendy {
    tTvurceZaznamu stare[4];
    std::optional<tRegistrovano<tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>> registrace;
    tRegistraceLegendy() {
        stare[0] = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::Legenda, {});
        stare[1] = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::Cislovani, {});
        stare[2] = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::DrevinyMale, {});
        stare[3] = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::PrevodDrevin, {});
        registrace.emplace();
    }
    ~tRegistraceLegendy() {
        registrace.reset();
        SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::Legenda, stare[0]);
        SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::Cislovani, stare[1]);
        SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::DrevinyMale, stare[2]);
        SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::PrevodDrevin, stare[3]);
    }
};

// The five plants with national names, as the program's databank.
struct tDatabankaSeznamu {
    tSlozka slozka;
    tDatabankaSeznamu() {
        std::vector<tDrevina> v;
        const char16_t *lat[] = {u"Tilia cordata", u"Picea abies", u"Cornus alba", u"Hedera helix", u"Salvia nemorosa"};
        const char16_t *ces[] = {u"lípa srdčitá", u"smrk ztepilý", u"svída bílá", u"břečťan popínavý", u"šalvěj hajní"};
        for (int i = 0; i < 5; ++i) {
            tDrevina d = Drevina(uint16_t(i + 1), 0, QString::fromUtf16(lat[i]), QString::fromUtf16(ces[i]));
            d.TypPolozky = i == 4 ? 10 : 0;
            // A broadleaved tree, a conifer, a shrub, a climber and a perennial: categories of their own.
            d.Cha.Typ = i == 1 ? 0 : 1;
            d.Cha.Vzrust = i == 2 ? 1 : i == 3 ? 2 : 0;
            v.push_back(d);
        }
        ZapisSoubor(slozka.Soubor(QStringLiteral("Dreviny.dat")), Databanka(v));
        DrevinyGlobalne::Otevri(slozka.Cesta(), slozka.Cesta());
    }
    ~tDatabankaSeznamu() { DrevinyGlobalne::Zavri(); }
    // The user's note of plant i.
    void Poznamka(int i, const QString &text) {
        const tDrevina *d = DrevinyGlobalne::Databanka()->RStrom_P(i);
        auto p = std::make_unique<tVlastniUdajORostline>(tVlastniUdajORostline::KlicRostliny(*d));
        p->Popis = text;
        DrevinyGlobalne::Poznamky()->WriteItem(std::move(p));
    }
};

// A databank registered as the one projects ask for plant names, as the program's start-up
// does; without a databank given it answers with the program's one.
struct tRegistraceDrevin {
    tDrevinyProjektu dreviny;
    IDrevinyProjektu *predchozi;
    explicit tRegistraceDrevin(const tDreviny *d = nullptr) : dreviny(d), predchozi(SluzbyProjektu::NastavDreviny(&dreviny)) {}
    ~tRegistraceDrevin() { SluzbyProjektu::NastavDreviny(predchozi); }
    tRegistraceDrevin(const tRegistraceDrevin &) = delete;
    tRegistraceDrevin &operator=(const tRegistraceDrevin &) = delete;
};

// A project whose legend is a tLegenda, with elements added by the helpers.
struct tProjektSeznamu {
    tRegistraceLegendy registrace;
    tDatabankaSeznamu databanka;
    tProjekt projekt;
    tProjektSeznamu() { ConfigDat::Config().JazykSestavy = 0; }
    ~tProjektSeznamu() {
        ConfigDat::Config().JazykSestavy = 0;
        projekt.VsechnyPrvky.FreeObjectsAndClear();
    }
    tLegenda &Leg() { return *Legenda::DejLegendu(&projekt); }
    void Cislo(int16_t rost, int32_t cislo, const QString &zkratka = {}) {
        projekt.Cisla.PridejPolozku(rost, cislo);
        projekt.Cisla[projekt.Cisla.Count() - 1]->Zkratka = zkratka;
        projekt.Cisla.Serad(tCisloRostlinyObjComparer_1);
    }
    // A single plant (new when nova) in a layer.
    tRostlina *Strom(int16_t rost, bool nova, int16_t vrstva = 0, int32_t par = 0) {
        auto *s = new tRostlina(&projekt);
        s->r.Rost = rost;
        s->r.Par = par | (nova ? rpNovaVysadba : 0);
        s->Vrstva = vrstva;
        projekt.VsechnyPrvky.Add(s);
        return s;
    }
    // A row planting of n plants.
    tRadovaVysadba *Rada(int16_t rost, bool nova, int32_t n) {
        auto *s = new tRadovaVysadba(&projekt);
        s->r.Rost = rost;
        s->r.Par = nova ? rpNovaVysadba : 0;
        s->PocetRostlin = n;
        projekt.VsechnyPrvky.Add(s);
        return s;
    }
    tCislovaniRostlin &Cislovani() { return *ZaznamyRostlinProjektu::Cislovani(&projekt); }
};
