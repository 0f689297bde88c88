#pragma once
// The sweeps' knowledge of what an element dialog's OK remembers for the next element.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "project/KodyPrvku.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "terrain3d/Teren.h"

// What an element dialog's OK remembers for the next element, its own declared effect also
// when the dialog is left alone: the height a terrain point's dialog shows becomes the height
// new points take, and the mulch material a planted element's or a paved area's dialog shows
// becomes the last used one. Written down before the dialog; after it, Over tells a change
// other than that one and puts the earlier values back, so that nothing else may change;
// Ucinek says whether the declared change happened (it is a step of its own and marks the
// project modified).
class tPametProDalsi {
public:
    tPametProDalsi(tProjekt &p, const std::vector<tObjektHT *> &vyber) : fP(p), fVyber(vyber) {
        for (int i = 0; i < p.Teren.Count(); ++i)
            if (auto *t = dynamic_cast<tTeren *>(p.Teren.GetItem(i))) fVysky.emplace_back(t, t->LastZ);
        fMulc = p.MinulyMulcovaciMaterial;
    }
    QString Over() {
        QStringList chyby;
        // The height the selected points share, if they are points and share one.
        std::optional<double> vyska;
        for (tObjektHT *e : fVyber) {
            auto *b = dynamic_cast<tBodTerenu *>(e);
            if (!b || (vyska && *vyska != b->Z.Hodnota())) {
                vyska.reset();
                break;
            }
            vyska = b->Z.Hodnota();
        }
        fNove.clear();
        for (auto &[t, z] : fVysky) {
            fNove.emplace_back(t, t->LastZ);
            if (t->LastZ == z) continue;
            if (vyska && t->LastZ == *vyska) Ucinek = true;
            else chyby << QStringLiteral("the terrain's height for new points became %1, not the point's").arg(t->LastZ, 0, 'g', 17);
            t->LastZ = z;
        }
        fNovyMulc = fP.MinulyMulcovaciMaterial;
        if (fP.MinulyMulcovaciMaterial != fMulc) {
            const auto mulcuje = [this](tObjektHT *e) {
                const uint16_t k = e->WhoAmI(nullptr, &fP);
                return k == kpRostlina || k == kpSkupina || k == kpRadovaVysadba || k == kpZahon || k == kpKvetina ||
                       k == kpZpevnenaPlocha;
            };
            if (!fP.MinulyMulcovaciMaterial.isEmpty() && std::any_of(fVyber.begin(), fVyber.end(), mulcuje))
                Ucinek = true;
            else
                chyby << QStringLiteral("the last used mulch became \"%1\"").arg(fP.MinulyMulcovaciMaterial);
            fP.MinulyMulcovaciMaterial = fMulc;
        }
        return chyby.join(QStringLiteral("; "));
    }
    // After Over: the values the dialog left, as the program has them.
    void Obnov() {
        for (auto &[t, z] : fNove) t->LastZ = z;
        fP.MinulyMulcovaciMaterial = fNovyMulc;
    }
    bool Ucinek = false;

private:
    tProjekt &fP;
    std::vector<tObjektHT *> fVyber;
    std::vector<std::pair<tTeren *, double>> fVysky, fNove;
    QString fMulc, fNovyMulc;
};
