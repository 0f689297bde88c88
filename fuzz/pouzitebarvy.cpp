// The recently used colours file: any bytes give at most 20 colours and no crash.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "core/PouziteBarvyUtil.h"
#include "core/Stream.h"
#include "core/Verze.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    TMemoryStream m(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    tPouziteBarvy l;
    try {
        tCteniVerze verze;
        if (verze.Zacni(m, "SBa")) l.Get(m);
    } catch (...) {
    }
    if (l.size() > tPouziteBarvy::kMaxPocet) std::abort();
    return 0;
}
