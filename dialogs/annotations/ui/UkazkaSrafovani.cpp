#include "dialogs/annotations/ui/UkazkaSrafovani.h"

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/patterns/SrafovaniDat.h"
#include "project/SrafovaniVPudorysu.h"

namespace UkazkaSrafovani {

void Nakresli(const tSrafovaniVPudoryseObj &srafovani, QImage &obraz, TColor barva, TColor podlozeni,
              const tSrafovaniSeznam &seznam) {
    if (obraz.isNull() || srafovani.Typ == tSrafovaniVPudoryseObj::tsZadne) return;
    tSrafovaniVPudoryseObj s;
    s.Assign(&srafovani);
    if (!s.VlastniBarva) {
        s.VlastniBarva = true;
        s.BarvaBgra = Barva::ColorNaBgra(barva);
    }
    if (!s.PodlozeniVlastniBarva) {
        s.PodlozeniVlastniBarva = true;
        s.PodlozeniBarvaBgra = Barva::ColorNaBgra(podlozeni);
    }
    tPlatno platno;
    platno.PripravProPainter(&obraz, obraz.rect(), true, false);
    tUniCanvas *c = platno.UniCanvas;
    if (!c) return;
    c->BeginDraw();
    const double w = obraz.width(), h = obraz.height();
    // The corners are in pixels: a picture of 200 by 100 gives (0,0), (0,100), (200,100), (200,0).
    const tBod obrys[4] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
    s.VysrafujZadanouOblast(&platno, 4, obrys, nullptr, 0, seznam);
    c->EndDraw();
}

void Nakresli(const tSrafovaniVPudoryseObj &srafovani, QImage &obraz, TColor barva, TColor podlozeni) {
    Nakresli(srafovani, obraz, barva, podlozeni, SrafovaniSeznam());
}

} // namespace UkazkaSrafovani
