#include "exchange/webcache/CacheUklid.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/PrioritaVlakna.h"

void tCacheUklid::run() {
    NastavNecinnouPrioritu();
    Proved();
}

namespace {
constexpr qint64 kDenUklidMs = 86400000;

struct tPolozkaSlozky {
    QByteArray cesta;
    bool slozka = false;
    bool soubor = false;  // a regular file or anything else that is no folder and no link
    qint64 zapsano = 0;   // ms since the epoch
    qint64 velikost = 0;
};

// Calls `f` for each entry of a folder, as the entry is itself: lstat never follows a link,
// and links are left out altogether. One entry at a time, so a folder of any size costs no
// memory. Returns whether the folder could be read and held nothing but what `f` was given;
// `f` returns false to stop.
template <typename F> bool ProjdiSlozku(const QString &slozka, F f) {
    const QByteArray s = QFile::encodeName(slozka);
    DIR *d = opendir(s.constData());
    if (!d) return false;
    bool jenTyto = true;
    while (dirent *e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        tPolozkaSlozky p;
        p.cesta = s + '/' + e->d_name;
        struct stat st;
        if (lstat(p.cesta.constData(), &st) != 0 || S_ISLNK(st.st_mode)) {
            jenTyto = false;
            continue;
        }
        p.slozka = S_ISDIR(st.st_mode);
        p.soubor = !p.slozka;
        p.zapsano = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
        p.velikost = qint64(st.st_size);
        if (!f(p)) {
            jenTyto = false;
            break;
        }
    }
    closedir(d);
    return jenTyto;
}
} // namespace

tCacheUklid::tCacheUklid(QString slozka, const QDateTime &dnesek)
    : fDnesek(dnesek.toMSecsSinceEpoch()), fSlozka(std::move(slozka)) {
    while (fSlozka.size() > 1 && fSlozka.endsWith(u'/')) fSlozka.chop(1);
}

// ---------------------------------------------------------------------------------------------

tHttpCacheUklid::tHttpCacheUklid(const QString &slozka, int velikostMB, int maxStariDni, const QDateTime &dnesek)
    : tCacheUklid(slozka, dnesek), fVelikostMB(std::clamp(velikostMB, 1, 100000)),
      fMaxStariDni(std::clamp(maxStariDni, -1, 3650)) {}

void tHttpCacheUklid::SectiVelikosti(const QString &slozka, int hloubka) {
    const qint64 posledni = qint64(fVelikostiDleStari.size()) - 1;
    ProjdiSlozku(slozka, [&](const tPolozkaSlozky &p) {
        if (Ukoncit()) return false;
        if (p.soubor) {
            // Whole days, rounded half to even.
            const double dni = std::nearbyint(double(fDnesek - p.zapsano) / double(kDenUklidMs));
            const qint64 i = std::clamp(qint64(dni), qint64(0), posledni);
            fVelikostiDleStari[size_t(i)] += p.velikost;
        } else if (hloubka > 0) {
            SectiVelikosti(QFile::decodeName(p.cesta), hloubka - 1);
        }
        return true;
    });
}

bool tHttpCacheUklid::Smaz(const QString &slozka, int hloubka) {
    bool vyprazdneno = true;
    const bool cela = ProjdiSlozku(slozka, [&](const tPolozkaSlozky &p) {
        if (Ukoncit()) return false;
        if (p.soubor) {
            if (p.zapsano < fHranice) {
                ::unlink(p.cesta.constData());
                struct stat st;
                if (lstat(p.cesta.constData(), &st) == 0) vyprazdneno = false;
            } else {
                vyprazdneno = false;
            }
        } else if (hloubka > 0) {
            // The folder's time as it was found: deleting its files below makes it new.
            const bool prazdna = Smaz(QFile::decodeName(p.cesta), hloubka - 1);
            if (!(prazdna && p.zapsano < fDnesek - kMinStariSlozkyMs && ::rmdir(p.cesta.constData()) == 0))
                vyprazdneno = false;
        } else {
            vyprazdneno = false;
        }
        return true;
    });
    return vyprazdneno && cela;
}

void tHttpCacheUklid::Proved() {
    try {
        if (!Ukoncit()) {
            fVelikostiDleStari.assign(size_t(std::max(fMaxStariDni, 1)), 0);
            SectiVelikosti(fSlozka, kHloubka);
            if (!Ukoncit()) {
                // The newest days stay until their sum passes the limit; nothing older than
                // the maximum age stays. The product is taken in 64 bits: 3000 MB must not wrap.
                const qint64 limit = qint64(fVelikostMB) * 1000000;
                const int delka = int(fVelikostiDleStari.size());
                int i = 0;
                qint64 suma = 0;
                while (i <= delka - 1 && i <= fMaxStariDni) {
                    suma += fVelikostiDleStari[size_t(i)];
                    if (suma > limit) break;
                    ++i;
                }
                fHranice = fDnesek - qint64(i) * kDenUklidMs;
                Smaz(fSlozka, kHloubka);
            }
            if (!Ukoncit()) fVseHotovo.store(true);
        }
    } catch (...) {
        // A cleaner that fails leaves the rest for its next run.
    }
    fUkonceno.store(true);
}

// ---------------------------------------------------------------------------------------------

tMaleObrazkyCacheUklid::tMaleObrazkyCacheUklid(const QString &slozka, int maxStariDni, bool rekurzivne,
                                               const QDateTime &dnesek)
    : tCacheUklid(slozka, dnesek), fMaxStariDni(std::clamp(maxStariDni, -1, 3650)), fMazatRekurzivne(rekurzivne) {}

void tMaleObrazkyCacheUklid::Smaz(const QString &slozka) {
    ProjdiSlozku(slozka, [&](const tPolozkaSlozky &p) {
        if (Ukoncit()) return false;
        if (p.soubor) {
            if (p.zapsano < fSmazatStarsiNez) ::unlink(p.cesta.constData());
        } else if (fMazatRekurzivne) {
            Smaz(QFile::decodeName(p.cesta));
        }
        return true;
    });
}

void tMaleObrazkyCacheUklid::Proved() {
    try {
        if (!Ukoncit()) {
            fSmazatStarsiNez = fDnesek - qint64(fMaxStariDni) * kDenUklidMs;
            Smaz(fSlozka);
            if (!Ukoncit()) fVseHotovo.store(true);
        }
    } catch (...) {
    }
    fUkonceno.store(true);
}
