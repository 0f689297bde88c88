// Feeds arbitrary bytes to the line scheme reader: a damaged file raises the program's
// error and leaves the styles it was given untouched; whatever reads must write again and
// read back the same.
#include <cstdint>
#include <cstring>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/Verze.h"
#include "project/SchemaCar.h"

namespace {
bool Stejne(const tCaraBgra &a, const tCaraBgra &b) {
    // The scale is compared by its bits: a file may hold a NaN.
    return a.BarvaBgra == b.BarvaBgra && a.TypCary == b.TypCary && a.Tloustka == b.Tloustka &&
           std::memcmp(&a.TypCaryMeritko, &b.TypCaryMeritko, sizeof(float)) == 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    TMemoryStream s(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    tCaryKategoriiObj cary;
    cary.Cary[5].BarvaBgra = 0x12345678u;
    const tCaryKategoriiObj puvodni = cary;
    try {
        SchemaCar::Nacti(s, QStringLiteral("fuzz.sch"), cary);
    } catch (const ExHortana &) {
        for (int i = 0; i < tCaryKategoriiObj::kPocetKategorii; ++i)
            if (!Stejne(cary.Cary[size_t(i)], puvodni.Cary[size_t(i)])) __builtin_trap();
        if (ReadVersion() != kAktualniVerze) __builtin_trap();
        return 0;
    }
    if (ReadVersion() != kAktualniVerze) __builtin_trap();
    TMemoryStream m;
    SchemaCar::Zapis(m, cary);
    m.Seek(0, tSeekOrigin::soBeginning);
    tCaryKategoriiObj znovu;
    SchemaCar::Nacti(m, QStringLiteral("fuzz.sch"), znovu);
    for (int i = 0; i < tCaryKategoriiObj::kPocetKategorii; ++i)
        if (!Stejne(znovu.Cary[size_t(i)], cary.Cary[size_t(i)])) __builtin_trap();
    return 0;
}
