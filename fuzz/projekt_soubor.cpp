// Feeds arbitrary bytes to the project file reader, both the current format and the older
// one ("PR" 0x1A), answering Yes to every question so that the reading goes as far as the
// bytes allow; what was read must write again. A polyline kind, the free text, a terrain
// and a terrain point are registered so that element records of either format reach an element reader;
// the web map backgrounds and the attached map are the program's own. The windows of the file
// read their records as the plan window's form reads them (without its widgets), so that a file
// with windows is read on past them.
#include <QByteArray>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "canvas/PlatnoDat.h"
#include "elements/landscape/VolnyText.h"
#include "exchange/webcache/RegistracePodkladuWms.h"
#include "project/KodyPrvku.h"
#include "planview/PohledOkna.h"
#include "project/Lomenice.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/SouborProjektu.h"

namespace {
class tVzdyAno : public tDialogy {
public:
    void Zprava(const QString &, const QString &) override {}
    int AnoNeStorno(const QString &) override { return 1; }
    int AnoNeStornoVse(const QString &) override { return 1; }
    int Opakovat(const QString &) override { return -1; }
    void Pipni() override {}
    void PresypaciHodiny(bool) override {}
};

class tFuzzLomenice : public tLomenice {
public:
    tFuzzLomenice(tProjekt *p, uint16_t kod) : tLomenice(p), fKod(kod) {}
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return fKod; }

private:
    uint16_t fKod;
};

class tFuzzTeren : public tLomenice {
public:
    using tLomenice::tLomenice;
    ~tFuzzTeren() override { fPrvky.FreeObjectsAndClear(); }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpTeren; }
    tPrvky *JakoSeznamPrvku() override { return &fPrvky; }

private:
    tPrvky fPrvky;
};

class tFuzzOkno : public IFormularOkna {
public:
    tFuzzOkno(tProjekt *p, int16_t kod) : Kod(kod) {
        fOkno.Projekt = p;
        fOkno.Okno = this;
        fOkno.Platno = &Platno;
        p->PridejOkno(this);
    }
    tOkno &Okno() override { return fOkno; }
    void VyvolejPrekresleni(tCastiObrazu) override {}
    void PrepocitejPlatno(bool) override {}
    void Prekresli() override {}
    void Uvolni() override {
        if (fOkno.Projekt) fOkno.Projekt->OdeberOkno(this);
        fOkno.Projekt = nullptr;
    }
    const int16_t Kod;
    tPlatno Platno;
    PohledOkna::tStavOkna Stav;

private:
    tOkno fOkno;
};

// The windows of the input being read; freed after its project.
std::vector<std::unique_ptr<tFuzzOkno>> gOkna;

bool Registruj() {
    tTvurceOken t;
    t.Kod = [](IFormularOkna *o) { return static_cast<tFuzzOkno *>(o)->Kod; };
    t.Put = [](IFormularOkna *o, TStream &s) {
        auto *f = static_cast<tFuzzOkno *>(o);
        PohledOkna::PutOkno(f->Okno(), f->Platno, f->Stav, s);
    };
    t.Get = [](tProjekt *p, int16_t kod, TStream &s) -> IFormularOkna * {
        gOkna.push_back(std::make_unique<tFuzzOkno>(p, kod));
        tFuzzOkno &f = *gOkna.back();
        try {
            PohledOkna::GetOkno(f.Okno(), f.Platno, f.Stav, s);
        } catch (...) {
            f.Uvolni();
            throw;
        }
        return &f;
    };
    SouborProjektu::RegistrujTvurceOken(std::move(t));
    for (int16_t kod : {int16_t(kpCesta), int16_t(kpKasna), int16_t(kpBazen),
                        int16_t(kpBodTerenu), int16_t(kpKresleniKrivka)})
        KodyPrvku::RegistrujKonstruktor(kod, [kod](tProjekt *p) { return new tFuzzLomenice(p, uint16_t(kod)); });
    // Free texts are the one kind the older format's importer drops after reading them.
    KodyPrvku::RegistrujKonstruktor(kpVolnyText, [](tProjekt *p) { return new tVolnyText(p); });
    KodyPrvku::RegistrujKonstruktor(kpTeren, [](tProjekt *p) { return new tFuzzTeren(p); });
    RegistrujPodkladyWms();
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static tVzdyAno ano;
    static const bool nastaveno = (Dialogy::Nastav(&ano), Registruj());
    (void)nastaveno;
    TReadOnlyMemoryStream s(data, int64_t(size));
    struct tUvolni {
        ~tUvolni() { gOkna.clear(); }
    } uvolni;
    tProjekt p;
    p.NazevSouboru = QStringLiteral("/tmp/Zahrada.prj");
    try {
        p.Get(s, (size & 1) != 0);
    } catch (const ExHortana &) {
        return 0;
    }
    try {
        TMemoryStream m;
        p.Put(m);
    } catch (const ExHortana &) {
        // records of subsystems not linked here cannot write themselves
    }
    return 0;
}
