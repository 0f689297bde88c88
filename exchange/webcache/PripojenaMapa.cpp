/*
 * Carries the attached map's record through loading, saving and copying, and marks it for removal
 * in the repair. Put and Get walk the same fields in the same order with no field markers, so a
 * change in one needs its match in the other, with a version test in Get for older files.
 */
#include "exchange/webcache/PripojenaMapa.h"

#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "project/CaraBgra.h"
#include "project/KodyPrvku.h"

tPripojenaMapa::tPripojenaMapa(tProjekt *projekt) : tObjektHT(projekt) {}

void tPripojenaMapa::Put(TStream &s) const {
    WriteValues(s, x, y, Sirka, Vyska);
    UNI::ZapisString(s, Soubor);
    UNI::ZapisString(s, Komentar);
    WriteValues(s, Meritko, Zoom, xDPI, yDPI, xTotal, yTotal, BituNaPixel);
    WriteValue<uint8_t>(s, Zobrazit);
    WriteValue<uint8_t>(s, Inverze);
    WriteValue<uint32_t>(s, BarvaBgra);
    WriteValue<uint8_t>(s, PruhlednaCerna);
    WriteValue<uint8_t>(s, Typ);
}

void tPripojenaMapa::Get(TStream &s) {
    const bool ansi = ReadsAnsiStrings();
    ReadValuesStrict(s, x, y, Sirka, Vyska);
    Soubor = UNI::NactiString(s, ansi);
    Komentar = UNI::NactiString(s, ansi);
    ReadValuesStrict(s, Meritko, Zoom, xDPI, yDPI, xTotal, yTotal, BituNaPixel);
    Zobrazit = ReadValueStrict<bool>(s);
    Inverze = ReadValueStrict<bool>(s);
    // From 5090 on the colour takes four bytes, before that one; taking the wrong branch would
    // shift every field after it.
    if (ReadVersion() >= 5090) {
        BarvaBgra = ReadValueStrict<uint32_t>(s);
    } else {
        // A palette index: 255 no colour, 254 and 253 the colour of the layer or the element.
        tCaraBgra c;
        c.NastavIndexBarvy(ReadValueStrict<uint8_t>(s));
        BarvaBgra = c.BarvaBgra;
    }
    if (ReadVersion() >= 3381) {
        PruhlednaCerna = ReadValueStrict<bool>(s);
    } else {
        // These files have no byte for the transparent black, so that member keeps its value,
        // while the inversion and colour just read are replaced. They still had to be read to move
        // the stream on.
        Inverze = true;
        BarvaBgra = Barva::PaletaBgra[1];
    }
    Typ = ReadValueStrict<uint8_t>(s);
    // The stored visibility was read above only to keep the place in the record.
    Zobrazit = false;
}

void tPripojenaMapa::Assign(const tObjektHT *zdroj) {
    tObjektHT::Assign(zdroj);
    auto *z = dynamic_cast<const tPripojenaMapa *>(zdroj);
    // A source of another kind gives only its base part.
    if (!z) return;
    Soubor = z->Soubor;
    Komentar = z->Komentar;
    Meritko = z->Meritko;
    Zoom = z->Zoom;
    xDPI = z->xDPI;
    yDPI = z->yDPI;
    xTotal = z->xTotal;
    yTotal = z->yTotal;
    BituNaPixel = z->BituNaPixel;
    Sirka = z->Sirka;
    Vyska = z->Vyska;
    x = z->x;
    y = z->y;
    Zobrazit = z->Zobrazit;
    Inverze = z->Inverze;
    BarvaBgra = z->BarvaBgra;
    PruhlednaCerna = z->PruhlednaCerna;
    Typ = z->Typ;
}

uint16_t tPripojenaMapa::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 53;
        kdo->Info1 = Komentar;
        kdo->Info2 = UNI::FormatCisla(QStringLiteral("Rozměry %f x %f"), {Sirka, Vyska});
    }
    return uint16_t(kpPripojenaMapa);
}

void tPripojenaMapa::Oprav(bool &opraveno, bool &odstranit) {
    tObjektHT::Oprav(opraveno, odstranit);
    // Attached maps are no longer drawn or edited: the repair takes them out of the project.
    odstranit = true;
}
