// The commands of a terrain window that act on the whole terrain: the automatic
// triangulation, the height change, turning, shifting and scaling, and the conversion of
// auxiliary points.
#include <exception>
#include <thread>
#include <unordered_map>

#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "terrain3d/Teren.h"

namespace {
int PocetHran(const tPrvky &l) {
    int n = 0;
    for (int i = 0; i < l.Count(); ++i)
        if (dynamic_cast<const tUseckaTerenu *>(l.GetItem(i))) ++n;
    return n;
}
} // namespace

std::vector<tBodTerenu *> tTeren::VsechnyBody() const {
    std::vector<tBodTerenu *> v;
    for (int i = 0; i < Prvky.Count(); ++i)
        if (auto *b = dynamic_cast<tBodTerenu *>(Prvky.GetItem(i))) v.push_back(b);
    return v;
}

void tTeren::PropojVsechnyBody(tOkno *okno) {
    tProjekt *projekt = ProjektTerenu();
    if (!okno || !projekt) return;
    ISluzbyTerenu *s = SluzbyTerenu::Dej(projekt);
    if (s) s->Deselect(okno);
    const int hran = PocetHran(Prvky);
    int platnych = 0;
    for (tBodTerenu *b : VsechnyBody())
        if (!b->Pomocny) ++platnych;
    if (hran == 0) {
        UNI::ZobrazUpozorneni(
            QStringLiteral("Před tím, než spustíte automatické propojení bodů, vytvořte ručně alespoň jednu úsečku."));
        return;
    }
    if (platnych <= 2) {
        UNI::ZobrazUpozorneni(QStringLiteral("Musí být zadány nejméně 3 platné body terénu."));
        return;
    }
    tNastaveniPropojeni mistni;
    tNastaveniPropojeni &nastaveni = s ? s->NastaveniPropojeni() : mistni;
    if (!TerenDialogy::Aktualni().PropojeniTerenu(nastaveni, hran, platnych)) return;
    PropojBody(nastaveni, okno);
}

Triangulace::tVysledek tTeren::PropojBody(const tNastaveniPropojeni &nastaveni, tOkno *okno) {
    tProjekt *projekt = ProjektTerenu();
    ISluzbyTerenu *s = SluzbyTerenu::Dej(projekt);

    // The worker's own arrays: points, edges and triangles by index, in list order.
    std::vector<tBodTerenu *> body = VsechnyBody();
    std::unordered_map<int32_t, int32_t> indexBodu, indexHran;
    indexBodu.reserve(body.size() * 2);
    Triangulace::tVstup v;
    v.body.reserve(body.size());
    for (size_t i = 0; i < body.size(); ++i) {
        indexBodu[body[i]->IdPrvku()] = int32_t(i);
        v.body.push_back({body[i]->X, body[i]->Y, body[i]->Z, body[i]->Pomocny});
    }
    std::vector<tUseckaTerenu *> hrany;
    for (int i = 0; i < Prvky.Count(); ++i) {
        tObjektHT *p = Prvky.GetItem(i);
        if (auto *u = dynamic_cast<tUseckaTerenu *>(p)) {
            const auto a = indexBodu.find(u->b1), b = indexBodu.find(u->b2);
            if (a == indexBodu.end() || b == indexBodu.end()) continue;
            indexHran[u->IdPrvku()] = int32_t(hrany.size());
            hrany.push_back(u);
            v.hrany.push_back({a->second, b->second});
        } else if (auto *t = dynamic_cast<tTrojuhelnikTerenu *>(p)) {
            const auto a = indexBodu.find(t->Body[0]), b = indexBodu.find(t->Body[1]), c = indexBodu.find(t->Body[2]);
            if (a == indexBodu.end() || b == indexBodu.end() || c == indexBodu.end()) continue;
            v.troj.push_back({a->second, b->second, c->second});
        }
    }
    v.hranyBodu.resize(body.size());
    for (size_t i = 0; i < body.size(); ++i)
        for (int32_t id : body[i]->SeznamHran.Ids()) {
            const auto h = indexHran.find(id);
            if (h != indexHran.end() && hrany[size_t(h->second)]->ObsahujeBod(body[i]->IdPrvku()))
                v.hranyBodu[i].push_back(h->second);
        }
    v.vrstevnice = nastaveni.Metoda == 1;
    v.minUhel = nastaveni.MinUhel;

    tPresypaciHodiny hodiny;
    // The run rewrites the neighbour byte of the edges it starts from (their counts and the
    // finished bit), so the step holds their copies: undo gives every byte back.
    if (s) s->Backup(okno, std::vector<tObjektHT *>(hrany.begin(), hrany.end()));

    std::atomic<bool> zrusit{false}, hotovo{false};
    std::atomic<int> pocet{0};
    Triangulace::tVysledek r;
    std::exception_ptr chyba;
    std::thread prace;
    const auto spustit = [&] {
        if (prace.joinable()) return;
        prace = std::thread([&] {
            try {
                r = Triangulace::Spust(v, &zrusit, &pocet);
            } catch (...) {
                chyba = std::current_exception();
            }
            hotovo = true;
        });
    };
    try {
        TerenDialogy::Aktualni().CekejNaVypocet(spustit, [&] { return hotovo.load(); }, [&] { return pocet.load(); },
                                                [&] { zrusit = true; });
        // A wait that returned without starting the worker still gets its result.
        spustit();
    } catch (...) {
        zrusit = true;
        spustit();
        prace.join();
        if (s) s->BackupCancel();
        throw;
    }
    prace.join();
    if (chyba) {
        if (s) s->BackupCancel();
        std::rethrow_exception(chyba);
    }
    if (r.prilisBlizko >= 0) {
        if (s) {
            s->BackupCancel();
            s->Select(body[size_t(r.prilisBlizko)], okno, true);
        }
        UNI::ZobrazUpozorneni(UNI::FormatCisla(
            QStringLiteral("Výkres obsahuje body, které jsou příliš blízko sebe (méně než %.6f m)."),
            {Triangulace::kMinVzdalenost}));
        return r;
    }

    // The main thread adds what the worker made, in its order, so the ids are those the
    // run would have given in place.
    try {
        for (const Triangulace::tUdalost &u : r.udalosti) {
            if (!u.trojuhelnik) {
                auto *h = new tUseckaTerenu(projekt);
                h->SetRodic(&Prvky);
                h->b1 = body[size_t(u.a)]->IdPrvku();
                h->b2 = body[size_t(u.b)]->IdPrvku();
                h->Vyhladit = nastaveni.DruhUsecek == 1;
                h->SetIdPrvku(Prvky.DejVolneIdPrvku());
                try {
                    h->Inicializace(projekt);
                    Prvky.Add(h);
                } catch (...) {
                    delete h;
                    throw;
                }
                if (s) s->BackupDoplnJeden(h);
                body[size_t(u.a)]->PridejUseckuDoSeznamu(h->IdPrvku(), true);
                body[size_t(u.b)]->PridejUseckuDoSeznamu(h->IdPrvku(), true);
                hrany.push_back(h);
            } else {
                auto *t = new tTrojuhelnikTerenu(projekt);
                t->SetRodic(&Prvky);
                t->MakeNew(body[size_t(u.a)]->IdPrvku(), body[size_t(u.b)]->IdPrvku(), body[size_t(u.c)]->IdPrvku());
                t->SetIdPrvku(Prvky.DejVolneIdPrvku());
                Prvky.Add(t);
                if (s) s->BackupDoplnJeden(t);
            }
        }
        for (size_t i = 0; i < hrany.size() && i < r.sousedi.size(); ++i) hrany[i]->Sousedi = r.sousedi[i];
    } catch (...) {
        if (s) {
            s->BackupDoplnAuto();
            s->SetZmeneno();
            s->PrekresliVsechnyTereny();
        }
        throw;
    }
    if (s) {
        s->BackupDoplnAuto();
        s->SetZmeneno();
        s->PrekresliVsechnyTereny();
    }
    return r;
}

void tTeren::ObnovPoZmeneBodu() {
    for (tBodTerenu *b : VsechnyBody()) b->SeradHrany();
    for (int i = 0; i < Prvky.Count(); ++i)
        if (auto *t = dynamic_cast<tTrojuhelnikTerenu *>(Prvky.GetItem(i))) t->fNormalaPripravena = false;
    ZjistiMeze();
    SeradTrojuhelniky();
}

void tTeren::HromadnaZmenaVysky(tOkno *okno) {
    if (!okno) return;
    ISluzbyTerenu *s = SluzbyTerenu::Dej(ProjektTerenu());
    const tPrvky *vyber = s ? s->Vyber() : nullptr;
    const bool jeVyber = vyber && vyber->Count() > 0;
    bool vsechny = !jeVyber;
    double zmena = 0;
    if (!TerenDialogy::Aktualni().ZmenaVysky(jeVyber, vsechny, zmena) || zmena == 0) return;
    std::vector<tBodTerenu *> body;
    if (vsechny) {
        body = VsechnyBody();
    } else {
        for (int i = 0; i < vyber->Count(); ++i)
            if (auto *b = dynamic_cast<tBodTerenu *>(vyber->GetItem(i)); b && b->Rodic() == &Prvky) body.push_back(b);
    }
    if (body.empty()) return;
    // One undo step that marks the project changed; the planes follow at once.
    if (s) s->Backup(okno, std::vector<tObjektHT *>(body.begin(), body.end()));
    for (tBodTerenu *b : body) b->Z += zmena;
    ObnovPoZmeneBodu();
    if (s) {
        s->BackupDoplnAuto();
        s->SetZmeneno();
        s->PrekresliVsechny();
    }
}

void tTeren::OtocCelyTeren(tOkno *okno) {
    if (!okno) return;
    ISluzbyTerenu *s = SluzbyTerenu::Dej(ProjektTerenu());
    double uhel = 0, x = 0, y = 0;
    if (!TerenDialogy::Aktualni().OtoceniTerenu(s ? s->Vyber() : nullptr, uhel, x, y) || uhel == 0) return;
    const std::vector<tBodTerenu *> body = VsechnyBody();
    if (s) s->Backup(okno, std::vector<tObjektHT *>(body.begin(), body.end()));
    OtocCelyTeren0(uhel * M_PI / 180, x, y);
    if (s) {
        s->BackupDoplnAuto();
        s->SetZmeneno();
        s->PrekresliVsechny();
    }
}

void tTeren::OtocCelyTeren0(double uhel, double stredX, double stredY) {
    if (uhel == 0) return;
    for (tBodTerenu *b : VsechnyBody()) {
        tBod p{b->X, b->Y};
        Vzorce::OtocBod(p, {stredX, stredY}, uhel);
        b->X = p.xx;
        b->Y = p.yy;
    }
    ObnovPoZmeneBodu();
}

void tTeren::PosunCelyTeren(tOkno *okno) {
    if (!okno) return;
    ISluzbyTerenu *s = SluzbyTerenu::Dej(ProjektTerenu());
    double dx = 0, dy = 0;
    if (!TerenDialogy::Aktualni().PosunTerenu(dx, dy) || (dx == 0 && dy == 0)) return;
    const std::vector<tBodTerenu *> body = VsechnyBody();
    if (s) s->Backup(okno, std::vector<tObjektHT *>(body.begin(), body.end()));
    PosunCelyTeren0(dx, dy);
    if (s) {
        s->BackupDoplnAuto();
        s->SetZmeneno();
        s->PrekresliVsechny();
    }
}

void tTeren::PosunCelyTeren0(double dx, double dy) {
    for (tBodTerenu *b : VsechnyBody()) {
        b->X += dx;
        b->Y += dy;
    }
    ObnovPoZmeneBodu();
}

void tTeren::ZmenaVelikostiCelyTeren0(double faktor) {
    if (!(faktor > 0)) return;
    for (tBodTerenu *b : VsechnyBody()) b->ZmenVelikost(faktor, true);
    ObnovPoZmeneBodu();
}

void tTeren::PomocneBodyNaPlatne(tOkno *okno) {
    std::vector<tBodTerenu *> pomocne;
    for (tBodTerenu *b : VsechnyBody())
        if (b->Pomocny) pomocne.push_back(b);
    if (pomocne.empty()) {
        UNI::ZobrazUpozorneni(QStringLiteral("Výkres neobsahuje žádné pomocné body terénu."));
        return;
    }
    if (UNI::DotazAnoNeStorno(QStringLiteral("Počet pomocných bodů terénu: %1. Chcete je všechny převést na platné body?")
                                  .arg(pomocne.size())) != 1)
        return;
    ISluzbyTerenu *s = SluzbyTerenu::Dej(ProjektTerenu());
    if (s) s->Backup(okno, std::vector<tObjektHT *>(pomocne.begin(), pomocne.end()));
    try {
        for (tBodTerenu *b : pomocne) {
            b->Pomocny = false;
            b->Changed(chVlastnosti, 0, 0);
        }
        if (s) {
            s->VyvolejPrekresleni(okno, coPrvkyNevybrane);
            s->BackupDoplnAuto();
            s->SetZmeneno();
            s->EndOp();
        }
    } catch (...) {
        if (s) {
            s->VyvolejPrekresleni(okno, coPrvkyNevybrane);
            s->BackupCancel();
        }
        throw;
    }
}
