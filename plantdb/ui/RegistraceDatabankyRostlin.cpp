#include "plantdb/ui/RegistraceDatabankyRostlin.h"

#include <QApplication>
#include <typeinfo>
#include <vector>

#include "core/ConfigDat.h"
#include "plantdb/UkazObrazkyRostliny.h"
#include "plantdb/ui/DatabankaRostlin.h"
#include "plantdb/ui/ListaFotografii.h"
#include "printing/reports/PripojeneFotky.h"
#include "project/RegistraceDoProjektu.h"
#include "project/SluzbyProjektu.h"

namespace {

class tProhlizecDatabankou : public IProhlizecDrevin {
public:
    int VyberRostlinu(tProjekt *projekt, int pocatecni, bool trvalky, bool dreviny) override {
        return DatabankaRostlin::Okno()->VyberRostlinu(projekt, pocatecni, dreviny, trvalky);
    }
};

// The plant keys of one album's photos, kept while the album holds the same photo objects
// naming the same plants: gathering 20,000 links anew cost more at every opening of the
// databank than painting its whole list.
class tKliceAlba {
public:
    const QSet<quint32> &Klice(const tPripojeneFotky &album) {
        if (&album != fAlbum || !Stejne(album)) Sestav(album);
        return fKlice;
    }

private:
    struct tStopa {
        const tFotka *fotka;
        const std::type_info *typ;
        uint16_t cislo;
        int16_t zadal;
        int16_t skupina;  // -1 for a photo that names no group (it stands for both kinds)
    };
    static int16_t Skupina(const tFotka *f, bool vlastni) {
        return vlastni ? int16_t(static_cast<const tFotkaVlastni *>(f)->RostlinaSkupina) : int16_t(-1);
    }
    bool Stejne(const tPripojeneFotky &album) const {
        if (album.fList.size() != fStopy.size()) return false;
        for (size_t i = 0; i < fStopy.size(); ++i) {
            const tFotka *f = album.fList[i].get();
            const tStopa &s = fStopy[i];
            // Another object at a freed one's address is caught by its type or its plant; an
            // object of the same type has its group where it had it before.
            if (f != s.fotka || typeid(*f) != *s.typ || f->fRostlinaCislo != s.cislo || f->fRostlinaZadal != s.zadal ||
                Skupina(f, s.skupina >= 0) != s.skupina)
                return false;
        }
        return true;
    }
    void Sestav(const tPripojeneFotky &album) {
        fAlbum = &album;
        fStopy.clear();
        fStopy.reserve(album.fList.size());
        QSet<quint32> k;
        k.reserve(qsizetype(album.fList.size()));
        for (const auto &p : album.fList) {
            const tFotka *f = p.get();
            const bool vlastni = dynamic_cast<const tFotkaVlastni *>(f) != nullptr;
            const int16_t skupina = Skupina(f, vlastni);
            fStopy.push_back({f, &typeid(*f), f->fRostlinaCislo, f->fRostlinaZadal, skupina});
            if (vlastni) {
                k.insert(tModelDatabanky::Klic(skupina, f->fRostlinaCislo, f->fRostlinaZadal));
            } else {
                // The other albums name a plant without its group: both kinds match.
                k.insert(tModelDatabanky::Klic(0, f->fRostlinaCislo, f->fRostlinaZadal));
                k.insert(tModelDatabanky::Klic(10, f->fRostlinaCislo, f->fRostlinaZadal));
            }
        }
        fKlice = std::move(k);
    }

    const tPripojeneFotky *fAlbum = nullptr;
    std::vector<tStopa> fStopy;
    QSet<quint32> fKlice;
};

} // namespace

void SeberKliceFotek(QSet<quint32> &klice) {
    static tKliceAlba vlastni, programu, jehlicnany;
    auto pridej = [&klice](tKliceAlba &cache, const tPripojeneFotky *album) {
        if (!album) return;
        const QSet<quint32> &k = cache.Klice(*album);
        if (klice.isEmpty()) klice = k;  // shared, not copied
        else klice.unite(k);
    };
    pridej(vlastni, PripojeneFotky::FotkyVlastni);
    if (ConfigDat::Config().Propojeni_FotkyHtw) pridej(programu, PripojeneFotky::FotkyProgramu);
    if (ConfigDat::Config().Propojeni_Jehlicnany) pridej(jehlicnany, PripojeneFotky::FotkyJehlicnany);
}

void RegistrujDatabankuRostlin() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujDatabankuRostlin>().Zacni());
    static tProhlizecDatabankou prohlizec;
    r.Jine([](IProhlizecDrevin *p) { return SluzbyProjektu::NastavProhlizecDrevin(p); },
           static_cast<IProhlizecDrevin *>(&prohlizec));
    tModelDatabanky::SberFotek() = &SeberKliceFotek;
    // The photo strip behind the databank's "Obrázky" and the plants' photo command.
    TDbfDrevinyForm::UkazObrazky() = [](int rostlina, tFotka *vychozi) {
        ListaFotografii::UkazObrazky(QApplication::activeWindow(), rostlina, vychozi);
    };
    UkazObrazkyRostliny() = [](const tDrevina &rostlina) {
        TListaFotografiiForm f(QApplication::activeWindow());
        f.Nastav(rostlina, nullptr, false);
        f.exec();
    };
}

void OdregistrujDatabankuRostlin() {
    DatabankaRostlin::Zrus();
    tModelDatabanky::SberFotek() = nullptr;
    TDbfDrevinyForm::UkazObrazky() = nullptr;
    UkazObrazkyRostliny() = nullptr;
    VraceniRegistraci<&RegistrujDatabankuRostlin>().VratPosledni();
}
