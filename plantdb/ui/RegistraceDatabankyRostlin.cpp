#include "plantdb/ui/RegistraceDatabankyRostlin.h"

#include <QApplication>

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

// Every plant key with a photo in the albums the settings link, in one pass over the albums.
void SberFotekAlb(QSet<quint32> &klice) {
    auto pridej = [&klice](const tPripojeneFotky *album) {
        if (!album) return;
        for (const auto &f : album->fList) {
            if (const auto *v = dynamic_cast<const tFotkaVlastni *>(f.get())) {
                klice.insert(tModelDatabanky::Klic(v->RostlinaSkupina, v->fRostlinaCislo, v->fRostlinaZadal));
            } else {
                // The other albums name a plant without its group: both kinds match.
                klice.insert(tModelDatabanky::Klic(0, f->fRostlinaCislo, f->fRostlinaZadal));
                klice.insert(tModelDatabanky::Klic(10, f->fRostlinaCislo, f->fRostlinaZadal));
            }
        }
    };
    pridej(PripojeneFotky::FotkyVlastni);
    if (ConfigDat::Config().Propojeni_FotkyHtw) pridej(PripojeneFotky::FotkyProgramu);
    if (ConfigDat::Config().Propojeni_Jehlicnany) pridej(PripojeneFotky::FotkyJehlicnany);
}

} // namespace

void RegistrujDatabankuRostlin() {
    tRegistraceDoProjektu r(VraceniRegistraci<&RegistrujDatabankuRostlin>().Zacni());
    static tProhlizecDatabankou prohlizec;
    r.Jine([](IProhlizecDrevin *p) { return SluzbyProjektu::NastavProhlizecDrevin(p); },
           static_cast<IProhlizecDrevin *>(&prohlizec));
    tModelDatabanky::SberFotek() = &SberFotekAlb;
    // The photo strip behind the databank's "Obrázky" and the plants' photo command.
    TDbfDrevinyForm::UkazObrazky() = [](int rostlina) {
        ListaFotografii::UkazObrazky(QApplication::activeWindow(), rostlina);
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
