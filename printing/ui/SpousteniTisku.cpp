#include "printing/ui/SpousteniTisku.h"

#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/ExportPdfForm.h"
#include "printing/ui/RozvrzeniForm.h"
#include "printing/ui/TiskPudorysuForm.h"
#include "core/Stream.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Undo.h"

#include <QCoreApplication>
#include <QPrinter>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace SpousteniTisku {

namespace {
std::unique_ptr<QPrinter> gTiskarna;
}

QPrinter &Tiskarna() {
    if (!gTiskarna) {
        gTiskarna = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The print system's connection goes with the application, so the printer goes first.
        qAddPostRoutine([] { gTiskarna.reset(); });
    }
    return *gTiskarna;
}

namespace {
// The project's layouts as the file keeps them: each one's id and record, in the list's order.
struct tRozvrzeniProjektu {
    std::vector<std::pair<int32_t, QByteArray>> Zaznamy;
    bool operator==(const tRozvrzeniProjektu &) const = default;
};

tRozvrzeniProjektu ZaznamyRozvrzeni(tProjekt &p) {
    tRozvrzeniProjektu r;
    for (int i = 0; i < p.Rozvrzeni.Count(); ++i)
        if (auto *rt = dynamic_cast<tRozvrzeniTisku *>(p.Rozvrzeni.GetItem(i))) {
            TMemoryStream s;
            rt->Put(s);
            r.Zaznamy.emplace_back(rt->IdPrvku(), s.Data());
        }
    return r;
}

tRozvrzeniTisku *RozvrzeniZeZaznamu(tProjekt &p, const QByteArray &zaznam, int32_t id) {
    auto rt = std::make_unique<tRozvrzeniTisku>(&p);
    TMemoryStream s(zaznam);
    rt->Get(s);
    rt->SetIdPrvku(id);
    for (int i = 0; i < rt->Prvky.Count(); ++i)
        if (tObjektHT *e = rt->Prvky.GetItem(i)) e->Inicializace(&p);
    return rt.release();
}

// Puts the project's layouts as the records keep them: a layout the records lack goes with
// the windows open on it, one they hold and the project lacks comes back in its place, and
// one both hold takes the settings of its record (its items, which the layout's own windows
// undo, stay the objects they are).
void NastavRozvrzeni(tProjekt &p, const tRozvrzeniProjektu &cil) {
    std::vector<int32_t> ids;
    for (const auto &[id, zaznam] : cil.Zaznamy) ids.push_back(id);
    for (int i = p.Rozvrzeni.Count() - 1; i >= 0; --i) {
        auto *rt = dynamic_cast<tRozvrzeniTisku *>(p.Rozvrzeni.GetItem(i));
        if (!rt || std::find(ids.begin(), ids.end(), rt->IdPrvku()) != ids.end()) continue;
        const tOkna okna = p.Okna();
        for (IFormularOkna *o : okna)
            if (o->Okno().Info.fTypOkna == toRozvrzeniTisku && o->Okno().Info.fRozvrzeniTiskuId == rt->IdPrvku()) o->Uvolni();
        p.Rozvrzeni.Remove(rt);
        delete rt;
    }
    for (size_t i = 0; i < cil.Zaznamy.size(); ++i) {
        const auto &[id, zaznam] = cil.Zaznamy[i];
        const int misto = p.Rozvrzeni.NajdiPoradiPrvku(id);
        if (misto < 0) {
            tRozvrzeniTisku *v = RozvrzeniZeZaznamu(p, zaznam, id);
            p.Rozvrzeni.VlozNaMista({{int(i), v}});
            v->SetRodic(&p.Rozvrzeni);
        } else if (auto *rt = dynamic_cast<tRozvrzeniTisku *>(p.Rozvrzeni.GetItem(misto))) {
            std::unique_ptr<tRozvrzeniTisku> z(RozvrzeniZeZaznamu(p, zaznam, id));
            rt->PrevezmiNastaveni(*z);
        }
    }
    p.POJMENUJOKNA();
    p.VyvolejPrekresleniVsech(coPozadi);
}
// The project's layouts written down before a dialog that may change them; after it, what
// changed becomes one undo step in the window given (none without a window, or when the window
// is gone).
class tKrokRozvrzeni {
public:
    explicit tKrokRozvrzeni(tProjekt &p) : fP(p), fPred(ZaznamyRozvrzeni(p)) {}
    void Potvrd(IFormularOkna *okno) const {
        if (!okno || std::find(fP.Okna().begin(), fP.Okna().end(), okno) == fP.Okna().end()) return;
        if (ZaznamyRozvrzeni(fP) == fPred) return;
        tTransakceUpravy uprava(fP, okno, nullptr, false);
        fP.UndoZaznamy.DoplnProhozeni([p = &fP, jine = fPred]() mutable {
            tRozvrzeniProjektu ted = ZaznamyRozvrzeni(*p);
            NastavRozvrzeni(*p, jine);
            jine = std::move(ted);
        });
        uprava.Potvrd();
    }

private:
    tProjekt &fP;
    tRozvrzeniProjektu fPred;
};
} // namespace

bool Tisk_RT(tProjekt *pr, IFormularOkna *okno, tRozvrzeniTisku *rt, bool aRovnouNahled) {
    if (pr && okno) pr->Deselect(okno);
    if (!rt) return false;
    if (rt->Prvky.Count() == 0) {
        UNI::ZobrazUpozorneni(QStringLiteral("Rozvržení tisku je prázdné - není co tisknout.\r\rPřidejte prosím nejprve "
                                             "jednotlivé oblasti tisku příkazem Rozvržení tisku, Přidat oblast tisku."));
        return false;
    }
    // "Upravit parametry..." inside changes the layout: one undo step of the window printed from.
    const std::optional<tKrokRozvrzeni> krok = pr && okno ? std::optional<tKrokRozvrzeni>(std::in_place, *pr) : std::nullopt;
    TTiskPudorysuForm f(nullptr, &Tiskarna());
    {
        tPresypaciHodiny hodiny;
        f.Nastav(rt, pr, aRovnouNahled);
    }
    f.exec();
    if (krok) krok->Potvrd(okno);
    return true;
}

void PRACE_RT(tProjekt *pr, IFormularOkna *okno) {
    if (!pr) return;
    const tKrokRozvrzeni krok(*pr);
    TRozvrzeniForm f;
    {
        tPresypaciHodiny hodiny;
        f.Nastav(pr, false);
    }
    f.exec();
    krok.Potvrd(okno);
}

ExportPdf::tVysledek Export_Pdf1(tProjekt *pr, tRozvrzeniTisku *rt, IFormularOkna *okno) {
    const std::optional<tKrokRozvrzeni> krok = pr && okno ? std::optional<tKrokRozvrzeni>(std::in_place, *pr) : std::nullopt;
    tExportPdfUiQt ui;
    const ExportPdf::tVysledek v = ExportPdf::Export_Pdf1(pr, rt, ui);
    if (krok) krok->Potvrd(okno);
    return v;
}

ExportPdf::tVysledek Export_Pdf2(tProjekt *pr, const tRozvrzeniTiskuSeznamSerazeny *seznam, bool viceSouboru) {
    tExportPdfUiQt ui;
    return ExportPdf::Export_Pdf2(pr, seznam, viceSouboru, ui);
}

}  // namespace SpousteniTisku
