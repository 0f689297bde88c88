// The commands of a terrain window that act on the whole terrain: the automatic
// triangulation, the height change, turning, shifting and scaling, and the conversion of
// auxiliary points.
#include <algorithm>
#include <cmath>
#include <exception>
#include <thread>
#include <unordered_map>

#include "core/Dialogy.h"
#include "core/Stream.h"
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
    // The joining works about the middle of the points' box: on a surveyor's grid the points
    // lie hundreds of kilometres from the plan's origin, where the angles and areas it compares
    // lose their digits. What it makes goes by index, so the shift changes nothing else.
    double x1 = HUGE_VAL, y1 = HUGE_VAL, x2 = -HUGE_VAL, y2 = -HUGE_VAL;
    for (const tBodTerenu *b : body)
        if (std::isfinite(b->X) && std::isfinite(b->Y)) {
            x1 = std::min(x1, b->X), x2 = std::max(x2, b->X);
            y1 = std::min(y1, b->Y), y2 = std::max(y2, b->Y);
        }
    const double sx = x1 <= x2 ? std::round((x1 + x2) / 2) : 0, sy = y1 <= y2 ? std::round((y1 + y2) / 2) : 0;
    for (size_t i = 0; i < body.size(); ++i) {
        indexBodu[body[i]->IdPrvku()] = int32_t(i);
        v.body.push_back({body[i]->X - sx, body[i]->Y - sy, body[i]->Z, body[i]->Pomocny});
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
    //
    // A point's edge list is sorted again after every edge it gains. The worker kept the same
    // lists by the same rule, so a point whose list it saw whole takes the worker's final
    // order at the end instead of being sorted over and over. It must have seen it whole:
    // every id of the list one of the point's edges, and every id, the point's own among
    // them, naming in the list the element the worker was given. Any other point is sorted
    // as it goes.
    std::vector<std::pair<int32_t, int32_t>> noveKonce;  // the new edges' points, as made
    std::vector<int8_t> najednou(body.size(), -1);  // -1 not yet known, 0 no, 1 yes
    std::vector<uint8_t> ziskal(body.size(), 0);
    const auto Najednou = [&](size_t i) {
        if (najednou[i] < 0) {
            tBodTerenu *b = body[i];
            bool ano = r.vejirZacatky.size() == body.size() + 1 &&
                       v.hranyBodu[i].size() == size_t(b->SeznamHran.Count()) && dynamic_cast<tBodTerenu *>(Prvky.NajdiPrvek(b->IdPrvku())) == b;
            for (size_t k = 0; ano && k < v.hranyBodu[i].size(); ++k) {
                const int32_t h = v.hranyBodu[i][k];
                const Triangulace::tHrana &e = v.hrany[size_t(h)];
                const int32_t druhy = e.a == int32_t(i) ? e.b : e.a;
                ano = dynamic_cast<tUseckaTerenu *>(Prvky.NajdiPrvek(b->SeznamHran.DEJ(int(k)))) == hrany[size_t(h)] &&
                      dynamic_cast<tBodTerenu *>(Prvky.NajdiPrvek(body[size_t(druhy)]->IdPrvku())) == body[size_t(druhy)];
            }
            najednou[i] = ano ? 1 : 0;
        }
        return najednou[i] == 1;
    };
    const auto PridejKBodu = [&](size_t i, int32_t id) {
        if (Najednou(i))
            ziskal[i] = 1;
        else
            body[i]->PridejUseckuDoSeznamu(id, true);
    };
    // The points left for the end get their lists: the worker's order when the run is
    // through, else the new edges one by one, as they would have come.
    const auto DoplnSeznamy = [&](bool cely) {
        for (size_t i = 0; i < body.size(); ++i) {
            if (!ziskal[i]) continue;
            tSeznamIDs &l = body[i]->SeznamHran;
            if (cely) {
                l.Clear();
                for (int32_t j = r.vejirZacatky[i]; j < r.vejirZacatky[i + 1]; ++j)
                    l.Pridej(hrany[size_t(r.vejirHrany[size_t(j)])]->IdPrvku());
            }
        }
        if (!cely)
            for (size_t j = 0; j < noveKonce.size(); ++j)
                for (const int32_t i : {noveKonce[j].first, noveKonce[j].second})
                    if (ziskal[size_t(i)]) body[size_t(i)]->PridejUseckuDoSeznamu(hrany[hrany.size() - noveKonce.size() + j]->IdPrvku(), true);
    };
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
                hrany.push_back(h);
                noveKonce.emplace_back(u.a, u.b);
                PridejKBodu(size_t(u.a), h->IdPrvku());
                PridejKBodu(size_t(u.b), h->IdPrvku());
            } else {
                auto *t = new tTrojuhelnikTerenu(projekt);
                t->SetRodic(&Prvky);
                t->MakeNew(body[size_t(u.a)]->IdPrvku(), body[size_t(u.b)]->IdPrvku(), body[size_t(u.c)]->IdPrvku());
                t->SetIdPrvku(Prvky.DejVolneIdPrvku());
                Prvky.Add(t);
                if (s) s->BackupDoplnJeden(t);
            }
        }
        DoplnSeznamy(true);
        for (size_t i = 0; i < hrany.size() && i < r.sousedi.size(); ++i) hrany[i]->Sousedi = r.sousedi[i];
    } catch (...) {
        DoplnSeznamy(false);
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
    // Every point may have moved or changed its height.
    Prvky.ZmenenoVse();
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

std::vector<double> tTeren::PolohyBodu() const {
    const std::vector<tBodTerenu *> body = VsechnyBody();
    std::vector<double> polohy;
    polohy.reserve(body.size() * 2);
    for (const tBodTerenu *b : body) {
        polohy.push_back(b->X);
        polohy.push_back(b->Y);
    }
    return polohy;
}

void tTeren::NastavPolohyBodu(const std::vector<double> &polohy) {
    const std::vector<tBodTerenu *> body = VsechnyBody();
    // Positions of another set of points would put them in the wrong places: nothing changes.
    if (polohy.size() != body.size() * 2) return;
    for (size_t i = 0; i < body.size(); ++i) {
        body[i]->X = polohy[2 * i];
        body[i]->Y = polohy[2 * i + 1];
    }
    ObnovPoZmeneBodu();
}

QByteArray tTeren::PametProNoveBody() const {
    TMemoryStream s;
    WriteValues(s, MinZ, MaxZ, LastZ);
    return s.Data();
}

void tTeren::NastavPametProNoveBody(const QByteArray &pamet) {
    // Another length is no record of this terrain: nothing changes.
    if (pamet.size() != qsizetype(3 * sizeof(double))) return;
    TMemoryStream s(pamet);
    ReadValuesStrict(s, MinZ, MaxZ, LastZ);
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
