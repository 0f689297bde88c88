#pragma once
// Shared helpers of the terrain tests: a terrain in a bare project, a recording stand-in for
// the project's services and scripted terrain dialogs, and a byte builder for hand-made
// records.
#include <QByteArray>
#include <QString>
#include <cstring>
#include <deque>
#include <memory>
#include <random>

#include "core/Kodovani.h"
#include "core/UNIZpravy.h"
#include <thread>
#include "core/Stream.h"
#include "core/Verze.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "terrain3d/SluzbyTerenu.h"
#include "terrain3d/Teren.h"
#include "common/Registrovano.h"

// Records what a terrain asks of its project.
class tZaznamSluzeb : public ISluzbyTerenu {
public:
    tZaznamSluzeb() {
        fPredchozi = SluzbyTerenu::Registruj([this](tProjekt *) { return this; });
    }
    ~tZaznamSluzeb() override { SluzbyTerenu::Registruj(fPredchozi); }

    double NadmorskaVyskaNuly() const override { return nula; }
    const tPrvky *Vyber() const override { return &vyber; }
    void Deselect(tOkno *) override { ++deselect; }
    void Select(tObjektHT *p, tOkno *, bool v) override {
        if (v) vybrane.push_back(p);
    }
    void OdeberZVyberu(tObjektHT *p) override { vyber.Remove(p); }
    void Backup(tOkno *, const std::vector<tObjektHT *> &p) override {
        ++backup;
        zalohovane = p;
    }
    void BackupDoplnJeden(tObjektHT *p) override { doplnene.push_back(p->IdPrvku()); }
    void BackupDoplnAuto() override { ++doplnAuto; }
    void BackupCancel() override { ++cancel; }
    void SetZmeneno() override { ++zmeneno; }
    void EndOp() override { ++endOp; }
    void PrekresliVsechny() override { ++prekresli; }
    void PrekresliVsechnyTereny() override { ++prekresliTereny; }
    void VyvolejPrekresleniVsech(tCastiObrazu) override { ++prekresliNevybrane; }
    void VyvolejPrekresleni(tOkno *, tCastiObrazu) override { ++prekresliOkno; }
    tNastaveniPropojeni &NastaveniPropojeni() override { return nastaveni; }

    double nula = 0;
    tVyber vyber;
    std::vector<tObjektHT *> vybrane, zalohovane;
    std::vector<int32_t> doplnene;
    int deselect = 0, backup = 0, doplnAuto = 0, cancel = 0, zmeneno = 0, endOp = 0, prekresli = 0,
        prekresliTereny = 0, prekresliNevybrane = 0, prekresliOkno = 0;
    tNastaveniPropojeni nastaveni;

private:
    SluzbyTerenu::tPoskytovatel fPredchozi;
};

// Scripted answers of the terrain dialogs.
class tSkriptDialogu : public ITerenDialogy {
public:
    tSkriptDialogu() { fPredchozi = TerenDialogy::Nastav(this); }
    ~tSkriptDialogu() override { TerenDialogy::Nastav(fPredchozi); }

    bool PropojeniTerenu(tNastaveniPropojeni &n, int usecek, int bodu) override {
        pocetUsecek = usecek;
        pocetBodu = bodu;
        ++otevreno;
        if (!ok) return false;
        n = propojeni;
        return true;
    }
    bool ZmenaVysky(bool vyberPovolen, bool &vsechny, double &zmena) override {
        nabidnutVyber = vyberPovolen;
        ++otevreno;
        if (!ok) return false;
        vsechny = vsechnyBody;
        zmena = zmenaVysky;
        return true;
    }
    bool OtoceniTerenu(const tPrvky *, double &uhel, double &x, double &y) override {
        ++otevreno;
        if (!ok) return false;
        uhel = uhelStupne;
        x = stredX;
        y = stredY;
        return true;
    }
    bool PosunTerenu(double &dx, double &dy) override {
        ++otevreno;
        if (!ok) return false;
        dx = posunX;
        dy = posunY;
        return true;
    }
    void CekejNaVypocet(const std::function<void()> &spustit, const std::function<bool()> &hotovo, const std::function<int()> &,
                        const std::function<void()> &zrusit) override {
        // Asked to stop before the worker starts: it stops after the first edge.
        if (zrusitHned) zrusit();
        spustit();
        while (!hotovo()) std::this_thread::yield();
    }

    bool ok = true;
    tNastaveniPropojeni propojeni;
    bool vsechnyBody = true;
    double zmenaVysky = 0, uhelStupne = 0, stredX = 0, stredY = 0, posunX = 0, posunY = 0;
    bool zrusitHned = false;
    bool nabidnutVyber = false;
    int otevreno = 0, pocetUsecek = -1, pocetBodu = -1;

private:
    ITerenDialogy *fPredchozi = nullptr;
};

// A terrain of a bare project, built element by element as the terrain window's tools do.
struct tTestTeren {
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    tProjekt projekt;
    std::unique_ptr<tTeren> teren;

    tTestTeren() {
        teren = std::make_unique<tTeren>(&projekt);
    }
    tPrvky &L() { return teren->Prvky; }

    tBodTerenu *Bod(double x, double y, double z = 0, bool pomocny = false) {
        auto *b = new tBodTerenu(&projekt);
        b->X = x;
        b->Y = y;
        b->Z = z;
        b->Pomocny = pomocny;
        b->SetIdPrvku(L().DejVolneIdPrvku());
        L().Add(b);
        return b;
    }
    // An edge as a tool makes it: inserted, then it completes its triangles.
    tUseckaTerenu *Usecka(tBodTerenu *a, tBodTerenu *b, bool doplnit = true) {
        auto *u = new tUseckaTerenu(&projekt);
        u->b1 = a->IdPrvku();
        u->b2 = b->IdPrvku();
        u->SetIdPrvku(L().DejVolneIdPrvku());
        L().Add(u);
        u->Changed(chVlozil, 0, 0);
        if (doplnit) u->DoplnTrojuhelniky();
        return u;
    }
    template <typename T> std::vector<T *> Vsechny() {
        std::vector<T *> v;
        for (int i = 0; i < L().Count(); ++i)
            if (auto *p = dynamic_cast<T *>(L().GetItem(i))) v.push_back(p);
        return v;
    }
    int PocetTroj() { return int(Vsechny<tTrojuhelnikTerenu>().size()); }
    int PocetHran() { return int(Vsechny<tUseckaTerenu>().size()); }
    tTrojuhelnikTerenu *Troj(const tBodTerenu *a, const tBodTerenu *b, const tBodTerenu *c) {
        for (auto *t : Vsechny<tTrojuhelnikTerenu>())
            if (t->JsemToJa3(a->IdPrvku(), b->IdPrvku(), c->IdPrvku())) return t;
        return nullptr;
    }
    // Deletes an element as the project does: the change first, then out of the list.
    void Smaz(tObjektHT *p) {
        p->Changed(chMazani, 0, 0);
        L().Remove(p);
        delete p;
    }
};

// Hand-made little-endian records.
class tBajty {
public:
    QByteArray b;
    template <typename T> tBajty &Hodnota(T v) {
        char buf[sizeof(T)];
        std::memcpy(buf, &v, sizeof(T));
        b.append(buf, sizeof(T));
        return *this;
    }
    tBajty &I32(int32_t v) { return Hodnota(v); }
    tBajty &I16(int16_t v) { return Hodnota(v); }
    tBajty &U16(uint16_t v) { return Hodnota(v); }
    tBajty &U8(uint8_t v) { return Hodnota(v); }
    tBajty &U32(uint32_t v) { return Hodnota(v); }
    tBajty &F64(double v) { return Hodnota(v); }
    // A string in the form of the version: UTF-16 with its count, or Windows-1250 bytes
    // with their count before 4900.
    tBajty &Str(int32_t verze, const QString &s) {
        if (verze < kVerzeUnicode) {
            const QByteArray a = s.toLatin1();
            I32(int32_t(a.size()));
            b.append(a);
        } else {
            I32(int32_t(s.size()));
            for (QChar c : s) U16(c.unicode());
        }
        return *this;
    }
    // The base record of every element.
    tBajty &Zaklad(int32_t verze, int32_t id, int16_t vrstva = 0) {
        I32(id).I16(vrstva);
        if (verze <= 6003) U8(0);
        return *this;
    }
};

// Sets the read version from a combined version.
inline void NastavVerzi(int32_t v) {
    if (v <= 330)
        SetReadVersion(uint16_t(v), 0);
    else
        SetReadVersion(uint16_t(v / 10), uint8_t(v % 10));
}

// Random points in a square with smooth heights.
inline std::vector<std::array<double, 3>> NahodneBody(int n, double strana, unsigned seed) {
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> r(0, strana);
    std::vector<std::array<double, 3>> v;
    for (int i = 0; i < n; ++i) {
        const double x = r(g), y = r(g);
        v.push_back({x, y, 3 * std::sin(x / (strana / 5)) + 2 * std::cos(y / (strana / 7))});
    }
    return v;
}
