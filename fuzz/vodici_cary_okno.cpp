// Feeds arbitrary bytes to two stored records read with a project: the guide-line list
// (first byte even) and a drawing window's record (first byte odd), each at the combined
// version that the next two bytes give. What was read must write again, and a window read
// from any bytes must have a usable scale, shift and size.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "canvas/PlatnoDat.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "planview/PohledOkna.h"
#include "project/Okna.h"
#include "project/VodiciCary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 3) return 0;
    const int32_t verze = 200 + (data[1] | (data[2] << 8)) % 6200;
    if (verze <= 330) SetReadVersion(uint16_t(verze), 0);
    else SetReadVersion(uint16_t(verze / 10), uint8_t(verze % 10));
    TMemoryStream s(QByteArray(reinterpret_cast<const char *>(data + 3), int(size - 3)));
    try {
        if (data[0] % 2 == 0) {
            tVodiciCary cary;
            cary.Get(s);
            TMemoryStream m;
            cary.Put(m);
        } else {
            tOkno okno;
            tPlatno platno;
            PohledOkna::tStavOkna stav;
            PohledOkna::GetOkno(okno, platno, stav, s);
            if (!std::isfinite(okno.Meritko) || !(okno.Meritko > 0) || !std::isfinite(platno.PosunX) ||
                !std::isfinite(platno.PosunY) || stav.Stav > 2 || stav.Meze.width() <= 0)
                std::abort();
            TMemoryStream m;
            PohledOkna::PutOkno(okno, platno, stav, m);
        }
    } catch (const ExHortana &) {
    }
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
    return 0;
}
